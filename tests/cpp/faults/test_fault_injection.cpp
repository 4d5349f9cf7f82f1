// File-system and process faults during a run of the kestrel program or the pipeline: each ends
// with its exit code and a message that says what to do, leaves no temporary file and keeps
// the outputs of an earlier run that were not replaced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "graphwright/pipeline.h"
#include "harness.h"

namespace {

using faults::exists;
using faults::list_dir;
using faults::read_file;
using faults::run_kestrel;
using faults::ScratchDir;
using faults::write_file;

const std::vector<std::string> kSuffixes = {"__requires.net", "__excludes.net", "__core.txt",
                                            "__dead.txt", "__summary.json"};

bool has_temporary(const std::string& dir) {
    for (const std::string& name : list_dir(dir))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) return true;
    return false;
}

// Files of an earlier run that a failed run must not replace.
void write_old_outputs(const std::string& prefix) {
    for (const std::string& s : kSuffixes) write_file(prefix + s, "old " + s + "\n");
}

TEST(OutputDirectory, UncreatableDirectoryIsAnInputError) {
    ScratchDir dir;
    write_file(dir / "m.dimacs", faults::kSmallFormula);
    write_file(dir / "plain", "a regular file\n");
    struct Case {
        const char* what;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"below a regular file", dir / "plain/sub"},
        {"a regular file itself", dir / "plain"},
        {"inside /proc", "/proc/corvane-faults-out"},
        {"a name longer than the system allows", dir / std::string(300, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        faults::RunResult r = run_kestrel({dir / "m.dimacs", "-o", c.out, "-q"});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("could not create output directory '" + c.out + "'"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Choose a writable directory"), std::string::npos) << r.err;
    }
    EXPECT_EQ(read_file(dir / "plain"), "a regular file\n");
    EXPECT_EQ(list_dir(dir.path()), (std::vector<std::string>{"m.dimacs", "plain"}));
}

TEST(OutputFiles, DirectoryInPlaceOfAnOutputStopsTheRunAndKeepsLaterFiles) {
    ScratchDir dir;
    write_file(dir / "m.dimacs", faults::kSmallFormula);
    std::string out = dir / "out";
    mkdir(out.c_str(), 0755);
    write_old_outputs(out + "/m");
    // A non-empty directory cannot be removed or replaced by a rename.
    unlink((out + "/m__excludes.net").c_str());
    mkdir((out + "/m__excludes.net").c_str(), 0755);
    write_file(out + "/m__excludes.net/keep", "x");

    faults::RunResult r = run_kestrel({dir / "m.dimacs", "-o", out, "-q"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("cannot rename '" + out + "/m__excludes.net.tmp' to '" + out +
                         "/m__excludes.net'. Check the permissions"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(has_temporary(out));
    EXPECT_EQ(read_file(out + "/m__excludes.net/keep"), "x");
    // The graph written before the failure is the new one; the files after it are untouched.
    EXPECT_EQ(read_file(out + "/m__requires.net").rfind("*Vertices", 0), 0u);
    for (const char* s : {"__core.txt", "__dead.txt", "__summary.json"})
        EXPECT_EQ(read_file(out + "/m" + s), std::string("old ") + s + "\n") << s;
}

// A full disk: a file-size limit on the child, or the temporary file sent to /dev/full.
TEST(OutputFiles, FullDiskIsReportedAndLeavesEarlierOutputs) {
    struct Case {
        const char* what;
        bool dev_full;
        long long file_size;
    };
    const Case cases[] = {{"file-size limit", false, 16}, {"/dev/full", true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        write_file(dir / "m.dimacs", faults::kSmallFormula);
        std::string out = dir / "out";
        mkdir(out.c_str(), 0755);
        write_old_outputs(out + "/m");
        std::string tmp = out + "/m__requires.net.tmp";
        if (c.dev_full) {
            ASSERT_EQ(symlink("/dev/full", tmp.c_str()), 0);
        }
        faults::Limits limits;
        limits.file_size = c.file_size;

        faults::RunResult r = run_kestrel({dir / "m.dimacs", "-o", out, "-q"}, limits);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("error while writing '" + tmp + "' (disk full?). Free some space"),
                  std::string::npos)
            << r.err;
        EXPECT_FALSE(has_temporary(out));
        for (const std::string& s : kSuffixes) EXPECT_EQ(read_file(out + "/m" + s), "old " + s + "\n") << s;
    }
}

// The converted DIMACS file of a UVL model cannot be written: nothing stays behind.
TEST(OutputFiles, FullDiskDuringUvlConversionLeavesNothing) {
    ScratchDir dir;
    write_file(dir / "m.uvl", "features\n\tRoot\n\t\toptional\n\t\t\tA\n\t\t\tB\nconstraints\n\tA => B\n");
    std::string out = dir / "out";
    mkdir(out.c_str(), 0755);
    faults::Limits limits;
    limits.file_size = 0;
    faults::RunResult r = run_kestrel({dir / "m.uvl", "-o", out, "-q"}, limits);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("UVL to DIMACS conversion of '" + dir / "m.uvl" + "' failed"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("disk"), std::string::npos) << r.err;
    EXPECT_TRUE(list_dir(out).empty());
}

// The input passed the front end's check and is gone when the pipeline opens it.
TEST(Input, RemovedBeforeReadingIsAnInputErrorWithoutFiles) {
    ScratchDir dir;
    std::string input = dir / "gone.dimacs";
    write_file(input, faults::kSmallFormula);
    ASSERT_EQ(unlink(input.c_str()), 0);
    graphwright::GenerateRequest request;
    request.dimacs_path = request.input_path = input;
    request.output_dir = dir / "out";
    request.stem = "gone";
    request.options.run.quiet = true;
    graphwright::GenerateResult result = graphwright::run_generate(request);
    EXPECT_EQ(result.exit_code, graphwright::ExitCode::Input);
    EXPECT_EQ(result.message,
              "cannot open input file '" + input + "'. Check that the path is correct and readable.");
    EXPECT_TRUE(result.files.empty());
    EXPECT_FALSE(exists(dir / "out"));
}

// Threads that cannot be started are a warning, not a failure. Root ignores the process
// limit, so the child gives up root for an unused user id first.
TEST(Threads, ProcessLimitFallsBackToTheCallingThread) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to an unused user id";
    ScratchDir dir;
    chmod(dir.path().c_str(), 0777);
    write_file(dir / "m.dimacs", faults::kSmallFormula);
    chmod((dir / "m.dimacs").c_str(), 0644);
    faults::Limits limits;
    limits.uid = 47291;
    limits.processes = 1;
    faults::RunResult r = run_kestrel({dir / "m.dimacs", "-o", dir / "out", "-t", "2", "-q"}, limits);
    if (r.status == 126) GTEST_SKIP() << "cannot switch user here";
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Warning: the system started 0 of 2 threads ("), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("the run goes on with the calling thread only"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("give fewer threads with -t"), std::string::npos) << r.err;
    std::string requires_graph = read_file(dir / "out/m__requires.net");
    EXPECT_NE(requires_graph.find("*Arcs\n1 2\n"), std::string::npos) << requires_graph;
}

}  // namespace
