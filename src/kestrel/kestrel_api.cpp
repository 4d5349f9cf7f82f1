/*
 * Runs an analysis for library callers and turns the engine's result into a report. The analyze()
 * overloads form a chain: the one taking two paths fills a config from the stored defaults, the
 * one taking a config maps it to AnalysisOptions, and the last runs perform_analysis() under
 * run_guarded(). That body checks the request, converts UVL input, calls the engine and copies its
 * findings. The finished report is returned and also copied into Impl, where get_last_report() and
 * get_last_result() read it.
 */
#include "kestrel/kestrel_api.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "entry/run_control.h"
#include "graphwright/dimacs.h"
#include "graphwright/pipeline.h"
#include "kestrel/uvl_input.h"

namespace kestrel {

using graphwright::ExitCode;

namespace {

const char* const kLostReportMessage =
    "there was not enough memory to keep a copy of the report of the last analysis; use the "
    "report that analyze() returned";

// Removes the file it holds when the analysis body ends, whatever the outcome.
class TemporaryFile {
public:
    TemporaryFile() = default;
    // Two holders of one path would both remove it, and the first to be destroyed would take the
    // file from the other.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        // An empty path means there is nothing to remove, as with DIMACS input, where no
        // conversion runs.
        if (path.empty()) return;
        // With an error code a failed removal is ignored instead of thrown; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::string path;
};

std::string lower(std::string s) {
    // The cast matters for bytes above 127: where char is signed they are negative, and
    // std::tolower is undefined for such values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The extension of the last path component, dot included; empty when there is none.
std::string extension_of(const std::string& path) {
    const std::string::size_type slash = path.find_last_of("/\\");
    const std::string::size_type start = slash == std::string::npos ? 0 : slash + 1;
    const std::string::size_type dot = path.rfind('.');
    // A dot before the last component belongs to a directory: in "out.d/model" the dot is at 3 and
    // the component starts at 6, so there is no extension.
    if (dot == std::string::npos || dot < start) return std::string();
    return path.substr(dot);
}

std::string strip_one_separator(std::string dir) {
    // "out/" becomes "out", while a lone "/" is kept because removing it would leave an empty
    // path.
    if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

// Creates `dir` with its missing parents; false with the system's text on failure.
bool ensure_directory(const std::string& dir, std::string& system_text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    // The first check may have left an error for a missing directory, which must not be mistaken
    // for a failure to create it.
    ec.clear();
    fs::create_directories(dir, ec);
    if (!ec && fs::is_directory(dir, ec)) return true;
    // Without an error code the path still turned out not to be a directory, so there is no system
    // text and this one is supplied.
    system_text = ec ? ec.message() : std::string("it exists and is not a directory");
    return false;
}

// A decimal dimacs_var field; false for empty or malformed text.
bool parse_variable(const std::string& text, std::int32_t& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // Text left over after the digits, as in "12x", is rejected. Numbers too large for long long
    // are clamped by strtoll and so fail the range test as well. On failure `value` is left
    // unchanged.
    if (end == text.c_str() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<std::int32_t>(v);
    return true;
}

// Writes the same outcome to the report and to its nested graphs, so that the two agree. Other
// fields keep what was already filled in.
void fail(AnalysisReport& report, ExitCode code, const std::string& message) {
    report.success = false;
    report.exit_code = code;
    graphwright::copy_message(report.message, message);
    report.graphs.success = false;
    report.graphs.exit_code = code;
    graphwright::copy_message(report.graphs.message, message);
}

// Each early return comes after fail(), so the report carries a code and a message. Exceptions are
// not caught here but left to run_guarded() in analyze().
void perform_analysis(const AnalysisOptions& options, AnalysisReport& report) {
    report.input_file = options.input_file;
    const std::string& input = options.input_file;

    if (input.empty()) {
        fail(report, ExitCode::Usage,
             "no input file given. Set the input to a .uvl, .dimacs or .cnf file.");
        return;
    }

    // Options are validated before the file system is touched, so a bad option is reported as a
    // usage error even if the input is missing too.
    graphwright::GenerateOptions engine_options;
    engine_options.filter = options.filter;
    engine_options.output = options.output;
    engine_options.run = options.run;
    const std::string invalid = graphwright::validate_options(engine_options);
    if (!invalid.empty()) {
        fail(report, ExitCode::Usage, invalid);
        return;
    }

    std::string system_text;
    if (!graphwright::path_exists(input, system_text)) {
        // Empty system text means the lookup itself gave no error, so the plain "not found"
        // message is used.
        fail(report, ExitCode::Input,
             !system_text.empty() ? system_text
                                  : "input file not found: '" + input + "'. Check the path.");
        return;
    }

    InputType type = options.input_type;
    // An explicit type skips detection, so a file with any extension can be analysed when the
    // caller names its type.
    if (type == InputType::ByExtension && !detect_input_type(input, type)) {
        fail(report, ExitCode::Usage,
             "unknown input type for '" + input + "'. Expected a .uvl, .dimacs or .cnf file.");
        return;
    }
    report.input_type = type;

    const std::string output_dir = strip_one_separator(
        !options.run.output_dir.empty() ? options.run.output_dir : graphwright::path_dir(input));
    // Cleared so that the message below holds only what ensure_directory() reports.
    system_text.clear();
    if (!ensure_directory(output_dir, system_text)) {
        fail(report, ExitCode::Input,
             "could not create output directory '" + output_dir + "': " + system_text +
                 ". Choose a writable directory with the output option.");
        return;
    }

    const std::string stem = graphwright::path_stem(input);
    // One trailing separator is already gone from output_dir: "out/" with stem "m" gives "out/m",
    // and the requires file becomes "out/m__requires.net".
    const std::string prefix = output_dir + "/" + stem;

    graphwright::GenerateRequest request;
    request.input_path = input;
    // Right as it stands for DIMACS input; for UVL the request goes through prepare_uvl_input()
    // before the engine sees it.
    request.dimacs_path = input;
    request.output_dir = output_dir;
    request.stem = stem;
    request.from_uvl = type == InputType::UVL;
    request.options = engine_options;
    request.lists_in_result = options.graphs_in_report;
    request.command_line = !options.command_line.empty()
                               ? options.command_line
                               : "KestrelAPI::analyze(" + input + ")";

    // Owned here so the converted file goes away on every way out of the body.
    TemporaryFile converted;
    if (type == InputType::UVL) {
        // A model forced to UVL whose name ends in .dimacs would be overwritten by its own
        // conversion and then removed with it.
        const std::string target = output_dir + "/" + stem + ".dimacs";
        std::error_code ec;
        // Compares the files themselves, not their spelling, so "./m.dimacs" and "m.dimacs" match.
        // If the target does not exist yet, the call returns false with an error code and the run
        // goes on.
        if (std::filesystem::equivalent(target, input, ec)) {
            fail(report, ExitCode::Input,
                 "the DIMACS file converted from '" + input + "' would be written to '" + target +
                     "', which is the input itself. Choose another output directory with the "
                     "output option.");
            return;
        }
        // Has to come before run_generate(). `converted` is declared outside this block so that
        // its file lasts until the engine has finished.
        if (!prepare_uvl_input(options, output_dir, stem, request, report, converted.path)) {
            // Code and text are read back from the report itself; the call carries them over to
            // report.graphs.
            fail(report, report.exit_code, report.message);
            return;
        }
    }

    const graphwright::GenerateResult result = graphwright::run_generate(request);
    report.graphs = graphwright::to_graphs_result(result, options.graphs_in_report);

    report.success = result.exit_code == ExitCode::Success;
    report.message = report.success ? std::string() : result.message;
    // A missing section or a value that is not numeric leaves the counts as they were.
    if (const graphwright::Json* section = result.summary.find("input")) {
        if (const graphwright::Json* v = section->find("variables"); v && v->is_numeric()) {
            report.variables = static_cast<std::int32_t>(v->as_int());
        }
        if (const graphwright::Json* c = section->find("clauses"); c && c->is_numeric()) {
            report.clauses = static_cast<std::int32_t>(c->as_int());
        }
    }
    report.backbone = graphwright::backbone_literals(result);
    // Column 5 is the status and column 6 the decision, hence the minimum of seven columns. A row
    // with "12" in column 0, "core" in 5 and "kept" in 6 adds 12 to report.core; a row with
    // another decision adds nothing.
    for (const auto& row : result.variable_rows) {
        // Columns: dimacs_var, name, output_name, node_id, class, status, decision, rule.
        if (row.size() < 7 || row[6] != "kept") continue;
        std::int32_t var = 0;
        if (!parse_variable(row[0], var)) continue;
        if (row[5] == "core") report.core.push_back(var);
        if (row[5] == "dead") report.dead.push_back(var);
    }
    // These names come from the prefix alone and are set even when the engine returned an error,
    // so a path here does not prove that the file exists.
    report.requires_file = prefix + "__requires.net";
    report.excludes_file = prefix + "__excludes.net";
    report.core_file = prefix + "__core.txt";
    report.dead_file = prefix + "__dead.txt";
    report.exit_code = result.exit_code;
    report.warnings = result.warnings;
}

}  // namespace

// Ignores case, so "M.UVL" counts as UVL. When it returns false, `type` is unchanged.
bool detect_input_type(const std::string& path, InputType& type) {
    const std::string ext = lower(extension_of(path));
    if (ext == ".uvl") {
        type = InputType::UVL;
        return true;
    }
    if (ext == ".cnf" || ext == ".dimacs") {
        type = InputType::DIMACS;
        return true;
    }
    return false;
}

// The four defaults are read only by the analyze() overload that takes two paths. There is no
// lock, so callers must not let one thread change an object while another uses it.
struct KestrelAPI::Impl {
    bool verbose = false;
    ConversionMode default_conversion_mode = ConversionMode::STRAIGHTFORWARD;
    BackboneDetector default_detector = BackboneDetector::ONE;
    int default_threads = 1;
    AnalysisReport last;
    // False means `last` may be half overwritten and must not be handed out. It starts as true, so
    // before the first analysis the getters return an empty default report.
    bool kept = true;
};

KestrelAPI::KestrelAPI() : impl_(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl type.
KestrelAPI::~KestrelAPI() = default;

void KestrelAPI::set_verbose(bool verbose) { impl_->verbose = verbose; }
bool KestrelAPI::get_verbose() const { return impl_->verbose; }
void KestrelAPI::set_default_conversion_mode(ConversionMode mode) {
    impl_->default_conversion_mode = mode;
}
ConversionMode KestrelAPI::get_default_conversion_mode() const {
    return impl_->default_conversion_mode;
}
void KestrelAPI::set_default_detector(BackboneDetector detector) {
    impl_->default_detector = detector;
}
BackboneDetector KestrelAPI::get_default_detector() const { return impl_->default_detector; }
void KestrelAPI::set_default_threads(int threads) { impl_->default_threads = threads; }
int KestrelAPI::get_default_threads() const { return impl_->default_threads; }

AnalysisReport KestrelAPI::analyze(const AnalysisOptions& options) {
    AnalysisReport report;
    ExitCode code = ExitCode::Success;
    std::string message;
    const bool finished = graphwright::run_guarded(
        [&] { return "analyse '" + options.input_file + "'"; }, code, message,
        [&] { perform_analysis(options, report); });
    // An unfinished body may have filled part of the report; fail() replaces the outcome and keeps
    // the rest, such as the input file name.
    if (!finished) fail(report, code, message);
    // A stage that failed because the run was asked to stop (the conversion, too) reports the stop.
    if (report.exit_code != ExitCode::Success && options.run.control && options.run.control->stopped())
        fail(report, ExitCode::Interrupted, graphwright::kInterruptedMessage);

    // Copying strings and lists can run out of memory. The caller's report must survive that, so
    // the error is recorded in `kept` and not passed on. A field added to AnalysisReport needs its
    // own line here, or the last report will miss it.
    try {
        impl_->last.success = report.success;
        impl_->last.message = report.message;
        impl_->last.input_type = report.input_type;
        impl_->last.input_file = report.input_file;
        impl_->last.features = report.features;
        impl_->last.relations = report.relations;
        impl_->last.constraints = report.constraints;
        impl_->last.variables = report.variables;
        impl_->last.clauses = report.clauses;
        impl_->last.skipped_constraints = report.skipped_constraints;
        impl_->last.backbone = report.backbone;
        impl_->last.core = report.core;
        impl_->last.dead = report.dead;
        impl_->last.requires_file = report.requires_file;
        impl_->last.excludes_file = report.excludes_file;
        impl_->last.core_file = report.core_file;
        impl_->last.dead_file = report.dead_file;
        impl_->last.dimacs_file = report.dimacs_file;
        impl_->last.exit_code = report.exit_code;
        impl_->last.warnings = report.warnings;
        impl_->last.graphs = report.graphs;
        // Set only after the last field is copied, which also makes the getters usable again after
        // an earlier failed copy.
        impl_->kept = true;
    } catch (...) {
        impl_->kept = false;
    }
    return report;
}

// Options with no counterpart in the config keep their AnalysisOptions defaults. The caller gets
// an AnalysisResult, while the full report stays available from get_last_report().
AnalysisResult KestrelAPI::analyze(const AnalysisConfig& config) {
    AnalysisOptions options;
    options.input_file = config.input_file;
    options.input_type = config.input_type;
    options.conversion_mode = config.conversion_mode;
    options.keep_dimacs = config.keep_dimacs;
    options.run.output_dir = config.output_dir;
    switch (config.detector) {
        case BackboneDetector::FLATLAND: options.run.detector = "flatland"; break;
        case BackboneDetector::RUSH: options.run.detector = "rush"; break;
        // Covers ONE and any value without a case of its own.
        default: options.run.detector = "one"; break;
    }
    options.run.threads = config.threads;
    options.run.quiet = !config.verbose;
    return analyze(options);
}

AnalysisResult KestrelAPI::analyze(const std::string& input_file, const std::string& output_dir) {
    AnalysisConfig config;
    config.input_file = input_file;
    config.output_dir = output_dir;
    config.input_type = InputType::ByExtension;
    config.keep_dimacs = false;
    // The defaults are read at call time, so a setter affects the next call and no earlier one.
    config.conversion_mode = impl_->default_conversion_mode;
    config.detector = impl_->default_detector;
    config.threads = impl_->default_threads;
    config.verbose = impl_->verbose;
    return analyze(config);
}

// Returns the first problem found, or an empty string if there is none. Engine options are not
// validated here; perform_analysis() does that with validate_options().
std::string KestrelAPI::validate_config(const AnalysisConfig& config) const {
    if (config.input_file.empty()) return "Input file not specified";
    std::string system_text;
    if (!graphwright::path_exists(config.input_file, system_text)) {
        return !system_text.empty() ? system_text : "Input file not found: " + config.input_file;
    }
    InputType type = config.input_type;
    if (type == InputType::ByExtension && !detect_input_type(config.input_file, type)) {
        return "Cannot determine file type. Expected .uvl or .dimacs extension";
    }
    if (config.threads <= 0) return "Thread count must be at least 1";
    if (!config.output_dir.empty()) {
        system_text.clear();
        // Although the method is const, this creates a missing output directory on disk, and it
        // stays there after the check.
        if (!ensure_directory(config.output_dir, system_text)) {
            return !system_text.empty() ? system_text
                                        : "Cannot create output directory: " + config.output_dir;
        }
    }
    return std::string();
}

AnalysisReport KestrelAPI::get_last_report() const {
    // After a failed copy `last` could mix fields of two runs, so a failure report explaining the
    // loss is built instead.
    if (!impl_->kept) {
        AnalysisReport lost;
        lost.success = false;
        lost.exit_code = ExitCode::Input;
        lost.message = kLostReportMessage;
        lost.graphs.exit_code = ExitCode::Input;
        lost.graphs.message = kLostReportMessage;
        return lost;
    }
    return impl_->last;
}

AnalysisResult KestrelAPI::get_last_result() const {
    if (!impl_->kept) {
        AnalysisResult lost;
        lost.success = false;
        lost.message = kLostReportMessage;
        return lost;
    }
    // Returned by value, so a later analyze() does not change what the caller holds.
    return impl_->last;
}

}  // namespace kestrel
