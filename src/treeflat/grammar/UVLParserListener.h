
// Generated from UVLParser.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"
#include "UVLParser.h"


/**
 * This interface defines an abstract listener for a parse tree produced by UVLParser.
 */
class  UVLParserListener : public antlr4::tree::ParseTreeListener {
public:

  // A context node reaches these methods by casting the listener it is given to UVLParserListener
  // and calling the method for its own type. A listener derived straight from ParseTreeListener
  // would thus get the general callbacks but none of these. All of them are pure virtual, so a
  // class that implements the interface directly must define every one, including the four
  // inherited from ParseTreeListener, before it can be instantiated.
  virtual void enterFeatureModel(UVLParser::FeatureModelContext *ctx) = 0;
  // An exit method runs once all children of the node have been entered and left, which makes it
  // the place to combine results gathered below. In a walk over a finished tree the children can
  // already be read on enter; when the listener is attached to a running parser they are not there
  // until exit.
  virtual void exitFeatureModel(UVLParser::FeatureModelContext *ctx) = 0;

  virtual void enterIncludes(UVLParser::IncludesContext *ctx) = 0;
  virtual void exitIncludes(UVLParser::IncludesContext *ctx) = 0;

  virtual void enterIncludeLine(UVLParser::IncludeLineContext *ctx) = 0;
  virtual void exitIncludeLine(UVLParser::IncludeLineContext *ctx) = 0;

  virtual void enterNamespace_(UVLParser::Namespace_Context *ctx) = 0;
  virtual void exitNamespace_(UVLParser::Namespace_Context *ctx) = 0;

  virtual void enterImports(UVLParser::ImportsContext *ctx) = 0;
  virtual void exitImports(UVLParser::ImportsContext *ctx) = 0;

  virtual void enterImportLine(UVLParser::ImportLineContext *ctx) = 0;
  virtual void exitImportLine(UVLParser::ImportLineContext *ctx) = 0;

  virtual void enterFeatures(UVLParser::FeaturesContext *ctx) = 0;
  virtual void exitFeatures(UVLParser::FeaturesContext *ctx) = 0;

  // No callback covers groups as a whole. Code that must act on every group kind has to implement
  // the or, alternative, optional, mandatory and cardinality pairs, usually by forwarding them to
  // one helper.
  virtual void enterOrGroup(UVLParser::OrGroupContext *ctx) = 0;
  virtual void exitOrGroup(UVLParser::OrGroupContext *ctx) = 0;

  virtual void enterAlternativeGroup(UVLParser::AlternativeGroupContext *ctx) = 0;
  virtual void exitAlternativeGroup(UVLParser::AlternativeGroupContext *ctx) = 0;

  virtual void enterOptionalGroup(UVLParser::OptionalGroupContext *ctx) = 0;
  virtual void exitOptionalGroup(UVLParser::OptionalGroupContext *ctx) = 0;

  virtual void enterMandatoryGroup(UVLParser::MandatoryGroupContext *ctx) = 0;
  virtual void exitMandatoryGroup(UVLParser::MandatoryGroupContext *ctx) = 0;

  virtual void enterCardinalityGroup(UVLParser::CardinalityGroupContext *ctx) = 0;
  virtual void exitCardinalityGroup(UVLParser::CardinalityGroupContext *ctx) = 0;

  virtual void enterGroupSpec(UVLParser::GroupSpecContext *ctx) = 0;
  virtual void exitGroupSpec(UVLParser::GroupSpecContext *ctx) = 0;

  // The context pointers belong to the parser that built the tree and stay valid no longer than it
  // does. A listener that keeps data beyond the parser's lifetime must copy out the names and
  // positions it needs, and it must not delete a context.
  virtual void enterFeature(UVLParser::FeatureContext *ctx) = 0;
  virtual void exitFeature(UVLParser::FeatureContext *ctx) = 0;

  // Fires just when the tree holds such a node, so its absence is not signalled. Anything
  // remembered here has to be reset for each feature, or a feature without a cardinality would
  // inherit the value of an earlier one.
  virtual void enterFeatureCardinality(UVLParser::FeatureCardinalityContext *ctx) = 0;
  virtual void exitFeatureCardinality(UVLParser::FeatureCardinalityContext *ctx) = 0;

  virtual void enterAttributes(UVLParser::AttributesContext *ctx) = 0;
  virtual void exitAttributes(UVLParser::AttributesContext *ctx) = 0;

  virtual void enterAttribute(UVLParser::AttributeContext *ctx) = 0;
  virtual void exitAttribute(UVLParser::AttributeContext *ctx) = 0;

  virtual void enterValueAttribute(UVLParser::ValueAttributeContext *ctx) = 0;
  virtual void exitValueAttribute(UVLParser::ValueAttributeContext *ctx) = 0;

  // Accessors on a context return nullptr when the requested child is absent. That can happen
  // after a syntax error too, because error recovery still produces a tree, so a child should be
  // tested before it is used.
  virtual void enterKey(UVLParser::KeyContext *ctx) = 0;
  virtual void exitKey(UVLParser::KeyContext *ctx) = 0;

  virtual void enterValue(UVLParser::ValueContext *ctx) = 0;
  virtual void exitValue(UVLParser::ValueContext *ctx) = 0;

  virtual void enterVector(UVLParser::VectorContext *ctx) = 0;
  virtual void exitVector(UVLParser::VectorContext *ctx) = 0;

  virtual void enterSingleConstraintAttribute(UVLParser::SingleConstraintAttributeContext *ctx) = 0;
  virtual void exitSingleConstraintAttribute(UVLParser::SingleConstraintAttributeContext *ctx) = 0;

  virtual void enterListConstraintAttribute(UVLParser::ListConstraintAttributeContext *ctx) = 0;
  virtual void exitListConstraintAttribute(UVLParser::ListConstraintAttributeContext *ctx) = 0;

  virtual void enterConstraintList(UVLParser::ConstraintListContext *ctx) = 0;
  virtual void exitConstraintList(UVLParser::ConstraintListContext *ctx) = 0;

  virtual void enterConstraints(UVLParser::ConstraintsContext *ctx) = 0;
  virtual void exitConstraints(UVLParser::ConstraintsContext *ctx) = 0;

  // The start token of the context gives the line, counted from 1 as in ClauseSource::line,
  // whereas its column counts from 0. getText() joins the tokens in the tree without the skipped
  // blanks between them: a constraint written as A & !B comes back as A&!B. To keep the original
  // spacing, read the interval between the start and stop tokens from the input stream.
  virtual void enterConstraintLine(UVLParser::ConstraintLineContext *ctx) = 0;
  virtual void exitConstraintLine(UVLParser::ConstraintLineContext *ctx) = 0;

  virtual void enterOrConstraint(UVLParser::OrConstraintContext *ctx) = 0;
  virtual void exitOrConstraint(UVLParser::OrConstraintContext *ctx) = 0;

  virtual void enterEquationConstraint(UVLParser::EquationConstraintContext *ctx) = 0;
  virtual void exitEquationConstraint(UVLParser::EquationConstraintContext *ctx) = 0;

  virtual void enterLiteralConstraint(UVLParser::LiteralConstraintContext *ctx) = 0;
  virtual void exitLiteralConstraint(UVLParser::LiteralConstraintContext *ctx) = 0;

  // The nesting of the tree already expresses the grouping, so a listener that evaluates on a
  // stack can leave the inner result where it is. One that writes the constraint out again must
  // emit the brackets itself.
  virtual void enterParenthesisConstraint(UVLParser::ParenthesisConstraintContext *ctx) = 0;
  virtual void exitParenthesisConstraint(UVLParser::ParenthesisConstraintContext *ctx) = 0;

  // A negation has one operand, so an exit method replaces the top of a result stack instead of
  // joining two entries. For A & !B the stack goes from A to A, B, then A, !B, and
  // exitAndConstraint finally joins both.
  virtual void enterNotConstraint(UVLParser::NotConstraintContext *ctx) = 0;
  virtual void exitNotConstraint(UVLParser::NotConstraintContext *ctx) = 0;

  virtual void enterAndConstraint(UVLParser::AndConstraintContext *ctx) = 0;
  virtual void exitAndConstraint(UVLParser::AndConstraintContext *ctx) = 0;

  virtual void enterEquivalenceConstraint(UVLParser::EquivalenceConstraintContext *ctx) = 0;
  virtual void exitEquivalenceConstraint(UVLParser::EquivalenceConstraintContext *ctx) = 0;

  virtual void enterImplicationConstraint(UVLParser::ImplicationConstraintContext *ctx) = 0;
  virtual void exitImplicationConstraint(UVLParser::ImplicationConstraintContext *ctx) = 0;

  // Each of the six comparison operators has its own node type, so the operator is known from the
  // method called and need not be read from a token. A listener that handles some of them silently
  // ignores the rest if it derives from UVLParserBaseListener.
  virtual void enterEqualEquation(UVLParser::EqualEquationContext *ctx) = 0;
  virtual void exitEqualEquation(UVLParser::EqualEquationContext *ctx) = 0;

  virtual void enterLowerEquation(UVLParser::LowerEquationContext *ctx) = 0;
  virtual void exitLowerEquation(UVLParser::LowerEquationContext *ctx) = 0;

  virtual void enterGreaterEquation(UVLParser::GreaterEquationContext *ctx) = 0;
  virtual void exitGreaterEquation(UVLParser::GreaterEquationContext *ctx) = 0;

  virtual void enterLowerEqualsEquation(UVLParser::LowerEqualsEquationContext *ctx) = 0;
  virtual void exitLowerEqualsEquation(UVLParser::LowerEqualsEquationContext *ctx) = 0;

  virtual void enterGreaterEqualsEquation(UVLParser::GreaterEqualsEquationContext *ctx) = 0;
  virtual void exitGreaterEqualsEquation(UVLParser::GreaterEqualsEquationContext *ctx) = 0;

  virtual void enterNotEqualsEquation(UVLParser::NotEqualsEquationContext *ctx) = 0;
  virtual void exitNotEqualsEquation(UVLParser::NotEqualsEquationContext *ctx) = 0;

  virtual void enterExpression(UVLParser::ExpressionContext *ctx) = 0;
  virtual void exitExpression(UVLParser::ExpressionContext *ctx) = 0;

  // Products and quotients arrive through MulExpression and DivExpression, which are different
  // node types. An override of this pair does not see them.
  virtual void enterMultiplicativeExpr(UVLParser::MultiplicativeExprContext *ctx) = 0;
  virtual void exitMultiplicativeExpr(UVLParser::MultiplicativeExprContext *ctx) = 0;

  virtual void enterAddExpression(UVLParser::AddExpressionContext *ctx) = 0;
  virtual void exitAddExpression(UVLParser::AddExpressionContext *ctx) = 0;

  virtual void enterSubExpression(UVLParser::SubExpressionContext *ctx) = 0;
  virtual void exitSubExpression(UVLParser::SubExpressionContext *ctx) = 0;

  virtual void enterPrimaryExpressionExpression(UVLParser::PrimaryExpressionExpressionContext *ctx) = 0;
  virtual void exitPrimaryExpressionExpression(UVLParser::PrimaryExpressionExpressionContext *ctx) = 0;

  virtual void enterDivExpression(UVLParser::DivExpressionContext *ctx) = 0;
  virtual void exitDivExpression(UVLParser::DivExpressionContext *ctx) = 0;

  virtual void enterMulExpression(UVLParser::MulExpressionContext *ctx) = 0;
  virtual void exitMulExpression(UVLParser::MulExpressionContext *ctx) = 0;

  virtual void enterFloatLiteralExpression(UVLParser::FloatLiteralExpressionContext *ctx) = 0;
  virtual void exitFloatLiteralExpression(UVLParser::FloatLiteralExpressionContext *ctx) = 0;

  virtual void enterIntegerLiteralExpression(UVLParser::IntegerLiteralExpressionContext *ctx) = 0;
  virtual void exitIntegerLiteralExpression(UVLParser::IntegerLiteralExpressionContext *ctx) = 0;

  virtual void enterStringLiteralExpression(UVLParser::StringLiteralExpressionContext *ctx) = 0;
  virtual void exitStringLiteralExpression(UVLParser::StringLiteralExpressionContext *ctx) = 0;

  virtual void enterAggregateFunctionExpression(UVLParser::AggregateFunctionExpressionContext *ctx) = 0;
  virtual void exitAggregateFunctionExpression(UVLParser::AggregateFunctionExpressionContext *ctx) = 0;

  virtual void enterLiteralExpression(UVLParser::LiteralExpressionContext *ctx) = 0;
  virtual void exitLiteralExpression(UVLParser::LiteralExpressionContext *ctx) = 0;

  virtual void enterBracketExpression(UVLParser::BracketExpressionContext *ctx) = 0;
  virtual void exitBracketExpression(UVLParser::BracketExpressionContext *ctx) = 0;

  virtual void enterSumAggregateFunctionExpression(UVLParser::SumAggregateFunctionExpressionContext *ctx) = 0;
  virtual void exitSumAggregateFunctionExpression(UVLParser::SumAggregateFunctionExpressionContext *ctx) = 0;

  virtual void enterAvgAggregateFunctionExpression(UVLParser::AvgAggregateFunctionExpressionContext *ctx) = 0;
  virtual void exitAvgAggregateFunctionExpression(UVLParser::AvgAggregateFunctionExpressionContext *ctx) = 0;

  virtual void enterStringAggregateFunctionExpression(UVLParser::StringAggregateFunctionExpressionContext *ctx) = 0;
  virtual void exitStringAggregateFunctionExpression(UVLParser::StringAggregateFunctionExpressionContext *ctx) = 0;

  virtual void enterNumericAggregateFunctionExpression(UVLParser::NumericAggregateFunctionExpressionContext *ctx) = 0;
  virtual void exitNumericAggregateFunctionExpression(UVLParser::NumericAggregateFunctionExpressionContext *ctx) = 0;

  virtual void enterSumAggregateFunction(UVLParser::SumAggregateFunctionContext *ctx) = 0;
  virtual void exitSumAggregateFunction(UVLParser::SumAggregateFunctionContext *ctx) = 0;

  virtual void enterAvgAggregateFunction(UVLParser::AvgAggregateFunctionContext *ctx) = 0;
  virtual void exitAvgAggregateFunction(UVLParser::AvgAggregateFunctionContext *ctx) = 0;

  // Length, Floor and Ceil have no counterpart ending in Expression, unlike Sum and Avg, while
  // String and Numeric appear just in the Expression form.
  virtual void enterLengthAggregateFunction(UVLParser::LengthAggregateFunctionContext *ctx) = 0;
  virtual void exitLengthAggregateFunction(UVLParser::LengthAggregateFunctionContext *ctx) = 0;

  virtual void enterFloorAggregateFunction(UVLParser::FloorAggregateFunctionContext *ctx) = 0;
  virtual void exitFloorAggregateFunction(UVLParser::FloorAggregateFunctionContext *ctx) = 0;

  virtual void enterCeilAggregateFunction(UVLParser::CeilAggregateFunctionContext *ctx) = 0;
  virtual void exitCeilAggregateFunction(UVLParser::CeilAggregateFunctionContext *ctx) = 0;

  virtual void enterReference(UVLParser::ReferenceContext *ctx) = 0;
  virtual void exitReference(UVLParser::ReferenceContext *ctx) = 0;

  virtual void enterId(UVLParser::IdContext *ctx) = 0;
  virtual void exitId(UVLParser::IdContext *ctx) = 0;

  virtual void enterKeywordName(UVLParser::KeywordNameContext *ctx) = 0;
  virtual void exitKeywordName(UVLParser::KeywordNameContext *ctx) = 0;

  virtual void enterFeatureType(UVLParser::FeatureTypeContext *ctx) = 0;
  virtual void exitFeatureType(UVLParser::FeatureTypeContext *ctx) = 0;

  virtual void enterLanguageLevel(UVLParser::LanguageLevelContext *ctx) = 0;
  virtual void exitLanguageLevel(UVLParser::LanguageLevelContext *ctx) = 0;

  virtual void enterMajorLevel(UVLParser::MajorLevelContext *ctx) = 0;
  virtual void exitMajorLevel(UVLParser::MajorLevelContext *ctx) = 0;

  // The method set follows the grammar's rules and alternative labels, so changes belong in
  // UVLParser.g4, since regenerating overwrites edits made here. After a new rule, direct
  // implementers of this interface stop compiling until they add its pair, but subclasses of
  // UVLParserBaseListener still compile and skip the new node without notice.
  virtual void enterMinorLevel(UVLParser::MinorLevelContext *ctx) = 0;
  virtual void exitMinorLevel(UVLParser::MinorLevelContext *ctx) = 0;


};

