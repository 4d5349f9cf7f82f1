/*
 * Runs the solver once for the literals that hold in every model and maps its status to an exit
 * code. The outputs are cleared first, so an early error return leaves an empty backbone. On
 * success the literal list also fills a table indexed by variable.
 */
#include "graphwright/solve/global_backbone.h"

#include <cstdlib>
#include <thread>

#include "entry/run_control.h"
#include "graphwright/dimacs.h"
#include "graphwright/options.h"
#include "keelscan/keelscan.h"

namespace graphwright {

int32_t hardware_threads() {
    const unsigned c = std::thread::hardware_concurrency();
    return c == 0 ? 1 : static_cast<int32_t>(c);
}

int32_t compute_global_backbone(const DimacsFormula& formula, const std::string& detector,
                                GlobalBackbone& backbone, std::string& error, cv::RunControl* control) {
    backbone.satisfiable = false;
    backbone.literals.clear();
    // A negative variable count is taken as 0, which leaves just the entry for index 0.
    backbone.value.assign(static_cast<size_t>(formula.num_variables < 0 ? 0 : formula.num_variables) + 1, 0);

    keelscan::KeelScanAPI api;
    api.set_run_control(control);
    // The run's detector is only validated; the global backbone always uses rush-and-pray.
    const bool ok = api.load_formula(formula.num_variables, formula.clauses) &&
                    api.create_backbone_detector(detector) &&
                    api.create_backbone_detector("rush");
    // The chain stops at the first step that fails, so a rejected `detector` never gets as far as
    // selecting rush.
    if (!ok) {
        error = "the solver could not load the formula '" + formula.path + "' with the detector '" +
                detector + "'. Use the detector 'one' (default) or 'rush'.";
        return 4;
    }
    switch (api.compute_backbone(backbone.literals)) {
        case 0:
            backbone.satisfiable = true;
            // A literal of -7 gives value[7] = -1, and variables that no literal names keep the 0
            // from the reset.
            for (int32_t l : backbone.literals) backbone.value[std::abs(l)] = l > 0 ? 1 : -1;
            return 0;
        case 1:
            backbone.literals.clear();
            return 3;
        default:
            // The stop request is tested first, or it would be reported as an internal error.
            if (control && control->stopped()) {
                backbone.literals.clear();
                error = "the global backbone was stopped by a stop request.";
                return static_cast<int32_t>(ExitCode::Interrupted);
            }
            error = "the solver failed while computing the global backbone of '" + formula.path +
                    "'. This is an internal error: please report it with the input file.";
            return 4;
    }
}

}  // namespace graphwright
