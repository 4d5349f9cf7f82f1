/*
 * Runs the graph pipeline for library callers and reports failures as an exit code and a message
 * instead of exceptions. A run resolves the input path, executes the pipeline inside run_guarded
 * and converts its result into plain records, while the counts, backbone, code and message stay in
 * Impl for the getters. run_report_command puts the same guard around commands that produce a Json
 * report. Building an error text can itself run out of memory, so the error paths fall back to
 * short fixed messages.
 */
#include "graphwright/api.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <new>

#include "graphwright/dimacs.h"
#include "graphwright/pipeline.h"

namespace graphwright {

namespace {

// A decimal field of __variables.csv; empty or malformed text gives 0.
std::int32_t parse_int_field(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // Rejects text without digits, text with anything after the number ("12x" gives 0) and values
    // beyond 32 bits. strtoll clamps huge numbers to the long long limits, so they fail the range
    // test too.
    if (end == text.c_str() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<std::int32_t>(v);
}

// "out/" becomes "out", while a lone "/" stays, since removing it would turn the root directory
// into an empty path. Only one separator goes: "out//" becomes "out/".
std::string strip_one_separator(std::string dir) {
    if (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

// Drops the error text, because the caller only needs a yes or no to choose between two spellings
// of a path.
bool exists_quietly(const std::string& path) {
    std::string ignored;
    return path_exists(path, ignored);
}

// "variables" and "clauses" of the summary's section "input", when present and numeric.
void read_input_counts(const Json& summary, std::int32_t& variables, std::int32_t& clauses) {
    const Json* input = summary.find("input");
    // A missing section or field leaves the caller's values alone, which after reset() means 0.
    if (!input) return;
    if (const Json* v = input->find("variables"); v && v->is_numeric()) {
        variables = static_cast<std::int32_t>(v->as_int());
    }
    if (const Json* c = input->find("clauses"); c && c->is_numeric()) {
        clauses = static_cast<std::int32_t>(c->as_int());
    }
}

}  // namespace

std::string version() { return "2.0.0"; }

const char* const kInterruptedMessage =
    "the run was interrupted and stopped before its end; the files of earlier runs with the same "
    "prefix were left as they were.";

// The order of the handlers matters: std::bad_alloc derives from std::exception, so it must be
// caught first to get the Input code. The solver's OutOfMemoryException derives from
// std::bad_alloc and lands there as well. `what` is a callable, so its text is only built when
// something failed.
bool run_guarded(FunctionRef<std::string()> what, ExitCode& code, std::string& message,
                 FunctionRef<void()> body) {
    try {
        body();
        return true;
    } catch (const std::bad_alloc&) {
        code = ExitCode::Input;
        // Calling what() and joining the strings allocates, and may fail again right after memory
        // ran out; the inner handler then settles for a short text.
        try {
            message = "not enough memory to " + what() +
                      ". The input, or the graphs it gives, are too large for this machine. "
                      "Check that the input files are right (one wrong number in a formula or "
                      "in a graph makes it as large as that number), or use a machine with "
                      "more memory.";
        } catch (...) {
            copy_message(message, "out of memory");
        }
    } catch (const std::exception& e) {
        code = ExitCode::Solver;
        try {
            message = "internal error while trying to " + what() + ": " + e.what() +
                      ". Please report it with the input files.";
        } catch (...) {
            copy_message(message, "internal error");
        }
    } catch (...) {
        // Something thrown that is not a std::exception carries no text to quote, so the message
        // names only the task.
        code = ExitCode::Solver;
        try {
            message = "internal error while trying to " + what() +
                      ". Please report it with the input files.";
        } catch (...) {
            copy_message(message, "internal error");
        }
    }
    return false;
}

// The body reports ordinary failures through its status, which is copied out only after it
// returned. If it throws, the code and message set by run_guarded stand instead.
Json run_report_command(FunctionRef<std::string()> what, int& exit_code, std::string& message,
                        FunctionRef<Json(AnalysisStatus&)> body) {
    message.clear();
    ExitCode code = ExitCode::Success;
    Json result;
    const bool returned = run_guarded(what, code, message, [&] {
        AnalysisStatus status;
        result = body(status);
        code = status.code;
        message = status.message;
    });
    // The result may already be assigned when the status reports a failure or when copying the
    // message throws, so it is reset here to keep the rule that a failed command returns null.
    if (!returned || code != ExitCode::Success) result = Json();
    exit_code = static_cast<int>(code);
    return result;
}

void copy_message(std::string& destination, const std::string& source) noexcept {
    try {
        destination = source;
    } catch (...) {
        try {
            // The short text can still fit where the full message did not.
            destination = "out of memory";
        } catch (...) {
            // Nothing left to report with; keep what was there.
        }
    }
}

namespace {

// Adjacency rows of the n vertices from 1-based links (links outside 1..n are left out):
// rows sorted, without duplicates, as the graph algorithms expect them.
Csr adjacency(std::int32_t n, const std::vector<Link>& links, bool symmetric) {
    auto inside = [n](const Link& l) { return l.first >= 1 && l.first <= n && l.second >= 1 && l.second <= n; };
    // When all links are in range the list is used directly; only otherwise is a filtered copy
    // made. With n = 3, the link (2, 4) is dropped.
    if (std::all_of(links.begin(), links.end(), inside)) return Csr::from_links(n, links, symmetric);
    std::vector<Link> kept;
    std::copy_if(links.begin(), links.end(), std::back_inserter(kept), inside);
    return Csr::from_links(n, kept, symmetric);
}

}  // namespace

GraphsResult to_graphs_result(const GenerateResult& result, bool with_adjacency) {
    GraphsResult out;
    out.success = result.exit_code == ExitCode::Success;
    out.exit_code = result.exit_code;
    out.message = result.message;
    out.summary = result.summary;
    out.summary_text = result.summary.dump(2);
    out.node_names = result.node_names;
    // The vertex count comes from the names, so a link to a number beyond the last name is left
    // out of the rows.
    const auto n = static_cast<std::int32_t>(result.node_names.size());
    if (with_adjacency) {
        out.requires = adjacency(n, result.requires, false);
        out.excludes = adjacency(n, result.excludes, true);
        out.atleastone = adjacency(n, result.atleastone, true);
    }
    out.core.reserve(result.core.size());
    for (const ListedNode& node : result.core) out.core.push_back(node.name);
    out.dead.reserve(result.dead.size());
    for (const ListedNode& node : result.dead) out.dead.push_back(node.name);
    out.variables.reserve(result.variable_rows.size());
    for (const auto& row : result.variable_rows) {
        // A row with too few columns reads as if the rest were empty, which makes a missing number
        // 0. The empty string is static because the lambda returns a reference that must outlive
        // the call.
        const auto field = [&](std::size_t i) -> const std::string& {
            static const std::string empty;
            return i < row.size() ? row[i] : empty;
        };
        VariableRecord rec;
        rec.dimacs_var = parse_int_field(field(0));
        rec.name = field(1);
        rec.output_name = field(2);
        rec.node_id = parse_int_field(field(3));
        rec.var_class = field(4);
        rec.status = field(5);
        rec.decision = field(6);
        rec.rule = field(7);
        out.variables.push_back(std::move(rec));
    }
    out.warnings = result.warnings;
    out.files = result.files;
    return out;
}

std::vector<std::int32_t> backbone_literals(const GenerateResult& result) {
    std::vector<std::int32_t> literals;
    const auto& values = result.backbone_values;
    // Starts at 1 because variables are numbered from 1 and 0 could not carry a sign. Values {0,
    // 1, 0, -1} give the literals 1 and -3; variable 2 is free and is skipped.
    for (std::size_t v = 1; v < values.size(); ++v) {
        if (values[v] == 1) literals.push_back(static_cast<std::int32_t>(v));
        if (values[v] == -1) literals.push_back(-static_cast<std::int32_t>(v));
    }
    return literals;
}

// State behind the getters. filter_auxiliary is a setting of the caller and survives reset(); the
// other fields describe a run.
struct GraphwrightAPI::Impl {
    std::int32_t num_variables = 0;
    std::int32_t num_clauses = 0;
    std::vector<std::int32_t> global_backbone;
    std::string error_message;
    bool filter_auxiliary = false;
    ExitCode exit_code = ExitCode::Success;

    void reset() {
        num_variables = 0;
        // A failed run must not leave the previous run's clause count behind.
        num_clauses = 0;
        global_backbone.clear();
        error_message.clear();
        exit_code = ExitCode::Success;
    }

    // Resolves the input, runs the pipeline under the guard and keeps the outcome.
    GraphsResult run(const std::string& input, const GenerateOptions& options) {
        // Comes before anything that can throw, so a run that fails early shows zero counts and an
        // empty backbone.
        reset();
        GraphsResult graphs;
        run_guarded([&] { return "analyse '" + input + "'"; }, exit_code, error_message, [&] {
            std::string resolved = input;
            // The suffix is tried only when the path as given does not exist. If neither exists,
            // the original spelling goes to the pipeline.
            if (!exists_quietly(input) && exists_quietly(input + ".dimacs")) {
                resolved = input + ".dimacs";
            }
            GenerateRequest request;
            request.dimacs_path = resolved;
            request.input_path = resolved;
            // Without an output directory the files go next to the resolved input. A given
            // directory loses its trailing separator because the prefix is formed as directory,
            // "/" and stem.
            request.output_dir = options.run.output_dir.empty()
                                     ? path_dir(resolved)
                                     : strip_one_separator(options.run.output_dir);
            request.stem = path_stem(resolved);
            request.options = options;
            request.command_line = "GraphwrightAPI::generate(" + input + ")";

            const GenerateResult result = run_generate(request);
            graphs = to_graphs_result(result);
            // Built in a local before the members change, so a throw in this or the conversion
            // above leaves counts and backbone as reset() set them.
            std::vector<std::int32_t> literals = backbone_literals(result);
            read_input_counts(result.summary, num_variables, num_clauses);
            global_backbone = std::move(literals);
            exit_code = result.exit_code;
            error_message = result.message;
        });
        // Needed for the exception path: a default GraphsResult carries the code Success, and
        // after a throw only the members hold the real code and message. Setting all three here
        // keeps the returned record and the getters in agreement.
        graphs.exit_code = exit_code;
        copy_message(graphs.message, error_message);
        graphs.success = exit_code == ExitCode::Success;
        return graphs;
    }
};

GraphwrightAPI::GraphwrightAPI() : impl_(std::make_unique<Impl>()) {}
// Defined here rather than in the header because unique_ptr needs the complete Impl to delete it,
// and the header only declares that type.
GraphwrightAPI::~GraphwrightAPI() = default;

std::int32_t GraphwrightAPI::get_num_variables() const { return impl_->num_variables; }
std::int32_t GraphwrightAPI::get_num_clauses() const { return impl_->num_clauses; }
std::vector<std::int32_t> GraphwrightAPI::get_global_backbone() const {
    return impl_->global_backbone;
}
std::string GraphwrightAPI::get_error_message() const { return impl_->error_message; }
ExitCode GraphwrightAPI::get_exit_code() const { return impl_->exit_code; }
void GraphwrightAPI::set_filter_auxiliary(bool value) { impl_->filter_auxiliary = value; }

bool GraphwrightAPI::generate_graphs(const std::string& input, const std::string& output_dir,
                                     const std::string& detector, std::int32_t num_of_threads) {
    // Refused before the pipeline starts, with the code Usage: 0 and negative counts fail, 1 is
    // the smallest accepted.
    if (num_of_threads <= 0) {
        impl_->exit_code = ExitCode::Usage;
        impl_->error_message = "num_of_threads must be at least 1 (got " +
                               std::to_string(num_of_threads) +
                               "). Give a positive number of threads.";
        return false;
    }
    GenerateOptions options;
    options.filter.translator = impl_->filter_auxiliary ? Translator::Uvl : Translator::Auto;
    options.run.output_dir = output_dir;
    options.run.detector = detector;
    options.run.threads = num_of_threads;
    // The returned record is dropped; callers of this entry point read the outcome from the
    // getters.
    impl_->run(input, options);
    return impl_->exit_code == ExitCode::Success;
}

// Uses the options exactly as given, so set_filter_auxiliary has no effect here.
GraphsResult GraphwrightAPI::generate(const std::string& input, const GenerateOptions& options) {
    return impl_->run(input, options);
}

}  // namespace graphwright
