// SIGINT and SIGTERM stop a run of the kestrel program: one line on the error stream, exit status
// 128 + the signal number, no temporary file, and the outputs of an earlier run untouched. With
// --progress on and the output going to a pipe, progress lines arrive while the run goes on.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using faults::list_dir;
using faults::read_file;
using faults::ScratchDir;
using faults::write_file;

// Twelve pigeons in eleven holes, each clause with the way out "y or not a" (y = variable 1,
// a = the last variable): the global backbone and every job but that of a are quick, while the
// job of a must refute the pigeonhole formula to see that a forces y, which takes minutes.
std::string slow_formula() {
    const int pigeons = 12, holes = 11;
    const int a = 2 + pigeons * holes;
    auto x = [&](int p, int h) { return std::to_string(2 + p * holes + h); };
    std::vector<std::string> clauses;
    const std::string way_out = "1 -" + std::to_string(a) + " 0\n";
    for (int p = 0; p < pigeons; ++p) {
        std::string c;
        for (int h = 0; h < holes; ++h) c += x(p, h) + " ";
        clauses.push_back(c + way_out);
    }
    for (int h = 0; h < holes; ++h)
        for (int p = 0; p < pigeons; ++p)
            for (int q = p + 1; q < pigeons; ++q) clauses.push_back("-" + x(p, h) + " -" + x(q, h) + " " + way_out);
    std::string text;
    for (int v = 1; v <= a; ++v) text += "c " + std::to_string(v) + " v" + std::to_string(v) + "\n";
    text += "p cnf " + std::to_string(a) + " " + std::to_string(clauses.size()) + "\n";
    for (const std::string& c : clauses) text += c;
    return text;
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(Interrupt, SignalStopsTheRunAndKeepsEarlierOutputs) {
    struct Case {
        int signal;
        const char* name;
        bool progress;  // signal after two progress lines, else after a second
    } cases[] = {{SIGINT, "SIGINT", false}, {SIGTERM, "SIGTERM", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        write_file(dir / "model.dimacs", slow_formula());
        const std::vector<std::string> suffixes = {"__requires.net", "__excludes.net", "__summary.json"};
        for (const std::string& s : suffixes) write_file(dir / ("model" + s), "earlier run " + s + "\n");

        const auto start = std::chrono::steady_clock::now();
        bool sent = false;
        std::vector<std::string> args = {dir / "model.dimacs", "-o", dir.path()};
        if (c.progress) args.insert(args.end(), {"--progress", "on"});
        const faults::RunResult r =
            faults::run_kestrel(args, faults::Limits(), [&](int pid, const std::string& out) {
                const bool due = c.progress ? count_of(out, "Progress: main loop: ") >= 2
                                            : std::chrono::steady_clock::now() - start > std::chrono::seconds(1);
                if (due && !sent) {
                    kill(pid, c.signal);
                    sent = true;
                }
            });
        ASSERT_TRUE(sent) << r.out << r.err;
        EXPECT_EQ(r.status, 128 + c.signal) << r.err;
        EXPECT_EQ(r.err, std::string("Interrupted by ") + c.name +
                             ": the run stopped, removed its unfinished files and left earlier outputs as they were.\n");
        for (const std::string& s : suffixes) EXPECT_EQ(read_file(dir / ("model" + s)), "earlier run " + s + "\n");
        EXPECT_EQ(list_dir(dir.path()),
                  (std::vector<std::string>{"model.dimacs", "model__excludes.net", "model__requires.net",
                                            "model__summary.json"}));
        if (c.progress) {
            // One line per update in a log: counted, flushed as it came, never rewritten in place.
            EXPECT_EQ(r.out.find('\r'), std::string::npos);
            EXPECT_NE(r.out.find(" of 134 variables, "), std::string::npos) << r.out;
        }
    }
}
