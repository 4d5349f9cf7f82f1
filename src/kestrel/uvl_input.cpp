/*
 * Settles where the DIMACS file goes, runs the converter on the UVL model and copies the outcome
 * into both the request and the report. The target path comes first, because the converter, the
 * request and the clean-up all use it. A failure to create the temporary file or to convert
 * returns before any counts are copied, while the strict-UVL refusal comes last, so its report
 * already carries the counts and warnings.
 */
#include "kestrel/uvl_input.h"

#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "graphwright/dimacs.h"
#include "treeflat/treeflat.h"

namespace kestrel {

bool prepare_uvl_input(const AnalysisOptions& options, const std::string& output_dir, const std::string& stem,
                       graphwright::GenerateRequest& request, AnalysisReport& report, std::string& temporary_path) {
    const std::string& input = options.input_file;
    std::string dimacs_path = output_dir + "/" + stem + ".dimacs";
    if (!options.keep_dimacs) {
        // A file the user already has at that name is not ours to overwrite and then delete:
        // the conversion goes to a fresh name of its own instead.
        std::string ignored;
        if (graphwright::path_exists(dimacs_path, ignored)) {
            // mkstemp replaces the six X characters in place and creates the file, so it needs a
            // writable buffer with a closing NUL rather than the string itself. With stem "car"
            // the pattern ends in "car.XXXXXX". Only the name is used afterwards: the descriptor
            // is closed and the converter gets the path.
            std::string pattern = output_dir + "/" + stem + ".XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            int fd = ::mkstemp(name.data());
            if (fd < 0) {
                report.exit_code = graphwright::ExitCode::Input;
                report.message = "cannot create a temporary file for the conversion of '" + input + "' in '" +
                                 output_dir + "'. Choose a writable directory with the output option.";
                return false;
            }
            ::close(fd);
            dimacs_path = name.data();
        }
        // Set only once the final name is known. When mkstemp fails, the caller's path stays as it
        // was and there is nothing new to remove.
        temporary_path = dimacs_path;
    }
    request.dimacs_path = dimacs_path;

    const bool tseitin = options.conversion_mode == ConversionMode::TSEITIN;
    treeflat::TreeFlat converter(false);
    converter.set_verbose(!options.run.quiet);
    converter.set_run_control(options.run.control);
    treeflat::ConversionReport conversion = converter.convert_report(
        input, dimacs_path, tseitin ? treeflat::ConversionMode::TSEITIN : treeflat::ConversionMode::STRAIGHTFORWARD);
    if (!conversion.success) {
        report.exit_code = graphwright::ExitCode::Input;
        report.message = "UVL to DIMACS conversion of '" + input + "' failed: " + conversion.error_message +
                         ". Check that the file is a valid UVL model of the Boolean language level.";
        return false;
    }

    // Recorded only after a successful conversion, so a failed run never names a kept file.
    if (options.keep_dimacs) report.dimacs_file = dimacs_path;
    report.features = conversion.features;
    report.relations = conversion.relations;
    report.constraints = conversion.constraint_count;
    report.skipped_constraints = conversion.skipped_count;
    request.uvl = true;
    request.uvl_mode = tseitin ? "tseitin" : "straightforward";
    request.uvl_features = conversion.features;
    request.uvl_skipped_constraints = conversion.skipped_count;
    request.uvl_typed_features = conversion.typed_features;
    request.uvl_abstract_features = conversion.abstract_features;
    request.uvl_feature_cardinalities = static_cast<std::int32_t>(conversion.feature_cardinalities.size());

    for (const std::string& m : conversion.skipped_constraints) request.warnings.push_back(input + ": " + m);
    for (const std::string& m : conversion.feature_cardinalities) request.warnings.push_back(input + ": " + m + ".");
    if (conversion.typed_features > 0)
        request.warnings.push_back(input + ": " + std::to_string(conversion.typed_features) +
                                   " feature(s) are declared Integer, String or Real; they are encoded only by their "
                                   "presence, their values are not represented.");
    for (const std::string& m : conversion.duplicate_names) request.warnings.push_back(input + ": " + m);

    // Checked after the warnings are gathered, so that the refusal can list each skipped
    // constraint with its reason. The run ends here, hence the copy into the report. Without
    // strict_uvl, two skipped constraints only give two warnings and the analysis goes on with a
    // weaker model.
    if (conversion.skipped_count >= 1 && options.run.strict_uvl) {
        report.warnings = request.warnings;
        report.exit_code = graphwright::ExitCode::SkippedConstraint;
        report.message = std::to_string(conversion.skipped_count) + " constraint(s) of '" + input +
                         "' were skipped and --strict-uvl is set. Remove --strict-uvl to accept a weaker model, or "
                         "rewrite the constraints in Boolean form.";
        return false;
    }
    return true;
}

}  // namespace kestrel
