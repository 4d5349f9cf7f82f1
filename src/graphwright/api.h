// The graph engine's public surface: the guard that turns every exception into an exit code
// and a message, the request and result records of a generate run, GraphwrightAPI, and the
// free command functions over the files of earlier runs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "graphwright/filter/classifier.h"
#include "graphwright/graph/graph_algorithms.h"
#include "graphwright/json.h"
#include "graphwright/options.h"
#include "graphwright/writers.h"

namespace graphwright {

// Engine version, also written to the run summary.
std::string version();

// A non-owning reference to a callable (object pointer plus call thunk); valid only while
// the referenced callable lives, which for a temporary lambda is the enclosing call.
template <typename Signature>
class FunctionRef;

template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
public:
    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
    FunctionRef(F&& f)  // NOLINT: implicit by design, like a function pointer
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          thunk_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(
                  std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return thunk_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*thunk_)(void*, Args...);
};

// Runs `body`. True when it returned; `code` and `message` are then untouched (a body that
// fails without throwing sets them itself). An exception gives false with code 2 (memory
// exhausted) or 4 (anything else) and a message naming `what()`. Nothing escapes.
bool run_guarded(FunctionRef<std::string()> what, ExitCode& code, std::string& message,
                 FunctionRef<void()> body);

// Copies `source` into `destination`; never throws ("out of memory" when the copy fails).
void copy_message(std::string& destination, const std::string& source) noexcept;

// The message of a run that a stop request ended (exit code Interrupted).
extern const char* const kInterruptedMessage;

// The status record the output commands fill.
struct AnalysisStatus {
    ExitCode code = ExitCode::Success;
    std::string message;
};

// The frame of a command that reports on earlier runs: `body` returns the report and fills the
// status; the command then returns the report, or null when it failed or threw, with its exit
// code in `exit_code` and its message in `message`.
Json run_report_command(FunctionRef<std::string()> what, int& exit_code, std::string& message,
                        FunctionRef<Json(AnalysisStatus&)> body);

// Input of run_generate.
struct GenerateRequest {
    std::string dimacs_path;
    std::string input_path;  // as the user gave it; the summary's input "path"
    std::string output_dir;  // never empty
    std::string stem;        // output prefix = output_dir + "/" + stem
    bool from_uvl = false;
    bool uvl = false;  // the summary gets a section "uvl"
    std::string uvl_mode;
    std::int32_t uvl_skipped_constraints = 0;
    std::int32_t uvl_typed_features = 0;
    std::int32_t uvl_abstract_features = 0;
    std::int32_t uvl_feature_cardinalities = 0;
    std::int32_t uvl_features = 0;
    std::vector<std::string> warnings;  // raised before the pipeline, already printed
    GenerateOptions options;
    std::string command_line;
    // The relation lists stay in the result; without them the checks let huge graphs go once
    // the files are written instead of building them again.
    bool lists_in_result = true;
};

// Output of run_generate.
struct GenerateResult {
    ExitCode exit_code = ExitCode::Success;
    std::string message;
    Json summary;
    std::vector<std::string> warnings;
    std::vector<std::string> node_names;  // vertex i (1-based) is element i - 1
    std::vector<std::int32_t> vertex_variables;  // formula variable of each vertex, 0 for none
    std::vector<Link> requires;
    std::vector<Link> excludes;
    std::vector<Link> atleastone;
    std::vector<ListedNode> core;
    std::vector<ListedNode> dead;
    Classification classification;
    std::vector<std::int8_t> backbone_values;  // index = variable: 1 core, -1 dead, 0 free
    std::vector<std::vector<std::int32_t>> atomic_sets;  // 0-based vertices per set
    std::vector<std::string> files;  // in writing order
    std::vector<std::vector<std::string>> variable_rows;  // the rows of __variables.csv
};

// One row of __variables.csv, typed.
struct VariableRecord {
    std::int32_t dimacs_var = 0;
    std::string name;
    std::string output_name;
    std::int32_t node_id = 0;
    std::string var_class;
    std::string status;
    std::string decision;
    std::string rule;
};

// What GraphwrightAPI::generate returns.
struct GraphsResult {
    bool success = false;
    ExitCode exit_code = ExitCode::Success;
    std::string message;
    Json summary;
    std::string summary_text;  // the summary printed with indent 2
    std::vector<std::string> node_names;
    Csr requires;    // directed
    Csr excludes;    // symmetric
    Csr atleastone;  // symmetric
    std::vector<std::string> core;
    std::vector<std::string> dead;
    std::vector<VariableRecord> variables;
    std::vector<std::string> warnings;
    std::vector<std::string> files;
};

// The engine result in the API's shape; without `adjacency`, the three Csr stay empty.
GraphsResult to_graphs_result(const GenerateResult& result, bool adjacency = true);
// +v for core, -v for dead, in increasing variable order.
std::vector<std::int32_t> backbone_literals(const GenerateResult& result);

class GraphwrightAPI {
public:
    GraphwrightAPI();
    ~GraphwrightAPI();
    GraphwrightAPI(const GraphwrightAPI&) = delete;
    GraphwrightAPI& operator=(const GraphwrightAPI&) = delete;

    std::int32_t get_num_variables() const;
    std::int32_t get_num_clauses() const;
    std::vector<std::int32_t> get_global_backbone() const;
    std::string get_error_message() const;
    ExitCode get_exit_code() const;

    // When true, generate_graphs uses the translator profile Uvl instead of Auto.
    void set_filter_auxiliary(bool value);

    // The older entry point; results are read through the getters.
    bool generate_graphs(const std::string& input, const std::string& output_dir,
                         const std::string& detector, std::int32_t num_of_threads);
    GraphsResult generate(const std::string& input, const GenerateOptions& options);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Renamed options for diff: old name -> new name, ordered byte-wise.
using Renames = std::map<std::string, std::string>;

// Commands over the files of earlier runs. Each clears `message`, runs its body under
// run_guarded and reports through `exit_code` and `message`.
Json check(const std::string& prefix, int& exit_code, std::string& message,
           double max_matrix_memory_gb = 2.0, bool fail_on_check = true);
Json expand(const std::string& prefix, const std::string& output_dir, int& exit_code,
            std::string& message);
bool expand(const std::string& prefix, const std::string& output_dir, std::string& message);
Json explain(const std::string& prefix, const std::string& a, const std::string& b,
             const std::string& kind, int& exit_code, std::string& message);
// Why "a requires b", "a and b conflict", "a is dead" or "a is core" (`kind` "requires",
// "conflict", "dead" or "core"; `b` unused for the last two) in terms of the clauses of the
// run's model, or a configuration against it. Minimisation stops after `seconds`.
Json explain_why(const std::string& prefix, const std::string& kind, const std::string& a,
                 const std::string& b, double seconds, int& exit_code, std::string& message);
bool read_renames(const std::string& path, Renames& renames, std::string& message);
Json diff(const std::string& old_prefix, const std::string& new_prefix, const Renames& renames,
          const std::string& output_dir, int& exit_code, std::string& message);

}  // namespace graphwright
