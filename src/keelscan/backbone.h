// Backbone detectors over the solver interface (internal to the library).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "keelscan/sat_solver.h"

namespace keelscan {

// A detector owns a fresh solver loaded with the formula and the candidate test literals:
// for a variable true in the first model the test literal is its negation, and so on. A test
// literal satisfied by any model is refuted; one that cannot be satisfied is proved.
class BackBone {
public:
    // `clauses` and `mask` must outlive the detector; a null mask makes every variable a
    // candidate.
    BackBone(int32_t n, const std::vector<LitSet>& clauses, double attention_weight, SolverKind kind,
             const std::vector<uint8_t>* mask = nullptr);
    virtual ~BackBone();
    BackBone(const BackBone&) = delete;
    BackBone& operator=(const BackBone&) = delete;

    // Loads the formula and finds the first model; false when unsatisfiable.
    virtual bool initialize();
    virtual void run() = 0;

    bool bump_and_solve(const Minisat::vec<Minisat::Lit>& assumptions);
    void discard_candidates();
    bool block_and_refine(bool retire_previous);

    // Backbone literals from the proved test literals, ascending by variable.
    void result_literals(std::vector<int32_t>& out) const;

    int32_t variables;
    const std::vector<LitSet>& clauses;
    double attention_weight;
    std::unique_ptr<SatSolver> solver;
    LiteralSet candidates;
    LiteralSet result;
    Minisat::vec<Minisat::Lit> discarded;
    const_infinite_LiteralSetIterator cursor;
    const std::vector<uint8_t>* mask;
    Minisat::vec<Minisat::Lit> no_assumptions;
    Minisat::vec<Minisat::Lit> clause;
    Minisat::vec<Minisat::Lit> selector_assumption;
    int selector = -2;
};

// Cheap guided solves first ("rush"), then blocking clauses that force a flip ("pray").
class RushAndPray : public BackBone {
public:
    using BackBone::BackBone;
    void run() override;
};

}  // namespace keelscan
