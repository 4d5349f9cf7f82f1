// Formulas large enough for restarts, clause database reduction and garbage
// collection to run during the search.
#include <gtest/gtest.h>

#include <algorithm>

#include "formulas.h"
#include "glucose/Solver.h"

using namespace glucose_test;
using Glucose_3_0::GlucoseExt;
using Glucose_3_0::Solver;
using Minisat::l_True;

namespace {

// Random 3-SAT whose clauses all agree with a hidden assignment: always satisfiable.
Clauses plantedThreeSat(std::mt19937& rng, int n, int m, std::vector<bool>& hidden) {
    hidden.assign(static_cast<size_t>(n), false);
    for (int v = 0; v < n; v++) hidden[static_cast<size_t>(v)] = rng() % 2 == 0;
    Clauses cs;
    while (static_cast<int>(cs.size()) < m) {
        Clause c = randomKSat(rng, n, 1, 3)[0];
        bool agrees = false;
        for (Lit l : c) agrees = agrees || hidden[static_cast<size_t>(Minisat::var(l))] != Minisat::sign(l);
        if (agrees) cs.push_back(c);
    }
    return cs;
}

}  // namespace

TEST(SolverSearch, PigeonholeFormulas) {
    struct Case {
        int pigeons, holes;
        bool sat;
    } cases[] = {{7, 6, false}, {8, 7, false}, {7, 7, true}, {9, 9, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.pigeons) + " pigeons, " + std::to_string(k.holes) + " holes");
        Clauses cs = pigeonhole(k.pigeons, k.holes);
        Solver s;
        load(s, k.pigeons * k.holes, cs);
        bool sat = s.solve();
        EXPECT_EQ(sat, k.sat);
        if (sat) {
            EXPECT_TRUE(modelSatisfies(s, cs));
        }
        if (k.pigeons == 8) {
            // Hard enough that the learnt clauses were reduced several times on the way.
            EXPECT_GT(s.nbReduceDB, 1u);
            EXPECT_GT(s.nbRemovedClauses, 0u);
        }
    }
}

TEST(SolverSearch, RandomThreeSatNearThreshold) {
    std::mt19937 rng(2024);
    int unsat = 0;
    uint64_t reductions = 0;
    for (int round = 0; round < 6; round++) {
        int n = 140 + 8 * round;
        // Even rounds hide a model in the clauses; odd ones are denser than the threshold.
        bool planted = round % 2 == 0;
        std::vector<bool> hidden;
        Clauses cs = planted ? plantedThreeSat(rng, n, static_cast<int>(4.26 * n), hidden)
                             : randomKSat(rng, n, static_cast<int>(4.4 * n), 3);
        Solver plain;
        load(plain, n, cs);
        bool answer = plain.solve();
        reductions += plain.nbReduceDB;
        if (planted) {
            EXPECT_TRUE(answer);
        }
        if (answer) {
            EXPECT_TRUE(modelSatisfies(plain, cs));
        } else {
            unsat++;
        }
        // A solver steered by detector activity and preferred values takes another
        // path through the search and must reach the same answer.
        GlucoseExt steered;
        steered.setIncrementalMode();
        load(steered, n, cs);
        for (int v = 0; v < n; v += 3) {
            steered.detectorBumpActivity(v, 1.0 + v);
            steered.setPreferredValue(v, (v / 3) % 2 == 0);
        }
        EXPECT_EQ(steered.solve(), answer);
        if (answer) {
            EXPECT_TRUE(modelSatisfies(steered, cs));
        }
    }
    EXPECT_GT(unsat, 0);
    EXPECT_GT(reductions, 0u);
}

// Many queries on one solver: learnt clauses, reductions and collections carry over
// between calls, and every answer must stay consistent with the hidden model.
TEST(SolverSearch, LongIncrementalSession) {
    std::mt19937 rng(31337);
    std::vector<bool> hidden;
    int n = 220;
    Clauses cs = plantedThreeSat(rng, n, static_cast<int>(4.2 * n), hidden);
    GlucoseExt s;
    s.setIncrementalMode();
    load(s, n, cs);
    int unsat = 0;
    for (int query = 0; query < 150; query++) {
        Minisat::vec<Lit> assumptions;
        int k = 2 + static_cast<int>(rng() % 6);
        bool agree_with_hidden = query % 5 == 0;
        for (int i = 0; i < k; i++) {
            Minisat::Var v = static_cast<int>(rng() % static_cast<unsigned>(n));
            bool negative = agree_with_hidden ? !hidden[static_cast<size_t>(v)] : rng() % 2 == 0;
            assumptions.push(mkLit(v, negative));
        }
        bool sat = s.solve(assumptions);
        if (agree_with_hidden) {
            EXPECT_TRUE(sat);
        }
        if (sat) {
            EXPECT_TRUE(modelSatisfies(s, cs));
            for (Lit a : assumptions) EXPECT_EQ(s.modelValue(a), l_True);
            continue;
        }
        unsat++;
        // The blamed assumptions alone must again be contradictory.
        Minisat::vec<Lit> blamed;
        for (Lit c : s.conflict) {
            EXPECT_NE(std::find(assumptions.begin(), assumptions.end(), ~c), assumptions.end());
            blamed.push(~c);
        }
        EXPECT_FALSE(s.solve(blamed));
        if (query % 10 == 0) s.garbageCollect();
    }
    EXPECT_GT(unsat, 0);
    EXPECT_TRUE(s.okay());
}

namespace {

// A solver whose clause database is reduced and collected very often.
class EagerReducer : public GlucoseExt {
public:
    EagerReducer() {
        nbclausesbeforereduce = 8;
        incReduceDB = 0;
        specialIncReduceDB = 0;
        garbage_frac = 0.01;
    }
};

}  // namespace

// Reductions every few conflicts and collections at 1% waste: answers must not change.
TEST(SolverSearch, FrequentReductionsKeepAnswersExact) {
    std::mt19937 rng(5150);
    uint64_t reductions = 0;
    for (int round = 0; round < 3; round++) {
        std::vector<bool> hidden;
        int n = 130;
        Clauses cs = plantedThreeSat(rng, n, static_cast<int>(4.26 * n), hidden);
        EagerReducer s;
        s.setIncrementalMode();
        load(s, n, cs);
        for (int query = 0; query < 30; query++) {
            Minisat::vec<Lit> assumptions;
            bool agree_with_hidden = query % 3 == 0;
            for (int i = 0; i < 4; i++) {
                Minisat::Var v = static_cast<int>(rng() % static_cast<unsigned>(n));
                bool negative = agree_with_hidden ? !hidden[static_cast<size_t>(v)] : rng() % 2 == 0;
                assumptions.push(mkLit(v, negative));
            }
            bool sat = s.solve(assumptions);
            if (agree_with_hidden) {
                EXPECT_TRUE(sat);
            }
            if (sat) {
                EXPECT_TRUE(modelSatisfies(s, cs));
                continue;
            }
            // Confirm with a solver of default settings that the blamed assumptions conflict.
            Solver check;
            load(check, n, cs);
            Minisat::vec<Lit> blamed;
            for (Lit c : s.conflict) blamed.push(~c);
            EXPECT_FALSE(check.solve(blamed));
        }
        reductions += s.nbReduceDB;
    }
    EXPECT_GT(reductions, 100u);
}

// Pigeonhole formulas whose two-literal clauses are all in a shared table: searches with
// frequent reductions and garbage collections while reasons point into that table.
TEST(SolverSearch, SharedTwoLiteralClausesInLongSearches) {
    uint64_t reductions = 0;
    for (int holes : {4, 5, 6}) {
        for (int pigeons : {holes, holes + 1}) {
            SCOPED_TRACE(std::to_string(pigeons) + " pigeons, " + std::to_string(holes) + " holes");
            const Clauses cs = pigeonhole(pigeons, holes);
            Clauses rest;
            auto table = binaryTable(pigeons * holes, cs, rest);
            EagerReducer s;
            load(s, pigeons * holes, rest);
            s.shareBinaries(table);
            const bool sat = s.solve();
            EXPECT_EQ(sat, pigeons <= holes);
            if (sat) {
                EXPECT_TRUE(modelSatisfies(s, cs));
            }
            reductions += s.nbReduceDB;
        }
    }
    EXPECT_GT(reductions, 10u);
}

// A solve that pauses once the assumptions and guides hold: the assignment then has every
// assumption true, every guide's variable assigned and no clause false; resuming gives the
// answer of a plain solve, and abandoning leaves the solver ready for the next one.
TEST(SolverSearch, PauseAtGuidesThenResumeOrAbandon) {
    std::mt19937 rng(4242);
    std::vector<bool> hidden;
    const int n = 100;
    const Clauses cs = plantedThreeSat(rng, n, static_cast<int>(4.2 * n), hidden);
    GlucoseExt s, plain;
    s.setIncrementalMode();
    plain.setIncrementalMode();
    load(s, n, cs);
    load(plain, n, cs);
    int paused = 0, unsat = 0;
    for (int query = 0; query < 120; query++) {
        Minisat::vec<Lit> assumptions;
        for (int i = 0; i < 2 + static_cast<int>(rng() % 8); i++) assumptions.push(randomLit(rng, n));
        s.guideList().clear();
        for (int i = 0; i < 12; i++) s.guideList().push(randomLit(rng, n));
        s.pauseAtGuides = true;
        assumptions.copyTo(s.assumptionList());
        Minisat::lbool answer = s.solve_();
        if (s.paused()) {
            ++paused;
            std::vector<int8_t> value(static_cast<size_t>(n), 0);
            for (Lit l : s.assigned()) value[static_cast<size_t>(Minisat::var(l))] = Minisat::sign(l) ? -1 : 1;
            auto is_true = [&](Lit l) { return value[static_cast<size_t>(Minisat::var(l))] == (Minisat::sign(l) ? -1 : 1); };
            for (Lit a : assumptions) EXPECT_TRUE(is_true(a));
            for (Lit g : s.guideList()) EXPECT_NE(value[static_cast<size_t>(Minisat::var(g))], 0);
            for (const Clause& c : cs)
                EXPECT_FALSE(std::all_of(c.begin(), c.end(), [&](Lit l) { return is_true(~l); }));
            if (query % 2 == 0) {
                s.abandon();
                s.pauseAtGuides = false;
                assumptions.copyTo(s.assumptionList());
                answer = s.solve_();
            } else {
                answer = s.resume();
            }
        }
        EXPECT_FALSE(s.paused());
        EXPECT_EQ(answer == l_True, plain.solve(assumptions)) << "query " << query;
        if (answer == l_True) {
            EXPECT_TRUE(modelSatisfies(s, cs));
            for (Lit a : assumptions) EXPECT_EQ(s.modelValue(a), l_True);
        } else {
            ++unsat;
        }
    }
    EXPECT_GT(paused, 30);
    EXPECT_GT(unsat, 5);
}

// With a threshold of 0 every backjump over more than one level goes back one level only, so
// that literals lie out of order on the trail all the time: answers, models, blamed assumptions
// and paused assignments must stay what a solver that always backjumps gives.
TEST(SolverSearch, ChronologicalBacktrackingKeepsAnswersExact) {
    std::mt19937 rng(8086);
    uint64_t chronological = 0;
    for (int round = 0; round < 8; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int n = 120 + 10 * round;
        std::vector<bool> hidden;
        const bool shared = round % 4 == 3;  // two-literal clauses from a shared table
        Clauses cs = round % 2 ? randomKSat(rng, n, static_cast<int>(4.3 * n), 3)
                               : plantedThreeSat(rng, n, static_cast<int>(4.2 * n), hidden);
        for (int k = 0; k < n / 2; k++) cs.push_back(randomKSat(rng, n, 1, 2)[0]);
        GlucoseExt chrono, plain;
        chrono.chronoThreshold = 0;
        plain.chronoThreshold = -1;
        chrono.setIncrementalMode();
        plain.setIncrementalMode();
        Clauses rest;
        auto table = binaryTable(n, cs, rest);
        load(chrono, n, shared ? rest : cs);
        load(plain, n, cs);
        if (shared) chrono.shareBinaries(table);
        for (int query = 0; query < 40; query++) {
            Minisat::vec<Lit> assumptions;
            for (int i = static_cast<int>(rng() % 5); i > 0; i--) assumptions.push(randomLit(rng, n));
            chrono.guideList().clear();
            for (int i = 0; i < 10; i++) chrono.guideList().push(randomLit(rng, n));
            chrono.pauseAtGuides = query % 3 == 0;
            assumptions.copyTo(chrono.assumptionList());
            Minisat::lbool answer = chrono.solve_();
            if (chrono.paused()) {
                for (const Clause& c : cs) {
                    bool all_false = true;
                    for (Lit l : c) all_false = all_false && chrono.value(l) == Minisat::l_False;
                    EXPECT_FALSE(all_false);
                }
                answer = chrono.resume();
            }
            const bool sat = plain.solve(assumptions);
            ASSERT_EQ(answer == l_True, sat) << "query " << query;
            if (sat) {
                EXPECT_TRUE(modelSatisfies(chrono, cs));
                for (Lit a : assumptions) EXPECT_EQ(chrono.modelValue(a), l_True);
            } else {
                Minisat::vec<Lit> blamed;
                for (Lit c : chrono.conflict) blamed.push(~c);
                EXPECT_FALSE(plain.solve(blamed));
            }
        }
        chronological += chrono.nbChrono;
    }
    EXPECT_GT(chronological, 100u);
}
