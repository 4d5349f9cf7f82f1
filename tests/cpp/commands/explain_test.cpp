/*
 * Checks explain() against relations found by enumerating every assignment of a small sample
 * formula. The fixture writes the files of a run under a temporary prefix and keeps the enumerated
 * truth beside them, so that answers drawn from the files can be compared with it. One test sweeps
 * all ordered pairs of vertices and checks each chain step by step, the next fixes exact answers
 * for chosen pairs, and another covers refusals and missing files. The last exercises the path
 * search on a hand-made graph, without files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "graphwright/api.h"
#include "graphwright/commands/commands.h"
#include "run_files.h"

using namespace graphwright;
using cmdtest::TempDir;

namespace {

// Written as UTF-8 bytes: the sign takes three of them, so size() is 6, and the offsets in
// option_of count bytes as well.
const std::string kSame = " (\xE2\x89\xA1 ";

// Keeps the order in which the object holds its members, so comparing with a literal list checks
// key order as well as presence.
std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> out;
    for (const auto& m : object.members()) out.push_back(m.first);
    return out;
}

// A null array gives an empty list, so the result of find() can be passed straight in; a missing
// key and an empty array then look the same.
std::vector<std::string> strings(const Json* array) {
    std::vector<std::string> out;
    if (array)
        for (const Json& item : array->items()) out.push_back(item.text);
    return out;
}

// The option a chain entry stands for: the representative after "≡", else the name.
std::string option_of(const std::string& entry) {
    // The extra 1 in the length drops the closing parenthesis. In "e (≡ d)", 9 bytes long, the
    // separator is at 1, the representative starts at byte 7, and 9 - 1 - 6 - 1 = 1 byte is taken:
    // "d".
    const std::size_t at = entry.find(kSame);
    return at == std::string::npos ? entry : entry.substr(at + kSame.size(), entry.size() - at - kSame.size() - 1);
}

class ExplainTest : public ::testing::Test {
protected:
    void SetUp() override {
        truth_ = cmdtest::sample_model();
        prefix_ = dir_ / "m";
        cmdtest::write_run(prefix_, truth_);
        // Names map to 0-based vertex numbers, the form that Truth's methods take. The fixed
        // options root and x are not among the names, so they have no entry and at() would throw
        // for them.
        for (std::size_t i = 0; i < truth_.names.size(); ++i) index_[truth_.names[i]] = static_cast<int>(i);
    }
    Json run(const std::string& a, const std::string& b, const std::string& kind) {
        // Starts at a value other than success, so that a call which leaves the code untouched
        // fails the check below.
        code_ = -1;
        Json result = explain(prefix_, a, b, kind, code_, message_);
        EXPECT_EQ(code_, 0) << message_;
        return result;
    }
    // Reflexive, unlike the enumerated relation, which holds no pair of a vertex with itself; a
    // chain may begin or end at the very option asked about.
    bool requires(const std::string& a, const std::string& b) {
        return a == b || truth_.requires(index_.at(a), index_.at(b));
    }

    TempDir dir_;
    cmdtest::Truth truth_;
    std::string prefix_;
    std::map<std::string, int> index_;
    int code_ = -1;
    std::string message_;
};

}  // namespace

// Every answer agrees with the enumerated relations, and every explanation is a valid argument.
TEST_F(ExplainTest, AgreesWithTheGraphsOnEveryPair) {
    for (const std::string& a : truth_.names) {
        for (const std::string& b : truth_.names) {
            const int va = index_.at(a), vb = index_.at(b);
            const bool same_set = a == b || (truth_.requires(va, vb) && truth_.requires(vb, va));

            const Json r = run(a, b, "requires");
            ASSERT_EQ(r.find("holds")->boolean, a == b || truth_.requires(va, vb)) << a << " -> " << b;
            if (r.find("holds")->boolean) {
                EXPECT_EQ(r.find("same_atomic_set")->boolean, same_set) << a << " -> " << b;
                const std::vector<std::string> chain = strings(r.find("chain"));
                // Options of one set have no path between sets to show, so the key is missing and
                // strings() yields an empty list.
                EXPECT_EQ(chain.empty(), same_set);
                if (!chain.empty()) {
                    EXPECT_EQ(chain.front().substr(0, a.size()), a);
                    // The chain ends in the set of b but may name another member of it, so mutual
                    // requirement is tested instead of equal names.
                    EXPECT_TRUE(requires(option_of(chain.back()), b) && requires(b, option_of(chain.back())));
                    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
                        EXPECT_TRUE(requires(option_of(chain[i]), chain[i + 1])) << chain[i];
                    // Two entries mean one arc between two sets, which is what lying in the
                    // skeleton amounts to; a longer chain passes through other sets.
                    EXPECT_EQ(r.find("in_skeleton")->boolean, chain.size() == 2);
                }
                // Each x named here proves the requirement by itself: a excludes x, and x or b
                // must hold, so a forces b.
                for (const std::string& x : strings(r.find("via_atleastone"))) {
                    EXPECT_TRUE(truth_.conflict(va, index_.at(x)) &&
                                cmdtest::Truth::has(truth_.atleastone, std::min(index_.at(x), vb) + 1,
                                                    std::max(index_.at(x), vb) + 1))
                        << a << " -> " << b << " via " << x;
                }
            } else {
                EXPECT_EQ(keys(r), (std::vector<std::string>{"kind", "a", "b", "holds"}));
            }

            const Json c = run(a, b, "conflict");
            // For a equal to b the truth is false, since enumeration stores excludes only for two
            // different vertices.
            ASSERT_EQ(c.find("holds")->boolean, truth_.conflict(va, vb)) << a << " # " << b;
            if (!c.find("holds")->boolean) continue;
            const Json& origins = *c.find("origins");
            EXPECT_GE(origins.size(), 1u) << a << " # " << b;
            bool direct = false;
            for (const Json& origin : origins.items()) {
                const std::vector<std::string> conflict = strings(origin.find("conflict"));
                const std::vector<std::string> chain_a = strings(origin.find("chain_a"));
                const std::vector<std::string> chain_b = strings(origin.find("chain_b"));
                EXPECT_EQ(option_of(chain_a.back()), conflict[0]);
                EXPECT_EQ(option_of(chain_b.back()), conflict[1]);
                // A conflict is inherited along requirements: if a needs the first option, b needs
                // the second and those two exclude each other, then a and b do too.
                EXPECT_TRUE(requires(a, conflict[0]) && requires(b, conflict[1]));
                EXPECT_TRUE(truth_.conflict(index_.at(conflict[0]), index_.at(conflict[1])));
                // Chains of one entry on both sides mean that the conflict lies between the sets
                // of a and b themselves, and one such origin makes it primitive.
                direct = direct || (chain_a.size() == 1 && chain_b.size() == 1);
            }
            EXPECT_EQ(c.find("primitive")->boolean, direct) << a << " # " << b;
        }
    }
}

TEST_F(ExplainTest, ChainsSetsAndOrigins) {
    // a -> b -> c: not a skeleton arc, three sets.
    Json r = run("a", "c", "requires");
    EXPECT_EQ(keys(r), (std::vector<std::string>{"kind", "a", "b", "holds", "same_atomic_set",
                                                 "in_skeleton", "chain", "via_atleastone"}));
    EXPECT_FALSE(r.find("in_skeleton")->boolean);
    EXPECT_EQ(strings(r.find("chain")), (std::vector<std::string>{"a", "b", "c"}));

    // e stands in the set of d, which is the set's representative.
    r = run("e", "g", "requires");
    EXPECT_TRUE(r.find("in_skeleton")->boolean);
    // The skeleton joins sets, not options, so the arc leaves from d and the chain notes that e
    // belongs there.
    EXPECT_EQ(strings(r.find("chain")), (std::vector<std::string>{"e" + kSame + "d)", "g"}));

    r = run("e", "d", "requires");
    // Within one set neither "in_skeleton" nor "chain" is given, while "via_atleastone" stays.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"kind", "a", "b", "holds", "same_atomic_set",
                                                 "via_atleastone"}));
    EXPECT_TRUE(r.find("same_atomic_set")->boolean);

    // c excludes d and e, and one of d and f must hold.
    r = run("c", "f", "requires");
    EXPECT_EQ(strings(r.find("via_atleastone")), (std::vector<std::string>{"d", "e"}));

    // a inherits the conflict of c with d's set.
    r = run("a", "e", "conflict");
    EXPECT_EQ(keys(r), (std::vector<std::string>{"kind", "a", "b", "holds", "primitive", "origins"}));
    EXPECT_EQ(r.find("kind")->text, "conflict");
    EXPECT_FALSE(r.find("primitive")->boolean);
    ASSERT_EQ(r.find("origins")->size(), 1u);
    const Json& origin = r.find("origins")->items()[0];
    EXPECT_EQ(keys(origin), (std::vector<std::string>{"conflict", "chain_a", "chain_b"}));
    EXPECT_EQ(strings(origin.find("conflict")), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(strings(origin.find("chain_a")), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(strings(origin.find("chain_b")), (std::vector<std::string>{"e" + kSame + "d)"}));
}

TEST_F(ExplainTest, RefusedQuestions) {
    struct Case {
        std::string prefix, a, b, kind;
        int code;
        std::string message;
    } cases[] = {
        {prefix_, "root", "a", "requires", 2,
         "'root' is not a vertex of " + prefix_ +
             ". It is a core option (always selected). The vertex names are listed in " + prefix_ +
             "__requires.net."},
        {prefix_, "a", "x", "conflict", 2,
         "'x' is not a vertex of " + prefix_ +
             ". It is a dead option (never selected). The vertex names are listed in " + prefix_ +
             "__requires.net."},
        {prefix_, "zz", "x", "conflict", 2,
         "'zz' is not a vertex of " + prefix_ + ". The vertex names are listed in " + prefix_ +
             "__requires.net."},
        // The kind is refused before any file is read.
        {dir_ / "absent", "a", "b", "Requires", 1,
         "unknown kind 'Requires' for explain. Give \"conflict\" or \"requires\"."},
    };
    // The message starts as "stale" to show that a refusal replaces it. In the third case both
    // names are unknown, and the first one is reported.
    for (const Case& c : cases) {
        int code = -1;
        std::string message = "stale";
        const Json result = explain(c.prefix, c.a, c.b, c.kind, code, message);
        EXPECT_EQ(code, c.code) << c.a;
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(result.is_null());
    }
    int code = -1;
    std::string message;
    EXPECT_TRUE(explain(dir_ / "absent", "a", "b", "requires", code, message).is_null());
    EXPECT_EQ(code, 2);

    // Without the file of at-least-one pairs the question still succeeds, but the key is left out
    // rather than given as an empty list.
    std::filesystem::remove(prefix_ + "__atleastone.net");
    EXPECT_EQ(run("c", "f", "requires").find("via_atleastone"), nullptr);
}

TEST(ExplainHelpers, PathsOverTheSkeleton) {
    // 0 -> 1 -> 3, 0 -> 2 -> 3, 3 -> 4; 5 unreachable.
    const Csr s = Csr::from_links(6, {{1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}}, false);
    // The links above count from 1 and the paths from 0. Two paths are equally short here, and the
    // one through the lower number, 1, is expected.
    EXPECT_EQ(shortest_path(s, 0, 4), (std::vector<std::int32_t>{0, 1, 3, 4}));
    EXPECT_EQ(shortest_path(s, 2, 2), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(shortest_path(s, 0, 5).empty());
    // The start belongs to its own result, and 0 does not appear although it links to 2, so links
    // are followed one way only.
    EXPECT_EQ(reachable_sets(s, 6, 2), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(reachable_sets(s, 6, 5), (std::vector<std::int32_t>{5}));
}
