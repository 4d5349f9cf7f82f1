/*
 * Works on the files an earlier run left under a prefix: check runs the consistency checks over
 * them again, and expand rebuilds the full graphs from the minimal ones. Both have an inner
 * function that does the work and fills an AnalysisStatus, and an outer one that adds the
 * exception guard and the exit code. Expanding reads the names first, then the atomic sets, then
 * the minimal graphs, since each step translates through the one before. Output is written only
 * after all input has been read and expanded.
 */
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "graphwright/commands/commands.h"
#include "graphwright/dimacs.h"
#include "graphwright/graph/checks.h"
#include "graphwright/graph/minimal.h"
#include "graphwright/options.h"
#include "graphwright/readers.h"
#include "graphwright/writers.h"

namespace graphwright {

// Succeeds when the directory already exists, and creates missing parents as well.
bool create_output_dir(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Catches a path that exists but is something else, such as a regular file, when
    // create_directories gave no error. The second test of ec keeps a failed is_directory lookup
    // from being relabelled as "not a directory".
    if (!ec && !std::filesystem::is_directory(dir, ec) && !ec) {
        ec = std::make_error_code(std::errc::not_a_directory);
    }
    if (ec) {
        error = "could not create output directory '" + dir + "': " + ec.message() +
                ". Choose a writable directory with -o.";
        return false;
    }
    return true;
}

// "runs/car" gives "car", and a path without a slash comes back whole. Only '/' counts as a
// separator.
std::string last_component(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An unreadable output set is a failure with a null report. Violations are not: they are recorded
// in the report and the status stays Success, so check() decides whether they count as an error.
Json check_outputs(const std::string& prefix, double max_matrix_memory_gb, AnalysisStatus& status) {
    OutputSet set;
    std::string error;
    if (!read_output_set(prefix, set, error)) {
        status.code = ExitCode::Input;
        status.message = error;
        return Json();
    }

    CheckInput input;
    input.names = set.names;
    input.requires_ = set.requires;
    input.excludes = set.excludes;
    input.excludes_from_arcs = set.excludes_directed;
    input.has_atleastone = set.has_atleastone;
    input.atleastone = set.atleastone;
    input.core = set.core;
    input.dead = set.dead;
    input.max_matrix_memory_gb = max_matrix_memory_gb;
    if (set.has_summary) {
        const Json* options = set.summary.find("options");
        const Json* fixed = options ? options->find("fixed_nodes") : nullptr;
        // True only when the summary records the string "drop"; a missing section or another type
        // counts as not dropped. Without a summary the field keeps its default.
        input.fixed_dropped = fixed && fixed->is_string() && fixed->text == "drop";
    }
    Json checks = run_checks(input);

    Json report = Json::object();
    report["prefix"] = prefix;
    report["vertices"] = set.names.size();
    report["arcs"] = set.requires.size();
    report["edges"] = set.excludes.size();
    if (set.has_atleastone) report["atleastone_edges"] = set.atleastone.size();
    const Json* passed = checks.find("passed");
    // Disagreements between the files fail the whole report even if run_checks passed, because
    // run_checks never sees set.problems.
    report["passed"] = passed && passed->boolean && set.problems.empty();
    if (const Json* method = checks.find("method")) report["method"] = *method;
    // Taken after the other keys have been added, so nothing more is inserted into the report
    // while this reference is in use.
    Json& results = report["results"];
    results = Json::array();
    if (const Json* entries = checks.find("results")) {
        for (const Json& entry : entries->items()) {
            Json& added = results.push(entry);
            const Json* id = added.find("id");
            // Problems between files are charged to this one check; other entries are copied
            // unchanged.
            if (set.problems.empty() || !id || id->text != "R-CHK-07") continue;
            // Files that disagree with each other are an identifier violation too.
            added["passed"] = false;
            Json& violations = added["violations"];
            // Adds to the check's own count: 2 violations and 3 problems give 5.
            violations = Json(static_cast<long long>(violations.as_int() +
                                                     static_cast<std::int64_t>(set.problems.size())));
            // Puts the problems first and the check's own examples after them. The list is built
            // aside because `own` points into the array that is replaced at the end.
            Json examples = Json::array_of(set.problems);
            if (const Json* own = added.find("examples")) {
                for (const Json& e : own->items()) examples.push(e);
            }
            added["examples"] = std::move(examples);
        }
    }
    return report;
}

// Uses run_guarded directly, not run_report_command, because a failed check must return its report
// together with the code CheckFailed, and run_report_command would turn that report into null.
Json check(const std::string& prefix, int& exit_code, std::string& message,
           double max_matrix_memory_gb, bool fail_on_check) {
    message.clear();
    ExitCode code = ExitCode::Success;
    Json report;
    const bool returned = run_guarded([&] { return "check '" + prefix + "'"; }, code, message, [&] {
        // Written as a negated comparison so that NaN is refused along with 0 and negative limits.
        // The message comes from validate_options, given default options with just this value
        // replaced.
        if (!(max_matrix_memory_gb > 0)) {
            GenerateOptions options;
            options.run.max_matrix_memory_gb = max_matrix_memory_gb;
            message = validate_options(options);
            code = ExitCode::Usage;
            return;
        }
        AnalysisStatus status;
        Json result = check_outputs(prefix, max_matrix_memory_gb, status);
        code = status.code;
        message = status.message;
        // Leaves `report` null, so input that could not be read yields only a code and a message.
        if (code != ExitCode::Success) return;
        const Json* passed = result.find("passed");
        // A report without a "passed" entry counts as failed. With fail_on_check off, the code
        // stays Success and the failure shows only in the report.
        if (fail_on_check && !(passed && passed->boolean)) {
            std::string ids;
            if (const Json* results = result.find("results")) {
                for (const Json& entry : results->items()) {
                    const Json* ok = entry.find("passed");
                    const Json* id = entry.find("id");
                    // Lists only entries that say they failed and have an id, joined as "X, Y".
                    if (!ok || ok->boolean || !id) continue;
                    if (!ids.empty()) ids += ", ";
                    ids += id->text;
                }
            }
            code = ExitCode::CheckFailed;
            message = "consistency check failed for '" + prefix + "': " + ids +
                      ". The report lists the violations of each check with examples; with "
                      "fail_on_check = false (option --no-fail-on-check) a failed check does not "
                      "change the exit code.";
        }
        // Reached for passed and failed checks alike, so the caller gets the details in both
        // cases.
        report = std::move(result);
    });
    if (!returned) report = Json();
    exit_code = static_cast<int>(code);
    return report;
}

namespace {

// Reads one graph of the minimal form and maps its links to 1-based set numbers.
bool read_minimal_graph(const std::string& prefix, const std::string& path,
                        const std::unordered_map<std::string, std::int32_t>& id_of,
                        const AtomicSets& sets, bool symmetric, Links& out, std::string& error) {
    PajekGraph graph;
    if (!read_pajek(path, graph, error)) return false;
    // Vertices are matched by name, not by position, so this file may list them in another order
    // than the run's name list.
    std::vector<std::int32_t> set_of_position(graph.names.size());
    for (std::size_t i = 0; i < graph.names.size(); ++i) {
        auto it = id_of.find(graph.names[i]);
        if (it == id_of.end()) {
            error = "'" + graph.names[i] + "' in " + path + " is not a vertex of " + prefix +
                    ". The files of this prefix do not belong to the same run: regenerate them.";
            return false;
        }
        // Ids count from 1 while set_of is indexed from 0 and holds sets numbered from 0, hence
        // the -1 and the +1. A vertex with id 4 reads set_of[3]; if that is set 2, the result is
        // 3.
        set_of_position[i] = sets.set_of[static_cast<std::size_t>(it->second - 1)] + 1;
    }
    out.clear();
    out.reserve(graph.links.size());
    for (const auto& link : graph.links) {
        // Link ends are 1-based positions in this file's own vertex list.
        std::int32_t a = set_of_position[static_cast<std::size_t>(link.first - 1)];
        std::int32_t b = set_of_position[static_cast<std::size_t>(link.second - 1)];
        // Undirected links are stored with the smaller set first, so (5, 2) becomes (2, 5). Unlike
        // an arc, an edge whose ends fall in the same set is kept.
        if (symmetric && a > b) std::swap(a, b);
        // An arc inside one atomic set says nothing the sets do not say already.
        if (!symmetric && a == b) continue;
        out.emplace_back(a, b);
    }
    return true;
}

}  // namespace

Json expand_outputs(const std::string& prefix, const std::string& output_dir, AnalysisStatus& status) {
    // Records the error as an input failure and returns null, so each step below can leave with
    // one statement.
    auto fail = [&](const std::string& error) {
        status.code = ExitCode::Input;
        status.message = error;
        return Json();
    };
    std::string error;

    std::vector<std::string> names;
    if (!read_node_names(prefix, names, error)) return fail(error);
    const std::int32_t n = static_cast<std::int32_t>(names.size());
    std::unordered_map<std::string, std::int32_t> id_of;
    id_of.reserve(names.size());
    // Ids are positions in the name list counted from 1. emplace keeps the first id if a name
    // occurs twice.
    for (std::int32_t id = 1; id <= n; ++id) id_of.emplace(names[static_cast<std::size_t>(id - 1)], id);

    std::vector<std::vector<std::string>> lines;
    if (!read_atomic_lines(prefix, lines, error)) return fail(error);
    AtomicSets sets;
    // Must come before the minimal graphs are read, because their links are translated into the
    // numbers of these sets.
    if (!atomic_sets_from_lists(names, lines, sets, error)) return fail(error);

    const std::string skeleton_path = prefix + "__requires_skeleton.net";
    const std::string conflicts_path = prefix + "__excludes_primitive.net";
    const std::string either_path = prefix + "__atleastone_primitive.net";
    // Both required files are looked for before either is parsed, so a run made without the
    // minimal form gets the hint about --minimal. Text in `error` means the lookup itself failed;
    // without it the file is simply absent.
    for (const std::string* required : {&skeleton_path, &conflicts_path}) {
        if (!path_exists(*required, error)) {
            return fail(!error.empty() ? error
                                       : "file not found: '" + *required +
                                             "' (run generate with --minimal on).");
        }
    }
    Links skeleton, conflicts, either;
    if (!read_minimal_graph(prefix, skeleton_path, id_of, sets, false, skeleton, error) ||
        !read_minimal_graph(prefix, conflicts_path, id_of, sets, true, conflicts, error)) {
        return fail(error);
    }
    // This graph is optional: its absence is no error and just leaves it out of the output and the
    // report, while a lookup that failed still ends the command.
    const bool has_either = path_exists(either_path, error);
    if (!error.empty()) return fail(error);
    if (has_either && !read_minimal_graph(prefix, either_path, id_of, sets, true, either, error)) {
        return fail(error);
    }

    const ExpandedGraphs graphs =
        expand_minimal(n, sets, skeleton, conflicts, has_either ? &either : nullptr);

    // Without an output directory the files go to the prefix's own directory. With prefix
    // "runs/car" and directory "out", the arcs are written to "out/car__requires.net".
    const std::string dir = output_dir.empty() ? path_dir(prefix) : output_dir;
    if (!create_output_dir(dir, error)) return fail(error);
    const std::string out = dir + "/" + last_component(prefix);

    Json files = Json::array();
    // A path enters the list only after its file was written, so the report names finished files
    // in writing order.
    auto write = [&](const char* suffix, const Links& links, bool directed) {
        const std::string path = out + suffix;
        if (!write_pajek(path, names, links, directed, error)) return false;
        files.push(path);
        return true;
    };
    // The || chain stops at the first write that fails, and the optional graph is attempted only
    // when it was read.
    if (!write("__requires.net", graphs.requires_, true) ||
        !write("__excludes.net", graphs.excludes, false) ||
        (has_either && !write("__atleastone.net", graphs.atleastone, false))) {
        return fail(error);
    }

    Json report = Json::object();
    report["vertices"] = n;
    report["arcs"] = graphs.requires_.size();
    report["edges"] = graphs.excludes.size();
    if (has_either) report["atleastone_edges"] = graphs.atleastone.size();
    report["files"] = std::move(files);
    return report;
}

Json expand(const std::string& prefix, const std::string& output_dir, int& exit_code,
            std::string& message) {
    // The status filled by expand_outputs becomes the exit code and message; a failure or an
    // exception gives a null report.
    return run_report_command([&] { return "expand '" + prefix + "'"; }, exit_code, message,
                              [&](AnalysisStatus& status) { return expand_outputs(prefix, output_dir, status); });
}

// Shorter form for callers that need only success and a message; the report with its counts and
// file list is dropped.
bool expand(const std::string& prefix, const std::string& output_dir, std::string& message) {
    int exit_code = 0;
    expand(prefix, output_dir, exit_code, message);
    return exit_code == 0;
}

}  // namespace graphwright
