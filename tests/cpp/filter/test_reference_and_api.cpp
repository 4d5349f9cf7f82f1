// The rules reference and the engine API's classification of a file.
#include <gtest/gtest.h>

#include <sstream>

#include "helpers.h"

namespace {

using namespace filter_test;

// Looks back one character only: in a\|b|c the first bar is escaped and the result is 1.
int unescaped_bars(const std::string& line) {
    int bars = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '|' && (i == 0 || line[i - 1] != '\\')) ++bars;
    return bars;
}

TEST(RulesReference, TablesAndMarkdown) {
    std::vector<RuleDoc> rows = rule_tables();
    ASSERT_EQ(rows.size(), 41u);
    std::vector<std::string> ids;
    // The profile is part of the key because ids repeat: U1 exists both among the reserved
    // comments and under uvl.
    for (const RuleDoc& r : rows) ids.push_back(r.profile + ":" + r.id);
    const std::vector<std::string> expected_ids = {
        "all profiles (reserved comments):U1", "all profiles (reserved comments):U2", "kmax:K1", "kmax:K2", "kmax:K3",
        "kmax:K4", "kmax:K5", "kmax:K6", "kconfigreader:R1", "kconfigreader:R2", "kconfigreader:R3",
        "kconfigreader:R4", "kconfigreader:R5", "kconfigreader:R6", "kconfigsampler:S1", "kconfigsampler:S2",
        "kconfigsampler:S3", "kconfigsampler:S4", "kconfigsampler:S5", "kconfigsampler:S6", "kconfigsampler:S7",
        "travart:T1", "travart:T2", "travart:T3", "uvl:U1", "uvl:U2", "uvl:U3", "uvl:U4", "uvl:U5", "generic:G1",
        "generic:G2", "lvat:L1", "lvat:L2", "lvat:L3", "lvat:L4", "common:C5", "common:C6", "common:C1", "common:C2", "common:C3", "common:C4"};
    // Compares the order as well as the set, so moving a rule needs a change here; C5 and C6, for
    // instance, come before C1.
    EXPECT_EQ(ids, expected_ids);
    // The indexes follow the list above: 2 is kmax:K1, 20 is kconfigsampler:S7 and 3 is kmax:K2.
    EXPECT_EQ(rows[2].condition, "`^k![0-9]+$`");
    EXPECT_EQ(rows[20].var_class, "`--unknown-names`");
    EXPECT_EQ(rows[3].var_class, "VISIBILITY");

    std::ostringstream out;
    write_rules_markdown(out);
    const std::string md = out.str();
    ASSERT_FALSE(md.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test; the row checks
    // below use the same form.
    EXPECT_EQ(md.rfind("# Kestrel filters\n", 0), 0u);
    EXPECT_EQ(md.back(), '\n');
    EXPECT_NE(md.find("Kestrel keeps the variables of the formula that are real options of the system and drops (or "
                      "merges)"),
              std::string::npos);
    // Each heading has to be found further on than the one before, which fixes the order of the
    // sections. The line breaks around a heading keep it from matching inside a longer line.
    std::size_t last = 0;
    for (const char* heading :
         {"\n## Classes of variables\n", "\n| Class | Meaning | Kept by default |\n", "\n## Choosing the profile\n",
          "\n## Order of evaluation\n", "\n## Rules\n", "\n### Reserved comments of treeflat 2.0 (every profile)\n",
          "\n### Profile `kmax`\n", "\n### Profile `kconfigreader`\n", "\n### Profile `kconfigsampler`\n",
          "\n### Profile `travart`\n", "\n### Profile `uvl`\n", "\n### Profile `generic`\n", "\n### Profile `lvat`\n",
          "\n### Rules common to all profiles\n", "\n## Names\n", "\n## After solving\n"}) {
        std::size_t at = md.find(heading);
        ASSERT_NE(at, std::string::npos) << heading;
        EXPECT_GT(at, last) << heading;
        last = at;
    }
    EXPECT_NE(md.find("| `VALUE` | "), std::string::npos);
    // The bars of the pattern are escaped in the output, since a bare one would split the cell.
    EXPECT_NE(md.find("| S3 | `^(string\\|int\\|hex)_(.+)_EQ_(.*)$` (prefix match, any characters) | VALUE | "),
              std::string::npos);
    // Every table row has its columns and nothing more: the bars inside texts are escaped.
    std::istringstream lines(md);
    std::string line;
    int class_rows = 0, rule_rows = 0;
    while (std::getline(lines, line)) {
        // Rows that start with a code span have three columns and so four bars; rule rows have
        // four columns and five bars. The code-span test comes first because such rows also start
        // with the shorter prefix "| ". The two header rows are skipped so that they do not count
        // as rules.
        if (line.rfind("| `", 0) == 0) {
            ++class_rows;
            EXPECT_EQ(unescaped_bars(line), 4) << line;
        } else if (line.rfind("| ", 0) == 0 && line.rfind("| Rule", 0) != 0 && line.rfind("| Class", 0) != 0) {
            ++rule_rows;
            EXPECT_EQ(unescaped_bars(line), 5) << line;
        }
    }
    EXPECT_EQ(class_rows, 16);
    // Equal to the number of entries from rule_tables, so a rule missing from the Markdown shows
    // up here.
    EXPECT_EQ(rule_rows, 41);
}

TEST(ClassifyFile, RowsAfterMergesWithoutWritingFiles) {
    const std::string base = std::string(CORVANE_FIXTURES) + "/filter/small__KConfigReader";
    FilterOptions filter;
    // Variable 7 has no name; keeping it makes it appear as v7 instead of being dropped.
    filter.drop_unnamed = false;
    ClassifyResult r = classify_file_unguarded(base, filter);  // ".dimacs" is found
    ASSERT_EQ(r.exit_code, ExitCode::Success) << r.message;
    EXPECT_EQ(r.profile, Translator::KConfigReader);
    EXPECT_EQ(r.how, "file-name");
    ASSERT_EQ(r.variables.size(), 9u);  // seven variables and two merge nodes
    struct Row {
        std::int32_t var;
        std::string name, output, cls, decision, rule;
    };
    // Merged variables have an empty output name and carry their target in the decision text.
    // Nodes 8 and 9 come after the seven original variables, the tristate one first. FOO thus
    // occurs twice as a name, as variable 1 and as its node.
    for (const Row& w : {Row{1, "FOO", "", "OPTION", "merged_into:FOO", "R-FLT-11"},
                         Row{2, "FOO_MODULE", "", "MODULE", "merged_into:FOO", "R3"},
                         Row{3, "__VISIBILITY__CONFIG_FOO", "__VISIBILITY__CONFIG_FOO", "OPTION", "kept", "R6"},
                         Row{4, "P_n", "", "VALUE", "merged_into:P", "R4"},
                         Row{6, "BAR", "BAR", "OPTION", "kept", "R6"},
                         Row{7, "", "v7", "UNNAMED", "kept", "C1"},
                         Row{8, "FOO", "FOO", "OPTION", "kept", "R-FLT-11"},
                         Row{9, "P", "P", "OPTION", "kept", "R-FLT-10"}}) {
        // Rows are stored in order of variable number from 1, so variable n is at index n - 1.
        const ClassifiedVariable& v = r.variables[w.var - 1];
        EXPECT_EQ(v.dimacs_var, w.var);
        EXPECT_EQ(v.name, w.name) << w.var;
        EXPECT_EQ(v.output_name, w.output) << w.var;
        EXPECT_EQ(v.var_class, w.cls) << w.var;
        EXPECT_EQ(v.decision, w.decision) << w.var;
        EXPECT_EQ(v.rule, w.rule) << w.var;
    }
    ASSERT_FALSE(r.warnings.empty());
    EXPECT_NE(r.warnings[0].find("heuristic"), std::string::npos);
}

TEST(ClassifyFile, FailuresGiveTheirExitCodes) {
    const std::string file = std::string(CORVANE_FIXTURES) + "/filter/small__KConfigReader.dimacs";
    struct Case {
        std::string path;
        FilterOptions filter;
        ExitCode code;
        std::string message_start;
    };
    FilterOptions empty_decls;
    empty_decls.decls_file = std::string();
    FilterOptions bad_pattern;
    // An unclosed group does not compile as a regular expression. The expected message stops
    // before the details, which can differ between libraries.
    bad_pattern.keep_patterns = {"("};
    FilterOptions strict;
    // The profile is set by hand because the file name would select kconfigreader, where rule R6
    // accepts FOO. Under generic nothing matches it, and the error mode stops at variable 1.
    strict.translator = Translator::Generic;
    strict.unknown_names = UnknownNames::Error;
    const std::vector<Case> cases = {
        {file, empty_decls, ExitCode::Usage, "the file of declared names is an empty name"},
        {file + ".missing", FilterOptions{}, ExitCode::Input, "cannot open input file '" + file + ".missing'"},
        {file, bad_pattern, ExitCode::Usage, "invalid regular expression in --keep-pattern/--drop-pattern: "},
        {file, strict, ExitCode::UnknownName, "variable 1 'FOO' of '" + file + "' matches no rule"},
    };
    for (const Case& k : cases) {
        ClassifyResult r = classify_file_unguarded(k.path, k.filter);
        EXPECT_EQ(r.exit_code, k.code) << k.message_start;
        // Only the start is compared, so a message may go on with more detail.
        EXPECT_EQ(r.message.rfind(k.message_start, 0), 0u) << r.message;
        // A failure gives no partial result: even when a variable stops the classification after
        // the file was read, no rows are returned.
        EXPECT_TRUE(r.variables.empty());
    }
}

}  // namespace
