// The classification of a DIMACS file as the engine API reports it, without writing files.
#include <string>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"

namespace graphwright {

// Validates the options, reads the formula, classifies it and applies the merges that precede
// solving, then builds one row per variable. Each failing step returns at once with an exit code
// and message.
ClassifyResult classify_file_unguarded(const std::string& path, const FilterOptions& filter) {
    ClassifyResult result;
    GenerateOptions options;
    options.filter = filter;
    std::string invalid = validate_options(options);
    if (!invalid.empty()) {
        result.exit_code = ExitCode::Usage;
        result.message = invalid;
        return result;
    }
    std::string resolved = path, error;
    // The extension is tried only if the path is missing without an error; otherwise reading
    // reports the original path.
    if (!path_exists(path, error) && error.empty()) {
        std::string with_extension = path + ".dimacs", ignored;
        if (path_exists(with_extension, ignored)) resolved = with_extension;
    }
    DimacsFormula formula;
    if (!read_dimacs(resolved, formula, error)) {
        result.exit_code = ExitCode::Input;
        result.message = error;
        return result;
    }
    Classification c = classify(formula, filter, ClassifyContext{false, path});
    result.profile = c.profile;
    result.how = c.how;
    result.evidence = c.evidence;
    // Checked before the merges, which need a complete classification.
    if (c.error != 0) {
        result.exit_code = static_cast<ExitCode>(c.error);
        result.message = c.error_message;
        result.warnings = c.warnings;
        return result;
    }
    apply_merges(formula, c, filter);
    result.warnings = c.warnings;
    result.variables.reserve(static_cast<std::size_t>(formula.num_variables));
    // The bound is read after apply_merges, which may have added variables.
    for (std::int32_t v = 1; v <= formula.num_variables; ++v) {
        const VarInfo& info = c.vars[v];
        ClassifiedVariable row;
        row.dimacs_var = v;
        row.name = formula.names[v];
        // Dropped and merged variables get an empty output name. PENDING can remain because
        // nothing is solved here.
        if (info.decision == Decision::KEPT || info.decision == Decision::PENDING) row.output_name = info.output_name;
        row.var_class = to_string(info.var_class);
        row.decision = decision_text(c, v);
        row.rule = info.rule;
        result.variables.push_back(std::move(row));
    }
    return result;
}

}  // namespace graphwright
