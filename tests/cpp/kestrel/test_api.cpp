// The engine API's guard and GraphwrightAPI, and the analysis front end KestrelAPI.
//
// The pipeline and the UVL input stage are separate components; this program replaces them
// with recording doubles (weak, so a linked real pipeline takes precedence). Tests that need
// a scripted pipeline result skip themselves when the real pipeline answered instead.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry/console.h"
#include "graphwright/api.h"
#include "graphwright/pipeline.h"
#include "kestrel/kestrel_api.h"
#include "kestrel/uvl_input.h"

namespace fs = std::filesystem;
using graphwright::ExitCode;
using graphwright::GenerateRequest;
using graphwright::GenerateResult;
using graphwright::Json;

namespace {

// Tests the exception guard, the engine API and the analysis front end by looking at the requests
// they pass on and the results they hand back. Two doubles record each call, and a test can give
// them a script that supplies the result or throws. The weak definitions of run_generate and
// prepare_uvl_input lead the calls there. The doubles are shared by the whole program, so the
// ApiTest fixture resets them before each test and also provides a fresh temporary directory.
// Tests that depend on a script skip themselves when the double was not called.
struct PipelineDouble {
    int calls = 0;
    GenerateRequest last;
    std::function<GenerateResult(const GenerateRequest&)> script;
};

// Keeps the directory and stem the front end chose, so tests can check them. The script fills the
// request, the report and the temporary path through its reference parameters, as the stage itself
// does.
struct UvlDouble {
    int calls = 0;
    std::string output_dir;
    std::string stem;
    std::function<bool(const kestrel::AnalysisOptions&, GenerateRequest&, kestrel::AnalysisReport&,
                       std::string&)>
        script;
};

// The static local is built on first use and returned by reference, so the weak function and the
// tests work on one object. Assigning a new PipelineDouble to the result resets it.
PipelineDouble& pipeline() {
    static PipelineDouble d;
    return d;
}

UvlDouble& uvl_stage() {
    static UvlDouble d;
    return d;
}

}  // namespace

namespace graphwright {
__attribute__((weak)) GenerateResult run_generate(const GenerateRequest& request) {
    PipelineDouble& d = pipeline();
    ++d.calls;
    // The request is stored before the script runs, so a test can inspect it even when the script
    // throws.
    d.last = request;
    // Without a script the double reports a solver failure, so a test that forgets one does not
    // see a success by accident.
    if (d.script) return d.script(request);
    GenerateResult result;
    result.exit_code = ExitCode::Solver;
    result.message = "no pipeline in this test program";
    return result;
}
}  // namespace graphwright

namespace kestrel {
__attribute__((weak)) bool prepare_uvl_input(const AnalysisOptions& options,
                                             const std::string& output_dir,
                                             const std::string& stem,
                                             graphwright::GenerateRequest& request,
                                             AnalysisReport& report,
                                             std::string& temporary_path) {
    // Follows the same pattern as run_generate above, but reports through the output parameters:
    // false means that report already holds the exit code and the message.
    UvlDouble& d = uvl_stage();
    ++d.calls;
    d.output_dir = output_dir;
    d.stem = stem;
    if (d.script) return d.script(options, request, report, temporary_path);
    report.exit_code = ExitCode::Solver;
    report.message = "no UVL stage in this test program";
    return false;
}
}  // namespace kestrel

namespace {

class ApiTest : public ::testing::Test {
protected:
    // Clears call counts, recorded requests and scripts of the previous test. A script left over
    // could hold references to local variables that no longer exist.
    void SetUp() override {
        pipeline() = PipelineDouble();
        uvl_stage() = UvlDouble();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
        // that ends with them. dir_ is taken from the string after the call.
        std::string pattern = (fs::temp_directory_path() / "corvane_api_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The error_code overload reports a failed removal instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string& relative) const { return (dir_ / relative).string(); }

    // Creates missing parent directories, so a test can name a nested file directly. The default
    // content is a formula with one variable and no clauses. The temporary stream closes before
    // the path is returned, so the content is on hand at once.
    std::string write(const std::string& relative, const std::string& content = "p cnf 1 0\n") {
        const fs::path p = dir_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << content;
        return p.string();
    }

    // True when the recording double stood in for the pipeline during the last analysis.
    static bool double_ran() { return pipeline().calls > 0; }

    fs::path dir_;
};

// A pipeline result as a run over a five-variable formula would give it.
GenerateResult sample_result() {
    // The numbers are chosen so that conversions can be traced by hand: five variables, three
    // graph nodes, links with duplicates and bad ends, and rows that must not reach the core list.
    GenerateResult r;
    r.summary["input"]["path"] = "m.cnf";
    r.summary["input"]["variables"] = 5;
    r.summary["input"]["clauses"] = 7;
    r.warnings = {"first warning", "second warning"};
    r.node_names = {"A", "B", "C"};
    r.requires = {{1, 2}, {1, 2}, {2, 3}, {4, 1}, {0, 2}};  // duplicate and two out of range
    // The same undirected link given from both ends; the conversion must not store it twice.
    r.excludes = {{1, 3}, {3, 1}};
    r.atleastone = {{2, 3}};
    r.core = {{0, "CORE_X"}};
    r.dead = {{0, "DEAD_Y"}, {0, "DEAD_Z"}};
    // Indexed by variable with entry 0 unused: 1 means forced true, -1 forced false and 0 not
    // forced. This array stands for the literals 2, -3 and -5.
    r.backbone_values = {0, 0, 1, -1, 0, -1};
    r.files = {"out/m__requires.net"};
    // The first column is the variable number and the fourth the node number, and either may be
    // empty. Row four is marked core but dropped, and the last row is core without a number;
    // neither appears in the core list expected from KestrelAPI.
    r.variable_rows = {
        {"1", "A", "A", "1", "OPTION", "variable", "kept", "G1"},
        {"2", "X", "CORE_X", "", "OPTION", "core", "kept", "G1"},
        {"3", "Y", "DEAD_Y", "", "OPTION", "dead", "kept", "G1"},
        {"4", "T", "", "", "TSEITIN", "core", "dropped", "G2"},
        {"5", "Z", "DEAD_Z", "", "OPTION", "dead", "kept", "G1"},
        {"", "M", "M", "", "OPTION", "core", "kept", "M1"},  // merge variable without number
    };
    return r;
}

// --- guard -----------------------------------------------------------------------------

TEST(RunGuarded, TurnsEveryExceptionIntoCodeAndMessage) {
    struct Case {
        const char* name;
        std::function<void()> body;
        bool finished;
        ExitCode code;
        std::string message;
    };
    const std::string tail = ". Please report it with the input files.";
    // The first row shows that a body that returns leaves code and message alone. Running out of
    // memory counts as an input problem with advice on size, while the other exceptions count as
    // internal errors that ask for a report.
    const Case cases[] = {
        {"returns", [] {}, true, ExitCode::CheckFailed, "untouched"},
        {"bad_alloc", [] { throw std::bad_alloc(); }, false, ExitCode::Input,
         "not enough memory to read 'f'. The input, or the graphs it gives, are too large for "
         "this machine. Check that the input files are right (one wrong number in a formula or "
         "in a graph makes it as large as that number), or use a machine with more memory."},
        {"std exception", [] { throw std::runtime_error("boom"); }, false, ExitCode::Solver,
         "internal error while trying to read 'f': boom" + tail},
        {"exit_error", [] { cv_exit(3); }, false, ExitCode::Solver,
         "internal error while trying to read 'f': the engine stopped with status 3" + tail},
        {"non-standard", [] { throw 42; }, false, ExitCode::Solver,
         "internal error while trying to read 'f'" + tail},
    };
    for (const Case& c : cases) {
        // Both start with values that none of the failing rows expects, so a guard that forgets to
        // write one of them is noticed.
        ExitCode code = ExitCode::CheckFailed;
        std::string message = "untouched";
        // The description is passed as a callable, and its text is placed in the message after
        // "to".
        const bool finished = graphwright::run_guarded(
            [] { return std::string("read 'f'"); }, code, message, [&] { c.body(); });
        EXPECT_EQ(finished, c.finished) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(RunGuarded, FailingDescriptionStillGivesAMessage) {
    // The return type is spelled out because a body that just throws would otherwise make the
    // lambda return void, which does not fit a description.
    const auto bad_what = []() -> std::string { throw std::runtime_error("no description"); };
    ExitCode code = ExitCode::Success;
    std::string message;
    EXPECT_FALSE(graphwright::run_guarded(bad_what, code, message,
                                          [] { throw std::bad_alloc(); }));
    EXPECT_EQ(code, ExitCode::Input);
    // The advice needs the description, so when that throws too the guard falls back to a fixed
    // short text. The exit code still follows the exception of the body.
    EXPECT_EQ(message, "out of memory");

    // message still holds the text of the first call, so the check below also proves that it is
    // overwritten.
    EXPECT_FALSE(graphwright::run_guarded(bad_what, code, message,
                                          [] { throw std::logic_error("x"); }));
    EXPECT_EQ(code, ExitCode::Solver);
    EXPECT_EQ(message, "internal error");
}

// --- GraphwrightAPI ----------------------------------------------------------------------

TEST(GraphwrightApi, ResultConversionBuildsAdjacencyAndRecords) {
    const graphwright::GraphsResult g = graphwright::to_graphs_result(sample_result());
    EXPECT_TRUE(g.success);
    EXPECT_EQ(g.node_names, (std::vector<std::string>{"A", "B", "C"}));
    // Requires: directed, duplicates merged, links outside 1..3 left out.
    ASSERT_EQ(g.requires.n, 3);
    // Row i owns the entries of cols from row_start[i] up to, not including, row_start[i + 1].
    // Links count nodes from 1 and the matrix from 0, so {1, 2} becomes column 1 in row 0 and {2,
    // 3} column 2 in row 1; row 2 is empty, hence the repeated 2 at the end.
    EXPECT_EQ(g.requires.row_start, (std::vector<std::uint64_t>{0, 1, 2, 2}));
    EXPECT_EQ(g.requires.cols, (std::vector<std::int32_t>{1, 2}));
    // Excludes given in both directions: one entry per row.
    EXPECT_EQ(g.excludes.row_start, (std::vector<std::uint64_t>{0, 1, 1, 2}));
    EXPECT_EQ(g.excludes.cols, (std::vector<std::int32_t>{2, 0}));
    // The link {2, 3} was given once, yet it appears in both rows because the relation is
    // undirected: row 1 holds column 2 and row 2 holds column 1.
    EXPECT_EQ(g.atleastone.row_start, (std::vector<std::uint64_t>{0, 0, 1, 2}));
    EXPECT_EQ(g.atleastone.cols, (std::vector<std::int32_t>{2, 1}));

    EXPECT_EQ(g.core, (std::vector<std::string>{"CORE_X"}));
    EXPECT_EQ(g.dead, (std::vector<std::string>{"DEAD_Y", "DEAD_Z"}));
    ASSERT_EQ(g.variables.size(), 6u);
    EXPECT_EQ(g.variables[0].dimacs_var, 1);
    EXPECT_EQ(g.variables[0].node_id, 1);
    // An empty node number in the row becomes 0, which cannot be mistaken for a node because nodes
    // count from 1.
    EXPECT_EQ(g.variables[1].node_id, 0);
    EXPECT_EQ(g.variables[3].var_class, "TSEITIN");
    EXPECT_EQ(g.variables[3].decision, "dropped");
    EXPECT_EQ(g.variables[3].rule, "G2");
    // The merge variable has no DIMACS number, and its empty column becomes 0 in the same way.
    EXPECT_EQ(g.variables[5].dimacs_var, 0);
    EXPECT_EQ(g.summary_text, g.summary.dump(2));
    EXPECT_EQ(g.warnings.size(), 2u);
    EXPECT_EQ(g.files, (std::vector<std::string>{"out/m__requires.net"}));

    // Turns the array of values into signed literals in ascending order of variable; the zeros at
    // 1 and 4 give nothing.
    EXPECT_EQ(graphwright::backbone_literals(sample_result()),
              (std::vector<std::int32_t>{2, -3, -5}));
}

TEST_F(ApiTest, GenerateGraphsRefusesNonPositiveThreads) {
    graphwright::GraphwrightAPI api;
    for (int threads : {0, -3}) {
        EXPECT_FALSE(api.generate_graphs(write("m.dimacs"), dir_.string(), "one", threads));
        EXPECT_EQ(api.get_exit_code(), ExitCode::Usage);
        EXPECT_EQ(api.get_error_message(), "num_of_threads must be at least 1 (got " +
                                               std::to_string(threads) +
                                               "). Give a positive number of threads.");
    }
    // The input file exists in both rounds, so the refusal comes from the thread count alone and
    // happens before the pipeline is called.
    EXPECT_EQ(pipeline().calls, 0);
}

TEST_F(ApiTest, GenerateResolvesTheInputAndKeepsTheOutcome) {
    // The file is later asked for as models/m.v2, without its extension. The lookup must add
    // .dimacs and must not mistake .v2 for the extension, so the stem stays m.v2.
    const std::string model = write("models/m.v2.dimacs");
    pipeline().script = [](const GenerateRequest&) { return sample_result(); };

    graphwright::GraphwrightAPI api;
    graphwright::GenerateOptions options;
    // The trailing slash must be gone in the request, where the directory is expected as out.
    options.run.output_dir = path("out/");
    const graphwright::GraphsResult g = api.generate(path("models/m.v2"), options);
    if (!double_ran()) GTEST_SKIP() << "the real pipeline is linked";

    const GenerateRequest& r = pipeline().last;
    EXPECT_EQ(r.dimacs_path, model);
    EXPECT_EQ(r.input_path, model);
    EXPECT_EQ(r.output_dir, path("out"));
    EXPECT_EQ(r.stem, "m.v2");
    EXPECT_FALSE(r.from_uvl);
    EXPECT_FALSE(r.uvl);
    // The command line records the path as the caller gave it, not the resolved file name.
    EXPECT_EQ(r.command_line, "GraphwrightAPI::generate(" + path("models/m.v2") + ")");
    EXPECT_TRUE(g.success);
    EXPECT_EQ(g.exit_code, ExitCode::Success);
    // The counts come from the input section of the summary, and the backbone from the array of
    // values, both set in sample_result.
    EXPECT_EQ(api.get_num_variables(), 5);
    EXPECT_EQ(api.get_num_clauses(), 7);
    EXPECT_EQ(api.get_global_backbone(), (std::vector<std::int32_t>{2, -3, -5}));

    // Without an output directory the input's own directory is used; the auxiliary filter
    // selects the Uvl profile.
    api.set_filter_auxiliary(true);
    EXPECT_TRUE(api.generate_graphs(model, "", "rush", 2));
    EXPECT_EQ(pipeline().last.output_dir, path("models"));
    EXPECT_EQ(pipeline().last.options.filter.translator, graphwright::Translator::Uvl);
    EXPECT_EQ(pipeline().last.options.run.detector, "rush");
    EXPECT_EQ(pipeline().last.options.run.threads, 2);

    // A failing run resets what the previous one left.
    pipeline().script = [](const GenerateRequest&) -> GenerateResult {
        throw std::bad_alloc();
    };
    const graphwright::GraphsResult failed = api.generate(model, options);
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.exit_code, ExitCode::Input);
    // rfind with start position 0 can match just at the beginning, which makes this a prefix test.
    // The advice that follows the path is already checked in full by the guard test.
    EXPECT_EQ(failed.message.rfind("not enough memory to analyse '" + model + "'. ", 0), 0u);
    EXPECT_EQ(api.get_exit_code(), ExitCode::Input);
    EXPECT_EQ(api.get_error_message(), failed.message);
    EXPECT_EQ(api.get_num_variables(), 0);
    EXPECT_EQ(api.get_num_clauses(), 0);
    EXPECT_TRUE(api.get_global_backbone().empty());
}

// --- KestrelAPI -------------------------------------------------------------------------

TEST(DetectInputType, ByExtensionIgnoringCase) {
    using kestrel::InputType;
    // The extension is taken from the last dot of the file name. A dot in a directory name does
    // not count, and m.cnf.gz is unknown because its last extension is .gz. In rows with known set
    // to false the type is a filler.
    const struct {
        const char* path;
        bool known;
        InputType type;
    } cases[] = {
        {"m.uvl", true, InputType::UVL},        {"dir/M.UvL", true, InputType::UVL},
        {"m.CNF", true, InputType::DIMACS},     {"a.b.dimacs", true, InputType::DIMACS},
        {"m.txt", false, InputType::UVL},       {"model", false, InputType::UVL},
        {"dir.uvl/model", false, InputType::UVL}, {"m.cnf.gz", false, InputType::UVL},
    };
    for (const auto& c : cases) {
        // ByExtension is not a result of any row, so the second check shows that an unknown path
        // leaves the argument unchanged.
        InputType type = InputType::ByExtension;
        EXPECT_EQ(kestrel::detect_input_type(c.path, type), c.known) << c.path;
        EXPECT_EQ(type, c.known ? c.type : InputType::ByExtension) << c.path;
    }
}

TEST_F(ApiTest, AnalysisFailuresBeforeTheEngine) {
    const std::string txt = write("m.txt");
    // A regular file in place of a directory makes creating blocker/out fail without relying on
    // permissions, which would not stop a privileged user.
    write("blocker", "a file where a directory should go");
    struct Case {
        const char* name;
        std::function<void(kestrel::AnalysisOptions&)> set;
        ExitCode code;
        std::string message;
    };
    // Some rows have more than one problem, which fixes the order of the checks. The second has
    // zero threads and an unknown extension, and the thread count is reported. The last names its
    // type explicitly, so the .txt extension is accepted and the run gets as far as creating the
    // directory.
    const Case cases[] = {
        {"no input", [](kestrel::AnalysisOptions&) {}, ExitCode::Usage,
         "no input file given. Set the input to a .uvl, .dimacs or .cnf file."},
        {"bad options", [&](kestrel::AnalysisOptions& o) {
             o.input_file = txt;
             o.run.threads = 0;
         },
         ExitCode::Usage,
         "the number of threads must be at least 1 (got 0). Give a positive number of threads "
         "(run.threads, option --threads)."},
        {"missing input", [&](kestrel::AnalysisOptions& o) { o.input_file = path("none.cnf"); },
         ExitCode::Input, "input file not found: '" + path("none.cnf") + "'. Check the path."},
        {"unknown type", [&](kestrel::AnalysisOptions& o) { o.input_file = txt; },
         ExitCode::Usage,
         "unknown input type for '" + txt + "'. Expected a .uvl, .dimacs or .cnf file."},
        {"output below a file", [&](kestrel::AnalysisOptions& o) {
             o.input_file = txt;
             o.input_type = kestrel::InputType::DIMACS;
             o.run.output_dir = path("blocker/out");
         },
         ExitCode::Input, ""},
    };
    for (const Case& c : cases) {
        kestrel::AnalysisOptions options;
        c.set(options);
        kestrel::KestrelAPI api;
        const kestrel::AnalysisReport report = api.analyze(options);
        EXPECT_FALSE(report.success) << c.name;
        EXPECT_EQ(report.exit_code, c.code) << c.name;
        // An empty expected message marks the row whose text contains a part from the system. That
        // part varies, so just the text before and after it is compared.
        if (!c.message.empty()) {
            EXPECT_EQ(report.message, c.message) << c.name;
        } else {
            const std::string head = "could not create output directory '" +
                                     path("blocker/out") + "': ";
            EXPECT_EQ(report.message.rfind(head, 0), 0u) << report.message;
            EXPECT_NE(report.message.find(". Choose a writable directory with the output option."),
                      std::string::npos);
        }
        // The nested graphs result must repeat the failure, so a caller who looks at that part
        // alone does not take the run for a success.
        EXPECT_EQ(report.graphs.exit_code, c.code) << c.name;
        EXPECT_EQ(report.graphs.message, report.message) << c.name;
        EXPECT_FALSE(report.graphs.success) << c.name;
        EXPECT_EQ(report.input_file, options.input_file) << c.name;
        EXPECT_TRUE(report.requires_file.empty()) << c.name;
        EXPECT_EQ(pipeline().calls, 0) << c.name;
    }
}

TEST_F(ApiTest, OutputDirectoryIsResolvedAndCreated) {
    const std::string model = write("in/m.CNF");
    // A trailing slash or backslash is cut off, and an empty directory means the one that holds
    // the input.
    const struct {
        std::string output_dir;
        std::string expected_dir;
    } cases[] = {
        {path("new/deeper/"), path("new/deeper")},
        {path("back\\"), path("back")},
        {"", path("in")},
    };
    for (const auto& c : cases) {
        kestrel::AnalysisOptions options;
        options.input_file = model;
        options.run.output_dir = c.output_dir;
        kestrel::KestrelAPI api;
        // No script is set, so the double answers with a failure. The directory and the file names
        // must be there all the same, as they are settled before the engine runs.
        const kestrel::AnalysisReport report = api.analyze(options);
        EXPECT_TRUE(fs::is_directory(c.expected_dir)) << c.expected_dir;
        EXPECT_EQ(report.input_type, kestrel::InputType::DIMACS);
        EXPECT_EQ(report.requires_file, c.expected_dir + "/m__requires.net");
        EXPECT_EQ(report.excludes_file, c.expected_dir + "/m__excludes.net");
        EXPECT_EQ(report.core_file, c.expected_dir + "/m__core.txt");
        EXPECT_EQ(report.dead_file, c.expected_dir + "/m__dead.txt");
    }

    // An input without a directory part writes into ".".
    const fs::path before = fs::current_path();
    fs::current_path(path("in"));
    kestrel::AnalysisOptions options;
    options.input_file = "m.CNF";
    kestrel::KestrelAPI api;
    const kestrel::AnalysisReport report = api.analyze(options);
    fs::current_path(before);
    EXPECT_EQ(report.requires_file, "./m__requires.net");
}

TEST_F(ApiTest, ReportCombinesRequestAndEngineResult) {
    const std::string model = write("m.dimacs");
    pipeline().script = [](const GenerateRequest&) { return sample_result(); };
    kestrel::AnalysisOptions options;
    options.input_file = model;
    options.run.output_dir = path("out");
    kestrel::KestrelAPI api;
    const kestrel::AnalysisReport report = api.analyze(options);
    if (!double_ran()) GTEST_SKIP() << "the real pipeline is linked";

    const GenerateRequest& r = pipeline().last;
    EXPECT_EQ(r.dimacs_path, model);
    EXPECT_EQ(r.input_path, model);
    EXPECT_EQ(r.output_dir, path("out"));
    EXPECT_EQ(r.stem, "m");
    EXPECT_FALSE(r.from_uvl);
    // Quiet is what analyze uses when the options do not say otherwise; the configuration with
    // verbose set, tested further below, turns it off.
    EXPECT_TRUE(r.options.run.quiet);
    EXPECT_EQ(r.command_line, "KestrelAPI::analyze(" + model + ")");
    EXPECT_EQ(uvl_stage().calls, 0);

    EXPECT_TRUE(report.success);
    EXPECT_EQ(report.exit_code, ExitCode::Success);
    EXPECT_TRUE(report.message.empty());
    EXPECT_EQ(report.variables, 5);
    EXPECT_EQ(report.clauses, 7);
    // These counts describe a feature model, which a DIMACS input does not have, so they stay at
    // zero.
    EXPECT_EQ(report.features + report.relations + report.constraints +
                  report.skipped_constraints, 0);
    EXPECT_TRUE(report.dimacs_file.empty());
    EXPECT_EQ(report.backbone, (std::vector<std::int32_t>{2, -3, -5}));
    // Core and dead hold the variable numbers of the rows marked so. Variable 2 is core, and 3 and
    // 5 are dead, in line with the signs of the backbone 2, -3, -5. Variable 4 and the merge
    // variable are left out.
    EXPECT_EQ(report.core, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(report.dead, (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(report.warnings, (std::vector<std::string>{"first warning", "second warning"}));
    EXPECT_EQ(report.graphs.node_names.size(), 3u);

    // The kept copy equals what analyze returned.
    const kestrel::AnalysisResult last = api.get_last_result();
    EXPECT_EQ(last.input_file, report.input_file);
    EXPECT_EQ(last.core, report.core);
    EXPECT_EQ(last.backbone, report.backbone);
    EXPECT_EQ(last.requires_file, report.requires_file);
    EXPECT_EQ(api.get_last_report().warnings, report.warnings);
    EXPECT_EQ(api.get_last_report().graphs.summary_text, report.graphs.summary_text);

    // A given command line is recorded as it is; an engine failure passes through.
    options.command_line = "kestrel generate m.dimacs";
    pipeline().script = [](const GenerateRequest&) {
        GenerateResult failed;
        failed.exit_code = ExitCode::VoidModel;
        failed.message = "void";
        failed.warnings = {"w"};
        return failed;
    };
    // Runs on the same handle, so the final check also shows that the kept result of the
    // successful run has been replaced by the failed one.
    const kestrel::AnalysisReport void_report = api.analyze(options);
    EXPECT_EQ(pipeline().last.command_line, "kestrel generate m.dimacs");
    EXPECT_FALSE(void_report.success);
    EXPECT_EQ(void_report.exit_code, ExitCode::VoidModel);
    EXPECT_EQ(void_report.message, "void");
    EXPECT_EQ(void_report.graphs.message, "void");
    EXPECT_EQ(void_report.warnings, (std::vector<std::string>{"w"}));
    EXPECT_FALSE(api.get_last_result().success);
}

TEST_F(ApiTest, ConvertedFileIsRemovedOnEveryWayOut) {
    const std::string model = write("m.uvl", "features\n    Root\n");
    const std::string converted = path("out/m.dimacs");
    // stage_ok is what the conversion stage returns, and engine_throws decides whether the
    // pipeline script throws. With a failing stage the engine is not reached, so its flag has no
    // effect there.
    struct Case {
        const char* name;
        bool stage_ok;
        bool engine_throws;
        ExitCode code;
    };
    const Case cases[] = {
        {"stage fails", false, false, ExitCode::SkippedConstraint},
        {"engine runs", true, false, ExitCode::Success},
        {"engine throws", true, true, ExitCode::Solver},
    };
    for (const Case& c : cases) {
        // The doubles are reset for each case, as the fixture does so just once per test and the
        // call counts are checked per case.
        pipeline() = PipelineDouble();
        uvl_stage() = UvlDouble();
        uvl_stage().script = [&](const kestrel::AnalysisOptions&, GenerateRequest& request,
                                 kestrel::AnalysisReport& report, std::string& temporary) {
            // The temporary path is set before the stage returns, in the failing case too. This is
            // how the caller learns which file it has to remove.
            temporary = converted;
            // The stream creates no directories, so the output directory has to exist by the time
            // the stage is called.
            std::ofstream(converted) << "p cnf 1 0\n";
            request.dimacs_path = converted;
            if (c.stage_ok) return true;
            report.exit_code = ExitCode::SkippedConstraint;
            report.message = "1 constraint(s) were skipped";
            return false;
        };
        pipeline().script = [&](const GenerateRequest&) -> GenerateResult {
            if (c.engine_throws) throw std::runtime_error("boom");
            // A default result counts as a success, which is the code the second case expects.
            return GenerateResult();
        };
        kestrel::AnalysisOptions options;
        options.input_file = model;
        options.run.output_dir = path("out");
        kestrel::KestrelAPI api;
        const kestrel::AnalysisReport report = api.analyze(options);
        if (uvl_stage().calls == 0) GTEST_SKIP() << "the real UVL stage is linked";

        EXPECT_EQ(uvl_stage().output_dir, path("out")) << c.name;
        EXPECT_EQ(uvl_stage().stem, "m") << c.name;
        // Checked after analyze has returned, when removal is due whether the stage refused, the
        // engine finished or the engine threw.
        EXPECT_FALSE(fs::exists(converted)) << c.name;
        EXPECT_EQ(report.input_type, kestrel::InputType::UVL) << c.name;
        EXPECT_EQ(report.exit_code, c.code) << c.name;
        EXPECT_EQ(report.graphs.exit_code, c.code) << c.name;
        EXPECT_EQ(report.graphs.message, report.message) << c.name;
        if (c.engine_throws) {
            EXPECT_EQ(report.message, "internal error while trying to analyse '" + model +
                                          "': boom. Please report it with the input files.");
        }
        if (c.stage_ok && double_ran()) {
            EXPECT_TRUE(pipeline().last.from_uvl) << c.name;
            EXPECT_EQ(pipeline().last.dimacs_path, converted) << c.name;
            // The engine reads the converted file, while input_path goes on naming the file the
            // user gave.
            EXPECT_EQ(pipeline().last.input_path, model) << c.name;
        } else if (!c.stage_ok) {
            EXPECT_EQ(report.message, "1 constraint(s) were skipped");
            EXPECT_EQ(pipeline().calls, 0);
        }
    }
}

TEST_F(ApiTest, ConversionNeverOverwritesTheInput) {
    const std::string content = "features\n    Root\n";
    const std::string model = write("m.dimacs", content);
    kestrel::AnalysisOptions options;
    options.input_file = model;
    // Naming the type overrides the .dimacs extension. With no output directory set, the converted
    // file would go next to the input under the same stem, m.dimacs, and so replace it.
    options.input_type = kestrel::InputType::UVL;
    kestrel::KestrelAPI api;
    const kestrel::AnalysisReport report = api.analyze(options);
    EXPECT_EQ(report.exit_code, ExitCode::Input);
    EXPECT_EQ(report.message, "the DIMACS file converted from '" + model +
                                  "' would be written to '" + path("m.dimacs") +
                                  "', which is the input itself. Choose another output "
                                  "directory with the output option.");
    // The refusal comes before the stage is called, so nothing has been opened for writing.
    EXPECT_EQ(uvl_stage().calls, 0);
    std::ifstream in(model);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, content);
}

TEST_F(ApiTest, LegacyRequestsMapOntoTheFullOptions) {
    const std::string model = write("m.cnf");
    kestrel::KestrelAPI api;

    kestrel::AnalysisConfig config;
    config.input_file = model;
    config.output_dir = path("o1");
    // The older request names the detector by an enumerator, which has to arrive in the options as
    // the matching lower-case string.
    config.detector = kestrel::BackboneDetector::FLATLAND;
    config.threads = 3;
    config.verbose = true;
    const kestrel::AnalysisResult result = api.analyze(config);
    if (!double_ran()) GTEST_SKIP() << "the real pipeline is linked";
    EXPECT_EQ(result.requires_file, path("o1") + "/m__requires.net");
    EXPECT_EQ(pipeline().last.options.run.detector, "flatland");
    EXPECT_EQ(pipeline().last.options.run.threads, 3);
    EXPECT_FALSE(pipeline().last.options.run.quiet);
    EXPECT_EQ(pipeline().last.output_dir, path("o1"));

    api.set_default_detector(kestrel::BackboneDetector::RUSH);
    api.set_default_threads(2);
    // This overload takes no detector or thread count and uses the defaults set just before. The
    // full configuration above carries its own values instead.
    api.analyze(model, path("o2"));
    EXPECT_EQ(pipeline().last.options.run.detector, "rush");
    EXPECT_EQ(pipeline().last.options.run.threads, 2);
    EXPECT_TRUE(pipeline().last.options.run.quiet);
    EXPECT_EQ(pipeline().last.output_dir, path("o2"));

    // Zero default threads reach the option check: usage error, engine not run.
    const int calls = pipeline().calls;
    api.set_default_threads(0);
    const kestrel::AnalysisResult refused = api.analyze(model, path("o3"));
    EXPECT_FALSE(refused.success);
    // The older result type is checked for success alone; the exit code is read from the report
    // kept for the same call.
    EXPECT_EQ(api.get_last_report().exit_code, ExitCode::Usage);
    EXPECT_EQ(pipeline().calls, calls);
}

TEST_F(ApiTest, ValidateConfigReportsTheFirstProblem) {
    const std::string cnf = write("m.cnf");
    const std::string txt = write("m.txt");
    write("blocker", "x");
    struct Case {
        std::function<void(kestrel::AnalysisConfig&)> set;
        std::string expected;
    };
    // The rows fix the order of the checks: input given, file found, type known, threads valid,
    // directory usable. The third row has both an unknown type and zero threads and reports the
    // type; the fourth names the type and so reaches the thread check. An empty string means no
    // problem was found.
    const Case cases[] = {
        {[](kestrel::AnalysisConfig&) {}, "Input file not specified"},
        {[&](kestrel::AnalysisConfig& c) { c.input_file = path("none.cnf"); },
         "Input file not found: " + path("none.cnf")},
        {[&](kestrel::AnalysisConfig& c) {
             c.input_file = txt;
             c.threads = 0;
         },
         "Cannot determine file type. Expected .uvl or .dimacs extension"},
        {[&](kestrel::AnalysisConfig& c) {
             c.input_file = txt;
             c.input_type = kestrel::InputType::DIMACS;
             c.threads = 0;
         },
         "Thread count must be at least 1"},
        {[&](kestrel::AnalysisConfig& c) {
             c.input_file = cnf;
             c.output_dir = path("made/here");
         },
         ""},
    };
    kestrel::KestrelAPI api;
    for (const Case& c : cases) {
        kestrel::AnalysisConfig config;
        c.set(config);
        EXPECT_EQ(api.validate_config(config), c.expected);
    }
    // Validation has a side effect: it creates the output directory, including missing parents,
    // although no analysis was run.
    EXPECT_TRUE(fs::is_directory(path("made/here")));

    kestrel::AnalysisConfig blocked;
    blocked.input_file = cnf;
    // blocker is a regular file, so no directory can be made below it. The check asks just for
    // some message, not for its wording.
    blocked.output_dir = path("blocker/sub");
    EXPECT_FALSE(api.validate_config(blocked).empty());
}

}  // namespace
