// classify(path, filter) of the engine API: the classification of a DIMACS file, without files.
#include <string>

#include "graphwright/api.h"
#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"

namespace graphwright {

namespace {

void classify_file(const std::string& path, const FilterOptions& filter, ClassifyResult& result) {
    GenerateOptions options;
    options.filter = filter;
    std::string invalid = validate_options(options);
    if (!invalid.empty()) {
        result.exit_code = ExitCode::Usage;
        result.message = invalid;
        return;
    }
    std::string resolved = path, error;
    if (!path_exists(path, error) && error.empty()) {
        std::string with_extension = path + ".dimacs", ignored;
        if (path_exists(with_extension, ignored)) resolved = with_extension;
    }
    DimacsFormula formula;
    if (!read_dimacs(resolved, formula, error)) {
        result.exit_code = ExitCode::Input;
        result.message = error;
        return;
    }
    Classification c = classify(formula, filter, ClassifyContext{false, path});
    result.profile = c.profile;
    result.how = c.how;
    result.evidence = c.evidence;
    if (c.error != 0) {
        result.exit_code = static_cast<ExitCode>(c.error);
        result.message = c.error_message;
        result.warnings = c.warnings;
        return;
    }
    apply_merges(formula, c, filter);
    result.warnings = c.warnings;
    result.variables.reserve(static_cast<std::size_t>(formula.num_variables));
    for (std::int32_t v = 1; v <= formula.num_variables; ++v) {
        const VarInfo& info = c.vars[v];
        ClassifiedVariable row;
        row.dimacs_var = v;
        row.name = formula.names[v];
        if (info.decision == Decision::KEPT || info.decision == Decision::PENDING) row.output_name = info.output_name;
        row.var_class = to_string(info.var_class);
        row.decision = decision_text(c, v);
        row.rule = info.rule;
        result.variables.push_back(std::move(row));
    }
}

}  // namespace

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
                                [&]() { classify_file(path, filter, result); });
    if (finished) {
        code = result.exit_code;
        copy_message(message, result.message);
    } else {
        result = ClassifyResult{};
        result.exit_code = code;
        copy_message(result.message, message);
    }
    return result;
}

}  // namespace graphwright
