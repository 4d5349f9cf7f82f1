/*
 * Feeds small hand-made runs to diff and rename files to read_renames, and compares the results
 * with values worked out by hand. write_graphs puts the graph and list files of a run under a
 * prefix. diff takes two such prefixes, matches the options by name after applying the renames,
 * and writes CSV tables and a Json summary, which the tests read back along with the returned
 * Json.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "graphwright/api.h"
#include "graphwright/commands/commands.h"
#include "run_files.h"

using namespace graphwright;
using cmdtest::read_file;
using cmdtest::TempDir;
using cmdtest::write_file;

namespace {

// Closes each message on a malformed line below, except the one for a single word, which has its
// own advice.
const std::string kHint =
    " Write one rename per line: the old name, a space, and the new name, as in 'BLEv40Old "
    "BLEv40' (a tab instead of the space if a name has spaces).";

// The graph and list files of one run, written directly.
void write_graphs(const std::string& prefix, const std::vector<std::string>& names,
                  const Links& requires_, const Links& excludes, const Links* atleastone,
                  const std::vector<std::string>& core, const std::vector<std::string>& dead) {
    // Link ends are 1-based positions in names: with a, b, c the link {1, 2} runs from a to b. A
    // failing ASSERT ends only this helper, so the calling test would go on with an incomplete
    // run.
    std::string error;
    // true writes the links as arcs, where the direction counts; the other two graphs are written
    // with false, as edges.
    ASSERT_TRUE(write_pajek(prefix + "__requires.net", names, requires_, true, error)) << error;
    ASSERT_TRUE(write_pajek(prefix + "__excludes.net", names, excludes, false, error)) << error;
    // A null pointer gives a run without this file, which is not the same as a graph without
    // links.
    if (atleastone) {
        ASSERT_TRUE(write_pajek(prefix + "__atleastone.net", names, *atleastone, false, error));
    }
    // The number is 0 for each node, so the expected states rest on the names alone.
    std::vector<ListedNode> c, d;
    for (const std::string& n : core) c.push_back({0, n});
    for (const std::string& n : dead) d.push_back({0, n});
    ASSERT_TRUE(write_node_list(prefix + "__core.txt", c, error));
    ASSERT_TRUE(write_node_list(prefix + "__dead.txt", d, error));
}

// A missing array gives an empty list, so a test fails with a readable difference instead of
// crashing on a null pointer.
std::vector<std::string> strings(const Json* array) {
    std::vector<std::string> out;
    if (array)
        for (const Json& item : array->items()) out.push_back(item.text);
    return out;
}

std::vector<std::string> keys(const Json& object) {
    std::vector<std::string> out;
    for (const auto& m : object.members()) out.push_back(m.first);
    return out;
}

}  // namespace

TEST(ReadRenames, FileRules) {
    // A tab decides how a line is split. With one, as in C, tab, "D E ", the sides are C and "D
    // E", with the blanks at their ends cut off. Without one, the line is split into words and
    // there must be exactly two.
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        // What the map holds after the call. On an error the pairs of the earlier lines stay: "A
        // B" followed by "lonely" leaves A with B.
        Renames renames;
        std::string message;  // after "<path>:"
    } cases[] = {
        {"comments and blanks", "# renames\n\n  \t \n#x y\n", true, {}, ""},
        {"space and tab forms", "A B\r\nC\tD E \n  F  \t G\n", true, {{"A", "B"}, {"C", "D E"}, {"F", "G"}}, ""},
        {"comma", "A, B\n", false, {},
         "1: the old name 'A,' ends with ',': nothing goes between the two names but the space "
         "(if the name really ends so, separate the names with a tab)." + kHint},
        {"three words", "#\nA B C\n", false, {}, "2: expected 'old_name new_name', but the line has 3 words." + kHint},
        {"one word", "A B\nlonely\n", false, {{"A", "B"}},
         "2: expected 'old_name new_name'. Write one pair per line, the old name, a space, and the "
         "new name (a tab instead of the space if a name has spaces)."},
        {"two tabs", "A\tB\tC\n", false, {}, "1: expected 'old_name new_name', but the line has more than one tab." + kHint},
        {"empty side", "A\t  \n", false, {}, "1: expected 'old_name new_name', but a name on one side of the tab is empty." + kHint},
        {"renamed twice", "A B\nC D\nA E\n", false, {{"A", "B"}, {"C", "D"}}, "3: 'A' was already renamed on line 1." + kHint},
        {"same new name", "A B\n\nC B\n", false, {{"A", "B"}},
         "3: two features cannot both become 'B' (line 1 gives it too)." + kHint},
        // Blank by white space, though not by spaces and tabs: refused, never read as words.
        {"no word", "A B\n \v\f\n", false, {{"A", "B"}},
         "2: expected 'old_name new_name', but the line holds only blank characters." + kHint},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir / "renames.txt";
        write_file(path, c.text);
        Renames renames;
        std::string message = "stale";
        EXPECT_EQ(read_renames(path, renames, message), c.ok) << c.what;
        EXPECT_EQ(renames, c.renames) << c.what;
        // The line number after the path counts comments and blank lines too: "#" followed by "A B
        // C" gives 2.
        EXPECT_EQ(message, c.ok ? "" : path + ":" + c.message) << c.what;
    }

    // A pair already in the map must survive a file that cannot be opened.
    Renames kept = {{"Z", "Y"}};
    std::string message;
    EXPECT_FALSE(read_renames("/nonexistent/renames.txt", kept, message));
    EXPECT_EQ(message, "cannot open '/nonexistent/renames.txt', the file given with --rename. Check "
                       "that the file exists and is readable.");
    EXPECT_EQ(kept.size(), 1u);
    TempDir dir;
    // A directory may open as a stream and fail only when it is read; it has to give the same
    // message as a file that cannot be opened.
    EXPECT_FALSE(read_renames(dir.path(), kept, message));
    EXPECT_EQ(message.rfind("cannot open '" + dir.path() + "'", 0), 0u) << message;
}

// The in-degrees behind the correlation count links from all vertices, even those missing in the
// other run: b has 2 in the old run, from a and from c. For a, b and newname the old ranks are
// 1.5, 3, 1.5 and the new ones 1.5, 1.5, 3. Around the mean 2 the products sum to -0.75 and the
// squares to 1.5 on each side, which gives -0.5.
TEST(Diff, RenamesStatesLinksAndCorrelation) {
    TempDir dir;
    const std::vector<std::string> old_names = {"a", "b", "c", "oldname", "gone"};
    // Only the old run has an at-least-one graph, so there is nothing to compare it with: diff
    // gives it neither a table nor an entry under "graphs".
    const Links old_atleastone = {{1, 2}};
    write_graphs(dir / "v1", old_names, {{1, 2}, {1, 4}, {5, 1}, {3, 2}}, {{4, 1}, {2, 5}},
                 &old_atleastone, {"x"}, {});
    // c became core; oldname is now newname; gone left, fresh came.
    const std::vector<std::string> new_names = {"a", "b", "newname", "fresh"};
    write_graphs(dir / "v2", new_names, {{1, 2}, {2, 3}, {4, 1}, {1, 3}}, {{1, 3}, {3, 4}}, nullptr,
                 {"c", "x"}, {});
    // ghost is in neither run. Its rename must be listed as unused and must not make diff fail.
    const Renames renames = {{"oldname", "newname"}, {"ghost", "spirit"}};

    int code = -1;
    std::string message = "stale";
    const Json s = diff(dir / "v1", dir / "v2", renames, dir / "out", code, message);
    ASSERT_EQ(code, 0) << message;
    EXPECT_EQ(message, "");
    // The name of the output files joins the last parts of the two prefixes.
    const std::string base = dir / "out/v1__to__v2";
    EXPECT_EQ(keys(s), (std::vector<std::string>{"kestrel_version", "old", "new", "renames",
                                                 "renames_unused", "options", "state_moves", "graphs",
                                                 "in_degree_spearman", "report"}));
    EXPECT_EQ(strings(s.find("renames_unused")), (std::vector<std::string>{"ghost"}));
    const Json& options = *s.find("options");
    // These numbers count graph vertices: a, b and the renamed option are kept and fresh is added.
    // c counts as removed along with gone, although it lives on as a core option.
    EXPECT_EQ(options.find("kept")->as_int(), 3);
    EXPECT_EQ(options.find("added")->as_int(), 1);
    EXPECT_EQ(options.find("removed")->as_int(), 2);
    // A move needs a state in both runs, so fresh and gone are not counted here. x is core in both
    // and did not move.
    EXPECT_EQ(keys(*s.find("state_moves")), (std::vector<std::string>{"variable->core"}));
    EXPECT_EQ(s.find("state_moves")->find("variable->core")->as_int(), 1);

    // An empty field means that the option is not in that run.
    EXPECT_EQ(read_file(base + "__diff_states.csv"),
              "name,old_state,new_state\nc,variable,core\nfresh,,variable\ngone,variable,\n");
    // Links touching gone, c or fresh are neither gained nor lost.
    EXPECT_EQ(read_file(base + "__diff_requires.csv"), "source,target,change\nb,newname,gained\n");
    // A graph without changes still gets its table, with the header alone.
    EXPECT_EQ(read_file(base + "__diff_excludes.csv"), "a,b,change\n");
    EXPECT_FALSE(std::filesystem::exists(base + "__diff_atleastone.csv"));

    const Json& graphs = *s.find("graphs");
    EXPECT_EQ(keys(graphs), (std::vector<std::string>{"requires", "excludes"}));
    const Json& req = *graphs.find("requires");
    EXPECT_EQ(keys(req), (std::vector<std::string>{"old_links", "new_links", "gained", "lost", "jaccard"}));
    EXPECT_EQ(req.find("old_links")->as_int(), 2);
    EXPECT_EQ(req.find("new_links")->as_int(), 3);
    // Between kept options the old run has a to b and a to newname; the new run has these two and
    // b to newname. So 2 links are shared out of 3.
    EXPECT_DOUBLE_EQ(req.find("jaccard")->as_double(), 2.0 / 3.0);
    // The edge oldname-a becomes newname-a, which equals a-newname in the new run because the
    // order of the ends does not count. The edges to gone and fresh are left out, so 1 of 1 is
    // shared.
    EXPECT_DOUBLE_EQ(graphs.find("excludes")->find("jaccard")->as_double(), 1.0);
    // In-degrees of a, b, newname: old 1, 2, 1; new 1, 1, 2. Ranks with ties give -0.5.
    EXPECT_NEAR(s.find("in_degree_spearman")->as_double(), -0.5, 1e-12);

    EXPECT_EQ(s.find("report")->text, base + "__diff_summary.json");
    Json written;
    std::string error;
    ASSERT_TRUE(Json::parse(read_file(base + "__diff_summary.json"), written, error)) << error;
    // The path of the summary is only in the returned Json, not in the file itself.
    EXPECT_EQ(written.find("report"), nullptr);
    EXPECT_EQ(written.find("graphs")->dump(2), s.find("graphs")->dump(2));
}

TEST(Diff, IdenticalRunsInTheCurrentDirectory) {
    TempDir dir;
    const Links atleastone = {{1, 3}};
    for (const char* run : {"one", "two"})
        write_graphs(dir / run, {"a", "b", "c"}, {{1, 2}, {3, 2}}, {{1, 2}}, &atleastone, {}, {"d"});
    const std::string here = std::filesystem::current_path().string();
    // An empty output directory means the current one, so the test moves into the temporary
    // directory to keep the files there.
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    int code = -1;
    std::string message;
    const Json s = diff(dir / "one", dir / "two", {}, "", code, message);
    // Goes back before the result is checked, as a failing ASSERT would otherwise leave the later
    // tests in the temporary directory.
    ASSERT_EQ(::chdir(here.c_str()), 0);
    ASSERT_EQ(code, 0) << message;
    EXPECT_EQ(s.find("report")->text, "./one__to__two__diff_summary.json");
    EXPECT_EQ(read_file(dir / "one__to__two__diff_states.csv"), "name,old_state,new_state\n");
    EXPECT_EQ(read_file(dir / "one__to__two__diff_atleastone.csv"), "a,b,change\n");
    for (const auto& g : s.find("graphs")->members()) {
        EXPECT_EQ(g.second.find("jaccard")->as_double(), 1.0) << g.first;
        // Neither count can be negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(g.second.find("gained")->as_int() + g.second.find("lost")->as_int(), 0);
    }
    EXPECT_EQ(s.find("graphs")->size(), 3u);
    // The in-degrees of a, b and c are 0, 2 and 0 in both runs, so the ranks agree fully.
    EXPECT_DOUBLE_EQ(s.find("in_degree_spearman")->as_double(), 1.0);

    // Equal in-degrees have no spread: no correlation.
    write_graphs(dir / "flat", {"a", "b"}, {{1, 2}, {2, 1}}, {}, nullptr, {}, {});
    // a and b each have in-degree 1, so the correlation would divide by zero. The key stays in the
    // result with null as its value.
    const Json flat = diff(dir / "flat", dir / "flat", {}, dir.path(), code, message);
    EXPECT_TRUE(flat.find("in_degree_spearman")->is_null());
}

TEST(Diff, Failures) {
    TempDir dir;
    // One option without links is a valid run, so the errors below come from the missing prefix
    // and from the output directory.
    write_graphs(dir / "one", {"a"}, {}, {}, nullptr, {}, {});
    write_file(dir / "file", "x");
    int code = -1;
    std::string message;
    Json s = diff(dir / "one", dir / "missing", {}, dir.path(), code, message);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(s.is_null());
    EXPECT_EQ(message.rfind("file not found: '" + (dir / "missing") + "__requires.net'", 0), 0u) << message;

    s = diff(dir / "one", dir / "one", {}, dir / "file/out", code, message);
    EXPECT_EQ(code, 2);
    EXPECT_TRUE(s.is_null());
    EXPECT_EQ(message.rfind("could not create output directory '" + (dir / "file/out") + "': ", 0), 0u)
        << message;
}
