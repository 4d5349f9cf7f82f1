// The DIMACS clause reader over plain and gzip files and streams, and its errors.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <zlib.h>

#include "keelscan/dimacs_reader.h"
#include "keelscan/keelscan.h"

using keelscan::DIMACSReader;
using keelscan::DIMACSReaderException;
using keelscan::Reader;

namespace {

// Feeds DIMACS text to the reader through plain files, gzip files and string streams and checks
// that the clauses come out the same. Clauses are compared as sorted lists of literal codes, where
// variable v has code 2v and its negation 2v + 1. The file helpers write into the test temporary
// directory and read back through a gzip handle that outlives its Reader's last use. Further tests
// cover malformed text and show that a failed load leaves the API handle without a formula.
const std::string kSmall = std::string(CORVANE_FIXTURES) + "/keelscan/small.cnf";

std::vector<std::vector<int>> as_lists(const std::vector<keelscan::LitSet>& clauses) {
    std::vector<std::vector<int>> out;
    for (const auto& c : clauses) out.emplace_back(c.begin(), c.end());
    return out;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream os;
    os << in.rdbuf();
    return os.str();
}

// Returns void because the ASSERT macros need it. gzclose is checked as well, since it writes out
// the remaining compressed data, and a reader must not open the file before that.
void write_gzip(const std::string& path, const std::string& content) {
    gzFile f = gzopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(gzwrite(f, content.data(), (unsigned)content.size()), (int)content.size());
    ASSERT_EQ(gzclose(f), Z_OK);
}

struct FileReading {
    int32_t max_var;
    std::vector<std::vector<int>> clauses;
    bool failed;
};

FileReading read_file(const std::string& path) {
    // zlib reads a file without a gzip header unchanged, so this one call serves both plain and
    // compressed input.
    gzFile f = gzopen(path.c_str(), "rb");
    EXPECT_NE(f, nullptr) << path;
    // EXPECT is used above because ASSERT cannot return a value; the empty reading then stops a
    // null handle from reaching Reader.
    if (!f) return {};
    Reader reader(f);
    DIMACSReader dimacs(reader);
    dimacs.read();
    FileReading r{dimacs.max_var(), as_lists(dimacs.clauses()), reader.failed()};
    gzclose(f);
    return r;
}

}  // namespace

TEST(DimacsReaderTest, PlainGzipAndStreamGiveTheSameClauses) {
    // The codes stand for (1 -2), (-3 4), (-1 5), (2 -2) and the empty clause. The tautology and
    // the empty clause are both kept, not simplified away.
    const std::vector<std::vector<int>> want = {{2, 5}, {7, 8}, {3, 10}, {4, 5}, {}};
    const std::string gz = testing::TempDir() + "keelscan_small.cnf.gz";
    write_gzip(gz, slurp(kSmall));

    for (const std::string& path : {kSmall, gz}) {
        FileReading r = read_file(path);
        EXPECT_EQ(r.max_var, 5) << path;
        EXPECT_EQ(r.clauses, want) << path;
        EXPECT_FALSE(r.failed);
    }
    std::istringstream in(slurp(kSmall));
    Reader reader(in);
    DIMACSReader dimacs(reader);
    dimacs.read();
    EXPECT_EQ(as_lists(dimacs.clauses()), want);

    keelscan::KeelScanAPI api;
    ASSERT_TRUE(api.read_dimacs(gz));
    EXPECT_EQ(api.get_max_variable(), 5);
    ASSERT_TRUE(api.create_backbone_detector("rush"));
    std::vector<int32_t> out;
    EXPECT_EQ(api.compute_backbone(out), 1) << "the fixture ends with an empty clause";
}

TEST(DimacsReaderTest, ClausesAcrossBlockBoundaries) {
    // Several MiB of text, so literals and clauses straddle the 1 MiB reading blocks.
    const int n = 250000;
    std::string text = "p cnf 250001 250000\n";
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + " -" + std::to_string(i + 1) + " 0\n";
    ASSERT_GT(text.size(), 3u << 20);
    const std::string plain = testing::TempDir() + "keelscan_big.cnf";
    const std::string gz = plain + ".gz";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(plain, std::ios::binary) << text;
    write_gzip(gz, text);
    for (const std::string& path : {plain, gz}) {
        FileReading r = read_file(path);
        EXPECT_EQ(r.max_var, n + 1);
        ASSERT_EQ(r.clauses.size(), (size_t)n);
        // Samples the first and last clause and some between them. Clause 1 is (1 -2), hence codes
        // 2 and 5.
        for (int i : {1, 58000, 116000, 187000, n})
            EXPECT_EQ(r.clauses[(size_t)i - 1], (std::vector<int>{2 * i, 2 * (i + 1) + 1})) << i;
    }
    keelscan::KeelScanAPI api;
    ASSERT_TRUE(api.read_dimacs(gz));
    ASSERT_TRUE(api.create_backbone_detector("rush"));
    std::vector<int32_t> out;
    EXPECT_EQ(api.compute_backbone(out), 0);
    // Setting all variables true satisfies each clause through its positive literal, and setting
    // all false does so through the negative one, so no literal is in the backbone.
    EXPECT_TRUE(out.empty());
}

TEST(DimacsReaderTest, SyntaxErrors) {
    struct Case {
        const char* text;
        std::string message;
    };
    const std::string prefix = "unexpected char in place of a literal: ";
    // End of input shows up as the character \xff in the message. The range cases cover a value
    // near the 32-bit limit, one far beyond it, and the first variable whose code no longer fits.
    const Case cases[] = {
        {"1 x 0\n", prefix + "x"},
        {"1 2", prefix + "\xff"},  // end of input inside a clause
        {"1 -", prefix + "\xff"},
        {"1 - 2 0", prefix + " "},
        {"1 0\n% 0\n", prefix + "%"},
        {"2147483647 0\n", "literal out of range"},
        {"-99999999999999999999 0\n", "literal out of range"},
        {"1073741824 0\n", "literal out of range"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        Reader reader(in);
        DIMACSReader dimacs(reader);
        try {
            dimacs.read();
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const DIMACSReaderException& e) {
            // Compares just the beginning, so what() may carry further text after the expected
            // part.
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message) << c.text;
        }
    }
    // The largest variable whose literal codes fit.
    std::istringstream in("-1073741823 0\n");
    Reader reader(in);
    DIMACSReader dimacs(reader);
    dimacs.read();
    // The code is 2 * 1073741823 + 1 = 2147483647, the largest 32-bit int. Variable 1073741824
    // would need 2147483648, which is why it is refused above.
    EXPECT_EQ(dimacs.max_var(), 1073741823);
}

TEST(DimacsReaderTest, ReadDimacsFailuresLeaveNothingLoaded) {
    const std::string bad = testing::TempDir() + "keelscan_bad.cnf";
    std::ofstream(bad) << "p cnf 2 2\n1 2 0\n-1 y 0\n";
    const std::string dir = testing::TempDir();
    // The three inputs fail in different ways: a syntax error after a good clause, a path that
    // does not exist, and a directory.
    for (const std::string& path : {bad, std::string("/nonexistent/keelscan.cnf"), dir}) {
        keelscan::KeelScanAPI api;
        ASSERT_TRUE(api.load_formula(1, {{1}}));
        EXPECT_FALSE(api.read_dimacs(path)) << path;
        EXPECT_FALSE(api.create_backbone_detector("one")) << path << ": the old formula is gone";
        std::vector<int32_t> out;
        // Code 2 is neither of the two answers 0 and 1: with no detector created there is nothing
        // to decide.
        EXPECT_EQ(api.compute_backbone_with_assumptions({}, out), 2) << path;
    }
}
