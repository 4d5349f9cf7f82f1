// Why a fact holds: a smallest-by-deletion set of clauses that, together with assumed literals,
// has no model.
#pragma once

#include <cstdint>
#include <vector>

namespace graphwright {

struct UnsatCore {
    enum class Status { Satisfiable, Unsatisfiable, Unknown };
    Status status = Status::Unknown;
    // Unsatisfiable: indices into the explained clauses, ascending.
    std::vector<std::size_t> clauses;
    // Whether every clause of `clauses` was shown to be needed; false when the time ran out
    // first (the set is then smaller than the first core, but perhaps not minimal).
    bool minimal = false;
    // Satisfiable: one model, n + 1 entries (index 0 unused), 1 true and 0 false.
    std::vector<std::int8_t> model;
    std::uint64_t solver_calls = 0;
};

// Clauses over variables 1..n in signed literals. `fixed` clauses are taken as given and never
// part of an answer; `assumptions` are literals assumed true. After the first unsatisfiable
// solve, each clause of the core is tried without it (deletion), and the final conflict of
// every unsatisfiable try shrinks the core at once. Stops minimising after `seconds`; an
// unknown status means even the first solve did not finish in time.
UnsatCore minimal_unsat_core(std::int32_t n, const std::vector<std::vector<std::int32_t>>& clauses,
                             const std::vector<std::vector<std::int32_t>>& fixed,
                             const std::vector<std::int32_t>& assumptions, double seconds);

}  // namespace graphwright
