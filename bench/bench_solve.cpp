// Times the solving stages on one DIMACS formula: global backbone, then the main loop over every
// free variable. Prints counters and timings; --json FILE writes the relations for comparison.
//   bench_solve [--threads N] [--or] [--no-mig] [--named] [--detector NAME] [--json FILE] formula.dimacs
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "graphwright/dimacs.h"
#include "graphwright/solve/build_graphs.h"
#include "graphwright/solve/global_backbone.h"

using namespace graphwright;

namespace {

// One formula passes through three timed stages: reading, the global backbone, and build_graphs
// over the variables the backbone left open. The backbone result feeds both the choice of queried
// variables and the graph building, so the order is fixed. A failing stage ends the program with
// its message and code before any figures are printed. The counters come from the result of
// build_graphs, and the optional JSON combines the backbone literals with the relations found.
double since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Writes one more member of a JSON object that is already open. The leading comma means that
// something must precede it: the pairs (3,7) and (2,5) under the key requires become a comma, a
// line break and "requires": [[3,7],[2,5]]. No pairs give an empty array.
void write_pairs(std::ofstream& out, const char* key, const std::vector<VarPair>& pairs) {
    out << ",\n\"" << key << "\": [";
    for (size_t i = 0; i < pairs.size(); ++i)
        out << (i ? "," : "") << "[" << pairs[i].first << "," << pairs[i].second << "]";
    out << "]";
}

}  // namespace

int main(int argc, char** argv) {
    GraphBuildOptions options;
    options.progress = 2;
    std::string path, json;
    bool named = false;  // query only named variables, as a run with the input filter mostly does
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threads" && i + 1 < argc) options.threads = std::atoi(argv[++i]);
        else if (a == "--or") options.or_graph = true;
        else if (a == "--no-mig") options.mig = false;
        else if (a == "--named") named = true;
        else if (a == "--progress") options.progress = 1;
        else if (a == "--detector" && i + 1 < argc) options.detector = argv[++i];
        else if (a == "--json" && i + 1 < argc) json = argv[++i];
        else path = a;
    }
    if (path.empty()) {
        std::fprintf(stderr, "usage: bench_solve [--threads N] [--or] [--no-mig] [--named] [--detector NAME] [--json FILE] formula.dimacs\n");
        return 1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    DimacsFormula formula;
    std::string error;
    if (!read_dimacs(path, formula, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    const double read_s = since(t0);
    const auto t1 = std::chrono::steady_clock::now();
    GlobalBackbone bb;
    const int32_t code = compute_global_backbone(formula, options.detector, bb, error);
    const double backbone_s = since(t1);
    if (code != 0) {
        std::fprintf(stderr, "global backbone: code %d %s\n", code, error.c_str());
        // The stage's own code becomes the exit code, as it does for the main loop; 1 is used for
        // a missing path and 2 for a failed read.
        return code;
    }
    std::vector<int32_t> queried;
    // A value of 0 marks a variable that the backbone does not fix; fixed ones need no query. With
    // --named a variable also needs a non-empty name, and the size test treats variables beyond
    // the end of the name table as unnamed.
    for (int32_t v = 1; v <= formula.num_variables; ++v)
        if (bb.value[v] == 0 &&
            (!named || (static_cast<size_t>(v) < formula.names.size() && !formula.names[v].empty())))
            queried.push_back(v);
    const auto t2 = std::chrono::steady_clock::now();
    const GraphBuildResult r = build_graphs(formula, bb, queried, options);
    // Wall time around the whole call. The build, setup and jobs seconds printed beside it are
    // measured by build_graphs itself.
    const double loop_s = since(t2);
    if (r.status != 0) {
        std::fprintf(stderr, "main loop: status %d %s\n", r.status, r.message.c_str());
        return r.status;
    }
    struct rusage ru;
    // The peak memory belongs to the whole process, so it includes reading and the backbone as
    // well as the main loop. Linux gives ru_maxrss in kilobytes, hence the division by 1024.
    getrusage(RUSAGE_SELF, &ru);
    std::printf(
        "model=%s vars=%d clauses=%zu backbone=%zu queried=%zu threads=%d\n"
        "requires=%zu excludes=%zu atleastone=%zu crosscheck=%zu\n"
        "read_s=%.3f backbone_s=%.3f loop_s=%.3f (build=%.3f setup=%.3f jobs=%.3f) "
        "graph_thread_s=%.3f filter_thread_s=%.3f solver_thread_s=%.3f\n"
        "solver_calls=%llu instances=%llu jobs=%llu without_solver=%llu forced=%llu "
        "in_reach=%llu refuted=%llu probed=%llu to_solver=%llu solutions=%llu graph_work=%llu "
        "mig_clauses=%llu strong=%llu weak=%llu eliminated=%llu solver_clauses=%llu peak_rss_mb=%.0f\n",
        path.c_str(), formula.num_variables, formula.clauses.size(), bb.literals.size(),
        queried.size(), r.threads_used, r.requires.size(), r.excludes.size(), r.atleastone.size(),
        r.or_graph_crosscheck.size(), read_s, backbone_s, loop_s, r.build_seconds,
        r.setup_seconds, r.jobs_seconds, r.graph_thread_seconds, r.filter_thread_seconds,
        r.solver_thread_seconds, (unsigned long long)r.solver_calls,
        (unsigned long long)r.solver_instances, (unsigned long long)r.jobs,
        (unsigned long long)r.jobs_without_solver, (unsigned long long)r.forced_by_propagation,
        (unsigned long long)r.literals_in_reach, (unsigned long long)r.refuted_by_witness, (unsigned long long)r.proved_by_probing,
        (unsigned long long)r.candidates_to_solver, (unsigned long long)r.solver_solutions,
        (unsigned long long)r.graph_work, (unsigned long long)r.mig_clauses,
        (unsigned long long)r.strong_edges, (unsigned long long)r.weak_edges,
        (unsigned long long)r.eliminated_variables, (unsigned long long)r.solver_clauses,
        ru.ru_maxrss / 1024.0);
    for (const auto& w : r.warnings) std::printf("warning: %s\n", w.c_str());
    if (!json.empty()) {
        std::ofstream out(json);
        out << "{\"core\": [";
        bool first = true;
        // The comma operator puts both the output and the reset of first under the if, so a
        // skipped literal leaves first alone. The literals 4, -2, 9 give core [4,9] here and dead
        // [2] in the next loop, which drops the sign.
        for (int32_t l : bb.literals)
            if (l > 0) out << (first ? "" : ",") << l, first = false;
        out << "],\n\"dead\": [";
        first = true;
        for (int32_t l : bb.literals)
            if (l < 0) out << (first ? "" : ",") << -l, first = false;
        out << "]";
        write_pairs(out, "requires", r.requires);
        write_pairs(out, "excludes", r.excludes);
        write_pairs(out, "atleastone", r.atleastone);
        // The cross-check pairs of the at-least-one graph are stored under the key implied.
        write_pairs(out, "implied", r.or_graph_crosscheck);
        out << "}\n";
    }
    return 0;
}
