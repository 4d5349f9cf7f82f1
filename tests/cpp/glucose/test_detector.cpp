// Detector extensions: the decision order by activity plus weighted detector
// activity, preferred values, rescaling, and the option objects.
#include <gtest/gtest.h>

#include "entry/console.h"
#include "formulas.h"
#include "glucose/Options.h"
#include "glucose/Solver.h"

using namespace glucose_test;
using Glucose_3_0::GlucoseExt;
using Minisat::l_False;
using Minisat::l_True;

namespace {

// Opens the ordinary activities for inspection.
class Probe : public GlucoseExt {
public:
    using GlucoseExt::activity;
    using GlucoseExt::order_heap;
    using GlucoseExt::varBumpActivity;
};

// Two variables and the clause (a | b): the first decision sets its variable
// false (default polarity), which forces the other one true. So the model tells
// which variable was decided first.
struct TwoVars {
    Probe s;
    Minisat::Var a, b;
    TwoVars() {
        a = s.newVar();
        b = s.newVar();
        s.addClause(mkLit(a), mkLit(b));
    }
    Minisat::Var decidedFirst() {
        // Undo phase saving so that both are tried false first again.
        s.setPolarity(a, true);
        s.setPolarity(b, true);
        EXPECT_TRUE(s.solve());
        return s.modelValue(a) == l_False ? a : b;
    }
};

}  // namespace

TEST(SolverDetector, DetectorActivityOrdersDecisions) {
    TwoVars t;
    t.s.detectorBumpActivity(t.b, 1.0);
    EXPECT_EQ(t.decidedFirst(), t.b);

    // Resetting moves b down again: a, bumped less, must now come first.
    t.s.detectorBumpActivity(t.a, 0.5);
    t.s.resetDetectorActivity(t.b);
    EXPECT_EQ(t.decidedFirst(), t.a);
}

TEST(SolverDetector, AttentionWeightScalesTheDetectorPart) {
    // The heap key is activity + weight * detector activity; a new weight reorders at once.
    Probe s;
    for (int i = 0; i < 5; i++) s.newVar();
    s.setAttentionWeight(0.0);
    s.detectorBumpActivity(3, 5.0);
    s.varBumpActivity(1, 1.0);
    EXPECT_EQ(s.order_heap[0], 1);
    s.setAttentionWeight(1.0);
    EXPECT_EQ(s.order_heap[0], 3);
    s.setAttentionWeight(0.1);
    EXPECT_EQ(s.order_heap[0], 1);
}

TEST(SolverDetector, PreferredValueOverridesPhaseOnlyWithPositiveWeight) {
    struct Case {
        double weight;
        bool preferred;
        bool expected;  // value of the free variable in the model
    } cases[] = {{1.0, true, true}, {1.0, false, false}, {0.0, true, false}, {0.5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("weight " + std::to_string(c.weight));
        GlucoseExt s;
        Minisat::Var v = s.newVar(true, true);  // saved phase: false first
        s.setAttentionWeight(c.weight);
        s.setPreferredValue(v, c.preferred);
        ASSERT_TRUE(s.solve());
        EXPECT_EQ(s.modelValue(v), c.expected ? l_True : l_False);
        // Without a preferred value the saved phase, the last value, decides.
        s.clearPreferredValue(v);
        ASSERT_TRUE(s.solve());
        EXPECT_EQ(s.modelValue(v), c.expected ? l_True : l_False);
    }
}

TEST(SolverDetector, Rescaling) {
    Probe s;
    for (int i = 0; i < 3; i++) s.newVar();
    s.addClause(mkLit(0), mkLit(2));
    ASSERT_TRUE(s.solve());  // level-0 simplification done: later solves keep the heap as it is
    for (int i = 0; i < 3; i++) s.setPolarity(i, true);
    s.varBumpActivity(0, 7.0);
    s.detectorBumpActivity(1, 5e99);
    double inc = s.activityIncrement();

    // A detector activity beyond 1e100 scales only the detector activities.
    s.detectorBumpActivity(2, 2e100);
    EXPECT_DOUBLE_EQ(s.getDetectorActivity(2), 2.0);
    EXPECT_DOUBLE_EQ(s.getDetectorActivity(1), 0.5);
    EXPECT_DOUBLE_EQ(s.activity[0], 7.0);
    EXPECT_EQ(s.activityIncrement(), inc);
    // Keys are now 7, 0.5, 2: variable 0 must be decided first (false), forcing 2 true.
    ASSERT_TRUE(s.solve());
    EXPECT_EQ(s.modelValue(0), l_False);
    EXPECT_EQ(s.modelValue(2), l_True);

    // An ordinary activity beyond 1e100 scales both kinds and the increment.
    inc = s.activityIncrement();
    s.varBumpActivity(1, 1e101);
    EXPECT_NEAR(s.activity[1], 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.getDetectorActivity(2), 2e-100);
    EXPECT_DOUBLE_EQ(s.activityIncrement(), inc * 1e-100);
}

TEST(SolverDetector, AssumptionAgainstUnitClause) {
    GlucoseExt s;
    Minisat::Var a = s.newVar();
    Minisat::Var b = s.newVar();
    s.addClause(mkLit(a));
    s.addClause(~mkLit(a), mkLit(b));
    EXPECT_FALSE(s.solve(~mkLit(b)));
    ASSERT_EQ(s.conflict.size(), 1);
    EXPECT_EQ(s.conflict[0], mkLit(b));
    EXPECT_TRUE(s.okay());
    EXPECT_TRUE(s.solve(mkLit(b)));
    EXPECT_FALSE(s.solve(~mkLit(a)));
    EXPECT_TRUE(s.solve());
}

TEST(SolverDetector, InvalidLiteralsAreRejected) {
    GlucoseExt s;
    s.newVar();
    Minisat::vec<Lit> clause;
    clause.push(mkLit(3));
    EXPECT_THROW(s.addClause_(clause), std::invalid_argument);
    Minisat::vec<Lit> assumptions;
    assumptions.push(mkLit(5));
    EXPECT_THROW(s.solve(assumptions), std::invalid_argument);
}

TEST(SolverOptions, BadValuesAreFatal) {
    struct Case {
        const char* arg;
        const char* message;
    } cases[] = {
        {"-K=1", "ERROR! value <1> is too large for option \"K\".\n"},
        {"-R=0.5", "ERROR! value <0.5> is too small for option \"R\".\n"},
        {"-szLBDQueue=9", "ERROR! value <9> is too small for option \"szLBDQueue\".\n"},
        {"-ccmin-mode=3", "ERROR! value <3> is too large for option \"ccmin-mode\".\n"},
        {"-gc-frac=0", "ERROR! value <0> is too small for option \"gc-frac\".\n"},
        {"-no-such-flag", "ERROR! Unknown flag \"-no-such-flag\". Use '--help' for help.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        char prog[] = "solver";
        std::string arg = c.arg;
        char* argv[] = {prog, &arg[0], nullptr};
        int argc = 2;
        cv::start_capture();
        int status = 0;
        try {
            Glucose_3_0::parseOptions(argc, argv, true);
        } catch (const cv::exit_error& e) {
            status = e.status();
        }
        EXPECT_EQ(cv::stop_capture(), c.message);
        EXPECT_EQ(status, 1);
    }
    // Nothing was changed by the failed attempts.
    GlucoseExt s;
    EXPECT_DOUBLE_EQ(s.K, 0.8);
    EXPECT_EQ(s.sizeLBDQueue, 50);
    EXPECT_EQ(s.ccmin_mode, 2);
}
