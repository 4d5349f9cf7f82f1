// The whole generate pipeline on small arbitrary formulas. A run may refuse its input, but it
// must never end in an internal error (4) or a failed consistency check (7), and it must
// leave no temporary file.
#include "fuzz_util.h"
#include "graphwright/dimacs.h"
#include "graphwright/pipeline.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

namespace {

void clear_dir(const std::string& dir, bool& temporary_seen) {
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) temporary_seen = true;
        unlink((dir + "/" + name).c_str());
    }
    closedir(d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratch_path(".dimacs");
    static const std::string out = fuzz::scratch_path("-out");
    if (!fuzz::write_file(path, data, size)) return 0;
    {
        // Large formulas only make the run slow; the readers have their own targets.
        graphwright::DimacsFormula f;
        std::string error;
        if (!graphwright::read_dimacs(path, f, error)) return 0;
        if (f.num_variables > 64 || f.clauses.size() > 256) return 0;
    }
    mkdir(out.c_str(), 0755);
    graphwright::GenerateRequest request;
    request.dimacs_path = request.input_path = path;
    request.output_dir = out;
    request.stem = "m";
    request.options.run.quiet = true;
    // The first byte picks a few option variants.
    std::uint8_t pick = size > 0 ? data[0] : 0;
    request.options.output.or_graph = pick & 1;
    request.options.output.kernel = pick & 2;
    request.options.run.threads = (pick & 4) ? 2 : 1;
    request.options.run.mig = !(pick & 8);
    graphwright::GenerateResult result = graphwright::run_generate(request);
    bool temporary_seen = false;
    clear_dir(out, temporary_seen);
    if (result.exit_code == graphwright::ExitCode::Solver ||
        result.exit_code == graphwright::ExitCode::CheckFailed || temporary_seen) {
        std::fprintf(stderr, "exit %d: %s\n", static_cast<int>(result.exit_code), result.message.c_str());
        std::abort();
    }
    return 0;
}
