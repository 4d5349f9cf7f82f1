
// Generated from UVLParser.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"




// Turns a stream of UVL tokens into a typed parse tree of a feature model: namespace, includes,
// imports, feature tree and constraints. A full parse starts at featureModel() and descends
// through one method per grammar rule, each consuming tokens from the common stream position and
// returning a context node whose accessors look up that node's direct children. Consumers then
// walk the finished tree with a listener, which the nodes call through enterRule and exitRule.
// Prediction tables are static and shared between parser instances, whereas the nodes belong to
// the parser that created them. Syntax changes belong in UVLParser.g4, followed by regeneration.
class  UVLParser : public antlr4::Parser {
public:
  // The lexer and the serialized ATN both refer to tokens by these numbers, so renumbering an
  // entry here alone would make the parser match the wrong tokens. Several names form pairs that
  // are easy to mix up: INTEGER_KEY (22) is the keyword while INTEGER (56) is a literal value, and
  // the same split holds for STRING_KEY (20) and STRING (62), BOOLEAN_KEY (21) and BOOLEAN (57),
  // and CARDINALITY_KEY (19) and CARDINALITY (39).
  enum {
    OPEN_PAREN = 1, CLOSE_PAREN = 2, OPEN_BRACK = 3, CLOSE_BRACK = 4, OPEN_BRACE = 5, 
    CLOSE_BRACE = 6, OPEN_COMMENT = 7, CLOSE_COMMENT = 8, NEWLINE = 9, INDENT = 10, 
    DEDENT = 11, INCLUDE_KEY = 12, FEATURES_KEY = 13, IMPORTS_KEY = 14, 
    NAMESPACE_KEY = 15, AS_KEY = 16, CONSTRAINT_KEY = 17, CONSTRAINTS_KEY = 18, 
    CARDINALITY_KEY = 19, STRING_KEY = 20, BOOLEAN_KEY = 21, INTEGER_KEY = 22, 
    REAL_KEY = 23, LEN_KEY = 24, SUM_KEY = 25, AVG_KEY = 26, FLOOR_KEY = 27, 
    CEIL_KEY = 28, TYPE_KEY = 29, ARITHMETIC_KEY = 30, GROUP_CARDINALITY_KEY = 31, 
    FEATURE_CARDINALITY_KEY = 32, AGGREGATE_KEY = 33, STRING_CONSTRAINTS_KEY = 34, 
    ORGROUP = 35, ALTERNATIVE = 36, OPTIONAL = 37, MANDATORY = 38, CARDINALITY = 39, 
    NOT = 40, AND = 41, OR = 42, EQUIVALENCE = 43, IMPLICATION = 44, EQUAL = 45, 
    LOWER = 46, LOWER_EQUALS = 47, GREATER = 48, GREATER_EQUALS = 49, NOT_EQUALS = 50, 
    DIV = 51, MUL = 52, ADD = 53, SUB = 54, FLOAT = 55, INTEGER = 56, BOOLEAN = 57, 
    COMMA = 58, DOT = 59, ID_NOT_STRICT = 60, ID_STRICT = 61, STRING = 62, 
    SKIP_ = 63
  };

  // Rule numbers are positions in _ruleNames and are also what getRuleIndex() returns and
  // sempred() receives, so they must stay dense, zero-based and in grammar order. For instance, a
  // node reporting 21 comes from the constraint rule, and the same 21 selects constraintSempred()
  // during prediction.
  enum {
    RuleFeatureModel = 0, RuleIncludes = 1, RuleIncludeLine = 2, RuleNamespace_ = 3, 
    RuleImports = 4, RuleImportLine = 5, RuleFeatures = 6, RuleGroup = 7, 
    RuleGroupSpec = 8, RuleFeature = 9, RuleFeatureCardinality = 10, RuleAttributes = 11, 
    RuleAttribute = 12, RuleValueAttribute = 13, RuleKey = 14, RuleValue = 15, 
    RuleVector = 16, RuleConstraintAttribute = 17, RuleConstraintList = 18, 
    RuleConstraints = 19, RuleConstraintLine = 20, RuleConstraint = 21, 
    RuleEquation = 22, RuleExpression = 23, RuleAdditiveExpression = 24, 
    RuleMultiplicativeExpression = 25, RulePrimaryExpression = 26, RuleAggregateFunction = 27, 
    RuleSumAggregateFunction = 28, RuleAvgAggregateFunction = 29, RuleStringAggregateFunction = 30, 
    RuleNumericAggregateFunction = 31, RuleReference = 32, RuleId = 33, 
    RuleKeywordName = 34, RuleFeatureType = 35, RuleLanguageLevel = 36, 
    RuleMajorLevel = 37, RuleMinorLevel = 38
  };

  // The parser stores the token stream pointer without taking ownership, so the stream, and the
  // lexer feeding it, must outlive both the parser and later reads of token text from the tree.
  // The constructor also ties a prediction simulator to the static ATN and DFA tables.
  UVLParser(antlr4::TokenStream *input);
  // Destroying the parser releases the context nodes it has handed out, so no pointer obtained
  // from a rule method or an accessor may be used afterwards. Copy what you need out of the tree,
  // or keep the parser alive next to it.
  ~UVLParser();

  virtual std::string getGrammarFileName() const override;
  // Returns the static ATN, so parser instances share one automaton. It is filled in by
  // Initializer during static initialization.
  virtual const antlr4::atn::ATN& getATN() const override { return _atn; };
  virtual const std::vector<std::string>& getTokenNames() const override { return _tokenNames; }; // deprecated: use vocabulary instead.
  virtual const std::vector<std::string>& getRuleNames() const override;
  // A const method can hand out a non-const reference here because the vocabulary is a static
  // member and not part of the object's state. Changes made through the reference would therefore
  // affect the other parser instances too.
  virtual antlr4::dfa::Vocabulary& getVocabulary() const override;


  // The node types refer to each other in cycles, so they must be declared before the first
  // definition: a feature holds groups, a group holds a group spec, and a group spec holds
  // features again. Values, vectors and attribute blocks form similar cycles.
  class FeatureModelContext;
  class IncludesContext;
  class IncludeLineContext;
  class Namespace_Context;
  class ImportsContext;
  class ImportLineContext;
  class FeaturesContext;
  class GroupContext;
  class GroupSpecContext;
  class FeatureContext;
  class FeatureCardinalityContext;
  class AttributesContext;
  class AttributeContext;
  class ValueAttributeContext;
  class KeyContext;
  class ValueContext;
  class VectorContext;
  class ConstraintAttributeContext;
  class ConstraintListContext;
  class ConstraintsContext;
  class ConstraintLineContext;
  class ConstraintContext;
  class EquationContext;
  class ExpressionContext;
  class AdditiveExpressionContext;
  class MultiplicativeExpressionContext;
  class PrimaryExpressionContext;
  class AggregateFunctionContext;
  class SumAggregateFunctionContext;
  class AvgAggregateFunctionContext;
  class StringAggregateFunctionContext;
  class NumericAggregateFunctionContext;
  class ReferenceContext;
  class IdContext;
  class KeywordNameContext;
  class FeatureTypeContext;
  class LanguageLevelContext;
  class MajorLevelContext;
  class MinorLevelContext; 

  // Root of a complete parse. The sections are looked up among the direct children, so an accessor
  // returns null when its section was not parsed; callers must test each pointer before
  // descending.
  class  FeatureModelContext : public antlr4::ParserRuleContext {
  public:
    // The parent is the node of the rule that was active at the call and is null when application
    // code calls the rule method directly. The invoking state records where in the ATN the call
    // came from, which prediction and error recovery use to work out what may follow this rule.
    FeatureModelContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *EOF();
    // The trailing underscore comes from the rule name namespace_; plain namespace is a reserved
    // word in C++ and could not name a method.
    Namespace_Context *namespace_();
    // Collects the line breaks that sit directly under the root, between sections. Line breaks
    // inside a section belong to that section's own nodes and do not show up here.
    std::vector<antlr4::tree::TerminalNode *> NEWLINE();
    // The index is zero-based over the direct NEWLINE children, and an index past the last one
    // yields null instead of throwing. The other indexed accessors in this class behave the same
    // way.
    antlr4::tree::TerminalNode* NEWLINE(size_t i);
    IncludesContext *includes();
    ImportsContext *imports();
    FeaturesContext *features();
    ConstraintsContext *constraints();

    // ParseTreeWalker calls this before visiting the node's children and exitRule after them. A
    // listener that needs results from child nodes, such as the value of a subexpression, must
    // therefore do its work on exit.
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  // Entry point for whole documents. The rule ends with EOF, so leftover input is reported as a
  // syntax error; calling an inner rule such as features() directly simply stops where that rule
  // ends. Syntax errors are reported to the error listeners and recovered from, so a node comes
  // back even for broken input, and getNumberOfSyntaxErrors() tells whether the tree can be relied
  // on. A second call continues from the current stream position, so reset the parser before
  // parsing again.
  FeatureModelContext* featureModel();

  // Like the other indented sections, this one is delimited by INDENT and DEDENT tokens. The
  // parser does not inspect whitespace itself, so the token source must turn changes of
  // indentation into balanced pairs of these tokens or the block will not match.
  class  IncludesContext : public antlr4::ParserRuleContext {
  public:
    IncludesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *INCLUDE_KEY();
    antlr4::tree::TerminalNode *NEWLINE();
    antlr4::tree::TerminalNode *INDENT();
    antlr4::tree::TerminalNode *DEDENT();
    // Returns the lines in source order and builds a fresh vector on each call, so keep the result
    // in a local variable when looping. The vector is empty, not null, when the section has no
    // lines.
    std::vector<IncludeLineContext *> includeLine();
    IncludeLineContext* includeLine(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  IncludesContext* includes();

  // One include line wraps a single language level, whose parts are split further in
  // LanguageLevelContext.
  class  IncludeLineContext : public antlr4::ParserRuleContext {
  public:
    IncludeLineContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    LanguageLevelContext *languageLevel();
    antlr4::tree::TerminalNode *NEWLINE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  IncludeLineContext* includeLine();

  // The namespace is a full reference, so it may consist of several ids joined by dots. Use the
  // ids of the ReferenceContext instead of assuming a single identifier.
  class  Namespace_Context : public antlr4::ParserRuleContext {
  public:
    Namespace_Context(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *NAMESPACE_KEY();
    ReferenceContext *reference();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  Namespace_Context* namespace_();

  class  ImportsContext : public antlr4::ParserRuleContext {
  public:
    ImportsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *IMPORTS_KEY();
    antlr4::tree::TerminalNode *NEWLINE();
    antlr4::tree::TerminalNode *INDENT();
    antlr4::tree::TerminalNode *DEDENT();
    std::vector<ImportLineContext *> importLine();
    ImportLineContext* importLine(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ImportsContext* imports();

  // An import names a reference and may give it a second name after AS_KEY. The two labelled
  // fields separate the roles that the plain reference() list only distinguishes by position.
  class  ImportLineContext : public antlr4::ParserRuleContext {
  public:
    // Set by importLine() as it parses, and the same node as reference(0). It stays null if
    // parsing failed before the reference was reached.
    UVLParser::ReferenceContext *ns = nullptr;;
    // Stays null for an import without an alias, so test it before use. For an import of a.b under
    // the name c, ns covers a.b, alias covers c, and reference() has two entries; without the
    // alias, reference() has one.
    UVLParser::ReferenceContext *alias = nullptr;;
    ImportLineContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *NEWLINE();
    std::vector<ReferenceContext *> reference();
    ReferenceContext* reference(size_t i);
    antlr4::tree::TerminalNode *AS_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ImportLineContext* importLine();

  class  FeaturesContext : public antlr4::ParserRuleContext {
  public:
    FeaturesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *FEATURES_KEY();
    antlr4::tree::TerminalNode *NEWLINE();
    antlr4::tree::TerminalNode *INDENT();
    // The accessor is singular because the section has one root feature. Further features hang
    // below it through groups, so a walk over the feature tree starts here.
    FeatureContext *feature();
    antlr4::tree::TerminalNode *DEDENT();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  FeaturesContext* features();

  // Common base for the five kinds of group. When group() has recognised which alternative
  // applies, it replaces this plain node with one of the subclasses below. If a syntax error
  // occurs before that choice, the plain base node stays in the tree; it has no enterRule or
  // exitRule of its own, so a listener gets no group-specific callback for it.
  class  GroupContext : public antlr4::ParserRuleContext {
  public:
    GroupContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    // Lets a subclass be built without a parent and state first; its constructor then takes these
    // over from the plain node through copyFrom().
    GroupContext() = default;
    // Transfers the position in the tree, the invoking state and the token range from the plain
    // node to its labelled replacement. Without this step the replacement would lose its parent
    // link. The using-declaration below keeps the inherited overload visible, which this
    // declaration would otherwise hide.
    void copyFrom(GroupContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    // The subclasses do not override this, so every kind of group reports RuleGroup (7). Tell them
    // apart by dynamic type or by listener callback, not by rule index.
    virtual size_t getRuleIndex() const override;

   
  };

  // The five group subclasses have the same shape: a leading token that determines the kind, and a
  // group spec with the child features. They differ only in that token and in the callback they
  // trigger.
  class  AlternativeGroupContext : public GroupContext {
  public:
    AlternativeGroupContext(GroupContext *ctx);

    antlr4::tree::TerminalNode *ALTERNATIVE();
    GroupSpecContext *groupSpec();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  OptionalGroupContext : public GroupContext {
  public:
    OptionalGroupContext(GroupContext *ctx);

    antlr4::tree::TerminalNode *OPTIONAL();
    GroupSpecContext *groupSpec();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  MandatoryGroupContext : public GroupContext {
  public:
    MandatoryGroupContext(GroupContext *ctx);

    antlr4::tree::TerminalNode *MANDATORY();
    GroupSpecContext *groupSpec();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // The bounds of this group arrive as one CARDINALITY token, and the parser does not split or
  // check them. Code that needs the lower and upper limits must parse the token text itself.
  class  CardinalityGroupContext : public GroupContext {
  public:
    CardinalityGroupContext(GroupContext *ctx);

    antlr4::tree::TerminalNode *CARDINALITY();
    GroupSpecContext *groupSpec();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  OrGroupContext : public GroupContext {
  public:
    OrGroupContext(GroupContext *ctx);

    antlr4::tree::TerminalNode *ORGROUP();
    GroupSpecContext *groupSpec();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // Picks the subclass from the first token: ORGROUP, ALTERNATIVE, OPTIONAL, MANDATORY or
  // CARDINALITY. The returned pointer has the base type, so callers need a dynamic cast to reach
  // groupSpec().
  GroupContext* group();

  // Holds the indented block of child features below a group keyword. This node closes the cycle
  // from feature to group and back to feature, so the nesting depth of the model becomes recursion
  // depth in the parser.
  class  GroupSpecContext : public antlr4::ParserRuleContext {
  public:
    GroupSpecContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *NEWLINE();
    antlr4::tree::TerminalNode *INDENT();
    antlr4::tree::TerminalNode *DEDENT();
    std::vector<FeatureContext *> feature();
    FeatureContext* feature(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  GroupSpecContext* groupSpec();

  // One node of the feature tree. A leaf feature has an empty group() vector and null INDENT() and
  // DEDENT(); a feature with children may carry several groups, for example one mandatory and one
  // optional group side by side.
  class  FeatureContext : public antlr4::ParserRuleContext {
  public:
    FeatureContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ReferenceContext *reference();
    antlr4::tree::TerminalNode *NEWLINE();
    // Null when no type was written. The type keywords may also serve as names, so the parser has
    // to look past the first token: BOOLEAN_KEY followed by ID_STRICT is a type and a name, while
    // BOOLEAN_KEY followed by NEWLINE is an untyped feature with that name.
    FeatureTypeContext *featureType();
    FeatureCardinalityContext *featureCardinality();
    AttributesContext *attributes();
    antlr4::tree::TerminalNode *INDENT();
    antlr4::tree::TerminalNode *DEDENT();
    std::vector<GroupContext *> group();
    GroupContext* group(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  FeatureContext* feature();

  // This uses the same CARDINALITY token type as a cardinality group. The preceding
  // CARDINALITY_KEY marks it as belonging to the feature itself and not to a group of children.
  class  FeatureCardinalityContext : public antlr4::ParserRuleContext {
  public:
    FeatureCardinalityContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *CARDINALITY_KEY();
    antlr4::tree::TerminalNode *CARDINALITY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  FeatureCardinalityContext* featureCardinality();

  // A brace-delimited list that can nest, because an attribute's value may itself be an attribute
  // block. The accessors see only direct children, so the attributes and commas of an inner block
  // are not counted here.
  class  AttributesContext : public antlr4::ParserRuleContext {
  public:
    AttributesContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *OPEN_BRACE();
    antlr4::tree::TerminalNode *CLOSE_BRACE();
    std::vector<AttributeContext *> attribute();
    AttributeContext* attribute(size_t i);
    // In a well-formed list the commas number one fewer than the entries, so three attributes come
    // with two commas; with no attributes both vectors are empty.
    std::vector<antlr4::tree::TerminalNode *> COMMA();
    antlr4::tree::TerminalNode* COMMA(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  AttributesContext* attributes();

  // Exactly one of the two accessors is non-null after a successful parse. The first token settles
  // the choice: CONSTRAINT_KEY or CONSTRAINTS_KEY leads to a constraint attribute, and what
  // KeyContext accepts leads to a value attribute.
  class  AttributeContext : public antlr4::ParserRuleContext {
  public:
    AttributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ValueAttributeContext *valueAttribute();
    ConstraintAttributeContext *constraintAttribute();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  AttributeContext* attribute();

  class  ValueAttributeContext : public antlr4::ParserRuleContext {
  public:
    ValueAttributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    KeyContext *key();
    // Test for null before reading the value; a key whose value subtree was not built still yields
    // a node of this type.
    ValueContext *value();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ValueAttributeContext* valueAttribute();

  // Accepts fewer tokens than IdContext: CONSTRAINT_KEY and CONSTRAINTS_KEY are left out because
  // they introduce a constraint attribute. Admitting them here would remove the one-token
  // distinction that attribute() relies on.
  class  KeyContext : public antlr4::ParserRuleContext {
  public:
    KeyContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *ID_STRICT();
    antlr4::tree::TerminalNode *ID_NOT_STRICT();
    KeywordNameContext *keywordName();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  KeyContext* key();

  // Check which accessor is non-null to learn the kind of value: a scalar token, a nested
  // attribute block or a vector. Scalars are raw tokens, so converting numbers and stripping any
  // string delimiters is left to the consumer.
  class  ValueContext : public antlr4::ParserRuleContext {
  public:
    ValueContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *BOOLEAN();
    antlr4::tree::TerminalNode *FLOAT();
    antlr4::tree::TerminalNode *INTEGER();
    antlr4::tree::TerminalNode *STRING();
    antlr4::tree::TerminalNode *ID_NOT_STRICT();
    AttributesContext *attributes();
    VectorContext *vector();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ValueContext* value();

  // Elements are full values, so vectors can contain vectors or attribute blocks and can mix
  // kinds. The parser does not require the elements to share a type.
  class  VectorContext : public antlr4::ParserRuleContext {
  public:
    VectorContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *OPEN_BRACK();
    antlr4::tree::TerminalNode *CLOSE_BRACK();
    std::vector<ValueContext *> value();
    ValueContext* value(size_t i);
    std::vector<antlr4::tree::TerminalNode *> COMMA();
    antlr4::tree::TerminalNode* COMMA(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  VectorContext* vector();

  // Base for the two ways to attach constraints to a feature: a bracketed list after
  // CONSTRAINTS_KEY or a single constraint after CONSTRAINT_KEY. It follows the same
  // replace-by-subclass scheme as GroupContext, and both forms report RuleConstraintAttribute
  // (17).
  class  ConstraintAttributeContext : public antlr4::ParserRuleContext {
  public:
    ConstraintAttributeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    ConstraintAttributeContext() = default;
    void copyFrom(ConstraintAttributeContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  class  ListConstraintAttributeContext : public ConstraintAttributeContext {
  public:
    ListConstraintAttributeContext(ConstraintAttributeContext *ctx);

    antlr4::tree::TerminalNode *CONSTRAINTS_KEY();
    ConstraintListContext *constraintList();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  SingleConstraintAttributeContext : public ConstraintAttributeContext {
  public:
    SingleConstraintAttributeContext(ConstraintAttributeContext *ctx);

    antlr4::tree::TerminalNode *CONSTRAINT_KEY();
    ConstraintContext *constraint();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  ConstraintAttributeContext* constraintAttribute();

  // Inline form of several constraints, separated by commas inside brackets. The top-level section
  // uses ConstraintsContext instead, where each constraint stands on its own line, so a consumer
  // collecting constraints has to handle both places.
  class  ConstraintListContext : public antlr4::ParserRuleContext {
  public:
    ConstraintListContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *OPEN_BRACK();
    antlr4::tree::TerminalNode *CLOSE_BRACK();
    std::vector<ConstraintContext *> constraint();
    ConstraintContext* constraint(size_t i);
    std::vector<antlr4::tree::TerminalNode *> COMMA();
    antlr4::tree::TerminalNode* COMMA(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ConstraintListContext* constraintList();

  // CONSTRAINTS_KEY opens this top-level section and also the inline list within a feature's
  // attributes. Seeing the token alone does not tell the two apart; the enclosing node does.
  class  ConstraintsContext : public antlr4::ParserRuleContext {
  public:
    ConstraintsContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *CONSTRAINTS_KEY();
    antlr4::tree::TerminalNode *NEWLINE();
    antlr4::tree::TerminalNode *INDENT();
    antlr4::tree::TerminalNode *DEDENT();
    std::vector<ConstraintLineContext *> constraintLine();
    ConstraintLineContext* constraintLine(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ConstraintsContext* constraints();

  class  ConstraintLineContext : public antlr4::ParserRuleContext {
  public:
    ConstraintLineContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    ConstraintContext *constraint();
    antlr4::tree::TerminalNode *NEWLINE();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ConstraintLineContext* constraintLine();

  // Base for boolean formulas over features. The rule is left-recursive: a binary constraint
  // starts with another constraint, so the tree grows leftwards, and constraint(int) controls how
  // far each operand reaches.
  class  ConstraintContext : public antlr4::ParserRuleContext {
  public:
    ConstraintContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    ConstraintContext() = default;
    void copyFrom(ConstraintContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  // The binary forms keep their operands in source order: constraint(0) is the left side and
  // constraint(1) the right side. That order carries meaning for an implication, where swapping
  // them would change the formula.
  class  OrConstraintContext : public ConstraintContext {
  public:
    OrConstraintContext(ConstraintContext *ctx);

    std::vector<ConstraintContext *> constraint();
    ConstraintContext* constraint(size_t i);
    antlr4::tree::TerminalNode *OR();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  EquationConstraintContext : public ConstraintContext {
  public:
    EquationConstraintContext(ConstraintContext *ctx);

    EquationContext *equation();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // Despite its name this holds a reference and not a literal value. A reference can also be the
  // start of an equation, so the parser must look beyond it for a comparison or arithmetic
  // operator before it can choose between this node and EquationConstraintContext.
  class  LiteralConstraintContext : public ConstraintContext {
  public:
    LiteralConstraintContext(ConstraintContext *ctx);

    ReferenceContext *reference();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // Kept as a node of its own, so a consumer that evaluates or prints the tree has to pass through
  // it to the inner constraint. An opening parenthesis can equally start a bracketed arithmetic
  // expression within an equation, which is another case that needs longer lookahead.
  class  ParenthesisConstraintContext : public ConstraintContext {
  public:
    ParenthesisConstraintContext(ConstraintContext *ctx);

    antlr4::tree::TerminalNode *OPEN_PAREN();
    ConstraintContext *constraint();
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // With one operand, constraint() is a plain accessor here, unlike the vector returned by the
  // binary forms.
  class  NotConstraintContext : public ConstraintContext {
  public:
    NotConstraintContext(ConstraintContext *ctx);

    antlr4::tree::TerminalNode *NOT();
    ConstraintContext *constraint();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  AndConstraintContext : public ConstraintContext {
  public:
    AndConstraintContext(ConstraintContext *ctx);

    std::vector<ConstraintContext *> constraint();
    ConstraintContext* constraint(size_t i);
    antlr4::tree::TerminalNode *AND();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  EquivalenceConstraintContext : public ConstraintContext {
  public:
    EquivalenceConstraintContext(ConstraintContext *ctx);

    std::vector<ConstraintContext *> constraint();
    ConstraintContext* constraint(size_t i);
    antlr4::tree::TerminalNode *EQUIVALENCE();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  ImplicationConstraintContext : public ConstraintContext {
  public:
    ImplicationConstraintContext(ConstraintContext *ctx);

    std::vector<ConstraintContext *> constraint();
    ConstraintContext* constraint(size_t i);
    antlr4::tree::TerminalNode *IMPLICATION();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // Starts with precedence 0, so operators of any strength are accepted. This is the form to call
  // from outside.
  ConstraintContext* constraint();
  // Does the actual parsing for the left-recursive rule. It reads one leading operand and then
  // keeps extending it while the next operator binds at least as strongly as the given precedence;
  // a weaker operator ends the call and is left to the caller. That is how operator priority ends
  // up in the tree shape without separate rules for each level.
  ConstraintContext* constraint(int precedence);
  // Base for the six comparisons. The operands are expressions, which contain no comparison
  // operators, so an equation holds exactly one comparison and a chain such as 1 < x < 5 does not
  // fit the rule.
  class  EquationContext : public antlr4::ParserRuleContext {
  public:
    EquationContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    EquationContext() = default;
    void copyFrom(EquationContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  class  EqualEquationContext : public EquationContext {
  public:
    EqualEquationContext(EquationContext *ctx);

    // A complete comparison has two entries, with the left side at index 0 and the right side at
    // index 1. After a syntax error there may be fewer, so check before using the second one.
    std::vector<ExpressionContext *> expression();
    ExpressionContext* expression(size_t i);
    antlr4::tree::TerminalNode *EQUAL();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  LowerEquationContext : public EquationContext {
  public:
    LowerEquationContext(EquationContext *ctx);

    std::vector<ExpressionContext *> expression();
    ExpressionContext* expression(size_t i);
    antlr4::tree::TerminalNode *LOWER();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  LowerEqualsEquationContext : public EquationContext {
  public:
    LowerEqualsEquationContext(EquationContext *ctx);

    std::vector<ExpressionContext *> expression();
    ExpressionContext* expression(size_t i);
    antlr4::tree::TerminalNode *LOWER_EQUALS();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  GreaterEqualsEquationContext : public EquationContext {
  public:
    GreaterEqualsEquationContext(EquationContext *ctx);

    std::vector<ExpressionContext *> expression();
    ExpressionContext* expression(size_t i);
    antlr4::tree::TerminalNode *GREATER_EQUALS();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  GreaterEquationContext : public EquationContext {
  public:
    GreaterEquationContext(EquationContext *ctx);

    std::vector<ExpressionContext *> expression();
    ExpressionContext* expression(size_t i);
    antlr4::tree::TerminalNode *GREATER();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  NotEqualsEquationContext : public EquationContext {
  public:
    NotEqualsEquationContext(EquationContext *ctx);

    std::vector<ExpressionContext *> expression();
    ExpressionContext* expression(size_t i);
    antlr4::tree::TerminalNode *NOT_EQUALS();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  EquationContext* equation();

  // Thin wrapper around additiveExpression that gives equations and brackets a common starting
  // point. Entering through it starts again at precedence 0, which is why a bracketed sum can
  // appear as an operand of a product.
  class  ExpressionContext : public antlr4::ParserRuleContext {
  public:
    ExpressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    AdditiveExpressionContext *additiveExpression();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ExpressionContext* expression();

  // Base for sums. Multiplication binds tighter because the operands to the right of ADD and SUB
  // are multiplicative expressions: 1 + 2 * 3 becomes an addition of 1 and the product 2 * 3,
  // which evaluates to 7 and not 9.
  class  AdditiveExpressionContext : public antlr4::ParserRuleContext {
  public:
    AdditiveExpressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    AdditiveExpressionContext() = default;
    void copyFrom(AdditiveExpressionContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  // The case without ADD or SUB, in which a product stands alone. Do not confuse it with
  // MultiplicativeExpressionContext, the node of the separate rule that it wraps.
  class  MultiplicativeExprContext : public AdditiveExpressionContext {
  public:
    MultiplicativeExprContext(AdditiveExpressionContext *ctx);

    MultiplicativeExpressionContext *multiplicativeExpression();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  AddExpressionContext : public AdditiveExpressionContext {
  public:
    AddExpressionContext(AdditiveExpressionContext *ctx);

    AdditiveExpressionContext *additiveExpression();
    antlr4::tree::TerminalNode *ADD();
    MultiplicativeExpressionContext *multiplicativeExpression();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // The left operand is again an additive expression while the right one is multiplicative, so
  // subtraction groups to the left. For 1 - 2 - 3 the outer node has 1 - 2 on its left and 3 on
  // its right, giving -4; grouping to the right would give 2.
  class  SubExpressionContext : public AdditiveExpressionContext {
  public:
    SubExpressionContext(AdditiveExpressionContext *ctx);

    AdditiveExpressionContext *additiveExpression();
    antlr4::tree::TerminalNode *SUB();
    MultiplicativeExpressionContext *multiplicativeExpression();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  AdditiveExpressionContext* additiveExpression();
  // Takes a minimum precedence as constraint(int) does, and wraps the expression read so far in a
  // new add or subtract node for each further operator.
  AdditiveExpressionContext* additiveExpression(int precedence);
  // Base for products and quotients, built like the additive level but with primary expressions as
  // right operands. A sum can therefore appear inside a product only when it is bracketed.
  class  MultiplicativeExpressionContext : public antlr4::ParserRuleContext {
  public:
    MultiplicativeExpressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    MultiplicativeExpressionContext() = default;
    void copyFrom(MultiplicativeExpressionContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  // Wraps a lone primary expression. Even a single number passes through this level and the
  // additive one, so consumers will meet several one-child nodes above a simple literal.
  class  PrimaryExpressionExpressionContext : public MultiplicativeExpressionContext {
  public:
    PrimaryExpressionExpressionContext(MultiplicativeExpressionContext *ctx);

    PrimaryExpressionContext *primaryExpression();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // Groups to the left like subtraction: 8 / 4 / 2 is a quotient of 8 / 4 and 2, which is 1,
  // whereas grouping to the right would give 4. The parser accepts a zero divisor, so an evaluator
  // has to deal with it.
  class  DivExpressionContext : public MultiplicativeExpressionContext {
  public:
    DivExpressionContext(MultiplicativeExpressionContext *ctx);

    MultiplicativeExpressionContext *multiplicativeExpression();
    antlr4::tree::TerminalNode *DIV();
    PrimaryExpressionContext *primaryExpression();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  MulExpressionContext : public MultiplicativeExpressionContext {
  public:
    MulExpressionContext(MultiplicativeExpressionContext *ctx);

    MultiplicativeExpressionContext *multiplicativeExpression();
    antlr4::tree::TerminalNode *MUL();
    PrimaryExpressionContext *primaryExpression();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  MultiplicativeExpressionContext* multiplicativeExpression();
  MultiplicativeExpressionContext* multiplicativeExpression(int precedence);
  // Base for the operands of arithmetic. The alternatives mix numbers, strings and references
  // without type checks, so an expression combining a string with a number can parse and must be
  // judged later.
  class  PrimaryExpressionContext : public antlr4::ParserRuleContext {
  public:
    PrimaryExpressionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    PrimaryExpressionContext() = default;
    void copyFrom(PrimaryExpressionContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  class  BracketExpressionContext : public PrimaryExpressionContext {
  public:
    BracketExpressionContext(PrimaryExpressionContext *ctx);

    antlr4::tree::TerminalNode *OPEN_PAREN();
    ExpressionContext *expression();
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // The keywords that open a function call may also be used as names, so a first token such as
  // SUM_KEY is not decisive. The OPEN_PAREN behind it separates a call from a reference to
  // something with that name.
  class  AggregateFunctionExpressionContext : public PrimaryExpressionContext {
  public:
    AggregateFunctionExpressionContext(PrimaryExpressionContext *ctx);

    AggregateFunctionContext *aggregateFunction();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  FloatLiteralExpressionContext : public PrimaryExpressionContext {
  public:
    FloatLiteralExpressionContext(PrimaryExpressionContext *ctx);

    antlr4::tree::TerminalNode *FLOAT();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  StringLiteralExpressionContext : public PrimaryExpressionContext {
  public:
    StringLiteralExpressionContext(PrimaryExpressionContext *ctx);

    antlr4::tree::TerminalNode *STRING();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  IntegerLiteralExpressionContext : public PrimaryExpressionContext {
  public:
    IntegerLiteralExpressionContext(PrimaryExpressionContext *ctx);

    antlr4::tree::TerminalNode *INTEGER();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  // Holds a reference, in contrast to the float, string and integer alternatives above. Resolving
  // what the reference points to is not part of parsing.
  class  LiteralExpressionContext : public PrimaryExpressionContext {
  public:
    LiteralExpressionContext(PrimaryExpressionContext *ctx);

    ReferenceContext *reference();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  PrimaryExpressionContext* primaryExpression();

  // Dispatch level whose subclasses each wrap one child of a more specific rule. Names differ by
  // one word here: NumericAggregateFunctionExpressionContext is the wrapper,
  // NumericAggregateFunctionContext the node inside it.
  class  AggregateFunctionContext : public antlr4::ParserRuleContext {
  public:
    AggregateFunctionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    AggregateFunctionContext() = default;
    void copyFrom(AggregateFunctionContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  class  NumericAggregateFunctionExpressionContext : public AggregateFunctionContext {
  public:
    NumericAggregateFunctionExpressionContext(AggregateFunctionContext *ctx);

    NumericAggregateFunctionContext *numericAggregateFunction();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  StringAggregateFunctionExpressionContext : public AggregateFunctionContext {
  public:
    StringAggregateFunctionExpressionContext(AggregateFunctionContext *ctx);

    StringAggregateFunctionContext *stringAggregateFunction();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  AvgAggregateFunctionExpressionContext : public AggregateFunctionContext {
  public:
    AvgAggregateFunctionExpressionContext(AggregateFunctionContext *ctx);

    AvgAggregateFunctionContext *avgAggregateFunction();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  SumAggregateFunctionExpressionContext : public AggregateFunctionContext {
  public:
    SumAggregateFunctionExpressionContext(AggregateFunctionContext *ctx);

    SumAggregateFunctionContext *sumAggregateFunction();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  AggregateFunctionContext* aggregateFunction();

  // Covers a form with one reference and a form with two. The single COMMA() accessor reflects
  // that at most one comma occurs, so COMMA() is null and reference(1) is null for one argument,
  // and both are set for two.
  class  SumAggregateFunctionContext : public antlr4::ParserRuleContext {
  public:
    SumAggregateFunctionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *SUM_KEY();
    antlr4::tree::TerminalNode *OPEN_PAREN();
    std::vector<ReferenceContext *> reference();
    ReferenceContext* reference(size_t i);
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    antlr4::tree::TerminalNode *COMMA();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  SumAggregateFunctionContext* sumAggregateFunction();

  // Has the same one- or two-argument shape as the sum; AVG_KEY and the separate listener
  // callbacks are what distinguish it.
  class  AvgAggregateFunctionContext : public antlr4::ParserRuleContext {
  public:
    AvgAggregateFunctionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *AVG_KEY();
    antlr4::tree::TerminalNode *OPEN_PAREN();
    std::vector<ReferenceContext *> reference();
    ReferenceContext* reference(size_t i);
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    antlr4::tree::TerminalNode *COMMA();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  AvgAggregateFunctionContext* avgAggregateFunction();

  // Has a single subclass, for the length function, yet uses the same base-and-label scheme.
  // Listener callbacks therefore arrive for LengthAggregateFunctionContext and not for this type.
  class  StringAggregateFunctionContext : public antlr4::ParserRuleContext {
  public:
    StringAggregateFunctionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    StringAggregateFunctionContext() = default;
    void copyFrom(StringAggregateFunctionContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  class  LengthAggregateFunctionContext : public StringAggregateFunctionContext {
  public:
    LengthAggregateFunctionContext(StringAggregateFunctionContext *ctx);

    antlr4::tree::TerminalNode *LEN_KEY();
    antlr4::tree::TerminalNode *OPEN_PAREN();
    ReferenceContext *reference();
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  StringAggregateFunctionContext* stringAggregateFunction();

  // Base for the rounding functions CEIL_KEY and FLOOR_KEY. Both take one reference and not an
  // expression, so rounding a computed sum cannot be written with this rule.
  class  NumericAggregateFunctionContext : public antlr4::ParserRuleContext {
  public:
    NumericAggregateFunctionContext(antlr4::ParserRuleContext *parent, size_t invokingState);
   
    NumericAggregateFunctionContext() = default;
    void copyFrom(NumericAggregateFunctionContext *context);
    using antlr4::ParserRuleContext::copyFrom;

    virtual size_t getRuleIndex() const override;

   
  };

  class  CeilAggregateFunctionContext : public NumericAggregateFunctionContext {
  public:
    CeilAggregateFunctionContext(NumericAggregateFunctionContext *ctx);

    antlr4::tree::TerminalNode *CEIL_KEY();
    antlr4::tree::TerminalNode *OPEN_PAREN();
    ReferenceContext *reference();
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  class  FloorAggregateFunctionContext : public NumericAggregateFunctionContext {
  public:
    FloorAggregateFunctionContext(NumericAggregateFunctionContext *ctx);

    antlr4::tree::TerminalNode *FLOOR_KEY();
    antlr4::tree::TerminalNode *OPEN_PAREN();
    ReferenceContext *reference();
    antlr4::tree::TerminalNode *CLOSE_PAREN();
    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
  };

  NumericAggregateFunctionContext* numericAggregateFunction();

  // A dotted path of ids. For a.b.c the id() vector has three entries and DOT() has two; a simple
  // name has one id and no dot. Use the ids to split the path instead of cutting up the node's
  // text, because a quoted-looking or unusual identifier is still one token.
  class  ReferenceContext : public antlr4::ParserRuleContext {
  public:
    ReferenceContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    std::vector<IdContext *> id();
    IdContext* id(size_t i);
    std::vector<antlr4::tree::TerminalNode *> DOT();
    antlr4::tree::TerminalNode* DOT(size_t i);

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  ReferenceContext* reference();

  // One segment of a reference. Besides the two identifier tokens it admits keywords, since the
  // lexer assigns a keyword its own token type even where it is meant as a name. Exactly one
  // accessor is non-null after a successful parse.
  class  IdContext : public antlr4::ParserRuleContext {
  public:
    IdContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *ID_STRICT();
    antlr4::tree::TerminalNode *ID_NOT_STRICT();
    KeywordNameContext *keywordName();
    antlr4::tree::TerminalNode *CONSTRAINT_KEY();
    antlr4::tree::TerminalNode *CONSTRAINTS_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  IdContext* id();

  // Lists the keywords that may double as names. A new keyword in the lexer stops working as a
  // feature or attribute name unless it is added here as well; the group keywords such as
  // MANDATORY and the minor level keys are not in the list.
  class  KeywordNameContext : public antlr4::ParserRuleContext {
  public:
    KeywordNameContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *INCLUDE_KEY();
    antlr4::tree::TerminalNode *FEATURES_KEY();
    antlr4::tree::TerminalNode *IMPORTS_KEY();
    antlr4::tree::TerminalNode *NAMESPACE_KEY();
    antlr4::tree::TerminalNode *AS_KEY();
    antlr4::tree::TerminalNode *CARDINALITY_KEY();
    antlr4::tree::TerminalNode *STRING_KEY();
    antlr4::tree::TerminalNode *BOOLEAN_KEY();
    antlr4::tree::TerminalNode *INTEGER_KEY();
    antlr4::tree::TerminalNode *REAL_KEY();
    antlr4::tree::TerminalNode *TYPE_KEY();
    antlr4::tree::TerminalNode *ARITHMETIC_KEY();
    antlr4::tree::TerminalNode *LEN_KEY();
    antlr4::tree::TerminalNode *SUM_KEY();
    antlr4::tree::TerminalNode *AVG_KEY();
    antlr4::tree::TerminalNode *FLOOR_KEY();
    antlr4::tree::TerminalNode *CEIL_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  KeywordNameContext* keywordName();

  // The four type keywords also appear in KeywordNameContext, so these tokens alone do not prove
  // that a type was given. Ask FeatureContext::featureType() instead of searching the feature for
  // such a token.
  class  FeatureTypeContext : public antlr4::ParserRuleContext {
  public:
    FeatureTypeContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *STRING_KEY();
    antlr4::tree::TerminalNode *INTEGER_KEY();
    antlr4::tree::TerminalNode *BOOLEAN_KEY();
    antlr4::tree::TerminalNode *REAL_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  FeatureTypeContext* featureType();

  // A major level, which may be narrowed after a dot. Test minorLevel() and MUL() to see what
  // followed: MUL here is the same token type (52) as the multiplication sign, but it sits
  // directly in this node and produces no MulExpressionContext.
  class  LanguageLevelContext : public antlr4::ParserRuleContext {
  public:
    LanguageLevelContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    MajorLevelContext *majorLevel();
    antlr4::tree::TerminalNode *DOT();
    MinorLevelContext *minorLevel();
    antlr4::tree::TerminalNode *MUL();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  LanguageLevelContext* languageLevel();

  // BOOLEAN_KEY serves here as a language level and in FeatureTypeContext as a data type, so its
  // meaning depends on the parent node.
  class  MajorLevelContext : public antlr4::ParserRuleContext {
  public:
    MajorLevelContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *BOOLEAN_KEY();
    antlr4::tree::TerminalNode *ARITHMETIC_KEY();
    antlr4::tree::TerminalNode *TYPE_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  MajorLevelContext* majorLevel();

  // The parser accepts a minor level after whichever major level was written. Checking that the
  // pair makes sense is left to the consumer.
  class  MinorLevelContext : public antlr4::ParserRuleContext {
  public:
    MinorLevelContext(antlr4::ParserRuleContext *parent, size_t invokingState);
    virtual size_t getRuleIndex() const override;
    antlr4::tree::TerminalNode *GROUP_CARDINALITY_KEY();
    antlr4::tree::TerminalNode *FEATURE_CARDINALITY_KEY();
    antlr4::tree::TerminalNode *AGGREGATE_KEY();
    antlr4::tree::TerminalNode *STRING_CONSTRAINTS_KEY();

    virtual void enterRule(antlr4::tree::ParseTreeListener *listener) override;
    virtual void exitRule(antlr4::tree::ParseTreeListener *listener) override;
   
  };

  MinorLevelContext* minorLevel();


  // Called by the prediction machinery to ask whether an operator may continue the current
  // left-recursive rule. It forwards by rule index, 21 to constraints, 24 to additive and 25 to
  // multiplicative expressions, and casts the context to match; other rules have no predicates and
  // yield true.
  virtual bool sempred(antlr4::RuleContext *_localctx, size_t ruleIndex, size_t predicateIndex) override;
  // The predicate index stands for one binary operator alternative, and the answer compares that
  // alternative's precedence with the precedence the current constraint(int) call was given. The
  // indexes are baked into the serialized ATN, so they cannot be reordered by hand.
  bool constraintSempred(ConstraintContext *_localctx, size_t predicateIndex);
  bool additiveExpressionSempred(AdditiveExpressionContext *_localctx, size_t predicateIndex);
  bool multiplicativeExpressionSempred(MultiplicativeExpressionContext *_localctx, size_t predicateIndex);

private:
  // One DFA per decision point in the ATN, filled lazily while parsing. Because the cache is
  // static, what one parser instance learns shortens prediction for later ones, and the memory
  // stays in use after a parser is destroyed.
  static std::vector<antlr4::dfa::DFA> _decisionToDFA;
  // Stores prediction contexts so that equal call stacks are represented once across the cached
  // DFA states. It has to live as long as _decisionToDFA, whose states refer to these contexts.
  static antlr4::atn::PredictionContextCache _sharedContextCache;
  static std::vector<std::string> _ruleNames;
  // Derived from the vocabulary during initialization, using the literal spelling of a token where
  // there is one and its symbolic name otherwise.
  static std::vector<std::string> _tokenNames;

  // Indexed by token type, like _symbolicNames, so the position of an entry must agree with the
  // token enum.
  static std::vector<std::string> _literalNames;
  static std::vector<std::string> _symbolicNames;
  static antlr4::dfa::Vocabulary _vocabulary;
  static antlr4::atn::ATN _atn;
  // The grammar in the runtime's compact numeric form. The runtime's deserializer rejects a format
  // it does not know, so this table and the linked ANTLR runtime must be compatible.
  static std::vector<uint16_t> _serializedATN;


  // Runs once, through _init below, to decode _serializedATN into _atn and to create an empty DFA
  // for each decision. Parsers depend on that work, so they should not be constructed during the
  // static initialization of another translation unit.
  struct Initializer {
    Initializer();
  };
  // Must be defined after the other static members in the source file, since static members of one
  // translation unit are initialized in definition order and this constructor fills and reads
  // them.
  static Initializer _init;
};

