/*
 * Checks the reporting side of a run: the JSON summary, the table of variables, the console text
 * and the rules that merged nodes must satisfy. Most tests fill plain structs by hand, pass them
 * to a section or print function and compare the result literally, so key order, wording and
 * spacing are all pinned down here. One set of six sample rows feeds the counts, the CSV table and
 * the console report, and a change to a row therefore shifts expected values in several tests. The
 * summary and table tests also write into a scratch directory and parse the files back, while the
 * merge tests work in memory on vectors indexed by variable number.
 */
#include "graphwright/reports.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "files_util.h"
#include "graphwright/readers.h"
#include "graphwright/solve/build_graphs.h"

using namespace graphwright;
using files_test::ScratchDir;
using files_test::slurp;
using files_test::write_file;

namespace {
using Strings = std::vector<std::string>;

// Keeps the order in which the members are stored, so comparing with a list checks the position of
// each key as well as its presence.
Strings keys(const Json& j) {
    Strings out;
    for (const auto& m : j.members()) out.push_back(m.first);
    return out;
}

// The rows cover kept, merged and dropped decisions, and their texts hold the characters that CSV
// must quote. Node ids 1 to 4 belong to the kept rows; the merged and the dropped row carry 0.
std::vector<VariableRow> sample_rows() {
    std::vector<VariableRow> rows(6);
    rows[0] = {1, "A", "A", 1, "OPTION", "variable", RowDecision::Kept, "", "R-FLT-01", "nonbool", "\"/a, b\""};
    // The merge target has a comma in its name, so the decision cell "merged_into:A,x" needs
    // quotes in the table. The output name set here is not printed, because a merged row has no
    // node of its own.
    rows[1] = {2, "A_MODULE", "A_MODULE", 0, "MODULE", "core", RowDecision::Merged, "A,x", "R3", "hidden_bool", ""};
    rows[2] = {3, "v3", "", 0, "UNNAMED", "dead", RowDecision::Dropped, "", "R-FLT-05", "", ""};
    rows[3] = {4, "say \"hi\", ok", "say \"hi\", ok", 2, "OPTION", "variable", RowDecision::Kept, "", "R-FLT-01", "", ""};
    rows[4] = {5, "A,x", "A,x", 3, "OPTION", "variable", RowDecision::Kept, "", "R-FLT-11", "", ""};
    // Variable number 0 marks a declared option that the formula does not contain. It is kept and
    // has a node, but its number cell stays empty in the table and the counts by class, by rule
    // and of kept rows leave it out.
    rows[5] = {0, "DECL", "DECL", 4, "OPTION", "unconstrained", RowDecision::Kept, "", "R-FLT-18", "", ""};
    return rows;
}
}  // namespace

TEST(SummaryLayout, FullRunKeysInOrder) {
    GenerateOptions options;
    options.filter.decls_file = "decls.txt";
    options.filter.keep_patterns = {"^A"};
    options.output.or_graph = true;
    options.output.kernel = true;
    Json summary;
    begin_summary(summary, "kestrel generate m.dimacs", options);
    summary["input"] = input_section("m.uvl", "m.dimacs", 5, 7);
    add_translator_section(summary, "kconfigreader", "detected", "names end in _MODULE", false, "keep");
    RunCounts counts;
    counts.or_graph = true;
    counts.kernel = true;
    counts.minimal = true;
    summary["counts"] = counts_section(sample_rows(), counts, false);
    summary["kernel"] = kernel_section(2);
    summary["decls"] = decls_section(DeclsFacts{{"MISSING"}, {}, {}, 1});
    summary["uvl"] = uvl_section("tseitin", 3, 0, 1, 1, 0);
    summary["notes"] = kmax_notes();
    std::vector<std::string> failed;
    summary["checks"] = checks_section(CrossCheck{true, true, 0}, MergeCheck{}, nullptr, failed);
    // Set last here, yet expected as the third key of the file, right after the command line.
    summary["void"] = true;

    ScratchDir dir;
    Strings files;
    std::string error;
    Json timings = Json::object();
    timings["parse"] = 0.5;
    ASSERT_TRUE(write_summary(dir.file("m"), summary, {"w1", "w\"2"}, timings, files, error)) << error;
    // A second write (the void run writes after the head was filled) still ends with the two keys.
    summary["late"] = 1;
    // This write passes one warning where the first passed two, and the file must then hold
    // exactly one: the list is replaced, not extended. The path is added to the file list on each
    // call, hence the same name twice below.
    ASSERT_TRUE(write_summary(dir.file("m"), summary, {"w1"}, timings, files, error)) << error;
    EXPECT_EQ(files, (Strings{dir.file("m__summary.json"), dir.file("m__summary.json")}));

    Json back;
    ASSERT_TRUE(Json::parse(slurp(dir.file("m__summary.json")), back, error)) << error;
    // "late" was added after the first write had already put "warnings" and "timings" into place,
    // and still comes before them, so each write has to move these two keys back to the end.
    EXPECT_EQ(keys(back), (Strings{"kestrel_version", "command_line", "void", "options", "input", "translator",
                                   "counts", "kernel", "decls", "uvl", "notes", "checks", "late", "warnings",
                                   "timings"}));
    EXPECT_EQ(back["kestrel_version"].text, "2.0.0");
    EXPECT_TRUE(back["void"].boolean);
    EXPECT_EQ(back["warnings"].items().size(), 1u);
    EXPECT_EQ(back["input"]["clauses"].integer, 7);
    EXPECT_EQ(keys(back["translator"]), (Strings{"profile", "how", "evidence", "weak_evidence"}));
    EXPECT_EQ(back["decls"]["declared_not_found"].items().front().text, "MISSING");
    EXPECT_EQ(back["checks"]["passed"].boolean, true);
    // The object in memory must equal the file byte for byte. Writing therefore also updates the
    // caller's summary with the warnings and timings, and the file has nothing after the dump, not
    // even a newline.
    EXPECT_EQ(summary.dump(2), slurp(dir.file("m__summary.json")));
}

TEST(SummaryLayout, OptionsObject) {
    GenerateOptions options;
    options.run.threads = 3;
    options.run.output_dir = "out";
    Json summary;
    begin_summary(summary, "", options);
    add_translator_section(summary, "generic", "", "", true, "keep");
    const Json& o = summary["options"];
    // The last key, "unknown_names_effective", stands apart from "unknown_names": the first is the
    // setting in force for the run, the second the option as given.
    EXPECT_EQ(keys(o), (Strings{"translator", "tristate", "nonbool", "visibility", "abstract_groups", "synthetic_root",
                                "abstract", "fixed_nodes", "unnamed", "unknown_names", "decls", "decls_unconstrained",
                                "keep_type_prefix", "strip_config_prefix", "keep_pattern", "drop_pattern",
                                "drop_names", "filter_at", "or_graph", "atomic", "minimal", "kernel",
                                "representativeness", "ganak", "ganak_timeout", "check", "fail_on_check", "strict_uvl", "legacy",
                                "threads", "output", "progress", "max_matrix_memory_gb", "detector",
                                "unknown_names_effective"}));
    const struct {
        const char* key;
        const char* text;
    } texts[] = {{"visibility", "drop"}, {"fixed_nodes", "drop"}, {"decls_unconstrained", "ignore"},
                 {"atomic", "on"},       {"check", "on"},        {"output", "out"},
                 {"detector", "one"},    {"ganak", "ganak"},     {"unknown_names_effective", "keep"}};
    for (const auto& t : texts) EXPECT_EQ(o.find(t.key)->text, t.text) << t.key;
    // An option without a value stays in the object, as null for a file name and as an array for
    // the patterns, so a reader finds the same keys whatever was given.
    EXPECT_TRUE(o.find("decls")->is_null());
    EXPECT_TRUE(o.find("keep_pattern")->is_array());
    EXPECT_EQ(o.find("threads")->integer, 3);
    EXPECT_EQ(o.find("max_matrix_memory_gb")->kind, Json::Kind::Number);
    EXPECT_EQ(o.find("kernel")->kind, Json::Kind::Bool);
}

// The same rows and counters go through three forms: plain, with the optional graphs switched on,
// and classification only. Optional keys must appear at fixed places among the others, not at the
// end.
TEST(SummaryLayout, CountsFullAndClassificationOnly) {
    RunCounts c;
    c.formula_variables = 4;
    c.fresh_variables = 1;
    c.nonbool_without_not_set = {"P"};
    Json full = counts_section(sample_rows(), c, false);
    EXPECT_EQ(keys(full), (Strings{"variables_by_class", "by_rule", "formula_variables", "fresh_variables", "kept",
                                   "dropped", "merged", "core", "dead", "variable_options", "unconstrained", "nodes",
                                   "arcs", "edges", "atomic_sets", "largest_atomic_set", "tristate_merged_pairs",
                                   "nonbool_merged_options", "nonbool_without_not_set", "unknown_kept",
                                   "queried_variables", "solver_calls", "solver_instances", "threads_used"}));
    // Five of the six rows are counted. OPTION gets 3 from variables 1, 4 and 5; DECL is an OPTION
    // too, but has variable number 0.
    EXPECT_EQ(full.dump(0).find("\"variables_by_class\":{\"MODULE\":1,\"OPTION\":3,\"UNNAMED\":1}") !=
                  std::string::npos,
              true)
        << full.dump(0);
    // Counts are grouped by rule and then by decision: R-FLT-01 decided variables 1 and 4, both
    // kept. R-FLT-18 is missing because only DECL carries it. The rules come in byte order, where
    // '-' sorts before '3', so R3 is last.
    EXPECT_NE(full.dump(0).find("\"by_rule\":{\"R-FLT-01\":{\"kept\":2},\"R-FLT-05\":{\"dropped\":1},"
                                "\"R-FLT-11\":{\"kept\":1},\"R3\":{\"merged\":1}}"),
              std::string::npos)
        << full.dump(0);
    // Four rows say Kept, but the one with variable number 0 does not count here.
    EXPECT_EQ(full["kept"].integer, 3);
    EXPECT_EQ(full["merged"].integer, 1);

    // With all three flags on, the at-least-one, kernel, skeleton and primitive keys join the
    // list. No rows are passed this time, and the two grouped objects must be present even so.
    c.or_graph = c.kernel = c.minimal = true;
    EXPECT_EQ(keys(counts_section({}, c, false)),
              (Strings{"variables_by_class", "by_rule", "formula_variables", "fresh_variables", "kept", "dropped",
                       "merged", "core", "dead", "variable_options", "unconstrained", "nodes", "arcs", "edges",
                       "atleastone_edges", "atomic_sets", "kernel_nodes", "kernel_arcs", "kernel_conflicts",
                       "skeleton_arcs", "primitive_conflicts", "primitive_atleastone", "largest_atomic_set",
                       "tristate_merged_pairs", "nonbool_merged_options", "nonbool_without_not_set", "unknown_kept",
                       "queried_variables", "solver_calls", "solver_instances", "threads_used"}));
    // The last argument asks for the classification only. It wins over the three flags still set
    // in the counters: every key about nodes, arcs, solver work or threads goes, even though rows
    // are given.
    EXPECT_EQ(keys(counts_section(sample_rows(), c, true)),
              (Strings{"variables_by_class", "by_rule", "formula_variables", "fresh_variables",
                       "tristate_merged_pairs", "nonbool_merged_options", "nonbool_without_not_set", "unknown_kept"}));
}

TEST(SummaryLayout, ChecksSection) {
    MergeCheck merge{true, 2, {}};
    // Twelve violations are two more than the summary quotes: the section must report the full
    // number, 12, but list only 10 examples.
    for (int i = 0; i < 12; ++i) merge.violations.push_back("v" + std::to_string(i));
    Json report = Json::object();
    report["passed"] = false;
    report["method"] = "sparse";
    // The reference points at the member stored inside the report, so the pushes below change the
    // report itself and not a copy.
    Json& results = report["results"] = Json::array();
    Json ok = Json::object();
    ok["id"] = "R-CHK-01";
    ok["passed"] = true;
    results.push(ok);
    Json bad = Json::object();
    bad["id"] = "R-CHK-03";
    bad["passed"] = false;
    results.push(bad);
    // This result has no "passed" key at all. A check that does not apply must not be listed as
    // failed, so only R-CHK-03 is expected from the report.
    Json na = Json::object();
    na["id"] = "R-CHK-04";
    na["applicable"] = false;
    results.push(na);

    std::vector<std::string> failed;
    // The cross-check has 3 mismatches and the merge check has violations, so both names come
    // first in the list of failures, followed by the failed ids of the report. The report's keys
    // are appended after the two sections.
    Json j = checks_section(CrossCheck{true, false, 3}, merge, &report, failed);
    EXPECT_EQ(keys(j), (Strings{"or_graph_crosscheck", "merge_check", "passed", "method", "results"}));
    EXPECT_EQ(failed, (Strings{"or_graph_crosscheck", "merge_check", "R-CHK-03"}));
    EXPECT_EQ(j["merge_check"]["violations"].integer, 12);
    EXPECT_EQ(j["merge_check"]["examples"].items().size(), 10u);
    EXPECT_EQ(j["or_graph_crosscheck"]["mismatches"].integer, 3);
    EXPECT_FALSE(j["passed"].boolean);

    // Only the report: its own "passed" stays as it is.
    j = checks_section(CrossCheck{}, MergeCheck{}, &report, failed);
    // The list of failures still held three names from the call before. Only R-CHK-03 may remain,
    // so each call has to start the list anew; the last call likewise leaves it empty.
    EXPECT_EQ(keys(j), (Strings{"passed", "method", "results"}));
    EXPECT_EQ(failed, Strings{"R-CHK-03"});
    // A passing cross-check alone adds "passed" at the end.
    j = checks_section(CrossCheck{true, true, 0}, MergeCheck{}, nullptr, failed);
    EXPECT_EQ(keys(j), (Strings{"or_graph_crosscheck", "passed"}));
    EXPECT_TRUE(j["passed"].boolean);
    EXPECT_TRUE(failed.empty());
}

TEST(SummaryLayout, RepresentativenessAndMig) {
    // The two numbers of configurations are passed as text, so their size is not bound to an
    // integer type. The share is 12/16 = 0.75, and "left_out" is the rest, 1 - 0.75 = 0.25.
    Json okj = representativeness_section("ganak", true, "12", "16", 0.75, "");
    EXPECT_EQ(keys(okj), (Strings{"counter", "configurations", "graph_choices", "share", "left_out"}));
    EXPECT_DOUBLE_EQ(okj["left_out"].number, 0.25);
    // After a failure only the counter and the error remain; the empty numbers and the zero share
    // must not look like a result.
    EXPECT_EQ(keys(representativeness_section("g", false, "", "", 0, "boom")), (Strings{"counter", "error"}));

    GraphBuildResult b;
    b.mig_clauses = 9;
    b.jobs_seconds = 1.5;
    // Only two fields were set, but every key is expected: counters at zero are written too. The
    // seconds go into a nested "timings" object and not among the counters.
    Json m = mig_section(b);
    EXPECT_EQ(keys(m), (Strings{"clauses", "strong_edges", "weak_edges", "jobs", "jobs_without_solver",
                                "possible_candidates", "forced_by_propagation", "literals_in_reach",
                                "refuted_by_witness", "refuted_by_hub", "hubs", "hub_models", "repairs",
                                "refuted_by_repair", "sample_repairs",
                                "repaired_pool_models", "completions", "completed_samples",
                                "candidates_to_solver", "solver_solutions", "graph_work",
                                "backbone_calls", "sampled_models", "seed_models", "probes", "proved_by_probing",
                                "inherited", "proved_candidates", "refuted_candidates",
                                "deferred_units", "timings"}));
    EXPECT_EQ(m["clauses"].integer, 9);
    EXPECT_EQ(keys(m["timings"]), (Strings{"build", "setup", "jobs", "graph_thread_seconds", "filter_thread_seconds",
                                           "solver_thread_seconds", "sampling_thread_seconds",
                                           "completion_thread_seconds", "repair_thread_seconds",
                                           "pool_thread_seconds"}));
}

TEST(VariableTable, WritesQuotedColumnsAndReadsBack) {
    ScratchDir dir;
    std::string prefix = dir.file("m");
    std::vector<std::vector<std::string>> texts;
    std::string error;
    // The optional third argument receives the cells as written but before quoting, one list for
    // each row and without the header line.
    ASSERT_TRUE(write_variables_csv(prefix + "__variables.csv", sample_rows(), &texts, error)) << error;
    // A cell with a comma or a quote is put in quotes and its inner quotes are doubled: "/a, b"
    // with its own quotes becomes """/a, b""". Output name and node id are empty for the merged
    // and the dropped row, and the number is empty for DECL.
    EXPECT_EQ(slurp(prefix + "__variables.csv"),
              "dimacs_var,name,output_name,node_id,class,status,decision,rule,kconfig_type,kconfig_default\n"
              "1,A,A,1,OPTION,variable,kept,R-FLT-01,nonbool,\"\"\"/a, b\"\"\"\n"
              "2,A_MODULE,,,MODULE,core,\"merged_into:A,x\",R3,hidden_bool,\n"
              "3,v3,,,UNNAMED,dead,dropped,R-FLT-05,,\n"
              "4,\"say \"\"hi\"\", ok\",\"say \"\"hi\"\", ok\",2,OPTION,variable,kept,R-FLT-01,,\n"
              "5,\"A,x\",\"A,x\",3,OPTION,variable,kept,R-FLT-11,,\n"
              ",DECL,DECL,4,OPTION,unconstrained,kept,R-FLT-18,,\n");
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1],
              (Strings{"2", "A_MODULE", "", "", "MODULE", "core", "merged_into:A,x", "R3", "hidden_bool", ""}));

    std::vector<std::vector<std::string>> rows;
    ASSERT_TRUE(read_csv(prefix + "__variables.csv", rows, error)) << error;
    // Six rows and the header, which the loop below skips with i + 1. Equality with the collected
    // cells shows that reading undoes the quoting exactly.
    ASSERT_EQ(rows.size(), 7u);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(rows[i + 1], texts[i]);
    Strings names;
    ASSERT_TRUE(read_node_names(prefix, names, error)) << error;
    // Only rows with a node give a name, in the order of the ids 1 to 4: variables 1, 4, 5 and
    // then DECL, which has no variable number.
    EXPECT_EQ(names, (Strings{"A", "say \"hi\", ok", "A,x", "DECL"}));

    EXPECT_FALSE(write_variables_csv(dir.file("nodir/x.csv"), sample_rows(), nullptr, error));
    // The message names the .tmp file because the table is written under that name first.
    EXPECT_EQ(error, "cannot create output file '" + dir.file("nodir/x.csv") +
                         ".tmp'. Check that the output directory exists and is writable.");
}

TEST(ConsoleReport, DetailLinesAndTimeTable) {
    RunCounts c;
    c.queried_variables = 5;
    c.solver_calls = 7;
    c.threads_used = 2;
    c.core = 1;
    c.variable_options = 4;
    c.atomic_sets = 3;
    c.skeleton_arcs = 2;
    c.primitive_conflicts = 1;
    c.minimal = true;
    // Dropped and merged come from the sample rows, one each, while the other figures printed
    // below come from the counters set above.
    Json counts = counts_section(sample_rows(), c, false);
    Json timings = Json::object();
    timings["parse"] = 0.25;
    timings["classify"] = 0.25;
    timings["backbone"] = 0.5;
    timings["main_loop"] = 2.0;
    OutputOptions output;
    RunOptions run;
    run.verbose = true;

    testing::internal::CaptureStdout();
    print_run_report(counts, timings, output, run, true);
    std::string text = testing::internal::GetCapturedStdout();
    // The time lines are part of the verbose output and follow the order in which the timings were
    // added. The last argument says that checks failed, which gives the FAILED line.
    EXPECT_EQ(text,
              "  Queried 5 variables with 7 solver calls on 2 thread(s)\n"
              "  Options: 4 variable, 1 core, 0 dead; 1 variables dropped, 1 merged\n"
              "  Atomic sets: 3; skeleton arcs: 2; primitive conflicts: 1\n"
              "  Consistency checks: FAILED\n"
              "  time parse: 0.250 s\n  time classify: 0.250 s\n  time backbone: 0.500 s\n"
              "  time main_loop: 2.000 s\n");
    // Verbose is still on, so this also checks that quiet takes precedence: nothing at all may be
    // printed.
    run.quiet = true;
    testing::internal::CaptureStdout();
    print_run_report(counts, timings, output, run, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // The times are sums of powers of two, exact in binary, so the percentages come out without
    // noise. The thread times add up to 1.0 + 0.5 + 0.5 + 0.5 = 2.5 s, the base of the shares
    // below, as in 1.0 / 2.5 = 40 %. Sampling, repair and completion are parts of these and must
    // not be added again.
    GraphBuildResult b;
    b.threads_used = 2;
    b.build_seconds = 0.5;
    b.setup_seconds = 0.5;
    b.jobs_seconds = 1.0;
    b.graph_thread_seconds = 1.0;
    b.filter_thread_seconds = 0.5;
    b.solver_thread_seconds = 0.5;
    b.sampling_thread_seconds = 0.25;
    b.repair_thread_seconds = 0.125;
    b.pool_thread_seconds = 0.5;
    b.solver_formula = true;
    b.solver_clauses = 7;
    b.eliminated_variables = 3;
    b.mig_clauses = 10;
    b.strong_edges = 4;
    b.weak_edges = 6;
    b.jobs = 5;
    b.jobs_without_solver = 2;
    // Has to agree with the sum that the table prints: 3 backbone calls + 4 sampled models + 2
    // seed models = 9.
    b.solver_calls = 9;
    b.backbone_calls = 3;
    b.sampled_models = 4;
    b.seed_models = 2;
    b.probes = 8;
    b.forced_by_propagation = 11;
    b.literals_in_reach = 12;
    b.refuted_by_witness = 13;
    b.repairs = 19;
    b.refuted_by_repair = 18;
    b.sample_repairs = 7;
    b.refuted_by_hub = 21;
    b.hubs = 22;
    b.hub_models = 23;
    b.completions = 3;
    b.completed_samples = 2;
    // Lies exactly halfway between two printed values; the expected text is 0.062, rounded to the
    // even digit.
    b.completion_thread_seconds = 0.0625;
    b.repaired_pool_models = 6;
    b.inherited = 15;
    b.proved_by_probing = 17;
    b.candidates_to_solver = 14;
    b.proved_candidates = 10;
    b.refuted_candidates = 4;
    b.possible_candidates = 50;
    testing::internal::CaptureStdout();
    // The total of 4.0 s is split by the timings: parse, classify and backbone give 1.0 s before
    // the main loop, which takes 2.0 s, and the remaining 1.0 s is shown as the time after it.
    print_mig_time_table(b, timings, 4.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Time with the modal implication graph (MIG):\n"
              "  total run                               4.000 s\n"
              "  before the main loop                    1.000 s  (read, classify, global backbone)\n"
              "  main loop                               2.000 s  (50.0 %)\n"
              "    create the MIG                        0.500 s  (25.0 %)\n"
              "    create the solvers                    0.500 s  (25.0 %)\n"
              "    jobs (wall time)                      1.000 s  (50.0 %), 2 thread(s)\n"
              "    thread time of the jobs, summed over the threads:\n"
              "      propagation and weak reach          1.000 s  (40.0 %)\n"
              "      candidates and witnesses            0.500 s  (20.0 %)\n"
              "        of which repairing models         0.125 s  (5.0 %)\n"
              "      calling the backbone solver         0.500 s  (20.0 %)\n"
              "        of which sampling models          0.250 s  (10.0 %)\n"
              "            completing by repair          0.062 s  (2.5 %)\n"
              "      models for the witness pool         0.500 s  (20.0 %)\n"
              "  after the main loop                     1.000 s  (atomic sets, products, checks, files)\n"
              "  MIG: 10 clauses, 4 strong and 6 weak edges\n"
              "  solver formula: 7 clauses, 3 variables resolved away\n"
              "  jobs: 5, 2 without the solver\n"
              "  solver calls: 9 = 3 backbone calls + 4 sampled models + 2 pool models; 8 probes; 6 pool models "
              "made by repair; 2 of 3 sampled models completed by repair\n"
              "  literals: 11 forced by propagation, 12 in reach, 13 refuted by witnesses (of 50 without the MIG)\n"
              "  settled without the solver: 15 inherited from proved requirements, 17 proved by probing, 18 refuted "
              "by repaired models (19 tried, 7 of them from sampled models), 21 refuted by the models of 22 hubs "
              "(23 made for them)\n"
              "  sent to the solver: 14 candidates, 10 proved, 4 refuted\n");
}

// Every status triple of a tristate merge M = X or X_MODULE is checked against the triples
// that some set of (X, X_MODULE) assignments can produce: exactly the impossible ones are violations.
TEST(MergeCheck, StatusesAgainstEnumeration) {
    // Gives 1 when the value is true in all assignments (core), -1 when it is true in none (dead)
    // and 0 when both occur. The conditional picks the flag that a value disproves: a true one
    // clears "none", a false one clears "all". An empty list would count as core, so callers pass
    // at least one value.
    auto status_of = [](const std::vector<int>& values) {
        bool all = true, none = true;
        for (int v : values) (v ? none : all) = false;
        return all ? 1 : none ? -1 : 0;
    };
    std::set<std::array<int, 3>> possible;
    // Each bit of the subset stands for one of the four assignments. Starting at 1 leaves out the
    // empty set, which would be a formula without solutions.
    for (int subset = 1; subset < 16; ++subset) {
        std::vector<int> xs, ms, ys;
        for (int a = 0; a < 4; ++a)
            if (subset & (1 << a)) {
                // Bit 0 of the assignment is X, bit 1 is X_MODULE, and M is their OR. Subset 6
                // holds assignments 1 and 2: X and X_MODULE are each true once, so both are free,
                // while M is true in both and thus core, giving the triple (0, 0, 1).
                xs.push_back(a & 1);
                ms.push_back(a >> 1);
                ys.push_back((a & 1) | (a >> 1));
            }
        possible.insert({status_of(xs), status_of(ms), status_of(ys)});
    }
    std::vector<std::string> names = {"", "X", "X_MODULE", "M"};
    for (int x = -1; x <= 1; ++x)
        for (int m = -1; m <= 1; ++m)
            for (int y = -1; y <= 1; ++y) {
                // Statuses and names are indexed by variable number, and as these start at 1,
                // entry 0 is only a filler.
                std::vector<std::int8_t> status = {0, static_cast<std::int8_t>(x), static_cast<std::int8_t>(m),
                                                   static_cast<std::int8_t>(y)};
                auto v = merge_violations(names, status, {{1, 2, 3}}, {}, {}, {}, false);
                // Checks both directions over all 27 triples: the 10 that can occur must pass, and
                // the other 17 must each give at least one violation.
                EXPECT_EQ(v.empty(), possible.count({x, m, y}) == 1) << x << " " << m << " " << y;
            }
    std::vector<std::int8_t> status = {0, -1, -1, 0};
    EXPECT_EQ(merge_violations(names, status, {{1, 2, 3}}, {}, {}, {}, false),
              Strings{"'M' is dead exactly when 'X' and 'X_MODULE' are both dead: violated"});

    // Non-Boolean node P = not P_n: only opposite fixed statuses or both free are consistent.
    names = {"", "P", "P_n"};
    for (int p = -1; p <= 1; ++p)
        for (int s = -1; s <= 1; ++s) {
            std::vector<std::int8_t> st = {0, static_cast<std::int8_t>(p), static_cast<std::int8_t>(s)};
            auto v = merge_violations(names, st, {}, {{1, 2}}, {}, {}, false);
            // Negation swaps core and dead and leaves free as it is, so of the nine pairs only
            // (-1, 1), (0, 0) and (1, -1) may pass.
            EXPECT_EQ(v.empty(), p == -s) << p << " " << s;
        }
}

TEST(MergeCheck, RelationsOfQueriedMembers) {
    std::vector<std::string> names = {"", "X", "X_MODULE", "M", "P", "P_n"};
    std::vector<std::int8_t> free(6, 0);
    std::vector<TristateMergeFacts> t = {{1, 2, 3}};
    std::vector<NonBoolMergeFacts> n = {{4, 5}};
    // All statuses are free, so only relations can be violated. The one arc given is X to M; the
    // arc from X_MODULE and the conflict between P and P_n are missing, and each gives its own
    // message.
    EXPECT_EQ(merge_violations(names, free, t, n, {{1, 3}}, {}, true),
              (Strings{"'X_MODULE' must require the merged node 'M'", "'P' must exclude its 'P_n' variable"}));
    EXPECT_TRUE(merge_violations(names, free, t, n, {{2, 3}, {1, 3}}, {{4, 5}}, true).empty());
    // With the last argument false the relations are not looked at, so the same empty lists raise
    // nothing.
    EXPECT_TRUE(merge_violations(names, free, t, n, {}, {}, false).empty());
    // X or X_MODULE may be core while neither is (the kernel's SCSI_MOD): no arc to M is listed.
    std::vector<std::int8_t> core_merged = {0, 0, 0, 1, 0, 0};
    // No arcs are given although relations are checked. A core M lifts the demand for them, and
    // the statuses (0, 0, 1) are themselves among the possible triples.
    EXPECT_TRUE(merge_violations(names, core_merged, t, {}, {}, {}, true).empty());
}
