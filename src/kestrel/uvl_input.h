// The UVL input stage of the analysis: converts the model to DIMACS next to the outputs and
// turns the converter's report into warnings, summary facts and the strict-UVL policy.
#pragma once

#include <string>

#include "graphwright/api.h"
#include "kestrel/kestrel_api.h"

namespace kestrel {

// `output_dir` and `stem` are already resolved. Sets `request.dimacs_path` to the converted
// file, fills the request's UVL fields and warnings and the report's UVL counts and
// `dimacs_file`. Unless the file is to be kept, its path goes into `temporary_path` before
// the conversion starts; the caller removes that file when the analysis ends, on every path.
// False when the analysis fails: `report.exit_code` and `report.message` then say why.
bool prepare_uvl_input(const AnalysisOptions& options, const std::string& output_dir,
                       const std::string& stem, graphwright::GenerateRequest& request,
                       AnalysisReport& report, std::string& temporary_path);

}  // namespace kestrel
