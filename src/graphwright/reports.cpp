/*
 * Turns the results of a run into JSON sections for the summary, a CSV table of variables and
 * console reports. Most section builders return a separate Json object, but begin_summary resets
 * the summary and add_translator_section then writes into the options it created, so that order
 * matters. write_summary appends warnings and timings last, and both file writers go through
 * AtomicFile and report failure from its commit. merge_violations compares statuses and links of
 * merged variables and returns messages in the form that checks_section counts as a failed check.
 * StageTimer stores seconds under named keys, and the printing functions look such keys up again,
 * taking a missing one as zero.
 */
#include "graphwright/reports.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "entry/console.h"
#include "graphwright/solve/build_graphs.h"
#include "graphwright/writers.h"

namespace graphwright {

namespace {

const char* on_off(bool v) { return v ? "on" : "off"; }
const char* drop_keep(bool v) { return v ? "drop" : "keep"; }

// An option that was not set still gets its key in the summary, with a default-constructed Json as
// the value, so a reader can tell "not given" from an empty text.
Json optional_text(const std::optional<std::string>& v) { return v ? Json(*v) : Json(); }

}  // namespace

// Records the settings under fixed keys, some as words and some as plain booleans or numbers. The
// drop_* flags come out as "drop" or "keep", so drop_visibility = true reads "visibility": "drop".
// A new option needs a line here to show up in the summary.
Json options_section(const GenerateOptions& options) {
    const FilterOptions& f = options.filter;
    const OutputOptions& o = options.output;
    const RunOptions& r = options.run;
    Json j = Json::object();
    j["translator"] = to_string(f.translator);
    j["tristate"] = to_string(f.tristate);
    j["nonbool"] = to_string(f.nonbool);
    j["visibility"] = drop_keep(f.drop_visibility);
    j["abstract_groups"] = to_string(f.abstract_groups);
    j["synthetic_root"] = drop_keep(f.drop_synthetic_root);
    j["abstract"] = to_string(f.abstract_features);
    j["fixed_nodes"] = drop_keep(f.drop_fixed_nodes);
    j["unnamed"] = drop_keep(f.drop_unnamed);
    j["unknown_names"] = to_string(f.unknown_names);
    j["decls"] = optional_text(f.decls_file);
    j["decls_unconstrained"] = f.add_unconstrained ? "add" : "ignore";
    j["keep_type_prefix"] = f.keep_type_prefix;
    j["strip_config_prefix"] = f.strip_config_prefix;
    j["keep_pattern"] = Json::array_of(f.keep_patterns);
    j["drop_pattern"] = Json::array_of(f.drop_patterns);
    j["drop_names"] = optional_text(f.drop_names_file);
    j["filter_at"] = to_string(f.filter_at);
    j["or_graph"] = o.or_graph;
    j["atomic"] = on_off(o.atomic);
    j["minimal"] = on_off(o.minimal);
    j["kernel"] = o.kernel;
    j["representativeness"] = o.representativeness;
    j["ganak"] = r.ganak;
    j["ganak_timeout"] = r.ganak_timeout;
    j["check"] = on_off(o.check);
    j["fail_on_check"] = o.fail_on_check;
    j["strict_uvl"] = r.strict_uvl;
    j["legacy"] = r.legacy;
    j["threads"] = r.threads;
    j["output"] = r.output_dir;
    j["progress"] = to_string(r.progress);
    j["max_matrix_memory_gb"] = r.max_matrix_memory_gb;
    j["detector"] = r.detector;
    return j;
}

// Discards whatever the summary held before. "void" starts as false, so a caller that finds the
// formula void has to overwrite it afterwards.
void begin_summary(Json& summary, const std::string& command_line, const GenerateOptions& options) {
    summary = Json::object();
    summary["kestrel_version"] = "2.0.0";
    summary["command_line"] = command_line;
    summary["void"] = false;
    summary["options"] = options_section(options);
}

Json input_section(const std::string& input_path, const std::string& dimacs_path, std::int64_t variables,
                   std::int64_t clauses) {
    Json j = Json::object();
    j["path"] = input_path;
    j["dimacs"] = dimacs_path;
    j["variables"] = variables;
    j["clauses"] = clauses;
    return j;
}

void add_translator_section(Json& summary, const std::string& profile, const std::string& how,
                            const std::string& evidence, bool weak_evidence,
                            const std::string& unknown_names_effective) {
    Json t = Json::object();
    t["profile"] = profile;
    t["how"] = how;
    t["evidence"] = evidence;
    t["weak_evidence"] = weak_evidence;
    // The effective value sits beside the requested "unknown_names" in the options, so both can be
    // compared. Calling begin_summary after this point would lose it, as that rebuilds the
    // options.
    summary["options"]["unknown_names_effective"] = unknown_names_effective;
    summary["translator"] = std::move(t);
}

// Tallies the rows by class, rule and decision in one pass, then adds the counters that the run
// collected in c. With classify_only, the figures that need solving are left out rather than
// written as zero.
Json counts_section(const std::vector<VariableRow>& rows, const RunCounts& c, bool classify_only) {
    std::map<std::string, std::int64_t> by_class;
    // The array slots are indexed by the numeric value of RowDecision, and a new map entry starts
    // with three zeros. The order of the enum must match decision_key below: kept, dropped,
    // merged.
    std::map<std::string, std::array<std::int64_t, 3>> by_rule;
    std::array<std::int64_t, 3> by_decision{0, 0, 0};
    for (const VariableRow& row : rows) {
        if (row.dimacs_var <= 0) continue;  // declared names without a variable are not variables
        int d = static_cast<int>(row.decision);
        ++by_class[row.var_class];
        ++by_rule[row.rule][static_cast<std::size_t>(d)];
        ++by_decision[static_cast<std::size_t>(d)];
    }
    static const char* const decision_key[3] = {"kept", "dropped", "merged"};
    Json j = Json::object();
    // The references into j are used up before the next key is added to j, so the code does not
    // depend on members staying in place when the object grows. Keep it that way when adding
    // sections.
    Json& classes = j["variables_by_class"] = Json::object();
    for (const auto& e : by_class) classes[e.first] = e.second;
    Json& rules = j["by_rule"] = Json::object();
    for (const auto& e : by_rule) {
        Json& r = rules[e.first] = Json::object();
        // Zero counts are omitted per rule: a rule with 5 kept, 0 dropped and 2 merged variables
        // gives {"kept": 5, "merged": 2}. The totals over all rules further down are written even
        // when zero.
        for (std::size_t d = 0; d < 3; ++d)
            if (e.second[d] > 0) r[decision_key[d]] = e.second[d];
    }
    j["formula_variables"] = c.formula_variables;
    j["fresh_variables"] = c.fresh_variables;
    // The decision totals belong to this block too, so after a classify-only run the decisions can
    // be read from "by_rule" alone.
    if (!classify_only) {
        for (std::size_t d = 0; d < 3; ++d) j[decision_key[d]] = by_decision[d];
        j["core"] = c.core;
        j["dead"] = c.dead;
        j["variable_options"] = c.variable_options;
        j["unconstrained"] = c.unconstrained;
        j["nodes"] = c.nodes;
        j["arcs"] = c.arcs;
        j["edges"] = c.edges;
        if (c.or_graph) j["atleastone_edges"] = c.atleastone_edges;
        j["atomic_sets"] = c.atomic_sets;
        // Keys of an optional product appear only when it was requested, so an absent key means
        // "not computed" and a zero means "computed, none found". "primitive_atleastone" needs
        // both the minimal and the or_graph flag.
        if (c.kernel) {
            j["kernel_nodes"] = c.kernel_nodes;
            j["kernel_arcs"] = c.kernel_arcs;
            j["kernel_conflicts"] = c.kernel_conflicts;
        }
        if (c.minimal) {
            j["skeleton_arcs"] = c.skeleton_arcs;
            j["primitive_conflicts"] = c.primitive_conflicts;
            if (c.or_graph) j["primitive_atleastone"] = c.primitive_atleastone;
        }
        j["largest_atomic_set"] = c.largest_atomic_set;
    }
    j["tristate_merged_pairs"] = c.tristate_merged_pairs;
    j["nonbool_merged_options"] = c.nonbool_merged_options;
    j["nonbool_without_not_set"] = Json::array_of(c.nonbool_without_not_set);
    j["unknown_kept"] = c.unknown_kept;
    if (!classify_only) {
        j["queried_variables"] = c.queried_variables;
        j["solver_calls"] = c.solver_calls;
        j["solver_instances"] = c.solver_instances;
        j["threads_used"] = c.threads_used;
    }
    return j;
}

Json decls_section(const DeclsFacts& d) {
    Json j = Json::object();
    j["declared_not_found"] = Json::array_of(d.declared_not_found);
    j["declared_encoded_by_values"] = Json::array_of(d.declared_encoded_by_values);
    j["undeclared_nonbool_options"] = Json::array_of(d.undeclared_nonbool_options);
    j["dropped_only_by_decls"] = d.dropped_only_by_decls;
    return j;
}

// The limit text is stored with the figures so that someone reading just the summary sees what the
// kernel does not cover.
Json kernel_section(std::int64_t always_class_size) {
    Json j = Json::object();
    j["limit"] = "The kernel preserves what two-option rules say about compatibility, not rules over three or "
                 "more options.";
    j["always_class_size"] = always_class_size;
    return j;
}

// Copies the counters of the graph build, cast to the signed 64-bit type used for the summary's
// integers. The names match the fields of GraphBuildResult, which print_mig_time_table shows in
// readable form.
Json mig_section(const GraphBuildResult& b) {
    Json j = Json::object();
    j["clauses"] = static_cast<std::int64_t>(b.mig_clauses);
    j["strong_edges"] = static_cast<std::int64_t>(b.strong_edges);
    j["weak_edges"] = static_cast<std::int64_t>(b.weak_edges);
    j["jobs"] = static_cast<std::int64_t>(b.jobs);
    j["jobs_without_solver"] = static_cast<std::int64_t>(b.jobs_without_solver);
    j["possible_candidates"] = static_cast<std::int64_t>(b.possible_candidates);
    j["forced_by_propagation"] = static_cast<std::int64_t>(b.forced_by_propagation);
    j["literals_in_reach"] = static_cast<std::int64_t>(b.literals_in_reach);
    j["refuted_by_witness"] = static_cast<std::int64_t>(b.refuted_by_witness);
    j["refuted_by_hub"] = static_cast<std::int64_t>(b.refuted_by_hub);
    j["hubs"] = static_cast<std::int64_t>(b.hubs);
    j["hub_models"] = static_cast<std::int64_t>(b.hub_models);
    j["repairs"] = static_cast<std::int64_t>(b.repairs);
    j["refuted_by_repair"] = static_cast<std::int64_t>(b.refuted_by_repair);
    j["sample_repairs"] = static_cast<std::int64_t>(b.sample_repairs);
    j["repaired_pool_models"] = static_cast<std::int64_t>(b.repaired_pool_models);
    j["completions"] = static_cast<std::int64_t>(b.completions);
    j["completed_samples"] = static_cast<std::int64_t>(b.completed_samples);
    j["candidates_to_solver"] = static_cast<std::int64_t>(b.candidates_to_solver);
    j["solver_solutions"] = static_cast<std::int64_t>(b.solver_solutions);
    j["graph_work"] = static_cast<std::int64_t>(b.graph_work);
    j["backbone_calls"] = static_cast<std::int64_t>(b.backbone_calls);
    j["sampled_models"] = static_cast<std::int64_t>(b.sampled_models);
    j["seed_models"] = static_cast<std::int64_t>(b.seed_models);
    j["probes"] = static_cast<std::int64_t>(b.probes);
    j["proved_by_probing"] = static_cast<std::int64_t>(b.proved_by_probing);
    j["inherited"] = static_cast<std::int64_t>(b.inherited);
    j["proved_candidates"] = static_cast<std::int64_t>(b.proved_candidates);
    j["refuted_candidates"] = static_cast<std::int64_t>(b.refuted_candidates);
    j["deferred_units"] = static_cast<std::int64_t>(b.deferred_units);
    // The *_thread_seconds values are summed over the threads, so with several threads they can
    // exceed "jobs", which is wall time.
    Json& t = j["timings"] = Json::object();
    t["build"] = b.build_seconds;
    t["setup"] = b.setup_seconds;
    t["jobs"] = b.jobs_seconds;
    t["graph_thread_seconds"] = b.graph_thread_seconds;
    t["filter_thread_seconds"] = b.filter_thread_seconds;
    t["solver_thread_seconds"] = b.solver_thread_seconds;
    t["sampling_thread_seconds"] = b.sampling_thread_seconds;
    t["completion_thread_seconds"] = b.completion_thread_seconds;
    t["repair_thread_seconds"] = b.repair_thread_seconds;
    t["pool_thread_seconds"] = b.pool_thread_seconds;
    return j;
}

Json uvl_section(const std::string& mode, std::int64_t features, std::int64_t skipped_constraints,
                 std::int64_t typed_features, std::int64_t abstract_features, std::int64_t feature_cardinalities) {
    Json j = Json::object();
    j["mode"] = mode;
    j["features"] = features;
    j["skipped_constraints"] = skipped_constraints;
    j["typed_features"] = typed_features;
    j["abstract_features"] = abstract_features;
    j["feature_cardinalities"] = feature_cardinalities;
    return j;
}

Json kmax_notes() {
    return Json::array_of(std::vector<std::string>{
        "KMax represents a non-Boolean option as a single variable with the option's own name; it is kept as an "
        "option. KConfigReader uses one variable per value."});
}

// Checks that merged variables agree with their members. Status 1 means core, -1 dead and 0
// neither. A tristate's merged node must behave like "x or module", and a non-Boolean node like
// the negation of its not_set variable. The variable numbers index names and status directly and
// are also looked up in the link pairs, so all of these must share one numbering. An empty result
// means that no rule was broken.
std::vector<std::string> merge_violations(const std::vector<std::string>& names,
                                          const std::vector<std::int8_t>& status,
                                          const std::vector<TristateMergeFacts>& tristates,
                                          const std::vector<NonBoolMergeFacts>& nonbools,
                                          const std::vector<std::pair<std::int32_t, std::int32_t>>& requires,
                                          const std::vector<std::pair<std::int32_t, std::int32_t>>& excludes,
                                          bool members_queried) {
    // A number that is zero, negative or beyond the status list counts as 0, neither core nor
    // dead, so it is never used as an index.
    auto st = [&](std::int32_t v) -> int {
        return v > 0 && static_cast<std::size_t>(v) < status.size() ? status[static_cast<std::size_t>(v)] : 0;
    };
    // Quotes a variable for a message. One without a name is shown by its number, so 12 becomes
    // 'v12' and the message can still be traced.
    auto q = [&](std::int32_t v) {
        std::string n = v > 0 && static_cast<std::size_t>(v) < names.size() ? names[static_cast<std::size_t>(v)]
                                                                             : std::string();
        return "'" + (n.empty() ? "v" + std::to_string(v) : n) + "'";
    };
    // Sorted copies, so each test is a binary search even for graphs with millions of links.
    std::vector<std::pair<std::int32_t, std::int32_t>> req, exc;
    // Without queried members there are no links to test, so the copies stay empty and the sorting
    // cost is saved. The link tests below check members_queried first, because an empty list would
    // make every link look missing.
    if (members_queried) {
        req = requires;
        exc = excludes;
        std::sort(req.begin(), req.end());
        std::sort(exc.begin(), exc.end());
    }
    auto has = [](const std::vector<std::pair<std::int32_t, std::int32_t>>& links, std::int32_t a, std::int32_t b) {
        return std::binary_search(links.begin(), links.end(), std::make_pair(a, b));
    };
    std::vector<std::string> out;
    for (const TristateMergeFacts& t : tristates) {
        int x = st(t.x), m = st(t.module), y = st(t.merged);
        std::string M = q(t.merged), X = q(t.x), XM = q(t.module);
        // An "or" is false in every configuration exactly when both sides are. With x = -1, module
        // = 0 and merged = -1 the two sides of the test differ, and the message is added.
        if ((y == -1) != (x == -1 && m == -1))
            out.push_back(M + " is dead exactly when " + X + " and " + XM + " are both dead: violated");
        if ((x == 1 || m == 1) && y != 1) out.push_back(M + " must be core when " + X + " or " + XM + " is core");
        // If the merged node is core and one member is dead, the other member has to carry it
        // alone and must be core. Both members may be free under a core merged node, when each
        // configuration has one or the other, so that case is not reported.
        if (y == 1 && x == -1 && m != 1)
            out.push_back(M + " is core and " + X + " is dead, so " + XM + " must be core");
        if (y == 1 && m == -1 && x != 1)
            out.push_back(M + " is core and " + XM + " is dead, so " + X + " must be core");
        // A core merged node is in no relation, so its free members list no arc to it.
        if (members_queried && x == 0 && m == 0 && y == 0) {
            // Either member alone makes the merged node true, so each must have its own arc,
            // directed from member to merged node. Two missing arcs give two messages.
            for (std::int32_t member : {t.x, t.module})
                if (!has(req, member, t.merged)) out.push_back(q(member) + " must require the merged node " + M);
        }
    }
    // The node and its not_set variable are opposites, so their statuses must mirror each other.
    // With both at 1, the first test sees core without dead and the second sees core without the
    // node being dead, so two messages appear for the one pair.
    for (const NonBoolMergeFacts& n : nonbools) {
        int p = st(n.node), s = st(n.not_set);
        std::string P = q(n.node), S = q(n.not_set);
        if ((p == 1) != (s == -1)) out.push_back(P + " is core exactly when " + S + " is dead: violated");
        if ((p == -1) != (s == 1)) out.push_back(P + " is dead exactly when " + S + " is core: violated");
        if (members_queried && p == 0 && s == 0) {
            // Exclusion is symmetric, so the pair is looked up in both orders and either way of
            // storing it satisfies the check.
            std::int32_t a = std::min(n.node, n.not_set), b = std::max(n.node, n.not_set);
            if (!has(exc, a, b) && !has(exc, b, a)) out.push_back(P + " must exclude its " + S + " variable");
        }
    }
    return out;
}

// Combines the two internal checks with an optional report and replaces the content of failed with
// the ids of what failed. A check that was not done leaves no key, so skipping it cannot be
// mistaken for passing.
Json checks_section(const CrossCheck& cross, const MergeCheck& merge, const Json* report,
                    std::vector<std::string>& failed) {
    failed.clear();
    Json j = Json::object();
    bool any_failed = false;
    if (cross.done) {
        Json& c = j["or_graph_crosscheck"] = Json::object();
        c["passed"] = cross.passed;
        c["mismatches"] = cross.mismatches;
        if (!cross.passed) {
            failed.push_back("or_graph_crosscheck");
            any_failed = true;
        }
    }
    if (merge.done) {
        bool passed = merge.violations.empty();
        Json& m = j["merge_check"] = Json::object();
        m["passed"] = passed;
        m["merged_nodes"] = merge.merged_nodes;
        m["violations"] = static_cast<std::int64_t>(merge.violations.size());
        Json& ex = m["examples"] = Json::array();
        // Only the first ten messages are copied, to keep the summary small, while "violations"
        // holds the full number: 37 violations give a count of 37 and 10 examples.
        for (std::size_t i = 0; i < merge.violations.size() && i < 10; ++i) ex.push(merge.violations[i]);
        if (!passed) {
            failed.push_back("merge_check");
            any_failed = true;
        }
    }
    if (report && report->is_object()) {
        // The members of the report are copied to the top level of the section, next to the
        // internal checks, and not nested under a key of their own.
        for (const auto& member : report->members()) j[member.first] = member.second;
        if (const Json* results = report->find("results")) {
            for (const Json& r : results->items()) {
                const Json* passed = r.find("passed");
                const Json* id = r.find("id");
                // Only an explicit boolean false counts as a failure. An entry with no "passed"
                // member, or one of another kind, is passed over, and a failed entry without a
                // text id is listed as "?".
                if (passed && passed->kind == Json::Kind::Bool && !passed->boolean) {
                    failed.push_back(id && id->is_string() ? id->text : std::string("?"));
                    any_failed = true;
                }
            }
        }
    }
    // Set after the report was copied, so the verdict covers the internal checks and the report's
    // results together. When neither internal check ran, no verdict is added here and whatever the
    // report brought along stays.
    if (cross.done || merge.done) j["passed"] = !any_failed;
    return j;
}

// On success "left_out" is the complement of the share, so 0.25 gives 0.75. On failure the numbers
// are omitted and only the counter and the error text are recorded. Both counts are passed and
// written as text, not as JSON numbers.
Json representativeness_section(const std::string& counter, bool ok, const std::string& configurations,
                                const std::string& graph_choices, double share, const std::string& error) {
    Json j = Json::object();
    j["counter"] = counter;
    if (ok) {
        j["configurations"] = configurations;
        j["graph_choices"] = graph_choices;
        j["share"] = share;
        j["left_out"] = 1.0 - share;
    } else {
        j["error"] = error;
    }
    return j;
}

// Completes the caller's summary in place and writes it to "<prefix>__summary.json". It may be
// called again with newer warnings or timings, which replace the earlier ones.
bool write_summary(const std::string& prefix, Json& summary, const std::vector<std::string>& warnings,
                   const Json& timings, std::vector<std::string>& files, std::string& error) {
    // The two keys must close the object even when an earlier write already added them.
    if (summary.find("warnings") || summary.find("timings")) {
        // Assigning to the existing keys would leave them at their old position, before anything
        // added since. Copying the other members in order and leaving these two out lets them be
        // appended at the end again.
        Json rebuilt = Json::object();
        for (const auto& m : summary.members())
            if (m.first != "warnings" && m.first != "timings") rebuilt[m.first] = m.second;
        summary = std::move(rebuilt);
    }
    summary["warnings"] = Json::array_of(warnings);
    summary["timings"] = timings.is_object() ? timings : Json::object();
    std::string path = prefix + "__summary.json";
    AtomicFile file(path);
    summary.dump(file.stream, 2);
    // The path joins the list of files only after the commit succeeded. On failure the error text
    // is set and files stays as it was, though the summary object has already been changed.
    if (!file.commit(error)) return false;
    files.push_back(path);
    return true;
}

// The ten columns are tied by position to the cells of variable_row_texts and to the kQuoted flags
// in write_variables_csv. Adding or moving a column means changing all three.
const char* const kVariablesHeader =
    "dimacs_var,name,output_name,node_id,class,status,decision,rule,kconfig_type,kconfig_default";

// Builds the ten cells of a row without CSV escaping. Numbers that are not positive become empty
// cells, and output_name is filled for kept rows only. A row merged into FOO gets the decision
// "merged_into:FOO", while its node_id is still shown if it has one.
std::vector<std::string> variable_row_texts(const VariableRow& row) {
    std::string decision = row.decision == RowDecision::Kept      ? "kept"
                           : row.decision == RowDecision::Dropped ? "dropped"
                                                                  : "merged_into:" + row.merged_into;
    return {row.dimacs_var > 0 ? std::to_string(row.dimacs_var) : std::string(),
            row.name,
            row.decision == RowDecision::Kept ? row.output_name : std::string(),
            row.node_id > 0 ? std::to_string(row.node_id) : std::string(),
            row.var_class,
            row.status,
            std::move(decision),
            row.rule,
            row.kconfig_type,
            row.kconfig_default};
}

bool write_variables_csv(const std::string& path, const std::vector<VariableRow>& rows,
                         std::vector<std::vector<std::string>>* texts, std::string& error) {
    // The optional texts receive the same cells as the file but unescaped, one entry per row and
    // without the header. Old content is cleared first, and the list is filled even if the commit
    // fails later.
    if (texts) {
        texts->clear();
        texts->reserve(rows.size());
    }
    AtomicFile file(path);
    std::string out = std::string(kVariablesHeader) + "\n";
    // Names, decisions and default texts may hold commas or quotes; the other columns never do.
    static constexpr bool kQuoted[] = {false, true, true, false, false, false, true, false, false, true};
    for (const VariableRow& row : rows) {
        std::vector<std::string> t = variable_row_texts(row);
        for (size_t i = 0; i < t.size(); ++i) {
            if (i > 0) out += ',';
            if (kQuoted[i])
                append_csv_field(out, t[i]);
            else
                out += t[i];
        }
        out += '\n';
        // Rows are gathered and passed to the stream in blocks of about 64 KiB (1 << 16 = 65536
        // bytes), which avoids many small writes and keeps the buffer from growing with the number
        // of rows.
        if (out.size() >= (1 << 16)) {
            file.stream.write(out.data(), static_cast<std::streamsize>(out.size()));
            out.clear();
        }
        // The cells are moved away here, so this has to stay after the loop that writes them.
        if (texts) texts->push_back(std::move(t));
    }
    // Writes what is left below the block size. With no rows this is just the header line.
    file.stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return file.commit(error);
}

// last_ is copied from start_, which relies on start_ being declared first in the class, since
// members are initialized in declaration order. A steady clock keeps the durations unaffected by
// changes of the system time.
StageTimer::StageTimer() : start_(std::chrono::steady_clock::now()), last_(start_) {}

// Stores the seconds since the previous lap or skip and starts the next interval. Laps taken 2 s
// and 5 s after the start give 2.0 and 3.0, while total() gives 5.0 at that moment.
void StageTimer::lap(Json& timings, const std::string& key) {
    auto now = std::chrono::steady_clock::now();
    timings[key] = std::chrono::duration<double>(now - last_).count();
    last_ = now;
}

// Starts a new interval without recording the old one. The time passed over is in no key but still
// part of total(), so the stages may add up to less than the total.
void StageTimer::skip() { last_ = std::chrono::steady_clock::now(); }

double StageTimer::total() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

namespace {

// A missing key gives 0, which the report needs because counts_section leaves out keys that do not
// apply to the run.
std::int64_t count_of(const Json& counts, const char* key) {
    const Json* v = counts.find(key);
    return v ? v->as_int() : 0;
}

double seconds_of(const Json& timings, const char* key) {
    const Json* v = timings.find(key);
    return v ? v->as_double() : 0.0;
}

std::string percent(double part, double whole) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "  (%.1f %%)", whole > 0 ? part * 100.0 / whole : 0.0);
    return buf;
}

// Nested entries carry their indentation inside the label, which is padded to 34 characters, so
// the seconds stay in one column. A longer label would push its number to the right.
void row(const char* label, double seconds, const std::string& suffix) {
    cv_printf("  %-34s %10.3f s%s\n", label, seconds, suffix.c_str());
}

}  // namespace

// Prints only in verbose mode, and quiet wins if both flags are set. The figures come from the
// counts and timings objects, not from the run itself, so they agree with what the summary holds.
void print_run_report(const Json& counts, const Json& timings, const OutputOptions& output,
                      const RunOptions& run, bool checks_failed) {
    if (!run.verbose || run.quiet) return;
    auto n = [&](const char* key) { return static_cast<long long>(count_of(counts, key)); };
    cv_printf("  Queried %lld variables with %lld solver calls on %lld thread(s)\n", n("queried_variables"),
              n("solver_calls"), n("threads_used"));
    cv_printf("  Options: %lld variable, %lld core, %lld dead; %lld variables dropped, %lld merged\n",
              n("variable_options"), n("core"), n("dead"), n("dropped"), n("merged"));
    if (output.minimal)
        cv_printf("  Atomic sets: %lld; skeleton arcs: %lld; primitive conflicts: %lld\n", n("atomic_sets"),
                  n("skeleton_arcs"), n("primitive_conflicts"));
    else
        cv_printf("  Atomic sets: %lld\n", n("atomic_sets"));
    if (output.check) cv_printf("  Consistency checks: %s\n", checks_failed ? "FAILED" : "all passed");
    // Lists the timings in the order in which the object returns them, so a newly added stage
    // appears here without further changes.
    for (const auto& m : timings.members())
        cv_printf("  time %s: %.3f s\n", m.first.c_str(), m.second.as_double());
}

// Prints without looking at verbose or quiet, so the caller decides whether the table is wanted.
void print_mig_time_table(const GraphBuildResult& b, const Json& timings, double total) {
    double before = seconds_of(timings, "parse") + seconds_of(timings, "classify") + seconds_of(timings, "backbone");
    double loop = seconds_of(timings, "main_loop");
    // Repair, sampling and completion are left out of the sum because they are parts of the filter
    // and solver times, shown as "of which" rows. Adding them would count that time twice and make
    // the shares too small.
    double threads_sum = b.graph_thread_seconds + b.filter_thread_seconds + b.solver_thread_seconds +
                         b.pool_thread_seconds;
    cv_printf("Time with the modal implication graph (MIG):\n");
    row("total run", total, "");
    row("before the main loop", before, "  (read, classify, global backbone)");
    row("main loop", loop, percent(loop, total));
    row("  create the MIG", b.build_seconds, percent(b.build_seconds, loop));
    row("  create the solvers", b.setup_seconds, percent(b.setup_seconds, loop));
    // The rows from here up to the remainder switch from wall time to thread time. With 8 threads,
    // 10 s of jobs can hold up to 80 s of thread time, so those rows are measured against
    // threads_sum and not against the loop.
    row("  jobs (wall time)", b.jobs_seconds,
        percent(b.jobs_seconds, loop) + ", " + std::to_string(b.threads_used) + " thread(s)");
    cv_printf("    thread time of the jobs, summed over the threads:\n");
    row("    propagation and weak reach", b.graph_thread_seconds, percent(b.graph_thread_seconds, threads_sum));
    row("    candidates and witnesses", b.filter_thread_seconds, percent(b.filter_thread_seconds, threads_sum));
    row("      of which repairing models", b.repair_thread_seconds, percent(b.repair_thread_seconds, threads_sum));
    row("    calling the backbone solver", b.solver_thread_seconds, percent(b.solver_thread_seconds, threads_sum));
    row("      of which sampling models", b.sampling_thread_seconds,
        percent(b.sampling_thread_seconds, threads_sum));
    row("          completing by repair", b.completion_thread_seconds,
        percent(b.completion_thread_seconds, threads_sum));
    row("    models for the witness pool", b.pool_thread_seconds, percent(b.pool_thread_seconds, threads_sum));
    // This is a remainder, not a measured stage: a total of 100 s with 20 s before and 70 s in the
    // loop leaves 10 s. Time that no earlier key recorded ends up here as well.
    row("after the main loop", total - before - loop, "  (atomic sets, products, checks, files)");
    cv_printf("  MIG: %llu clauses, %llu strong and %llu weak edges\n",
              static_cast<unsigned long long>(b.mig_clauses), static_cast<unsigned long long>(b.strong_edges),
              static_cast<unsigned long long>(b.weak_edges));
    // The cast makes the argument match %llu on platforms where uint64_t is unsigned long.
    auto u = [](uint64_t x) { return static_cast<unsigned long long>(x); };
    if (b.solver_formula)
        cv_printf("  solver formula: %llu clauses, %llu variables resolved away\n", u(b.solver_clauses),
                  u(b.eliminated_variables));
    else
        cv_printf("  solver formula: none, as no job needed a solver\n");
    cv_printf("  jobs: %llu, %llu without the solver\n", u(b.jobs), u(b.jobs_without_solver));
    // The total and its three parts are separate counters and are not added up here. If a further
    // kind of solver call is counted in solver_calls, the line needs another term to balance.
    cv_printf("  solver calls: %llu = %llu backbone calls + %llu sampled models + %llu pool models; %llu probes; "
              "%llu pool models made by repair; %llu of %llu sampled models completed by repair\n",
              u(b.solver_calls), u(b.backbone_calls), u(b.sampled_models), u(b.seed_models), u(b.probes),
              u(b.repaired_pool_models), u(b.completed_samples), u(b.completions));
    cv_printf("  literals: %llu forced by propagation, %llu in reach, %llu refuted by witnesses (of %llu without "
              "the MIG)\n",
              u(b.forced_by_propagation), u(b.literals_in_reach), u(b.refuted_by_witness), u(b.possible_candidates));
    // The arguments follow the order of the text, not that of the fields: refuted_by_repair comes
    // before the number of repairs tried, and the hub refutations before the number of hubs.
    cv_printf("  settled without the solver: %llu inherited from proved requirements, %llu proved by probing, "
              "%llu refuted by repaired models (%llu tried, %llu of them from sampled models), %llu refuted by "
              "the models of %llu hubs (%llu made for them)\n",
              u(b.inherited), u(b.proved_by_probing), u(b.refuted_by_repair), u(b.repairs), u(b.sample_repairs),
              u(b.refuted_by_hub), u(b.hubs), u(b.hub_models));
    cv_printf("  sent to the solver: %llu candidates, %llu proved, %llu refuted\n", u(b.candidates_to_solver),
              u(b.proved_candidates), u(b.refuted_candidates));
}

}  // namespace graphwright
