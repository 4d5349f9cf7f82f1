#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

#include "brute_force.h"
#include "graphwright/solve/mig.h"

using graphwright::Mig;
using graphwright::MigJob;
using graphwright::MigScratch;
using solve_test::Clauses;

namespace {

// Turns the flat storage back into nested lists. Clause c spans clause_start[c] up to
// clause_start[c + 1], so the start array needs one entry past the last clause.
Clauses kept_clauses(const Mig& g) {
    Clauses out;
    for (int32_t c = 0; c < g.num_clauses(); ++c)
        out.emplace_back(g.lits.begin() + g.clause_start[c], g.lits.begin() + g.clause_start[c + 1]);
    return out;
}

// Unit propagation to a fixpoint by sweeping all clauses; false on conflict.
bool naive_propagate(int n, const Clauses& clauses, std::vector<int32_t> assumed,
                     std::set<int32_t>& out) {
    std::vector<int> value(n + 1, 0);
    for (int32_t a : assumed) {
        // Two assumptions that contradict each other are a conflict before any clause is looked
        // at.
        if (value[std::abs(a)] == (a > 0 ? -1 : 1)) return false;
        value[std::abs(a)] = a > 0 ? 1 : -1;
    }
    // Only the first assumption is left out of the result; a second one would be listed in it. The
    // caller that passes two uses just the return value.
    const int32_t a = assumed.front();
    // Each change gives a value to one more free variable, so the sweeps must end. Values set
    // during a sweep are seen at once by the clauses after it.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& c : clauses) {
            // Counts positions, not distinct literals: {2, 2} would give 2 and never count as a
            // unit. The callers therefore pass the kept clauses, where duplicates are already
            // gone.
            int open = 0;
            int32_t unit = 0;
            bool sat = false;
            for (int32_t l : c) {
                const int v = value[std::abs(l)];
                if (v == 0) {
                    ++open;
                    unit = l;
                } else if ((v > 0) == (l > 0)) {
                    sat = true;
                }
            }
            // This test must come first, since a satisfied clause with no open literal is not a
            // conflict.
            if (sat) continue;
            if (open == 0) return false;
            // With 1 assumed, {-1, 2} has the false literal -1 and one open literal, so 2 becomes
            // true.
            if (open == 1) {
                value[std::abs(unit)] = unit > 0 ? 1 : -1;
                changed = true;
            }
        }
    }
    out.clear();
    for (int v = 1; v <= n; ++v)
        if (value[v] != 0 && v != std::abs(a)) out.insert(value[v] > 0 ? v : -v);
    return true;
}

// Closure over edges x -> y for every clause holding -x and y.
// The reach of an indexed run, each literal once (a literal set twice would not show in bits,
// so the count run_indexed returns is compared as well).
std::set<int32_t> reached(const MigJob& job) {
    std::set<int32_t> out;
    job.each_reached([&](int32_t l) { out.insert(l); });
    return out;
}

// Closure over edges x -> y for every clause holding -x and y.
std::set<int32_t> naive_reach(const Clauses& clauses, int32_t a) {
    std::set<int32_t> reached{a};
    std::vector<int32_t> todo{a};
    while (!todo.empty()) {
        const int32_t x = todo.back();
        todo.pop_back();
        for (const auto& c : clauses) {
            // Clause length does not matter here: from 1, the clause {-1, 3, 4} reaches both 3 and
            // 4 although it forces neither. Reach is thus a superset of what propagation finds.
            if (std::find(c.begin(), c.end(), -x) == c.end()) continue;
            for (int32_t y : c)
                if (y != -x && reached.insert(y).second) todo.push_back(y);
        }
    }
    return reached;
}

}  // namespace

TEST(Mig, SimplifiesClausesAndCountsEdges) {
    struct Case {
        const char* what;
        Clauses clauses;
        std::vector<int8_t> values;  // empty: all free
        Clauses kept;
        // A clause with k distinct literals gives k * (k - 1) directed edges, strong for k = 2 and
        // weak above that. So {1, -2, 3} counts 6 weak edges, and {2, 1, 2} counts 2 strong ones
        // after the duplicate is dropped.
        uint64_t strong, weak;
    };
    const std::vector<Case> cases = {
        {"binary clause", {{1, 2}}, {}, {{1, 2}}, 2, 0},
        {"ternary clause", {{1, -2, 3}}, {}, {{1, -2, 3}}, 0, 6},
        {"four literals", {{1, 2, 3, 4}}, {}, {{1, 2, 3, 4}}, 0, 12},
        {"unit clause kept, no edges", {{-3}}, {}, {{-3}}, 0, 0},
        {"core literal true drops clause", {{1, 2, 3}, {2, 3}}, {0, 1, 0, 0, 0}, {{2, 3}}, 2, 0},
        {"dead literal true drops clause", {{-4, 2}}, {0, 0, 0, 0, -1}, {}, 0, 0},
        {"false literals dropped", {{-1, 4, 2, 3}}, {0, 1, 0, 0, -1}, {{2, 3}}, 2, 0},
        {"tautology dropped", {{1, 2, -1}, {3, -3}}, {}, {}, 0, 0},
        {"duplicate literal once", {{2, 1, 2}, {3, 3, 4, 3, 1}}, {}, {{2, 1}, {3, 4, 1}}, 2, 6},
        {"all literals false: dropped", {{-1, 4}, {2, 3}}, {0, 1, 0, 0, -1}, {{2, 3}}, 2, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        const int n = 4;
        std::vector<int8_t> values = tc.values.empty() ? std::vector<int8_t>(n + 1, 0) : tc.values;
        Mig g(n, tc.clauses, values);
        EXPECT_EQ(kept_clauses(g), tc.kept);
        EXPECT_EQ(g.strong_edges, tc.strong);
        EXPECT_EQ(g.weak_edges, tc.weak);
        // Literal codes run from 2 to 2n + 1, and the last group needs an end entry. For n = 4
        // that makes 11 entries, with the group of code 9 ending at index 10.
        ASSERT_EQ(g.occurs_start.size(), static_cast<size_t>(2 * n + 3));
        // Every occurrence group lists exactly the clauses holding the literal, ascending.
        for (int32_t code = 2; code < 2 * n + 2; ++code) {
            // Variable v has code 2v and its negation 2v + 1, so 6 stands for 3 and 7 for -3.
            const int32_t lit = code % 2 ? -(code / 2) : code / 2;
            std::vector<int32_t> expect;
            for (int32_t c = 0; c < g.num_clauses(); ++c) {
                const auto k = kept_clauses(g)[c];
                if (std::find(k.begin(), k.end(), lit) != k.end()) expect.push_back(c);
            }
            std::vector<int32_t> got(g.occurs.begin() + g.occurs_start[code],
                                     g.occurs.begin() + g.occurs_start[code + 1]);
            EXPECT_EQ(got, expect) << "literal " << lit;
        }
    }
}

TEST(Mig, PropagationAndReachOnSmallGraphs) {
    // (-a | b), (-b | c | d): b is forced, c and d only reachable.
    Mig g(4, {{-1, 2}, {-2, 3, 4}}, std::vector<int8_t>(5, 0));
    MigScratch s(g);
    MigJob job;
    // The return value is the size of the reach, which includes the assumed literal itself; the
    // propagated list leaves it out.
    EXPECT_EQ(s.run(1, job), 4);
    EXPECT_FALSE(job.conflict);
    EXPECT_EQ(job.propagated, std::vector<int32_t>({2}));
    EXPECT_EQ(job.reach, std::vector<int32_t>({1, 2, 3, 4}));

    // (-a | b), (-a | -b): assuming a is a conflict.
    Mig h(2, {{-1, 2}, {-1, -2}}, std::vector<int8_t>(3, 0));
    MigScratch t(h);
    t.run(1, job);
    EXPECT_TRUE(job.conflict);
    // Reuses the scratch and the job right after a conflict, so the flag and both lists must be
    // reset. Assuming -1 satisfies both clauses, which leaves nothing to propagate or reach.
    t.run(-1, job);
    EXPECT_FALSE(job.conflict);
    EXPECT_TRUE(job.propagated.empty());
    EXPECT_EQ(job.reach, std::vector<int32_t>({-1}));
}

// Against naive fixpoints and the models themselves, reusing one scratch over many runs.
TEST(Mig, MatchesNaiveClosuresAndBruteForce) {
    std::mt19937 rng(7);
    for (int round = 0; round < 150; ++round) {
        const int n = 3 + round % 10;
        std::vector<uint32_t> models;
        const Clauses clauses = solve_test::random_satisfiable(rng, n, n + round % 17, models);
        const auto bb = solve_test::backbone(n, models);
        std::vector<int8_t> values(n + 1, 0);
        for (int32_t l : bb) values[std::abs(l)] = l > 0 ? 1 : -1;
        Mig g(n, clauses, values);
        const graphwright::ReachIndex index(g);
        // The same index with the member lists cut down to every other variable.
        graphwright::ReachIndex restricted(g);
        std::vector<uint8_t> keep(n + 1, 0);
        for (int v = 1; v <= n; v += 2) keep[v] = 1;
        restricted.restrict_members(keep);
        const Clauses kept = kept_clauses(g);
        MigScratch s(g);
        MigJob job, indexed;
        for (int32_t a = -n; a <= n; ++a) {
            if (a == 0 || values[std::abs(a)] != 0) continue;
            SCOPED_TRACE(::testing::Message() << "round " << round << " literal " << a);
            const int32_t count = s.run(a, job);
            std::set<int32_t> expect_prop;
            const bool ok = naive_propagate(n, kept, {a}, expect_prop);
            ASSERT_EQ(job.conflict, !ok);
            // Not dead, not core: a has a model, so propagation never conflicts.
            ASSERT_FALSE(job.conflict);
            EXPECT_EQ(std::set<int32_t>(job.propagated.begin(), job.propagated.end()), expect_prop);
            EXPECT_EQ(job.propagated.size(), expect_prop.size());
            for (int32_t f : job.propagated) EXPECT_TRUE(solve_test::forces(models, a, f)) << f;

            ASSERT_EQ(count, static_cast<int32_t>(job.reach.size()));
            ASSERT_FALSE(job.reach.empty());
            EXPECT_EQ(job.reach.front(), a);
            const std::set<int32_t> reach(job.reach.begin(), job.reach.end());
            EXPECT_EQ(reach.size(), job.reach.size()) << "literal reached twice";
            EXPECT_EQ(reach, naive_reach(kept, a));
            // The condensation gives the same set and the same propagation.
            EXPECT_EQ(s.run_indexed(a, indexed, index), count);
            EXPECT_EQ(indexed.propagated, job.propagated);
            EXPECT_EQ(reached(indexed), reach);
            MigJob cut;
            EXPECT_EQ(cut.assumption, 0);
            const int32_t cut_count = s.run_indexed(a, cut, restricted);
            std::set<int32_t> expect_cut;
            for (int32_t l : reach)
                if (l == a || keep[std::abs(l)]) expect_cut.insert(l);
            EXPECT_EQ(reached(cut), expect_cut);
            EXPECT_EQ(static_cast<size_t>(cut_count), expect_cut.size());

            // Probes on top of the run: a conflict exactly when naive propagation of a and l
            // fails, which proves that a forces -l; the run's assignment stays as it was.
            ASSERT_TRUE(s.begin_probes(indexed));
            std::vector<int32_t> before(n + 1);
            for (int v = 1; v <= n; ++v) before[v] = s.assigned(v);
            for (int32_t l = -n; l <= n; ++l) {
                if (l == 0 || s.assigned(std::abs(l))) continue;
                std::set<int32_t> ignored;
                const bool conflict = s.probe_conflict(l);
                EXPECT_EQ(conflict, !naive_propagate(n, kept, {a, l}, ignored)) << "probe " << l;
                if (conflict) {
                    EXPECT_TRUE(solve_test::forces(models, a, -l)) << "probe " << l;
                }
            }
            for (int v = 1; v <= n; ++v) EXPECT_EQ(s.assigned(v), before[v]) << v;
            // Completeness: every free literal that a forces lies in weak reach.
            for (int32_t l = -n; l <= n; ++l) {
                if (l == 0 || values[std::abs(l)] != 0) continue;
                if (solve_test::forces(models, a, l)) {
                    EXPECT_TRUE(reach.count(l)) << l;
                }
            }
        }
    }
}

TEST(Mig, IndexedReachOfLargeAndSmallJobsInTurn) {
    // On 2,000 variables: a chain 1 -> ... -> 600, whose jobs reach a good part of the formula,
    // and pairs 601 -> 602, ..., whose jobs reach two literals. One job's bits must not stay in
    // the next one's, whichever way the reach is set.
    const int32_t n = 2000;
    Clauses clauses;
    for (int32_t v = 1; v < 600; ++v) clauses.push_back({-v, v + 1});
    for (int32_t v = 601; v < n; v += 2) clauses.push_back({-v, v + 1});
    Mig g(n, clauses, std::vector<int8_t>(n + 1, 0));
    const graphwright::ReachIndex index(g);
    MigScratch s(g);
    MigJob plain, indexed;
    for (int32_t a : {1, 601, -600, 1999, 300, -602, -1, 2000, 2, 1201}) {
        SCOPED_TRACE(::testing::Message() << "literal " << a);
        const int32_t count = s.run(a, plain);
        EXPECT_EQ(s.run_indexed(a, indexed, index), count);
        EXPECT_EQ(reached(indexed), std::set<int32_t>(plain.reach.begin(), plain.reach.end()));
    }
}

TEST(Mig, StampWrapAroundClearsStaleMarks) {
    // A cycle with weak edges plus a chain 6 -> 7 -> 8 -> 9 of separate components.
    const Clauses clauses = {{-1, 2}, {-2, 3, 4}, {-3, -4}, {1, 5}, {-5, 4, 2},
                             {-6, 7}, {-7, 8}, {-8, 9}};
    Mig g(9, clauses, std::vector<int8_t>(10, 0));
    const graphwright::ReachIndex index(g);
    MigJob job, fresh_job;
    // Marks of run P at stamp 1 must not leak into run Q at stamp 1 after the wrap.
    const std::vector<std::pair<int32_t, int32_t>> pairs = {{6, 8}, {6, -9}, {3, 4}, {-9, -7}, {1, 2}};
    for (const auto& [p, q] : pairs) {
        for (bool indexed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << p << " then " << q << (indexed ? ", indexed" : ""));
            MigScratch worn(g), fresh(g);
            auto run = [&](MigScratch& s, int32_t a, MigJob& j) {
                return indexed ? s.run_indexed(a, j, index) : s.run(a, j);
            };
            run(worn, p, job);
            worn.stamp = UINT32_MAX;
            run(worn, q, job);
            EXPECT_EQ(worn.stamp, 1u);
            run(fresh, q, fresh_job);
            EXPECT_EQ(job.conflict, fresh_job.conflict);
            EXPECT_EQ(job.propagated, fresh_job.propagated);
            EXPECT_EQ(job.reach, fresh_job.reach);
            EXPECT_EQ(reached(job), reached(fresh_job));
        }
    }
}
