// The engine's analysis run: read, classify, solve, write and check one DIMACS formula.
#pragma once

#include "graphwright/api.h"

namespace graphwright {

// Runs every stage in order; failures come back as the result's exit code and message.
GenerateResult run_generate(const GenerateRequest& request);

}  // namespace graphwright
