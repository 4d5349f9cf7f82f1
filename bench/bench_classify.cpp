// Classification of DIMACS formulas: the detected profile, the fate of the variables, and the
// time of classify + apply_merges (best of several rounds, the formula read once),
// classify alone and together with apply_merges.
//
//   bench_classify [--rounds N] [--translator NAME] FILE...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"
#include "graphwright/options.h"

using namespace graphwright;

// Each file is read once and then classified and merged in several timed rounds, after which one
// table row is printed. The timings are minima over the rounds, while the profile, evidence,
// warnings and variable counts come from the classification of the last round. A file that cannot
// be read or classified is reported on stderr and skipped without changing the exit code.
int main(int argc, char** argv) {
    int rounds = 5;
    FilterOptions filter;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) {
            // At least one round must run, since the row is filled from its results; a word that
            // is not a number becomes 0 in atoi and so 1 here.
            rounds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--translator" && i + 1 < argc) {
            if (!parse_translator(argv[++i], filter.translator)) {
                std::fprintf(stderr, "unknown translator '%s'\n", argv[i]);
                return 1;
            }
        } else {
            files.push_back(a);
        }
    }
    std::printf("%-48s %8s %-14s %-10s %8s %8s %8s %6s %10s %10s  %s\n", "file", "vars", "profile", "how", "kept",
                "dropped", "merged", "added", "classify_s", "total_s", "evidence");
    for (const std::string& path : files) {
        DimacsFormula original;
        std::string error;
        if (!read_dimacs(path, original, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            continue;
        }
        double best = 1e100, best_classify = 1e100;
        Classification c;
        std::int32_t added = 0;
        for (int r = 0; r < rounds; ++r) {
            // A fresh copy gives each round the same input, and it is made before the clock starts
            // so that copying is not measured.
            DimacsFormula formula = original;
            auto start = std::chrono::steady_clock::now();
            c = classify(formula, filter, ClassifyContext{});
            auto classified = std::chrono::steady_clock::now();
            if (c.error == 0) added = apply_merges(formula, c, filter);
            auto end = std::chrono::steady_clock::now();
            // The two minima are kept independently, so the best classify time and the best total
            // may stem from different rounds.
            best_classify = std::min(best_classify, std::chrono::duration<double>(classified - start).count());
            best = std::min(best, std::chrono::duration<double>(end - start).count());
        }
        if (c.error != 0) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), c.error_message.c_str());
            continue;
        }
        long long kept = 0, dropped = 0, merged = 0;
        // The decisions are indexed by variable number, which starts at 1. Whatever is neither
        // DROPPED nor MERGED counts as kept, so the three counts add up to num_variables.
        for (std::size_t v = 1; v <= static_cast<std::size_t>(original.num_variables); ++v) {
            Decision d = c.vars[v].decision;
            if (d == Decision::DROPPED)
                ++dropped;
            else if (d == Decision::MERGED)
                ++merged;
            else
                ++kept;
        }
        std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
        std::printf("%-48s %8d %-14s %-10s %8lld %8lld %8lld %6d %10.4f %10.4f  %s\n", name.c_str(),
                    original.num_variables, to_string(c.profile), c.how.c_str(), kept, dropped, merged, added,
                    best_classify, best, c.evidence.c_str());
        // The precision in the format cuts a long warning after 200 bytes.
        for (const std::string& w : c.warnings) std::printf("    warning: %.200s\n", w.c_str());
    }
    return 0;
}
