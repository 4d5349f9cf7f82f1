/*
 * Checks the conversion of UVL feature models to DIMACS, and the backbone simplification of DIMACS
 * files, by what a caller can observe: output text, report counts, warnings and error messages.
 * Short models written in the tests go through convert_text, which makes a temporary file,
 * converts it and captures what is printed meanwhile. The car fixture goes through file output,
 * string output, simplified output and the traced conversion, so a change in its encoding shows up
 * in several tests at once. Many expected strings are compared word for word, so rewording a
 * message or reordering clauses in the converter means changing them here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "entry/console.h"
#include "treeflat/backbone_simplifier.h"
#include "treeflat/treeflat.h"
#include "uvl_test_util.h"

using treeflat::ConversionMode;
using treeflat::TreeFlat;
using uvltest::read_file;
using uvltest::temp_path;
using uvltest::write_temp;

namespace {

// CORVANE_FIXTURES has to be a string defined at compile time, since no definition is included by
// name here; the fixture names below are appended directly, hence the closing slash.
const std::string kFixtures = std::string(CORVANE_FIXTURES) + "/uvl/";

// Converts a model given as text; the warnings printed on the error stream are returned too.
struct Run {
    treeflat::ConversionReport report;
    // Stays empty when the conversion fails, because the output is read back only on success.
    std::string dimacs;
    std::string warnings;
};

// Each call uses a new TreeFlat and the same two file names, so calls must not overlap. The output
// is removed before the conversion as well as after it, so that text read back on success cannot
// be left over from an earlier run.
Run convert_text(const std::string& uvl, ConversionMode mode = ConversionMode::STRAIGHTFORWARD) {
    std::string in = write_temp("model.uvl", uvl);
    std::string out = temp_path("model.dimacs");
    std::remove(out.c_str());
    Run run;
    // Capture surrounds just the conversion, so run.warnings holds nothing printed by the file
    // helpers. It must be stopped before the function returns, or later output would be swallowed
    // too.
    cv::start_capture();
    run.report = TreeFlat(false).convert_report(in, out, mode);
    run.warnings = cv::stop_capture();
    if (run.report.success) run.dimacs = read_file(out);
    std::remove(in.c_str());
    std::remove(out.c_str());
    return run;
}

}  // namespace

// Both ways of getting the DIMACS text, through a file and as a string, must equal the stored
// fixture exactly, including comments and clause order.
TEST(Conversion, CarModelInBothModes) {
    const std::pair<ConversionMode, const char*> modes[] = {{ConversionMode::STRAIGHTFORWARD, "car_straightforward"},
                                                            {ConversionMode::TSEITIN, "car_tseitin"}};
    for (const auto& [mode, name] : modes) {
        std::string out = temp_path(std::string(name) + ".dimacs");
        auto report = TreeFlat(false).convert_report(kFixtures + "car.uvl", out, mode);
        ASSERT_TRUE(report.success) << report.error_message;
        const std::string expected = read_file(kFixtures + name + ".dimacs");
        EXPECT_EQ(read_file(out), expected) << name;
        treeflat::ConversionResult result;
        EXPECT_EQ(TreeFlat(false).convert_to_string(kFixtures + "car.uvl", mode, result), expected) << name;
        EXPECT_TRUE(result.success);

        // The counts follow from the model: a root clause, one for the mandatory group and one for
        // each of the two children make 4. The constraint Radio => Engine adds 1 clause directly,
        // giving 5. Tseitin mode adds a fourth variable for the implication, three clauses that
        // define it and one that asserts it, giving 8.
        const bool tseitin = mode == ConversionMode::TSEITIN;
        EXPECT_EQ(report.features, 3);
        EXPECT_EQ(report.relations, 2);
        EXPECT_EQ(report.constraint_count, 1);
        EXPECT_EQ(report.variables, tseitin ? 4 : 3);
        EXPECT_EQ(report.clause_count, tseitin ? 8 : 5);
        EXPECT_EQ(report.skipped_count, 0);
        EXPECT_EQ(report.typed_features, 0);
        EXPECT_EQ(report.abstract_features, 1);
        EXPECT_TRUE(report.skipped_constraints.empty());
        EXPECT_TRUE(report.feature_cardinalities.empty());
        std::remove(out.c_str());
    }
}

// Features whose names are also UVL keywords must survive as ordinary names. The variable names
// are compared as a complete ordered list, as their position decides what the numbers in the
// clauses mean, while the clauses are just looked up.
TEST(Conversion, KeywordNamesAndQuotedValues) {
    struct Case {
        const char* fixture;
        std::vector<std::string> names;    // the variables, in order
        std::vector<std::string> clauses;  // some clauses the output must hold
        int constraints;
        int typed;
        int abstract;
    };
    const Case cases[] = {
        {"keyword_names.uvl",
         {"Shop", "Type", "Type_1", "String", "Price", "Real"},
         {"-1 2 0", "-2 3 4 0", "-3 -4 0", "-6 3 0", "4 6 0"},
         2, 1, 1},
        // "true" in double quotes is text, so Cards is not abstract.
        {"quoted_values.uvl", {"Bank", "Accounts", "Cards"}, {"-1 2 0", "-3 2 0"}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        std::string out = temp_path("keywords.dimacs");
        cv::start_capture();  // the typed feature prints a warning
        auto report = TreeFlat(false).convert_report(kFixtures + c.fixture, out, ConversionMode::STRAIGHTFORWARD);
        cv::stop_capture();
        ASSERT_TRUE(report.success) << c.fixture << ": " << report.error_message;
        std::istringstream dimacs(read_file(out));
        std::remove(out.c_str());
        std::vector<std::string> names, clauses;
        for (std::string line; std::getline(dimacs, line);) {
            // The search starts at index 2, after "c ", so it finds the blank behind the variable
            // number. In "c 3 Type_1" that is index 3, and the name is everything after it,
            // including further blanks.
            size_t blank = line.find(' ', 2);
            // The digit test tells "c 1 Shop" from other comments such as "c root 1". It comes
            // last because finding a blank at index 2 or later proves that line[2] exists.
            bool name_line = line.rfind("c ", 0) == 0 && blank != std::string::npos &&
                             std::isdigit(static_cast<unsigned char>(line[2]));
            if (name_line)
                names.push_back(line.substr(blank + 1));
            else if (!line.empty() && line[0] != 'c' && line[0] != 'p')
                clauses.push_back(line);
        }
        EXPECT_EQ(names, c.names) << c.fixture;
        for (const auto& clause : c.clauses)
            EXPECT_NE(std::find(clauses.begin(), clauses.end(), clause), clauses.end()) << c.fixture << ": " << clause;
        EXPECT_EQ(report.variables, static_cast<int>(c.names.size())) << c.fixture;
        EXPECT_EQ(report.constraint_count, c.constraints) << c.fixture;
        EXPECT_EQ(report.skipped_count, 0) << c.fixture;
        EXPECT_EQ(report.typed_features, c.typed) << c.fixture;
        EXPECT_EQ(report.abstract_features, c.abstract) << c.fixture;
    }
}

// Constraints that cannot be encoded do not fail the conversion: they are left out and listed with
// line and reason. The features here get the variables Shop 1, Price 2, My Feature 3, Cart 4 and
// Pay 5.
TEST(Conversion, ReportsWhatTheOutputLeavesOut) {
    auto run = convert_text(
        "features\n    Shop\n        optional\n            Integer Price\n            \"My Feature\"\n"
        "            Cart cardinality [1..4]\n            Pay\n\nconstraints\n    Price > 10\n    Pay & Unknown\n"
        "    len(Pay) > 1\n    Pay => \"My Feature\"\n");
    ASSERT_TRUE(run.report.success) << run.report.error_message;
    // The model has four constraints, yet both counts are 3. The one that could not be parsed,
    // len(Pay) > 1, is counted as skipped but not as a constraint; of the three parsed ones, two
    // are skipped and one is encoded.
    EXPECT_EQ(run.report.constraint_count, 3);
    EXPECT_EQ(run.report.skipped_count, 3);
    EXPECT_EQ(run.report.skipped_constraints,
              (std::vector<std::string>{
                  "line 12: constraint \"len(Pay) > 1\" was skipped: it could not be parsed (it likely contains "
                  "unsupported constructs such as aggregate functions, attribute access, or typed feature references)",
                  "line 10: constraint \"Price > 10\" was skipped: it is not purely Boolean (arithmetic or comparison)",
                  "line 11: constraint \"Pay & Unknown\" was skipped: Constraint references undefined feature: Unknown "
                  "(the model may use imported features, which treeflat does not support)"}));
    EXPECT_EQ(run.report.typed_features, 1);
    ASSERT_EQ(run.report.feature_cardinalities.size(), 1u);
    EXPECT_EQ(run.report.feature_cardinalities[0],
              "line 6: feature \"Cart\" has the feature cardinality [1..4]: it is encoded as one feature, mandatory or "
              "optional as its group says; the number of its copies, and what each copy has, are not represented");
    // The newlines on both sides make the search match a whole line, not a part of a longer one.
    EXPECT_NE(run.dimacs.find("\nc 3 My Feature\n"), std::string::npos);
    EXPECT_NE(run.dimacs.find("\n-5 3 0\n"), std::string::npos);  // Pay => "My Feature"
    EXPECT_NE(run.warnings.find("Warning: 3 constraint(s) contain arithmetic"), std::string::npos);
    EXPECT_NE(run.warnings.find("Warning: 1 feature(s) are declared Integer, String or Real; they are encoded only "
                                "by their presence, their values are not represented.\n"),
              std::string::npos);
    EXPECT_NE(run.warnings.find("Warning: line 6: feature \"Cart\" has the feature cardinality [1..4]"),
              std::string::npos);
}

// Each broken model must fail with a message that contains the given fragment. Syntax errors give
// the column counted from 0: in "    A$" the '$' is at column 5. The number 99999999999 is used
// throughout because it exceeds the 32-bit maximum 2147483647.
TEST(Conversion, FailuresGiveOneMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"namespace N\n", "Failed to build feature model"},
        {"features\n    A$\n", "Syntax error at line 2:5 - token recognition error at: '$'"},
        {"features\n    A\n        [1..99999999999]\n            B\n",
         "line 3: the group cardinality [1..99999999999] holds a number that is not a 32-bit integer"},
        {"features\n    A\nconstraints\n    A > 99999999999\n", "line 4: the number 99999999999 is not a 32-bit integer"},
        // Failures after part of the tree exists: the leak check of the sanitizer run sees
        // a tree that is not released.
        {"features\n    A\n        optional\n            B\nconstraints\n    B > 99999999999\n",
         "line 6: the number 99999999999 is not a 32-bit integer"},
        {"features\n    A\n        optional\n            B\n                mandatory\n                    C\n"
         "        [1..99999999999]\n            D\n",
         "line 7: the group cardinality [1..99999999999] holds a number that is not a 32-bit integer"},
        {"features\n    A\n        mandatory\n            B\n        optional\n            C {constraint C > 99999999999}\n",
         "the number 99999999999 is not a 32-bit integer"},
        {"features\n    A \xff\n", "is not valid UTF-8 text"},
    };
    for (const auto& [text, message] : cases) {
        auto run = convert_text(text);
        EXPECT_FALSE(run.report.success) << text;
        EXPECT_NE(run.report.error_message.find(message), std::string::npos) << run.report.error_message;
    }
    std::string out = temp_path("never.dimacs");
    auto missing = TreeFlat(false).convert_report(temp_path("missing.uvl"), out, ConversionMode::STRAIGHTFORWARD);
    EXPECT_FALSE(missing.success);
    // The path is computed anew for the comparison, so temp_path must return the same path for the
    // same name.
    EXPECT_EQ(missing.error_message, "Could not open file: " + temp_path("missing.uvl"));
    // A conversion that cannot read its input must not leave an output file behind.
    EXPECT_FALSE(uvltest::exists(out));
    auto unwritable = TreeFlat(false).convert_report(kFixtures + "car.uvl", "/nonexistent/dir/x.dimacs",
                                                     ConversionMode::STRAIGHTFORWARD);
    EXPECT_EQ(unwritable.error_message, "Failed to open file for writing: /nonexistent/dir/x.dimacs");
}

// Models whose encoding would blow up must be refused with an error instead of exhausting time and
// memory. With 40 children there are 2^40, about 10^12, possible selections, far above the limit
// of 10000000.
TEST(Conversion, ExponentialEncodingsAreRefused) {
    std::string group = "features\n    P\n        [0..1]\n";
    for (int i = 0; i < 40; ++i) group += "            C" + std::to_string(i) + "\n";
    auto run = convert_text(group);
    EXPECT_FALSE(run.report.success);
    EXPECT_EQ(run.report.error_message,
              "line 3: the cardinality [0..1] group under feature 'P' with 40 children would need more than "
              "10000000 clauses or literals to encode");

    std::string disjunction;
    // Distributing 30 terms of two literals each into clauses picks one literal per term, which
    // gives 2^30, about 10^9, clauses. All terms are equal, so the refusal also shows that the
    // size is judged without merging repeated terms. Tseitin mode avoids the distribution and must
    // accept the same model.
    for (int i = 0; i < 30; ++i) disjunction += std::string(i ? " | " : "") + "(A & B)";
    std::string model = "features\n    A\n        optional\n            B\nconstraints\n    " + disjunction + "\n";
    run = convert_text(model);
    EXPECT_FALSE(run.report.success);
    // rfind with position 0 and result 0 tests that the message starts with this text; the rest of
    // the long constraint is not compared.
    EXPECT_EQ(run.report.error_message.rfind("line 6: constraint \"(A & B) | (A & B)", 0), 0u)
        << run.report.error_message;
    EXPECT_NE(run.report.error_message.find("convert the model in Tseitin mode instead"), std::string::npos);
    EXPECT_TRUE(convert_text(model, ConversionMode::TSEITIN).report.success);
}

TEST(Conversion, DuplicateNamesShareAVariableWithAWarning) {
    auto run = convert_text("features\n    R\n        optional\n            A\n            B\n"
                            "                optional\n                    A\n                    A\n");
    ASSERT_TRUE(run.report.success);
    EXPECT_EQ(run.report.features, 5);
    EXPECT_EQ(run.report.variables, 3);
    EXPECT_EQ(run.report.duplicate_names,
              (std::vector<std::string>{"line 7: feature \"A\" has the same name as the feature at line 4; both are "
                                        "encoded as one variable"}));
    EXPECT_EQ(run.warnings,
              "Warning: line 7: feature \"A\" has the same name as the feature at line 4; both are encoded as one "
              "variable.\n");
}

TEST(BackboneSimplification, ReplacesTheOutput) {
    std::string out = temp_path("car_simplified.dimacs");
    TreeFlat tf(false);
    tf.set_backbone_simplification(true);
    auto report = tf.convert_report(kFixtures + "car.uvl", out, ConversionMode::STRAIGHTFORWARD);
    ASSERT_TRUE(report.success) << report.error_message;
    // The simplified text has to end up under the requested output name, with no intermediate file
    // left beside it.
    EXPECT_FALSE(uvltest::exists(out + ".simplified"));
    EXPECT_FALSE(uvltest::exists(out + ".simplified.tmp"));
    // The backbone {Car, Engine} satisfies every clause: only its units remain.
    EXPECT_EQ(read_file(out),
              "p cnf 3 2\nc generated-by treeflat 2.0 mode=straightforward\nc Original features: 3\n"
              "c Auxiliary variables: 0\nc Total variables: 3\nc 1 Car\nc 2 Engine\nc 3 Radio\nc root 1\n"
              "c abstract 1\n1 0\n2 0\n");
    std::remove(out.c_str());
}

TEST(BackboneSimplification, ClausesAndLines) {
    BackboneSimplifier s;
    // The vector is indexed by variable number, so entry 0 belongs to no variable and NEGATIVE
    // applies to variable 3.
    s.states = {BackboneState::UNKNOWN, BackboneState::UNKNOWN, BackboneState::UNKNOWN, BackboneState::NEGATIVE};
    // With variable 3 false, -3 is true and satisfies the first clause, which process_clause
    // reports as false, meaning drop it. In the second clause 3 is false and is removed in place,
    // leaving 4 and the closing 0. Variable 4 lies beyond the end of states, and its literal must
    // be kept.
    std::vector<int32_t> satisfied{-3, 1, 0}, shortened{3, 4, 0}, untouched{1, 2, 0};
    EXPECT_FALSE(s.process_clause(satisfied));
    EXPECT_TRUE(s.process_clause(shortened));
    EXPECT_EQ(shortened, (std::vector<int32_t>{4, 0}));
    EXPECT_TRUE(s.process_clause(untouched));
    EXPECT_EQ(untouched, (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(s.shortened_clauses, 1);

    // A clause written over two lines is still one clause.
    std::string in = write_temp("split.dimacs", "c x\np cnf 3 2\n1 0\n2\n 3 0\n");
    std::string out = temp_path("split_out.dimacs");
    BackboneSimplifier t;
    ASSERT_TRUE(t.simplify(in, out, false));
    // The problem line moves ahead of the comment that preceded it in the input. Variable 1 is the
    // whole backbone and is written as a unit; the clause over 2 and 3 fixes neither, so it is
    // kept, now joined on one line with a blank after its 0.
    EXPECT_EQ(read_file(out), "p cnf 3 2\nc x\n1 0\n2 3 0 \n");
    EXPECT_EQ(t.backbone_size, 1);
    EXPECT_EQ(t.num_clauses, 2);

    cv::start_capture();
    EXPECT_FALSE(BackboneSimplifier().simplify(write_temp("noproblem.dimacs", "1 0\n"), out, false));
    EXPECT_EQ(cv::stop_capture(), "Error: Invalid DIMACS file (no problem line found)\n");
    for (const char* name : {"split.dimacs", "split_out.dimacs", "noproblem.dimacs"}) std::remove(temp_path(name).c_str());
}

// The traced conversion gives exactly the clauses of the DIMACS conversion, each with its
// source in the model, and names a Tseitin variable by the part of the constraint it stands for.
TEST(TracedConversion, SourcesOfEveryClause) {
    using Kind = treeflat::ClauseSource::Kind;
    struct Source {
        Kind kind;
        int32_t line;
        std::string text, parent;
    };
    const Source root{Kind::ROOT, 2, "Car", ""}, mandatory{Kind::GROUP, 3, "mandatory", "Car"},
        engine{Kind::CHILD, 4, "Engine", "Car"}, radio{Kind::CHILD, 6, "Radio", "Car"},
        constraint{Kind::CONSTRAINT, 8, "Radio => Engine", ""};
    struct Case {
        ConversionMode mode;
        const char* dimacs;
        std::vector<Source> sources;
    } cases[] = {
        {ConversionMode::STRAIGHTFORWARD, "car_straightforward.dimacs", {root, mandatory, engine, radio, constraint}},
        {ConversionMode::TSEITIN, "car_tseitin.dimacs",
         {root, mandatory, engine, radio, constraint, constraint, constraint, constraint}},
    };
    for (const Case& c : cases) {
        treeflat::TracedCNF traced;
        cv::start_capture();
        const treeflat::ConversionResult result = TreeFlat(false).convert_traced(kFixtures + "car.uvl", c.mode, traced);
        cv::stop_capture();
        ASSERT_TRUE(result.success) << result.error_message;
        std::string clauses;
        for (const auto& clause : traced.clauses) {
            for (int32_t l : clause) clauses += std::to_string(l) + " ";
            clauses += "0\n";
        }
        const std::string expected = read_file(kFixtures + c.dimacs);
        // Skips the header of the fixture: rfind finds the last comment line, the inner find its
        // end, and the clauses start one character later. This relies on all comments standing
        // before the clauses.
        EXPECT_EQ(clauses, expected.substr(expected.find("\n", expected.rfind("\nc ") + 1) + 1)) << c.dimacs;
        // Stops the test on a size mismatch, since the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(traced.sources.size(), c.sources.size()) << c.dimacs;
        for (std::size_t i = 0; i < c.sources.size(); ++i) {
            EXPECT_EQ(traced.sources[i].kind, c.sources[i].kind) << c.dimacs << " clause " << i;
            EXPECT_EQ(traced.sources[i].line, c.sources[i].line) << c.dimacs << " clause " << i;
            EXPECT_EQ(traced.sources[i].text, c.sources[i].text) << c.dimacs << " clause " << i;
            EXPECT_EQ(traced.sources[i].parent, c.sources[i].parent) << c.dimacs << " clause " << i;
        }
        // names and auxiliary are indexed by variable number, so Radio, the third feature, is at 3
        // and the first Tseitin variable at 4.
        EXPECT_EQ(traced.names[3], "Radio");
        if (c.mode == ConversionMode::TSEITIN) {
            ASSERT_EQ(traced.variables, 4);
            EXPECT_EQ(traced.names[4], "(Radio => Engine)");
            EXPECT_EQ(traced.auxiliary[4], 1);
        }
    }
}

// Auxiliary variables are numbered children first, so their texts follow that order.
TEST(TracedConversion, NamesNestedTseitinVariables) {
    const std::string in = write_temp("nested.uvl",
                                      "features\n    R\n        optional\n            A\n            B\n"
                                      "constraints\n    !A | (B & A)\n");
    treeflat::TracedCNF traced;
    cv::start_capture();
    const treeflat::ConversionResult result = TreeFlat(false).convert_traced(in, ConversionMode::TSEITIN, traced);
    cv::stop_capture();
    std::remove(in.c_str());
    ASSERT_TRUE(result.success) << result.error_message;
    // Entry 0 and the features R, A and B take up indexes 0 to 3, so the auxiliary names start at
    // 4. The negation !A gets a variable of its own, and the disjunction comes last because it
    // refers to both of its parts.
    EXPECT_EQ(std::vector<std::string>(traced.names.begin() + 4, traced.names.end()),
              (std::vector<std::string>{"!A", "(B & A)", "(!A | (B & A))"}));
}
