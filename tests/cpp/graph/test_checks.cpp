#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "graphwright/graph/checks.h"

using namespace graphwright;

namespace {

const Json& result(const Json& report, const std::string& id) {
    for (const Json& r : report.find("results")->items())
        if (r.find("id")->text == id) return r;
    throw std::runtime_error("no result " + id);
}

long long violations(const Json& report, const std::string& id) { return result(report, id).find("violations")->as_int(); }

std::vector<std::string> examples(const Json& report, const std::string& id) {
    std::vector<std::string> out;
    for (const Json& e : result(report, id).find("examples")->items()) out.push_back(e.text);
    return out;
}

}  // namespace

TEST(Checks, EmptyGraphsPassWithBitMatrix) {
    CheckInput empty;
    Json r = run_checks(empty);
    EXPECT_TRUE(r.find("passed")->boolean);
    EXPECT_EQ(r.find("method")->text, "bit matrix");
    ASSERT_EQ(r.find("results")->size(), 7u);
    EXPECT_FALSE(result(r, "R-CHK-04").find("applicable")->boolean);
    EXPECT_EQ(result(r, "R-CHK-04").find("passed"), nullptr);
    EXPECT_FALSE(result(r, "R-CHK-05").find("applicable")->boolean);
}

// Every violation kind on a small graph, under both methods with the same result.
TEST(Checks, ViolationsAreFoundAndNamedByBothMethods) {
    CheckInput in;
    in.names = {"a", "b", "c", "", "a"};
    in.requires_ = {{1, 2}, {2, 3}, {1, 6}};  // a -> c missing; a link to vertex 6 is out of range
    in.excludes = {{3, 4}, {4, 3}, {4, 4}};    // b -> c and c # #4: b # #4 missing; #4 excludes itself
    in.fixed_dropped = true;
    in.core = {{2, "b"}, {0, "z"}};
    for (double budget : {2.0, 0.0}) {
        in.max_matrix_memory_gb = budget;
        Json r = run_checks(in);
        EXPECT_EQ(r.find("method")->text, budget > 0 ? "bit matrix" : "sparse");
        EXPECT_FALSE(r.find("passed")->boolean);
        EXPECT_EQ(examples(r, "R-CHK-01"), (std::vector<std::string>{"a -> c missing (via b)"}));
        EXPECT_EQ(examples(r, "R-CHK-02"),
                  (std::vector<std::string>{"b # #4 missing (b -> c)"}));
        EXPECT_EQ(examples(r, "R-CHK-03"), (std::vector<std::string>{"#4 excludes itself"}));
        EXPECT_EQ(examples(r, "R-CHK-04"), (std::vector<std::string>{"core option 'b' is vertex 2"}));
        EXPECT_EQ(examples(r, "R-CHK-07"),
                  (std::vector<std::string>{"requires link 1 6 outside 1..5", "duplicate name 'a'"}));
        EXPECT_EQ(violations(r, "R-CHK-06"), 0);
    }
}

// The checks may hold the lists as bit rows meanwhile: whatever their order, the caller gets
// them back as they were.
TEST(Checks, ListsComeBackAsTheyWere) {
    const Links ordered_requires = {{1, 2}, {1, 3}, {2, 3}, {4, 3}};
    const Links ordered_excludes = {{1, 4}, {2, 4}, {3, 4}};
    const Links unordered_requires = {{2, 3}, {1, 2}, {1, 3}, {1, 3}, {4, 3}};
    const Links reversed_excludes = {{4, 1}, {2, 4}, {3, 4}};
    const std::vector<std::pair<Links, Links>> cases = {{ordered_requires, ordered_excludes},
                                                        {unordered_requires, reversed_excludes}};
    for (const auto& [req, exc] : cases)
        for (double budget : {2.0, 0.0}) {
            CheckInput in;
            in.names = {"a", "b", "c", "d"};
            in.requires_ = req;
            in.excludes = exc;
            in.max_matrix_memory_gb = budget;
            run_checks(in);
            EXPECT_EQ(in.requires_, req);
            EXPECT_EQ(in.excludes, exc);
        }
}

// A graph large enough for the second thread, with faults in both halves of its rows: the
// report must equal that of one thread, examples in the same order.
TEST(Checks, TwoThreadsReportLikeOne) {
    const int32_t n = 1500;  // a chain's closure: 1.1 million arcs
    CheckInput in;
    for (int32_t v = 1; v <= n; ++v) {
        in.names.push_back("o" + std::to_string(v));
        for (int32_t w = v + 1; w <= n; ++w)
            if (!((v == 2 || v == 1400) && w == v + 5)) in.requires_.emplace_back(v, w);
    }
    in.excludes = {{3, 4}, {1450, 1460}};  // an option requires its own conflict, in each half
    const Links requires_ = in.requires_;
    // The same graphs as rows that the caller holds, split by the count of their bits.
    BitMatrix d(n), c(n);
    ASSERT_TRUE(d.set_in_row_order(in.requires_, false, 2));
    ASSERT_TRUE(c.set_in_row_order(in.excludes, true, 2));
    CheckInput lent = in;
    lent.requires_.clear();
    lent.excludes.clear();
    lent.requires_rows = &d;
    lent.excludes_rows = &c;
    std::string one;
    for (CheckInput* input : {&in, &lent})
        for (int32_t threads : {1, 2}) {
            input->threads = threads;
            const Json report = run_checks(*input);
            EXPECT_EQ(violations(report, "R-CHK-01"), 2 * 4);  // a missing v -> v + 5, via each option between
            EXPECT_GT(violations(report, "R-CHK-02"), 0);
            EXPECT_GT(violations(report, "R-CHK-06"), 0);
            if (one.empty()) one = report.dump();
            EXPECT_EQ(report.dump(), one) << threads;
            EXPECT_EQ(in.requires_, requires_);
        }
}

TEST(Checks, RequiringTwoConflictingOptions) {
    CheckInput in;
    in.names = {"v", "a", "c", "d"};
    in.requires_ = {{1, 2}, {1, 3}, {4, 3}};
    in.excludes = {{2, 3}, {3, 4}};
    Json r = run_checks(in);
    EXPECT_EQ(examples(r, "R-CHK-06"), (std::vector<std::string>{"v requires a and c, which exclude each other",
                                                                  "d requires c, which excludes d"}));
}

TEST(Checks, ThreeGraphsAndCrossCheck) {
    CheckInput in;
    in.names = {"a", "b", "c"};
    in.excludes = {{1, 2}};
    in.has_atleastone = true;
    in.atleastone = {{2, 3}};  // a # b and b v c: a -> c must be there
    in.has_implied = true;
    in.implied = {{3, 1}};
    Json r = run_checks(in);
    std::vector<std::string> ex = examples(r, "R-CHK-05");
    EXPECT_EQ(ex, (std::vector<std::string>{
                      "a -> c missing (C\xC2\xB7" "A: a # b, b v c)",
                      "cross-check: c -> a is implied under v = false but not in requires"}));
}

TEST(Checks, CountsStayExactBeyondTenExamples) {
    CheckInput in;
    for (int i = 0; i < 30; ++i) in.names.push_back("n" + std::to_string(i));
    for (int i = 1; i <= 15; ++i) in.excludes.emplace_back(i, i);
    in.excludes_from_arcs = true;
    Json r = run_checks(in);
    EXPECT_EQ(violations(r, "R-CHK-03"), 16);
    EXPECT_EQ(examples(r, "R-CHK-03").size(), 10u);
    EXPECT_EQ(examples(r, "R-CHK-03")[0], "the excludes file has an *Arcs section instead of *Edges");
}

namespace {

// Two families of options over several words of rows, numbered at random: requires is the
// closure of a random acyclic graph within each family, with some options of a family made
// equivalent, and options of different families exclude each other as inherited from a few
// seeds. Such graphs obey every law.
CheckInput lawful_graphs(std::mt19937& rng, int32_t n) {
    std::vector<int32_t> number(static_cast<size_t>(n));
    for (int32_t v = 0; v < n; ++v) number[v] = v + 1;
    std::shuffle(number.begin(), number.end(), rng);
    std::vector<std::vector<char>> reach(size_t(n), std::vector<char>(size_t(n), 0));
    const auto family = [n](int32_t v) { return v < n / 2; };
    for (int32_t i = n - 1; i >= 0; --i)
        for (int32_t j = i + 1; j < n; ++j)
            if (family(i) == family(j) && rng() % 25 == 0)
                for (int32_t k = 0; k < n; ++k) reach[i][k] |= k == j || reach[j][k];
    for (int32_t k = 0; k < 3; ++k) {  // j -> i closes a cycle where i -> j
        const int32_t i = int32_t(rng() % n);
        for (int32_t j = 0; j < n; ++j)
            if (reach[i][j] && rng() % 2) {
                for (int32_t a = 0; a < n; ++a)
                    if (a == j || reach[a][j])
                        for (int32_t b = 0; b < n; ++b) reach[a][b] |= b == i || reach[i][b];
                break;
            }
    }
    std::vector<std::vector<char>> conflict(size_t(n), std::vector<char>(size_t(n), 0));
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t x = int32_t(rng() % (n / 2)), y = n / 2 + int32_t(rng() % (n - n / 2));
        for (int32_t a = 0; a < n; ++a)
            for (int32_t b = 0; b < n; ++b)
                if ((a == x || reach[a][x]) && (b == y || reach[b][y])) conflict[a][b] = conflict[b][a] = 1;
    }
    CheckInput in;
    for (int32_t v = 1; v <= n; ++v) in.names.push_back("o" + std::to_string(v));
    for (int32_t a = 0; a < n; ++a)
        for (int32_t b = 0; b < n; ++b) {
            if (a != b && reach[a][b]) in.requires_.emplace_back(number[a], number[b]);
            if (conflict[a][b] && number[a] < number[b]) in.excludes.emplace_back(number[a], number[b]);
        }
    std::sort(in.requires_.begin(), in.requires_.end());
    std::sort(in.excludes.begin(), in.excludes.end());
    return in;
}

}  // namespace

// Lawful graphs pass; each with one arc or edge taken away or added, the bit rows report
// exactly what the adjacency rows report, whichever law it breaks.
TEST(Checks, BitRowsReportLikeAdjacencyRowsOnWideGraphs) {
    std::mt19937 rng(7);
    int broken = 0;
    for (int round = 0; round < 60; ++round) {
        const int32_t n = 70 + int32_t(rng() % 200);
        CheckInput in = lawful_graphs(rng, n);
        if (round == 0) {
            const Json r = run_checks(in);
            EXPECT_TRUE(r.find("passed")->boolean) << r.dump();
        }
        Links& list = rng() % 2 ? in.requires_ : in.excludes;
        if (rng() % 2 && !list.empty()) {
            list.erase(list.begin() + int64_t(rng() % list.size()));
        } else {
            const int32_t a = 1 + int32_t(rng() % n), b = 1 + int32_t(rng() % n);
            if (a == b) continue;
            list.emplace_back(std::min(a, b), std::max(a, b));
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        in.threads = 1 + round % 2;
        std::string reports[3];
        for (int k = 0; k < 2; ++k) {
            CheckInput copy = in;
            copy.max_matrix_memory_gb = k == 0 ? 2.0 : 0.0;
            const Json r = run_checks(copy);
            EXPECT_EQ(r.find("method")->text, k == 0 ? "bit matrix" : "sparse");
            reports[k] = r.find("results")->dump();
            if (k == 0 && !r.find("passed")->boolean) ++broken;
        }
        // The same graphs as rows that the caller holds: the lists are not read.
        BitMatrix d(n), c(n);
        ASSERT_TRUE(d.set_in_row_order(in.requires_, false));
        ASSERT_TRUE(c.set_in_row_order(in.excludes, true));
        CheckInput lent = in;
        lent.requires_.clear();
        lent.excludes.clear();
        lent.requires_rows = &d;
        lent.excludes_rows = &c;
        const Json r = run_checks(lent);
        EXPECT_EQ(r.find("method")->text, "bit matrix");
        reports[2] = r.find("results")->dump();
        EXPECT_EQ(reports[0], reports[1]) << "round " << round;
        EXPECT_EQ(reports[0], reports[2]) << "round " << round;
    }
    EXPECT_GT(broken, 20);
}

// Faults that the word-at-a-time proof must not take for lawful rows, over three words of rows.
TEST(Checks, BitRowsFindFaultsThatRowsOfEqualLengthOrLoneArcsHide) {
    struct Case {
        const char* fault;
        Links requires_, excludes;
        const char* law;
    };
    // 5 and 20 are equivalent and require 70 (which requires 71, 72, 73) and 100, which
    // requires 128: 5 -> 128 and 20 -> 128 are missing, and 20 must not stand for 100 in 5's row.
    Links cycle = {{5, 20}, {20, 5}, {100, 128}, {70, 71}, {70, 72}, {70, 73}};
    for (int32_t v : {5, 20})
        for (int32_t w : {70, 71, 72, 73, 100}) cycle.emplace_back(v, w);
    std::sort(cycle.begin(), cycle.end());
    const std::vector<Case> cases = {
        {"equivalent options", cycle, {}, "R-CHK-01"},
        {"an option requires its own conflict", {{3, 90}}, {{3, 90}}, "R-CHK-06"},
        {"the conflict of a required option", {{3, 90}}, {{90, 120}}, "R-CHK-02"},
    };
    for (const Case& c : cases) {
        std::string reports[2];
        for (int k = 0; k < 2; ++k) {
            CheckInput in;
            for (int32_t v = 1; v <= 130; ++v) in.names.push_back("o" + std::to_string(v));
            in.requires_ = c.requires_;
            in.excludes = c.excludes;
            in.max_matrix_memory_gb = k == 0 ? 2.0 : 0.0;
            const Json r = run_checks(in);
            EXPECT_GT(violations(r, c.law), 0) << c.fault;
            reports[k] = r.find("results")->dump();
        }
        EXPECT_EQ(reports[0], reports[1]) << c.fault;
    }
}

// Rows as narrow as the last option in a relation, with many options in none after it, report
// what the lists report, lawful or not.
TEST(Checks, NarrowLentRowsReportLikeTheLists) {
    std::mt19937 rng(29);
    int broken = 0;
    for (int round = 0; round < 12; ++round) {
        CheckInput in = lawful_graphs(rng, 90 + int32_t(rng() % 60));
        if (round % 2) in.requires_.erase(in.requires_.begin() + int64_t(rng() % in.requires_.size()));
        int32_t last = 1;
        for (const Links* l : {&in.requires_, &in.excludes})
            for (const Link& p : *l) last = std::max({last, p.first, p.second});
        for (int32_t v = 0; v < 200; ++v) in.names.push_back("free" + std::to_string(v));
        const int32_t n = int32_t(in.names.size());
        BitMatrix d(n, last), c(n, last);
        ASSERT_TRUE(d.set_in_row_order(in.requires_, false));
        ASSERT_TRUE(c.set_in_row_order(in.excludes, true));
        ASSERT_LT(d.words, (n + 63) / 64);
        CheckInput lent = in;
        lent.requires_rows = &d;
        lent.excludes_rows = &c;
        const Json from_lists = run_checks(in), from_rows = run_checks(lent);
        EXPECT_EQ(from_rows.find("results")->dump(), from_lists.find("results")->dump()) << round;
        if (round % 2 == 0) {
            EXPECT_TRUE(from_rows.find("passed")->boolean) << round;
        }
        broken += !from_rows.find("passed")->boolean;
    }
    EXPECT_GT(broken, 2);
}
