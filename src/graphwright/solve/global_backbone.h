// The global backbone: literals true in every model of the formula (core and dead options).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cv {
class RunControl;
}

namespace graphwright {

struct DimacsFormula;

struct GlobalBackbone {
    bool satisfiable = false;
    // +1 core, -1 dead, 0 otherwise; num_variables + 1 entries, index 0 unused.
    std::vector<int8_t> value;
    // Backbone literals in ascending variable order.
    std::vector<int32_t> literals;
};

// Returns 0 (success), 3 (unsatisfiable formula, no message), 4 (solver failure, `error` set)
// or 130 (ended by a stop request of `control`, also inside a long solver call).
// `detector` is only validated: the global backbone always uses the rush-and-pray detector.
int32_t compute_global_backbone(const DimacsFormula& formula, const std::string& detector,
                                GlobalBackbone& backbone, std::string& error,
                                cv::RunControl* control = nullptr);

// Processor count reported by the system, or 1 when it reports none.
int32_t hardware_threads();

}  // namespace graphwright
