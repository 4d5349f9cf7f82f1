#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "brute_force.h"
#include "graphwright/dimacs.h"
#include "graphwright/solve/build_graphs.h"
#include "graphwright/solve/coverage.h"
#include "graphwright/solve/global_backbone.h"

using graphwright::build_graphs;
using graphwright::DimacsFormula;
using graphwright::GlobalBackbone;
using graphwright::GraphBuildOptions;
using graphwright::GraphBuildResult;
using graphwright::VarPair;
using graphwright::WitnessPool;
using solve_test::Clauses;

namespace {

DimacsFormula formula_of(int n, const Clauses& clauses) { return solve_test::formula_of(n, clauses, "m.dimacs"); }

GlobalBackbone backbone_of(int n, const std::vector<int32_t>& literals) {
    GlobalBackbone bb;
    bb.satisfiable = true;
    bb.literals = literals;
    bb.value.assign(n + 1, 0);
    for (int32_t l : literals) bb.value[std::abs(l)] = l > 0 ? 1 : -1;
    return bb;
}

GraphBuildOptions options(int threads, bool mig, const std::string& detector = "one") {
    GraphBuildOptions o;
    o.threads = threads;
    o.mig = mig;
    o.detector = detector;
    o.or_graph = true;
    o.progress = 2;
    return o;
}

struct Relations {
    std::vector<VarPair> requires, excludes, atleastone;
};

Relations brute_relations(const std::vector<uint32_t>& models, const std::vector<int32_t>& queried) {
    Relations r;
    for (int32_t v : queried)
        for (int32_t w : queried) {
            if (v == w) continue;
            if (solve_test::forces(models, v, w)) r.requires.emplace_back(v, w);
            if (v < w && solve_test::forces(models, v, -w)) r.excludes.emplace_back(v, w);
            if (v < w && solve_test::forces(models, -v, w)) r.atleastone.emplace_back(v, w);
        }
    std::sort(r.requires.begin(), r.requires.end());
    return r;
}

// The variables that the backbone leaves free: the ones a run queries.
std::vector<int32_t> free_variables(const GlobalBackbone& bb, int32_t n) {
    std::vector<int32_t> queried;
    for (int32_t v = 1; v <= n; ++v)
        if (bb.value[v] == 0) queried.push_back(v);
    return queried;
}

std::string pairs(const std::vector<VarPair>& p) {
    std::string s;
    for (const auto& [a, b] : p) s += "(" + std::to_string(a) + "," + std::to_string(b) + ")";
    return s;
}

// Builds the graphs of the formula on 1 and 2 threads, with and without the or-graph: each time
// the relations must be the brute-force ones; `more` sees each result. False for a formula
// without models, which is not built.
template <class More>
bool expect_brute_force_relations(int n, const Clauses& clauses, More more) {
    const std::vector<uint32_t> models = solve_test::all_models(n, clauses);
    if (models.empty()) return false;
    const GlobalBackbone bb = backbone_of(n, solve_test::backbone(n, models));
    const std::vector<int32_t> queried = free_variables(bb, n);
    const Relations expect = brute_relations(models, queried);
    for (int threads : {1, 2})
        for (bool or_graph : {false, true}) {
            SCOPED_TRACE(::testing::Message() << threads << " thread(s)" << (or_graph ? ", or-graph" : ""));
            GraphBuildOptions o = options(threads, true);
            o.or_graph = or_graph;
            o.complete_from = threads == 1 ? 0 : o.complete_from;  // completed by repairs or not
            const GraphBuildResult r = build_graphs(formula_of(n, clauses), bb, queried, o);
            EXPECT_EQ(r.status, 0) << r.message;
            EXPECT_EQ(pairs(r.requires), pairs(expect.requires));
            EXPECT_EQ(pairs(r.excludes), pairs(expect.excludes));
            EXPECT_EQ(pairs(r.atleastone), or_graph ? pairs(expect.atleastone) : "");
            EXPECT_EQ(pairs(r.or_graph_crosscheck), or_graph ? pairs(expect.requires) : "");
            more(r);
        }
    return true;
}

}  // namespace

// Every configuration must give exactly the brute-force relations.
TEST(BuildGraphs, RelationsMatchBruteForceInEveryConfiguration) {
    struct Config {
        const char* what;
        GraphBuildOptions o;
    };
    std::vector<Config> configs = {
        {"graph, 1 thread", options(1, true)},   {"graph, 2 threads", options(2, true)},
        {"plain, 1 thread", options(1, false)},  {"plain, 2 threads", options(2, false)},
        {"simple, graph", options(2, true, "simple")}, {"rush", options(2, true, "rush")},
        {"graph, models completed by repairs", options(2, true)},
        {"graph, hubs after one steered refutation", options(2, true)},
        {"graph, 1 thread, hubs after one steered refutation", options(1, true)},
    };
    configs[6].o.complete_from = 0;
    configs[7].o.hub_after = configs[8].o.hub_after = 1;
    std::mt19937 rng(3);
    uint64_t completed = 0, by_hubs = 0;
    for (int round = 0; round < 40; ++round) {
        const int n = 4 + round % 11;
        std::vector<uint32_t> models;
        const Clauses clauses = solve_test::random_satisfiable(rng, n, n + 2 + round % 9, models);
        const auto bb_lits = solve_test::backbone(n, models);
        const GlobalBackbone bb = backbone_of(n, bb_lits);
        std::vector<int32_t> queried;
        for (int v = n; v >= 1; --v)  // descending: build_graphs sorts its copy
            if (bb.value[v] == 0 && (round % 3 != 0 || v % 4 != 0)) queried.push_back(v);
        const Relations expect = brute_relations(models, std::vector<int32_t>(queried.rbegin(), queried.rend()));
        const uint64_t q = queried.size();
        for (const auto& config : configs) {
            SCOPED_TRACE(::testing::Message() << "round " << round << ", " << config.what);
            const GraphBuildResult r = build_graphs(formula_of(n, clauses), bb, queried, config.o);
            ASSERT_EQ(r.status, 0) << r.message;
            EXPECT_EQ(pairs(r.requires), pairs(expect.requires));
            EXPECT_EQ(pairs(r.excludes), pairs(expect.excludes));
            EXPECT_EQ(pairs(r.atleastone), pairs(expect.atleastone));
            EXPECT_EQ(pairs(r.or_graph_crosscheck), pairs(expect.requires));
            EXPECT_EQ(r.threads_used, std::min<int32_t>(config.o.threads, std::max<uint64_t>(q, 1)) * (q > 0));

            const bool graph = config.o.mig && config.o.detector != "rush";
            EXPECT_EQ(r.mig_used, graph && q > 0);
            if (!r.mig_used) {
                EXPECT_EQ(r.jobs + r.literals_in_reach + r.possible_candidates + r.graph_work, 0u);
                EXPECT_EQ(r.build_seconds + r.setup_seconds + r.jobs_seconds, 0.0);
                // Plain jobs: one call per literal; rush builds a solver per call.
                EXPECT_EQ(r.solver_calls, 2 * q);
                EXPECT_EQ(r.solver_instances,
                          config.o.detector == "rush" ? 2 * q : uint64_t(r.threads_used));
                continue;
            }
            // Graph bookkeeping: every solver call is counted by its kind, a job counts as
            // without the solver only when it made no call of any kind, and every literal in
            // reach is settled exactly one way.
            EXPECT_EQ(r.jobs, 2 * q);
            EXPECT_EQ(r.solver_calls, r.backbone_calls + r.sampled_models + r.seed_models);
            EXPECT_LE(r.jobs - r.jobs_without_solver, r.solver_calls);
            EXPECT_EQ(r.jobs_without_solver == r.jobs, r.solver_calls == 0);
            // The solvers' formula is made only for a run that calls a solver.
            EXPECT_EQ(r.solver_formula, r.solver_calls > 0);
            EXPECT_EQ(r.inherited + r.refuted_by_witness + r.refuted_by_hub + r.refuted_by_repair +
                          r.proved_by_probing + r.candidates_to_solver,
                      r.literals_in_reach);
            EXPECT_LE(r.hub_models, r.seed_models);
            EXPECT_EQ(r.hubs > 0, r.hub_models > 0);
            EXPECT_LE(r.hub_models, r.hubs);
            EXPECT_EQ(r.proved_candidates + r.refuted_candidates, r.candidates_to_solver);
            EXPECT_LE(r.proved_by_probing, r.probes);
            EXPECT_EQ(r.possible_candidates, (q * (q - 1) / 2 + q * (q - 1)) * 2);
            EXPECT_LE(r.forced_by_propagation + r.literals_in_reach, r.possible_candidates);
            // A worker builds its solver at its first call.
            EXPECT_LE(r.solver_instances, uint64_t(r.threads_used));
            EXPECT_GE(r.solver_solutions, r.solver_calls);
            EXPECT_LE(r.completed_samples, r.completions);
            if (config.o.complete_from > 0) {
                EXPECT_EQ(r.completions, 0u);  // small formulas
            }
            completed += r.completed_samples;
            by_hubs += r.refuted_by_hub;
        }
    }
    EXPECT_GT(completed, 0u);  // some steered models were completed by repairs
    EXPECT_GT(by_hubs, 0u);    // and hubs refuted candidates
}

// Long requires chains with cycles, conflicts and longer clauses that force literals no
// two-literal clause shows: jobs take what finished jobs proved, and each conflict is settled
// by one of its two jobs; the result must still be exactly the brute-force relations.
TEST(BuildGraphs, ResultsTakenFromFinishedJobsMatchBruteForce) {
    std::mt19937 rng(11);
    uint64_t inherited = 0;
    for (int round = 0; round < 12; ++round) {
        const int n = 12 + round % 5;
        Clauses clauses;
        std::uniform_int_distribution<int> var(1, n), coin(0, 3);
        for (int v = 1; v < n; ++v) {
            if (coin(rng) != 0) clauses.push_back({-v, v + 1});             // chain v -> v + 1
            if (v > 3 && coin(rng) == 0) clauses.push_back({-v, v - 3});  // a cycle back
        }
        for (int k = 0; k < n / 3; ++k) clauses.push_back({-var(rng), -var(rng)});  // conflicts
        for (int k = 0; k < n / 2; ++k) {
            // (a and b) -> c, and a -> (b or c): forced only through more than two literals.
            const int a = var(rng), b = var(rng), c = var(rng);
            clauses.push_back({-a, -b, c});
            clauses.push_back({-a, b, c, -var(rng)});
        }
        SCOPED_TRACE(::testing::Message() << "round " << round);
        expect_brute_force_relations(n, clauses, [&](const GraphBuildResult& r) { inherited += r.inherited; });
    }
    // The cases above must take results from finished jobs.
    EXPECT_GT(inherited, 0u);
}

// Chains of requirements: with several workers, the next unit's job often requires the one
// that another worker is running, and is put off. Every unit put off must still run.
TEST(BuildGraphs, UnitsPutOffWhileTheirRequirementsRunAllRun) {
    const int n = 600;
    Clauses clauses;  // each clause has a negative literal: all false is a model
    for (int v = 1; v < n; ++v)
        if (v % 100 != 0) clauses.push_back({-v, v + 1});
    for (int v = 1; v + 5 <= n; v += 7) clauses.push_back({-v, -(v + 3), v + 5});
    for (int v = 3; v + 150 <= n; v += 40) clauses.push_back({-v, -(v + 150)});
    const DimacsFormula f = formula_of(n, clauses);
    GlobalBackbone bb;
    std::string error;
    ASSERT_EQ(graphwright::compute_global_backbone(f, "one", bb, error), 0) << error;
    const std::vector<int32_t> queried = free_variables(bb, n);
    const GraphBuildResult expect = build_graphs(f, bb, queried, options(1, true));
    ASSERT_EQ(expect.status, 0) << expect.message;
    EXPECT_EQ(expect.deferred_units, 0u);
    uint64_t deferred = 0;
    for (int round = 0; round < 40 && (round < 3 || deferred == 0); ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const GraphBuildResult r = build_graphs(f, bb, queried, options(4, true));
        ASSERT_EQ(r.status, 0) << r.message;
        EXPECT_EQ(pairs(r.requires), pairs(expect.requires));
        EXPECT_EQ(pairs(r.excludes), pairs(expect.excludes));
        EXPECT_EQ(pairs(r.atleastone), pairs(expect.atleastone));
        deferred += r.deferred_units;
    }
    EXPECT_GT(deferred, 0u);
}

// A feature tree where some candidates need more flips than a repair may take: samples refute
// them, and the rest are repaired from the samples. The result must equal the plain loop's.
TEST(BuildGraphs, RepairsFromSampledModelsMatchThePlainLoop) {
    DimacsFormula f;
    std::string error;
    ASSERT_TRUE(graphwright::read_dimacs(std::string(CORVANE_FIXTURES) + "/solve/feature-tree-400.dimacs", f, error))
        << error;
    GlobalBackbone bb;
    ASSERT_EQ(graphwright::compute_global_backbone(f, "one", bb, error), 0) << error;
    const std::vector<int32_t> queried = free_variables(bb, f.num_variables);
    GraphBuildOptions plain = options(2, false);
    plain.or_graph = false;
    const GraphBuildResult expect = build_graphs(f, bb, queried, plain);
    ASSERT_EQ(expect.status, 0) << expect.message;
    ASSERT_GT(expect.excludes.size(), 0u);
    uint64_t by_hubs = 0;
    for (int threads : {1, 2})
        for (int way : {0, 1, 2}) {  // as it comes, completed by repairs, hubs early
            const bool complete = way == 1;
            SCOPED_TRACE(::testing::Message() << threads << " thread(s), way " << way);
            GraphBuildOptions o = options(threads, true);
            o.or_graph = false;
            if (complete) o.complete_from = 0;
            if (way == 2) o.hub_after = 1;
            const GraphBuildResult r = build_graphs(f, bb, queried, o);
            ASSERT_EQ(r.status, 0) << r.message;
            EXPECT_EQ(pairs(r.requires), pairs(expect.requires));
            EXPECT_EQ(pairs(r.excludes), pairs(expect.excludes));
            if (threads == 1) {
                EXPECT_GT(r.sample_repairs, 0u);
                // Steered models are completed by repairs only when asked, and then mostly.
                EXPECT_EQ(r.completions > 0, complete);
                if (complete) {
                    EXPECT_GT(2 * r.completed_samples, r.completions);
                }
            }
            by_hubs += r.refuted_by_hub;
        }
    EXPECT_GT(by_hubs, 0u);
}

// Requirements that neither propagation nor a failed-literal probe shows: a forces f through
// the four clauses (-a | +-x | +-y | f), and the gadgets are chained f -> next a. No model can
// refute these candidates, so the steered model's call proves them all at once, without a
// backbone call. Free variables and a long clause give the pool and the repairs work too.
TEST(BuildGraphs, CandidatesNoProbeShowsAreProvedByOneCall) {
    const int gadgets = 3;
    Clauses clauses;
    for (int g = 0; g < gadgets; ++g) {
        const int a = 4 * g + 1, x = a + 1, y = a + 2, f = a + 3;
        for (int sx : {1, -1})
            for (int sy : {1, -1}) clauses.push_back({-a, sx * x, sy * y, f});
        if (g + 1 < gadgets) clauses.push_back({-f, f + 1});
    }
    const int n = 4 * gadgets + 2;
    clauses.push_back({-(n - 1), n, 2, -6});
    EXPECT_TRUE(expect_brute_force_relations(n, clauses, [](const GraphBuildResult& r) {
        EXPECT_GT(r.proved_candidates, 0u);
        EXPECT_EQ(r.refuted_candidates, 0u);
        EXPECT_EQ(r.backbone_calls, 0u);
    }));
}

TEST(BuildGraphs, ThreadPlan) {
    const int cores = graphwright::hardware_threads();
    const std::string over = "requested " + std::to_string(cores + 3) + " threads but only " +
                             std::to_string(cores) + " cores are available; using " +
                             std::to_string(cores) + " threads.";
    struct Case {
        int threads;
        std::vector<int32_t> queried;
        int32_t used;
        std::vector<std::string> warnings;
    };
    const std::vector<Case> cases = {
        {0, {1, 2, 3}, 1, {}},
        {-4, {1, 2, 3}, 1, {}},
        {cores + 3, {1, 2, 3, 4}, std::min(cores, 4), {over}},
        {cores, {2}, 1, {}},
        {cores + 3, {}, 0, {over}},
    };
    const Clauses clauses = {{-1, 2}, {-2, -3}, {3, 4, 1}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.threads);
        GraphBuildResult r = build_graphs(formula_of(4, clauses), backbone_of(4, {}), tc.queried,
                                          options(tc.threads, true));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.threads_used, tc.used);
        EXPECT_EQ(r.warnings, tc.warnings);
        if (tc.queried.empty()) {
            EXPECT_EQ(r.solver_instances, 0u);
            EXPECT_FALSE(r.mig_used);
            EXPECT_TRUE(r.requires.empty() && r.or_graph_crosscheck.empty());
        }
    }
}

TEST(BuildGraphs, FailuresReportTheFirstErrorOnly) {
    struct Case {
        const char* what;
        Clauses clauses;
        std::vector<int32_t> queried;
        std::string detector;
        int32_t status;
        std::string message;
    };
    // The backbone handed in is deliberately empty, so dead and core variables get queried.
    const std::vector<Case> cases = {
        {"unknown detector", {{1, 2}}, {1, 2}, "two", 4,
         "the solver could not be initialised for 'm.dimacs' with the detector 'two'. Use the "
         "detector 'one' (default) or 'rush'."},
        {"dead variable", {{-2}}, {1, 2, 3}, "one", 4,
         "the solver reports 'beta' (variable 2) as impossible although it is not dead. This "
         "indicates a solver bug; please report it."},
        {"core variable", {{3}}, {3}, "one", 4,
         "the solver reports variable 3 = false as impossible although it is not core. This "
         "indicates a solver bug; please report it."},
        {"core variable, rush", {{3}}, {3}, "rush", 4,
         "the solver reports variable 3 = false as impossible although it is not core. This "
         "indicates a solver bug; please report it."},
        {"variable out of range", {{1, 2}}, {4}, "one", 4,
         "the solver failed while assuming variable 4 = true."},
    };
    for (const auto& tc : cases) {
        for (bool mig : {true, false}) {
            SCOPED_TRACE(::testing::Message() << tc.what << (mig ? ", graph" : ", plain"));
            DimacsFormula f = formula_of(3, tc.clauses);
            f.names[2] = "beta";
            GraphBuildResult r = build_graphs(f, backbone_of(3, {}), tc.queried,
                                              options(2, mig, tc.detector));
            EXPECT_EQ(r.status, tc.status);
            EXPECT_EQ(r.message, tc.message);
            EXPECT_TRUE(r.requires.empty() && r.excludes.empty() && r.atleastone.empty());
            EXPECT_EQ(r.solver_calls, 0u);
        }
    }
}

TEST(BuildGraphs, ProgressLineOnlyWhenOn) {
    const Clauses clauses = {{-1, 2}, {-2, -3}, {3, 4, 1}};
    for (int32_t progress : {0, 1, 2}) {
        GraphBuildOptions o = options(2, true);
        o.progress = progress;
        testing::internal::CaptureStdout();
        GraphBuildResult r = build_graphs(formula_of(4, clauses), backbone_of(4, {}), {1, 2, 3, 4}, o);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.status, 0);
        if (progress == 1) {
            // Without a terminal: whole lines, the last one with the final count.
            // With the or-graph each variable has a job for either value.
            const std::string last = "Progress: main loop: 8 of 8 jobs in 0 s\n";
            ASSERT_GE(printed.size(), last.size());
            EXPECT_EQ(printed.substr(printed.size() - last.size()), last);
            EXPECT_EQ(printed.find('\r'), std::string::npos);
        } else {
            EXPECT_EQ(printed, "");
        }
    }
}

TEST(WitnessPool, RingKeepsTheModelsOfItsVariablesThatRefute) {
    // Variables 1 to 3 stored, 4 not; four words at most: a ring of 256 models.
    WitnessPool pool({1, 2, 3}, 4, 4);
    // Its worker and other threads see the same models when none is being written.
    auto refutes = [&](int32_t a, int32_t f) {
        const bool seen = pool.refutes(a, f, false);
        EXPECT_EQ(pool.refutes(a, f, true), seen) << a << " " << f;
        return seen;
    };
    EXPECT_FALSE(refutes(1, 2));  // empty pool refutes nothing
    pool.add({0, 1, 0, 1, 0});  // model 0: 1 -2 3 -4
    EXPECT_TRUE(refutes(-2, -3));
    EXPECT_FALSE(refutes(1, 3));
    EXPECT_FALSE(refutes(-1, 2));
    EXPECT_FALSE(refutes(1, 4));  // not stored: refutes nothing
    EXPECT_FALSE(refutes(-4, 2));
    for (int i = 0; i < 255; ++i) pool.add({0, 1, 1, 1});
    EXPECT_TRUE(pool.full());
    EXPECT_TRUE(refutes(1, 2));  // model 0, now used
    // A plain ring would replace model 0 first; it is passed over once.
    for (int i = 0; i < 255; ++i) pool.add({0, 1, 1, 1});
    EXPECT_TRUE(refutes(1, 2));
    for (int i = 0; i < 256; ++i) pool.add({0, 1, 1, 1});
    EXPECT_FALSE(refutes(1, 2));  // unused for a whole pass
}

TEST(WitnessPool, GrowsWhenFullUpToItsLimit) {
    // Planes of 8 words: 512 models, then 1,024.
    WitnessPool pool({1, 2}, 2, 16);
    EXPECT_EQ(pool.words(), 8u);
    pool.add({0, 1});  // shorter model: 2 counts as false
    for (int i = 0; i < 1023; ++i) pool.add({0, 1, 1});
    EXPECT_EQ(pool.words(), 16u);
    EXPECT_TRUE(pool.full());
    EXPECT_TRUE(pool.refutes(1, 2, true));  // model 0 kept through the growth
    for (int i = 0; i < 1023; ++i) pool.add({0, 1, 1});
    EXPECT_TRUE(pool.refutes(1, 2, false));
    for (int i = 0; i < 1024; ++i) pool.add({0, 1, 0});  // the last ones fill the second plane
    EXPECT_EQ(pool.words(), 16u);
    EXPECT_TRUE(pool.refutes(1, 2, true));
    EXPECT_FALSE(pool.refutes(1, -2, false));  // every model with 2 true replaced
}

TEST(WitnessPool, AnotherThreadNeverSeesPartsOfTwoModelsAsOne) {
    // Each pass over the ring of 256 slots writes models of the other kind, all variables true
    // or all false: a query that read the first variable of a new model and the last of the
    // old one would see 1 true and n false, or 1 false and n true.
    const int32_t n = 20000;
    std::vector<int32_t> vars;
    for (int32_t v = 1; v <= n; ++v) vars.push_back(v);
    WitnessPool pool(vars, n, 4);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 12 * 256 + 1; ++i) pool.add(std::vector<uint8_t>(n + 1, i / 256 % 2 == 0));
        done = true;
    });
    uint64_t wrong = 0;
    while (!done) wrong += pool.refutes(1, n, false) + pool.refutes(-1, -n, false);
    writer.join();
    EXPECT_EQ(wrong, 0u);
    EXPECT_TRUE(pool.refutes(1, -n, false));
    EXPECT_TRUE(pool.refutes(-1, n, false));
}

TEST(CoveragePool, KeepsTheLiteralsThatAgreeWithEveryModelOfTheAssumption) {
    // Variables 2, 3, 5 stored (4 is not); models are n + 1 bytes.
    graphwright::CoveragePool pool({2, 3, 5}, 5, 8);
    std::vector<uint64_t> same, value;
    auto agree = [&](int32_t f) { return pool.agrees(f, same, value); };
    {
        graphwright::CoveragePool empty({2, 3, 5}, 5, 8);
        empty.freeze();
        EXPECT_EQ(empty.agreeing(2, 8, same, value), 0);  // no model: nothing used
    }
    ASSERT_TRUE(pool.add({0, 0, 1, 1, 0, 0}, 0));   // 2 3 -5
    ASSERT_TRUE(pool.add({0, 0, 1, 0, 1, 0}, 1));   // 2 -3 -5
    ASSERT_TRUE(pool.add({0, 0, 0, 1, 0, 1}, 1));   // -2 3 5
    pool.freeze();
    EXPECT_EQ(pool.coverage(2, 0), 1u);
    EXPECT_EQ(pool.coverage(2, 1), 1u);
    EXPECT_EQ(pool.coverage(-2, 1), 1u);
    EXPECT_EQ(pool.coverage(-5, 0), 1u);
    EXPECT_EQ(pool.agreeing(2, 8, same, value), 2);  // the two models with 2 true
    EXPECT_TRUE(agree(2));
    EXPECT_TRUE(agree(-5));
    EXPECT_FALSE(agree(5));
    EXPECT_FALSE(agree(3));
    EXPECT_FALSE(agree(-3));
    EXPECT_EQ(pool.agreeing(-2, 8, same, value), 1);
    EXPECT_TRUE(agree(3));
    EXPECT_TRUE(agree(5));
    EXPECT_FALSE(agree(-5));
    // A full pool takes no more models.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(pool.add({0, 0, 1, 1, 0, 1}, 0));
    EXPECT_TRUE(pool.full());
    EXPECT_FALSE(pool.add({0, 0, 1, 1, 0, 1}, 0));
    pool.freeze();
    EXPECT_EQ(pool.size(), 8u);
    // With a limit of one model per kind, one of each kind where 2 holds is used.
    EXPECT_EQ(pool.agreeing(2, 1, same, value), 2);
}

TEST(CoveragePool, ModelsStoredByConcurrentWritersStayWhole) {
    // Two writers store models where every variable has one value, while coverage is read.
    const int n = 200;
    std::vector<int32_t> vars;
    for (int v = 1; v <= n; ++v) vars.push_back(v);
    graphwright::CoveragePool pool(vars, n, 2000);
    auto writer = [&](int seed) {
        std::vector<uint8_t> m(n + 1, 0);
        for (int i = 0; i < 1000; ++i) {
            const uint8_t x = static_cast<uint8_t>((i + seed) & 1);
            for (int v = 1; v <= n; ++v) m[v] = x;
            pool.add(m, i & 1);
        }
    };
    std::thread w1(writer, 0), w2(writer, 1);
    uint32_t seen = 0;
    while (!pool.full()) seen = std::max(seen, pool.coverage(1, 0) + pool.coverage(-1, 1));
    w1.join();
    w2.join();
    EXPECT_LE(seen, 1000u);
    pool.freeze();
    EXPECT_EQ(pool.size(), 2000u);
    EXPECT_EQ(pool.coverage(1, 0), 500u);
    EXPECT_EQ(pool.coverage(-1, 1), 500u);
    std::vector<uint64_t> same, value;
    EXPECT_EQ(pool.agreeing(1, 4000, same, value), 1000);
    for (int32_t f : {1, 2, 100, n}) EXPECT_TRUE(pool.agrees(f, same, value)) << f;
}

TEST(DescribeVariable, NamesAndNumbers) {
    DimacsFormula f = formula_of(3, {});
    f.names[1] = "A";
    struct Case {
        int32_t v;
        std::string text;
    };
    for (const auto& tc : std::vector<Case>{{1, "'A' (variable 1)"}, {2, "variable 2"},
                                             {4, "variable 4"}, {-1, "variable -1"}, {0, "variable 0"}})
        EXPECT_EQ(graphwright::describe_variable(f, tc.v), tc.text);
}
