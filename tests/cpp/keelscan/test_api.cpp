// Life cycle, return codes, counting and printing of the backbone library's handle.
#include <gtest/gtest.h>

#include <stdexcept>

#include "entry/console.h"
#include "keelscan/keelscan.h"

using keelscan::KeelScanAPI;
using Clauses = std::vector<std::vector<int32_t>>;

namespace {

// x1 is core, x2 dead (x1 -> -x2), x3 and x4 free.
const Clauses kSmall = {{1}, {-1, -2}, {3, 4, -3}};

// The console stream is flushed while the capture is still active. Text left in its buffer would
// be missing from the result and could turn up in a later capture.
std::string printed(KeelScanAPI& api) {
    testing::internal::CaptureStdout();
    api.print_backbone();
    cv::out().flush();
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(KeelScanApi, SolverNamesAndDetectorNames) {
    struct Case {
        const char* name;
        bool solver;
        bool unversioned;
    };
    // Name and version may be joined by a space, a hyphen, an underscore or nothing, but upper
    // case is refused. A bare solver name is not accepted either and is reported separately as
    // unversioned.
    const Case cases[] = {{"glucose 3.0", true, false}, {"glucose-3.0", true, false},
                          {"glucose_3.0", true, false}, {"glucose3.0", true, false},
                          {"glucose", false, true},     {"minisat", false, true},
                          {"Glucose 3.0", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        // The start value differs from Glucose30, so the check below can tell whether a refused
        // name has overwritten kind.
        keelscan::SolverKind kind = static_cast<keelscan::SolverKind>(7);
        EXPECT_EQ(keelscan::parse_solver_kind(c.name, kind), c.solver) << c.name;
        EXPECT_EQ(kind == keelscan::SolverKind::Glucose30, c.solver) << c.name << ": kind changed";
        EXPECT_EQ(keelscan::is_unversioned_solver_name(c.name), c.unversioned) << c.name;
    }
    EXPECT_EQ(keelscan::solver_kind_name(keelscan::SolverKind::Glucose30), "glucose 3.0");
    EXPECT_EQ(keelscan::solver_kind_name(static_cast<keelscan::SolverKind>(3)), "unknown");
    EXPECT_EQ(keelscan::supported_solver_names(), "'glucose 3.0'");

    KeelScanAPI api;
    EXPECT_FALSE(api.create_backbone_detector("one")) << "no formula loaded yet";
    ASSERT_TRUE(api.load_formula(4, kSmall));
    for (const char* name : {"one", "simple", "rush", "rushandpray", "flatland"})
        EXPECT_TRUE(api.create_backbone_detector(name)) << name;
    // The loop has left a working detector behind. The refused name must drop it, so the next
    // computation returns nothing and does not answer with the old one.
    EXPECT_FALSE(api.create_backbone_detector("two"));
    EXPECT_TRUE(api.compute_backbone().empty()) << "a refused name leaves no usable detector";
}

TEST(KeelScanApi, LoadRejectsLiteralsOutsideTheFormula) {
    KeelScanAPI api;
    // Literals must lie in -4..-1 or 1..4. INT32_MIN is a case of its own because its absolute
    // value does not fit in int32_t.
    for (const Clauses& bad : {Clauses{{1, 0}}, Clauses{{5}}, Clauses{{-5}},
                               Clauses{{INT32_MIN}}}) {
        EXPECT_FALSE(api.load_formula(4, bad));
        // The constructor throws for the same input that load_formula answers with false.
        EXPECT_THROW(keelscan::SharedFormula(4, bad), std::invalid_argument);
        std::vector<int32_t> out;
        EXPECT_EQ(api.compute_backbone_with_assumptions({}, out), 2) << "nothing stays loaded";
        EXPECT_FALSE(api.prepare_incremental());
    }
    // No variables and no clauses make a valid formula, and loading works again after the
    // refusals.
    EXPECT_TRUE(api.load_formula(0, {}));
    EXPECT_TRUE(api.load_formula(4, kSmall));
    EXPECT_EQ(api.get_max_variable(), 4);
}

TEST(KeelScanApi, ReturnCodesForBadAndContradictoryAssumptions) {
    KeelScanAPI api;
    std::vector<int32_t> out = {99};
    EXPECT_EQ(api.compute_backbone(out), 2) << "not loaded";
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(api.compute_backbone_incremental({}, out, nullptr), 2);

    ASSERT_TRUE(api.load_formula(4, kSmall));
    ASSERT_TRUE(api.create_backbone_detector("one"));
    // The marks have one entry more than there are variables, so that a variable number can serve
    // as the index.
    const std::vector<uint8_t> no_candidates(5, 0);
    const std::vector<uint8_t> all_marks(5, 3);
    struct Case {
        std::vector<int32_t> assumptions;
        int code;
    };
    // Code 2 is for literals outside the formula and code 1 for assumptions that contradict it. -1
    // clashes with the clause {1}, and {1, 2} fails because x1 forces x2 to be false. {3, -4}
    // fits, as the third clause holds for either value of x3.
    const Case cases[] = {{{0}, 2}, {{5}, 2}, {{-5}, 2}, {{-1}, 1}, {{1, 2}, 1}, {{3, -4}, 0}};
    for (const Case& c : cases) {
        std::vector<std::vector<uint8_t>> models;
        // The stale 99 shows that a call which gives no backbone still clears the output.
        out = {99};
        EXPECT_EQ(api.compute_backbone_with_assumptions(c.assumptions, out), c.code);
        EXPECT_EQ(api.compute_backbone_incremental(c.assumptions, out, nullptr), c.code);
        EXPECT_EQ(api.compute_backbone_incremental_literals(c.assumptions, out, all_marks, &models),
                  c.code);
        if (c.code != 0) {
            EXPECT_TRUE(out.empty());
        }
        if (c.code == 2) {
            EXPECT_TRUE(models.empty());
        }
    }
    out = {99};
    // Under assumption 3 the backbone is not empty, but no variable is a candidate. Code 0 with an
    // empty result is therefore different from a contradiction.
    EXPECT_EQ(api.compute_backbone_with_assumptions({3}, out, &no_candidates), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(api.compute_backbone_incremental({3}, out, &no_candidates), 0);
    EXPECT_TRUE(out.empty());
    // The session survives a bad call and still answers.
    EXPECT_EQ(api.compute_backbone_incremental({3}, out, nullptr), 0);
    // The assumed literal 3 is reported along with the two that hold without it.
    EXPECT_EQ(out, (std::vector<int32_t>{1, -2, 3}));
}

TEST(KeelScanApi, GlobalResultIsKeptAndInstancesAreCounted) {
    KeelScanAPI api;
    ASSERT_TRUE(api.load_formula(4, kSmall));
    ASSERT_TRUE(api.create_backbone_detector("one"));
    // Creating a detector builds no solver yet; the first computation does.
    EXPECT_EQ(api.solver_instances(), 0);
    EXPECT_EQ(api.compute_backbone(), (std::vector<int32_t>{1, -2}));
    EXPECT_EQ(api.compute_backbone(), (std::vector<int32_t>{1, -2}));
    EXPECT_EQ(api.solver_instances(), 1) << "the kept detector answers the second call";

    std::vector<int32_t> out;
    EXPECT_EQ(api.compute_backbone_with_assumptions({3}, out), 0);
    EXPECT_EQ(api.compute_backbone_with_assumptions({4}, out), 0);
    EXPECT_EQ(api.solver_instances(), 3) << "one per assumption computation";
    // Preparing twice and then computing share one solver, which takes the count from 3 to 4.
    EXPECT_TRUE(api.prepare_incremental());
    EXPECT_TRUE(api.prepare_incremental());
    EXPECT_EQ(api.compute_backbone_incremental({4}, out, nullptr), 0);
    EXPECT_EQ(api.solver_instances(), 4) << "one session";
    EXPECT_EQ(api.compute_backbone(), (std::vector<int32_t>{1, -2})) << "assumptions left it alone";

    // A new detector drops the kept result.
    ASSERT_TRUE(api.create_backbone_detector("rush"));
    // The answer would be the same, but the new detector has to compute it afresh, and that adds
    // the fifth instance.
    EXPECT_EQ(api.compute_backbone(out), 0);
    EXPECT_EQ(api.solver_instances(), 5);

    // Reloading resets the session and the detector.
    ASSERT_TRUE(api.load_formula(2, {{-1}, {2}}));
    // The form without an output argument gives an empty vector for a missing detector as well, so
    // emptiness alone does not mean that no literal is fixed.
    EXPECT_TRUE(api.compute_backbone().empty()) << "no detector after a reload";
    ASSERT_TRUE(api.create_backbone_detector("one"));
    EXPECT_EQ(api.compute_backbone(), (std::vector<int32_t>{-1, 2}));
    EXPECT_EQ(api.compute_backbone_incremental({}, out, nullptr), 0);
    // The old formula would give 1 and -2 here, so a session kept across the reload would be
    // noticed.
    EXPECT_EQ(out, (std::vector<int32_t>{-1, 2})) << "the session holds the new formula";
}

TEST(KeelScanApi, UnsatisfiableFormula) {
    KeelScanAPI api;
    // The empty clause has no literal that could be true, so the formula has no model whatever {1,
    // 2} allows.
    ASSERT_TRUE(api.load_formula(2, {{1, 2}, {}}));
    ASSERT_TRUE(api.create_backbone_detector("one"));
    std::vector<int32_t> out = {5};
    EXPECT_EQ(api.compute_backbone(out), 1);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(api.is_satisfiable());
    EXPECT_EQ(printed(api), "Formula is UNSATISFIABLE\n");
    EXPECT_EQ(api.compute_backbone_incremental({}, out, nullptr), 1);
}

TEST(KeelScanApi, PrintBackbone) {
    KeelScanAPI api;
    ASSERT_TRUE(api.load_formula(4, kSmall));
    EXPECT_EQ(printed(api), "No backbone computed yet\n") << "loaded but never computed";
    ASSERT_TRUE(api.create_backbone_detector("rush"));
    api.compute_backbone();
    // Two fixed literals out of four variables give 50.00%. Each literal is followed by a space,
    // the last one too.
    EXPECT_EQ(printed(api),
              "Formula statistics:\n  Variables: 4\n  Clauses: 3\nFormula is SATISFIABLE\n"
              "Backbone size: 2 literals (50.00% of variables)\nBackbone literals: 1 -2 \n");

    // Either variable can satisfy the clause and x3 occurs nowhere, so nothing is fixed. The line
    // with the literals is then left out entirely.
    ASSERT_TRUE(api.load_formula(3, {{1, 2}}));
    ASSERT_TRUE(api.create_backbone_detector("rush"));
    api.compute_backbone();
    EXPECT_EQ(printed(api),
              "Formula statistics:\n  Variables: 3\n  Clauses: 1\nFormula is SATISFIABLE\n"
              "Backbone size: 0 literals (0.00% of variables)\n");
}
