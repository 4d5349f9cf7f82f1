/*
 * Tests how large a share of the choices that the graphs allow are real configurations.
 * measure_representativeness writes two CNF files, one for the graphs and one for the formula, has
 * an external program count the models of each, and divides the counts. The tests fix the text of
 * these files, the counts and the errors, and then call run_model_counter directly for counters
 * that are missing, give no count, hang or flood, and for what the child process is handed.
 */
#include "graphwright/commands/representativeness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>

#include "run_files.h"

using namespace graphwright;
using cmdtest::read_file;
using cmdtest::TempDir;

namespace {

const std::string kFixtures = std::string(CORVANE_FIXTURES) + "/commands/";
const std::string kCounter = kFixtures + "count_models.sh";
constexpr double kHour = 3600;

// The number of variables is given separately, because variables that occur in no clause still
// double the count.
DimacsFormula formula_of(std::int32_t variables, std::vector<std::vector<std::int32_t>> clauses) {
    DimacsFormula f;
    f.resize(variables);
    f.clauses = std::move(clauses);
    return f;
}

}  // namespace

// Counts arrive as decimal text, since a number of models can exceed any built-in integer. Leading
// zeros are ignored, zero over zero is 0, and a positive count over zero is infinite.
TEST(DecimalRatio, CountsOfAnyLength) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* a;
        const char* b;
        double expected;
    } cases[] = {
        {"0", "17", 0.0},
        {"000", "0", 0.0},
        {"5", "0", inf},
        {"1", "4", 0.25},
        {"0003", "6", 0.5},
        {"10", "10", 1.0},
        // 30 digits: beyond double's exact integers and past the 17 digits taken.
        {"123456789012345678901234567890", "246913578024691357802469135780", 0.5},
        {"1000000000000000000000000000000", "3", 1e30 / 3},
    };
    for (const Case& c : cases) {
        const double got = decimal_ratio(c.a, c.b);
        // Infinity needs its own branch: infinity minus infinity is not a number, so EXPECT_NEAR
        // would fail even on the right answer. The tolerance below grows with the value, as 1e30 /
        // 3 cannot be met to a fixed 1e-12.
        if (std::isinf(c.expected)) {
            EXPECT_TRUE(std::isinf(got)) << c.a << " / " << c.b;
        } else {
            EXPECT_NEAR(got, c.expected, 1e-12 * (1 + c.expected)) << c.a << " / " << c.b;
        }
    }
}

TEST(Representativeness, CountsFormulaAndGraphs) {
    TempDir dir;
    // (-1 | 2) & (1 | 2 | 3); vertex 4 has no formula variable and stays free.
    const DimacsFormula formula = formula_of(3, {{-1, 2}, {1, 2, 3}});
    Representativeness r;
    std::string error;
    ASSERT_TRUE(measure_representativeness(formula, {1, 2, 3, 0}, {}, {}, {{1, 2}}, {}, {},
                                           dir / "m", kCounter, kHour, r, error))
        << error;
    EXPECT_EQ(r.configurations, "10");  // 5 models of the formula, times 2 for vertex 4
    EXPECT_EQ(r.graph_choices, "12");   // 3 of 4 for the arc, times 4
    EXPECT_NEAR(r.share, 10.0 / 12.0, 1e-12);
    // The two files are listed in this order, graphs first. In the formula file, vertex 4 gets the
    // new variable 4 after the formula's three, and the "show" line names the variables over which
    // models are counted.
    EXPECT_EQ(r.files, (std::vector<std::string>{dir / "m__count_graphs.cnf", dir / "m__count_formula.cnf"}));
    EXPECT_EQ(read_file(dir / "m__count_formula.cnf"),
              "c p show 1 2 3 4 0\np cnf 4 2\n-1 2 0\n1 2 3 0\n");

    // An unsatisfiable formula: no configuration, share 0, still a success.
    Representativeness none;
    ASSERT_TRUE(measure_representativeness(formula_of(1, {{1}, {-1}}), {1}, {}, {}, {}, {}, {},
                                           dir / "u", kCounter, kHour, none, error))
        << error;
    EXPECT_EQ(none.configurations, "0");
    EXPECT_EQ(none.share, 0.0);
}

TEST(Representativeness, GraphFileHasOneClausePerFactAndRefusesMoreConfigurations) {
    TempDir dir;
    const std::vector<ListedNode> core = {{1, "a"}, {0, "not a vertex"}};
    const std::vector<ListedNode> dead = {{3, "c"}};
    Representativeness r;
    std::string error;
    // Formula (1 | -2) projected on {2, 3, 1}: 6 configurations; the graphs allow just 1.
    EXPECT_FALSE(measure_representativeness(formula_of(3, {{1, -2}}), {2, 3, 1}, core, dead,
                                            {{1, 2}}, {{2, 3}}, {{1, 3}}, dir / "g", kCounter, kHour,
                                            r, error));
    EXPECT_EQ(error,
              "the model counter gave 6 configurations and 1 choices that the graphs let pass; "
              "there cannot be more configurations than such choices");
    // Both files stay listed after the refusal, so the two counts can be looked into.
    EXPECT_EQ(r.files.size(), 2u);
    // Clauses follow the order core, dead, requires, excludes, at least one, and are numbered by
    // vertex, not by formula variable. The core entry with id 0 is no vertex and adds no clause,
    // which leaves five.
    EXPECT_EQ(read_file(dir / "g__count_graphs.cnf"),
              "c the results of Kestrel as a formula: one variable per dot of the graphs, one "
              "clause per link\np cnf 3 5\n1 0\n-3 0\n-1 2 0\n-2 -3 0\n1 3 0\n");

    // Vertices without any fact: V variables and no clause.
    Representativeness bare;
    ASSERT_TRUE(measure_representativeness(formula_of(2, {}), {1, 2}, {}, {}, {}, {}, {},
                                           dir / "b", kCounter, kHour, bare, error));
    const std::string bare_text = read_file(dir / "b__count_graphs.cnf");
    EXPECT_EQ(bare_text.substr(bare_text.find("\np cnf")), "\np cnf 2 0\n");
    EXPECT_EQ(bare.share, 1.0);
}

TEST(Representativeness, UnwritableFilesFail) {
    TempDir dir;
    Representativeness r;
    std::string error;
    EXPECT_FALSE(measure_representativeness(formula_of(1, {}), {1}, {}, {}, {}, {}, {},
                                            dir / "missing/m", kCounter, kHour, r, error));
    EXPECT_NE(error.find("cannot create output file"), std::string::npos) << error;
    // A file is listed only once it has been written, so a failure at the first one leaves the
    // list empty.
    EXPECT_TRUE(r.files.empty());
}

TEST(ModelCounter, OutputsAndFailures) {
    TempDir dir;
    const std::string cnf = dir / "f.cnf";
    cmdtest::write_file(cnf, "p cnf 2 1\n1 2 0\n");
    const std::string not_found_tail =
        "' was not found. Install GANAK (release programs for Linux, macOS and Windows at " +
        std::string(kModelCounterReleasePage) + ") and put it on the PATH, or give it with --ganak PATH";

    std::string error;
    EXPECT_EQ(run_model_counter(kCounter, cnf, kHour, error), "3");
    // The result is compared as exact text, so no line ending may remain after the digits.
    EXPECT_EQ(run_model_counter(kFixtures + "crlf_count.sh", cnf, kHour, error), "42");

    struct Failure {
        std::string counter;
        std::string message;
    } failures[] = {
        {dir / "no-such-ganak", "the model counter '" + (dir / "no-such-ganak") + not_found_tail},
        {"corvane-no-such-counter", "the model counter 'corvane-no-such-counter" + not_found_tail},
        {kFixtures + "shell_not_found.sh",
         "the model counter '" + kFixtures + "shell_not_found.sh" + not_found_tail},
    };
    for (const Failure& f : failures) {
        // Cleared between calls, so that the message of an earlier failure cannot pass for this
        // one.
        error.clear();
        EXPECT_EQ(run_model_counter(f.counter, cnf, kHour, error), "") << f.counter;
        EXPECT_EQ(error, f.message);
    }

    error.clear();
    EXPECT_EQ(run_model_counter(kFixtures + "no_count.sh", cnf, kHour, error), "");
    const std::string head = "the model counter '" + kFixtures + "no_count.sh' gave no count for '" +
                             cnf + "'. It printed: ";
    // Has to stop the test on failure: the sizes are unsigned, and with a shorter message the
    // subtraction below would wrap around.
    ASSERT_EQ(error.compare(0, head.size(), head), 0) << error;
    // Only 400 characters of the output are quoted, and they are the last ones, as the final 14
    // characters show.
    EXPECT_EQ(error.size() - head.size(), 400u);
    EXPECT_EQ(error.substr(error.size() - 14), "c o LAST-LINE\n");
}

// A counter that hangs or floods its output is killed and reaped; the message says which.
TEST(ModelCounter, HangingOrFloodingCounterIsStopped) {
    TempDir dir;
    const std::string cnf = dir / "f.cnf";
    cmdtest::write_file(cnf, "p cnf 1 0\n");
    std::string error;
    EXPECT_EQ(run_model_counter(kFixtures + "slow_count.sh", cnf, 0.5, error), "");
    EXPECT_EQ(error, "the model counter '" + kFixtures + "slow_count.sh' did not finish counting '" + cnf +
                         "' within 0.5 seconds and was stopped; allow it more time with --ganak-timeout SECONDS");
    const pid_t pid = static_cast<pid_t>(std::stol(read_file(cnf + ".pid")));
    // Not even a zombie is left.
    EXPECT_EQ(::kill(pid, 0), -1);
    // Signal 0 only asks whether the process exists. A killed child that nobody has waited for
    // still does, so ESRCH shows that it was reaped too.
    EXPECT_EQ(errno, ESRCH);

    error.clear();
    // With an hour allowed, it is the limit on output that ends this run, not the time.
    EXPECT_EQ(run_model_counter(kFixtures + "chatty_count.sh", cnf, kHour, error), "");
    EXPECT_EQ(error, "the model counter '" + kFixtures + "chatty_count.sh' printed more than 16 MiB while counting '" +
                         cnf + "' and was stopped; check that --ganak names GANAK");
}

TEST(ModelCounter, InheritsNoDescriptorOfTheCaller) {
    if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc/self/fd to look at";
    TempDir dir;
    const std::string cnf = dir / "f.cnf";
    cmdtest::write_file(cnf, "p cnf 1 0\n");
    // Opened without close-on-exec, as a host library may leave its files.
    const int fd = ::open((dir / "corvane-inherited").c_str(), O_CREAT | O_WRONLY, 0600);
    // The descriptor has to stay open until the counter has run, since it is the child's view of
    // it that is tested.
    ASSERT_GE(fd, 0);
    std::string error;
    // One free variable has two models, so the expected 1 is the script's own answer, not a count
    // of this formula.
    EXPECT_EQ(run_model_counter(kFixtures + "descriptor_count.sh", cnf, kHour, error), "1") << error;
    ::close(fd);
}

TEST(ModelCounter, PathsWithBlanksAndShellCharactersStayOneArgument) {
    TempDir dir;
    // Passed to a shell unquoted, this name would create PWNED. Wrapped in plain single quotes,
    // its own quotes would end them and $(touch PWNED2) would run, so the two names tell these
    // cases apart.
    const std::string odd = dir / "a b;touch PWNED;'$(touch PWNED2)' \"c\"";
    std::filesystem::create_directories(odd);
    const std::string counter = odd + "/count me.sh";
    std::filesystem::copy_file(kCounter, counter);
    ::chmod(counter.c_str(), 0755);

    Representativeness r;
    std::string error;
    ASSERT_TRUE(measure_representativeness(formula_of(2, {{1, 2}}), {1, 2}, {}, {}, {}, {}, {{1, 2}},
                                           odd + "/m & $x", counter, kHour, r, error))
        << error;
    EXPECT_EQ(r.configurations, "3");
    EXPECT_EQ(r.graph_choices, "3");
    // A command run by a shell would leave its file in the working directory, or in the temporary
    // one if the counter were started there.
    EXPECT_FALSE(std::filesystem::exists("PWNED"));
    EXPECT_FALSE(std::filesystem::exists(dir / "PWNED"));
    EXPECT_FALSE(std::filesystem::exists("PWNED2"));
}
