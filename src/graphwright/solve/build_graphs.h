// The main loop: for every queried variable, the literals forced by assuming it true (and,
// with the or-graph, false), turned into requires/excludes/at-least-one relations. Work is
// spread over worker threads, each with its own backbone library instance.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cv {
class RunControl;
}

namespace graphwright {

struct DimacsFormula;
struct GlobalBackbone;

struct GraphBuildOptions {
    int32_t threads = 1;
    std::string detector = "one";
    bool or_graph = false;
    bool mig = true;
    int32_t progress = 2;  // a Progress value; only On (1) prints, and only without `control`
    // Steered models are completed by repairs when the solvers keep at least this many
    // variables; the solver completes those of smaller formulas faster.
    uint64_t complete_from = 2048;
    // A candidate literal that this many steered models had to refute becomes a hub: models
    // where it is false are kept for good, and refute it for every job literal true in one.
    // 0: never.
    uint32_t hub_after = 16;
    // The run's stop request and progress line; null: none to stop, progress by `progress`.
    // A stop ends the loop, also inside a long solver call, with status 130.
    cv::RunControl* control = nullptr;
};

using VarPair = std::pair<int32_t, int32_t>;

struct GraphBuildResult {
    int32_t status = 0;
    std::string message;
    std::vector<std::string> warnings;
    std::vector<VarPair> requires;  // arc (v, w): v requires w
    std::vector<VarPair> excludes;    // edge (v, w), v < w
    std::vector<VarPair> atleastone;  // edge (v, w), v < w
    std::vector<VarPair> or_graph_crosscheck;  // arc (w, v) found assuming v false
    // Every call into the backbone library: backbone calls, sampled models and pool models.
    uint64_t solver_calls = 0;
    uint64_t backbone_calls = 0;
    uint64_t sampled_models = 0;  // models steered against a job's candidates
    uint64_t seed_models = 0;     // models made for the coverage pool
    uint64_t solver_instances = 0;
    int32_t threads_used = 0;
    bool mig_used = false;
    uint64_t mig_clauses = 0;
    uint64_t strong_edges = 0;
    uint64_t weak_edges = 0;
    uint64_t jobs = 0;
    uint64_t jobs_without_solver = 0;
    uint64_t forced_by_propagation = 0;
    uint64_t literals_in_reach = 0;
    uint64_t refuted_by_witness = 0;
    uint64_t refuted_by_hub = 0;  // ... by the models of hubs
    uint64_t hubs = 0;
    uint64_t hub_models = 0;      // models made for new hubs (seed models too)
    uint64_t repairs = 0;            // candidates a job tried to refute by flipping a model
    uint64_t refuted_by_repair = 0;  // ... and candidates refuted that way
    uint64_t sample_repairs = 0;     // of the repairs, those started from a sampled model
    uint64_t repaired_pool_models = 0;  // pool models made by repair instead of the solver
    uint64_t completions = 0;        // sampled models the solver left to repairs once steered
    uint64_t completed_samples = 0;  // ... of those, completed by repairs
    uint64_t probes = 0;             // failed-literal probes made
    uint64_t proved_by_probing = 0;  // literals in reach proved forced by a probe
    // Literals in reach taken from the finished result of a requirement the job proved.
    uint64_t inherited = 0;
    // Units of jobs a worker put off while another worker proved what they require.
    uint64_t deferred_units = 0;
    uint64_t candidates_to_solver = 0;  // literals handed to backbone calls
    uint64_t proved_candidates = 0;     // ... of those, proved forced
    uint64_t refuted_candidates = 0;    // ... of those, refuted by a model
    uint64_t solver_solutions = 0;
    uint64_t possible_candidates = 0;
    uint64_t graph_work = 0;
    bool solver_formula = false;        // made only once a job needed a solver
    uint64_t eliminated_variables = 0;  // resolved away before the workers' solvers were built
    uint64_t solver_variables = 0;      // the variables left to the solvers
    uint64_t solver_clauses = 0;        // clauses each worker's solver was given
    double build_seconds = 0;
    double setup_seconds = 0;
    double jobs_seconds = 0;
    double graph_thread_seconds = 0;
    double filter_thread_seconds = 0;
    double solver_thread_seconds = 0;
    double sampling_thread_seconds = 0;  // ... of that, models sampled to refute candidates
    double completion_thread_seconds = 0;  // ... of that, completing them by repairs
    double repair_thread_seconds = 0;    // refuting candidates by repaired models, in filter time
    double pool_thread_seconds = 0;      // models made for the coverage pool
};

// A worker's ring of the models its solver made, over the stored variables, in planes of
// `block` words (64 models each) a variable: bit k of a variable's words in a plane is its
// value in that plane's slot k. A new model writes one plane, each variable's words next to
// the next one's; a query reads a cache line of each of its two variables per plane. The ring
// starts with one plane and grows by one, up to `max_words` words a variable, each time it
// fills. Once full, a new model replaces the next one that has refuted nothing since the
// ring's last pass over it: models that refute candidates of one job often refute those of
// many. Nothing refutes a literal of a variable that is not stored.
// Only its worker adds models, while any thread may query: a query skips the slots of a word
// while a model is written into it, so that it never sees parts of two models as one.
class WitnessPool {
public:
    WitnessPool(const std::vector<int32_t>& variables, int32_t n, size_t max_words);
    WitnessPool(const WitnessPool&) = delete;
    WitnessPool& operator=(const WitnessPool&) = delete;

    // On the worker's thread only.
    void add(const std::vector<uint8_t>& model);
    // True when a stored model has literal a true and literal f false; that model counts as
    // used. `own`: on the worker's thread, which needs no check for a model being written.
    bool refutes(int32_t a, int32_t f, bool own);
    // Starts loading what refutes() reads of f's rows.
    void prefetch(int32_t f) const;

    size_t words() const;  // a variable's words in the planes in use
    bool full() const { return full_; }  // on the worker's thread

private:
    // The words of `row` in the plane that starts at word `first`.
    const uint64_t* block(size_t first, int32_t row) const {
        return &bits_[first * stored_.size() + block_ * static_cast<size_t>(row)];
    }

    const size_t block_;  // words a variable in each plane: 8 (a cache line), 4 for a small ring
    const size_t max_words_;
    size_t words_;        // read by other threads
    std::vector<int32_t> stored_;  // the variables, in row order
    std::vector<int32_t> row_;     // per variable, its row, or -1
    struct Free {
        void operator()(uint64_t* p) const { std::free(p); }
    };
    std::unique_ptr<uint64_t[], Free> bits_;  // every plane the ring may grow to
    // Per word of slots: odd while a model is written there, and the slots that hold a model,
    // and those that refuted a candidate since the last pass.
    std::vector<uint64_t> seq_, valid_, used_;
    size_t next_ = 0;
    bool full_ = false;
};

// "'name' (variable v)" or "variable v".
std::string describe_variable(const DimacsFormula& formula, int32_t v);

GraphBuildResult build_graphs(const DimacsFormula& formula, const GlobalBackbone& backbone,
                              const std::vector<int32_t>& queried,
                              const GraphBuildOptions& options);

}  // namespace graphwright
