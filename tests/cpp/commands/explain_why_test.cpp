/*
 * Tests the answers to why a relation holds, in two layers. minimal_unsat_core is compared with
 * enumeration on small formulas: a question becomes literals to assume, and when they contradict
 * the formula, the core lists the clauses that cause it. explain_why is then tested from end to
 * end: generate() runs the analysis on a model file and returns the prefix of its output, and
 * explain_why answers from that prefix, naming clauses by their line in the model. The model file
 * has to stay in place and unchanged between these two steps, and one test checks what happens
 * when it does not.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "entry/console.h"
#include "graphwright/api.h"
#include "graphwright/dimacs.h"
#include "graphwright/solve/unsat_core.h"
#include "kestrel/kestrel_api.h"
#include "run_files.h"

using namespace graphwright;
using Clauses = std::vector<std::vector<std::int32_t>>;

namespace {

// Whether some assignment of 1..n satisfies every clause and the assumptions.
bool brute_satisfiable(std::int32_t n, const Clauses& clauses, const std::vector<std::int32_t>& assumptions) {
    // Variable v is bit v - 1. Literal 3 holds when bit 2 is set and -3 when it is clear, so
    // comparing the bit with the sign covers both cases.
    auto holds = [](std::uint32_t bits, std::int32_t l) { return ((bits >> (std::abs(l) - 1)) & 1u) == (l > 0); };
    // Goes through 2^n assignments, 256 for the 8 variables used below, and n has to stay under 32
    // for the shift. An empty clause can never be satisfied, while an empty list of clauses always
    // is.
    for (std::uint32_t bits = 0; bits < (1u << n); ++bits) {
        bool ok = true;
        for (std::int32_t l : assumptions) ok = ok && holds(bits, l);
        for (std::size_t c = 0; ok && c < clauses.size(); ++c) {
            bool some = false;
            for (std::int32_t l : clauses[c]) some = some || holds(bits, l);
            ok = some;
        }
        if (ok) return true;
    }
    return false;
}

// Builds the formula made of the fixed clauses and the chosen ones, leaving out the index
// `without`. Passing clauses.size(), which is no valid index, leaves nothing out.
Clauses pick(const Clauses& clauses, const std::vector<std::size_t>& which, std::size_t without, const Clauses& fixed) {
    Clauses out = fixed;
    for (std::size_t c : which)
        if (c != without) out.push_back(clauses[c]);
    return out;
}

// Returns the prefix that explain_why takes: the output directory and the stem of the input, so
// "m.dimacs" gives "out/m". A failed run is recorded by EXPECT and does not stop the caller, which
// gets the prefix all the same.
std::string generate(const std::string& input, const std::string& out_dir, kestrel::ConversionMode mode,
                     Translator translator = Translator::Auto) {
    kestrel::AnalysisOptions options;
    options.filter.translator = translator;
    options.input_file = input;
    options.run.output_dir = out_dir;
    options.conversion_mode = mode;
    kestrel::KestrelAPI api;
    cv::start_capture();  // the run's warnings are not what these tests are about
    const kestrel::AnalysisReport report = api.analyze(options);
    cv::stop_capture();
    EXPECT_EQ(report.exit_code, ExitCode::Success) << report.graphs.message;
    return out_dir + "/" + graphwright::path_stem(input);
}

std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> out;
    for (const auto& m : object.members()) out.push_back(m.first);
    return out;
}

}  // namespace

// For random formulas, every pair and both kinds of question, and single options both ways:
// the answer agrees with enumeration, a core is unsatisfiable with the assumptions and becomes
// satisfiable without any one of its clauses, and a model is a model.
TEST(MinimalUnsatCore, AgreesWithEnumerationOnRandomFormulas) {
    // With a fixed seed and plain remainders instead of library distributions, the same formulas
    // arise on each run and platform, so a reported round can be repeated.
    std::mt19937 random(18);
    const std::int32_t n = 8;
    for (int round = 0; round < 25; ++round) {
        Clauses clauses, fixed;
        // Between 10 and 29 clauses of two or three literals over 8 variables, which gives both
        // satisfiable and contradicted questions. A variable may occur twice in a clause, even
        // with both signs, so repeated literals and clauses that are always true are covered as
        // well.
        const int count = 10 + static_cast<int>(random() % 20);
        for (int c = 0; c < count; ++c) {
            std::vector<std::int32_t> clause;
            const int width = 2 + static_cast<int>(random() % 2);
            for (int k = 0; k < width; ++k) {
                const std::int32_t v = 1 + static_cast<std::int32_t>(random() % n);
                clause.push_back(random() % 2 ? v : -v);
            }
            (round % 4 == 0 && c == 0 ? fixed : clauses).push_back(clause);
        }
        std::vector<std::vector<std::int32_t>> questions;
        for (std::int32_t a = 1; a <= n; ++a) {
            // A question is asked by assuming its opposite and hoping for a contradiction. {a}
            // unsatisfiable means a is dead, {-a} that it is core, {a, -b} that a requires b, and
            // {a, b} that they conflict. That makes 16 questions for each a and 128 in a round.
            questions.push_back({a});
            questions.push_back({-a});
            for (std::int32_t b = 1; b <= n; ++b) {
                if (a == b) continue;
                questions.push_back({a, -b});
                questions.push_back({a, b});
            }
        }
        // Lists each clause index, so that pick() with all.size() as the index to leave out gives
        // the whole formula.
        std::vector<std::size_t> all(clauses.size());
        for (std::size_t c = 0; c < all.size(); ++c) all[c] = c;
        for (const auto& assumptions : questions) {
            // Fixed clauses take part in the reasoning but are never named in the core, whose
            // numbers index `clauses` alone. If a fixed clause {-1, 2} already refutes {1, -2},
            // the core has to be empty.
            const UnsatCore core = minimal_unsat_core(n, clauses, fixed, assumptions, 60.0);
            const bool sat = brute_satisfiable(n, pick(clauses, all, all.size(), fixed), assumptions);
            ASSERT_EQ(core.status, sat ? UnsatCore::Status::Satisfiable : UnsatCore::Status::Unsatisfiable);
            if (sat) {
                std::vector<std::int32_t> model;
                // The model is indexed by variable, so slot 0 is passed over. Turned into 8
                // literals it fixes each variable, and the enumeration below can then accept only
                // that one assignment.
                for (std::int32_t v = 1; v <= n; ++v) model.push_back(core.model[static_cast<std::size_t>(v)] ? v : -v);
                EXPECT_TRUE(brute_satisfiable(n, pick(clauses, all, all.size(), fixed), model));
                for (std::int32_t l : assumptions) EXPECT_EQ(core.model[static_cast<std::size_t>(std::abs(l))] != 0, l > 0);
                continue;
            }
            EXPECT_TRUE(core.minimal);
            // First the core has to suffice, then each of its clauses has to be needed. Both
            // checks keep the fixed clauses in, because the core is only meant to work together
            // with them.
            EXPECT_FALSE(brute_satisfiable(n, pick(clauses, core.clauses, clauses.size(), fixed), assumptions));
            for (std::size_t without : core.clauses)
                EXPECT_TRUE(brute_satisfiable(n, pick(clauses, core.clauses, without, fixed), assumptions))
                    << "round " << round << ": clause " << without << " is not needed";
        }
    }
}

// Without time to minimise, the answer is the first core: still unsatisfiable with the
// assumptions, and marked as perhaps not minimal.
TEST(MinimalUnsatCore, OutOfTimeKeepsAnUnsatisfiableSetAndSaysSo) {
    const Clauses clauses = {{-1, 2}, {-2, 3}, {-3, 4}, {-1, 4}, {2, 3}};
    // Assuming 1 and -4, the clause {-1, 4} is a core by itself and the first three clauses form
    // another. With a limit of 0 seconds any contradictory subset will do, but the status must
    // still be definite and the set cannot be empty, as the assumptions alone are satisfiable.
    const UnsatCore rushed = minimal_unsat_core(4, clauses, {}, {1, -4}, 0.0);
    ASSERT_EQ(rushed.status, UnsatCore::Status::Unsatisfiable);
    EXPECT_FALSE(rushed.minimal);
    EXPECT_FALSE(rushed.clauses.empty());
    EXPECT_FALSE(brute_satisfiable(4, pick(clauses, rushed.clauses, clauses.size(), {}), {1, -4}));
}

// The model: 'Express' needs 'Card' (line 12) and 'Invoice' (line 14), which the alternative
// group of line 5 keeps apart. In both encodings the answer names exactly those lines, and
// Tseitin variables never appear raw.
TEST(ExplainWhy, NamesTheLinesOfTheUvlModelThatMakeAFeatureDead) {
    for (kestrel::ConversionMode mode : {kestrel::ConversionMode::STRAIGHTFORWARD, kestrel::ConversionMode::TSEITIN}) {
        // A directory for each mode, so that the second run cannot answer from the files of the
        // first.
        cmdtest::TempDir dir;
        const std::string prefix = generate(CORVANE_FIXTURES "/explain/dead_express.uvl", dir / "out", mode);
        int code = -1;
        std::string message;
        const Json result = explain_why(prefix, "dead", "Express", "", 60.0, code, message);
        ASSERT_EQ(code, 0) << message;
        EXPECT_TRUE(result.find("holds")->boolean);
        EXPECT_TRUE(result.find("minimal")->boolean);
        std::vector<long long> lines;
        // An entry stands for one line of the model and holds all its clauses that are in the
        // core, since one line can translate into several. Hence the two nested loops down to the
        // literals.
        for (const Json& entry : result.find("clauses")->items()) {
            lines.push_back(entry.find("line")->as_int());
            for (const Json& clause : entry.find("clauses")->items())
                for (const Json& literal : clause.items()) EXPECT_EQ(literal.text.find("aux_"), std::string::npos);
        }
        // Also fixes the order: entries come by rising line number, which the lookups by position
        // below depend on.
        EXPECT_EQ(lines, (std::vector<long long>{5, 12, 14}));
        const Json& group = result.find("clauses")->items()[0];
        EXPECT_EQ(group.find("source")->text, "group");
        EXPECT_EQ(group.find("text")->text, "alternative");
        EXPECT_EQ(group.find("parent")->text, "Payment");
        EXPECT_EQ(result.find("clauses")->items()[1].find("text")->text, "Express => Card");
    }
}

// On DIMACS: the clauses by file line and in names (an unnamed variable by its number), the
// keys of both answers in order, a counterexample over the named options, and the failures.
TEST(ExplainWhy, AnswersFromTheDimacsFileOfTheRun) {
    cmdtest::TempDir dir;
    const std::string model = dir / "m.dimacs";
    cmdtest::write_file(model,
                        "p cnf 4 5\nc 1 a\nc 2 b\nc 3 c\n-1 2 0\n-2 3 0\n-1\n 3 0\n1 4 0\n-4 0\n");
    const std::string prefix = generate(model, dir / "out", kestrel::ConversionMode::STRAIGHTFORWARD);
    int code = -1;
    std::string message;

    Json result = explain_why(prefix, "requires", "a", "c", 60.0, code, message);
    ASSERT_EQ(code, 0) << message;
    EXPECT_EQ(keys(result), (std::vector<std::string>{"kind", "a", "b", "holds", "model", "format", "minimal",
                                                      "clauses", "solver_calls", "seconds"}));
    EXPECT_EQ(result.find("format")->text, "dimacs");
    EXPECT_TRUE(result.find("minimal")->boolean);
    // Either the clause of line 7 alone (it begins there and ends on line 8) or the chain.
    const auto& entries = result.find("clauses")->items();
    ASSERT_FALSE(entries.empty());
    // Both sets are minimal, since neither contains the other, and the solver may find either one.
    // Minimal means that no clause can be dropped, not that the set is the smallest.
    if (entries.size() == 1) {
        EXPECT_EQ(entries[0].find("line")->as_int(), 7);
        EXPECT_EQ(entries[0].find("clause")->dump(0), Json::array_of({"!a", "c"}).dump(0));
    } else {
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].find("line")->as_int(), 5);
        EXPECT_EQ(entries[1].find("clause")->dump(0), Json::array_of({"!b", "c"}).dump(0));
    }

    result = explain_why(prefix, "core", "a", "", 60.0, code, message);
    ASSERT_EQ(code, 0) << message;
    ASSERT_EQ(result.find("clauses")->size(), 2u);
    EXPECT_EQ(result.find("clauses")->items()[0].find("clause")->dump(0),
              Json::array_of({"a", "variable 4"}).dump(0));
    EXPECT_EQ(result.find("clauses")->items()[0].find("line")->as_int(), 9);
    EXPECT_EQ(result.find("clauses")->items()[1].find("line")->as_int(), 10);

    result = explain_why(prefix, "conflict", "b", "c", 60.0, code, message);
    ASSERT_EQ(code, 0) << message;
    EXPECT_EQ(keys(result), (std::vector<std::string>{"kind", "a", "b", "holds", "model", "format",
                                                      "counterexample", "solver_calls", "seconds"}));
    EXPECT_FALSE(result.find("holds")->boolean);
    // a is true in each model of this formula as well, yet the counterexample lists only the two
    // options of the question.
    Json both = Json::object();
    both["b"] = true;
    both["c"] = true;
    EXPECT_EQ(result.find("counterexample")->dump(0), both.dump(0));

    struct Failure {
        std::string kind, a;
        int code;
        std::string message;
    } failures[] = {
        {"dead", "zz", 5, "'zz' is not an option of " + prefix + ". The options are listed in " + prefix +
                              "__variables.csv."},
        {"Dead", "a", 1, "unknown kind 'Dead' for explain. Give \"requires\", \"conflict\", \"dead\" or \"core\"."},
    };
    for (const Failure& f : failures) {
        EXPECT_TRUE(explain_why(prefix, f.kind, f.a, "", 60.0, code, message).is_null());
        EXPECT_EQ(code, f.code);
        EXPECT_EQ(message, f.message);
    }
    // The header still announces 5 clauses, but the message expected below says 6, so the clauses
    // themselves are counted. The old text is read before write_file empties the file.
    cmdtest::write_file(model, cmdtest::read_file(model) + "2 3 0\n");
    EXPECT_TRUE(explain_why(prefix, "dead", "a", "", 60.0, code, message).is_null());
    EXPECT_EQ(code, 2);
    EXPECT_EQ(message, "the model '" + model + "' has changed since the run of " + prefix +
                           " (4 variables and 6 clauses now). Run generate again.");
    std::filesystem::remove(model);
    EXPECT_TRUE(explain_why(prefix, "dead", "a", "", 60.0, code, message).is_null());
    EXPECT_EQ(code, 2);
    EXPECT_NE(message.find("cannot be found"), std::string::npos) << message;
}

// A tristate option that the run merged into one node stands for "X or X_MODULE"; the
// variables themselves can be named too.
TEST(ExplainWhy, MergedTristateNodeStandsForEitherVariable) {
    cmdtest::TempDir dir;
    const std::string model = dir / "t.dimacs";
    cmdtest::write_file(model, "c 1 A\nc 2 A_MODULE\nc 3 B\nc 4 C\np cnf 4 4\n-1 3 0\n-2 3 0\n-1 -2 0\n-3 4 0\n");
    const std::string prefix =
        generate(model, dir / "out", kestrel::ConversionMode::STRAIGHTFORWARD, Translator::KConfigReader);
    struct Case {
        std::string a;
        std::vector<long long> lines;
    } cases[] = {{"A", {6, 7, 9}}, {"A_MODULE", {7, 9}}};
    for (const Case& c : cases) {
        int code = -1;
        std::string message;
        const Json result = explain_why(prefix, "requires", c.a, "C", 60.0, code, message);
        ASSERT_EQ(code, 0) << message;
        std::vector<long long> lines;
        for (const Json& entry : result.find("clauses")->items()) lines.push_back(entry.find("line")->as_int());
        EXPECT_EQ(lines, c.lines) << c.a;
    }
}
