/*
 * Drives run_generate end to end, on stored formulas and on random ones, and checks what comes
 * back. A test builds a request, changes a few options, runs it, then looks at two outputs: the
 * GenerateResult in memory and the files in the test's own directory. Expected values are either
 * written out by hand or, for random formulas, worked out by trying every assignment. Where two
 * runs must agree, their relations are compared by name or their files as raw bytes, with the
 * summary left out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "entry/console.h"
#include "graphwright/pipeline.h"
#include "graphwright/readers.h"

namespace fs = std::filesystem;
using namespace graphwright;

namespace {

std::string fixture(const std::string& name) { return std::string(CORVANE_FIXTURES) + "/pipeline/" + name; }

// Gives a test its own output path, which is removed before and after it. The directory is not
// created here, so a test that puts files there before the run must create it first, and a test
// can check that a failed run did not create it.
class Pipeline : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run side by side out
        // of each other's files.
        dir = fs::temp_directory_path() /
              ("corvane-pipeline-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears leftovers of an earlier process that had the same id; remove_all does not fail
        // when the path is absent.
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stem is the file name without its extension, so small.dimacs gives outputs that start
    // with "small__". Two requests for the same formula in one test share directory and stem, so a
    // test that needs both sets of files must change one of these.
    GenerateRequest request(const std::string& dimacs) {
        GenerateRequest r;
        r.dimacs_path = r.input_path = dimacs;
        r.output_dir = dir.string();
        r.stem = fs::path(dimacs).stem().string();
        r.options.run.quiet = true;
        r.command_line = "test";
        return r;
    }
    // Sorted because directory iteration has no defined order. A missing directory and an empty
    // one both give an empty list; use fs::exists(dir) to tell them apart. Subdirectories are
    // listed too.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        if (fs::exists(dir))
            for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string prefix(const std::string& stem) const { return (dir / stem).string(); }

    fs::path dir;
};

// A parse error is recorded without ending the test, and the caller goes on with whatever value
// then holds. A file that cannot be opened reads as empty text.
Json read_summary(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    Json value;
    std::string error;
    EXPECT_TRUE(Json::parse(text.str(), value, error)) << error;
    return value;
}

}  // namespace

TEST_F(Pipeline, EarlyStopsWriteNothing) {
    GenerateRequest r = request(fixture("small.dimacs"));
    r.options.run.threads = 0;
    GenerateResult res = run_generate(r);
    EXPECT_EQ(res.exit_code, ExitCode::Usage);
    EXPECT_TRUE(files().empty());

    // Building the request afresh drops the zero thread count, so this run can get as far as
    // opening the file.
    r = request(fixture("missing.dimacs"));
    res = run_generate(r);
    EXPECT_EQ(res.exit_code, ExitCode::Input);
    EXPECT_NE(res.message.find("missing.dimacs"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir));  // the output directory is created only after the formula was read
}

TEST_F(Pipeline, VoidModelWritesOnlyTheSummary) {
    GenerateResult res = run_generate(request(fixture("unsat.dimacs")));
    EXPECT_EQ(res.exit_code, ExitCode::VoidModel);
    EXPECT_EQ(files(), std::vector<std::string>{"unsat__summary.json"});
    Json s = read_summary(prefix("unsat") + "__summary.json");
    EXPECT_TRUE(s.find("void")->boolean);
    std::vector<std::string> keys;
    for (const auto& m : s.members()) keys.push_back(m.first);
    // The keys are compared in order, so adding, renaming or moving a summary section changes this
    // expectation. There is no "counts" or "checks" section for a void model.
    EXPECT_EQ(keys, (std::vector<std::string>{"kestrel_version", "command_line", "void", "options", "input",
                                              "translator", "warnings", "timings"}));
    std::vector<std::string> stages;
    for (const auto& m : s.find("timings")->members()) stages.push_back(m.first);
    // The list of stages ends at the backbone: the stages of a full run leave no timing entry, not
    // even a zero one.
    EXPECT_EQ(stages, (std::vector<std::string>{"parse", "classify", "backbone"}));
}

TEST_F(Pipeline, ClassifyOnlyWritesTableAndSummary) {
    GenerateRequest r = request(fixture("small.dimacs"));
    r.options.run.classify_only = true;
    GenerateResult res = run_generate(r);
    EXPECT_EQ(res.exit_code, ExitCode::Success) << res.message;
    EXPECT_EQ(files(), (std::vector<std::string>{"small__summary.json", "small__variables.csv"}));
    Json s = read_summary(prefix("small") + "__summary.json");
    EXPECT_TRUE(s.find("classify_only")->boolean);
    // find gives a null pointer for an absent key, so "counts" must exist here while
    // "solver_calls" must not.
    EXPECT_EQ(s.find("counts")->find("solver_calls"), nullptr);
    // Fatal on failure, because the next lines index the first row.
    ASSERT_EQ(res.variable_rows.size(), 5u);
    EXPECT_EQ(res.variable_rows[0][3], "");  // no vertex numbers without solving
    // In a full run this column holds words such as "variable" or "core", as the table test
    // further down shows.
    EXPECT_EQ(res.variable_rows[0][5], "");
}

// The graphs of a full run against the relations of the formula found by enumeration:
// A -> B -> C, C # D, E core.
TEST_F(Pipeline, FullRunWritesExactGraphsAndPassesItsChecks) {
    GenerateRequest r = request(fixture("small.dimacs"));
    r.options.output.or_graph = true;
    r.options.output.kernel = true;
    r.options.run.threads = 2;
    GenerateResult res = run_generate(r);
    ASSERT_EQ(res.exit_code, ExitCode::Success) << res.message;
    // Vertices are numbered from 1 in this order, so A is 1 and D is 4. E is in the core and gets
    // no vertex.
    EXPECT_EQ(res.node_names, (std::vector<std::string>{"A", "B", "C", "D"}));
    // The arcs are transitively closed: A -> B and B -> C also give A -> C, the pair {1, 3}. The
    // list is compared unsorted, so its order counts as well.
    EXPECT_EQ(res.requires, (std::vector<Link>{{1, 2}, {1, 3}, {2, 3}}));
    std::vector<Link> excludes = res.excludes;
    std::sort(excludes.begin(), excludes.end());
    // C # D carries over to whatever requires C: A and B both imply C, so neither can be true
    // together with D. That turns one conflict into three edges.
    EXPECT_EQ(excludes, (std::vector<Link>{{1, 4}, {2, 4}, {3, 4}}));
    ASSERT_EQ(res.core.size(), 1u);
    EXPECT_EQ(res.core[0].name, "E");
    EXPECT_EQ(res.core[0].id, 0);

    for (const char* suffix : {"__requires.net", "__excludes.net", "__atleastone.net", "__core.txt", "__dead.txt",
                               "__requires_skeleton.net", "__excludes_primitive.net", "__atleastone_primitive.net",
                               "__kernel_classes.txt", "__kernel_requires.net", "__kernel_excludes.net",
                               "__atomic.txt", "__variables.csv", "__summary.json"})
        EXPECT_TRUE(fs::exists(prefix("small") + suffix)) << suffix;
    // The summary must be the last entry in the list of written files.
    EXPECT_EQ(res.files.back(), prefix("small") + "__summary.json");

    PajekGraph g;
    std::string error;
    ASSERT_TRUE(read_pajek(prefix("small") + "__requires.net", g, error)) << error;
    // Reading the file back checks the writer and the reader against the list in memory, including
    // the order of the links.
    EXPECT_EQ(g.links, res.requires);
    Json s = read_summary(prefix("small") + "__summary.json");
    EXPECT_TRUE(s.find("checks")->find("passed")->boolean);
    // Counts the closed relation, so 3 rather than the 2 direct implications.
    EXPECT_EQ(s.find("counts")->find("arcs")->as_int(), 3);
    const auto& members = s.members();
    EXPECT_EQ(members[members.size() - 2].first, "warnings");
    EXPECT_EQ(members.back().first, "timings");
}

// The relations of a run by name: requires arcs, excludes edges (low name first), core, dead.
struct NamedRelations {
    // Sets of names make two runs comparable even when they number their vertices differently or
    // list their links in another order.
    std::set<std::pair<std::string, std::string>> requires, excludes;
    std::set<std::string> core, dead;
    bool operator==(const NamedRelations& o) const {
        return requires == o.requires && excludes == o.excludes && core == o.core && dead == o.dead;
    }
};

// Keeps a link only when both of its ends are in names, so variables that just one of two runs
// shows do not make the results differ.
NamedRelations relations_among(const GenerateResult& res, const std::set<std::string>& names) {
    NamedRelations out;
    // Vertex numbers start at 1 and node_names at 0, hence the subtraction; vertex 0, the id of a
    // core entry, must not be passed in.
    auto name = [&](std::int32_t vertex) { return res.node_names[static_cast<std::size_t>(vertex - 1)]; };
    for (const Link& l : res.requires)
        if (names.count(name(l.first)) && names.count(name(l.second))) out.requires.emplace(name(l.first), name(l.second));
    // Excludes has no direction, so the smaller name goes first: a link from C to A and one from A
    // to C both become (A, C).
    for (const Link& l : res.excludes)
        if (names.count(name(l.first)) && names.count(name(l.second)))
            out.excludes.emplace(std::min(name(l.first), name(l.second)), std::max(name(l.first), name(l.second)));
    for (const ListedNode& n : res.core)
        if (names.count(n.name)) out.core.insert(n.name);
    for (const ListedNode& n : res.dead)
        if (names.count(n.name)) out.dead.insert(n.name);
    return out;
}

// kmax files with type tags and LVAT formulas: the profile's run shows the options under their
// bare names, and its relations are those of the generic profile among the options it keeps.
TEST_F(Pipeline, KmaxTagsAndLvatAgreeWithTheGenericProfile) {
    struct Case {
        const char* file;
        Translator profile;
        // Must be written in sorted order, since the names of the run are sorted before the
        // comparison.
        std::vector<std::string> nodes;
    };
    const std::vector<Case> cases = {
        {"kmax_tagged.dimacs", Translator::KMax, {"CONFIG_A", "CONFIG_B", "CONFIG_C", "CONFIG_D", "CONFIG_PATH"}},
        {"lvat.dimacs", Translator::Lvat, {"B", "C", "CONFIG_A", "D", "E"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        const std::string path = std::string(CORVANE_FIXTURES) + "/filter/" + k.file;
        GenerateResult own = run_generate(request(path));
        ASSERT_EQ(own.exit_code, ExitCode::Success) << own.message;
        // The request names no translator, so this checks the profile that the run settled on by
        // itself.
        EXPECT_EQ(own.classification.profile, k.profile);
        std::vector<std::string> nodes = own.node_names;
        std::sort(nodes.begin(), nodes.end());
        EXPECT_EQ(nodes, k.nodes);

        GenerateRequest generic = request(path);
        generic.options.filter.translator = Translator::Generic;
        generic.options.filter.filter_at = FilterAt::Output;
        // This run has the same directory and stem as the one before it; the comparison below uses
        // just the two results in memory, not the files.
        GenerateResult plain = run_generate(generic);
        ASSERT_EQ(plain.exit_code, ExitCode::Success) << plain.message;

        std::set<std::string> kept;
        for (const VarInfo& info : own.classification.vars)
            if (info.decision == Decision::KEPT) kept.insert(info.output_name);
        // A kept variable may have an empty output name, which is no option to compare.
        kept.erase("");
        NamedRelations mine = relations_among(own, kept), theirs = relations_among(plain, kept);
        EXPECT_TRUE(mine == theirs);
        // Without these two checks, a pair of empty relation sets would count as agreement.
        EXPECT_FALSE(mine.requires.empty());
        EXPECT_FALSE(mine.excludes.empty());
    }
}

TEST_F(Pipeline, TypeTagsAndLvatAuxiliariesInTheVariableTable) {
    struct Row {
        const char* file;
        std::size_t row;  // variable - 1
        std::vector<std::string> cells;
    };
    // The fourth cell is the vertex number. It is empty for CONFIG_N, which is kept but in the
    // core, and for the dropped and merged variables. The last two cells carry the type tag and
    // value, and are empty for the lvat rows.
    const std::vector<Row> rows = {
        {"kmax_tagged.dimacs", 4,
         {"5", "CONFIG_PATH", "CONFIG_PATH", "5", "OPTION", "variable", "kept", "K6", "nonbool", "\"/var/run\""}},
        {"kmax_tagged.dimacs", 1,
         {"2", "CONFIG_B", "CONFIG_B", "2", "OPTION", "variable", "kept", "K6", "hidden_bool", ""}},
        {"kmax_tagged.dimacs", 5, {"6", "CONFIG_N", "CONFIG_N", "", "OPTION", "core", "kept", "K6", "nonbool", "256"}},
        {"lvat.dimacs", 8, {"9", "_X2", "", "", "TSEITIN", "variable", "dropped", "L1", "", ""}},
        {"lvat.dimacs", 5, {"6", "C_m", "", "", "MODULE", "variable", "merged_into:C", "L3", "", ""}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.file) + " row " + std::to_string(r.row));
        GenerateResult res = run_generate(request(std::string(CORVANE_FIXTURES) + "/filter/" + r.file));
        ASSERT_EQ(res.exit_code, ExitCode::Success) << res.message;
        ASSERT_GT(res.variable_rows.size(), r.row);
        EXPECT_EQ(res.variable_rows[r.row], r.cells);
    }
}

TEST_F(Pipeline, KernelWithoutMinimalWritesNoMinimalFiles) {
    GenerateRequest r = request(fixture("small.dimacs"));
    // The kernel is asked for while the minimal form is off: its files must still appear, without
    // the skeleton and primitive files beside them.
    r.options.output.minimal = false;
    r.options.output.atomic = false;
    r.options.output.kernel = true;
    ASSERT_EQ(run_generate(r).exit_code, ExitCode::Success);
    for (const char* suffix : {"__requires_skeleton.net", "__excludes_primitive.net", "__atomic.txt"})
        EXPECT_FALSE(fs::exists(prefix("small") + suffix)) << suffix;
    EXPECT_TRUE(fs::exists(prefix("small") + "__kernel_classes.txt"));
}

TEST_F(Pipeline, QuietRunPrintsOnlyWarnings) {
    GenerateRequest r = request(fixture("small.dimacs"));
    cv::start_capture();
    GenerateResult res = run_generate(r);
    // Capture ends before the first ASSERT, because a failed ASSERT returns from the test at once
    // and would leave the capture running.
    std::string err = cv::stop_capture();
    ASSERT_EQ(res.exit_code, ExitCode::Success);
    std::istringstream lines(err);
    std::string line;
    size_t warnings = 0;
    while (std::getline(lines, line)) {
        // With start position 0, rfind can match only at the beginning of the line, so this is a
        // prefix test.
        EXPECT_EQ(line.rfind("Warning: ", 0), 0u) << line;
        ++warnings;
    }
    // One line per warning is required: a warning spread over two lines would fail the prefix test
    // and this count.
    EXPECT_EQ(warnings, res.warnings.size());
}

TEST_F(Pipeline, UnwritableOutputIsAnInputError) {
    GenerateRequest r = request(fixture("small.dimacs"));
    fs::create_directories(dir);
    fs::create_directory(dir / "small__requires.net");  // a directory where a file must go
    GenerateResult res = run_generate(r);
    EXPECT_EQ(res.exit_code, ExitCode::Input);
    EXPECT_NE(res.message.find("small__requires.net"), std::string::npos) << res.message;
    // A failed run must not leave temporary files behind either. The list includes the blocking
    // directory itself.
    for (const std::string& f : files()) EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
}

// Graphs of random formulas equal enumeration, and do not depend on threads or the implication graph.
TEST_F(Pipeline, RandomFormulasAgreeWithEnumeration) {
    std::mt19937 rng(3);
    fs::create_directories(dir);
    for (int round = 0; round < 40; ++round) {
        // From 4 to 10 variables, so enumeration goes through at most 1024 assignments per
        // formula.
        int n = 4 + int(rng() % 7);
        std::vector<std::vector<int>> clauses;
        for (int i = 0, m = int(rng() % (2 * n)); i < m; ++i) {
            std::vector<int> c;
            // Clauses have 2 or 3 literals drawn independently, so repeated literals and
            // tautologies occur; {x, x} acts as a unit clause and can fix a variable.
            for (int j = 0, len = 2 + int(rng() % 2); j < len; ++j) c.push_back((1 + int(rng() % n)) * (rng() % 2 ? 1 : -1));
            clauses.push_back(c);
        }
        std::string path = (dir / ("r" + std::to_string(round) + ".dimacs")).string();
        {
            // The inner block closes the stream, so the text is on disk before run_generate reads
            // it.
            std::ofstream out(path);
            for (int v = 1; v <= n; ++v) out << "c " << v << " x" << v << "\n";
            out << "p cnf " << n << " " << clauses.size() << "\n";
            for (const auto& c : clauses) {
                for (int l : c) out << l << " ";
                out << "0\n";
            }
        }
        std::vector<uint32_t> models;
        for (uint32_t a = 0; a < (1u << n); ++a) {
            bool ok = true;
            for (const auto& c : clauses) {
                bool sat = false;
                // Bit v-1 holds variable v, and a literal is true when that bit agrees with its
                // sign. For a = 5, binary 101, x1 and x3 are true and x2 is false, so the literal
                // -2 is satisfied.
                for (int l : c) sat |= (((a >> (std::abs(l) - 1)) & 1) != 0) == (l > 0);
                ok &= sat;
            }
            if (ok) models.push_back(a);
        }
        std::vector<std::vector<Link>> seen;
        // Variant 0 is one thread with the implication graph, variant 1 the same without it, and
        // variant 2 two threads with it. Each is held against enumeration, which also makes them
        // equal to each other.
        for (int variant = 0; variant < 3; ++variant) {
            GenerateRequest r = request(path);
            r.options.run.threads = variant == 2 ? 2 : 1;
            r.options.run.mig = variant != 1;
            r.options.output.or_graph = true;
            r.stem = "r" + std::to_string(round) + "_" + std::to_string(variant);
            GenerateResult res = run_generate(r);
            // An unsatisfiable formula is checked once and its other variants are skipped. Past
            // this point models is not empty, so the relations below cannot hold merely for lack
            // of models.
            if (models.empty()) {
                EXPECT_EQ(res.exit_code, ExitCode::VoidModel);
                break;
            }
            ASSERT_EQ(res.exit_code, ExitCode::Success) << res.message;
            std::vector<Link> req, exc, alo;
            // Entry i is the variable behind vertex i+1. Variables without a vertex are not
            // compared here.
            const auto& vars = res.vertex_variables;
            for (size_t i = 0; i < vars.size(); ++i)
                for (size_t j = 0; j < vars.size(); ++j) {
                    if (i == j) continue;
                    bool rq = true, ex = true, al = true;
                    for (uint32_t a : models) {
                        bool x = (a >> (vars[i] - 1)) & 1, y = (a >> (vars[j] - 1)) & 1;
                        // Each relation starts as true and a single model can refute it: x true
                        // with y false refutes requires, both true refutes excludes, both false
                        // refutes at-least-one.
                        rq &= !x || y;
                        ex &= !(x && y);
                        al &= x || y;
                    }
                    if (rq) req.emplace_back(int(i) + 1, int(j) + 1);
                    // Symmetric relations are taken once, with i < j, while requires needs both
                    // directions. The loops yield pairs in ascending order, so these lists need no
                    // sorting.
                    if (ex && i < j) exc.emplace_back(int(i) + 1, int(j) + 1);
                    if (al && i < j) alo.emplace_back(int(i) + 1, int(j) + 1);
                }
            // Brings a result list into the form of the expected ones. For a symmetric relation
            // (3, 1) becomes (1, 3), and after sorting, unique drops the repeat if both directions
            // were listed.
            auto normalised = [](std::vector<Link> l, bool symmetric) {
                for (Link& p : l)
                    if (symmetric && p.first > p.second) std::swap(p.first, p.second);
                std::sort(l.begin(), l.end());
                l.erase(std::unique(l.begin(), l.end()), l.end());
                return l;
            };
            EXPECT_EQ(normalised(res.requires, false), req) << "round " << round;
            EXPECT_EQ(normalised(res.excludes, true), exc) << "round " << round;
            EXPECT_EQ(normalised(res.atleastone, true), alo) << "round " << round;
        }
    }
}

namespace {

// Binary mode keeps line ends as they are, so comparing the strings compares the files byte for
// byte.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of a run but its summary, by name.
std::map<std::string, std::string> graph_files(const fs::path& dir) {
    // Keyed by bare file name, so runs in different directories can be compared. The summary is
    // left out because it holds timings, which vary from run to run.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find("__summary") == std::string::npos)
            out[e.path().filename().string()] = slurp(e.path());
    return out;
}

}  // namespace

// Held as bit rows or kept as lists (too small a matrix budget), the graphs give the same
// files and the same lists in the result, with or without the third graph, kernel, minimal
// form or checks; without lists in the result, the files stay the same too.
TEST_F(Pipeline, GraphsHeldAsRowsWriteTheFilesOfTheirLists) {
    std::mt19937 rng(5);
    fs::create_directories(dir);
    std::vector<std::string> formulas = {fixture("small.dimacs")};
    for (int k = 0; k < 4; ++k) {
        // Chains of implications with breaks, conflicts between them, a few choices, and in every
        // other formula two equivalent options; ten more options take part in no relation.
        const int n = 60;
        std::vector<std::vector<int>> clauses;
        // Seven times in eight v implies a later variable, v+1 or, one time in three, v+2. For v =
        // 59 the latter is 61, beyond n, and is brought back when the clause is written.
        for (int v = 1; v < n; ++v)
            if (rng() % 8) clauses.push_back({-v, v + 1 + int(rng() % 3 == 0)});
        for (int c = 0; c < 6; ++c) clauses.push_back({-(1 + int(rng() % n)), -(1 + int(rng() % n))});
        // These clauses, like the others built here, contain a negative literal, so setting every
        // variable to false satisfies the formula. That is why the runs below can insist on
        // Success; a purely positive clause could break this.
        for (int c = 0; c < 3; ++c) clauses.push_back({1 + int(rng() % n), 1 + int(rng() % n), -(1 + int(rng() % n))});
        // Makes 60 imply 59, which gives an equivalent pair when the chain above also drew 59 ->
        // 60.
        if (k % 2) clauses.push_back({-n, n - 1});
        const std::string path = (dir / ("f" + std::to_string(k) + ".dimacs")).string();
        // The stream is closed at the end of this loop pass, before any formula is run.
        std::ofstream out(path);
        for (int v = 1; v <= n; ++v) out << "c " << v << " x" << v << "\n";
        out << "p cnf " << n + 10 << " " << clauses.size() << "\n";
        for (const auto& c : clauses) {
            // Turns the literal 61 into 60. Only positive literals can exceed n, so no sign is
            // lost.
            for (int l : c) out << (std::abs(l) > n ? n : l) << " ";
            out << "0\n";
        }
        formulas.push_back(path);
    }
    struct Variant {
        bool or_graph, kernel, minimal, check;
    };
    const Variant variants[] = {{false, false, true, true}, {true, true, true, true}, {false, false, false, true},
                                {false, true, false, false}};
    // Counts single runs, three per variant, and gives each its own directory. The failure
    // messages print it after the three runs, so 3 means the first variant of the first formula
    // and 6 the second.
    int run = 0;
    for (const std::string& formula : formulas)
        for (const Variant& v : variants) {
            // Index 0 is the plain run, 1 the run with a tiny matrix budget, 2 the run without
            // lists in its result.
            std::map<std::string, std::string> files[3];
            GenerateResult results[3];
            for (int k = 0; k < 3; ++k) {
                GenerateRequest r = request(formula);
                r.output_dir = (dir / ("run" + std::to_string(run++))).string();
                r.options.output.or_graph = v.or_graph;
                r.options.output.kernel = v.kernel;
                r.options.output.minimal = v.minimal;
                r.options.output.check = v.check;
                r.options.run.threads = 2;
                // About one byte, too little for any matrix, which forces the list form.
                if (k == 1) r.options.run.max_matrix_memory_gb = 1e-9;
                if (k == 2) r.lists_in_result = false;
                results[k] = run_generate(r);
                ASSERT_EQ(results[k].exit_code, ExitCode::Success) << results[k].message;
                files[k] = graph_files(r.output_dir);
            }
            EXPECT_EQ(files[0], files[1]) << formula << " variant " << run;
            EXPECT_EQ(files[0], files[2]) << formula << " variant " << run;
            // Lists are compared between the first two runs only, as the third was told not to
            // return them.
            EXPECT_EQ(results[0].requires, results[1].requires) << formula;
            EXPECT_EQ(results[0].excludes, results[1].excludes) << formula;
            EXPECT_EQ(results[0].atleastone, results[1].atleastone) << formula;
            // The paths differ by run directory, so just the number of files is compared.
            EXPECT_EQ(results[0].files.size(), results[1].files.size()) << formula;
            // Guards against formulas without conflicts, for which the comparisons would show
            // little.
            EXPECT_FALSE(results[0].excludes.empty()) << formula;
        }
}
