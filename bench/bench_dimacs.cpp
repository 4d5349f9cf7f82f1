// Reads DIMACS files with the engine's reader and prints the time and throughput of each:
//   bench_dimacs FILE... [--repeat N]
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "entry/console.h"
#include "graphwright/dimacs.h"

using bench::cpu_seconds;

// Each file is read several times into a cleared formula, and the smallest wall and CPU times are
// kept, each on its own, so they may come from different rounds. The first failed read ends the
// rounds for that file; the remaining files are still measured, and the exit code becomes 1.
int main(int argc, char** argv) {
    int repeat = 3;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) repeat = std::atoi(argv[++i]);
        else files.push_back(argv[i]);
    }
    int failures = 0;
    for (const std::string& path : files) {
        struct stat st;
        // Decimal megabytes of the file as stored on disk; if stat fails the size is shown as 0.
        double mb = stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) / 1e6 : 0.0;
        double best = 1e30, best_cpu = 1e30;
        graphwright::DimacsFormula f;
        std::string error;
        bool ok = true;
        for (int r = 0; r < repeat && ok; ++r) {
            f = graphwright::DimacsFormula();  // freeing the previous result is not part of a read
            auto t0 = std::chrono::steady_clock::now();
            double c0 = cpu_seconds();
            ok = graphwright::read_dimacs(path, f, error);
            double c = cpu_seconds() - c0;
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (s < best) best = s;
            if (c < best_cpu) best_cpu = c;
        }
        if (!ok) {
            cv_printf("%s\tFAILED\t%s\n", path.c_str(), error.c_str());
            ++failures;
            continue;
        }
        std::size_t named = 0;
        // Counts from 1 because the names are indexed by variable number; each non-empty name adds
        // 1.
        for (std::size_t v = 1; v < f.names.size(); ++v) named += !f.names[v].empty();
        // Throughput divides by CPU time, and the guard prints 0 when the clock was too coarse to
        // register any.
        cv_printf("%s\t%.1f MB\t%d vars\t%zu clauses\t%zu names\twall %.3f s\tcpu %.3f s\t%.0f MB/s (cpu)\n",
                  path.c_str(), mb, f.num_variables, f.clauses.size(), named, best, best_cpu,
                  best_cpu > 0 ? mb / best_cpu : 0.0);
        for (const std::string& w : graphwright::formula_warnings(f)) cv_printf("  warning: %s\n", w.c_str());
    }
    return failures == 0 ? 0 : 1;
}
