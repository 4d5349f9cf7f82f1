/*
 * Builds small feature models from UVL text and compares the resulting features, relations,
 * constraints or error message with what the text should mean. A build leaves either a model or an
 * error text, so a test makes sure the model exists before looking into it. Many expectations
 * compare printed forms, which makes the wording, spacing and order of to_string part of the
 * contract. A constraint that cannot be parsed is set aside with a printed warning while the model
 * still stands, whereas a syntax error or excessive nesting yields no model. Where that warning is
 * expected, console output is captured around the build.
 */
#include <gtest/gtest.h>

#include "entry/console.h"
#include "uvl_test_util.h"

using uvltest::build;

namespace {

// Keeps the order of get_relations, so comparing the result checks the sequence of the groups as
// well as their content.
std::vector<std::string> relation_texts(const FeatureModel& model) {
    std::vector<std::string> out;
    for (const auto& r : model.get_relations()) out.push_back(r->to_string());
    return out;
}

// The constraint is spliced into a fixed tree, so it may refer only to A, B, X, D and E if its
// names are to match features. Text that spans lines must bring its own indentation, since only
// its first line gets the four blanks.
std::string first_constraint(const std::string& constraint) {
    auto b = build("features\n    A\n        optional\n            B\n            X\n            D\n            E\n"
                   "constraints\n    " + constraint + "\n");
    // Covers a failed build and a constraint that was skipped, which would leave the vector empty
    // and make the index below invalid. The marker string then fails the caller's comparison and
    // shows the build error in its output.
    if (!b->model || b->model->constraints.empty()) return "<none: " + b->error + ">";
    return b->model->constraints[0]->expression->to_string();
}

}  // namespace

TEST(UvlBuilder, GroupsBecomeRelations) {
    auto b = build(
        "features\n    Car\n        mandatory\n            Engine\n        optional\n            Radio\n"
        "        or\n            A\n            B\n            D\n        alternative\n            E\n            F\n"
        "        [1..*]\n            G\n            H\n        [0..1]\n            I\n        or\n            J\n"
        "        [1..1]\n            K\n            L\n");
    ASSERT_TRUE(b->model) << b->error;
    EXPECT_EQ(relation_texts(*b->model), (std::vector<std::string>{
        "Relation(Car -> [Engine], [1..1], type=MANDATORY)",
        "Relation(Car -> [Radio], [0..1], type=OPTIONAL)",
        "Relation(Car -> [A, B, D], [1..3], type=OR)",
        "Relation(Car -> [E, F], [1..1], type=ALTERNATIVE)",
        "Relation(Car -> [G, H], [1..-1], type=CARDINALITY)",
        "Relation(Car -> [I], [0..1], type=OPTIONAL)",
        "Relation(Car -> [J], [1..1], type=MANDATORY)",
        "Relation(Car -> [K, L], [1..1], type=ALTERNATIVE)",
    }));
    // The parent link is weak and has to be locked first; the comparison is of identity, so the
    // parent must be the root object itself and not an equal copy.
    EXPECT_EQ(b->model->find_feature("Engine")->parent.lock(), b->model->root);
}

// Pre-order means that A1 comes before B although it lies deeper, because A's subtree is finished
// before its sibling starts.
TEST(UvlBuilder, PreOrderAndTree) {
    auto b = build("features\n    R\n        optional\n            A\n                mandatory\n                    A1\n"
                   "            B\n        or\n            C\n            D\n");
    ASSERT_TRUE(b->model) << b->error;
    std::string names;
    for (const auto& f : b->model->get_features()) names += f->name + " ";
    EXPECT_EQ(names, "R A A1 B C D ");
    // The one optional block prints two marks, one for each of A and B, while the or block prints
    // a single mark for C and D together.
    EXPECT_EQ(b->model->root->tree_to_string(0),
              "R [optional] [optional] [or]\n  A [mandatory]\n    A1\n  B\n  C\n  D\n");
}

// The bare key abstract and its quoted form both set the flag, while an explicit false or the
// number 1 leaves it unset.
TEST(UvlBuilder, FeatureAttributesTypesAndCardinalities) {
    auto b = build("features\n    Root\n        optional\n            Integer Price {abstract}\n"
                   "            A {abstract false}\n            B {\"abstract\"}\n            C {abstract 1}\n"
                   "            D {abstract true, abstract false}\n            E cardinality [1..4]\n"
                   "            String S {abstract true}\n");
    ASSERT_TRUE(b->model) << b->error;
    auto& m = *b->model;
    EXPECT_EQ(m.find_feature("Price")->type, "Integer");
    EXPECT_TRUE(m.find_feature("Price")->abstract);
    EXPECT_FALSE(m.find_feature("A")->abstract);
    EXPECT_TRUE(m.find_feature("B")->abstract);
    EXPECT_FALSE(m.find_feature("C")->abstract);
    EXPECT_FALSE(m.find_feature("D")->abstract);  // the last one wins
    EXPECT_EQ(m.find_feature("S")->type, "String");
    // Only E carries a cardinality of its own; the fatal check guards the index accesses that
    // follow.
    ASSERT_EQ(m.feature_cardinalities.size(), 1u);
    EXPECT_EQ(m.feature_cardinalities[0].name, "E");
    EXPECT_EQ(m.feature_cardinalities[0].cardinality, "[1..4]");
    EXPECT_EQ(m.feature_cardinalities[0].line, 9);
}

// The constraint attached to feature A comes first, ahead of those in the constraints section, and
// so becomes Constraint_0.
TEST(UvlBuilder, ConstraintsKeepTextLineAndOrder) {
    cv::start_capture();
    auto b = build("features\n    A {constraint B | D}\n        optional\n            B\n            D\n"
                   "constraints\n    B   =>   D\n    sum(Price) > 10\n    B.price > 10\n");
    // Capture ends before the first fatal assertion, which would otherwise leave the test with
    // output still being captured.
    std::string warnings = cv::stop_capture();
    ASSERT_TRUE(b->model) << b->error;
    auto& cs = b->model->constraints;
    // Four constraints go in and three remain, as the aggregate over Price is moved to the skipped
    // list.
    ASSERT_EQ(cs.size(), 3u);
    EXPECT_EQ(cs[0]->to_string(), "Constraint(Constraint_0: (OR B D))");
    EXPECT_EQ(cs[1]->to_string(), "Constraint(Constraint_1: (IMPLIES B D))");
    // The stored text keeps the three blanks on either side of the arrow, although the expression
    // tree has no trace of them.
    EXPECT_EQ(cs[1]->text, "B   =>   D");
    EXPECT_EQ(cs[1]->line, 7);
    EXPECT_EQ(cs[2]->expression->to_string(), "(GREATER B.price 10)");
    ASSERT_EQ(b->model->skipped.size(), 1u);
    EXPECT_EQ(b->model->skipped[0].text, "sum(Price) > 10");
    EXPECT_EQ(b->model->skipped[0].line, 8);
    EXPECT_EQ(warnings,
              "Warning: line 8: constraint \"sum(Price) > 10\" was skipped: it could not be parsed (it likely "
              "contains unsupported constructs such as aggregate functions, attribute access, or typed feature "
              "references).\n");
}

// From tightest to loosest the logical operators are !, &, |, => and <=>. Equal operators group to
// the left, which matters for =>: with B, X and D all false, (B => X) => D is false, but B => (X
// => D) would be true. Likewise 1 - 2 + 3 means 2, not -4. The last case shows that a line break
// inside parentheses does not end the constraint.
TEST(UvlBuilder, OperatorPrecedence) {
    const std::pair<const char*, const char*> cases[] = {
        {"!B & X | D => E <=> B", "(EQUIVALENCE (IMPLIES (OR (AND (NOT B) X) D) E) B)"},
        {"B => X => D", "(IMPLIES (IMPLIES B X) D)"},
        {"B | X & D", "(OR B (AND X D))"},
        {"B <=> X | D", "(EQUIVALENCE B (OR X D))"},
        {"!(B & X)", "(NOT (AND B X))"},
        {"1 - 2 + 3 == B", "(EQUALS (ADD (SUB 1 2) 3) B)"},
        {"2 * 3 + 4 > 1", "(GREATER (ADD (MUL 2 3) 4) 1)"},
        {"B * 2.5 / 5 >= 'x'", "(GREATER_EQUALS (DIV (MUL B 2.5) 5) x)"},
        {"\"B\" != (X - 1)", "(NOT_EQUALS B (SUB X 1))"},
        {"(B\n        | X)", "(OR B X)"},
    };
    for (const auto& [text, tree] : cases) EXPECT_EQ(first_constraint(text), tree) << text;
}

TEST(UvlBuilder, KeywordsNameFeaturesWhereNoKeywordFits) {
    // Each model is summed up as its features (non-Boolean type, abstract flag), then its
    // constraints, then the constraints it skipped.
    auto summary = [](const std::string& text) -> std::string {
        cv::start_capture();  // the skipped aggregate prints a warning
        auto b = build(text);
        cv::stop_capture();
        // A failed build becomes text as well, so a broken row is reported with its error and the
        // remaining rows still run.
        if (!b->model) return "<error: " + b->error + ">";
        std::string out;
        // Boolean is the default type and is left out: "Boolean:Integer" is a feature named
        // Boolean of type Integer, and "Real*" an abstract Boolean feature named Real.
        for (const auto& f : b->model->get_features())
            out += f->name + (f->type == "Boolean" ? "" : ":" + f->type) + (f->abstract ? "*" : "") + " ";
        out += "|";
        for (const auto& c : b->model->constraints) out += " " + c->expression->to_string();
        out += " |";
        for (const auto& s : b->model->skipped) out += " " + s.text;
        return out;
    };
    // Rows appended to this prefix need twelve blanks of indentation to become children of the
    // optional group.
    const std::string tree = "features\n    R\n        optional\n";
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Position decides how a keyword reads. In "Integer Boolean" the first word is the type and
    // the second the name, while "String" alone on its line is a name. In the same way sum is a
    // feature in "sum => len" but an aggregate in "sum(len) > 1", which is skipped.
    const Case cases[] = {
        {"'Type' as a feature, referenced in a constraint",
         tree + "            Type\n            Type_1\nconstraints\n    Type => Type_1\n",
         "R Type Type_1 | (IMPLIES Type Type_1) |"},
        {"type keywords as names beside typed features",
         tree + "            String\n            Integer Boolean\n            Real {abstract}\nconstraints\n"
                "    String | Boolean | Real\n",
         "R String Boolean:Integer Real* | (OR (OR String Boolean) Real) |"},
        {"a typed feature named like a keyword", tree + "            String Type\n",
         "R Type:String | |"},
        {"section and level keywords as names",
         tree + "            features\n            constraints\n            namespace\n            Arithmetic\n"
                "constraints\n    features & constraints => namespace\n",
         "R features constraints namespace Arithmetic | (IMPLIES (AND features constraints) namespace) |"},
        {"'cardinality' as a name, and as a feature cardinality",
         tree + "            cardinality\n            A cardinality [1..2]\n", "R cardinality A | |"},
        {"aggregate keywords as names; the aggregate still reads as one",
         tree + "            sum\n            len\nconstraints\n    sum => len\n    sum(len) > 1\n",
         "R sum len | (IMPLIES sum len) | sum(len) > 1"},
        {"a constraint attribute over keyword names",
         "features\n    R {constraint Type => String}\n        optional\n            Type\n            String\n",
         "R Type String | (IMPLIES Type String) |"},
        {"keyword attribute keys; 'abstract' with a quoted value is a string, not true",
         tree + "            A {Type 'x', Real 1.5, abstract \"true\"}\n"
                "            B {featureDescription__ \"D_1\", abstract}\n",
         "R A B* | |"},
        {"double-quoted values in vectors and nested attributes",
         tree + "            A {tags [\"x\", \"y\"], meta {note \"n\"}}\n", "R A | |"},
    };
    for (const Case& c : cases) EXPECT_EQ(summary(c.text), c.expected) << c.what;
}

TEST(UvlBuilder, DuplicateNamesLaterWins) {
    auto b = build("features\n    R\n        optional\n            A {abstract}\n            B\n"
                   "                optional\n                    A\n");
    ASSERT_TRUE(b->model);
    // Both features named A stay in the list, giving R, A, B, A; only the lookup by name settles
    // on the later one, which is not abstract.
    EXPECT_EQ(b->model->get_features().size(), 4u);
    EXPECT_FALSE(b->model->find_feature("A")->abstract);
}

// Lines count from 1 and columns from 0, so the x after four blanks on the third line is reported
// at 3:4, and the $ after "    A" at 2:5.
TEST(UvlBuilder, SyntaxErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"features\n    A\n    x\n", "Syntax error at line 3:4 - unexpected 'x'"},
        {"features\n", "Syntax error at line 2:0 - unexpected end of file"},
        {"features\n    A$\n", "Syntax error at line 2:5 - token recognition error at: '$'"},
        // Group keywords and literals are not names.
        {"features\n    mandatory\n", "Syntax error at line 2:4 - no viable alternative at input 'mandatory'"},
        {"features\n    R\n        optional\n            true\n",
         "Syntax error at line 4:12 - no viable alternative at input 'true'"},
        // A dot ends double-quoted text, in values as in names.
        {"features\n    A {abstract \"a.b\"}\n", "Syntax error at line 2:16 - token recognition error at: '\"a.'"},
        {"features\n    A {values [1]}\n", "Syntax error at line 2:14 - unexpected '[1]'"},
        {"  features\n    A\n", "Syntax error at line 1:2 - no viable alternative at input '  '"},
        // An escape sequence in the input must not reach the terminal.
        {"features\n    A\x1b[2J\n", "Syntax error at line 2:5 - token recognition error at: '\\x1b'"},
    };
    for (const auto& [text, message] : cases) {
        auto b = build(text);
        EXPECT_FALSE(b->model) << text;
        EXPECT_EQ(b->error, message) << text;
    }
    // Vectors with blanks or several values are fine.
    EXPECT_TRUE(build("features\n    A {values [ 1 ], w [1, 2]}\n")->model);
    // An unclosed indented block at the end of the input is closed by the lexer.
    EXPECT_TRUE(build("features\n    A\n        optional\n            B")->model);
}

TEST(UvlBuilder, DeepNestingIsRefused) {
    const int depth = 10000;
    // Indentation grows with depth, so the tree is kept shallower (tabs keep it small);
    // it is still far beyond the limit.
    std::string tree = "features\n";
    // Each round adds a feature and, four blanks deeper, its group keyword. Since every line
    // repeats the indentation so far, 600 rounds already take about 360,000 tabs, and 10,000
    // rounds would take about 100 million.
    for (int i = 0; i < 600; ++i) {
        tree += std::string(i + 1, '\t') + "F" + std::to_string(i) + "\n";
        tree += std::string(i + 1, '\t') + "    optional\n";
    }
    std::string parens = "features\n    A\nconstraints\n    " + std::string(depth, '(') + "A" +
                         std::string(depth, ')') + "\n";
    std::string nots = "features\n    A\nconstraints\n    " + std::string(depth, '!') + "A\n";
    // Feature nesting, parentheses and chained negations must each run into the limit and end in
    // an ordinary error without a model.
    for (const std::string& text : {tree, parens, nots}) {
        auto b = build(text);
        EXPECT_FALSE(b->model);
        EXPECT_NE(b->error.find("nested too deeply"), std::string::npos) << b->error;
    }
    // Moderate nesting is still accepted.
    EXPECT_EQ(first_constraint(std::string(100, '(') + "B" + std::string(100, ')')), "B");
}

TEST(UvlBuilder, TextFormsAndRelease) {
    auto b = build("features\n    Car\n        mandatory\n            Engine\n        [1..*]\n            A\n            B\n"
                   "constraints\n    A => !B\n");
    ASSERT_TRUE(b->model);
    EXPECT_EQ(b->model->to_string(),
              "FeatureModel:\n  Features: 4\n  Relations: 2\n  Constraints: 1\n\nFeature Tree:\n"
              "Car [mandatory] [1..-1]\n  Engine\n  A\n  B\n\nConstraints:\n"
              "  Constraint(Constraint_0: (IMPLIES A (NOT B)))\n");
    EXPECT_EQ(b->model->root->to_string(), "Feature(Car, 2 relation(s))");
    EXPECT_EQ(b->model->find_feature("A")->to_string(), "Feature(A, parent=Car)");

    // Parents and children refer to each other; releasing the model must free all of it.
    std::weak_ptr<Feature> root = b->model->root, leaf = b->model->find_feature("B");
    // The weak pointers above do not keep the features alive, and b is still in scope here, so the
    // features have to be freed by this call and not by the destruction of b. A shared pointer to
    // the root or to B held anywhere else would make the checks below fail.
    release_model(b->model);
    EXPECT_TRUE(root.expired());
    EXPECT_TRUE(leaf.expired());
}
