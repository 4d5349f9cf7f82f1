// Times the backbone library on real models: reading, the global backbone, and a few hundred
// backbone-under-assumption computations through the session (plus a few with fresh solvers).
// Each model runs in its own child process so that its peak memory is measured alone.
//
//   bench_backbone [--queries N] [--fresh M] [--timeout S] [model files...]
//
// Without files it runs every model of ../shared/data/dimacs (plain or gzip).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "keelscan/keelscan.h"

namespace {

// The parent forks one child per model and waits for it before starting the next, so the models
// never compete for the processor. In the child, run_model passes one API object through a fixed
// order of steps: read, create the detector, compute the global backbone, prepare the session, run
// the queries. The backbone decides which variables are still free, and the free ones supply both
// the queries and the candidate mask. Clock readings and the thread's solver-call counter are
// taken before and after each step, and their differences are printed.
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int run_model(const std::string& path, int queries, int fresh) {
    keelscan::KeelScanAPI api;
    double t0 = now();
    if (!api.read_dimacs(path)) {
        std::printf("%-45s read failed\n", path.c_str());
        return 1;
    }
    double t_read = now() - t0;
    const int32_t n = api.get_max_variable();
    if (!api.create_backbone_detector("rush")) return 1;

    uint64_t c0 = keelscan::solve_calls_on_thread();
    t0 = now();
    std::vector<int32_t> backbone;
    int code = api.compute_backbone(backbone);
    double t_global = now() - t0;
    uint64_t global_calls = keelscan::solve_calls_on_thread() - c0;
    std::string name = std::filesystem::path(path).filename().string();
    std::printf("%-45s vars %6d  read %6.2fs  global %7.2fs %6llu calls  code %d  backbone %6zu",
                name.c_str(), n, t_read, t_global, (unsigned long long)global_calls, code,
                backbone.size());
    // Flushed now because the alarm may kill the child during the queries, and buffered text would
    // die with it.
    std::fflush(stdout);
    // A nonzero code leaves no backbone to derive free variables from, so the line is closed and
    // the queries are skipped. The child still exits with 0.
    if (code != 0) {
        std::printf("\n");
        return 0;
    }

    // Queries on free variables, spread evenly; candidates are the free variables.
    std::vector<uint8_t> is_free((size_t)n + 1, 1);
    // Variables count from 1; slot 0 exists so that a variable number can be the index.
    is_free[0] = 0;
    for (int32_t l : backbone) is_free[(size_t)std::abs(l)] = 0;
    std::vector<int32_t> free_vars;
    for (int32_t v = 1; v <= n; ++v)
        if (is_free[(size_t)v]) free_vars.push_back(v);
    std::vector<int32_t> picked;
    int want = std::min<int>(queries, (int)free_vars.size());
    // Even spread by integer arithmetic: 10 free variables and want = 3 give positions 0, 3 and 6.
    // As want never exceeds the number of free variables, no position repeats, and with want = 0
    // the division is not reached.
    for (int i = 0; i < want; ++i) picked.push_back(free_vars[(size_t)i * free_vars.size() / want]);

    c0 = keelscan::solve_calls_on_thread();
    t0 = now();
    if (!api.prepare_incremental()) return 1;
    double t_session = now() - t0;
    std::vector<int32_t> out;
    size_t implied = 0;
    for (int32_t v : picked) {
        if (api.compute_backbone_incremental({v}, out, &is_free) == 2) return 1;
        implied += out.size();
    }
    // t0 was set before the session was prepared, so that part is subtracted. The call count below
    // is not split and includes the preparation.
    double t_inc = now() - t0 - t_session;
    uint64_t inc_calls = keelscan::solve_calls_on_thread() - c0;
    std::printf("  session %5.2fs  %4zu queries %7.2fs %7llu calls (%zu implied)", t_session,
                picked.size(), t_inc, (unsigned long long)inc_calls, implied);
    std::fflush(stdout);

    c0 = keelscan::solve_calls_on_thread();
    t0 = now();
    int done = 0;
    // The stride spreads the fresh runs over the picked variables: 300 picked and fresh = 5 give
    // 0, 60, 120, 180, 240. With fewer picked than fresh the quotient is 0, and the minimum of 1
    // keeps the loop moving.
    for (size_t i = 0; i < picked.size() && done < fresh; i += std::max<size_t>(1, picked.size() / fresh), ++done)
        if (api.compute_backbone_with_assumptions({picked[i]}, out, &is_free) == 2) return 1;
    std::printf("  fresh %3d queries %7.2fs %6llu calls", done, now() - t0,
                (unsigned long long)(keelscan::solve_calls_on_thread() - c0));
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int queries = 300, fresh = 5, timeout = 900;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--queries" && i + 1 < argc)
            queries = std::atoi(argv[++i]);
        else if (a == "--fresh" && i + 1 < argc)
            fresh = std::atoi(argv[++i]);
        else if (a == "--timeout" && i + 1 < argc)
            timeout = std::atoi(argv[++i]);
        else
            files.push_back(a);
    }
    if (files.empty()) {
        const char* dirs[] = {"../shared/data/dimacs", "/work/shared/data/dimacs"};
        for (const char* d : dirs) {
            std::error_code ec;
            if (!std::filesystem::is_directory(d, ec)) continue;
            for (const auto& e : std::filesystem::directory_iterator(d)) files.push_back(e.path().string());
            break;
        }
        std::sort(files.begin(), files.end());
    }
    for (const std::string& f : files) {
        pid_t pid = fork();
        if (pid == 0) {
            // SIGALRM is not handled here, so its default action ends the child when the time is
            // up, and the parent reports the signal.
            alarm((unsigned)timeout);
            int rc = run_model(f, queries, fresh);
            std::fflush(stdout);
            // _exit skips the flushing of stdio buffers, hence the explicit flush before it.
            _exit(rc);
        }
        int status = 0;
        struct rusage ru;
        std::memset(&ru, 0, sizeof ru);
        // wait4 returns the resource usage of this one child; getrusage for children would give
        // the maximum over those already waited for.
        wait4(pid, &status, 0, &ru);
        if (WIFSIGNALED(status))
            std::printf("  [stopped by signal %d]", WTERMSIG(status));
        std::printf("  peak %6.0f MB\n", ru.ru_maxrss / 1024.0);
        // The buffer has to be empty before the next fork, or the child would inherit the pending
        // text and print it again.
        std::fflush(stdout);
    }
    return 0;
}
