#include "graphwright/solve/build_graphs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "entry/console.h"
#include "graphwright/dimacs.h"
#include "graphwright/solve/eliminate.h"
#include "graphwright/solve/global_backbone.h"
#include "graphwright/solve/mig.h"
#include "keelscan/keelscan.h"

namespace graphwright {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point a, Clock::time_point b) {
    return static_cast<double>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(b - a).count()) /
           1e9;
}

struct BuildWorker {
    std::unique_ptr<keelscan::KeelScanAPI> api;
    std::vector<VarPair> requires;
    std::vector<VarPair> excludes;
    std::vector<VarPair> atleastone;
    std::vector<VarPair> crosscheck;
    uint64_t solver_calls = 0;

    // Graph-assisted jobs only.
    std::unique_ptr<MigScratch> scratch;
    std::unique_ptr<WitnessPool> pool;
    std::unique_ptr<WitnessPool> seeds;  // models with as many variables true as possible
    int seeds_made = 0;
    std::vector<int32_t> seed_order;
    std::mt19937 rng;
    MigJob job;
    std::vector<int32_t> candidates;
    std::vector<int32_t> confirmed;
    std::vector<uint8_t> candidate_marks;
    std::vector<std::vector<uint8_t>> models;

    uint64_t jobs = 0;
    uint64_t jobs_without_solver = 0;
    uint64_t forced_by_propagation = 0;
    uint64_t literals_in_reach = 0;
    uint64_t refuted_by_witness = 0;
    uint64_t proved_by_probing = 0;
    uint64_t probes = 0;
    uint64_t candidates_to_solver = 0;
    uint64_t solver_solutions = 0;
    uint64_t graph_work = 0;
    double graph_thread_seconds = 0;
    double filter_thread_seconds = 0;
    double solver_thread_seconds = 0;

    std::vector<int32_t> literals;     // the forced literals of the current job
    std::vector<int32_t> assumption;   // one element
    std::vector<uint8_t> sample;       // the last sampled model
};

// Steered models tried per job; each must refute a quarter of what is left.
constexpr int kSampleRounds = 8;
// Up to this many candidates are probed before sampling, and all of them once this many probes
// were made and most of them succeeded.
constexpr size_t kProbeFirst = 64;
constexpr uint64_t kProbeWarmUp = 1000;
// Seed models per worker (see Run::add_seed).
constexpr int kSeedModels = 256;

struct Run {
    Run(const DimacsFormula& f, const GraphBuildOptions& o, GraphBuildResult& r)
        : formula(f), options(o), result(r) {}

    const DimacsFormula& formula;
    const GraphBuildOptions& options;
    GraphBuildResult& result;
    std::vector<int32_t> queried;
    std::vector<uint8_t> is_queried;
    std::atomic<uint64_t> next{0};
    std::atomic<uint64_t> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;  // guards result.status and result.message only
    bool incremental = false;
    const Mig* mig = nullptr;
    const ReachIndex* reach_index = nullptr;
    int32_t planned = 1;

    void report(int32_t status, const std::string& message) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!stop.exchange(true)) {
            result.status = status;
            result.message = message;
        }
    }

    std::string memory_message() const {
        return "not enough memory to analyse '" + formula.path + "' with " +
               std::to_string(planned) +
               " threads. Each thread keeps a solver with its own copy of the formula: use "
               "fewer threads with -t, or a machine with more memory.";
    }

    bool valid_variable(int32_t v) const { return v >= 1 && v <= formula.num_variables; }

    int plain_job(BuildWorker& w, int32_t a) {
        ++w.solver_calls;
        w.assumption.assign(1, a);
        if (incremental)
            return w.api->compute_backbone_incremental(w.assumption, w.literals, &is_queried);
        return w.api->compute_backbone_with_assumptions(w.assumption, w.literals, &is_queried);
    }

    // One more model that sets as many queried variables true as it can, in another random order
    // each time. Such models refute "a excludes f" for most pairs, which the models of a job,
    // steered to make its candidates false, rarely do. Jobs that need the solver make them, so
    // a formula whose jobs need no solver pays nothing.
    void add_seed(BuildWorker& w) {
        if (w.seed_order.empty())
            for (int32_t v : queried)
                if (valid_variable(v)) w.seed_order.push_back(-v);
        std::shuffle(w.seed_order.begin(), w.seed_order.end(), w.rng);
        w.assumption.clear();
        if (w.api->sample_model(w.assumption, w.seed_order, w.sample) != 0) {
            w.seeds_made = kSeedModels;  // the job's own calls will report the failure
            return;
        }
        w.seeds->add(w.sample);
        ++w.seeds_made;
        ++w.solver_solutions;
    }

    // Failed literals: propagation from the job's assumption and -f conflicts, so it forces f.
    void probe(BuildWorker& w) {
        if (w.candidates.empty() || !w.scratch->begin_probes(w.job)) return;
        size_t kept = 0;
        w.probes += w.candidates.size();
        for (int32_t f : w.candidates) {
            if (w.scratch->probe_conflict(-f)) {
                ++w.proved_by_probing;
                w.literals.push_back(f);
            } else {
                w.candidates[kept++] = f;
            }
        }
        w.candidates.resize(kept);
    }

    int graph_job(BuildWorker& w, int32_t a) {
        w.literals.clear();
        const int32_t m = std::abs(a);
        if (!valid_variable(m)) return 2;
        MigScratch& scratch = *w.scratch;
        const auto t0 = Clock::now();
        scratch.run_indexed(a, w.job, *reach_index);
        const auto t1 = Clock::now();
        w.graph_thread_seconds += seconds_between(t0, t1);
        w.graph_work = scratch.visits;

        if (w.job.conflict) {
            // The graph cannot help; the solver decides (plain_job counts the call).
            const int r = plain_job(w, a);
            w.solver_thread_seconds += seconds_between(t1, Clock::now());
            return r;
        }
        ++w.jobs;
        const bool positive = a > 0;
        for (int32_t f : w.job.propagated) {
            const int32_t v = std::abs(f);
            if (v == m || !is_queried[v]) continue;
            w.literals.push_back(f);
            if ((f > 0) == positive || m < v) ++w.forced_by_propagation;
        }

        // Candidates: in weak reach, undecided by propagation, kept by the relation rule and
        // not refuted by a stored witness.
        w.candidates.clear();
        for (int32_t f : w.job.reach) {
            const int32_t v = std::abs(f);
            if (v == m || !is_queried[v] || scratch.assigned(v)) continue;
            if ((f > 0) != positive && v < m) continue;
            ++w.literals_in_reach;
            if (w.pool->refutes(a, f) || w.seeds->refutes(a, f)) {
                ++w.refuted_by_witness;
                continue;
            }
            w.candidates.push_back(f);
        }

        // A model of a that makes many candidates false refutes them all in one solver call;
        // sample while that pays, so that probing and the backbone call see only the few left.
        // A few candidates are probed first: a probe is far cheaper than a model of a large
        // formula, and the candidates left after the witnesses often hold.
        // Where most probes have proved their candidate so far, every job probes first.
        const bool probe_first = w.candidates.size() <= kProbeFirst ||
                                 (w.probes > kProbeWarmUp && 2 * w.proved_by_probing > w.probes);
        if (probe_first) probe(w);
        double sampling = 0;
        if (!w.candidates.empty() && w.seeds_made < kSeedModels) {
            const auto ts = Clock::now();
            add_seed(w);
            sampling += seconds_between(ts, Clock::now());
            const size_t before = w.candidates.size();
            size_t kept = 0;
            for (int32_t f : w.candidates)
                if (!w.seeds->refutes(a, f)) w.candidates[kept++] = f;
            w.candidates.resize(kept);
            w.refuted_by_witness += before - kept;
        }
        for (int round = 0; round < kSampleRounds && !w.candidates.empty(); ++round) {
            w.assumption.assign(1, a);
            const auto ts = Clock::now();
            const int r = w.api->sample_model(w.assumption, w.candidates, w.sample);
            sampling += seconds_between(ts, Clock::now());
            ++w.solver_solutions;
            if (r != 0) {
                w.solver_thread_seconds += sampling;
                return r;
            }
            w.pool->add(w.sample);
            const size_t before = w.candidates.size();
            size_t kept = 0;
            for (int32_t f : w.candidates)
                if ((w.sample[std::abs(f)] != 0) == (f > 0)) w.candidates[kept++] = f;
            w.candidates.resize(kept);
            w.refuted_by_witness += before - kept;
            if (kept * 4 > before * 3) break;
        }

        if (!probe_first) probe(w);
        w.solver_thread_seconds += sampling;
        if (w.candidates.empty()) {
            ++w.jobs_without_solver;
            w.filter_thread_seconds += seconds_between(t1, Clock::now()) - sampling;
            return 0;
        }

        for (int32_t f : w.candidates) w.candidate_marks[std::abs(f)] |= f > 0 ? 1 : 2;
        w.models.clear();
        ++w.solver_calls;
        w.candidates_to_solver += w.candidates.size();
        w.assumption.assign(1, a);
        const auto t2 = Clock::now();
        w.filter_thread_seconds += seconds_between(t1, t2) - sampling;
        const int r = w.api->compute_backbone_incremental_literals(w.assumption, w.confirmed,
                                                                   w.candidate_marks, &w.models);
        const auto t3 = Clock::now();
        w.solver_thread_seconds += seconds_between(t2, t3);

        for (int32_t f : w.candidates) w.candidate_marks[std::abs(f)] = 0;
        w.solver_solutions += w.models.size();
        for (const auto& model : w.models) w.pool->add(model);
        if (r == 0) w.literals.insert(w.literals.end(), w.confirmed.begin(), w.confirmed.end());
        w.filter_thread_seconds += seconds_between(t3, Clock::now());
        return r;
    }

    int job(BuildWorker& w, int32_t a) {
        if (mig) return graph_job(w, a);
        if (!valid_variable(std::abs(a))) {
            w.literals.clear();
            return 2;
        }
        return plain_job(w, a);
    }

    void loop(BuildWorker& w) {
        const uint64_t q = queried.size();
        while (!stop.load()) {
            const uint64_t i = next.fetch_add(1);
            if (i >= q) break;
            const int32_t v = queried[i];

            int r = job(w, v);
            if (r != 0) {
                if (r == 1)
                    report(4, "the solver reports " + describe_variable(formula, v) +
                                  " as impossible although it is not dead. This indicates a "
                                  "solver bug; please report it.");
                else
                    report(4, "the solver failed while assuming " +
                                  describe_variable(formula, v) + " = true.");
                return;
            }
            for (int32_t k : w.literals) {
                const int32_t u = std::abs(k);
                if (u == v || !is_queried[u]) continue;
                if (k > 0)
                    w.requires.emplace_back(v, u);
                else if (v < u)
                    w.excludes.emplace_back(v, u);
            }

            if (options.or_graph) {
                r = job(w, -v);
                if (r != 0) {
                    if (r == 1)
                        report(4, "the solver reports " + describe_variable(formula, v) +
                                      " = false as impossible although it is not core. This "
                                      "indicates a solver bug; please report it.");
                    else
                        report(4, "the solver failed while assuming " +
                                      describe_variable(formula, v) + " = false.");
                    return;
                }
                for (int32_t k : w.literals) {
                    const int32_t u = std::abs(k);
                    if (u == v || !is_queried[u]) continue;
                    if (k < 0)
                        w.crosscheck.emplace_back(u, v);
                    else if (v < u)
                        w.atleastone.emplace_back(v, u);
                }
            }
            done.fetch_add(1);
        }
    }

    // A worker never lets an exception escape: the first failure is reported, the rest stop.
    void guarded_loop(BuildWorker& w) {
        try {
            loop(w);
        } catch (const std::bad_alloc&) {
            report(2, memory_message());
        } catch (const std::exception& e) {
            report(4, "a worker thread stopped with the exception '" + std::string(e.what()) +
                          "' while analysing '" + formula.path +
                          "'. This is an internal error: please report it with the input file.");
        } catch (...) {
            report(4, "a worker thread stopped with an unknown exception while analysing '" +
                          formula.path +
                          "'. This is an internal error: please report it with the input file.");
        }
    }
};

// Joins whatever is still running when the calling thread leaves early.
struct ThreadJoiner {
    std::vector<std::thread>& threads;
    std::atomic<bool>& stop;
    ~ThreadJoiner() {
        bool any = false;
        for (auto& t : threads) any = any || t.joinable();
        if (!any) return;
        stop.store(true);
        for (auto& t : threads)
            if (t.joinable()) t.join();
    }
};

void print_progress(uint64_t done, uint64_t q) {
    cv::out() << "\rProgress: " << done << " of " << q << " variables";
    cv::out().flush();
}

void build(const DimacsFormula& formula, const GlobalBackbone& backbone,
           const std::vector<int32_t>& queried, const GraphBuildOptions& options,
           GraphBuildResult& result, Run& run) {
    const int32_t n = formula.num_variables < 0 ? 0 : formula.num_variables;
    run.queried = queried;
    std::sort(run.queried.begin(), run.queried.end());
    run.is_queried.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t v : run.queried)
        if (run.valid_variable(v)) run.is_queried[v] = 1;
    const uint64_t q = run.queried.size();

    // Thread plan.
    const int32_t cores = hardware_threads();
    int32_t requested = options.threads < 1 ? 1 : options.threads;
    if (requested > cores) {
        result.warnings.push_back("requested " + std::to_string(requested) +
                                  " threads but only " + std::to_string(cores) +
                                  " cores are available; using " + std::to_string(cores) +
                                  " threads.");
        requested = cores;
    }
    const int32_t planned =
        static_cast<int32_t>(std::max<uint64_t>(1, std::min<uint64_t>(requested, q)));
    run.planned = planned;
    if (q == 0) {
        result.threads_used = 0;
        return;
    }
    result.threads_used = planned;

    std::vector<int8_t> values(static_cast<size_t>(n) + 1, 0);
    for (int32_t l : backbone.literals) {
        const int32_t v = std::abs(l);
        if (v >= 1 && v <= n) values[v] = l > 0 ? 1 : -1;
    }
    run.incremental = options.detector == "one" || options.detector == "simple";

    std::unique_ptr<Mig> mig;
    std::unique_ptr<ReachIndex> reach_index;
    if (options.mig && run.incremental) {
        const auto t0 = Clock::now();
        mig = std::make_unique<Mig>(n, formula.clauses, values);
        reach_index = std::make_unique<ReachIndex>(*mig);
        reach_index->restrict_members(run.is_queried);  // jobs look at queried literals only
        run.mig = mig.get();
        run.reach_index = reach_index.get();
        result.mig_used = true;
        result.mig_clauses = static_cast<uint64_t>(mig->num_clauses());
        result.strong_edges = mig->strong_edges;
        result.weak_edges = mig->weak_edges;
        result.build_seconds = seconds_between(t0, Clock::now());
    }

    // Workers, each with its own solver and copy of the formula, reduced to what jobs ask about.
    const auto setup_start = Clock::now();
    EliminationResult reduced = eliminate_variables(n, formula.clauses, values, run.is_queried);
    std::vector<std::vector<int32_t>>& clause_set = reduced.clauses;
    result.eliminated_variables = static_cast<uint64_t>(reduced.eliminated);
    result.solver_clauses = static_cast<uint64_t>(clause_set.size());
    // One copy for all workers: their solvers read its two-literal clauses in place.
    std::shared_ptr<const keelscan::SharedFormula> shared_formula;
    try {
        shared_formula = std::make_shared<const keelscan::SharedFormula>(n, clause_set);
    } catch (const std::invalid_argument&) {
        // no formula: the workers report that they cannot be initialised
    }
    clause_set.clear();
    clause_set.shrink_to_fit();
    std::vector<std::unique_ptr<BuildWorker>> workers;
    for (int32_t i = 0; i < planned; ++i) {
        auto w = std::make_unique<BuildWorker>();
        if (mig) {
            w->scratch = std::make_unique<MigScratch>(*mig);
            w->pool = std::make_unique<WitnessPool>(n);
            w->seeds = std::make_unique<WitnessPool>(n);
            w->rng.seed(static_cast<uint32_t>(i) + 1);
            w->candidate_marks.assign(static_cast<size_t>(n) + 1, 0);
        }
        w->api = std::make_unique<keelscan::KeelScanAPI>();
        // Graph jobs often need no solver at all: a worker builds its solver at its first call.
        const bool ok = w->api->load_shared_formula(shared_formula) &&
                        w->api->create_backbone_detector(options.detector) &&
                        (!run.incremental || mig || w->api->prepare_incremental());
        workers.push_back(std::move(w));
        if (!ok) {
            if (mig) result.setup_seconds = seconds_between(setup_start, Clock::now());
            result.status = 4;
            result.message = "the solver could not be initialised for '" + formula.path +
                             "' with the detector '" + options.detector +
                             "'. Use the detector 'one' (default) or 'rush'.";
            return;
        }
    }
    if (mig) result.setup_seconds = seconds_between(setup_start, Clock::now());

    // Start.
    run.next.store(0);
    run.done.store(0);
    run.stop.store(false);
    const auto jobs_start = Clock::now();
    const bool progress = options.progress == 1;
    std::vector<std::thread> threads;
    {
        ThreadJoiner joiner{threads, run.stop};
        if (planned == 1) {
            run.guarded_loop(*workers[0]);
        } else {
            std::string failure;
            for (int32_t i = 0; i < planned; ++i) {
                try {
                    BuildWorker* w = workers[i].get();
                    threads.emplace_back([&run, w] { run.guarded_loop(*w); });
                } catch (const std::system_error& e) {
                    failure = e.code().message();
                    break;
                }
            }
            const int32_t started = static_cast<int32_t>(threads.size());
            if (started < planned) {
                const std::string going_on =
                    started == 0 ? std::string("the calling thread only")
                                 : std::to_string(started) + (started == 1 ? " thread" : " threads");
                result.warnings.push_back(
                    "the system started " + std::to_string(started) + " of " +
                    std::to_string(planned) + " threads (" + failure + "); the run goes on with " +
                    going_on +
                    ". A limit on the number of processes (ulimit -u, or the limits of a "
                    "container) can cause this; give fewer threads with -t.");
                result.threads_used = std::max(1, started);
                if (started == 0) run.guarded_loop(*workers[0]);
            }
            if (progress && started > 0) {
                while (run.done.load() < q && !run.stop.load() &&
                       run.next.load() < static_cast<uint64_t>(started) + q) {
                    print_progress(run.done.load(), q);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            }
            for (auto& t : threads) t.join();
        }
    }
    if (progress) {
        print_progress(run.done.load(), q);
        cv::out() << "\n";
        cv::out().flush();
    }
    if (mig) result.jobs_seconds = seconds_between(jobs_start, Clock::now());
    if (result.status != 0) return;

    for (const auto& w : workers) {
        result.solver_calls += w->solver_calls;
        result.solver_instances += static_cast<uint64_t>(w->api->solver_instances());
        result.jobs += w->jobs;
        result.jobs_without_solver += w->jobs_without_solver;
        result.forced_by_propagation += w->forced_by_propagation;
        result.literals_in_reach += w->literals_in_reach;
        result.refuted_by_witness += w->refuted_by_witness;
        result.proved_by_probing += w->proved_by_probing;
        result.candidates_to_solver += w->candidates_to_solver;
        result.solver_solutions += w->solver_solutions;
        result.graph_work += w->graph_work;
        result.graph_thread_seconds += w->graph_thread_seconds;
        result.filter_thread_seconds += w->filter_thread_seconds;
        result.solver_thread_seconds += w->solver_thread_seconds;
        result.requires.insert(result.requires.end(), w->requires.begin(), w->requires.end());
        result.excludes.insert(result.excludes.end(), w->excludes.begin(), w->excludes.end());
        result.atleastone.insert(result.atleastone.end(), w->atleastone.begin(),
                                 w->atleastone.end());
        result.or_graph_crosscheck.insert(result.or_graph_crosscheck.end(),
                                          w->crosscheck.begin(), w->crosscheck.end());
    }
    if (mig) {
        result.possible_candidates = (q * (q - 1) / 2 + q * (q - 1)) * (options.or_graph ? 2 : 1);
    }
    std::sort(result.requires.begin(), result.requires.end());
    std::sort(result.excludes.begin(), result.excludes.end());
    std::sort(result.atleastone.begin(), result.atleastone.end());
    std::sort(result.or_graph_crosscheck.begin(), result.or_graph_crosscheck.end());
}

}  // namespace

void WitnessPool::add(const std::vector<uint8_t>& model) {
    const size_t vars = bits.size() / 4;
    const size_t word = static_cast<size_t>(next) >> 6;
    const uint64_t bit = uint64_t{1} << (next & 63);
    for (size_t v = 1; v < vars; ++v) {
        uint64_t& b = bits[4 * v + word];
        if (v < model.size() && model[v])
            b |= bit;
        else
            b &= ~bit;
    }
    valid[word] |= bit;
    next = (next + 1) & 255;
}

bool WitnessPool::refutes(int32_t a, int32_t f) const {
    const uint64_t* block_a = &bits[4 * static_cast<size_t>(std::abs(a))];
    const uint64_t* block_f = &bits[4 * static_cast<size_t>(std::abs(f))];
    const uint64_t flip_a = a < 0 ? ~uint64_t{0} : 0;
    const uint64_t flip_f = f > 0 ? ~uint64_t{0} : 0;
    for (int k = 0; k < 4; ++k)
        if ((block_a[k] ^ flip_a) & valid[k] & (block_f[k] ^ flip_f)) return true;
    return false;
}

std::string describe_variable(const DimacsFormula& formula, int32_t v) {
    if (v >= 1 && v <= formula.num_variables && static_cast<size_t>(v) < formula.names.size() &&
        !formula.names[v].empty())
        return "'" + formula.names[v] + "' (variable " + std::to_string(v) + ")";
    return "variable " + std::to_string(v);
}

GraphBuildResult build_graphs(const DimacsFormula& formula, const GlobalBackbone& backbone,
                              const std::vector<int32_t>& queried,
                              const GraphBuildOptions& options) {
    GraphBuildResult result;
    Run run(formula, options, result);
    try {
        build(formula, backbone, queried, options, result, run);
    } catch (const std::bad_alloc&) {
        // Out of memory while building the graph or the workers: no partial result.
        const auto warnings = std::move(result.warnings);
        const int32_t threads_used = result.threads_used;
        result = GraphBuildResult();
        result.warnings = warnings;
        result.threads_used = threads_used;
        result.status = 2;
        result.message = run.memory_message();
    }
    return result;
}

}  // namespace graphwright
