#include "graphwright/writers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "files_util.h"

using namespace graphwright;
using files_test::exists;
using files_test::ScratchDir;
using files_test::slurp;
using files_test::write_file;

namespace {
// Every entry of the directory, so a stray temporary file shows up.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // The iterator yields entries in no specified order, so a comparison with a literal list needs
    // the sort.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

TEST(PajekWriter, NormalisesLinksAndQuotesNames) {
    ScratchDir dir;
    std::string error;
    std::string edges = dir.file("e.net");
    // Undirected links are stored with the smaller end first, so 3 1 and both copies of 1 3
    // collapse into one line, while the self-loop 2 2 stays. In names only the quote gets a
    // backslash; an existing backslash is written as it is.
    ASSERT_TRUE(write_pajek(edges, {"A", "say \"hi\"", "back\\slash"}, {{3, 1}, {1, 3}, {1, 3}, {2, 2}}, false, error))
        << error;
    EXPECT_EQ(slurp(edges),
              "*Vertices 3\n1 \"A\"\n2 \"say \\\"hi\\\"\"\n3 \"back\\slash\"\n*Edges\n1 3\n2 2\n");

    std::string arcs = dir.file("a.net");
    // With arcs the direction counts: 1 3 and 3 1 are two links and only the repeated 3 1 is
    // dropped. The lines come out sorted by source, then target, whatever the input order.
    ASSERT_TRUE(write_pajek(arcs, {"x", "y", "z"}, {{3, 1}, {1, 3}, {3, 1}, {2, 1}}, true, error)) << error;
    EXPECT_EQ(slurp(arcs), "*Vertices 3\n1 \"x\"\n2 \"y\"\n3 \"z\"\n*Arcs\n1 3\n2 1\n3 1\n");

    std::string empty = dir.file("n.net");
    // A graph without vertices still gets both section lines and counts as a success.
    ASSERT_TRUE(write_pajek(empty, {}, {}, true, error)) << error;
    EXPECT_EQ(slurp(empty), "*Vertices 0\n*Arcs\n");
    EXPECT_EQ(listing(dir.path()), (std::vector<std::string>{"a.net", "e.net", "n.net"}));
}

// Written from bit rows, a graph is the file written from its list: the same lines for rows
// across several words, loops, vertices that take more digits, rows left empty, and rows
// narrower than the graph, of its first vertices only.
TEST(PajekWriter, BitRowsWriteTheFileOfTheirLinks) {
    ScratchDir dir;
    std::mt19937 rng(21);
    for (int32_t n : {1, 9, 64, 65, 130, 200})
        for (bool directed : {true, false}) {
            const int32_t linked = n == 200 ? 60 : n;  // the vertices in a link
            const int32_t words = (linked + 63) / 64;
            std::vector<uint64_t> bits(size_t(words) * size_t(n), 0);
            std::vector<Link> links;
            std::vector<std::string> names;
            for (int32_t v = 1; v <= n; ++v) names.push_back("o" + std::to_string(v));
            for (int32_t k = 0; k < 3 * linked; ++k) {
                int32_t a = 1 + int32_t(rng() % linked), b = 1 + int32_t(rng() % linked);
                if (a == linked / 2 + 1) continue;  // a row left empty
                bits[size_t(a - 1) * size_t(words) + size_t(b - 1) / 64] |= uint64_t(1) << ((b - 1) % 64);
                if (!directed) bits[size_t(b - 1) * size_t(words) + size_t(a - 1) / 64] |= uint64_t(1) << ((a - 1) % 64);
                links.emplace_back(a, b);
            }
            std::string error;
            AtomicFile file(dir.file("bits.net"));
            ASSERT_TRUE(format_pajek_bits(file, names, bits.data(), words, directed, error)) << error;
            ASSERT_TRUE(file.commit(error)) << error;
            ASSERT_TRUE(write_pajek(dir.file("list.net"), names, links, directed, error)) << error;
            EXPECT_EQ(slurp(dir.file("bits.net")), slurp(dir.file("list.net"))) << n << " " << directed;
        }
}

// A bit past the last vertex is a link outside the graph, as a list's would be.
TEST(PajekWriter, BitRowsPastTheLastVertexAreAnError) {
    ScratchDir dir;
    for (bool directed : {true, false}) {
        std::vector<uint64_t> bits(3, 0);
        bits[1] = uint64_t(1) << 5;  // row 2, column 6 of 3 vertices
        std::string error;
        AtomicFile file(dir.file("g.net"));
        EXPECT_FALSE(format_pajek_bits(file, {"a", "b", "c"}, bits.data(), 1, directed, error));
        EXPECT_NE(error.find("link 2 6 outside 1..3"), std::string::npos) << error;
    }
    EXPECT_TRUE(listing(dir.path()).empty());
}

TEST(NodeListWriter, KeepsOrder) {
    ScratchDir dir;
    std::string error;
    std::string path = dir.file("core.txt");
    // Lines follow the order of the list (4, 0, 2), not the numbers, and an empty name still gets
    // its pair of quotes.
    ASSERT_TRUE(write_node_list(path, {{4, "d"}, {0, "q\"x"}, {2, ""}}, error)) << error;
    EXPECT_EQ(slurp(path), "4 \"d\"\n0 \"q\\\"x\"\n2 \"\"\n");
    // The same path is written again, so this also shows that a commit replaces the earlier
    // content; an empty list gives an empty file, not an error.
    ASSERT_TRUE(write_node_list(path, {}, error)) << error;
    EXPECT_EQ(slurp(path), "");
}

// Each way a write can fail on a real file system: the message is the right one, an older
// file at the target stays as it was, and no temporary file is left behind.
TEST(AtomicFileFailures, LeaveOldFileAndNoTemporary) {
    ScratchDir dir;
    std::string error;

    // Output "directory" that is a regular file.
    std::string blocker = dir.file("plain");
    write_file(blocker, "old");
    std::string under = blocker + "/g.net";
    EXPECT_FALSE(write_pajek(under, {"a"}, {}, true, error));
    EXPECT_EQ(error, "cannot create output file '" + under +
                         ".tmp'. Check that the output directory exists and is writable.");

    // Nothing can be created under /proc.
    EXPECT_FALSE(write_node_list("/proc/corvane-test-core.txt", {{1, "a"}}, error));
    EXPECT_EQ(error, "cannot create output file '/proc/corvane-test-core.txt.tmp'. Check that the output "
                     "directory exists and is writable.");

    // A directory at the target's name cannot be replaced, and stays (with its content).
    std::string target_dir = dir.file("t.net");
    std::filesystem::create_directory(target_dir);
    write_file(target_dir + "/inside", "keep");
    // Here the temporary file can be created next to the directory, so the failure comes only at
    // the last step, the rename, and the message names both paths.
    EXPECT_FALSE(write_pajek(target_dir, {"a"}, {}, false, error));
    EXPECT_EQ(error, "cannot rename '" + target_dir + ".tmp' to '" + target_dir +
                         "'. Check the permissions of the output directory.");
    EXPECT_EQ(slurp(target_dir + "/inside"), "keep");

    // An empty directory at the target is not deleted to make room either.
    std::string empty_dir = dir.file("core.txt");
    std::filesystem::create_directory(empty_dir);
    // Renaming a regular file onto a directory fails on POSIX even if the directory is empty. A
    // writer that removed the target first would succeed here and break both checks.
    EXPECT_FALSE(write_node_list(empty_dir, {{1, "a"}}, error));
    EXPECT_TRUE(std::filesystem::is_directory(empty_dir));

    // A full disk: the temporary file is a link to /dev/full, so the flush fails.
    std::string full = dir.file("full.net");
    write_file(full, "old graph");
    // Opening /dev/full works, but writing to it reports that no space is left. The output is
    // small enough to sit in the stream's buffer, so the error shows only if the writer checks the
    // stream after flushing.
    ASSERT_EQ(symlink("/dev/full", (full + ".tmp").c_str()), 0);
    EXPECT_FALSE(write_pajek(full, {"a", "b"}, {{1, 2}}, true, error));
    EXPECT_EQ(error, "error while writing '" + full +
                         ".tmp' (disk full?). Free some space or choose another output directory with -o.");
    EXPECT_EQ(slurp(full), "old graph");

    // A link outside the vertex range is a fault of the caller: nothing is replaced.
    std::string bad = dir.file("bad.net");
    write_file(bad, "old");
    // Two names allow the ends 1..2. The first link is valid and the second has the end 3, so one
    // good link must not be enough to let the file through.
    EXPECT_FALSE(write_pajek(bad, {"a", "b"}, {{1, 2}, {2, 3}}, false, error));
    EXPECT_EQ(error, "internal error: link 2 3 outside 1..2 while writing " + bad +
                         ". Please report it with the input file.");
    EXPECT_EQ(slurp(bad), "old");

    // The two directories appear under their own names, and the link to /dev/full must be gone as
    // well, since it stood at a temporary name.
    EXPECT_EQ(listing(dir.path()), (std::vector<std::string>{"bad.net", "core.txt", "full.net", "plain", "t.net"}));
    EXPECT_EQ(slurp(blocker), "old");
}

TEST(AtomicFileFailures, UncommittedFileIsDiscarded) {
    ScratchDir dir;
    std::string path = dir.file("s.json");
    write_file(path, "old");
    {
        // The inner braces end the object's life without a commit, so it is the destructor that
        // has to remove the temporary file and leave the target alone.
        AtomicFile f(path);
        f.stream << "new";
        EXPECT_TRUE(exists(path + ".tmp"));
    }
    EXPECT_FALSE(exists(path + ".tmp"));
    EXPECT_EQ(slurp(path), "old");

    AtomicFile f(path);
    f.stream << "new";
    std::string error;
    // The object is still alive when the file is read back, so commit itself has to flush and
    // rename; nothing may be left for the destructor.
    ASSERT_TRUE(f.commit(error)) << error;
    EXPECT_TRUE(f.committed);
    EXPECT_EQ(slurp(path), "new");
    EXPECT_FALSE(exists(path + ".tmp"));
}

TEST(FieldEscaping, TsvAndCsv) {
    // A name that ends in a marker after at least one character gets its closing bracket escaped,
    // so that it cannot pass for a marked field; "[tristate]" alone has nothing before it and
    // stays. Backslashes are doubled too: a\[abstract] becomes a\\[abstract\].
    const struct {
        const char* name;
        bool escape_marker;
        const char* field;
    } tsv[] = {
        {"plain", true, "plain"},
        {"tab\there", true, "tab\\there"},
        {"back\\slash", true, "back\\\\slash"},
        {"a[tristate]", true, "a[tristate\\]"},
        {"X[abstract]", true, "X[abstract\\]"},
        {"g[abstract-group]", true, "g[abstract-group\\]"},
        {"[tristate]", true, "[tristate]"},
        {"a[tristate]", false, "a[tristate]"},
        {"a\\[abstract]", true, "a\\\\[abstract\\]"},
        {"ends\\", true, "ends\\\\"},
    };
    for (const auto& c : tsv) {
        EXPECT_EQ(tsv_field(c.name, c.escape_marker), c.field) << c.name;
        // The row with false is left out because its field a[tristate] ends in a live marker,
        // which tsv_marked accepts.
        if (c.escape_marker) {
            EXPECT_EQ(tsv_unfield(c.field), c.name) << c.field;
            EXPECT_FALSE(tsv_marked(c.field)) << c.field;
        }
    }
    EXPECT_TRUE(tsv_marked("b[tristate]"));
    EXPECT_TRUE(tsv_marked("b[abstract-group]"));
    EXPECT_FALSE(tsv_marked("[abstract]"));
    EXPECT_FALSE(tsv_marked("b[other]"));
    // An unknown escape and a lone backslash at the end come through unchanged instead of being
    // dropped.
    EXPECT_EQ(tsv_unfield("a\\xb\\"), "a\\xb\\");

    // Quotes are put around a field only for a comma, a quote, a line feed or a carriage return;
    // quotes inside are doubled, and spaces or an empty field need none.
    const struct {
        const char* in;
        const char* out;
    } csv[] = {
        {"plain name", "plain name"}, {"a,b", "\"a,b\""}, {"say \"x\"", "\"say \"\"x\"\"\""},
        {"line\nbreak", "\"line\nbreak\""}, {"cr\r", "\"cr\r\""}, {"", ""},
    };
    for (const auto& c : csv) EXPECT_EQ(csv_field(c.in), c.out) << c.in;

    EXPECT_STREQ(status_name(VarStatus::Core), "core");
    EXPECT_STREQ(status_name(-1), "dead");
    EXPECT_STREQ(status_name(VarStatus::Free), "variable");
}

TEST(AtomicSetsFile, LinesAndLargestSet) {
    ScratchDir dir;
    std::string path = dir.file("m__atomic.txt");
    // Each entry holds the members, then the additions with their markers. A member's own
    // "[tristate]" ending is escaped, while an addition's marker is written bare, so a reader can
    // tell them apart. "lone" gets a line despite being a single member, because its additions are
    // abstract ones.
    std::vector<AtomicSetLine> sets = {
        {{"a", "b\tc", "d[tristate]"}, {{"a_MODULE", "tristate"}}},
        {{"single"}, {{"single_MODULE", "tristate"}}},       // only tristate additions: no line
        {{"lone"}, {{"Abs", "abstract"}, {"Grp", "abstract-group"}}},
        {{"[tristate]", "x"}, {}},
    };
    std::int32_t largest = -1;
    std::string error;
    ASSERT_TRUE(write_atomic_sets(path, sets, largest, error)) << error;
    EXPECT_EQ(slurp(path),
              "a\tb\\tc\td[tristate\\]\ta_MODULE[tristate]\n"
              "lone\tAbs[abstract]\tGrp[abstract-group]\n"
              "[tristate]\tx\n");
    // Additions count towards the size: three members and a_MODULE make 4.
    EXPECT_EQ(largest, 4);

    // largest still holds 4 from the call before, so 0 proves that each call sets it anew, and
    // that a set without a line does not count as size 1.
    ASSERT_TRUE(write_atomic_sets(path, {{{"only"}, {}}}, largest, error));
    EXPECT_EQ(largest, 0);
    EXPECT_EQ(slurp(path), "");
}

TEST(KernelClassesFile, SortedVerticesPerClass) {
    ScratchDir dir;
    std::string path = dir.file("m__kernel_classes.txt");
    std::string error;
    // Vertex numbers are 1-based indexes into the names, and {3, 1} is written as 1, 3. An empty
    // class still takes a line, which keeps line numbers in step with classes. Tabs are escaped,
    // but the marker on v3 stays bare.
    ASSERT_TRUE(write_kernel_classes(path, {{3, 1}, {2}, {}}, {"v1", "v\t2", "v3[abstract]"}, error)) << error;
    EXPECT_EQ(slurp(path), "v1\tv3[abstract]\nv\\t2\n\n");
    // Vertex 4 has no name in a list of one, so the call fails and the earlier file survives.
    EXPECT_FALSE(write_kernel_classes(path, {{4}}, {"a"}, error));
    EXPECT_EQ(slurp(path), "v1\tv3[abstract]\nv\\t2\n\n");
}
