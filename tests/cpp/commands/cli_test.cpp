// The command-line layer of the kestrel commands, compiled into this test program.
#include "../../../cli/commands.cpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "kestrel/kestrel_api.h"
#include "run_files.h"

namespace {

// What one command leaves behind. The two streams are kept apart so that a test can require one of
// them to be empty.
struct Output {
    int code = -1;
    std::string out, err;
};

// Calls run_command inside the test process, with string streams in place of the console. args
// begins with the command name, with no program name before it.
Output run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    Output o;
    o.code = run_command(args, out, err);
    o.out = out.str();
    o.err = err.str();
    return o;
}

}  // namespace

// Each case expects code 1, the exact message on the error stream and nothing on the output
// stream. The test writes no run for these prefixes, and a missing file would give code 2, so the
// arguments have to be judged before the files are opened.
TEST(KestrelCommands, ArgumentErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"check"},
         "check needs an output prefix (the path of the output files without their suffix, e.g. "
         "out/model). Usage: kestrel check <prefix> [--no-fail-on-check] [--max-matrix-memory GB] [--json]"},
        {{"check", "p", "--bogus"}, "unknown option '--bogus'. Run 'kestrel --help' for the list of options."},
        {{"check", "p", "--max-matrix-memory"}, "option --max-matrix-memory needs a value (GB)."},
        {{"check", "p", "--max-matrix-memory=lots"}, "invalid value 'lots' for --max-matrix-memory (expected GB)."},
        {{"check", "p", "--json=yes"}, "option --json takes no value; write it without '=yes'."},
        {{"explain", "p", "--conflict", "a"}, "option --conflict needs 2 values (A B)."},
        {{"explain", "p"},
         "explain needs one of --requires A B, --conflict A B, --dead A and --core A. Usage: kestrel "
         "explain <prefix> (--requires A B | --conflict A B | --dead A | --core A) [--why] [--time-limit S] "
         "[--json]"},
        {{"explain", "p", "--dead", "a", "--core", "b"},
         "give only one of --requires, --conflict, --dead and --core. Usage: kestrel explain <prefix> "
         "(--requires A B | --conflict A B | --dead A | --core A) [--why] [--time-limit S] [--json]"},
        {{"explain", "p", "--dead", "a", "--time-limit", "0"},
         "invalid value '0' for --time-limit (expected seconds, above 0 and at most 1e6)."},
        {{"diff", "old"},
         "diff needs two output prefixes (the path of the output files without their suffix, e.g. "
         "out/model). Usage: kestrel diff <old_prefix> <new_prefix> [-o DIR] [--rename FILE]"},
        {{"expand", "p", "q"}, "unexpected argument 'q'. Usage: kestrel expand <prefix> [-o DIR]"},
        {{"lint", "p"}, "unknown command 'lint'. The commands are check, expand, explain and diff."},
    };
    for (const Case& c : cases) {
        const Output o = run(c.args);
        EXPECT_EQ(o.code, 1) << c.message;
        // The table holds the bare text; the command adds "Error: " before it and a line end after
        // it.
        EXPECT_EQ(o.err, "Error: " + c.message + "\n");
        EXPECT_EQ(o.out, "");
    }
    // This layer knows just check, expand, explain and diff, so is_command must turn generate
    // down.
    EXPECT_TRUE(is_command("explain"));
    EXPECT_FALSE(is_command("generate"));
}

TEST(KestrelCommands, RunOnTheFilesOfARun) {
    cmdtest::TempDir dir;
    const std::string prefix = dir / "m";
    cmdtest::write_run(prefix, cmdtest::sample_model());

    // With --json the output must be, byte for byte, the report of the library call, with nothing
    // before or after it.
    Output o = run({"check", prefix, "--json"});
    EXPECT_EQ(o.code, 0) << o.err;
    int code = -1;
    std::string message;
    EXPECT_EQ(o.out, graphwright::check(prefix, code, message).dump(2));

    o = run({"explain", prefix, "--requires", "a", "c"});
    EXPECT_EQ(o.code, 0) << o.err;
    // The first line is the answer; the chain of links that proves it comes in the lines after it.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "'a' requires 'c': yes");
    EXPECT_NE(o.out.find("a -> b -> c"), std::string::npos) << o.out;

    // root is always selected and so is no vertex of the graphs. The question is refused with code
    // 2, and the message gives the state of the option.
    o = run({"explain", prefix, "--conflict", "root", "a"});
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("It is a core option (always selected)."), std::string::npos) << o.err;

    o = run({"expand", prefix, "-o", dir / "out"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(cmdtest::read_file(dir / "out/m__requires.net"), cmdtest::read_file(prefix + "__requires.net"));

    // Damage the graphs: the check fails with 7, or reports only with --no-fail-on-check.
    std::string req = cmdtest::read_file(prefix + "__requires.net");
    // 5 is the length of "*Arcs". If the text were missing, find would return npos and replace
    // would throw std::out_of_range, so the damage cannot silently fail to happen.
    req.replace(req.find("*Arcs"), 5, "*Edges");
    cmdtest::write_file(prefix + "__requires.net", req);
    // Code 7 sets a failed check apart from wrong arguments (1) and unusable input (2).
    EXPECT_EQ(run({"check", prefix}).code, 7);
    o = run({"check", prefix, "--no-fail-on-check"});
    EXPECT_EQ(o.code, 0);
    EXPECT_NE(o.out.find("Failed checks: R-CHK-07."), std::string::npos) << o.out;

    o = run({"diff", prefix, prefix, "--rename", dir / "none.txt", "-o", dir / "d"});
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.err, "Error: cannot open '" + (dir / "none.txt") +
                         "', the file given with --rename. Check that the file exists and is readable.\n");
}

TEST(KestrelCommands, ExplainWhyInWords) {
    cmdtest::TempDir dir;
    // CORVANE_FIXTURES must be a string literal, as the compiler joins it with the text that
    // follows.
    const std::string model = CORVANE_FIXTURES "/explain/dead_express.uvl";
    kestrel::AnalysisOptions options;
    options.input_file = model;
    options.run.output_dir = dir / "out";
    kestrel::KestrelAPI api;
    // A real analysis is needed here, because the explanations below cite lines and groups of the
    // model.
    ASSERT_EQ(api.analyze(options).exit_code, graphwright::ExitCode::Success);
    const std::string prefix = dir / "out/dead_express";

    // Express needs both Card and Invoice, while the alternative group under Payment forbids
    // having both, so Express can never be selected. The reasons are printed even without --why.
    // The line numbers are those of the fixture, so moving a line there changes the expected text.
    Output o = run({"explain", prefix, "--dead", "Express"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "'Express' is dead (never selected): yes\n"
                     "  These parts of '" + model + "' force it; without any one of them it would not hold:\n"
                     "  line 5: alternative group under 'Payment': !Card | !Invoice\n"
                     "  line 12: constraint Express => Card\n"
                     "  line 14: constraint Express => Invoice\n");
    // A "no" is still a successful run with code 0. With --why it comes with a counterexample: one
    // configuration with Gift and without Card is enough to refute the requirement.
    o = run({"explain", prefix, "--requires", "Gift", "Card", "--why"});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "'Gift' requires 'Card': no\n"
                     "  A configuration of '" + model + "' with 'Gift' but not 'Card' exists: 'Gift' selected, "
                     "'Card' not selected.\n");
}
