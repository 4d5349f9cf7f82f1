// Backbone library: the literals true in every model of a CNF formula, also under assumptions
// and restricted to chosen candidate variables. Literals are signed variable numbers (v, -v).
// Compute operations return 0 (satisfiable, done), 1 (unsatisfiable under the assumptions) or
// 2 (failure: nothing loaded, invalid assumption, or an exception inside the solver).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "keelscan/sat_solver.h"

namespace Glucose_3_0 {
class BinaryImplications;
class LearntExchange;
}

namespace keelscan {

// A formula prepared once for the sessions of many KeelScanAPI objects, which may run on
// different threads: its two-literal clauses stay in one read-only table that every session's
// solver reads in place; each session copies only the other clauses. Immutable once shared,
// except for what the sessions pass on through `learnts`, which is safe from any thread.
struct SharedFormula {
    // Clauses as for KeelScanAPI::load_formula; std::invalid_argument when a literal is not one
    // of the n variables.
    SharedFormula(int32_t n, const std::vector<std::vector<int32_t>>& clauses);
    ~SharedFormula();

    int32_t variables = 0;
    std::shared_ptr<const Glucose_3_0::BinaryImplications> binaries;
    std::vector<int> codes;       // literal codes of the other clauses, one clause after another
    std::vector<size_t> ends;     // one past the last code of each other clause
    std::vector<uint8_t> occurs;  // per variable: 1 when some clause holds it
    // Set before the formula is shared, for sessions on several threads: their solvers pass
    // short learnt clauses to each other through it.
    std::shared_ptr<Glucose_3_0::LearntExchange> learnts;

    size_t clause_count() const;
    // Every clause as a LitSet, for the detectors that build solvers of their own.
    std::vector<LitSet> lit_sets() const;
};

class KeelScanAPI {
public:
    KeelScanAPI();
    ~KeelScanAPI();
    KeelScanAPI(const KeelScanAPI&) = delete;
    KeelScanAPI& operator=(const KeelScanAPI&) = delete;

    bool set_solver(const std::string& name);
    std::string supported_solvers() const;

    // Clauses of signed literals; every literal must be nonzero with |e| <= n.
    bool load_formula(int32_t n, const std::vector<std::vector<int32_t>>& clauses);
    // The same from a formula shared with other objects; nothing of it is copied except the
    // clauses of more than two literals, into the session's solver.
    bool load_shared_formula(std::shared_ptr<const SharedFormula> formula);
    // Plain or gzip-compressed DIMACS.
    bool read_dimacs(const std::string& path);

    // Accepts "one", "simple", "rush", "rushandpray" and "flatland"; false before a load.
    bool create_backbone_detector(const std::string& name);
    // Builds the incremental session's solver once per load.
    bool prepare_incremental();
    void set_attention_weight(double w);
    // The run whose stop request ends a computation early with failure (2); null for none.
    void set_run_control(cv::RunControl* control);

    int32_t get_max_variable() const;
    bool is_satisfiable() const;
    int32_t solver_instances() const;

    // Global backbone in ascending variable order (kept until reload or a new detector).
    std::vector<int32_t> compute_backbone();
    int compute_backbone(std::vector<int32_t>& out);

    // Backbone under assumptions with a fresh solver; `mask` (one byte per variable, nonzero =
    // candidate, index 0 unused) restricts the candidates; nullptr means every variable.
    std::vector<int32_t> compute_backbone_with_assumptions(const std::vector<int32_t>& assumptions);
    int compute_backbone_with_assumptions(const std::vector<int32_t>& assumptions,
                                          std::vector<int32_t>& out);
    int compute_backbone_with_assumptions(const std::vector<int32_t>& assumptions,
                                          std::vector<int32_t>& out,
                                          const std::vector<uint8_t>* mask);

    // The same through the incremental session.
    int compute_backbone_incremental(const std::vector<int32_t>& assumptions,
                                     std::vector<int32_t>& out,
                                     const std::vector<uint8_t>* mask);
    // Through the session, testing only the polarities `marks` allows per variable (bit 0: v may
    // be a backbone literal, bit 1: -v may). Every model found is appended to `models` (when
    // not null) as n + 1 bytes, 1 for a true variable, index 0 being 0.
    int compute_backbone_incremental_literals(const std::vector<int32_t>& assumptions,
                                              std::vector<int32_t>& out,
                                              const std::vector<uint8_t>& marks,
                                              std::vector<std::vector<uint8_t>>* models);
    // Completes the literals that the solver assigned for a model (the assumptions, the steered
    // ones and all they propagate) to a model of the formula, n + 1 bytes: true when it did.
    using Completion =
        std::function<bool(const std::vector<int32_t>& assigned, std::vector<uint8_t>& model)>;
    // One model of the session under `assumptions`, steered to make as many literals of
    // `against` false as it can (n + 1 bytes as above). 0: found, 1: unsatisfiable, 2: failure.
    // With `complete`, the solver stops once it has steered, and the completion may supply the
    // rest of the model.
    int sample_model(const std::vector<int32_t>& assumptions, const std::vector<int32_t>& against,
                     std::vector<uint8_t>& model, const Completion* complete = nullptr);
    // Like sample_model, but the model must make at least one literal of `one_of` false;
    // 3: there is no such model, so every literal of `one_of` holds under `assumptions`.
    int sample_model_or_prove(const std::vector<int32_t>& assumptions,
                              const std::vector<int32_t>& against,
                              const std::vector<int32_t>& one_of, std::vector<uint8_t>& model,
                              const Completion* complete = nullptr);

    // Prints the last global result on cv::out().
    void print_backbone();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

bool parse_solver_kind(const std::string& name, SolverKind& kind);
std::string solver_kind_name(SolverKind kind);
std::string supported_solver_names();
bool is_unversioned_solver_name(const std::string& name);

}  // namespace keelscan
