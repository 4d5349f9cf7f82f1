/*
 * Runs compute_global_backbone on small formulas and checks its code, the forced literals, the
 * value table and the error text. Fixed cases pin exact results for several detector names,
 * refused inputs pin the message, and random formulas are compared with an enumeration of their
 * models. Code 0 goes with a satisfiable formula, 3 with one that has no model, and 4 with a
 * formula or detector that is refused.
 */
#include <gtest/gtest.h>

#include "brute_force.h"
#include "graphwright/dimacs.h"
#include "graphwright/solve/global_backbone.h"

using graphwright::compute_global_backbone;
using graphwright::DimacsFormula;
using graphwright::GlobalBackbone;
using solve_test::Clauses;
using solve_test::formula_of;

TEST(GlobalBackbone, CasesAndDetectorNames) {
    struct Case {
        const char* what;
        int n;
        Clauses clauses;
        std::string detector;
        int32_t code;
        std::vector<int32_t> literals;
    };
    const std::vector<Case> cases = {
        {"no clauses", 3, {}, "one", 0, {}},
        {"empty clause", 3, {{1, 2}, {}}, "one", 3, {}},
        {"contradicting units", 2, {{1}, {-1}}, "one", 3, {}},
        // Units and what they force, ascending by variable; variable 5 occurs nowhere.
        {"units and consequences", 5, {{-3}, {1}, {-1, 4}, {3, -2, 4}}, "one", 0, {1, -3, 4}},
        {"rush", 4, {{2}, {-2, -4}, {1, 3}}, "rush", 0, {2, -4}},
        {"rushandpray", 4, {{2}, {-2, -4}, {1, 3}}, "rushandpray", 0, {2, -4}},
        {"flatland", 4, {{2}, {-2, -4}, {1, 3}}, "flatland", 0, {2, -4}},
        {"simple", 4, {{2}, {-2, -4}, {1, 3}}, "simple", 0, {2, -4}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        GlobalBackbone bb;
        bb.literals = {7};  // overwritten
        std::string error;
        EXPECT_EQ(compute_global_backbone(formula_of(tc.n, tc.clauses), tc.detector, bb, error),
                  tc.code);
        EXPECT_EQ(error, "");
        EXPECT_EQ(bb.satisfiable, tc.code == 0);
        EXPECT_EQ(bb.literals, tc.literals);
        // The table is indexed by variable with slot 0 spare, so n = 5 needs 6 entries. A wrong
        // size ends the test here.
        ASSERT_EQ(bb.value.size(), static_cast<size_t>(tc.n) + 1);
        std::vector<int8_t> expect(tc.n + 1, 0);
        // Variables outside the backbone stay 0; for {1, -3, 4} and n = 5 the table is 0, 1, 0,
        // -1, 1, 0.
        for (int32_t l : tc.literals) expect[std::abs(l)] = l > 0 ? 1 : -1;
        EXPECT_EQ(bb.value, expect);
    }
}

TEST(GlobalBackbone, LoadFailuresNameFileAndDetector) {
    const std::string message =
        "the solver could not load the formula 'model.dimacs' with the detector '%'. Use the "
        "detector 'one' (default) or 'rush'.";
    struct Case {
        Clauses clauses;
        std::string detector;
    };
    // With n = 3, the refusals come from an unknown detector, a variable above n, and a literal 0
    // inside a clause.
    for (const Case& tc : std::vector<Case>{{{{1, 2}}, "two"}, {{{1, 4}}, "one"}, {{{1, 0}}, "rush"}}) {
        GlobalBackbone bb;
        std::string error;
        EXPECT_EQ(compute_global_backbone(formula_of(3, tc.clauses), tc.detector, bb, error), 4);
        std::string expect = message;
        expect.replace(expect.find('%'), 1, tc.detector);
        EXPECT_EQ(error, expect);
        EXPECT_FALSE(bb.satisfiable);
    }
}

TEST(GlobalBackbone, MatchesBruteForce) {
    std::mt19937 rng(11);
    for (int round = 0; round < 60; ++round) {
        // n runs from 2 to 14, so trying every assignment stays cheap: at most 2^14 of them.
        const int n = 2 + round % 13;
        const Clauses clauses = solve_test::random_formula(rng, n, n + round % 11);
        const auto models = solve_test::all_models(n, clauses);
        GlobalBackbone bb;
        std::string error;
        const int32_t code = compute_global_backbone(formula_of(n, clauses), "one", bb, error);
        SCOPED_TRACE(round);
        EXPECT_EQ(code, models.empty() ? 3 : 0);
        EXPECT_EQ(bb.literals, solve_test::backbone(n, models));
    }
}
