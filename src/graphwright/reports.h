// The run's own documentation: the sections of __summary.json (keys in a fixed order), the
// variable table __variables.csv, the end-of-run console report and the time table of the
// modal implication graph. The pipeline gathers the facts; these functions lay them out.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphwright/json.h"
#include "graphwright/options.h"

namespace graphwright {

struct GraphBuildResult;

// ---- summary sections, in the order the pipeline adds them ----

// "kestrel_version", "command_line", "void" (false) and "options" on a fresh object.
void begin_summary(Json& summary, const std::string& command_line, const GenerateOptions& options);
// The "options" object (without "unknown_names_effective", which follows the classification).
Json options_section(const GenerateOptions& options);
Json input_section(const std::string& input_path, const std::string& dimacs_path, std::int64_t variables,
                   std::int64_t clauses);
// Adds "translator" to the summary and "unknown_names_effective" to its "options".
void add_translator_section(Json& summary, const std::string& profile, const std::string& how,
                            const std::string& evidence, bool weak_evidence,
                            const std::string& unknown_names_effective);

// What became of one variable; one per formula variable (merge variables included), plus one
// per declared name added as an isolated node (dimacs_var 0).
enum class RowDecision : std::uint8_t { Kept, Dropped, Merged };
struct VariableRow {
    std::int32_t dimacs_var = 0;  // 0: a declared name without a variable
    std::string name;
    std::string output_name;      // written only for kept variables
    std::int32_t node_id = 0;     // vertex number, 0 when not a vertex
    std::string var_class;        // class text
    std::string status;           // "core", "dead", "variable", "unconstrained"; empty when classifying only
    RowDecision decision = RowDecision::Kept;
    std::string merged_into;      // output name of the target of a merge
    std::string rule;
    std::string kconfig_type;     // the type tag of a kmax name comment, else empty
    std::string kconfig_default;  // the default text after that tag, else empty
};

// The numbers of "counts" that do not come from the variable rows.
struct RunCounts {
    std::int64_t formula_variables = 0;
    std::int64_t fresh_variables = 0;
    std::int64_t core = 0;
    std::int64_t dead = 0;
    std::int64_t variable_options = 0;
    std::int64_t unconstrained = 0;
    std::int64_t nodes = 0;
    std::int64_t arcs = 0;
    std::int64_t edges = 0;
    bool or_graph = false;
    std::int64_t atleastone_edges = 0;
    std::int64_t atomic_sets = 0;
    bool kernel = false;
    std::int64_t kernel_nodes = 0;
    std::int64_t kernel_arcs = 0;
    std::int64_t kernel_conflicts = 0;
    bool minimal = false;
    std::int64_t skeleton_arcs = 0;
    std::int64_t primitive_conflicts = 0;
    std::int64_t primitive_atleastone = 0;
    std::int64_t largest_atomic_set = 0;
    std::int64_t tristate_merged_pairs = 0;
    std::int64_t nonbool_merged_options = 0;
    std::vector<std::string> nonbool_without_not_set;
    std::int64_t unknown_kept = 0;
    std::int64_t queried_variables = 0;
    std::int64_t solver_calls = 0;
    std::int64_t solver_instances = 0;
    std::int64_t threads_used = 0;
};

// "counts": by class and rule from the rows with a variable, the rest from `counts`; the
// classification-only form has the classification keys only.
Json counts_section(const std::vector<VariableRow>& rows, const RunCounts& counts, bool classify_only);

struct DeclsFacts {
    std::vector<std::string> declared_not_found;
    std::vector<std::string> declared_encoded_by_values;
    std::vector<std::string> undeclared_nonbool_options;
    std::int64_t dropped_only_by_decls = 0;
};
Json decls_section(const DeclsFacts& decls);
Json kernel_section(std::int64_t always_class_size);
Json mig_section(const GraphBuildResult& build);
Json uvl_section(const std::string& mode, std::int64_t features, std::int64_t skipped_constraints,
                 std::int64_t typed_features, std::int64_t abstract_features, std::int64_t feature_cardinalities);
// The "notes" array of the KMax profile.
Json kmax_notes();

// The two checks the pipeline makes itself, besides the report of the consistency checks.
struct CrossCheck {
    bool done = false;
    bool passed = true;
    std::int64_t mismatches = 0;
};
struct MergeCheck {
    bool done = false;
    std::int64_t merged_nodes = 0;
    std::vector<std::string> violations;  // all of them; the summary lists the first 10
};
// A merge before solving, by formula variables: the tristate pair X / X_MODULE into M, or a
// non-Boolean option's node P with its not-set variable P_n.
struct TristateMergeFacts {
    std::int32_t x = 0;
    std::int32_t module = 0;
    std::int32_t merged = 0;
};
struct NonBoolMergeFacts {
    std::int32_t node = 0;
    std::int32_t not_set = 0;
};
// The violations of the merge check. `status[v]` is 1 core, -1 dead, 0 free; `names[v]` the
// name used in the texts. The arc and exclusion tests need the members' own relations, so they
// are made only when `members_queried` (with the input filter merged members are never queried).
std::vector<std::string> merge_violations(const std::vector<std::string>& names,
                                          const std::vector<std::int8_t>& status,
                                          const std::vector<TristateMergeFacts>& tristates,
                                          const std::vector<NonBoolMergeFacts>& nonbools,
                                          const std::vector<std::pair<std::int32_t, std::int32_t>>& requires,
                                          const std::vector<std::pair<std::int32_t, std::int32_t>>& excludes,
                                          bool members_queried);

// "checks"; `report` is the result of the consistency checks or null when they did not run.
// `failed` receives the names of the failed checks in order.
Json checks_section(const CrossCheck& cross, const MergeCheck& merge, const Json* report,
                    std::vector<std::string>& failed);

// "representativeness": on success the counts, on failure the error.
Json representativeness_section(const std::string& counter, bool ok, const std::string& configurations,
                                const std::string& graph_choices, double share, const std::string& error);

// Appends "warnings" and "timings" as the last two keys, writes prefix + "__summary.json"
// with indent 2 through an atomic file and, on success, appends its path to `files`.
bool write_summary(const std::string& prefix, Json& summary, const std::vector<std::string>& warnings,
                   const Json& timings, std::vector<std::string>& files, std::string& error);

// ---- the variable table ----

extern const char* const kVariablesHeader;
// The eight texts of a row, unquoted (as kept in the run's result).
std::vector<std::string> variable_row_texts(const VariableRow& row);
// Writes prefix + "__variables.csv"; `texts` receives the rows as variable_row_texts gives them.
bool write_variables_csv(const std::string& path, const std::vector<VariableRow>& rows,
                         std::vector<std::vector<std::string>>* texts, std::string& error);

// ---- timings and console ----

// Stage durations on a monotonic clock: each lap records the seconds since the previous one.
class StageTimer {
public:
    StageTimer();
    // Records timings[key] = seconds since the previous lap (or the start).
    void lap(Json& timings, const std::string& key);
    // Starts the next lap here without recording anything.
    void skip();
    // Seconds since the timer was made.
    double total() const;

private:
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
};

// Detail lines after the checks (only when verbose and not quiet): queries, options, atomic
// sets, checks, and one line per stage timing.
void print_run_report(const Json& counts, const Json& timings, const OutputOptions& output,
                      const RunOptions& run, bool checks_failed);
// The time table of a run with the modal implication graph; `total_seconds` since the run began.
void print_mig_time_table(const GraphBuildResult& build, const Json& timings, double total_seconds);

}  // namespace graphwright
