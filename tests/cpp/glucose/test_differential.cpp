// The solver against exhaustive enumeration on small formulas: plain solving,
// incremental queries under assumptions with clauses added between them, and
// blocking clauses guarded by selector variables as the backbone detector uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>

#include "formulas.h"
#include "glucose/Solver.h"

using namespace glucose_test;
using Glucose_3_0::GlucoseExt;
using Glucose_3_0::Solver;
using Minisat::l_False;
using Minisat::l_True;
using Minisat::l_Undef;

namespace {

std::string describe(int n, const Clauses& cs, const std::vector<Lit>& assumptions) {
    std::string s = "n=" + std::to_string(n) + " clauses:";
    for (const Clause& c : cs) {
        s += " (";
        for (Lit l : c) s += (Minisat::sign(l) ? "-" : "") + std::to_string(Minisat::var(l) + 1) + " ";
        s += "0)";
    }
    s += " assume:";
    for (Lit l : assumptions) s += std::string(" ") + (Minisat::sign(l) ? "-" : "") + std::to_string(Minisat::var(l) + 1);
    return s;
}

// Checks one answer of an incremental solve under `assumptions` against the models.
void checkAnswer(Solver& s, bool sat, int n, const Clauses& cs, const std::vector<uint32_t>& models,
                 const std::vector<Lit>& assumptions) {
    SCOPED_TRACE(describe(n, cs, assumptions));
    ASSERT_EQ(sat, anyModelWith(models, assumptions));
    if (sat) {
        ASSERT_EQ(s.model.size(), s.nVars());
        for (int v = 0; v < s.nVars(); v++) ASSERT_NE(s.modelValue(v), l_Undef);
        EXPECT_TRUE(modelSatisfies(s, cs));
        for (Lit a : assumptions) EXPECT_EQ(s.modelValue(a), l_True);
        return;
    }
    // The final conflict is a clause over negated assumptions that the formula implies.
    std::vector<Lit> responsible;
    for (int i = 0; i < s.conflict.size(); i++) {
        Lit c = s.conflict[i];
        EXPECT_NE(std::find(assumptions.begin(), assumptions.end(), ~c), assumptions.end());
        responsible.push_back(~c);
    }
    EXPECT_FALSE(anyModelWith(models, responsible));
    if (s.conflict.size() == 0) {
        EXPECT_TRUE(models.empty());
    }
}

}  // namespace

TEST(SolverDifferential, DecidesRandomSmallFormulasLikeEnumeration) {
    std::mt19937 rng(12345);
    int sat_seen = 0, unsat_seen = 0;
    for (int round = 0; round < 2000; round++) {
        int n = 1 + round % 14;
        Clauses cs = randomSmallFormula(rng, n);
        std::vector<uint32_t> models = allModels(n, cs);
        Solver s;
        bool loaded = load(s, n, cs);
        bool sat = loaded && s.solve();
        if (!loaded) {
            EXPECT_FALSE(s.okay());
        }
        checkAnswer(s, sat, n, cs, models, {});
        (sat ? sat_seen : unsat_seen)++;
    }
    // Both outcomes must be well represented for the comparison to mean anything.
    EXPECT_GT(sat_seen, 300);
    EXPECT_GT(unsat_seen, 300);
}

TEST(SolverDifferential, IncrementalQueriesWithAssumptionsAndAddedClauses) {
    std::mt19937 rng(777);
    for (int round = 0; round < 700; round++) {
        int n = 2 + round % 11;
        Clauses cs = randomSmallFormula(rng, n);
        std::vector<uint32_t> models = allModels(n, cs);
        GlucoseExt s;
        s.setIncrementalMode();
        load(s, n, cs);
        for (int query = 0; query < 10; query++) {
            if (query % 4 == 3) {
                // Grow the formula between calls; units also trigger level-0 simplification.
                Clause c;
                int len = 1 + static_cast<int>(rng() % 3);
                for (int k = 0; k < len; k++) c.push_back(randomLit(rng, n));
                cs.push_back(c);
                models = allModels(n, cs);
                Minisat::vec<Lit> v = toVec(c);
                s.addClause_(v);
            }
            std::vector<Lit> assumptions;
            int k = static_cast<int>(rng() % 5);
            for (int i = 0; i < k; i++) assumptions.push_back(randomLit(rng, n));
            s.assumptionList().clear();
            for (Lit a : assumptions) s.assumptionList().push(a);
            s.budgetOff();
            bool sat = s.solve_() == l_True;
            checkAnswer(s, sat, n, cs, models, assumptions);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(SolverDifferential, SameAssumptionsTwiceGiveTheSameAnswer) {
    std::mt19937 rng(4242);
    for (int round = 0; round < 300; round++) {
        int n = 4 + round % 9;
        Clauses cs = randomKSat(rng, n, 4 * n, 3);
        Solver s;
        s.setIncrementalMode();
        load(s, n, cs);
        Minisat::vec<Lit> assumptions;
        for (int i = 0; i < 3; i++) assumptions.push(randomLit(rng, n));
        bool first = s.solve(assumptions);
        bool second = s.solve(assumptions);
        EXPECT_EQ(first, second);
        EXPECT_EQ(first, anyModelWith(allModels(n, cs), std::vector<Lit>(assumptions.begin(), assumptions.end())));
    }
}

// Blocking clauses (s | C) solved under -s, then retired with the unit s: the
// pattern of the backbone detector, with s a selector variable.
TEST(SolverDifferential, SelectorGuardedClauses) {
    std::mt19937 rng(99);
    for (int round = 0; round < 150; round++) {
        int n = 6 + round % 9;
        Clauses cs = randomKSat(rng, n, static_cast<int>(3.6 * n), 3);
        std::vector<uint32_t> base_models = allModels(n, cs);
        GlucoseExt s;
        s.setIncrementalMode();
        load(s, n, cs);
        s.initNbInitialVars(s.nVars());
        for (int block = 0; block < 6; block++) {
            Minisat::Var sel = s.newVar();
            ASSERT_TRUE(s.isSelector(sel));
            Clause c;
            int len = 1 + static_cast<int>(rng() % 4);
            for (int k = 0; k < len; k++) c.push_back(randomLit(rng, n));
            Clause guarded = c;
            guarded.push_back(mkLit(sel));
            Minisat::vec<Lit> v = toVec(guarded);
            s.addClause_(v);

            Clauses with_block = cs;
            with_block.push_back(c);
            std::vector<uint32_t> models = allModels(n, with_block);
            std::vector<Lit> assumptions{~mkLit(sel)};
            int k = static_cast<int>(rng() % 3);
            for (int i = 0; i < k; i++) assumptions.push_back(randomLit(rng, n));
            Minisat::vec<Lit> av;
            for (Lit a : assumptions) av.push(a);
            bool sat = s.solve(av);
            std::vector<Lit> on_original(assumptions.begin() + 1, assumptions.end());
            SCOPED_TRACE(describe(n, with_block, assumptions));
            ASSERT_EQ(sat, anyModelWith(models, on_original));
            if (sat) {
                EXPECT_TRUE(modelSatisfies(s, with_block));
            } else {
                // The conflict names the assumptions to blame, the selector among them when the block matters.
                bool block_blamed = false;
                std::vector<Lit> responsible;
                for (int i = 0; i < s.conflict.size(); i++) {
                    Lit a = ~s.conflict[i];
                    EXPECT_NE(std::find(assumptions.begin(), assumptions.end(), a), assumptions.end());
                    if (Minisat::var(a) == sel)
                        block_blamed = true;
                    else
                        responsible.push_back(a);
                }
                EXPECT_FALSE(anyModelWith(block_blamed ? models : base_models, responsible));
            }
            s.addClause(mkLit(sel));  // retire the block for good
        }
        // With every block retired the formula is the original one again.
        EXPECT_EQ(s.solve(), !base_models.empty());
    }
}

// Runs work(seed, &wrong) on two threads at once (seeds 1 and 2); neither may count a wrong answer.
template <class Work>
void expectNoWrongAnswersOnTwoThreads(Work work) {
    int wrong[2] = {0, 0};
    std::thread t1(work, 1u, &wrong[0]);
    std::thread t2(work, 2u, &wrong[1]);
    t1.join();
    t2.join();
    EXPECT_EQ(wrong[0], 0);
    EXPECT_EQ(wrong[1], 0);
}

// Solvers on different threads share nothing but the option objects.
TEST(SolverDifferential, IndependentSolversOnThreads) {
    auto work = [](unsigned seed, int* wrong) {
        std::mt19937 rng(seed);
        for (int round = 0; round < 150; round++) {
            int n = 3 + round % 10;
            Clauses cs = randomSmallFormula(rng, n);
            Solver s;
            bool sat = load(s, n, cs) && s.solve();
            if (sat != !allModels(n, cs).empty() || (sat && !modelSatisfies(s, cs))) (*wrong)++;
        }
    };
    expectNoWrongAnswersOnTwoThreads(work);
}

// Two-literal clauses read from one table by several solvers at once: the answers under
// assumptions, with clauses added between the calls, match enumeration. Some clauses (units
// among them) come before the table, so facts already fixed must propagate over it.
TEST(SolverDifferential, SharedTwoLiteralClausesOnThreads) {
    struct Case {
        int n;
        Clauses cs;
        std::shared_ptr<const Glucose_3_0::BinaryImplications> table;
        Clauses rest;
    };
    std::mt19937 rng(2718);
    std::vector<Case> cases;
    for (int round = 0; round < 300; round++) {
        Case c;
        c.n = 2 + round % 12;
        c.cs = round % 2 ? randomSmallFormula(rng, c.n) : randomKSat(rng, c.n, 2 * c.n, 2);
        c.table = binaryTable(c.n, c.cs, c.rest);
        cases.push_back(std::move(c));
    }
    auto work = [&cases](unsigned seed, int* wrong) {
        std::mt19937 rng(seed);
        for (const Case& c : cases) {
            GlucoseExt s;
            s.setIncrementalMode();
            const size_t early = c.rest.size() / 2;
            load(s, c.n, Clauses(c.rest.begin(), c.rest.begin() + static_cast<long>(early)));
            s.shareBinaries(c.table);
            load(s, c.n, Clauses(c.rest.begin() + static_cast<long>(early), c.rest.end()));
            Clauses cs = c.cs;
            std::vector<uint32_t> models = allModels(c.n, cs);
            for (int query = 0; query < 6; query++) {
                if (query == 3) {
                    Clause extra{randomLit(rng, c.n), randomLit(rng, c.n)};
                    cs.push_back(extra);
                    models = allModels(c.n, cs);
                    Minisat::vec<Lit> v = toVec(extra);
                    s.addClause_(v);
                }
                std::vector<Lit> assumptions;
                for (int i = static_cast<int>(rng() % 4); i > 0; i--) assumptions.push_back(randomLit(rng, c.n));
                Minisat::vec<Lit> a;
                for (Lit l : assumptions) a.push(l);
                const bool sat = s.solve(a);
                bool right = sat == anyModelWith(models, assumptions) && (!sat || modelSatisfies(s, cs));
                for (int i = 0; i < s.conflict.size() && right; i++)
                    right = std::find(assumptions.begin(), assumptions.end(), ~s.conflict[i]) != assumptions.end();
                if (!right) (*wrong)++;
            }
        }
    };
    expectNoWrongAnswersOnTwoThreads(work);
}

// Two solvers of one formula pass learnt clauses to each other while each adds and retires
// selector-guarded blocks, as the backbone detector does: every answer matches enumeration,
// and everything passed on lies over the formula's variables and holds in all of its models.
TEST(SolverDifferential, LearntClausesPassedBetweenSolversOnThreads) {
    std::mt19937 rng(4242);
    size_t passed_on = 0;
    for (int round = 0; round < 40; round++) {
        const int n = 12 + round % 5;
        const Clauses cs = randomKSat(rng, n, 4 * n, 3);
        const std::vector<uint32_t> models = allModels(n, cs);
        auto exchange = std::make_shared<Glucose_3_0::LearntExchange>(size_t{1} << 16);
        auto work = [&](unsigned seed, int* wrong) {
            std::mt19937 r(seed * 7919u + static_cast<unsigned>(round));
            GlucoseExt s;
            s.setIncrementalMode();
            load(s, n, cs);
            s.shareLearnts(exchange, n);
            s.initNbInitialVars(s.nVars());
            for (int query = 0; query < 30; query++) {
                const Minisat::Var sel = s.newVar();
                const Clause block{randomLit(r, n), randomLit(r, n)};
                Clause guarded = block;
                guarded.push_back(mkLit(sel));
                Minisat::vec<Lit> g = toVec(guarded);
                s.addClause_(g);
                std::vector<uint32_t> with_block;
                for (uint32_t m : models)
                    if (clauseTrue(block, m)) with_block.push_back(m);
                std::vector<Lit> on_formula;
                for (int i = static_cast<int>(r() % 3); i > 0; i--) on_formula.push_back(randomLit(r, n));
                Minisat::vec<Lit> a;
                a.push(~mkLit(sel));
                for (Lit l : on_formula) a.push(l);
                const bool sat = s.solve(a);
                Clauses all = cs;
                all.push_back(block);
                if (sat != anyModelWith(with_block, on_formula) || (sat && !modelSatisfies(s, all))) (*wrong)++;
                s.addClause(mkLit(sel));  // retired
            }
        };
        expectNoWrongAnswersOnTwoThreads(work);
        std::vector<int> shared;
        size_t cursor = 0;
        exchange->take(-1, cursor, shared);  // a reader of its own sees every member's clauses
        for (size_t k = 0; k < shared.size(); k += 2 + static_cast<size_t>(shared[k])) {
            Clause c;
            for (int i = 0; i < shared[k]; i++) c.push_back(Minisat::toLit(shared[k + 2 + static_cast<size_t>(i)]));
            for (Lit l : c) ASSERT_LT(Minisat::var(l), n);
            for (uint32_t m : models) ASSERT_TRUE(clauseTrue(c, m));
            ++passed_on;
        }
    }
    EXPECT_GT(passed_on, 0u);  // the solvers did learn and pass on clauses
}
