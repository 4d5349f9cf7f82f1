/*
 * Checks the readers of the text files a run leaves behind, mostly by writing with the matching
 * writer into a scratch directory and comparing what comes back. Hand-written inputs and fixture
 * files cover what the writers do not produce: damaged lines, odd line ends, inconsistent counts
 * and absent files. A shared list of awkward names runs through the Pajek, node list, atomic set
 * and CSV round trips, so one quoting rule is tried in four formats. Readers return false with a
 * full message on failure, while inconsistencies that still allow loading are gathered in a
 * problems list.
 */
#include "graphwright/readers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "files_util.h"
#include "graphwright/writers.h"

using namespace graphwright;
using files_test::ScratchDir;
using files_test::write_file;

namespace {
// CORVANE_FIXTURES must expand to something a std::string can be built from. The tests below
// expect problems.net and the set directory under this path.
const std::string kFixtures = std::string(CORVANE_FIXTURES) + "/files";
using Links = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Strings = std::vector<std::string>;

// Names that stress every quoting rule of the text formats.
const Strings kNastyNames = {
    "plain",        "two words",     "say \"hi\"",    "\"leading quote", "trailing quote\"",
    "back\\slash",  "ends\\",        "bs-quote\\\"x", "tab\there",       "comma,separated",
    "a[tristate]",  "g[abstract-group]", "[tristate]", "x[abstract]",    "\"",
    "",             "7 \"q\" 7",     "ünïcödé",       "semi;colon",      "multi  \"a\" \"b\"",
};
}  // namespace

// The links go in unsorted and come back sorted, so the comparison is against the normalised order
// and not the input. The directed flag decides whether the two ends of a link may be swapped.
TEST(PajekReader, RoundTripsTheWriter) {
    ScratchDir dir;
    std::string path = dir.file("g.net");
    std::string error;
    for (bool directed : {true, false}) {
        // Ids are one-based positions in the 20 names, so 20 is the largest id that still refers
        // to a listed vertex. The pair {5, 5} shows that a self link survives.
        Links links = {{1, 2}, {3, 2}, {5, 5}, {20, 1}, {7, 19}};
        ASSERT_TRUE(write_pajek(path, kNastyNames, links, directed, error)) << error;
        PajekGraph g;
        ASSERT_TRUE(read_pajek(path, g, error)) << error;
        EXPECT_EQ(g.names, kNastyNames);
        EXPECT_EQ(g.directed, directed);
        EXPECT_EQ(g.declared_vertices, 20);
        // The streamed g.problems[0] is evaluated only when the expectation fails, which is when
        // the list has a first element.
        EXPECT_TRUE(g.problems.empty()) << g.problems[0];
        // Arcs keep their direction, so {20, 1} sorts last. For edges the smaller id comes first,
        // which turns {20, 1} into {1, 20} and moves it to second place.
        Links expected = directed ? Links{{1, 2}, {3, 2}, {5, 5}, {7, 19}, {20, 1}}
                                  : Links{{1, 2}, {1, 20}, {2, 3}, {5, 5}, {7, 19}};
        EXPECT_EQ(g.links, expected);
    }
}

// Loading succeeds although four things are wrong, and each is reported as one entry in problems.
TEST(PajekReader, ReportsInconsistenciesButLoads) {
    PajekGraph g;
    std::string error;
    ASSERT_TRUE(read_pajek(kFixtures + "/problems.net", g, error)) << error;
    EXPECT_EQ(g.declared_vertices, 4);
    EXPECT_TRUE(g.directed);
    EXPECT_EQ(g.names, (Strings{"a", "b", "e"}));
    // The ids run parallel to the names and need not be consecutive: "e" is the third name but has
    // id 5, which is kept although it lies outside 1..4.
    EXPECT_EQ(g.ids, (std::vector<std::int32_t>{1, 2, 5}));
    // The link {3, 1} stays in the result although no vertex 3 is listed. It is the one counted in
    // the last problem.
    EXPECT_EQ(g.links, (Links{{1, 2}, {3, 1}}));
    EXPECT_EQ(g.problems, (Strings{"vertex id 2 appears twice", "vertex id 5 outside 1..4",
                                   "*Vertices 4 but 3 vertices listed", "1 links reference unknown vertices"}));
}

TEST(PajekReader, Faults) {
    const struct {
        const char* text;
        const char* message;  // "@" stands for the path
    } cases[] = {
        {"*Vertices 1\n1 \"a\"\n*Matrix\n",
         "@:3: unknown section '*Matrix'. Expected '*Vertices N', '*Arcs' or '*Edges' (Pajek format)."},
        {"*Vertices 1\nx \"a\"\n",
         "@:2: expected a vertex ('<id> \"<name>\"') or a link ('<id> <id>'). The file is not a Pajek graph "
         "written by Kestrel."},
        {"\n1 \"a\"\n*Vertices 1\n", "@:2: data before '*Vertices'. A Pajek file starts with '*Vertices N'."},
    };
    ScratchDir dir;
    std::string path = dir.file("bad.net");
    for (const auto& c : cases) {
        write_file(path, c.text);
        PajekGraph g;
        std::string error;
        EXPECT_FALSE(read_pajek(path, g, error));
        std::string expected = c.message;
        // The scratch path is known only at run time, so the leading "@" of the expected text is
        // exchanged for it here.
        expected.replace(0, 1, path);
        EXPECT_EQ(error, expected);
    }
    PajekGraph g;
    std::string error;
    // A missing file and a directory must end in the same message, so passing a directory is not
    // mistaken for reading an empty graph.
    for (const std::string& p : {dir.file("none.net"), dir.path()}) {
        EXPECT_FALSE(read_pajek(p, g, error));
        EXPECT_EQ(error, "cannot open '" + p + "'. Check that the file exists and is readable.");
    }
}

// The third argument selects how inner quotes are read. With -1, two quoted pieces are joined by a
// space, so "a" "b" gives a b. With the line's own id 7, the sequence "7 " between two pieces
// becomes the space, and other inner quotes stay in the name. A backslash is removed before a
// quote but a double backslash stays double, and an unclosed quote yields an empty name.
TEST(QuotedNames, Forms) {
    const struct {
        const char* line;
        long long id;
        const char* name;
    } cases[] = {
        {"7 \"a \\\"b\\\" c\"", -1, "a \"b\" c"},
        {"7 a b", -1, "a"},
        {"7 \"a", -1, ""},
        {"7 \"a\" \"b\"", -1, "a b"},
        {"7 \"a\"7 \"b\"", 7, "a b"},
        {"7 \"a\"  \"b\"7 \"c\"", 7, "a\"  \"b c"},
        {"7 \"a \"b\" c\"", 7, "a \"b\" c"},
        {"7 \"\\\"x\\\\\"", -1, "\"x\\\\"},
        {"7", -1, ""},
    };
    // The 1 is the length of the one-digit id that starts each line, so parsing begins right
    // behind it.
    for (const auto& c : cases) EXPECT_EQ(parse_quoted_name(c.line, 1, c.id), c.name) << c.line;
}

TEST(NodeListReader, RoundTripsTheWriter) {
    ScratchDir dir;
    std::string path = dir.file("core.txt");
    std::vector<ListedNode> nodes;
    // Every third entry gets id 0 and the others their one-based position, giving 0, 2, 3, 0, 5
    // and so on. Nodes without a positive id must survive the round trip too.
    for (std::size_t i = 0; i < kNastyNames.size(); ++i)
        nodes.push_back({static_cast<std::int32_t>(i % 3 == 0 ? 0 : i + 1), kNastyNames[i]});
    std::string error;
    ASSERT_TRUE(write_node_list(path, nodes, error)) << error;
    std::vector<ListedNode> back;
    ASSERT_TRUE(read_node_list(path, back, error)) << error;
    ASSERT_EQ(back.size(), nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(back[i].id, nodes[i].id);
        EXPECT_EQ(back[i].name, nodes[i].name);
    }
    // Lines holding just a carriage return or spaces are skipped. A line without a leading number
    // gets id 0, and an unquoted name ends at the first space, so "no number here" becomes "no".
    write_file(path, "\r\nno number here\n  \n3 bare\n");
    ASSERT_TRUE(read_node_list(path, back, error)) << error;
    // The vector still held the 20 nodes of the first read, so a size of 2 also shows that the
    // reader replaces the old content.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].id, 0);
    EXPECT_EQ(back[0].name, "no");
    EXPECT_EQ(back[1].id, 3);
    EXPECT_EQ(back[1].name, "bare");
    EXPECT_FALSE(read_node_list(dir.file("missing.txt"), back, error));
}

TEST(AtomicLinesReader, RoundTripsMembersAndDropsAddedFields) {
    ScratchDir dir;
    std::string prefix = dir.file("m");
    // The split at 10 puts the names that look like annotated fields, such as "a[tristate]", into
    // the second set. They are real members there and must not be dropped along with the added
    // fields "abs" and "g\t1".
    std::vector<AtomicSetLine> sets = {
        {Strings(kNastyNames.begin(), kNastyNames.begin() + 10), {{"plain_MODULE", "tristate"}}},
        {Strings(kNastyNames.begin() + 10, kNastyNames.end()), {{"abs", "abstract"}, {"g\t1", "abstract-group"}}},
    };
    std::int32_t largest = 0;
    std::string error;
    ASSERT_TRUE(write_atomic_sets(prefix + "__atomic.txt", sets, largest, error)) << error;
    std::vector<Strings> lines;
    ASSERT_TRUE(read_atomic_lines(prefix, lines, error)) << error;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], sets[0].members);
    EXPECT_EQ(lines[1], sets[1].members);

    // Unescaped input: the tab separates fields, and one ending in [tristate] or [abstract] is
    // dropped. The blank line yields no entry, but a line whose fields are all dropped still
    // yields an empty one.
    write_file(prefix + "__atomic.txt", "a\tb\tc[tristate]\r\n\nx[abstract]\n");
    ASSERT_TRUE(read_atomic_lines(prefix, lines, error)) << error;
    EXPECT_EQ(lines, (std::vector<Strings>{{"a", "b"}, {}}));

    EXPECT_FALSE(read_atomic_lines(dir.file("none"), lines, error));
    EXPECT_EQ(error, "cannot open '" + dir.file("none") +
                         "__atomic.txt'. It is written by generate with --atomic on or --minimal on (both default).");
}

TEST(CsvReader, QuotingAndRecordEnds) {
    ScratchDir dir;
    std::string path = dir.file("t.csv");
    Strings row;
    for (const std::string& n : kNastyNames) row.push_back(csv_field(n));
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "," : "") + row[i];
    // Mixes the record ends \r\n, \n and a lone \r, and leaves the last record without any. The
    // blank line adds no record, and the line break inside quotes does not end one, so four
    // records are expected.
    write_file(path, "h1,h2\r\n" + line + "\n\n" + csv_field("line\nbreak") + ",\"x\"\"y\"\rlast,rec");
    std::vector<Strings> rows;
    std::string error;
    ASSERT_TRUE(read_csv(path, rows, error)) << error;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Strings{"h1", "h2"}));
    EXPECT_EQ(rows[1], kNastyNames);
    EXPECT_EQ(rows[2], (Strings{"line\nbreak", "x\"y"}));
    EXPECT_EQ(rows[3], (Strings{"last", "rec"}));
    EXPECT_FALSE(read_csv(dir.file("none.csv"), rows, error));
    EXPECT_EQ(error, "cannot open '" + dir.file("none.csv") + "'. Check that the file exists and is readable.");
}

TEST(NodeNamesReader, ByIdentifier) {
    ScratchDir dir;
    std::string prefix = dir.file("m");
    // The first two headings differ from the written ones and are accepted, as output_name and
    // node_id stand in third and fourth place.
    write_file(prefix + "__variables.csv",
               "var,label,output_name,node_id,more\n"
               "1,a,a,2,OPTION\n"
               "2,\"b,c\",\"b,c\",4,OPTION\n"
               "3,d,,,OPTION\n"
               "4,e,e,99999999999,OPTION\n"
               "5,f,f,-1\n"
               ",u,u,1,OPTION\n");
    Strings names;
    std::string error;
    ASSERT_TRUE(read_node_names(prefix, names, error)) << error;
    // The result is indexed by node_id - 1, whatever the row order: "u" is in the last row but has
    // id 1. Id 3 is unused and leaves an empty name. Rows with an empty, negative or too large id
    // are passed over.
    EXPECT_EQ(names, (Strings{"u", "a", "", "b,c"}));

    // Here node_id and output_name have changed places, which is enough for the header to be
    // refused.
    write_file(prefix + "__variables.csv", "dimacs_var,name,node_id,output_name\n1,a,1,a\n");
    EXPECT_FALSE(read_node_names(prefix, names, error));
    EXPECT_EQ(error, "'" + prefix + "__variables.csv' does not have the expected header "
                     "'dimacs_var,name,output_name,node_id,class,status,decision,rule,kconfig_type,kconfig_default'. Regenerate it with Kestrel 2.0.");

    // The message of the CSV reader is embedded in the outer one, so its wording is fixed here as
    // well.
    std::string other = dir.file("none");
    EXPECT_FALSE(read_node_names(other, names, error));
    EXPECT_EQ(error, "cannot read '" + other + "__variables.csv', which lists the vertices: cannot open '" + other +
                         "__variables.csv'. Check that the file exists and is readable. It is written by every run of "
                         "Kestrel 2.0.");
}

TEST(OutputSetReader, GathersFilesAndProblems) {
    OutputSet set;
    std::string error;
    std::string prefix = kFixtures + "/set/m";
    ASSERT_TRUE(read_output_set(prefix, set, error)) << error;
    EXPECT_EQ(set.prefix, prefix);
    EXPECT_EQ(set.names, (Strings{"x", "say \"hi\"", "z"}));
    // Links appear in an unsorted order, and the undirected pair {3, 1} below is not swapped,
    // unlike in files made by write_pajek.
    EXPECT_EQ(set.requires, (Links{{1, 2}, {2, 3}, {1, 3}}));
    EXPECT_EQ(set.excludes, (Links{{3, 1}}));
    EXPECT_FALSE(set.excludes_directed);
    EXPECT_TRUE(set.has_atleastone);
    EXPECT_EQ(set.atleastone, (Links{{1, 3}}));
    ASSERT_EQ(set.core.size(), 1u);
    EXPECT_EQ(set.core[0].name, "core one");
    ASSERT_EQ(set.dead.size(), 2u);
    // A dead node may come without a node number, which is given as id 0.
    EXPECT_EQ(set.dead[0].id, 0);
    EXPECT_EQ(set.dead[1].name, "d");
    // An unreadable summary does not fail the whole read; it leaves has_summary false and adds a
    // problem.
    EXPECT_FALSE(set.has_summary);
    ASSERT_EQ(set.problems.size(), 2u);
    EXPECT_EQ(set.problems[0], "excludes.net: vertex list differs from requires.net");
    // rfind with position 0 tests for a prefix. The parser's own text in the parentheses is left
    // open, so the test does not depend on its wording.
    EXPECT_EQ(set.problems[1].rfind("summary.json cannot be read (", 0), 0u);
    EXPECT_NE(set.problems[1].find("): the file is damaged, regenerate the output files"), std::string::npos);
    // Ids are one-based positions in names, which leaves 0 free to mean not found.
    EXPECT_EQ(set.id_of("z"), 3);
    EXPECT_EQ(set.id_of("say \"hi\""), 2);
    EXPECT_EQ(set.id_of("gone"), 0);
}

TEST(OutputSetReader, MinimalAndMissingPrefixes) {
    ScratchDir dir;
    std::string prefix = dir.file("m");
    std::string error;
    // Written undirected on purpose: the file is readable, but its *Edges section is reported as a
    // problem further down.
    ASSERT_TRUE(write_pajek(prefix + "__requires.net", {"a", "b"}, {{1, 2}}, false, error));
    OutputSet set;
    EXPECT_FALSE(read_output_set(prefix, set, error));
    EXPECT_EQ(error, "file not found: '" + prefix +
                         "__excludes.net'. A <prefix> is the path of the output files without their suffix, e.g. "
                         "out/model.");

    ASSERT_TRUE(write_pajek(prefix + "__excludes.net", {"a", "b"}, {{2, 1}}, false, error));
    write_file(prefix + "__summary.json", "{\"void\": false}\n");
    ASSERT_TRUE(read_output_set(prefix, set, error)) << error;
    // This is the complete problems list, so the absent core, dead and atleastone files are not
    // reported as problems.
    EXPECT_EQ(set.problems, Strings{"requires.net: links section is *Edges instead of *Arcs"});
    EXPECT_EQ(set.excludes, (Links{{1, 2}}));
    EXPECT_FALSE(set.has_atleastone);
    EXPECT_TRUE(set.core.empty());
    EXPECT_TRUE(set.dead.empty());
    ASSERT_TRUE(set.has_summary);
    ASSERT_NE(set.summary.find("void"), nullptr);

    // A broken optional file ends the reading with its own message.
    write_file(prefix + "__atleastone.net", "1 2\n");
    EXPECT_FALSE(read_output_set(prefix, set, error));
    EXPECT_EQ(error, prefix + "__atleastone.net:1: data before '*Vertices'. A Pajek file starts with '*Vertices N'.");
}
