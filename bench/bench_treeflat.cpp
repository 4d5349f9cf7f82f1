// Converts UVL models to DIMACS with the converter and prints the time of each:
//   bench_treeflat FILE... [--mode straightforward|tseitin] [--repeat N] [--out FILE]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_util.h"
#include "entry/console.h"
#include "treeflat/treeflat.h"

using bench::cpu_seconds;

// Each model is converted several times into the same output file, and the smallest wall and CPU
// times are kept independently of each other. The report of the last round supplies the counts and
// decides success. A failed conversion ends the rounds for that model, is printed with its message
// and makes the exit code 1, while the other models still run.
int main(int argc, char** argv) {
    int repeat = 3;
    std::string out = "/tmp/bench_treeflat.dimacs";
    auto mode = treeflat::ConversionMode::TSEITIN;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) repeat = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) out = argv[++i];
        else if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc)
            mode = std::strcmp(argv[++i], "straightforward") == 0 ? treeflat::ConversionMode::STRAIGHTFORWARD
                                                                  : treeflat::ConversionMode::TSEITIN;
        else files.push_back(argv[i]);
    }
    int failures = 0;
    for (const std::string& path : files) {
        double best = 1e30, best_cpu = 1e30;
        treeflat::ConversionReport report;
        for (int r = 0; r < repeat; ++r) {
            // Capture must end before the result line is printed, so it is stopped in every round,
            // ahead of the break on failure.
            cv::start_capture();  // the converter's warnings are not part of the figure
            auto t0 = std::chrono::steady_clock::now();
            double c0 = cpu_seconds();
            // A new converter is built in each round, inside the timed span, so its construction
            // counts towards the figure.
            report = treeflat::TreeFlat(false).convert_report(path, out, mode);
            double c = cpu_seconds() - c0;
            double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            cv::stop_capture();
            if (s < best) best = s;
            if (c < best_cpu) best_cpu = c;
            if (!report.success) break;
        }
        if (!report.success) {
            cv_printf("%s\tFAILED\t%s\n", path.c_str(), report.error_message.c_str());
            ++failures;
            continue;
        }
        cv_printf("%s\t%s\t%d features\t%d variables\t%d clauses\t%d skipped\twall %.3f s\tcpu %.3f s\n",
                  path.c_str(), mode == treeflat::ConversionMode::TSEITIN ? "tseitin" : "straightforward",
                  report.features, report.variables, report.clause_count, report.skipped_count, best, best_cpu);
    }
    // The output serves only the timing and is deleted at the end, even when --out named it.
    std::remove(out.c_str());
    return failures ? 1 : 0;
}
