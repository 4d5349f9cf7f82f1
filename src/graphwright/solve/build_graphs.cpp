#include "graphwright/solve/build_graphs.h"

#include <algorithm>
#include <array>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "entry/console.h"
#include "entry/run_control.h"
#include "glucose/Solver.h"
#include "graphwright/dimacs.h"
#include "graphwright/side_by_side.h"
#include "graphwright/solve/coverage.h"
#include "graphwright/solve/eliminate.h"
#include "graphwright/solve/global_backbone.h"
#include "graphwright/solve/hub_store.h"
#include "graphwright/solve/mig.h"
#include "graphwright/solve/repair.h"
#include "keelscan/keelscan.h"

namespace graphwright {

namespace {

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point a, Clock::time_point b) {
    return static_cast<double>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(b - a).count()) /
           1e9;
}

// Adds the seconds until the end of its scope to `sum`, on every way out.
struct ScopedSeconds {
    explicit ScopedSeconds(double& s) : sum(s) {}
    ~ScopedSeconds() { sum += seconds_between(start, Clock::now()); }
    double& sum;
    const Clock::time_point start = Clock::now();
};

int32_t code_of(int32_t lit) { return Mig::code(lit); }
int32_t literal_of(int32_t code) { return code & 1 ? -(code >> 1) : code >> 1; }

// Sorted literal codes kept as the gaps between them, seven bits a byte: a long run of
// neighbouring codes (the options of a chain) takes a byte each instead of four.
class CodeList {
public:
    CodeList() = default;
    explicit CodeList(const std::vector<int32_t>& sorted) {
        bytes_.reserve(sorted.size() + sorted.size() / 4);
        uint32_t last = 0;
        for (int32_t c : sorted) {
            uint32_t gap = static_cast<uint32_t>(c) - last;
            last = static_cast<uint32_t>(c);
            for (; gap >= 128; gap >>= 7) bytes_.push_back(static_cast<uint8_t>(gap | 128));
            bytes_.push_back(static_cast<uint8_t>(gap));
        }
        bytes_.shrink_to_fit();
    }
    template <class Visit>
    void each(Visit visit) const {
        uint32_t code = 0;
        for (size_t i = 0; i < bytes_.size();) {
            uint32_t gap = 0;
            for (int shift = 0;; shift += 7) {
                const uint8_t b = bytes_[i++];
                gap |= static_cast<uint32_t>(b & 127) << shift;
                if (!(b & 128)) break;
            }
            code += gap;
            visit(static_cast<int32_t>(code));
        }
    }
    size_t bytes() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// What each finished job's assumption forces, as sorted literal codes over the queried
// variables: every such literal of its own sign, and of the other sign those of the pairs it
// settled or inherited. A job publishes its entry once, before its state turns to done; readers
// look at an entry only after they have seen that state, and nobody writes it again until the
// run ends.
class ResultStore {
public:
    explicit ResultStore(int32_t n)
        : state_(2 * static_cast<size_t>(n) + 2), forced_(2 * static_cast<size_t>(n) + 2) {}

    void start(int32_t code) { state_[code].store(kRunning, std::memory_order_relaxed); }
    bool done(int32_t code) const { return state_[code].load(std::memory_order_acquire) == kDone; }
    bool running(int32_t code) const {
        return state_[code].load(std::memory_order_acquire) == kRunning;
    }
    // Only after done(code): visits the codes in increasing order.
    template <class Visit>
    void each(int32_t code, Visit visit) const {
        forced_[code].each(visit);
    }

    void publish(int32_t code, const std::vector<int32_t>& sorted) {
        forced_[code] = CodeList(sorted);
        state_[code].store(kDone, std::memory_order_release);
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.notify_all();
    }

    // Until the job of `code` is done, `stop` is set, or a short while has passed.
    void wait(int32_t code, const std::atomic<bool>& stop) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!done(code) && !stop.load()) finished_.wait_for(lock, std::chrono::milliseconds(20));
    }

    // After the join, for the assembly, which reads each entry on one thread only.
    size_t bytes(int32_t code) const { return forced_[code].bytes(); }
    // After the join: frees an entry, returning its bytes.
    size_t release(int32_t code) {
        const size_t bytes = forced_[code].bytes();
        forced_[code] = CodeList();
        return bytes;
    }

private:
    static constexpr uint8_t kRunning = 1;
    static constexpr uint8_t kDone = 2;
    std::vector<std::atomic<uint8_t>> state_;
    std::vector<CodeList> forced_;
    std::mutex mutex_;
    std::condition_variable finished_;
};

// Marks per literal code that count only while they equal the current stamp.
struct Marks {
    std::vector<uint32_t> at;
    uint32_t stamp = 0;
    void reset(size_t codes) { at.assign(codes, 0); }
    void next() {
        if (++stamp == 0) {
            std::fill(at.begin(), at.end(), 0);
            stamp = 1;
        }
    }
    bool has(int32_t code) const { return at[code] == stamp; }
    void set(int32_t code) { at[code] = stamp; }
};

struct BuildWorker {
    std::unique_ptr<keelscan::KeelScanAPI> api;
    bool attached = false;  // the api has the solvers' formula
    uint64_t backbone_calls = 0;
    uint64_t sampled_models = 0;
    uint64_t seed_models = 0;

    // Graph-assisted jobs only.
    std::unique_ptr<MigScratch> scratch;
    std::unique_ptr<WitnessPool> pool;  // the models of this worker's solver
    int32_t id = 0;
    std::deque<uint64_t> deferred;  // units fetched but put off, oldest first
    uint64_t deferred_units = 0;
    std::unique_ptr<ModelRepair> repair;
    std::unique_ptr<ModelRepair> sample_repair;  // repairs from sampled models
    std::vector<uint8_t> repair_base;  // a model with few variables true, where repairs start
    // Models with many variables true, where completions start; another is made when asked.
    std::vector<std::vector<uint8_t>> completion_bases;
    size_t next_base = 0;
    bool base_asked = false;
    RepairBudget repair_budget;  // of the candidate repairs
    std::vector<int32_t> cover_order;   // queried variables, shuffled for each pool model
    std::vector<int32_t> against;
    std::vector<uint64_t> same, value;  // what the coverage pool leaves of the current job
    bool pool_used = false;
    std::mt19937 rng;
    MigJob job;
    std::vector<int32_t> candidates;
    std::vector<int32_t> open_literals;  // the literals of the job's reach left open by the bit sets
    std::vector<int32_t> held_back;  // candidates left for a later round of the job
    std::vector<int32_t> confirmed;
    std::vector<uint8_t> candidate_marks;
    std::vector<uint64_t> code_bits;  // all zero between uses
    std::vector<std::vector<uint8_t>> models;
    Marks known;      // literals the current job's assumption is known to force
    Marks passed_on;  // literals in the result of a requirement the job has inherited from
    Marks in_round;   // the candidates of the current round
    Marks below;      // candidates forced by another candidate of the round with a finished job
    Marks shadowed;   // literals forced by a candidate that repairs failed to make false
    Marks again;      // candidates that repairs failed on or passed over, for a second try
    Marks quiet;      // literals assigned by a probe without conflict

    uint64_t jobs = 0;
    uint64_t jobs_without_solver = 0;
    uint64_t forced_by_propagation = 0;
    uint64_t literals_in_reach = 0;
    uint64_t refuted_by_witness = 0;
    uint64_t repairs = 0;
    uint64_t refuted_by_repair = 0;
    uint64_t repaired_pool_models = 0;
    uint64_t proved_by_probing = 0;
    uint64_t probes = 0;
    uint64_t probe_work = 0;  // clause visits of the probes
    uint64_t inherited = 0;
    uint64_t candidates_to_solver = 0;
    uint64_t proved_candidates = 0;
    uint64_t refuted_candidates = 0;
    uint64_t solver_solutions = 0;
    uint64_t graph_work = 0;
    double graph_thread_seconds = 0;
    double filter_thread_seconds = 0;
    double solver_thread_seconds = 0;
    double sampling_thread_seconds = 0;
    double repair_thread_seconds = 0;
    double pool_thread_seconds = 0;

    std::vector<int32_t> literals;     // the forced literals of the current job
    std::vector<int32_t> assumption;   // one element
    std::vector<uint8_t> sample;       // the last sampled model
    keelscan::KeelScanAPI::Completion complete;  // a steered model's rest by repairs
    uint64_t completions = 0;
    uint64_t completed = 0;
    double completion_seconds = 0;

    std::vector<uint8_t> hub_sample;      // a model made for a hub
    std::vector<uint64_t> model_bits, hub_bits;  // true variables of the sample, of a hub model
    uint64_t hub_models = 0;
    uint64_t refuted_by_hub = 0;

    // Bits per literal code or variable, read for every literal in a job's reach: small enough
    // to stay in the cache, where the arrays they stand for are not.
    std::vector<uint64_t> earlier_bits;    // job literals of the schedule before the current job
    size_t earlier_upto = 0;               // ... up to this position
    std::vector<uint64_t> assigned_bits;   // both codes of the variables the job's propagation assigned
    std::vector<uint64_t> agreeing_bits;   // literals that agree with the pool's models of a

    uint64_t solver_calls() const { return backbone_calls + sampled_models + seed_models; }
};

const char* const kStopped = "the main loop was stopped by a stop request.";

// Steered models tried per round of a job; each must refute a quarter of what is left.
constexpr int kSampleRounds = 8;
// Up to this many candidates are probed before sampling, and all of them once this many probes
// were made and most of them succeeded.
constexpr size_t kProbeFirst = 64;
constexpr uint64_t kProbeWarmUp = 1000;
constexpr uint64_t kProbeJudge = 256;
constexpr uint64_t kLongProbe = 1000;  // clause visits
// The coverage pool: greedy models toward every queried variable true, and per job literal at
// least this many models greedy toward false under it; a job compares at most this many pool
// models of each kind; the pool holds at most this many models.
constexpr size_t kGreedyModels = 512;  // fewer for a formula with few queried variables
constexpr uint32_t kCoverDown = 1;
constexpr size_t kPoolCompare = 128;
constexpr size_t kPoolModels = 16384;
constexpr size_t kPoolBytes = size_t{32} << 20;  // twice that with the read-only copy
// The workers' rings of models together: up to 64 models a word, in at most this many words
// per queried variable and this many bytes, shared out among the workers. Steered models of one
// job refute many candidates of the jobs after it: on the kernel formula with every variable
// queried, 4,096 models that keep the useful ones leave the solver 60,000 models to make
// instead of 152,000 with each worker's last 256.
constexpr size_t kWitnessWords = 64;
constexpr size_t kWitnessBytes = size_t{64} << 20;
constexpr size_t kLearntLiterals = size_t{4} << 20;  // learnt clauses the workers pass on
// A repair that needs more flips than this, or more clause updates, is given up: the solver does
// better (and where many repairs fail, each worker's limits shrink to what its successful ones
// take). Making the job's literal true, once a job, may take more updates than a candidate, up
// to twice as many as the formula has clauses (a solver's model passes over each about once),
// between the two limits below. A worker goes back to its model with few variables true once
// this many flips have moved it away.
constexpr size_t kRepairBudget = 256;
constexpr size_t kRepairWork = size_t{1} << 14;
constexpr size_t kRepairStartWork = size_t{1} << 20;
constexpr size_t kRepairDrift = 256;
// Repairs from sampled models go on unchecked for this many tries of all workers; one sample's
// tries end after this many failures, as each failure costs the whole flip budget.
constexpr uint64_t kSampleRepairWarmUp = 1024;
constexpr size_t kSampleRepairFailures = 16;
// Completing a steered model by repairs takes at most this many flips beyond the literals the
// solver assigned, within the updates of making a job's literal true. Where many completions
// fail, the limits shrink to what the successful ones take, and at most to the two
// below: on a kernel formula four in five fail, and a failure's flips of options with thousands
// of clauses cost more than the solver's own rest of the model. On a generated feature model
// nine in ten succeed, many with more than a few dozen flips.
constexpr size_t kCompletionBudget = 256;
constexpr size_t kFailingCompletionBudget = 32;
constexpr size_t kFailingCompletionWork = size_t{1} << 17;
// Completions start from a model with many variables true, and from the next one of a few such
// models, each greedy in another order, once their flips have moved this far: a completion turns
// off what its job's candidates need off and keeps the rest, and completed models with many true,
// unlike each other, refute many candidates of other jobs in the rings and hubs. Left to drift,
// completions come to start from models with few true, and generated feature models of 16,000 to
// 32,000 features then need 1.4 to 1.9 times as many steered models. Going back sooner makes
// more completions fail. At most this many models, and this many bytes of them, per worker.
constexpr size_t kCompletionDrift = 2048;
constexpr size_t kCompletionBases = 16;
constexpr size_t kCompletionBaseBytes = size_t{8} << 20;
// Each new hub gets one model, greedy toward every queried variable true whose job has not
// started: more would each cost a solver call over the whole formula, and the steered models
// that refute the hub later are added for free. A worker makes them only while it has made at
// least this many steered models for each: where one steered model refutes hundreds of
// candidates, many literals turn into hubs, and a few steered models do what their models would.
constexpr uint64_t kSampledPerHubModel = 4;
// Units a worker puts off while another worker proves what their jobs require.
constexpr size_t kDeferredUnits = 4;

struct Run {
    Run(const DimacsFormula& f, const GraphBuildOptions& o, GraphBuildResult& r)
        : formula(f), options(o), result(r) {}

    const DimacsFormula& formula;
    const GraphBuildOptions& options;
    GraphBuildResult& result;
    std::vector<int32_t> queried;
    std::vector<int32_t> valid_queried;  // the queried variables that the formula has, ascending
    std::vector<uint8_t> is_queried;
    // Job literals in schedule order, cut into units that one worker runs in a row.
    std::vector<int32_t> jobs;
    std::vector<size_t> unit_start;
    std::vector<int32_t> unit_of;  // per literal code, for jobs of valid variables
    std::vector<int32_t> rank;     // per literal code: position of its job in the schedule
    std::unique_ptr<ResultStore> store;
    std::unique_ptr<HubStore> hubs;
    std::unique_ptr<CoveragePool> coverage;
    std::vector<WitnessPool*> rings;  // every worker's, read by all
    // The solvers' formula, reduced to what jobs ask about, and its form for repairs: made when
    // the first job needs a solver, as graph jobs often need none, or early (see EarlyWorker).
    std::vector<int8_t> values;  // the global backbone's, per variable
    std::once_flag solver_formula_once;
    std::shared_ptr<const keelscan::SharedFormula> shared_formula;
    std::unique_ptr<RepairFormula> repair_formula;
    size_t repair_start_work = kRepairStartWork;
    std::unique_ptr<SharedRepairBudget> completion_budget;  // with repair_formula
    // Repairs started from sampled models, of all workers: tried, and candidates they refuted.
    std::atomic<uint64_t> sample_repairs_tried{0};
    std::atomic<uint64_t> sample_repairs_refuted{0};
    double lazy_setup_seconds = 0;  // read after the join
    std::vector<int32_t> cover_list;  // job literals, requiring ones before what they require
    std::atomic<size_t> cover_next{0};
    std::atomic<size_t> cover_done{0};
    std::atomic<bool> cover_requested{false};
    // The worker that asked first: before the pool, the others stop probing (see probe()).
    std::atomic<int32_t> pool_asker{-1};
    std::atomic<bool> cover_frozen{false};
    std::atomic<uint64_t> next{0};
    std::atomic<uint64_t> done{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;  // guards result.status and result.message only
    std::mutex exit_mutex;
    std::condition_variable exited_cv;
    int32_t exited = 0;  // worker threads that have left their loop

    void exit_worker() {
        std::lock_guard<std::mutex> lock(exit_mutex);
        ++exited;
        exited_cv.notify_all();
    }
    bool incremental = false;
    const Mig* mig = nullptr;
    const ReachIndex* reach_index = nullptr;
    int32_t planned = 1;
    cv::RunControl* control = nullptr;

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

    void make_solver_formula() {
        const auto start = Clock::now();
        const int32_t n = std::max(formula.num_variables, 0);
        EliminationResult reduced = eliminate_variables(n, formula.clauses, values, is_queried);
        result.solver_formula = true;
        result.eliminated_variables = static_cast<uint64_t>(reduced.eliminated);
        result.solver_variables = static_cast<uint64_t>(n - reduced.eliminated);
        result.solver_clauses = static_cast<uint64_t>(reduced.clauses.size());
        // One copy for all workers: their solvers read its two-literal clauses in place.
        try {
            auto f = std::make_shared<keelscan::SharedFormula>(n, reduced.clauses);
            // Workers on several threads need not each learn the same clauses of the formula.
            if (planned > 1) f->learnts = std::make_shared<Glucose_3_0::LearntExchange>(kLearntLiterals);
            shared_formula = std::move(f);
        } catch (const std::invalid_argument&) {
            // no formula: the workers report that they cannot be initialised
        }
        // Without clauses of three or more literals, propagation settles every literal in reach.
        if (mig && mig->weak_edges > 0) {
            repair_formula = std::make_unique<RepairFormula>(n, reduced.clauses);
            repair_start_work =
                std::clamp(2 * repair_formula->clauses(), kRepairWork, kRepairStartWork);
            completion_budget = std::make_unique<SharedRepairBudget>(RepairBudget(
                kCompletionBudget, repair_start_work, kFailingCompletionBudget, kFailingCompletionWork));
        }
        lazy_setup_seconds = seconds_between(start, Clock::now());
    }

    // Gives the worker its solver's formula; 0, or the failure already reported.
    int attach_solver(BuildWorker& w) {
        if (w.attached) return 0;
        std::call_once(solver_formula_once, [this] { make_solver_formula(); });
        w.attached = w.api->load_shared_formula(shared_formula) &&
                     w.api->create_backbone_detector(options.detector) &&
                     (!incremental || mig || w.api->prepare_incremental());
        if (w.attached) return 0;
        report(4, "the solver could not be initialised for '" + formula.path +
                      "' with the detector '" + options.detector +
                      "'. Use the detector 'one' (default) or 'rush'.");
        return 4;
    }

    bool valid_variable(int32_t v) const { return v >= 1 && v <= formula.num_variables; }
    bool has_job(int32_t lit) const { return is_queried[std::abs(lit)] && (lit > 0 || options.or_graph); }
    // a forces f of the other sign exactly when -f forces -a: of the two jobs, the one earlier
    // in the schedule settles the pair, and the other one leaves it alone.
    bool settled_by_other_side(int32_t a, int32_t f) const {
        return (f > 0) != (a > 0) && has_job(-f) && rank[code_of(-f)] < rank[code_of(a)];
    }

    // A literal f that a forces passes on what its own job forces, once that job is done: f has
    // a's sign and a job.
    bool passes_on(int32_t a, int32_t f) const { return (f > 0) == (a > 0) && has_job(f); }

    int plain_job(BuildWorker& w, int32_t a) {
        if (const int r = attach_solver(w)) return r;
        ++w.backbone_calls;
        w.assumption.assign(1, a);
        if (incremental)
            return w.api->compute_backbone_incremental(w.assumption, w.literals, &is_queried);
        return w.api->compute_backbone_with_assumptions(w.assumption, w.literals, &is_queried);
    }

    // The literals a greedy model steers against: the queried variables that `wanted` keeps,
    // in another random order each time, made false toward `up`.
    template <class Wanted>
    void steer_greedy(BuildWorker& w, bool up, Wanted wanted) {
        if (w.cover_order.empty()) w.cover_order = valid_queried;
        std::shuffle(w.cover_order.begin(), w.cover_order.end(), w.rng);
        w.against.clear();
        for (int32_t v : w.cover_order)
            if (wanted(v)) w.against.push_back(up ? -v : v);
    }

    // The solver's own model under the worker's assumption, steered against `against`, with no
    // completion by repairs.
    static int seed_model(BuildWorker& w, std::vector<uint8_t>& model) {
        ++w.seed_models;
        if (const int r = w.api->sample_model(w.assumption, w.against, model)) return r;
        ++w.solver_solutions;
        return 0;
    }

    // A model for the coverage pool: assuming a (0: nothing), greedy toward every queried
    // variable true (or false), in another random order each time.
    int pool_model(BuildWorker& w, int32_t a, bool up) {
        // Under a job literal, the sparse model with a few flips is as good and far cheaper.
        if (!up && a != 0 && repair_formula) {
            if (const int r = prepare_repair(w)) return r;
            if (repair_to(w, a, false)) {
                ++w.repaired_pool_models;
                coverage->add(w.repair->model(), 1);
                return 0;
            }
        }
        steer_greedy(w, up, [](int32_t) { return true; });
        w.assumption.clear();
        if (a != 0) w.assumption.push_back(a);
        // Not completed by repairs: the pool wants the solver's own spread of models.
        if (const int r = seed_model(w, w.sample)) return r;
        coverage->add(w.sample, up ? 0 : 1);
        return 0;
    }

    bool pool_ready() const { return cover_frozen.load(std::memory_order_acquire); }
    void ask_for_pool(const BuildWorker& w) {
        int32_t none = -1;
        pool_asker.compare_exchange_strong(none, w.id);
        cover_requested.store(true);
    }
    bool pool_asked_by_other(const BuildWorker& w) const {
        const int32_t asker = pool_asker.load(std::memory_order_relaxed);
        return asker >= 0 && asker != w.id;
    }
    size_t greedy_models() const { return std::min(kGreedyModels, 16 + cover_list.size()); }

    // Fills the coverage pool together with the other workers, then waits until all are done.
    // The first job that needs the solver asks for it, so a run whose jobs need none pays
    // nothing; the other workers join in before their next job, or while they wait for one.
    // Greedy models toward true refute most "excludes" candidates. Models greedy toward false
    // under a job literal refute "requires" candidates of that literal and of all it requires:
    // made for requiring literals first, most required ones are covered without their own.
    int cover(BuildWorker& w) {
        if (const int r = attach_solver(w)) return r;
        const ScopedSeconds timer(w.pool_thread_seconds);
        const size_t greedy = greedy_models();
        const size_t total = greedy + cover_list.size();
        for (size_t i; (i = cover_next.fetch_add(1)) < total && !stop.load();) {
            const int32_t a = i < greedy ? 0 : cover_list[i - greedy];
            if ((a == 0 || coverage->coverage(a, 1) < kCoverDown) && !coverage->full())
                if (const int r = pool_model(w, a, a == 0)) {
                    fail(r, a);
                    return r;
                }
            // The worker that finishes the last model turns the pool into its read-only form.
            if (cover_done.fetch_add(1, std::memory_order_acq_rel) + 1 == total) {
                coverage->freeze();
                cover_frozen.store(true, std::memory_order_release);
            }
        }
        while (!cover_frozen.load(std::memory_order_acquire) && !stop.load() &&
               !control->stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    }

    // f is proved forced by the job's assumption a: when f is a literal of a's sign whose job
    // has finished, everything f forces is forced too (a requires f and f forces it). With
    // `wait`, a requirement that another worker is proving right now, in an earlier unit, is
    // waited for; waiting only on earlier units cannot deadlock. A literal in the result of a
    // requirement already inherited from forces nothing beyond that result: skipping it keeps
    // long chains of requirements from costing cubic time.
    void inherit(BuildWorker& w, int32_t a, int32_t f, bool wait) {
        if (!passes_on(a, f)) return;
        const int32_t fc = code_of(f);
        if (w.passed_on.has(fc)) return;
        if (!store->done(fc)) {
            if (!wait || !store->running(fc) || unit_of[fc] >= unit_of[code_of(a)]) return;
            // The worker of that job may be filling the pool: help it instead of idling.
            while (!store->done(fc) && !stop.load()) {
                if (cover_requested.load() && !pool_ready())
                    cover(w);
                else
                    store->wait(fc, stop);
            }
            if (!store->done(fc)) return;
        }
        const int32_t m = std::abs(a);
        store->each(fc, [&](int32_t c) {
            w.passed_on.set(c);
            if ((c >> 1) == m || w.known.has(c)) return;
            w.known.set(c);
            w.literals.push_back(literal_of(c));
        });
    }

    // Settles f without the solver where it can; otherwise makes it a candidate. A literal the
    // pool refutes is not forced, so not known either: that check comes first, as it is cheap.
    void classify(BuildWorker& w, int32_t a, int32_t f) {
        if (w.pool_used && !coverage->agrees(f, w.same, w.value)) {
            ++w.refuted_by_witness;
            return;
        }
        classify_agreeing(w, a, f);
    }

    // classify() for a literal that agrees with the pool.
    void classify_agreeing(BuildWorker& w, int32_t a, int32_t f) {
        if (w.known.has(code_of(f))) {
            ++w.inherited;
            return;
        }
        const HubStore::Hub* hub = hubs ? hubs->find(code_of(f)) : nullptr;
        if (hub && HubStore::holds(*hub, a)) {
            ++w.refuted_by_hub;
            return;
        }
        if (ring_refutes(w, a, f)) {
            ++w.refuted_by_witness;
            return;
        }
        w.candidates.push_back(f);
    }

    // Marks in `below` the candidates that another candidate of a's sign with a finished job
    // forces: proving that one settles them for free. None when that is every candidate
    // (equivalent literals).
    void mark_below(BuildWorker& w, int32_t a) {
        w.in_round.next();
        w.below.next();
        for (int32_t f : w.candidates) w.in_round.set(code_of(f));
        size_t marked = 0;
        for (int32_t f : w.candidates) {
            const int32_t fc = code_of(f);
            if (!passes_on(a, f) || !store->done(fc)) continue;
            store->each(fc, [&](int32_t c) {
                if (c != fc && w.in_round.has(c) && !w.below.has(c)) {
                    w.below.set(c);
                    ++marked;
                }
            });
        }
        if (marked == w.candidates.size()) w.below.next();
    }

    // The candidates not marked below, into `out`.
    static void unmarked(const BuildWorker& w, std::vector<int32_t>& out) {
        for (int32_t f : w.candidates)
            if (!w.below.has(code_of(f))) out.push_back(f);
    }

    // The candidates marked below wait for a later round; only the rest go to the solver now.
    void hold_back(BuildWorker& w) {
        w.held_back.clear();
        size_t kept = 0;
        for (int32_t f : w.candidates) {
            if (w.below.has(code_of(f)))
                w.held_back.push_back(f);
            else
                w.candidates[kept++] = f;
        }
        w.candidates.resize(kept);
    }

    // Drops the candidates that became known since they were chosen.
    void drop_known(BuildWorker& w) {
        size_t kept = 0;
        for (int32_t f : w.candidates) {
            if (w.known.has(code_of(f)))
                ++w.inherited;
            else
                w.candidates[kept++] = f;
        }
        w.candidates.resize(kept);
    }

    // Where hardly a probe in 64 has proved its candidate and probes propagate far, the
    // candidates are nearly all false: models refute them for less.
    static bool futile_probes(const BuildWorker& w) {
        return long_probes(w) && 64 * w.proved_by_probing < w.probes;
    }

    // Once judged, the worker's probes have averaged over kLongProbe clause visits.
    static bool long_probes(const BuildWorker& w) {
        return w.probes >= kProbeJudge && w.probe_work > kLongProbe * w.probes;
    }

    // Failed literals: propagation from the job's assumption and -f conflicts, so it forces f.
    // Propagation from a literal that a quiet probe assigned stays inside what that probe
    // assigned, so it cannot conflict either: such a candidate is not probed.
    // `before_pool`: a probe that leaves its candidate open shows that the pool is needed, and
    // the other workers start filling it. A worker whose first jobs probe too stops once another
    // has asked: the pool's witnesses settle most of its candidates for far less.
    void probe(BuildWorker& w, int32_t a, bool before_pool = false) {
        if (w.candidates.empty() || futile_probes(w) || !w.scratch->begin_probes(w.job)) return;
        w.quiet.next();
        size_t kept = 0;
        bool asked = false;
        for (size_t i = 0; i < w.candidates.size(); ++i) {
            const int32_t f = w.candidates[i];
            if (before_pool && pool_asked_by_other(w)) {
                w.candidates[kept++] = f;
                continue;
            }
            if (w.known.has(code_of(f))) {
                ++w.inherited;
                continue;
            }
            if (w.quiet.has(code_of(-f))) {
                w.candidates[kept++] = f;
                continue;
            }
            ++w.probes;
            const uint64_t visits = w.scratch->visits;
            const bool conflict = w.scratch->probe_conflict(-f);
            w.probe_work += w.scratch->visits - visits;
            if (conflict) {
                ++w.proved_by_probing;
                w.known.set(code_of(f));
                w.literals.push_back(f);
                inherit(w, a, f, false);
            } else {
                for (int32_t l : w.scratch->probed()) w.quiet.set(code_of(l));
                w.candidates[kept++] = f;
                if (before_pool && !asked) {
                    ask_for_pool(w);
                    asked = true;
                }
            }
        }
        w.candidates.resize(kept);
        drop_known(w);
    }

    // Removes the candidates that the model makes false; true when that was at most a quarter.
    static bool refute_by_model(BuildWorker& w, const std::vector<uint8_t>& model,
                                uint64_t& counter) {
        const size_t before = w.candidates.size();
        size_t kept = 0;
        for (int32_t f : w.candidates)
            if ((model[std::abs(f)] != 0) == (f > 0)) w.candidates[kept++] = f;
        w.candidates.resize(kept);
        counter += before - kept;
        return kept * 4 > before * 3;
    }

    // The worker's repairer and its model with few variables true, and where steered models are
    // completed, a first model with many true, made at the first need.
    int prepare_repair(BuildWorker& w) {
        if (!w.repair) w.repair = std::make_unique<ModelRepair>(*repair_formula);
        if (!w.repair_base.empty()) return 0;
        w.against = valid_queried;
        w.assumption.clear();
        if (const int r = seed_model(w, w.repair_base)) return r;
        // Jobs go back to it often, after repairs that moved variables with thousands of clauses.
        if (w.repair->load(w.repair_base)) w.repair->save();
        return completes() ? add_completion_base(w) : 0;
    }

    // One more model for completions to start from, greedy toward every queried variable true.
    int add_completion_base(BuildWorker& w) {
        w.base_asked = false;
        steer_greedy(w, true, [](int32_t) { return true; });
        w.assumption.clear();
        w.completion_bases.emplace_back();
        const int r = seed_model(w, w.completion_bases.back());
        if (r != 0) w.completion_bases.pop_back();
        return r;
    }

    // Makes the repairer's model one with a: from its current model unless that has drifted
    // far or `sparse` asks for the sparse model; false when a takes too many flips.
    bool repair_to(BuildWorker& w, int32_t a, bool sparse) {
        ModelRepair& r = *w.repair;
        r.release();
        if (!sparse && r.loaded() && r.drift() <= kRepairDrift &&
            r.make_true(a, 0, kRepairBudget, repair_start_work))
            return true;
        return r.back_to_saved() && r.make_true(a, 0, kRepairBudget, repair_start_work);
    }

    // Refutes the candidates that a few flips of a model make false, with a kept true. A job goes
    // on from the model of the worker's last one, or from the worker's model with few variables
    // true once repairs have moved far from it: turning a candidate's variable on then rarely
    // has to turn much else off.
    int refute_by_repair(BuildWorker& w, int32_t a) {
        const ScopedSeconds timer(w.repair_thread_seconds);
        if (const int res = prepare_repair(w)) return res;
        if (!start_repair(w, a, false)) return 0;
        // Those that force others first, so that their failures spare the repairs below them.
        mark_below(w, a);
        std::stable_partition(w.candidates.begin(), w.candidates.end(),
                              [&](int32_t f) { return !w.below.has(code_of(f)); });
        repair_candidates(w, *w.repair, a, true, SIZE_MAX);
        return 0;
    }

    // What propagation from a forces holds in every model of a: repairs leave it alone instead
    // of wandering into a's own requirements.
    bool start_repair(BuildWorker& w, int32_t a, bool sparse) {
        const bool ok = repair_to(w, a, sparse);
        if (ok) w.repair->hold(w.job.propagated);
        return ok;
    }

    // A candidate that no repair makes false is mostly one that a forces: then so is all that
    // it forces, and repairs for those would fail too. They are left to the solver, which proves
    // them with it, or refutes them with its models.
    void shadow(BuildWorker& w, int32_t a, int32_t f) {
        const int32_t fc = code_of(f);
        if (!passes_on(a, f) || !store->done(fc)) return;
        store->each(fc, [&](int32_t c) { w.shadowed.set(c); });
    }

    // One repair that makes candidate f false with a kept true; a failure shadows what f forces.
    bool repair_one(BuildWorker& w, ModelRepair& r, int32_t a, int32_t f) {
        ++w.repairs;
        const RepairBudget::Limits limits = w.repair_budget.next();
        if (r.make_true(-f, a, limits.flips, limits.work)) {
            w.repair_budget.succeeded(limits, r.last_flips(), r.last_work());
            ++w.refuted_by_repair;
            return true;
        }
        w.repair_budget.failed(limits);
        shadow(w, a, f);
        return false;
    }

    // The candidates that r's model refutes after a few flips, with a (true in it) kept, until
    // `patience` of them failed, passing over those that a failed one forces. With `retry` (for
    // the worker's main repairer), earlier repairs may have stood in the way of those that failed:
    // they are tried once more from the sparse model, all after one move there.
    void repair_candidates(BuildWorker& w, ModelRepair& r, int32_t a, bool retry,
                           size_t patience) {
        size_t failed = 0;
        const size_t start_drift = r.drift();
        w.shadowed.next();
        w.again.next();
        size_t kept = 0;
        for (int32_t f : w.candidates) {
            // Without a, the model refutes nothing.
            if (failed < patience && r.value(f)) {
                if (!w.shadowed.has(code_of(f))) {
                    if (repair_one(w, r, a, f)) continue;
                    ++failed;
                }
                w.again.set(code_of(f));
            }
            w.candidates[kept++] = f;
        }
        w.candidates.resize(kept);
        // Flips for later candidates may have made earlier ones false too.
        refute_by_model(w, r.model(), w.refuted_by_repair);
        if (!retry || failed == 0 || r.drift() == start_drift || !start_repair(w, a, true)) return;
        // Again while at least a quarter of these second tries succeed, as a failure costs the
        // whole budget.
        size_t retried = 0, retried_ok = 0;
        w.shadowed.next();
        kept = 0;
        for (int32_t f : w.candidates) {
            if (w.again.has(code_of(f)) && r.value(f) && !w.shadowed.has(code_of(f)) &&
                4 * (retried_ok + 1) > retried) {
                ++retried;
                if (repair_one(w, r, a, f)) {
                    ++retried_ok;
                    continue;
                }
            }
            w.candidates[kept++] = f;
        }
        w.candidates.resize(kept);
        refute_by_model(w, r.model(), w.refuted_by_repair);
    }

    // Repairs from and of sampled models have a repairer of their own: the main one stays near
    // the sparse model that jobs start from.
    ModelRepair& sample_repairer(BuildWorker& w) {
        if (!w.sample_repair) w.sample_repair = std::make_unique<ModelRepair>(*repair_formula);
        return *w.sample_repair;
    }

    // A sampled model that refuted candidates lies where the repairs did not reach: the rest
    // are tried from it, for as long as an eighth of these tries succeed.
    void repair_from_sample(BuildWorker& w, int32_t a) {
        const uint64_t tried_so_far = sample_repairs_tried.load(std::memory_order_relaxed);
        if (tried_so_far >= kSampleRepairWarmUp &&
            8 * sample_repairs_refuted.load(std::memory_order_relaxed) < tried_so_far)
            return;
        const ScopedSeconds timer(w.repair_thread_seconds);
        ModelRepair& r = sample_repairer(w);
        r.release();
        if (!r.load(w.sample)) return;
        r.hold(w.job.propagated);
        const uint64_t tried = w.repairs, refuted = w.refuted_by_repair;
        repair_candidates(w, r, a, false, kSampleRepairFailures);
        sample_repairs_tried.fetch_add(w.repairs - tried, std::memory_order_relaxed);
        sample_repairs_refuted.fetch_add(w.refuted_by_repair - refuted, std::memory_order_relaxed);
    }

    // The rest of a steered model by repairs instead of the solver: what the solver assigned
    // (the job's literal, the steered literals and what they propagate) is made true and held
    // in the sampled-model repairer, and the clauses that this breaks are mended. Assigning all
    // other variables one by one is most of a solver's model of a large formula.
    bool complete_model(BuildWorker& w, const std::vector<int32_t>& assigned,
                        std::vector<uint8_t>& model) {
        const ScopedSeconds timer(w.completion_seconds);
        ModelRepair& r = sample_repairer(w);
        auto& bases = w.completion_bases;
        if (!bases.empty() && (!r.loaded() || r.drift() > kCompletionDrift)) {
            // Made by the solver, outside this call, before the next job samples.
            const size_t room = std::min(kCompletionBases, kCompletionBaseBytes / bases[0].size());
            w.base_asked = bases.size() < room;
            if (!r.load(bases[w.next_base++ % bases.size()])) {  // not models of these clauses
                bases.clear();
                w.base_asked = false;
            }
        }
        if (!r.loaded() && (w.repair_base.empty() || !r.load(w.repair_base))) return false;
        ++w.completions;
        r.hold(assigned);
        SharedRepairBudget& budget = *completion_budget;
        const RepairBudget::Limits limits = budget.next();
        if (!r.make_all_true(assigned, limits.flips, limits.work)) {
            budget.failed(limits);
            return false;
        }
        budget.succeeded(limits, r.last_flips(), r.last_work());
        ++w.completed;
        model = r.model();
        return true;
    }

    bool completes() const { return repair_formula && result.solver_variables >= options.complete_from; }

    const keelscan::KeelScanAPI::Completion* completion(BuildWorker& w) {
        if (!completes()) return nullptr;
        if (!w.complete)
            w.complete = [this, &w](const std::vector<int32_t>& assigned, std::vector<uint8_t>& model) {
                return complete_model(w, assigned, model);
            };
        return &w.complete;
    }

    // A new hub f gets a model where f is false that holds many job literals still to come.
    int fill_hub(BuildWorker& w, HubStore::Hub& h, int32_t f) {
        const ScopedSeconds timer(w.pool_thread_seconds);
        steer_greedy(w, true,
                     [&](int32_t v) { return !store->done(code_of(v)) && !store->running(code_of(v)); });
        w.assumption.assign(1, -f);
        // Not completed by repairs: with this many steered literals, completions mostly fail.
        if (const int r = seed_model(w, w.hub_sample)) return r;
        ++w.hub_models;
        hubs->bits_of(w.hub_sample, w.hub_bits);
        HubStore::add(h, w.hub_bits);
        return 0;
    }

    // The candidates that the sampled model refutes: hubs among them take the model, and a
    // literal that keeps needing such a model turns into a hub.
    int note_sampled_refutations(BuildWorker& w) {
        if (!hubs) return 0;
        bool bits_ready = false;
        for (int32_t f : w.candidates) {
            if ((w.sample[std::abs(f)] != 0) == (f > 0)) continue;
            const int32_t fc = code_of(f);
            HubStore::Hub* h = hubs->find(fc);
            const bool fresh = !h && (h = hubs->count(fc)) != nullptr;
            if (!h) continue;
            if (!bits_ready) hubs->bits_of(w.sample, w.model_bits);
            bits_ready = true;
            HubStore::add(*h, w.model_bits);
            if (fresh && kSampledPerHubModel * w.hub_models < w.sampled_models)
                if (const int r = fill_hub(w, *h, f)) return r;
        }
        return 0;
    }

    // A model of the solver goes into the worker's ring, where the other workers see it too.
    static void remember(BuildWorker& w, const std::vector<uint8_t>& model) { w.pool->add(model); }

    // A model in the worker's ring or another's with a true and f false: neighbouring jobs
    // that ran on another worker refute many of the same candidates.
    bool ring_refutes(const BuildWorker& w, int32_t a, int32_t f) const {
        if (w.pool->refutes(a, f, true)) return true;
        for (WitnessPool* r : rings)
            if (r != w.pool.get() && r->refutes(a, f, false)) return true;
        return false;
    }

    // One round: the candidates are proved or refuted, by probes, models and a backbone call.
    int settle(BuildWorker& w, int32_t a, double& sampling) {
        if (const int r = attach_solver(w)) return r;
        if (w.base_asked)
            if (const int r = add_completion_base(w)) return r;
        // A model of a that makes many candidates false refutes them all in one solver call;
        // sample while that pays, so that probing and the backbone call see only the few left.
        // A few candidates are probed before sampling: a probe is far cheaper than a model of a
        // large formula, and the candidates left after the witnesses often hold.
        // Where most probes have proved their candidate so far, every job probes first; where
        // hardly any did, only what the first model leaves is probed.
        const bool warm = w.probes > kProbeWarmUp;
        const bool probes_prove = warm && 2 * w.proved_by_probing > w.probes;
        bool probed =
            (w.candidates.size() <= kProbeFirst && (!warm || 16 * w.proved_by_probing > w.probes)) ||
            probes_prove;
        // Where probes propagate far, a repair refutes a false candidate for far less than a
        // probe that finds no conflict costs: repairs go first, and the probes see what they
        // leave. Not where probes mostly prove their candidate, as repairs of those only fail.
        const bool repairs_first = repair_formula && !probes_prove && long_probes(w);
        if (probed && !repairs_first) probe(w, a);
        if (repair_formula && !w.candidates.empty())
            if (const int r = refute_by_repair(w, a)) return r;
        if (probed && repairs_first) probe(w, a);
        bool marked = false;
        for (int round = 0; round < kSampleRounds && !w.candidates.empty(); ++round) {
            // Once probed, the candidates left mostly hold: a model must then make one of those
            // that wait for nothing false, and where none can, one call proves them all.
            w.confirmed.clear();
            if (probed) {
                if (!marked) mark_below(w, a);
                marked = true;
                unmarked(w, w.confirmed);
                if (w.confirmed.empty()) {  // models refuted all that the others wait for
                    mark_below(w, a);
                    unmarked(w, w.confirmed);
                }
            }
            w.assumption.assign(1, a);
            const auto ts = Clock::now();
            ++w.sampled_models;
            const int r =
                probed ? w.api->sample_model_or_prove(w.assumption, w.candidates, w.confirmed,
                                                      w.sample, completion(w))
                       : w.api->sample_model(w.assumption, w.candidates, w.sample, completion(w));
            sampling += seconds_between(ts, Clock::now());
            if (r == 3) {
                hold_back(w);
                w.candidates.clear();
                w.candidates_to_solver += w.confirmed.size();
                w.proved_candidates += w.confirmed.size();
                accept_confirmed(w, a);
                return 0;
            }
            if (r != 0) return r;
            ++w.solver_solutions;
            remember(w, w.sample);
            if (const int rh = note_sampled_refutations(w)) return rh;
            const size_t before = w.candidates.size();
            const bool few = refute_by_model(w, w.sample, w.refuted_by_witness);
            if (w.repair && !w.candidates.empty() && w.candidates.size() < before)
                repair_from_sample(w, a);
            // Unprobed, a model that refutes few leaves the rest to the probes and the backbone
            // call; probed, each model refutes at least one, and the call that finds none left
            // proves the rest.
            if (!probed && !w.candidates.empty()) {
                if (few) break;
                probe(w, a);
                probed = true;
            }
        }
        if (!probed) probe(w, a);
        if (!w.candidates.empty()) mark_below(w, a);
        hold_back(w);
        if (w.candidates.empty()) return 0;

        for (int32_t f : w.candidates) w.candidate_marks[std::abs(f)] |= f > 0 ? 1 : 2;
        w.models.clear();
        ++w.backbone_calls;
        w.candidates_to_solver += w.candidates.size();
        w.assumption.assign(1, a);
        const auto t2 = Clock::now();
        const int r = w.api->compute_backbone_incremental_literals(w.assumption, w.confirmed,
                                                                   w.candidate_marks, &w.models);
        w.solver_thread_seconds += seconds_between(t2, Clock::now());
        for (int32_t f : w.candidates) w.candidate_marks[std::abs(f)] = 0;
        if (r != 0) return r;
        w.solver_solutions += w.models.size();
        for (const auto& model : w.models) remember(w, model);
        w.proved_candidates += w.confirmed.size();
        w.refuted_candidates += w.candidates.size() - w.confirmed.size();
        accept_confirmed(w, a);
        return 0;
    }

    // Every proved literal first, so that what they pass on is not counted twice.
    void accept_confirmed(BuildWorker& w, int32_t a) {
        for (int32_t f : w.confirmed) {
            w.known.set(code_of(f));
            w.literals.push_back(f);
        }
        for (int32_t f : w.confirmed) inherit(w, a, f, false);
    }

    static void set_bit(std::vector<uint64_t>& bits, size_t i) { bits[i >> 6] |= uint64_t{1} << (i & 63); }
    // Both codes of variable v (2v and 2v + 1 share a word).
    static void set_both(std::vector<uint64_t>& bits, int32_t v) {
        const size_t c = 2 * static_cast<size_t>(v);
        bits[c >> 6] |= uint64_t{3} << (c & 63);
    }

    // The literals of a's reach that its propagation left open and no earlier job settles,
    // classified. Jobs reach most of a large formula: the reach and what settles its literals
    // (settled_by_other_side, the scratch's assignment, the pool's agreement) are bit sets over
    // literal codes, filtered a word at a time, so that only what all of them leave open costs
    // a look-up of its own. The reach holds queried literals only (see restrict_members).
    void candidates_in_reach(BuildWorker& w, int32_t a) {
        // A worker's jobs come in schedule order; any other order starts over.
        const size_t position = static_cast<size_t>(rank[code_of(a)]);
        if (position < w.earlier_upto) {
            std::fill(w.earlier_bits.begin(), w.earlier_bits.end(), 0);
            w.earlier_upto = 0;
        }
        for (; w.earlier_upto < position; ++w.earlier_upto) {
            const int32_t j = jobs[w.earlier_upto];
            if (valid_variable(std::abs(j)) && rank[code_of(j)] == static_cast<int32_t>(w.earlier_upto))
                set_bit(w.earlier_bits, static_cast<size_t>(code_of(j)));
        }
        const int32_t m = std::abs(a);
        set_both(w.assigned_bits, m);
        for (int32_t f : w.job.propagated) set_both(w.assigned_bits, std::abs(f));
        if (w.pool_used)
            coverage->each_agreeing(w.same, w.value, [&](int32_t f) {
                set_bit(w.agreeing_bits, static_cast<size_t>(code_of(f)));
            });
        // Settled by the other side: f of the other sign whose -f has an earlier job. Codes 2v
        // and 2v + 1 are the two signs, so -f's bit is f's neighbour.
        constexpr uint64_t kEven = 0x5555555555555555ull;
        const uint64_t other_sign = a > 0 ? ~kEven : kEven;
        for (int32_t k : w.job.reach_words) {
            const auto i = static_cast<size_t>(k);
            const uint64_t e = w.earlier_bits[i];
            const uint64_t settled = (((e & kEven) << 1) | ((e >> 1) & kEven)) & other_sign;
            uint64_t open = w.job.reach_bits[i] & ~w.assigned_bits[i] & ~settled;
            w.literals_in_reach += static_cast<uint64_t>(__builtin_popcountll(open));
            if (w.pool_used) {
                const uint64_t agree = open & w.agreeing_bits[i];
                w.refuted_by_witness += static_cast<uint64_t>(__builtin_popcountll(open & ~agree));
                open = agree;
            }
            for (; open; open &= open - 1)
                w.open_literals.push_back(MigJob::literal_of(64 * i + static_cast<size_t>(__builtin_ctzll(open))));
        }
        // Most of these go to the ring, whose rows are far apart in memory: the rows of those a
        // few places ahead are fetched meanwhile.
        constexpr size_t kAhead = 8;
        for (size_t k = 0; k < w.open_literals.size(); ++k) {
            if (k + kAhead < w.open_literals.size()) w.pool->prefetch(w.open_literals[k + kAhead]);
            classify_agreeing(w, a, w.open_literals[k]);
        }
        w.open_literals.clear();
        w.assigned_bits[(2 * static_cast<size_t>(m)) >> 6] = 0;
        for (int32_t f : w.job.propagated) w.assigned_bits[(2 * static_cast<size_t>(std::abs(f))) >> 6] = 0;
        if (w.pool_used) std::fill(w.agreeing_bits.begin(), w.agreeing_bits.end(), 0);
    }

    int graph_job(BuildWorker& w, int32_t a) {
        w.literals.clear();
        const int32_t m = std::abs(a);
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
        const uint64_t calls_before = w.solver_calls();
        // A job that asked for the pool needed the solver, even when other workers made all
        // of its models.
        bool asked_for_pool = false;
        const double solver_before = w.solver_thread_seconds + w.pool_thread_seconds;
        w.known.next();
        w.passed_on.next();
        for (int32_t f : w.job.propagated) {
            const int32_t v = std::abs(f);
            if (v == m || !is_queried[v]) continue;
            if (!settled_by_other_side(a, f)) ++w.forced_by_propagation;
            w.known.set(code_of(f));
            w.literals.push_back(f);
        }
        // Propagation proves its literals, so their finished jobs pass on what they force.
        const size_t propagated = w.literals.size();
        for (size_t i = 0; i < propagated; ++i) inherit(w, a, w.literals[i], true);

        // Candidates: in weak reach and undecided by propagation, finished jobs or witnesses.
        w.pool_used = pool_ready() && coverage->agreeing(a, kPoolCompare, w.same, w.value) > 0;
        w.candidates.clear();
        candidates_in_reach(w, a);
        // Probes may settle every candidate: then the pool is not needed yet, and a formula
        // whose candidates all fall to probes never pays for it.
        if (!w.candidates.empty() && coverage && !pool_ready()) probe(w, a, true);
        if (!w.candidates.empty() && coverage && !pool_ready()) {
            ask_for_pool(w);
            asked_for_pool = true;
            cover(w);
            if (!pool_ready()) return 0;  // stopped: the run reports why
            w.pool_used = coverage->agreeing(a, kPoolCompare, w.same, w.value) > 0;
            const size_t before = w.candidates.size();
            size_t kept = 0;
            for (int32_t f : w.candidates)
                if (!w.pool_used || coverage->agrees(f, w.same, w.value)) w.candidates[kept++] = f;
            w.candidates.resize(kept);
            w.refuted_by_witness += before - kept;
        }
        double sampling = 0;
        while (!w.candidates.empty()) {
            const int r = settle(w, a, sampling);
            if (r != 0) {
                w.solver_thread_seconds += sampling;
                return r;
            }
            w.candidates.clear();
            for (int32_t f : w.held_back) classify(w, a, f);
        }
        w.solver_thread_seconds += sampling;
        w.sampling_thread_seconds += sampling;
        if (w.solver_calls() == calls_before && !asked_for_pool) ++w.jobs_without_solver;
        w.filter_thread_seconds +=
            seconds_between(t1, Clock::now()) -
            (w.solver_thread_seconds + w.pool_thread_seconds - solver_before);
        return 0;
    }

    int job(BuildWorker& w, int32_t a) {
        if (mig) return graph_job(w, a);
        return plain_job(w, a);
    }

    // The job's result as sorted literal codes over the queried variables, without its own.
    // A result that holds a good part of all literals is sorted through a bit per code: its
    // order (the chain forward, then the other chain backward) can drive a comparison sort to
    // its slowest case.
    std::vector<int32_t> result_codes(BuildWorker& w, int32_t a) const {
        std::vector<int32_t> codes;
        codes.reserve(w.literals.size());
        for (int32_t k : w.literals) {
            const int32_t u = std::abs(k);
            if (u != std::abs(a) && valid_variable(u) && is_queried[u]) codes.push_back(code_of(k));
        }
        std::vector<uint64_t>& bits = w.code_bits;
        if (codes.size() < bits.size()) {
            std::sort(codes.begin(), codes.end());
            codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
            return codes;
        }
        for (int32_t c : codes) bits[size_t(c) >> 6] |= uint64_t{1} << (c & 63);
        codes.clear();
        for (size_t i = 0; i < bits.size(); ++i) {
            for (uint64_t b = bits[i]; b; b &= b - 1)
                codes.push_back(static_cast<int32_t>(i * 64 + static_cast<size_t>(__builtin_ctzll(b))));
            bits[i] = 0;
        }
        return codes;
    }

    void fail(int r, int32_t a) {
        if (a == 0) {
            report(4, "the solver failed while making a model of the formula.");
            return;
        }
        const std::string what = describe_variable(formula, std::abs(a));
        if (r == 1)
            report(4, "the solver reports " + what +
                          (a > 0 ? " as impossible although it is not dead."
                                 : " = false as impossible although it is not core.") +
                          " This indicates a solver bug; please report it.");
        else
            report(4, "the solver failed while assuming " + what + (a > 0 ? " = true." : " = false."));
    }

    // False while a job of unit i implies, over a two-literal clause, a job literal of an earlier
    // unit that another worker is running: the job would wait there for its result.
    bool unit_ready(uint64_t i) const {
        ClauseGraph strong{*mig, true};
        for (size_t k = unit_start[i]; k < unit_start[i + 1]; ++k) {
            const int32_t a = jobs[k];
            if (!valid_variable(std::abs(a))) continue;
            const int32_t ac = code_of(a);
            ClauseGraph::Cursor c = strong.begin(ac);
            for (int32_t fc; (fc = strong.next(c, ac)) >= 0;)
                if (has_job(literal_of(fc)) && store->running(fc) && unit_of[fc] < static_cast<int32_t>(i))
                    return false;
        }
        return true;
    }

    // The next unit for w, or `units` when none is left. With several workers, a unit that
    // would wait for another worker's result is put off for later ones; the oldest one put off
    // runs once it is ready, or once too many are.
    uint64_t next_unit(BuildWorker& w, uint64_t units) {
        if (planned == 1 || !mig) return next.fetch_add(1);
        for (auto it = w.deferred.begin(); it != w.deferred.end(); ++it)
            if (unit_ready(*it)) {
                const uint64_t i = *it;
                w.deferred.erase(it);
                return i;
            }
        while (true) {
            const uint64_t i = next.fetch_add(1);
            if (i >= units) break;
            if (unit_ready(i)) return i;
            w.deferred.push_back(i);
            ++w.deferred_units;
            if (w.deferred.size() > kDeferredUnits) break;
        }
        if (w.deferred.empty()) return units;
        const uint64_t i = w.deferred.front();
        w.deferred.pop_front();
        return i;
    }

    void loop(BuildWorker& w) {
        const uint64_t units = unit_start.size() - 1;
        while (!stop.load() && !control->stop_requested()) {
            const uint64_t i = next_unit(w, units);
            if (i >= units) break;
            for (size_t k = unit_start[i]; k < unit_start[i + 1] && !stop.load(); ++k) {
                const int32_t a = jobs[k];
                if (coverage && cover_requested.load() && !pool_ready()) cover(w);
                if (!valid_variable(std::abs(a))) {
                    fail(2, a);
                    return;
                }
                store->start(code_of(a));
                const int r = job(w, a);
                if (r != 0) {
                    fail(r, a);
                    return;
                }
                store->publish(code_of(a), result_codes(w, a));
                done.fetch_add(1);
            }
        }
    }

    // The body of a worker's own thread: the thread that waits for the workers counts it out.
    void worker_thread(BuildWorker& w) {
        guarded_loop(w);
        exit_worker();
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

// Job literals in an order where whatever a literal implies over two-literal clauses comes
// first, so that its result is ready when the literal's own job starts. The literals of one
// strongly connected component force the same literals: they form one unit, run by one worker
// in a row. Without the graph every job is its own unit, in variable order.
void schedule(Run& run, int32_t n, const Mig* mig) {
    std::vector<int32_t> comp;
    if (mig) comp = strong_components(*mig);
    std::vector<std::pair<int64_t, int32_t>> order;  // (key, literal)
    int64_t serial = 0;
    for (int32_t v : run.queried) {
        const int64_t first = ++serial;
        for (int32_t a : {v, -v}) {
            if (a < 0 && !run.options.or_graph) continue;
            if (!run.valid_variable(v))
                order.emplace_back(-first, a);  // one unit that fails at once, first
            else
                order.emplace_back(mig ? comp[code_of(a)] : serial++, a);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    run.jobs.clear();
    run.unit_start.assign(1, 0);
    run.unit_of.assign(2 * static_cast<size_t>(n) + 2, -1);
    run.rank.assign(2 * static_cast<size_t>(n) + 2, -1);
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && order[i].first != order[i - 1].first) run.unit_start.push_back(i);
        const int32_t a = order[i].second;
        run.jobs.push_back(a);
        if (run.valid_variable(std::abs(a))) {
            run.unit_of[code_of(a)] = static_cast<int32_t>(run.unit_start.size()) - 1;
            run.rank[code_of(a)] = static_cast<int32_t>(i);
        }
    }
    run.unit_start.push_back(order.size());
}

// Lists of pairs that may hold tens of millions of entries: counted first, so that each is
// allocated once at its final size, then filled row by row of the first member and each row
// sorted. The jobs are read in two halves at once: each half counts its own pairs per row, and
// within a row the first half's pairs come first, so that no two writers share a place.
class PairRows {
public:
    PairRows(std::vector<VarPair>& out, int32_t n, bool used)
        : out_(out), start_(static_cast<size_t>(n) + 2, 0) {
        if (!used) return;
        for (auto& c : cursor_) c.assign(static_cast<size_t>(n) + 2, 0);
    }
    void count(int half, int32_t first) { ++cursor_[half][static_cast<size_t>(first)]; }
    // The cursors turn from counts into places within the row.
    void allocate() {
        if (cursor_[0].empty()) return;
        uint64_t total = 0;
        for (size_t v = 0; v < start_.size(); ++v) {
            start_[v] = total;
            const uint32_t first = cursor_[0][v];
            total += uint64_t{first} + cursor_[1][v];
            cursor_[1][v] = first;
            cursor_[0][v] = 0;
        }
        out_.resize(total);
    }
    void place(int half, int32_t first, int32_t second) {
        const size_t v = static_cast<size_t>(first);
        out_[start_[v] + cursor_[half][v]++] = {first, second};
    }
    // The rows of one half of the variables.
    void sort_rows(int half) {
        if (cursor_[0].empty()) return;
        const size_t rows = start_.size() - 1, middle = rows / 2;
        for (size_t v = half == 0 ? 0 : middle; v < (half == 0 ? middle : rows); ++v) {
            const auto b = out_.begin() + static_cast<int64_t>(start_[v]);
            const auto e = out_.begin() + static_cast<int64_t>(start_[v + 1]);
            if (!std::is_sorted(b, e)) std::sort(b, e);
        }
    }

private:
    std::vector<VarPair>& out_;
    std::vector<uint64_t> start_;
    std::array<std::vector<uint32_t>, 2> cursor_;
};

// A pair of the other sign is listed by the earlier of its two jobs, and by the later one only
// when it inherited it: taking it from the earlier one alone gives each pair once. A requires
// arc comes only from its own job, whose result is sorted. The store's entries are let go as
// they are read.
void collect_pairs(Run& run, GraphBuildResult& result, bool parallel) {
    const int32_t n = run.formula.num_variables;
    // Only the or-graph has jobs of negative literals.
    const bool or_graph = run.options.or_graph;
    PairRows excludes(result.excludes, n, true), atleastone(result.atleastone, n, or_graph),
        crosscheck(result.or_graph_crosscheck, n, or_graph);
    // Halves of about the same size in the store.
    std::vector<int32_t>& queried = run.queried;
    size_t middle = queried.size();
    if (parallel) {
        auto bytes = [&](int32_t v) { return run.store->bytes(code_of(v)) + run.store->bytes(code_of(-v)); };
        size_t total = 0, sum = 0;
        for (int32_t v : queried) total += bytes(v);
        for (middle = 0; middle < queried.size() && 2 * sum < total; ++middle) sum += bytes(queried[middle]);
    }
    const size_t bounds[3] = {0, middle, queried.size()};
    std::array<size_t, 2> arcs{0, 0};
    auto visit = [&](int half, bool take, auto&& on_requires, auto&& on_excludes, auto&& on_atleastone,
                     auto&& on_crosscheck) {
        // The store's rows are small blocks of the heap that free() keeps: handed back to the
        // system every few megabytes, so that the lists filled here take their place instead of
        // adding up.
        size_t taken = 0;
        for (size_t i = bounds[half]; i < bounds[half + 1]; ++i) {
            const int32_t v = queried[i];
            for (int32_t a : {v, -v}) {
                if (!run.has_job(a) || !run.valid_variable(v)) continue;
                run.store->each(code_of(a), [&](int32_t c) {
                    const int32_t u = c >> 1;
                    const int32_t f = literal_of(c);
                    if ((f > 0) != (a > 0) && run.settled_by_other_side(a, f)) return;
                    if (a > 0 && f > 0)
                        on_requires(v, u);
                    else if (a > 0)
                        on_excludes(std::min(v, u), std::max(v, u));
                    else if (f > 0)
                        on_atleastone(std::min(v, u), std::max(v, u));
                    else
                        on_crosscheck(u, v);
                });
                if (!take) continue;
                taken += run.store->release(code_of(a));
                if (taken < (size_t{1} << 24)) continue;
                taken = 0;
#ifdef __GLIBC__
                malloc_trim(0);
#endif
            }
        }
    };
    auto count = [&](int half) {
        visit(
            half, false, [&](int32_t, int32_t) { ++arcs[half]; },
            [&](int32_t x, int32_t) { excludes.count(half, x); },
            [&](int32_t x, int32_t) { atleastone.count(half, x); },
            [&](int32_t x, int32_t) { crosscheck.count(half, x); });
    };
    side_by_side(parallel, [&] { count(1); }, [&] { count(0); });
    excludes.allocate();
    atleastone.allocate();
    crosscheck.allocate();
    // The second half's arcs wait in blocks of their own, each let go once appended: sizing the
    // result for both halves at once would write every page of it on this thread first, and one
    // list for the second half would be held twice at the end.
    constexpr size_t kBlock = size_t{1} << 20;
    result.requires.reserve(arcs[0] + arcs[1]);
    std::vector<std::vector<VarPair>> upper;
    auto place = [&](int half) {
        visit(
            half, true,
            [&](int32_t x, int32_t y) {
                if (half == 0) {
                    result.requires.emplace_back(x, y);
                    return;
                }
                if (upper.empty() || upper.back().size() == kBlock)
                    upper.emplace_back().reserve(kBlock);
                upper.back().emplace_back(x, y);
            },
            [&](int32_t x, int32_t y) { excludes.place(half, x, y); },
            [&](int32_t x, int32_t y) { atleastone.place(half, x, y); },
            [&](int32_t x, int32_t y) { crosscheck.place(half, x, y); });
    };
    side_by_side(parallel, [&] { place(1); }, [&] { place(0); });
    for (std::vector<VarPair>& block : upper) {
        result.requires.insert(result.requires.end(), block.begin(), block.end());
        std::vector<VarPair>().swap(block);
    }
    auto sort = [&](int half) {
        excludes.sort_rows(half);
        atleastone.sort_rows(half);
        crosscheck.sort_rows(half);
    };
    side_by_side(parallel, [&] { sort(1); }, [&] { sort(0); });
}

// With several workers, nearly every formula with clauses of three or more literals needs the
// solvers at its first jobs, and every worker would wait there while one made their formula
// (half a second on the largest). It is made instead while the graph is built, on the thread
// that then runs the last worker: no more threads run than were asked for, and that worker's
// solver takes the heap that elimination freed, as when a worker made the formula itself.
class EarlyWorker {
public:
    explicit EarlyWorker(Run& run) : run_(run) {}
    EarlyWorker(const EarlyWorker&) = delete;
    EarlyWorker& operator=(const EarlyWorker&) = delete;
    ~EarlyWorker() {
        if (!thread_.joinable()) return;
        hand(nullptr);
        thread_.join();
    }

    void start() {
        if (run_.planned < 2 || run_.mig->weak_edges == 0) return;
        try {
            thread_ = std::thread([this] { body(); });
        } catch (const std::system_error&) {
            // no thread: the first job that needs a solver makes the formula
        }
    }
    bool started() const { return thread_.joinable(); }
    // Gives the thread its worker, w's loop to run once the formula is made, and hands the
    // thread over to be joined with the others; with nullptr it ends then and stays here.
    std::thread hand(BuildWorker* w) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            worker_ = w;
            handed_ = true;
        }
        handed_cv_.notify_one();
        return w ? std::move(thread_) : std::thread();
    }

private:
    void body() {
        try {
            std::call_once(run_.solver_formula_once, [this] { run_.make_solver_formula(); });
        } catch (...) {
            // out of memory: the first worker that needs the formula tries again and reports it
        }
        BuildWorker* w = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            handed_cv_.wait(lock, [this] { return handed_; });
            w = worker_;
        }
        if (w) run_.worker_thread(*w);
    }

    Run& run_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable handed_cv_;
    BuildWorker* worker_ = nullptr;
    bool handed_ = false;
};

void build(const DimacsFormula& formula, const GlobalBackbone& backbone,
           const std::vector<int32_t>& queried, const GraphBuildOptions& options,
           GraphBuildResult& result, Run& run) {
    const int32_t n = formula.num_variables < 0 ? 0 : formula.num_variables;
    run.queried = queried;
    std::sort(run.queried.begin(), run.queried.end());
    run.is_queried.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t v : run.queried)
        if (run.valid_variable(v)) {
            run.is_queried[v] = 1;
            run.valid_queried.push_back(v);
        }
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

    std::vector<int8_t>& values = run.values;
    values.assign(static_cast<size_t>(n) + 1, 0);
    for (int32_t l : backbone.literals) {
        const int32_t v = std::abs(l);
        if (v >= 1 && v <= n) values[v] = l > 0 ? 1 : -1;
    }
    run.incremental = options.detector == "one" || options.detector == "simple";

    std::unique_ptr<Mig> mig;
    std::unique_ptr<ReachIndex> reach_index;
    EarlyWorker early(run);
    if (options.mig && run.incremental) {
        const auto t0 = Clock::now();
        mig = std::make_unique<Mig>(n, formula.clauses, values);
        run.mig = mig.get();
        early.start();
        reach_index = std::make_unique<ReachIndex>(*mig);
        reach_index->restrict_members(run.is_queried);  // jobs look at queried literals only
        run.reach_index = reach_index.get();
        result.mig_used = true;
        result.mig_clauses = static_cast<uint64_t>(mig->num_clauses());
        result.strong_edges = mig->strong_edges;
        result.weak_edges = mig->weak_edges;
        result.build_seconds = seconds_between(t0, Clock::now());
    }
    schedule(run, n, mig.get());
    run.store = std::make_unique<ResultStore>(n);
    if (mig) {
        // Without clauses of three or more literals, propagation leaves no candidates to sample.
        if (mig->weak_edges > 0)
            run.hubs = std::make_unique<HubStore>(n, 2 * static_cast<size_t>(n) + 2, options.hub_after);
        for (auto it = run.jobs.rbegin(); it != run.jobs.rend(); ++it)
            if (run.valid_variable(std::abs(*it))) run.cover_list.push_back(*it);
        // Room for every model that filling the pool may make, within the pool's limits.
        const size_t row_bytes = 8 * ((run.valid_queried.size() + 63) / 64) + 1;
        const size_t capacity =
            std::min({kPoolModels, std::max<size_t>(64, kPoolBytes / row_bytes),
                      run.greedy_models() + run.cover_list.size()});
        run.coverage = std::make_unique<CoveragePool>(run.valid_queried, n, capacity);
    }

    const size_t all_rings_words = std::clamp<size_t>(
        kWitnessBytes / (8 * std::max<size_t>(1, run.valid_queried.size())), 4, kWitnessWords);
    const size_t witness_words = std::max<size_t>(4, all_rings_words / static_cast<size_t>(planned));
    // Workers, each with its own solver over one shared formula.
    const auto setup_start = Clock::now();
    // Plain jobs all need the solver: their formula is made now, so that a failure stops the run
    // before it starts.
    if (!mig) run.make_solver_formula();
    std::vector<std::unique_ptr<BuildWorker>> workers;
    for (int32_t i = 0; i < planned; ++i) {
        auto w = std::make_unique<BuildWorker>();
        w->code_bits.assign((2 * static_cast<size_t>(n) + 2 + 63) / 64, 0);
        if (mig) {
            w->repair_budget = RepairBudget(kRepairBudget, kRepairWork);
            w->scratch = std::make_unique<MigScratch>(*mig);
            w->pool = std::make_unique<WitnessPool>(run.valid_queried, n, witness_words);
            w->id = i;
            w->rng.seed(static_cast<uint32_t>(i) + 1);
            w->candidate_marks.assign(static_cast<size_t>(n) + 1, 0);
            const size_t codes = 2 * static_cast<size_t>(n) + 2;
            w->known.reset(codes);
            w->passed_on.reset(codes);
            w->in_round.reset(codes);
            w->below.reset(codes);
            w->shadowed.reset(codes);
            w->again.reset(codes);
            w->quiet.reset(codes);
            w->earlier_bits.assign((codes + 63) / 64, 0);
            w->assigned_bits.assign((codes + 63) / 64, 0);
            w->agreeing_bits.assign((codes + 63) / 64, 0);
        }
        w->api = std::make_unique<keelscan::KeelScanAPI>();
        w->api->set_run_control(run.control);
        // Graph jobs often need no solver at all: a worker builds its solver at its first call.
        const int r = mig ? 0 : run.attach_solver(*w);
        if (w->pool) run.rings.push_back(w->pool.get());
        workers.push_back(std::move(w));
        if (r != 0) return;
    }
    if (mig) result.setup_seconds = seconds_between(setup_start, Clock::now());
    if (run.control->stop_requested()) {
        result.status = 130;
        result.message = kStopped;
        return;
    }

    // Start.
    run.next.store(0);
    run.done.store(0);
    run.stop.store(false);
    const auto jobs_start = Clock::now();
    cv::RunControl& control = *run.control;
    // With the or-graph every variable has two jobs.
    control.stage("main loop", run.jobs.size(), &run.done, options.or_graph ? "jobs" : "variables");
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(planned));  // a handed thread must not be lost to a failed push
    {
        ThreadJoiner joiner{threads, run.stop};
        if (planned == 1) {
            run.guarded_loop(*workers[0]);
        } else {
            std::string failure;
            for (int32_t i = 0; i < planned; ++i) {
                try {
                    BuildWorker* w = workers[i].get();
                    if (i + 1 == planned && early.started()) {
                        threads.push_back(early.hand(w));
                        continue;
                    }
                    threads.emplace_back([&run, w] { run.worker_thread(*w); });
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
            // This thread alone may ask the host about a stop and print: it polls while the
            // workers run, and they see the request at their next job or solver decision.
            // The last worker to leave wakes it at once, so a short run does not wait for a poll.
            if (started > 0) {
                std::unique_lock<std::mutex> lock(run.exit_mutex);
                while (run.exited < started) {
                    lock.unlock();
                    if (control.stop_requested()) break;
                    lock.lock();
                    run.exited_cv.wait_for(lock, std::chrono::milliseconds(100),
                                           [&] { return run.exited >= started; });
                }
            }
            for (auto& t : threads) t.join();
        }
    }
    control.finish_stage();
    if (mig) {
        result.jobs_seconds = seconds_between(jobs_start, Clock::now());
        result.setup_seconds += run.lazy_setup_seconds;
    }
    if (control.stopped() && (result.status != 0 || run.done.load() < run.jobs.size())) {
        result.status = 130;
        result.message = kStopped;
    }
    if (result.status != 0) return;

    result.sample_repairs = run.sample_repairs_tried.load();
    for (const auto& w : workers) {
        result.backbone_calls += w->backbone_calls;
        result.sampled_models += w->sampled_models;
        result.seed_models += w->seed_models;
        result.solver_calls += w->solver_calls();
        result.solver_instances += static_cast<uint64_t>(w->api->solver_instances());
        result.jobs += w->jobs;
        result.jobs_without_solver += w->jobs_without_solver;
        result.forced_by_propagation += w->forced_by_propagation;
        result.literals_in_reach += w->literals_in_reach;
        result.refuted_by_witness += w->refuted_by_witness;
        result.refuted_by_hub += w->refuted_by_hub;
        result.hub_models += w->hub_models;
        result.repairs += w->repairs;
        result.refuted_by_repair += w->refuted_by_repair;
        result.repaired_pool_models += w->repaired_pool_models;
        result.completions += w->completions;
        result.completed_samples += w->completed;
        result.completion_thread_seconds += w->completion_seconds;
        result.probes += w->probes;
        result.proved_by_probing += w->proved_by_probing;
        result.inherited += w->inherited;
        result.deferred_units += w->deferred_units;
        result.candidates_to_solver += w->candidates_to_solver;
        result.proved_candidates += w->proved_candidates;
        result.refuted_candidates += w->refuted_candidates;
        result.solver_solutions += w->solver_solutions;
        result.graph_work += w->graph_work;
        result.graph_thread_seconds += w->graph_thread_seconds;
        result.filter_thread_seconds += w->filter_thread_seconds;
        result.solver_thread_seconds += w->solver_thread_seconds;
        result.sampling_thread_seconds += w->sampling_thread_seconds;
        result.repair_thread_seconds += w->repair_thread_seconds;
        result.pool_thread_seconds += w->pool_thread_seconds;
    }
    workers.clear();
#ifdef __GLIBC__
    // The solvers lie in the heaps of the worker threads: handed back now, where the lists
    // collected below would not take their place.
    malloc_trim(0);
#endif
    result.hubs = run.hubs ? run.hubs->hubs() : 0;
    if (mig) {
        result.possible_candidates = (q * (q - 1) / 2 + q * (q - 1)) * (options.or_graph ? 2 : 1);
    }
    collect_pairs(run, result, planned > 1);
}

}  // namespace

namespace {
uint64_t load(const uint64_t& x) { return __atomic_load_n(&x, __ATOMIC_RELAXED); }
void store(uint64_t& x, uint64_t v) { __atomic_store_n(&x, v, __ATOMIC_RELAXED); }
}  // namespace

WitnessPool::WitnessPool(const std::vector<int32_t>& variables, int32_t n, size_t max_words)
    : block_(max_words >= 8 ? 8 : 4), max_words_(std::max(block_, max_words)), words_(block_),
      stored_(variables), row_(static_cast<size_t>(n < 0 ? 0 : n) + 1, -1),
      // calloc: the pages of planes never written are never touched.
      bits_(static_cast<uint64_t*>(std::calloc(std::max<size_t>(1, max_words_ * stored_.size()), 8))),
      seq_(max_words_, 0), valid_(max_words_, 0), used_(max_words_, 0) {
    if (!bits_) throw std::bad_alloc();
    for (size_t i = 0; i < stored_.size(); ++i) row_[static_cast<size_t>(stored_[i])] = static_cast<int32_t>(i);
}

size_t WitnessPool::words() const { return __atomic_load_n(&words_, __ATOMIC_ACQUIRE); }

void WitnessPool::add(const std::vector<uint8_t>& model) {
    const size_t slots = 64 * words_;
    if (full_) {
        // A second chance for the used ones, within one pass.
        for (size_t steps = 0; steps < slots; ++steps) {
            const uint64_t b = uint64_t{1} << (next_ & 63);
            if (!(load(used_[next_ >> 6]) & b)) break;
            __atomic_fetch_and(&used_[next_ >> 6], ~b, __ATOMIC_RELAXED);
            next_ = (next_ + 1) % slots;
        }
    }
    const size_t word = next_ >> 6;
    const uint64_t bit = uint64_t{1} << (next_ & 63);
    uint64_t* plane = &bits_[(word / block_) * block_ * stored_.size() + word % block_];
    // Odd while the word's slots change: a reader on another thread skips them meanwhile.
    const uint64_t seq = seq_[word];
    store(seq_[word], seq + 1);
    __atomic_thread_fence(__ATOMIC_RELEASE);
    for (size_t i = 0; i < stored_.size(); ++i) {
        const size_t v = static_cast<size_t>(stored_[i]);
        uint64_t& b = plane[block_ * i];
        store(b, v < model.size() && model[v] ? load(b) | bit : load(b) & ~bit);
    }
    store(valid_[word], valid_[word] | bit);
    __atomic_fetch_and(&used_[word], ~bit, __ATOMIC_RELAXED);
    __atomic_store_n(&seq_[word], seq + 2, __ATOMIC_RELEASE);
    if (++next_ < slots) return;
    if (words_ + block_ <= max_words_) {
        __atomic_store_n(&words_, words_ + block_, __ATOMIC_RELEASE);
    } else {
        next_ = 0;
        full_ = true;
    }
}

void WitnessPool::prefetch(int32_t f) const {
    const int32_t rf = row_[static_cast<size_t>(std::abs(f))];
    if (rf < 0) return;
    const size_t words_in_use = words();
    for (size_t first = 0; first < words_in_use; first += block_)
        __builtin_prefetch(block(first, rf));
}

bool WitnessPool::refutes(int32_t a, int32_t f, bool own) {
    const int32_t ra = row_[static_cast<size_t>(std::abs(a))];
    const int32_t rf = row_[static_cast<size_t>(std::abs(f))];
    if (ra < 0 || rf < 0) return false;
    const uint64_t flip_a = a < 0 ? ~uint64_t{0} : 0;
    const uint64_t flip_f = f > 0 ? ~uint64_t{0} : 0;
    const size_t words_in_use = words();
    for (size_t first = 0; first < words_in_use; first += block_) {
        const uint64_t* block_a = block(first, ra);
        const uint64_t* block_f = block(first, rf);
        for (size_t k = 0; k < block_; ++k) {
            const size_t word = first + k;
            // Another thread's ring may be writing a model into these slots: their bits are
            // taken only when no write began or ended while they were read.
            const uint64_t seq = own ? 0 : __atomic_load_n(&seq_[word], __ATOMIC_ACQUIRE);
            if (seq & 1) continue;
            const uint64_t hit =
                (load(block_a[k]) ^ flip_a) & load(valid_[word]) & (load(block_f[k]) ^ flip_f);
            if (!hit) continue;
            if (!own) {
                __atomic_thread_fence(__ATOMIC_ACQUIRE);
                if (load(seq_[word]) != seq) continue;
            }
            const uint64_t first_hit = hit & (~hit + 1);
            if (!(load(used_[word]) & first_hit)) __atomic_fetch_or(&used_[word], first_hit, __ATOMIC_RELAXED);
            return true;
        }
    }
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
    cv::RunControl own;  // without the caller's control: nothing stops the run early
    if (!options.control) own.show_progress(options.progress == 1, true);
    run.control = options.control ? options.control : &own;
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
