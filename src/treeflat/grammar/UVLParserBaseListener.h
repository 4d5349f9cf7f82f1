
// Generated from UVLParser.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"
#include "UVLParserListener.h"


/**
 * This class provides an empty implementation of UVLParserListener,
 * which can be extended to create a listener which only needs to handle a subset
 * of the available methods.
 */
class  UVLParserBaseListener : public UVLParserListener {
public:

  // Each callback has an empty body, so a subclass overrides just the events it needs and the
  // others do nothing. An empty callback does not prune the walk: ParseTreeWalker descends into
  // the children by itself, so nodes below a feature model are still reported when this pair is
  // left alone. For the same reason an override has no need to call the version here. The
  // parameter names are commented out because the bodies do not use them, which avoids
  // unused-parameter warnings.
  virtual void enterFeatureModel(UVLParser::FeatureModelContext * /*ctx*/) override { }
  virtual void exitFeatureModel(UVLParser::FeatureModelContext * /*ctx*/) override { }

  virtual void enterIncludes(UVLParser::IncludesContext * /*ctx*/) override { }
  virtual void exitIncludes(UVLParser::IncludesContext * /*ctx*/) override { }

  virtual void enterIncludeLine(UVLParser::IncludeLineContext * /*ctx*/) override { }
  virtual void exitIncludeLine(UVLParser::IncludeLineContext * /*ctx*/) override { }

  // The trailing underscore is part of the rule's name. ANTLR gives the parser a method named
  // after each rule, and a method called plain namespace could not compile, since that word is
  // reserved in C++.
  virtual void enterNamespace_(UVLParser::Namespace_Context * /*ctx*/) override { }
  virtual void exitNamespace_(UVLParser::Namespace_Context * /*ctx*/) override { }

  virtual void enterImports(UVLParser::ImportsContext * /*ctx*/) override { }
  virtual void exitImports(UVLParser::ImportsContext * /*ctx*/) override { }

  virtual void enterImportLine(UVLParser::ImportLineContext * /*ctx*/) override { }
  virtual void exitImportLine(UVLParser::ImportLineContext * /*ctx*/) override { }

  virtual void enterFeatures(UVLParser::FeaturesContext * /*ctx*/) override { }
  virtual void exitFeatures(UVLParser::FeaturesContext * /*ctx*/) override { }

  // An override must take exactly the context type shown. Writing override in the subclass turns a
  // wrong name or type into a compile error; without it, a slip such as
  // enterOrGroup(UVLParser::GroupSpecContext *) declares a new method that hides this one, and the
  // walk goes on calling the empty body.
  virtual void enterOrGroup(UVLParser::OrGroupContext * /*ctx*/) override { }
  virtual void exitOrGroup(UVLParser::OrGroupContext * /*ctx*/) override { }

  virtual void enterAlternativeGroup(UVLParser::AlternativeGroupContext * /*ctx*/) override { }
  virtual void exitAlternativeGroup(UVLParser::AlternativeGroupContext * /*ctx*/) override { }

  virtual void enterOptionalGroup(UVLParser::OptionalGroupContext * /*ctx*/) override { }
  virtual void exitOptionalGroup(UVLParser::OptionalGroupContext * /*ctx*/) override { }

  virtual void enterMandatoryGroup(UVLParser::MandatoryGroupContext * /*ctx*/) override { }
  virtual void exitMandatoryGroup(UVLParser::MandatoryGroupContext * /*ctx*/) override { }

  virtual void enterCardinalityGroup(UVLParser::CardinalityGroupContext * /*ctx*/) override { }
  virtual void exitCardinalityGroup(UVLParser::CardinalityGroupContext * /*ctx*/) override { }

  virtual void enterGroupSpec(UVLParser::GroupSpecContext * /*ctx*/) override { }
  virtual void exitGroupSpec(UVLParser::GroupSpecContext * /*ctx*/) override { }

  // Features nest through their groups, so a second enterFeature can arrive before the exitFeature
  // of the first. A listener that tracks the current feature needs a stack, pushed on enter and
  // popped on exit. For a feature A with a child B the events run enter A, enter B, exit B, exit
  // A; a single variable would still hold B when the next child of A is met.
  virtual void enterFeature(UVLParser::FeatureContext * /*ctx*/) override { }
  virtual void exitFeature(UVLParser::FeatureContext * /*ctx*/) override { }

  virtual void enterFeatureCardinality(UVLParser::FeatureCardinalityContext * /*ctx*/) override { }
  virtual void exitFeatureCardinality(UVLParser::FeatureCardinalityContext * /*ctx*/) override { }

  virtual void enterAttributes(UVLParser::AttributesContext * /*ctx*/) override { }
  virtual void exitAttributes(UVLParser::AttributesContext * /*ctx*/) override { }

  virtual void enterAttribute(UVLParser::AttributeContext * /*ctx*/) override { }
  virtual void exitAttribute(UVLParser::AttributeContext * /*ctx*/) override { }

  virtual void enterValueAttribute(UVLParser::ValueAttributeContext * /*ctx*/) override { }
  virtual void exitValueAttribute(UVLParser::ValueAttributeContext * /*ctx*/) override { }

  virtual void enterKey(UVLParser::KeyContext * /*ctx*/) override { }
  virtual void exitKey(UVLParser::KeyContext * /*ctx*/) override { }

  virtual void enterValue(UVLParser::ValueContext * /*ctx*/) override { }
  virtual void exitValue(UVLParser::ValueContext * /*ctx*/) override { }

  virtual void enterVector(UVLParser::VectorContext * /*ctx*/) override { }
  virtual void exitVector(UVLParser::VectorContext * /*ctx*/) override { }

  // Constraint nodes reach the same constraint callbacks wherever they sit in the tree. A listener
  // that must tell a constraint inside an attribute from one on a line of its own can set a marker
  // on enter here and clear it on exit.
  virtual void enterSingleConstraintAttribute(UVLParser::SingleConstraintAttributeContext * /*ctx*/) override { }
  virtual void exitSingleConstraintAttribute(UVLParser::SingleConstraintAttributeContext * /*ctx*/) override { }

  virtual void enterListConstraintAttribute(UVLParser::ListConstraintAttributeContext * /*ctx*/) override { }
  virtual void exitListConstraintAttribute(UVLParser::ListConstraintAttributeContext * /*ctx*/) override { }

  virtual void enterConstraintList(UVLParser::ConstraintListContext * /*ctx*/) override { }
  virtual void exitConstraintList(UVLParser::ConstraintListContext * /*ctx*/) override { }

  virtual void enterConstraints(UVLParser::ConstraintsContext * /*ctx*/) override { }
  virtual void exitConstraints(UVLParser::ConstraintsContext * /*ctx*/) override { }

  virtual void enterConstraintLine(UVLParser::ConstraintLineContext * /*ctx*/) override { }
  virtual void exitConstraintLine(UVLParser::ConstraintLineContext * /*ctx*/) override { }

  virtual void enterOrConstraint(UVLParser::OrConstraintContext * /*ctx*/) override { }
  virtual void exitOrConstraint(UVLParser::OrConstraintContext * /*ctx*/) override { }

  virtual void enterEquationConstraint(UVLParser::EquationConstraintContext * /*ctx*/) override { }
  virtual void exitEquationConstraint(UVLParser::EquationConstraintContext * /*ctx*/) override { }

  virtual void enterLiteralConstraint(UVLParser::LiteralConstraintContext * /*ctx*/) override { }
  virtual void exitLiteralConstraint(UVLParser::LiteralConstraintContext * /*ctx*/) override { }

  virtual void enterParenthesisConstraint(UVLParser::ParenthesisConstraintContext * /*ctx*/) override { }
  virtual void exitParenthesisConstraint(UVLParser::ParenthesisConstraintContext * /*ctx*/) override { }

  virtual void enterNotConstraint(UVLParser::NotConstraintContext * /*ctx*/) override { }
  virtual void exitNotConstraint(UVLParser::NotConstraintContext * /*ctx*/) override { }

  virtual void enterAndConstraint(UVLParser::AndConstraintContext * /*ctx*/) override { }
  virtual void exitAndConstraint(UVLParser::AndConstraintContext * /*ctx*/) override { }

  virtual void enterEquivalenceConstraint(UVLParser::EquivalenceConstraintContext * /*ctx*/) override { }
  virtual void exitEquivalenceConstraint(UVLParser::EquivalenceConstraintContext * /*ctx*/) override { }

  // Callbacks return nothing, so partial results have to live in the subclass, for instance on a
  // stack that each exit method reduces. The operands of an implication are not interchangeable:
  // the left one is finished and pushed first, so an exit override pops the right side first and
  // the left side second. Swapping the two would turn A => B into B => A.
  virtual void enterImplicationConstraint(UVLParser::ImplicationConstraintContext * /*ctx*/) override { }
  virtual void exitImplicationConstraint(UVLParser::ImplicationConstraintContext * /*ctx*/) override { }

  // The comparison names are not uniform: Equal here, but Equals in LowerEquals, GreaterEquals and
  // NotEquals. Overrides have to copy the spelling exactly.
  virtual void enterEqualEquation(UVLParser::EqualEquationContext * /*ctx*/) override { }
  virtual void exitEqualEquation(UVLParser::EqualEquationContext * /*ctx*/) override { }

  virtual void enterLowerEquation(UVLParser::LowerEquationContext * /*ctx*/) override { }
  virtual void exitLowerEquation(UVLParser::LowerEquationContext * /*ctx*/) override { }

  virtual void enterGreaterEquation(UVLParser::GreaterEquationContext * /*ctx*/) override { }
  virtual void exitGreaterEquation(UVLParser::GreaterEquationContext * /*ctx*/) override { }

  virtual void enterLowerEqualsEquation(UVLParser::LowerEqualsEquationContext * /*ctx*/) override { }
  virtual void exitLowerEqualsEquation(UVLParser::LowerEqualsEquationContext * /*ctx*/) override { }

  virtual void enterGreaterEqualsEquation(UVLParser::GreaterEqualsEquationContext * /*ctx*/) override { }
  virtual void exitGreaterEqualsEquation(UVLParser::GreaterEqualsEquationContext * /*ctx*/) override { }

  virtual void enterNotEqualsEquation(UVLParser::NotEqualsEquationContext * /*ctx*/) override { }
  virtual void exitNotEqualsEquation(UVLParser::NotEqualsEquationContext * /*ctx*/) override { }

  virtual void enterExpression(UVLParser::ExpressionContext * /*ctx*/) override { }
  virtual void exitExpression(UVLParser::ExpressionContext * /*ctx*/) override { }

  virtual void enterMultiplicativeExpr(UVLParser::MultiplicativeExprContext * /*ctx*/) override { }
  virtual void exitMultiplicativeExpr(UVLParser::MultiplicativeExprContext * /*ctx*/) override { }

  virtual void enterAddExpression(UVLParser::AddExpressionContext * /*ctx*/) override { }
  virtual void exitAddExpression(UVLParser::AddExpressionContext * /*ctx*/) override { }

  // Operand order matters here as well. For 7 - 2 a stack-based listener has pushed 7 and then 2
  // when exitSubExpression runs, so the first value popped is the right operand: 7 - 2 gives 5,
  // while taking them in popping order would give -5. Division needs the same care; addition and
  // multiplication do not show the mistake.
  virtual void enterSubExpression(UVLParser::SubExpressionContext * /*ctx*/) override { }
  virtual void exitSubExpression(UVLParser::SubExpressionContext * /*ctx*/) override { }

  virtual void enterPrimaryExpressionExpression(UVLParser::PrimaryExpressionExpressionContext * /*ctx*/) override { }
  virtual void exitPrimaryExpressionExpression(UVLParser::PrimaryExpressionExpressionContext * /*ctx*/) override { }

  virtual void enterDivExpression(UVLParser::DivExpressionContext * /*ctx*/) override { }
  virtual void exitDivExpression(UVLParser::DivExpressionContext * /*ctx*/) override { }

  virtual void enterMulExpression(UVLParser::MulExpressionContext * /*ctx*/) override { }
  virtual void exitMulExpression(UVLParser::MulExpressionContext * /*ctx*/) override { }

  virtual void enterFloatLiteralExpression(UVLParser::FloatLiteralExpressionContext * /*ctx*/) override { }
  virtual void exitFloatLiteralExpression(UVLParser::FloatLiteralExpressionContext * /*ctx*/) override { }

  // The callback hands over the tree node, not a number. Its text still has to be converted, and
  // the conversion can fail on input that parsed well: std::stoll, for example, throws
  // std::out_of_range for 9223372036854775808, one more than a 64-bit signed integer can hold.
  // ParseTreeWalker does not catch exceptions, so one thrown in a callback ends the walk and the
  // pending exit callbacks are not delivered.
  virtual void enterIntegerLiteralExpression(UVLParser::IntegerLiteralExpressionContext * /*ctx*/) override { }
  virtual void exitIntegerLiteralExpression(UVLParser::IntegerLiteralExpressionContext * /*ctx*/) override { }

  virtual void enterStringLiteralExpression(UVLParser::StringLiteralExpressionContext * /*ctx*/) override { }
  virtual void exitStringLiteralExpression(UVLParser::StringLiteralExpressionContext * /*ctx*/) override { }

  virtual void enterAggregateFunctionExpression(UVLParser::AggregateFunctionExpressionContext * /*ctx*/) override { }
  virtual void exitAggregateFunctionExpression(UVLParser::AggregateFunctionExpressionContext * /*ctx*/) override { }

  virtual void enterLiteralExpression(UVLParser::LiteralExpressionContext * /*ctx*/) override { }
  virtual void exitLiteralExpression(UVLParser::LiteralExpressionContext * /*ctx*/) override { }

  virtual void enterBracketExpression(UVLParser::BracketExpressionContext * /*ctx*/) override { }
  virtual void exitBracketExpression(UVLParser::BracketExpressionContext * /*ctx*/) override { }

  // SumAggregateFunctionExpression and SumAggregateFunction are separate node types with separate
  // callbacks, and so are the two Avg names. Overriding one pair does not receive the nodes of the
  // other, so choose by the context type whose children the override has to read.
  virtual void enterSumAggregateFunctionExpression(UVLParser::SumAggregateFunctionExpressionContext * /*ctx*/) override { }
  virtual void exitSumAggregateFunctionExpression(UVLParser::SumAggregateFunctionExpressionContext * /*ctx*/) override { }

  virtual void enterAvgAggregateFunctionExpression(UVLParser::AvgAggregateFunctionExpressionContext * /*ctx*/) override { }
  virtual void exitAvgAggregateFunctionExpression(UVLParser::AvgAggregateFunctionExpressionContext * /*ctx*/) override { }

  virtual void enterStringAggregateFunctionExpression(UVLParser::StringAggregateFunctionExpressionContext * /*ctx*/) override { }
  virtual void exitStringAggregateFunctionExpression(UVLParser::StringAggregateFunctionExpressionContext * /*ctx*/) override { }

  virtual void enterNumericAggregateFunctionExpression(UVLParser::NumericAggregateFunctionExpressionContext * /*ctx*/) override { }
  virtual void exitNumericAggregateFunctionExpression(UVLParser::NumericAggregateFunctionExpressionContext * /*ctx*/) override { }

  virtual void enterSumAggregateFunction(UVLParser::SumAggregateFunctionContext * /*ctx*/) override { }
  virtual void exitSumAggregateFunction(UVLParser::SumAggregateFunctionContext * /*ctx*/) override { }

  virtual void enterAvgAggregateFunction(UVLParser::AvgAggregateFunctionContext * /*ctx*/) override { }
  virtual void exitAvgAggregateFunction(UVLParser::AvgAggregateFunctionContext * /*ctx*/) override { }

  virtual void enterLengthAggregateFunction(UVLParser::LengthAggregateFunctionContext * /*ctx*/) override { }
  virtual void exitLengthAggregateFunction(UVLParser::LengthAggregateFunctionContext * /*ctx*/) override { }

  virtual void enterFloorAggregateFunction(UVLParser::FloorAggregateFunctionContext * /*ctx*/) override { }
  virtual void exitFloorAggregateFunction(UVLParser::FloorAggregateFunctionContext * /*ctx*/) override { }

  virtual void enterCeilAggregateFunction(UVLParser::CeilAggregateFunctionContext * /*ctx*/) override { }
  virtual void exitCeilAggregateFunction(UVLParser::CeilAggregateFunctionContext * /*ctx*/) override { }

  // Nodes are visited in source order without looking ahead. A table filled by enterFeature holds
  // just the features met so far, so a lookup made here can miss a name that is declared further
  // down. Lookups that need the whole model belong after the walk or in a second one.
  virtual void enterReference(UVLParser::ReferenceContext * /*ctx*/) override { }
  virtual void exitReference(UVLParser::ReferenceContext * /*ctx*/) override { }

  virtual void enterId(UVLParser::IdContext * /*ctx*/) override { }
  virtual void exitId(UVLParser::IdContext * /*ctx*/) override { }

  virtual void enterKeywordName(UVLParser::KeywordNameContext * /*ctx*/) override { }
  virtual void exitKeywordName(UVLParser::KeywordNameContext * /*ctx*/) override { }

  virtual void enterFeatureType(UVLParser::FeatureTypeContext * /*ctx*/) override { }
  virtual void exitFeatureType(UVLParser::FeatureTypeContext * /*ctx*/) override { }

  virtual void enterLanguageLevel(UVLParser::LanguageLevelContext * /*ctx*/) override { }
  virtual void exitLanguageLevel(UVLParser::LanguageLevelContext * /*ctx*/) override { }

  virtual void enterMajorLevel(UVLParser::MajorLevelContext * /*ctx*/) override { }
  virtual void exitMajorLevel(UVLParser::MajorLevelContext * /*ctx*/) override { }

  virtual void enterMinorLevel(UVLParser::MinorLevelContext * /*ctx*/) override { }
  virtual void exitMinorLevel(UVLParser::MinorLevelContext * /*ctx*/) override { }


  // These last four methods implement antlr4::tree::ParseTreeListener itself, which
  // UVLParserListener leaves abstract; without them this class could not be instantiated. The
  // enter hook runs before the specific enter method of the same node, so for an id node the order
  // is enterEveryRule, then enterId.
  virtual void enterEveryRule(antlr4::ParserRuleContext * /*ctx*/) override { }
  // Runs after the specific exit method, mirroring the enter side: exitId, then exitEveryRule.
  // State pushed in enterEveryRule is therefore still available in the specific enter and exit
  // methods and can be popped here.
  virtual void exitEveryRule(antlr4::ParserRuleContext * /*ctx*/) override { }
  // Called for each matched token in the tree, between the enter and exit calls of the rule node
  // that holds it.
  virtual void visitTerminal(antlr4::tree::TerminalNode * /*node*/) override { }
  // Receives the tokens that the parser's error recovery put into the tree. The walker sends such
  // a node here and not to visitTerminal, so a listener that overrides just visitTerminal does not
  // notice them.
  virtual void visitErrorNode(antlr4::tree::ErrorNode * /*node*/) override { }

};

