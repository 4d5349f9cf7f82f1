/*
 * Finds the literals that hold in every model by trying to refute one test literal per candidate
 * variable. initialize() loads the clauses and makes the opposite of the first model the candidate
 * set. run() then solves with hints and drops the candidates a model satisfies; once that stops
 * helping, it adds clauses that demand at least one candidate. When such a clause cannot be met,
 * the remaining candidates are proved and copied to `result`, so run() relies on initialize()
 * having returned true.
 */
#include "keelscan/backbone.h"

namespace keelscan {

BackBone::BackBone(int32_t n, const std::vector<LitSet>& clauses_, double weight, SolverKind kind,
                   const std::vector<uint8_t>* mask_)
    : variables(n),
      clauses(clauses_),
      attention_weight(weight),
      solver(SatSolver::create(kind)),
      candidates(2 * (size_t)n + 2),
      result(),
      cursor(candidates, 0),
      mask(mask_) {}

BackBone::~BackBone() = default;

bool BackBone::initialize() {
    solver->set_attention_weight(attention_weight);
    // Variable 0 is created as well, so that solver variables carry the formula's own numbers.
    for (int32_t i = 0; i <= variables; ++i) solver->new_var();
    for (const LitSet& c : clauses) {
        clause.clear();
        for (int code : c) clause.push(Minisat::toLit(code));
        solver->add_clause(clause);
    }
    clause.clear();
    if (!solver->solve()) return false;
    const auto& model = solver->model();
    const int32_t last = std::min<int32_t>(variables, model.size() - 1);
    for (int32_t i = 1; i <= last; ++i) {
        int value = Minisat::toInt(model[i]);
        // The model leaves this variable open, so neither of its values is forced.
        if (value == 2) continue;
        if (mask && ((size_t)i >= mask->size() || !(*mask)[(size_t)i])) continue;
        // true (0) gives the test literal -i, false (1) gives i
        candidates.insert(2 * i + (value == 0 ? 1 : 0));
    }
    return true;
}

bool BackBone::bump_and_solve(const Minisat::vec<Minisat::Lit>& assumptions) {
    solver->hint_candidates(candidates);
    return solver->solve(assumptions);
}

void BackBone::discard_candidates() {
    candidates.discard_from_model(solver->model(), variables, discarded);
    for (Minisat::Lit l : discarded) {
        solver->reset_activity(Minisat::var(l));
        solver->clear_hint(Minisat::var(l));
    }
}

bool BackBone::block_and_refine(bool retire_previous) {
    // The unit on the old selector satisfies the previous blocking clause for good.
    if (retire_previous && selector != -2) solver->add_unit(Minisat::toLit(selector));
    int32_t s = solver->new_var();
    selector = 2 * s;
    clause.clear();
    clause.push(Minisat::mkLit(s));
    // The count ends this loop, not the cursor, which keeps its place between calls.
    for (uint64_t k = candidates.size(); k > 0; --k) {
        ++cursor;
        clause.push(Minisat::toLit(*cursor));
    }
    solver->add_clause(clause);
    // With the selector assumed false, only a candidate can satisfy the clause.
    selector_assumption.clear();
    selector_assumption.push(~Minisat::mkLit(s));
    solver->hint_candidates(candidates);
    if (solver->solve(selector_assumption)) {
        discard_candidates();
        return false;
    }
    // No model flips any remaining candidate: all of them are proved.
    result = candidates;
    return true;
}

// A proved test literal is impossible, so its negation is reported: code 7, the literal -3, gives
// 3.
void BackBone::result_literals(std::vector<int32_t>& out) const {
    out.clear();
    for (int32_t i = 1; i <= variables; ++i) {
        if (result.contains(2 * i + 1))
            out.push_back(i);
        else if (result.contains(2 * i))
            out.push_back(-i);
    }
}

// A model found in the second loop satisfies at least one candidate, so each pass shrinks the set
// or ends the loop.
void RushAndPray::run() {
    while (!candidates.empty()) {
        uint64_t before = candidates.size();
        bump_and_solve(no_assumptions);
        discard_candidates();
        if (candidates.size() == before) break;
    }
    while (!candidates.empty()) {
        if (block_and_refine(true)) break;
    }
}

}  // namespace keelscan
