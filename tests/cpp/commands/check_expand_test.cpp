/*
 * Runs check and expand on the output files of small runs, which write_run puts into a temporary
 * directory. The tests damage, swap or remove single files and compare the exit code, the message
 * and the Json report with expected values. Both functions return the report and fill code and
 * message by reference, so the three are read together: a failed consistency check still has a
 * full report, while a call that could not run is expected to give a null one where a test looks
 * at it. The helpers at the top pick ids and entries out of the report.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "graphwright/api.h"
#include "graphwright/commands/commands.h"
#include "graphwright/options.h"
#include "run_files.h"

using namespace graphwright;
using cmdtest::read_file;
using cmdtest::TempDir;
using cmdtest::write_file;

namespace {

// Keeps the order of the members, so comparing with a list also fixes the order of the keys in the
// report.
std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> out;
    for (const auto& m : object.members()) out.push_back(m.first);
    return out;
}

// An entry without "passed" is a check that did not apply and counts as neither passed nor failed.
// The ids keep the order of the results, which the exact comparisons below rely on. A null report
// cannot be passed in, as "results" is used without a test.
std::vector<std::string> failed_ids(const Json& report) {
    std::vector<std::string> ids;
    for (const Json& entry : report.find("results")->items()) {
        const Json* passed = entry.find("passed");
        if (passed && !passed->boolean) ids.push_back(entry.find("id")->text);
    }
    return ids;
}

// The reference points into the report, so the report has to outlive it.
const Json& result_of(const Json& report, const std::string& id) {
    for (const Json& entry : report.find("results")->items())
        if (entry.find("id")->text == id) return entry;
    // An unknown id gives a null Json. It is static because a reference to a local would dangle
    // after the return.
    static const Json none;
    return none;
}

// Changes only the first match. ASSERT_NE returns from this helper alone: the calling test goes on
// with the file unchanged, though already marked as failed.
void replace_in_file(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = read_file(path);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << path;
    text.replace(at, from.size(), to);
    write_file(path, text);
}

}  // namespace

TEST(Check, IntactRunPasses) {
    TempDir dir;
    const std::string prefix = dir / "m";
    cmdtest::write_run(prefix, cmdtest::sample_model());
    int code = -1;
    // The leftover text shows that a passing check clears the message instead of leaving it alone.
    std::string message = "stale";
    const Json report = check(prefix, code, message);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(keys(report), (std::vector<std::string>{"prefix", "vertices", "arcs", "edges",
                                                      "atleastone_edges", "passed", "method",
                                                      "results"}));
    EXPECT_TRUE(report.find("passed")->boolean);
    EXPECT_EQ(report.find("vertices")->as_int(), 7);
    EXPECT_TRUE(failed_ids(report).empty());
    // Fixed options were dropped, so the check that no vertex is core or dead applies.
    EXPECT_TRUE(result_of(report, "R-CHK-04").find("passed"));
}

TEST(Check, DamagedFilesFailTheRightChecks) {
    // Each case replaces one text in one file; failed holds the ids of all the checks expected to
    // fail, in report order.
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        std::vector<std::string> failed;
    } cases[] = {
        // a -> c is implied by a -> b -> c.
        {"removed closure arc", "__requires.net", "\n1 3\n", "\n", {"R-CHK-01"}},
        // b excludes f: a requires b but does not exclude f; with "d or f" b would have to
        // require d; and a requires both b and f.
        {"added conflict", "__excludes.net", "*Edges\n", "*Edges\n2 6\n",
         {"R-CHK-02", "R-CHK-05", "R-CHK-06"}},
        {"requires as edges", "__requires.net", "*Arcs", "*Edges", {"R-CHK-07"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string prefix = dir / "m";
        cmdtest::write_run(prefix, cmdtest::sample_model());
        // For the removed arc, the newlines around "1 3" keep the match from starting inside a
        // longer number such as "11 3". One newline is put back so that the neighbouring lines
        // stay apart.
        replace_in_file(prefix + c.file, c.from, c.to);
        int code = -1;
        std::string message;
        // With false as the last argument a failed check is only reported: code stays 0 and the
        // verdict has to be read from "passed".
        const Json report = check(prefix, code, message, 2.0, false);
        EXPECT_EQ(code, 0) << c.what;
        EXPECT_FALSE(report.find("passed")->boolean) << c.what;
        EXPECT_EQ(failed_ids(report), c.failed) << c.what;
    }

    // The same damage as in the last case, but with the default arguments, where a failed check
    // gives code 7 and a message with the failed ids.
    TempDir dir;
    const std::string prefix = dir / "m";
    cmdtest::write_run(prefix, cmdtest::sample_model());
    replace_in_file(prefix + "__requires.net", "*Arcs", "*Edges");
    int code = -1;
    std::string message;
    const Json report = check(prefix, code, message);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(message,
              "consistency check failed for '" + prefix +
                  "': R-CHK-07. The report lists the violations of each check with examples; with "
                  "fail_on_check = false (option --no-fail-on-check) a failed check does not change "
                  "the exit code.");
    const Json& chk7 = result_of(report, "R-CHK-07");
    // Ends the test before the index below could read from an empty list.
    ASSERT_GE(chk7.find("examples")->size(), 1u);
    EXPECT_EQ(chk7.find("examples")->items()[0].text,
              "requires.net: links section is *Edges instead of *Arcs");
    EXPECT_GE(chk7.find("violations")->as_int(), 1);
}

// The excludes graph comes from a run over p and q, so its vertex list cannot match that of m.
// Other checks may fail on the mixed data too, so only the last failed id is fixed.
TEST(Check, MixedPrefixesAreInconsistent) {
    TempDir dir;
    cmdtest::write_run(dir / "m", cmdtest::sample_model());
    cmdtest::write_run(dir / "other", cmdtest::enumerate({"", "p", "q"}, {{-1, -2}}));
    std::filesystem::copy_file(dir / "other__excludes.net", dir / "m__excludes.net",
                               std::filesystem::copy_options::overwrite_existing);
    int code = -1;
    std::string message;
    const Json report = check(dir / "m", code, message);
    EXPECT_EQ(code, 7);
    EXPECT_EQ(failed_ids(report).back(), "R-CHK-07");
    EXPECT_EQ(result_of(report, "R-CHK-07").find("examples")->items()[0].text,
              "excludes.net: vertex list differs from requires.net");
}

TEST(Check, WithoutAtLeastOneAndBadArguments) {
    TempDir dir;
    const std::string prefix = dir / "m";
    cmdtest::write_run(prefix, cmdtest::sample_model(), false);
    int code = -1;
    std::string message;
    Json report = check(prefix, code, message);
    EXPECT_EQ(code, 0);
    // A run without the at-least-one graph leaves this key out rather than reporting 0 edges, and
    // R-CHK-05 is then marked as not applicable.
    EXPECT_EQ(report.find("atleastone_edges"), nullptr);
    const Json* applicable = result_of(report, "R-CHK-05").find("applicable");
    ASSERT_NE(applicable, nullptr);
    EXPECT_FALSE(applicable->boolean);

    // These options serve only to get the expected text: check has to refuse a memory limit of 0
    // in the same words as validate_options.
    GenerateOptions zero;
    zero.run.max_matrix_memory_gb = 0;
    report = check(prefix, code, message, 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(message, validate_options(zero));
    EXPECT_TRUE(report.is_null());

    report = check(dir / "nothing", code, message);
    EXPECT_EQ(code, 2);
    EXPECT_NE(message.find("file not found: '" + (dir / "nothing") + "__requires.net'"), std::string::npos)
        << message;
    EXPECT_TRUE(report.is_null());
}

TEST(Expand, RebuildsTheGraphsExactly) {
    // The at-least-one graph is optional, so both kinds of run are tried: the file list and the
    // report may mention it only if the run had it.
    for (bool with_atleastone : {true, false}) {
        TempDir dir;
        const std::string prefix = dir / "m";
        cmdtest::write_run(prefix, cmdtest::sample_model(), with_atleastone);
        const std::string requires_before = read_file(prefix + "__requires.net");
        int code = -1;
        std::string message;
        // Neither out nor deeper exists yet, so expand has to create the whole path.
        const Json report = expand(prefix, dir / "out/deeper", code, message);
        ASSERT_EQ(code, 0) << message;
        std::vector<std::string> files = {dir / "out/deeper/m__requires.net",
                                          dir / "out/deeper/m__excludes.net"};
        if (with_atleastone) files.push_back(dir / "out/deeper/m__atleastone.net");
        std::vector<std::string> written;
        for (const Json& f : report.find("files")->items()) written.push_back(f.text);
        EXPECT_EQ(written, files);
        EXPECT_EQ(report.find("atleastone_edges") != nullptr, with_atleastone);
        // Whole files are compared, so the order of vertices and links and the layout must match
        // too, not just the set of links.
        for (const char* graph : {"__requires.net", "__excludes.net", "__atleastone.net"}) {
            EXPECT_EQ(read_file(dir / "out/deeper/m" + graph), read_file(prefix + graph)) << graph;
        }
        // Expanding into another directory must leave the run's own graph as it was.
        EXPECT_EQ(read_file(prefix + "__requires.net"), requires_before);
        EXPECT_EQ(report.find("arcs")->as_int(),
                  static_cast<std::int64_t>(cmdtest::sample_model().requires_.size()));
    }

    // Without a directory the run's own graph files are rewritten.
    TempDir dir;
    const std::string prefix = dir / "m";
    cmdtest::write_run(prefix, cmdtest::sample_model());
    const std::string excludes = read_file(prefix + "__excludes.net");
    // The lost graph can come back because expand works from the reduced files, such as
    // __excludes_primitive.net, and not from the full graphs.
    std::filesystem::remove(prefix + "__excludes.net");
    std::string message;
    EXPECT_TRUE(expand(prefix, "", message)) << message;
    EXPECT_EQ(read_file(prefix + "__excludes.net"), excludes);
}

TEST(Expand, Failures) {
    TempDir dir;
    const std::string prefix = dir / "m";
    cmdtest::write_run(prefix, cmdtest::sample_model());
    // A plain file in the place of a parent directory makes the creation of file/sub fail.
    write_file(dir / "file", "x");
    int code = -1;
    std::string message;

    Json report = expand(prefix, dir / "file/sub", code, message);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(report.is_null());
    // Position 0 from rfind means that the message starts with this text. The system's own reason
    // follows it and is left open, as its wording can differ.
    EXPECT_EQ(message.rfind("could not create output directory '" + (dir / "file/sub") + "': ", 0), 0u)
        << message;
    EXPECT_NE(message.find(". Choose a writable directory with -o."), std::string::npos);

    // Puts a name into the reduced excludes file that no vertex of the run has, as happens when
    // files of two runs are mixed.
    replace_in_file(prefix + "__excludes_primitive.net", "\"c\"", "\"stranger\"");
    report = expand(prefix, dir / "out", code, message);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(message, "'stranger' in " + prefix + "__excludes_primitive.net is not a vertex of " +
                           prefix + ". The files of this prefix do not belong to the same run: regenerate them.");

    // The stranger is still in the excludes file, yet the missing skeleton is what gets reported,
    // so expand has to notice it first.
    std::filesystem::remove(prefix + "__requires_skeleton.net");
    report = expand(prefix, dir / "out", code, message);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(message, "file not found: '" + prefix +
                           "__requires_skeleton.net' (run generate with --minimal on).");
    // Neither of the failed expansions into out may leave this graph behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "out/m__requires.net"));
}
