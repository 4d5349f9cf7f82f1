// classify(path, filter) of the engine API, under the engine's guard.
#include <string>

#include "graphwright/api.h"
#include "graphwright/filter/classifier.h"

namespace graphwright {

// Runs the file classification under run_guarded and reports its outcome in the result. The short
// overload passes local out-parameters to the long one and discards them.
ClassifyResult classify(const std::string& path, const FilterOptions& filter) {
    ExitCode code = ExitCode::Success;
    std::string message;
    return classify(path, filter, code, message);
}

ClassifyResult classify(const std::string& path, const FilterOptions& filter, ExitCode& code, std::string& message) {
    ClassifyResult result;
    message.clear();
    code = ExitCode::Success;
    bool finished = run_guarded([&]() { return "classify '" + path + "'"; }, code, message,
                                [&]() { result = classify_file_unguarded(path, filter); });
    if (finished) {
        // A finished run may still have failed, so its own exit code is passed on.
        code = result.exit_code;
        copy_message(message, result.message);
    } else {
        // Discards partial data when the guard stopped the run.
        result = ClassifyResult{};
        result.exit_code = code;
        copy_message(result.message, message);
    }
    return result;
}

}  // namespace graphwright
