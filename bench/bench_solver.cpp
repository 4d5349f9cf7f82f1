// Times the CDCL solver on DIMACS models: one plain solve; a pass, the median of a few
// solves again from the last model, which meet no conflict and so cost what assigning every
// variable once costs (on a kernel formula, nearly all that a model costs); then the workload of
// the backbone detector (one solve per remaining candidate under an assumption,
// with detector hints, every model discarding the candidates it refutes).
//
//   bench_solver [--no-backbone] [files or directories...]
// Without arguments it reads every model under ../shared/data/dimacs next to the
// source tree. Plain and gzip-compressed files are read.
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "glucose/Solver.h"

using Glucose_3_0::GlucoseExt;
using Minisat::Lit;
using Minisat::mkLit;

namespace {

double now() {
    using clock = std::chrono::steady_clock;
    // The steady clock never jumps when the system time is set, so differences between two calls
    // are valid durations; a single value means nothing by itself.
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

struct Cnf {
    // Largest variable number that occurs in a clause, not the count declared in the header.
    int vars = 0;
    // Literals keep their DIMACS form: 5 is variable 5, -5 its negation, and the closing 0 is not
    // stored.
    std::vector<std::vector<int>> clauses;
};

bool readCnf(const std::string& path, Cnf& cnf) {
    // zlib hands back the bytes of an uncompressed file unchanged, so one path serves both kinds.
    gzFile f = gzopen(path.c_str(), "rb");
    if (f == nullptr) return false;
    std::string text;
    char buf[1 << 16];
    int got;
    while ((got = gzread(f, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(got));
    gzclose(f);
    std::vector<int> clause;
    size_t i = 0, n = text.size();
    while (i < n) {
        char ch = text[i];
        // Comment and header lines are skipped up to the line feed, so the counts in the "p" line
        // are never used.
        if (ch == 'c' || ch == 'p') {
            while (i < n && text[i] != '\n') i++;
            continue;
        }
        if (ch == '-' || (ch >= '0' && ch <= '9')) {
            bool neg = ch == '-';
            if (neg) i++;
            long v = 0;
            while (i < n && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
            // A 0 ends the clause, not the line feed, so a clause may span lines: "1 -2" followed
            // by "3 0" gives {1, -2, 3}.
            if (v == 0) {
                cnf.clauses.push_back(clause);
                clause.clear();
            } else {
                cnf.vars = std::max(cnf.vars, static_cast<int>(v));
                clause.push_back(neg ? -static_cast<int>(v) : static_cast<int>(v));
            }
            continue;
        }
        i++;
    }
    return true;
}

void load(GlucoseExt& s, const Cnf& cnf) {
    // Starts at 0 so that DIMACS number v is also solver variable v; variable 0 exists but occurs
    // in no clause.
    for (int v = 0; v <= cnf.vars; v++) s.newVar(true, true);
    Minisat::vec<Lit> lits;
    for (const auto& c : cnf.clauses) {
        lits.clear();
        for (int l : c) lits.push(mkLit(std::abs(l), l < 0));
        // False means the clauses so far already contradict each other; the rest cannot change
        // that, and main() sees it through okay().
        if (!s.addClause_(lits)) break;
    }
}

// Milliseconds of one solve from the model just found, the median of a few.
double median_pass_ms(GlucoseExt& s) {
    constexpr int kPasses = 9;
    std::vector<double> ms;
    for (int k = 0; k < kPasses; k++) {
        const double start = now();
        s.solve();
        ms.push_back(1000 * (now() - start));
    }
    // Only the middle element has to be in its sorted place: index 4 of 9, with four times on
    // either side.
    std::nth_element(ms.begin(), ms.begin() + kPasses / 2, ms.end());
    return ms[kPasses / 2];
}

// Returns the number of backbone literals; counts solver calls in `solves`.
int backbone(GlucoseExt& s, int vars, long& solves) {
    // If the first model sets variable 3 to true, the candidate is "not 3". A model containing it
    // shows that 3 can take both values; if none exists, 3 is a backbone literal.
    std::vector<Lit> candidates;  // test literals: the opposite of the first model
    for (int v = 1; v <= vars; v++) candidates.push_back(mkLit(v, s.modelValue(v) == Minisat::l_True));
    std::vector<char> alive(candidates.size(), 1);
    // Equals the number of set flags in `alive`; both change together, and the main loop stops
    // early once it reaches 0.
    size_t left = candidates.size();
    int found = 0;
    // Drops every candidate that the latest model makes true, which includes the one just assumed,
    // so one solver call can settle many.
    auto discard = [&]() {
        for (size_t k = 0; k < candidates.size(); k++)
            if (alive[k] && s.modelValue(candidates[k]) == Minisat::l_True) {
                alive[k] = 0;
                left--;
                // A settled variable gives up its hints, so that they no longer steer the search
                // towards it.
                s.resetDetectorActivity(Minisat::var(candidates[k]));
                s.clearPreferredValue(Minisat::var(candidates[k]));
            }
    };
    for (size_t k = 0; k < candidates.size() && left > 0; k++) {
        if (!alive[k]) continue;
        // Hints are renewed before each call for all open candidates, preferring the value that
        // makes the candidate true, so that a model refutes as many as possible.
        for (size_t h = 0; h < candidates.size(); h++)
            if (alive[h]) {
                Minisat::Var v = Minisat::var(candidates[h]);
                s.detectorBumpActivity(v, s.activityIncrement());
                s.setPreferredValue(v, !Minisat::sign(candidates[h]));
            }
        // Without a budget the search runs to an answer, so a result other than l_True below means
        // unsatisfiable.
        s.budgetOff();
        s.assumptionList().clear();
        s.assumptionList().push(candidates[k]);
        solves++;
        if (s.solve_() == Minisat::l_True) {
            discard();
        } else {
            // No model contains the candidate, so its opposite holds in all models and counts as
            // backbone.
            alive[k] = 0;
            left--;
            found++;
            s.resetDetectorActivity(Minisat::var(candidates[k]));
            s.clearPreferredValue(Minisat::var(candidates[k]));
        }
    }
    return found;
}

void collect(const std::string& path, std::vector<std::string>& files) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return;
    // A path that names a file is taken whatever its extension; the name filter below applies only
    // to directory entries.
    if (!S_ISDIR(st.st_mode)) {
        files.push_back(path);
        return;
    }
    DIR* d = opendir(path.c_str());
    if (d == nullptr) return;
    std::vector<std::string> found;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name.find(".dimacs") != std::string::npos || name.find(".cnf") != std::string::npos)
            found.push_back(path + "/" + name);
    }
    closedir(d);
    // readdir gives no fixed order; sorting keeps the rows of two runs comparable.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
}

}  // namespace

int main(int argc, char** argv) {
    bool with_backbone = true;
    std::vector<std::string> files;
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--no-backbone") == 0)
            with_backbone = false;
        else
            collect(argv[i], files);
    }
    // Also reached with "--no-backbone" alone, or when no argument yielded a file.
    if (argc == 1 || files.empty()) {
        std::string root = __FILE__;
        // Cuts the source path at its last "/bench/": "/x/bench/bench_solver.cpp" gives "/x".
        root = root.substr(0, root.rfind("/bench/"));
        collect(root + "/../shared/data/dimacs", files);
    }
    std::printf("%-48s %7s %8s %8s %8s %8s %5s %10s %9s %8s %10s\n", "model", "vars", "clauses", "load_s",
                "solve_s", "pass_ms", "sat", "conflicts", "bb_s", "solves", "backbone");
    for (const std::string& f : files) {
        Cnf cnf;
        if (!readCnf(f, cnf)) {
            std::printf("%s: cannot read\n", f.c_str());
            continue;
        }
        GlucoseExt s;
        s.setIncrementalMode();
        // Taken after parsing, so load_s covers only handing the clauses to the solver.
        double t0 = now();
        load(s, cnf);
        double t1 = now();
        bool sat = s.okay() && s.solve();
        double t2 = now();
        const double pass_ms = sat ? median_pass_ms(s) : 0;
        double bb_s = 0;
        long solves = 0;
        // Stays -1 in the table when the backbone phase did not run, which tells it apart from a
        // backbone of 0.
        int bb = -1;
        // Snapshots taken after the plain solve and the passes, so the differences printed below
        // belong to the backbone phase alone.
        uint64_t c0 = s.conflicts, p0 = s.propagations, d0 = s.decisions;
        if (sat && with_backbone) {
            const double b0 = now();
            bb = backbone(s, cnf.vars, solves);
            bb_s = now() - b0;
        }
        if (std::getenv("BENCH_STATS"))
            std::printf("  backbone phase: %llu conflicts, %llu propagations, %llu decisions, %llu reductions, %d learnts\n",
                        (unsigned long long)(s.conflicts - c0), (unsigned long long)(s.propagations - p0),
                        (unsigned long long)(s.decisions - d0), (unsigned long long)s.nbReduceDB, s.nLearnts());
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
        std::string name = f.substr(f.rfind('/') + 1);
        std::printf("%-48s %7d %8zu %8.3f %8.3f %8.2f %5s %10llu %9.3f %8ld %10d\n", name.c_str(), cnf.vars,
                    cnf.clauses.size(), t1 - t0, t2 - t1, pass_ms, sat ? "yes" : "no",
                    static_cast<unsigned long long>(s.conflicts), bb_s, solves, bb);
        // Shows each row as soon as its model is done, even when the output goes to a file or a
        // pipe.
        std::fflush(stdout);
    }
    return 0;
}
