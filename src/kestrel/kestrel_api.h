// The analysis front end: checks one model file and the output directory, converts UVL to
// DIMACS first, runs the graph engine and returns a report of the run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphwright/api.h"
#include "graphwright/options.h"

namespace kestrel {

enum class ConversionMode : std::int32_t { STRAIGHTFORWARD = 0, TSEITIN = 1 };
// Maps to the engine's detector names "one", "flatland" and "rush".
enum class BackboneDetector : std::int32_t { ONE = 0, FLATLAND = 1, RUSH = 2 };
enum class InputType : std::int32_t { UVL = 0, DIMACS = 1, ByExtension = 2 };

// The full request.
struct AnalysisOptions {
    AnalysisOptions() { run.quiet = true; }

    std::string input_file;
    InputType input_type = InputType::ByExtension;
    ConversionMode conversion_mode = ConversionMode::STRAIGHTFORWARD;
    bool keep_dimacs = false;
    graphwright::FilterOptions filter;
    graphwright::OutputOptions output;
    graphwright::RunOptions run;
    std::string command_line;  // empty: the analysis records a text of its own
    // false: the report's graphs keep their lists of names and files but not the adjacency rows,
    // which for tens of millions of relations cost seconds and a copy of every list.
    bool graphs_in_report = true;

    // The legacy preset on the three option groups; call it before setting other fields.
    void set_legacy() { graphwright::apply_legacy(filter, output, run); }
};

// The earlier, smaller request.
struct AnalysisConfig {
    std::string input_file;
    std::string output_dir;
    InputType input_type = InputType::ByExtension;
    ConversionMode conversion_mode = ConversionMode::STRAIGHTFORWARD;
    bool keep_dimacs = false;
    BackboneDetector detector = BackboneDetector::ONE;
    std::int32_t threads = 1;
    bool verbose = false;
};

// The earlier, smaller result; also the leading part of AnalysisReport.
struct AnalysisResult {
    bool success = false;
    std::string message;
    InputType input_type = InputType::ByExtension;  // ByExtension: stopped before deciding
    std::string input_file;
    std::int32_t features = 0;
    std::int32_t relations = 0;
    std::int32_t constraints = 0;
    std::int32_t variables = 0;
    std::int32_t clauses = 0;
    std::int32_t skipped_constraints = 0;
    std::vector<std::int32_t> backbone;  // +v core, -v dead, increasing variable order
    std::vector<std::int32_t> core;
    std::vector<std::int32_t> dead;
    std::string requires_file;
    std::string excludes_file;
    std::string core_file;
    std::string dead_file;
    std::string dimacs_file;  // the converted DIMACS file when kept, else empty
};

// The full result.
struct AnalysisReport : AnalysisResult {
    graphwright::ExitCode exit_code = graphwright::ExitCode::Success;
    std::vector<std::string> warnings;  // without the "Warning: " prefix
    graphwright::GraphsResult graphs;   // its exit code and message equal the report's
};

// ".uvl" gives UVL, ".cnf" or ".dimacs" gives DIMACS (letter case ignored); false otherwise.
bool detect_input_type(const std::string& path, InputType& type);

class KestrelAPI {
public:
    KestrelAPI();
    ~KestrelAPI();
    KestrelAPI(const KestrelAPI&) = delete;
    KestrelAPI& operator=(const KestrelAPI&) = delete;

    void set_verbose(bool verbose);
    bool get_verbose() const;
    void set_default_conversion_mode(ConversionMode mode);
    ConversionMode get_default_conversion_mode() const;
    void set_default_detector(BackboneDetector detector);
    BackboneDetector get_default_detector() const;
    void set_default_threads(int threads);
    int get_default_threads() const;

    AnalysisReport analyze(const AnalysisOptions& options);
    AnalysisResult analyze(const AnalysisConfig& config);
    AnalysisResult analyze(const std::string& input_file, const std::string& output_dir);

    // Empty when usable, else the first problem. Creates a missing output directory.
    std::string validate_config(const AnalysisConfig& config) const;

    AnalysisReport get_last_report() const;
    AnalysisResult get_last_result() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kestrel
