// The model counter through the whole kestrel program: what it prints, what the summary keeps,
// and how a counter that fails or hangs ends the run.
#include <gtest/gtest.h>

#include <string>

#include "graphwright/json.h"
#include "harness.h"

namespace {

using faults::exists;
using faults::read_file;
using faults::run_kestrel;
using faults::ScratchDir;
using faults::write_file;
using graphwright::Json;

// Prefix with its trailing slash, so a test picks the behaviour of the counter by appending a bare
// script name.
const std::string kCounters = std::string(CORVANE_FIXTURES) + "/commands/";

// a | b | c: 7 configurations, while the graphs (no link between two of them) let all 8 pass.
const char* const kThreeWayOr = "c 1 a\nc 2 b\nc 3 c\np cnf 3 1\n1 2 3 0\n";

// Gives back a copy, since the parsed document is local and dies on return. A summary without the
// section yields a default Json, which callers must tell apart with is_object() before they look
// up members.
Json representativeness_of(const std::string& summary_path) {
    Json summary;
    std::string error;
    EXPECT_TRUE(Json::parse(read_file(summary_path), summary, error)) << error;
    const Json* section = summary.find("representativeness");
    return section ? *section : Json();
}

TEST(ModelCounterRun, CountIsPrintedAndKept) {
    ScratchDir dir;
    write_file(dir / "m.dimacs", kThreeWayOr);
    const std::string counter = kCounters + "count_models.sh";
    const faults::RunResult r =
        run_kestrel({dir / "m.dimacs", "-o", dir / "out", "--representativeness", "--ganak", counter});
    ASSERT_EQ(r.status, 0) << r.err;
    // The clause rules out only the assignment with a, b and c all false, so 7 of 2^3 = 8 remain
    // and 7 / 8 = 87.5 %. The leading newline in the pattern requires the text to start a line of
    // its own.
    EXPECT_NE(r.out.find("\nRepresentativeness: 7 products among the 8 choices that the graphs let pass (87.5 %)\n"),
              std::string::npos)
        << r.out;
    const Json section = representativeness_of(dir / "out/m__summary.json");
    ASSERT_TRUE(section.is_object());
    EXPECT_EQ(section.find("counter")->text, counter);
    EXPECT_EQ(section.find("configurations")->text, "7");
    EXPECT_EQ(section.find("graph_choices")->text, "8");
    EXPECT_DOUBLE_EQ(section.find("share")->as_double(), 0.875);
    EXPECT_EQ(section.find("error"), nullptr);
    EXPECT_TRUE(exists(dir / "out/m__count_formula.cnf"));
    EXPECT_TRUE(exists(dir / "out/m__count_graphs.cnf"));
}

// The graphs stay written; the run ends with code 4, the message, and the error in the summary.
TEST(ModelCounterRun, FailingOrHangingCounterEndsTheRunWithCodeFour) {
    // message_part begins with the script name because the common head, built below, ends with the
    // directory of the scripts. Together the two searches cover the message from its start to the
    // quote that opens the formula's path.
    const struct {
        const char* counter;
        std::vector<std::string> more;
        std::string message_part;
    } cases[] = {
        {"no_count.sh", {}, "no_count.sh' gave no count for '"},
        {"slow_count.sh", {"--ganak-timeout", "0.5"}, "slow_count.sh' did not finish counting '"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        ScratchDir dir;
        write_file(dir / "m.dimacs", kThreeWayOr);
        std::vector<std::string> args = {dir / "m.dimacs", "-o", dir / "out", "-q", "--representativeness",
                                         "--ganak", kCounters + c.counter};
        // The extra options go last, after the value of --ganak, so they cannot be taken for the
        // counter's path.
        args.insert(args.end(), c.more.begin(), c.more.end());
        const faults::RunResult r = run_kestrel(args);
        EXPECT_EQ(r.status, 4);
        const std::string head = "Error: the graphs were written, but what they leave out could not be measured: "
                                 "the model counter '" + kCounters;
        EXPECT_NE(r.err.find(head), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message_part), std::string::npos) << r.err;
        // With -q nothing may reach the output stream even though the run fails; the message
        // belongs to the error stream alone.
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(exists(dir / "out/m__requires.net"));
        const Json section = representativeness_of(dir / "out/m__summary.json");
        ASSERT_TRUE(section.is_object());
        // The fatal check guards the dereference on the next line. A failed count must leave the
        // error in place of a number, hence no "configurations" member.
        ASSERT_NE(section.find("error"), nullptr);
        EXPECT_NE(section.find("error")->text.find(c.message_part), std::string::npos);
        EXPECT_EQ(section.find("configurations"), nullptr);
    }
}

}  // namespace
