// Bounded variable elimination for the worker solvers. Jobs only ask about the queried
// variables, so every other variable may be resolved away when that grows the formula by at
// most a few clauses: the models of the result are exactly the models of the input restricted to the variables
// left (each extends to a model of the input), so no relation between queried variables
// changes, while every solver call has fewer variables to assign.
#pragma once

#include <cstdint>
#include <vector>

namespace graphwright {

struct EliminationResult {
    std::vector<std::vector<int32_t>> clauses;  // the reduced clauses, then the fixed units
    int32_t eliminated = 0;                     // variables resolved away
};

// `values`: n + 1 entries, +1 core, -1 dead, 0 free; fixed variables become units.
// `keep`: n + 1 entries, nonzero for a variable that must stay.
EliminationResult eliminate_variables(int32_t n, const std::vector<std::vector<int32_t>>& clauses,
                                      const std::vector<int8_t>& values,
                                      const std::vector<uint8_t>& keep);

}  // namespace graphwright
