// Parsing a UVL text and building the feature model from its parse tree.
#pragma once

#include <cstdint>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "antlr4-runtime.h"
#include "treeflat/feature_model.h"
#include "treeflat/grammar/UVLLexer.h"
#include "treeflat/grammar/UVLParser.h"
#include "treeflat/grammar/UVLParserBaseListener.h"

namespace treeflat {

// Deeper nesting of parser rules (features, groups, brackets, operators) is refused so
// that neither the parser nor the walks over its tree can exhaust the stack.
constexpr int kMaxParseDepth = 1000;

}  // namespace treeflat

// Keeps the first error of a parse as one message for the user; never prints.
class CustomErrorListener : public antlr4::BaseErrorListener {
public:
    explicit CustomErrorListener(std::string& error_text) : error_text(error_text) {}

    void syntaxError(antlr4::Recognizer* recognizer, antlr4::Token* offending_symbol, size_t line,
                     size_t char_position_in_line, const std::string& msg, std::exception_ptr e) override;

    std::string& error_text;
};

// The objects of one parse, kept together because the tree points into all of them.
class UvlParse {
public:
    explicit UvlParse(const std::string& text);

    antlr4::ANTLRInputStream input;
    UVLLexer lexer;
    antlr4::CommonTokenStream tokens;
    UVLParser parser;
};

// Runs the start rule with the bail-out strategy. Returns the tree, or nullptr with the
// message in error_text.
UVLParser::FeatureModelContext* parse_uvl(UvlParse& parse, std::string& error_text);

class FeatureModelBuilder : public UVLParserBaseListener {
public:
    FeatureModelBuilder() = default;

    std::shared_ptr<FeatureModel> get_feature_model() const { return model; }

    void enterFeature(UVLParser::FeatureContext* ctx) override;
    void exitFeature(UVLParser::FeatureContext* ctx) override;
    void exitOrGroup(UVLParser::OrGroupContext* ctx) override;
    void exitAlternativeGroup(UVLParser::AlternativeGroupContext* ctx) override;
    void exitOptionalGroup(UVLParser::OptionalGroupContext* ctx) override;
    void exitMandatoryGroup(UVLParser::MandatoryGroupContext* ctx) override;
    void exitCardinalityGroup(UVLParser::CardinalityGroupContext* ctx) override;
    void exitFeatures(UVLParser::FeaturesContext* ctx) override;

    void enterConstraintLine(UVLParser::ConstraintLineContext* ctx) override;
    void exitConstraintLine(UVLParser::ConstraintLineContext* ctx) override;
    void exitSingleConstraintAttribute(UVLParser::SingleConstraintAttributeContext* ctx) override;
    void exitListConstraintAttribute(UVLParser::ListConstraintAttributeContext* ctx) override;

    void exitLiteralConstraint(UVLParser::LiteralConstraintContext* ctx) override;
    void exitLiteralExpression(UVLParser::LiteralExpressionContext* ctx) override;
    void exitIntegerLiteralExpression(UVLParser::IntegerLiteralExpressionContext* ctx) override;
    void exitFloatLiteralExpression(UVLParser::FloatLiteralExpressionContext* ctx) override;
    void exitStringLiteralExpression(UVLParser::StringLiteralExpressionContext* ctx) override;
    void exitNotConstraint(UVLParser::NotConstraintContext* ctx) override;
    void exitAndConstraint(UVLParser::AndConstraintContext* ctx) override;
    void exitOrConstraint(UVLParser::OrConstraintContext* ctx) override;
    void exitImplicationConstraint(UVLParser::ImplicationConstraintContext* ctx) override;
    void exitEquivalenceConstraint(UVLParser::EquivalenceConstraintContext* ctx) override;
    void exitEqualEquation(UVLParser::EqualEquationContext* ctx) override;
    void exitNotEqualsEquation(UVLParser::NotEqualsEquationContext* ctx) override;
    void exitLowerEquation(UVLParser::LowerEquationContext* ctx) override;
    void exitLowerEqualsEquation(UVLParser::LowerEqualsEquationContext* ctx) override;
    void exitGreaterEquation(UVLParser::GreaterEquationContext* ctx) override;
    void exitGreaterEqualsEquation(UVLParser::GreaterEqualsEquationContext* ctx) override;
    void exitAddExpression(UVLParser::AddExpressionContext* ctx) override;
    void exitSubExpression(UVLParser::SubExpressionContext* ctx) override;
    void exitMulExpression(UVLParser::MulExpressionContext* ctx) override;
    void exitDivExpression(UVLParser::DivExpressionContext* ctx) override;

    static std::string get_reference_name(UVLParser::ReferenceContext* reference);
    // "[1..3]" -> (1, 3); "[2]" -> (2, 2); "[0..*]" -> (0, -1). Throws the standard
    // conversion errors for numbers that do not convert.
    static std::pair<int32_t, int32_t> parse_cardinality(const std::string& text);
    // The constraint's text as written (blanks and comments inside kept) and its line.
    static std::pair<std::string, int32_t> source_text(antlr4::ParserRuleContext* context);

    std::shared_ptr<FeatureModel> model;
    std::shared_ptr<Feature> current_feature;
    std::vector<std::shared_ptr<Feature>> feature_stack;
    std::vector<std::shared_ptr<ASTNode>> expr_stack;
    int32_t constraint_counter = 0;
    bool unsupported = false;
    std::vector<std::shared_ptr<Constraint>> pending_constraints;
    std::vector<FeatureModel::SkippedConstraint> pending_skipped;
    std::vector<FeatureModel::FeatureCardinality> pending_cardinalities;

private:
    std::vector<std::shared_ptr<Feature>> collect_children(UVLParser::GroupSpecContext* group_spec);
    std::shared_ptr<Feature> group_parent() const;
    void collect_attribute_constraints(const std::vector<UVLParser::ConstraintContext*>& list);
    void push_binary(ASTOperation operation);
};

// Walks a parse tree without recursion.
void walk_tree(antlr4::tree::ParseTreeListener& listener, antlr4::tree::ParseTree* tree);
