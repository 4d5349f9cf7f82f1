// Absurd numbers, huge lines, deep nesting and long names: each is either read correctly or
// refused with a message, never a crash, a hang or an exhausted stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphwright/dimacs.h"
#include "graphwright/json.h"
#include "harness.h"
#include "treeflat/treeflat.h"

namespace {

using faults::read_file;
using faults::run_kestrel;
using faults::ScratchDir;
using faults::write_file;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

TEST(HostileDimacs, NumbersAtAndBeyondTheLimits) {
    ScratchDir dir;
    struct Case {
        const char* text;
        bool ok;
        const char* message_part;
    };
    const Case cases[] = {
        // In range, but no machine has room for two thousand million variables.
        {"p cnf 1 1\n2000000000 0\n", false, ": the formula uses variable number 2000000000, and there is not enough memory"},
        {"p cnf 1 1\n2000000001 0\n", false, ":2: literal 2000000001 is out of range."},
        {"p cnf 1 1\n-2000000001 0\n", false, ":2: literal -2000000001 is out of range."},
        {"p cnf 1 1\n1 99999999999999999999999 0\n", false, ":2: literal 99999999999999999999999 is out of range."},
        {"p cnf 1 1\n00000000000000000000001 0\n", true, ""},
        {"p cnf 2000000001 1\n1 0\n", false, "declares more than 2,000,000,000 variables or clauses"},
        {"p cnf 1 99999999999999999999\n1 0\n", false, "declares more than 2,000,000,000 variables or clauses"},
        {"c 2000000001 x\np cnf 1 1\n1 0\n", true, ""},  // an invalid number makes no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        write_file(dir / "f.dimacs", c.text);
        graphwright::DimacsFormula f;
        std::string error;
        EXPECT_EQ(graphwright::read_dimacs(dir / "f.dimacs", f, error), c.ok) << error;
        EXPECT_NE(error.find(c.message_part), std::string::npos) << error;
    }
}

// Text of the file in a message: control bytes are shown, not sent to the terminal, and an
// absurdly long problem line is cut.
TEST(HostileDimacs, QuotedTextIsEscapedAndShort) {
    ScratchDir dir;
    std::string nul20;
    for (int i = 0; i < 20; ++i) nul20 += "\\x00";
    struct Case {
        std::string text;
        std::string message_part;
    };
    const std::vector<Case> cases = {
        {"p cnf 1 1\n1 \x1b]0;title\x07\x1b[2J 0\n", ":2: unexpected text '\\x1b]0;title\\x07\\x1b[2J 0'"},
        {"p cnf 1 1\n" + std::string(64, '\0') + "\n", ":2: unexpected text '" + nul20 + "' where"},
        {"p cnf \x7f 1\n", ":1: malformed problem line 'p cnf \\x7f 1'."},
        // A binary file given as DIMACS: bytes that are not UTF-8 are shown as \xNN too.
        {"\x1f\x08\xff\xfe" "abc\n", ":1: unexpected text '\\x1f\\x08\\xff\\xfe" "abc' where"},
        {"p cnf x " + std::string(10u << 20, 'y') + "\n", ":1: malformed problem line 'p cnf x " +
                                                            std::string(192, 'y') + "...'. Expected"},
    };
    for (const Case& c : cases) {
        write_file(dir / "f.dimacs", c.text);
        graphwright::DimacsFormula f;
        std::string error;
        EXPECT_FALSE(graphwright::read_dimacs(dir / "f.dimacs", f, error));
        EXPECT_NE(error.find(c.message_part), std::string::npos) << error.substr(0, 400);
        EXPECT_LT(error.size(), 500u);
        for (char ch : error) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << error;
        EXPECT_TRUE(graphwright::Json::valid_utf8(error)) << error;
    }
}

// Names come from the file: on the terminal they are shown through the quoting of messages, in
// every command; the files keep their bytes.
TEST(HostileNames, EscapeSequencesNeverReachTheTerminal) {
    ScratchDir dir;
    const std::string red = "\x1b[31mRED";
    const std::string shown = "\\x1b[31mRED";
    write_file(dir / "m.dimacs", "c 1 " + red + "\nc 2 b\nc 3 c\np cnf 3 2\n-1 2 0\n-1 -3 0\n");
    write_file(dir / "renames.txt", "\x1b]0;owned\x07\tx\n");
    const struct {
        std::vector<std::string> args;
        std::string shown_part;
    } runs[] = {
        // The warning about names that matched no rule lists this one.
        {{dir / "m.dimacs", "-o", dir / "out"}, "kept (--unknown-names keep), e.g. " + shown},
        {{"explain", dir / "out/m", "--requires", red, "b"}, "'" + shown + "' requires 'b': yes"},
        {{"explain", dir / "out/m", "--conflict", red, "c"}, "'" + shown + "' and 'c' exclude each other: yes"},
        {{"diff", dir / "out/m", dir / "out/m", "-o", dir / "diff", "--rename", dir / "renames.txt"},
         "not options of the old run: '\\x1b]0;owned\\x07'"},
        {{"explain", dir / "out/m", "--requires", red, "\x9b" "2J"}, "'\\x9b" "2J'"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args[0] + " " + run.args[1]);
        const faults::RunResult r = run_kestrel(run.args);
        const std::string text = r.out + r.err;
        EXPECT_NE(text.find(run.shown_part), std::string::npos) << text;
        for (char ch : text) EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 && ch != '\n') << text;
        EXPECT_TRUE(graphwright::Json::valid_utf8(text)) << text;
    }
    EXPECT_NE(read_file(dir / "out/m__requires.net").find("1 \"" + red + "\"\n"), std::string::npos);
}

// Two thousand million variables and one clause: the memory message, not a crash or the
// out-of-memory killer. The child gets an address-space limit where the build allows one.
TEST(HostileDimacs, HugeVariableCountGivesTheMemoryMessage) {
    ScratchDir dir;
    write_file(dir / "huge.dimacs", "p cnf 2000000000 1\n1 -2000000000 0\n");
    faults::Limits limits;
    if (!kSanitized) limits.address_space = 4LL << 30;
    faults::RunResult r = run_kestrel({dir / "huge.dimacs", "-o", dir / "out", "-q"}, limits);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(dir / "huge.dimacs" + ": the formula uses variable number 2000000000, and there "
                                              "is not enough memory for that many variables."),
              std::string::npos)
        << r.err;
}

TEST(HostileDimacs, HundredMegabyteCommentLineIsSkipped) {
    ScratchDir dir;
    {
        std::string text = "c ";
        text.append(100u << 20, 'x');
        text += "\np cnf 2 1\n1 -2 0\n";
        write_file(dir / "long.dimacs", text);
    }
    graphwright::DimacsFormula f;
    std::string error;
    ASSERT_TRUE(graphwright::read_dimacs(dir / "long.dimacs", f, error)) << error;
    EXPECT_EQ(f.clauses, (std::vector<std::vector<std::int32_t>>{{1, -2}}));
    EXPECT_EQ(f.names[1], "");
}

TEST(HostileDimacs, MegabyteNameReachesTheGraphs) {
    ScratchDir dir;
    std::string name(1u << 20, 'n');
    write_file(dir / "m.dimacs", "c 1 " + name + "\nc 2 b\np cnf 2 1\n-1 2 0\n");
    faults::RunResult r = run_kestrel({dir / "m.dimacs", "-o", dir / "out", "-q"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string graph = read_file(dir / "out/m__requires.net");
    EXPECT_NE(graph.find("1 \"" + name + "\"\n"), std::string::npos);
    EXPECT_NE(graph.find("*Arcs\n1 2\n"), std::string::npos);
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Deep nesting in every place the language allows it. The feature tree is nested through
// indentation, so its text grows with the square of the depth: 3,000 levels already lie far
// beyond any parser limit and keep the file at a few megabytes.
TEST(HostileUvl, DeepNestingIsRefusedWithAMessage) {
    std::string tree = "features\n";
    for (int i = 0; i < 3000; ++i) {
        tree += std::string(2 * i + 1, '\t') + "F" + std::to_string(i) + "\n";
        tree += std::string(2 * i + 2, '\t') + "optional\n";
    }
    tree += std::string(6001, '\t') + "Leaf\n";
    const std::string head = "features\n\tRoot\n\t\toptional\n\t\t\tA\n\t\t\tB\nconstraints\n\t";
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"feature tree", tree},
        {"brackets", head + repeat("(", 10000) + "A" + repeat(")", 10000) + " => B\n"},
        {"negations", head + repeat("!", 10000) + "A => B\n"},
        {"right-nested implications", head + repeat("A => (", 10000) + "B" + repeat(")", 10000) + "\n"},
    };
    ScratchDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(dir / "deep.uvl", c.text);
        treeflat::TreeFlat converter;
        treeflat::ConversionResult result;
        converter.convert_to_string(dir / "deep.uvl", treeflat::ConversionMode::TSEITIN, result);
        EXPECT_FALSE(result.success);
        EXPECT_NE(result.error_message.find("nested too deeply"), std::string::npos) << result.error_message.substr(0, 300);
    }
}

// A long flat constraint is not nesting: it converts, and nothing is skipped.
TEST(HostileUvl, LongFlatConstraintConverts) {
    ScratchDir dir;
    std::string text = "features\n\tRoot\n\t\toptional\n\t\t\tA\n\t\t\tB\nconstraints\n\tA => B" +
                       repeat(" | B", 1500) + "\n";
    write_file(dir / "flat.uvl", text);
    treeflat::TreeFlat converter;
    treeflat::ConversionResult result;
    converter.convert_to_string(dir / "flat.uvl", treeflat::ConversionMode::TSEITIN, result);
    EXPECT_TRUE(result.success) << result.error_message.substr(0, 300);
    EXPECT_EQ(result.skipped_count, 0);
}

TEST(HostileUvl, MegabyteFeatureNameConverts) {
    ScratchDir dir;
    std::string name = "N" + std::string(1u << 20, 'x');
    write_file(dir / "long.uvl", "features\n\tRoot\n\t\toptional\n\t\t\t" + name + "\n");
    treeflat::TreeFlat converter;
    treeflat::ConversionResult result;
    std::string dimacs = converter.convert_to_string(dir / "long.uvl", treeflat::ConversionMode::STRAIGHTFORWARD, result);
    ASSERT_TRUE(result.success) << result.error_message.substr(0, 300);
    EXPECT_NE(dimacs.find(" " + name + "\n"), std::string::npos);
}

}  // namespace
