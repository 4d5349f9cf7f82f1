
// Generated from UVLParser.g4 by ANTLR 4.7.2


#include "UVLParserListener.h"

#include "UVLParser.h"


using namespace antlrcpp;
using namespace antlr4;

// Parser instances share the same static tables: the ATN filled in by Initializer, one DFA per
// decision, and a prediction context cache. What one instance learns about a decision while
// reading its input can therefore be reused by later instances. The rule methods below can each be
// called as an entry point, but featureModel() is the one that reads a whole document and insists
// on reaching the end of the input.
UVLParser::UVLParser(TokenStream *input) : Parser(input) {
  // The simulator keeps references to these static tables and makes no copies of them, so
  // Initializer must have filled them before the first prediction. It is created in this class
  // because the tables belong to this grammar; the base constructor receives nothing but the token
  // stream.
  _interpreter = new atn::ParserATNSimulator(this, _atn, _decisionToDFA, _sharedContextCache);
}

// Pairs with the new in the constructor, since the runtime leaves deletion of _interpreter to the
// derived parser. Tree nodes belong to the base class's _tracker and go away with the parser as
// well, so a context pointer returned by a rule method must not be used after this point.
UVLParser::~UVLParser() {
  delete _interpreter;
}

// Supplies a label for messages and tools. Nothing here opens a file of that name, so the grammar
// file need not be present at run time.
std::string UVLParser::getGrammarFileName() const {
  return "UVLParser.g4";
}

// The vector is indexed by rule index, so getRuleNames()[ctx->getRuleIndex()] names the rule
// behind a node; index 21, for example, gives "constraint". Labelled alternatives share the name
// of their rule: an OrConstraintContext and an AndConstraintContext both lead to "constraint", and
// telling them apart needs a cast or a listener callback.
const std::vector<std::string>& UVLParser::getRuleNames() const {
  return _ruleNames;
}

// Hands out the one static vocabulary by reference. The runtime uses it to turn token types into
// text for error messages; type 41, for instance, has the literal name '&' in quotes and the
// symbolic name AND.
dfa::Vocabulary& UVLParser::getVocabulary() const {
  return _vocabulary;
}


//----------------- FeatureModelContext ------------------------------------------------------------------

UVLParser::FeatureModelContext::FeatureModelContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// getToken searches the direct children for the i-th terminal of the given type and returns
// nullptr when there is none. A null result here means the parse gave up before the end of the
// input was matched, so callers should not dereference it without a check.
tree::TerminalNode* UVLParser::FeatureModelContext::EOF() {
  return getToken(UVLParser::EOF, 0);
}

// getRuleContext picks the i-th direct child of the requested type and yields nullptr when it is
// absent. The section is optional, so null is a normal answer for valid input and not a sign of an
// error.
UVLParser::Namespace_Context* UVLParser::FeatureModelContext::namespace_() {
  return getRuleContext<UVLParser::Namespace_Context>(0);
}

// Collects the NEWLINE tokens that are direct children of the model node. Line ends inside a
// section belong to that section's own node and do not show up here. Between zero and four can be
// present in error-free input, one for each optional slot in featureModel().
std::vector<tree::TerminalNode *> UVLParser::FeatureModelContext::NEWLINE() {
  return getTokens(UVLParser::NEWLINE);
}

// The index counts tokens that were really matched, not the slots of the grammar. If the first
// slot was empty and the second was filled, NEWLINE(0) returns the token of the second slot, so an
// index cannot tell which sections a line break stood between.
tree::TerminalNode* UVLParser::FeatureModelContext::NEWLINE(size_t i) {
  return getToken(UVLParser::NEWLINE, i);
}

// Null when the document has no include section. An include section with no lines in it still
// produces a node, so "absent" and "present but empty" can be told apart by testing this pointer
// before looking at its includeLine() list.
UVLParser::IncludesContext* UVLParser::FeatureModelContext::includes() {
  return getRuleContext<UVLParser::IncludesContext>(0);
}

UVLParser::ImportsContext* UVLParser::FeatureModelContext::imports() {
  return getRuleContext<UVLParser::ImportsContext>(0);
}

// Leads to the section that holds the single root feature. The grammar makes it optional like the
// other sections, so a document without it parses without a syntax error and gives null here; code
// that needs a feature tree has to test for that itself.
UVLParser::FeaturesContext* UVLParser::FeatureModelContext::features() {
  return getRuleContext<UVLParser::FeaturesContext>(0);
}

// Reaches just the constraints of the top-level section. Constraints written between the braces of
// a feature hang below that FeatureContext, under ConstraintAttributeContext nodes, so a consumer
// that wants the complete set has to visit both places.
UVLParser::ConstraintsContext* UVLParser::FeatureModelContext::constraints() {
  return getRuleContext<UVLParser::ConstraintsContext>(0);
}


// Ties the node to its rule by number. The runtime uses the index for rule names and for error
// messages, so the Rule constants, the order of _ruleNames and the ATN have to agree with each
// other.
size_t UVLParser::FeatureModelContext::getRuleIndex() const {
  return UVLParser::RuleFeatureModel;
}

// The runtime calls this hook when a tree walker reaches the node, or during parsing for listeners
// attached to the parser. It forwards to the callback for this node type, which lets a listener
// override just the rules it cares about. The enterRule and exitRule pairs of the other contexts
// work the same way.
void UVLParser::FeatureModelContext::enterRule(tree::ParseTreeListener *listener) {
  // A listener that is not a UVLParserListener makes the cast return null and is skipped silently.
  // This allows general listeners, such as a tracing one, to be used with this tree; they are
  // still informed through the runtime's callbacks that are not tied to one rule.
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFeatureModel(this);
}

// Runs after the children of the node have been visited, which makes it the place where a listener
// can rely on the whole subtree. When parsing failed inside the rule, the exit callback still
// arrives, and the node may then lack some of its children.
void UVLParser::FeatureModelContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFeatureModel(this);
}

// Reads a complete document: namespace, include, imports, features and constraints, in this fixed
// order and each at most once. All five are optional, so an empty token stream holding nothing but
// EOF is accepted. A section out of order, such as include after imports, fits no remaining step
// and is reported as a syntax error.
UVLParser::FeatureModelContext* UVLParser::featureModel() {
  // The node is allocated through _tracker, which owns it, so callers must not delete the returned
  // pointer. It is given the current _ctx as its parent and the current state as its invoking
  // state; both have to be read before enterRule changes them.
  FeatureModelContext *_localctx = _tracker.createInstance<FeatureModelContext>(_ctx, getState());
  // Makes the new node the current context, records its first token and hangs it under its parent.
  // The second argument is the start state of the rule in the ATN, which in this parser is twice
  // the rule index: 0 here for rule 0, 2 for includes, and 76 for minorLevel, which is rule 38.
  enterRule(_localctx, 0, UVLParser::RuleFeatureModel);
  size_t _la = 0;

  // Scope guard whose lambda runs on each way out of the method: normal return, handled syntax
  // error, or an exception that passes through. exitRule() sets the stop token, fires exit events
  // and restores _ctx to the parent. Without it the caller would go on adding children to this
  // node.
  auto onExit = finally([=] {
    exitRule();
  });
  try {
    // Records the number of the chosen alternative in the node. The rule has one top-level
    // alternative, hence 1. In rules with labelled alternatives the same call also swaps the
    // freshly typed node into the tree.
    enterOuterAlt(_localctx, 1);
    // State numbers name positions in the ATN. The error strategy reads the current one to work
    // out which tokens would be valid at this point, so each setState has to come before the sync,
    // match or rule call it describes. A stale number would lead to wrong "expecting" lists and
    // poor recovery.
    setState(79);
    // Checks that the next token can either start the optional part or follow it. If neither
    // holds, the error strategy may drop one stray token and carry on, or throw an exception that
    // ends up in the catch block below.
    _errHandler->sync(this);

    // LA(1) peeks at the type of the next token without consuming it. One token is enough to
    // decide here, because NAMESPACE_KEY cannot begin any of the later steps of this rule.
    _la = _input->LA(1);
    if (_la == UVLParser::NAMESPACE_KEY) {
      setState(78);
      namespace_();
    }
    setState(82);
    _errHandler->sync(this);

    // The next token alone cannot settle this choice, since up to four optional NEWLINE slots can
    // stand next to each other when the sections between them are missing. On such an ambiguity
    // prediction takes the lowest alternative, so the earliest slot gets the token. With one line
    // break between namespace and features, this slot matches it and the next two stay empty.
    // Result 2 means "skip" and needs no case.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 1, _ctx)) {
    case 1: {
      setState(81);
      match(UVLParser::NEWLINE);
      break;
    }

    }
    setState(85);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // The include section is recognised by its keyword alone. The call consumes everything up to
    // and including the closing DEDENT, so on return the next token already belongs to the line
    // break slot or the section that comes next.
    if (_la == UVLParser::INCLUDE_KEY) {
      setState(84);
      includes();
    }
    setState(88);
    _errHandler->sync(this);

    // Second of the optional line break slots. It gets a token if the first slot has already used
    // one and another NEWLINE follows, or if an include section was read in between and a line
    // break comes after it.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 3, _ctx)) {
    case 1: {
      setState(87);
      match(UVLParser::NEWLINE);
      break;
    }

    }
    setState(91);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // Position matters as much as spelling: the word is a section heading at this point, whereas
    // inside a name the same token is accepted as an ordinary identifier by keywordName().
    if (_la == UVLParser::IMPORTS_KEY) {
      setState(90);
      imports();
    }
    setState(94);
    _errHandler->sync(this);

    // Third slot, decided like the two before it because one more optional NEWLINE follows after
    // the features step. If the features section is missing, a document can therefore have four
    // line breaks in a row before its constraints.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 5, _ctx)) {
    case 1: {
      setState(93);
      match(UVLParser::NEWLINE);
      break;
    }

    }
    setState(97);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // If the keyword is missing the step is skipped without any message. A document that consists
    // of constraints alone is thus syntactically fine, and the missing feature tree shows up as a
    // null features() result.
    if (_la == UVLParser::FEATURES_KEY) {
      setState(96);
      features();
    }
    setState(100);
    _errHandler->sync(this);

    // Here a plain one-token test is enough, in contrast to the three earlier line break slots.
    // What may follow is either the constraints keyword or the end of the input, so a NEWLINE can
    // have no other meaning.
    _la = _input->LA(1);
    if (_la == UVLParser::NEWLINE) {
      setState(99);
      match(UVLParser::NEWLINE);
    }
    setState(103);
    _errHandler->sync(this);

    _la = _input->LA(1);
    if (_la == UVLParser::CONSTRAINTS_KEY) {
      setState(102);
      constraints();
    }
    // Demands that the whole input has been used. Without this match the method would stop quietly
    // after the longest valid beginning, and trailing text, such as a second features section,
    // would be ignored and not reported.
    setState(105);
    match(UVLParser::EOF);
   
  }
  catch (RecognitionException &e) {
    // Syntax errors do not leave this method as exceptions. They go to the registered error
    // listeners, and the caller still receives a node. A caller that wants to know whether the
    // text was valid has to ask for the number of syntax errors or install its own error listener
    // or strategy.
    _errHandler->reportError(this, e);
    // Keeps the caught exception in the node, so code that inspects the tree later can recognise a
    // subtree whose parsing was cut short. It must be stored before recover() is called, because
    // that call is given the stored exception.
    _localctx->exception = std::current_exception();
    // Skips tokens until one turns up that can follow this rule in one of the rules being parsed.
    // The caller can then resume at a sensible place, and one mistake does not hide the rest of
    // the document.
    _errHandler->recover(this, _localctx->exception);
  }

  // The pointer is returned for broken input too, and then holds whatever children were read
  // before the error. The guard above runs after this expression is evaluated and changes parser
  // state, not the returned pointer.
  return _localctx;
}

//----------------- IncludesContext ------------------------------------------------------------------

UVLParser::IncludesContext::IncludesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Present in each error-free include node, because the keyword is what selects the section. It is
// mostly of use for source positions, such as the line on which the section starts.
tree::TerminalNode* UVLParser::IncludesContext::INCLUDE_KEY() {
  return getToken(UVLParser::INCLUDE_KEY, 0);
}

tree::TerminalNode* UVLParser::IncludesContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

tree::TerminalNode* UVLParser::IncludesContext::INDENT() {
  return getToken(UVLParser::INDENT, 0);
}

// INDENT and DEDENT are ordinary tokens to this parser, which does no counting of spaces. The
// token source must supply them in matching pairs; otherwise the block rules cannot find the end
// of a section.
tree::TerminalNode* UVLParser::IncludesContext::DEDENT() {
  return getToken(UVLParser::DEDENT, 0);
}

// Builds a new vector on each call by scanning the children, so a loop over the lines should keep
// the result and not call this again in its condition. The order is that of the source text, and
// an include section without lines gives an empty vector.
std::vector<UVLParser::IncludeLineContext *> UVLParser::IncludesContext::includeLine() {
  return getRuleContexts<UVLParser::IncludeLineContext>();
}

// An index past the last line returns nullptr and does not throw, which permits loops that run
// until null. Each call scans the children from the start.
UVLParser::IncludeLineContext* UVLParser::IncludesContext::includeLine(size_t i) {
  return getRuleContext<UVLParser::IncludeLineContext>(i);
}


size_t UVLParser::IncludesContext::getRuleIndex() const {
  return UVLParser::RuleIncludes;
}

void UVLParser::IncludesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIncludes(this);
}

void UVLParser::IncludesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIncludes(this);
}

// Reads the include section: keyword, line break, INDENT, any number of includeLine entries,
// DEDENT. Zero entries are allowed by the loop. featureModel() calls this after seeing
// INCLUDE_KEY, so the first match succeeds on that path.
UVLParser::IncludesContext* UVLParser::includes() {
  IncludesContext *_localctx = _tracker.createInstance<IncludesContext>(_ctx, getState());
  enterRule(_localctx, 2, UVLParser::RuleIncludes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(107);
    // match consumes the token and adds it to the node if it has the expected type. If not, the
    // error strategy tries to repair the spot by deleting or inserting one token, and throws if
    // neither helps. Several statements in a row can therefore survive a single wrong token.
    match(UVLParser::INCLUDE_KEY);
    setState(108);
    match(UVLParser::NEWLINE);
    setState(109);
    match(UVLParser::INDENT);
    setState(113);
    _errHandler->sync(this);
    _la = _input->LA(1);
    // Tests membership in a token set with one shift. The first part makes sure the type is below
    // 64, since shifting a 64-bit value by more is undefined; EOF is the largest size_t value and
    // is kept out by it. BOOLEAN_KEY is type 21, so bit 21 is set and the loop goes on, whereas
    // DEDENT, type 11, has no bit in the mask and ends it.
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY))) != 0)) {
      setState(110);
      includeLine();
      // The loop prepares its next test here: first the state, then sync to deal with an
      // unexpected token, and last a fresh LA(1). Reading _la before sync would test a token that
      // sync may have just thrown away.
      setState(115);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(116);
    // Closes the block opened by INDENT. If the DEDENT is missing, the error is reported in this
    // rule and recovery looks for a token at which featureModel() can go on.
    match(UVLParser::DEDENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- IncludeLineContext ------------------------------------------------------------------

UVLParser::IncludeLineContext::IncludeLineContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The level named on the line, with its own node for the major and the optional minor part. It is
// the sole meaningful child, since the line break next to it carries no data.
UVLParser::LanguageLevelContext* UVLParser::IncludeLineContext::languageLevel() {
  return getRuleContext<UVLParser::LanguageLevelContext>(0);
}

tree::TerminalNode* UVLParser::IncludeLineContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}


size_t UVLParser::IncludeLineContext::getRuleIndex() const {
  return UVLParser::RuleIncludeLine;
}

void UVLParser::IncludeLineContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIncludeLine(this);
}

void UVLParser::IncludeLineContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIncludeLine(this);
}

// One entry of the include section: a language level followed by a line break. The line break
// belongs to this node and not to the section, so each entry is complete by itself and the loop in
// includes() can look directly at the first token of the next one.
UVLParser::IncludeLineContext* UVLParser::includeLine() {
  IncludeLineContext *_localctx = _tracker.createInstance<IncludeLineContext>(_ctx, getState());
  enterRule(_localctx, 4, UVLParser::RuleIncludeLine);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(118);
    // languageLevel() handles its own syntax errors and returns normally after recovery. The match
    // that follows therefore still runs and can bring the parser back in step at the end of the
    // line.
    languageLevel();
    setState(119);
    match(UVLParser::NEWLINE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- Namespace_Context ------------------------------------------------------------------

UVLParser::Namespace_Context::Namespace_Context(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::Namespace_Context::NAMESPACE_KEY() {
  return getToken(UVLParser::NAMESPACE_KEY, 0);
}

// The name may have several parts separated by dots; they are found under the returned node. It is
// null if the keyword stood without a readable name and the error handling gave up before
// reference() was called.
UVLParser::ReferenceContext* UVLParser::Namespace_Context::reference() {
  return getRuleContext<UVLParser::ReferenceContext>(0);
}


size_t UVLParser::Namespace_Context::getRuleIndex() const {
  return UVLParser::RuleNamespace_;
}

void UVLParser::Namespace_Context::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNamespace_(this);
}

void UVLParser::Namespace_Context::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNamespace_(this);
}

// Reads the keyword and a reference, and nothing more. It takes no NEWLINE, unlike the other
// sections, which is why featureModel() has an optional line break slot straight after this call.
UVLParser::Namespace_Context* UVLParser::namespace_() {
  Namespace_Context *_localctx = _tracker.createInstance<Namespace_Context>(_ctx, getState());
  enterRule(_localctx, 6, UVLParser::RuleNamespace_);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(121);
    match(UVLParser::NAMESPACE_KEY);
    setState(122);
    // Words such as features or imports are accepted in this place, because reference() takes
    // keywords as name parts. After "namespace" the next word is thus read as the name even if it
    // looks like the heading of a section.
    reference();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ImportsContext ------------------------------------------------------------------

UVLParser::ImportsContext::ImportsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::ImportsContext::IMPORTS_KEY() {
  return getToken(UVLParser::IMPORTS_KEY, 0);
}

tree::TerminalNode* UVLParser::ImportsContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

tree::TerminalNode* UVLParser::ImportsContext::INDENT() {
  return getToken(UVLParser::INDENT, 0);
}

tree::TerminalNode* UVLParser::ImportsContext::DEDENT() {
  return getToken(UVLParser::DEDENT, 0);
}

// One node per line of the section in source order. Duplicated lines are kept as separate nodes,
// because the parser compares no names; any check for repeated imports or aliases is up to the
// code that reads the tree.
std::vector<UVLParser::ImportLineContext *> UVLParser::ImportsContext::importLine() {
  return getRuleContexts<UVLParser::ImportLineContext>();
}

UVLParser::ImportLineContext* UVLParser::ImportsContext::importLine(size_t i) {
  return getRuleContext<UVLParser::ImportLineContext>(i);
}


size_t UVLParser::ImportsContext::getRuleIndex() const {
  return UVLParser::RuleImports;
}

void UVLParser::ImportsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterImports(this);
}

void UVLParser::ImportsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitImports(this);
}

// Reads the import section with the same block shape as includes(): keyword, line break, INDENT,
// entries, DEDENT. Its entries begin with a name, so its loop condition lists every token that can
// start a reference and not just the level keywords.
UVLParser::ImportsContext* UVLParser::imports() {
  ImportsContext *_localctx = _tracker.createInstance<ImportsContext>(_ctx, getState());
  enterRule(_localctx, 8, UVLParser::RuleImports);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(124);
    match(UVLParser::IMPORTS_KEY);
    setState(125);
    match(UVLParser::NEWLINE);
    setState(126);
    match(UVLParser::INDENT);
    setState(130);
    _errHandler->sync(this);
    _la = _input->LA(1);
    // The mask holds the tokens that id() accepts as a first part of a name: both identifier types
    // and the keywords from INCLUDE_KEY (12) to ARITHMETIC_KEY (30). Those are 19 keywords, which
    // along with types 60 and 61 make 21 bits. If id() ever accepts another token, this set and
    // its copies in groupSpec() and the constraint rules have to grow with it.
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::INCLUDE_KEY)
      | (1ULL << UVLParser::FEATURES_KEY)
      | (1ULL << UVLParser::IMPORTS_KEY)
      | (1ULL << UVLParser::NAMESPACE_KEY)
      | (1ULL << UVLParser::AS_KEY)
      | (1ULL << UVLParser::CONSTRAINT_KEY)
      | (1ULL << UVLParser::CONSTRAINTS_KEY)
      | (1ULL << UVLParser::CARDINALITY_KEY)
      | (1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY)
      | (1ULL << UVLParser::LEN_KEY)
      | (1ULL << UVLParser::SUM_KEY)
      | (1ULL << UVLParser::AVG_KEY)
      | (1ULL << UVLParser::FLOOR_KEY)
      | (1ULL << UVLParser::CEIL_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::ID_STRICT))) != 0)) {
      setState(127);
      importLine();
      // State 132 stands for the point between two entries, where both another importLine and the
      // closing DEDENT are valid. It is set again in each round because the nested calls have left
      // a different state behind.
      setState(132);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(133);
    match(UVLParser::DEDENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ImportLineContext ------------------------------------------------------------------

UVLParser::ImportLineContext::ImportLineContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Ends the entry. The token belongs to the line itself, so the section node has one NEWLINE of its
// own, namely the one after the keyword.
tree::TerminalNode* UVLParser::ImportLineContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

// Holds one node for a plain import and two for an import with an alias. The size of this list is
// thus one way to see which form was used; asking for AS_KEY() is another.
std::vector<UVLParser::ReferenceContext *> UVLParser::ImportLineContext::reference() {
  return getRuleContexts<UVLParser::ReferenceContext>();
}

// Index 0 is the imported name, index 1 the name after AS_KEY. They are the same nodes that
// importLine() stores in the ns and alias fields, so both routes lead to identical pointers.
UVLParser::ReferenceContext* UVLParser::ImportLineContext::reference(size_t i) {
  return getRuleContext<UVLParser::ReferenceContext>(i);
}

// Null for an import without an alias. The word can also occur as part of a name, but then it lies
// deeper in the tree under a KeywordNameContext, so this accessor reports the separator alone.
tree::TerminalNode* UVLParser::ImportLineContext::AS_KEY() {
  return getToken(UVLParser::AS_KEY, 0);
}


size_t UVLParser::ImportLineContext::getRuleIndex() const {
  return UVLParser::RuleImportLine;
}

void UVLParser::ImportLineContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterImportLine(this);
}

void UVLParser::ImportLineContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitImportLine(this);
}

// Reads one import: a reference, optionally AS_KEY and a second reference, then the line break.
// Keywords may serve as names, and position decides the meaning: in "as as x" the first word is
// read by reference() as the imported name, the second is the separator, and x becomes the alias.
UVLParser::ImportLineContext* UVLParser::importLine() {
  ImportLineContext *_localctx = _tracker.createInstance<ImportLineContext>(_ctx, getState());
  enterRule(_localctx, 10, UVLParser::RuleImportLine);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(135);
    // Besides being added as a child by the call itself, the node is remembered in a field so that
    // users need not rely on child order. reference() returns a node even after a syntax error
    // inside it, so a set field is no proof of a well-formed name.
    dynamic_cast<ImportLineContext *>(_localctx)->ns = reference();
    setState(138);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // If the separator is missing, the alias field is not assigned in this method and the line has
    // to end at once. Two names with nothing in between therefore fail at the NEWLINE match below.
    if (_la == UVLParser::AS_KEY) {
      setState(136);
      match(UVLParser::AS_KEY);
      setState(137);
      dynamic_cast<ImportLineContext *>(_localctx)->alias = reference();
    }
    setState(140);
    // Consuming the line break here leaves the first token of the next import, or the DEDENT, as
    // the one that the loop in imports() looks at.
    match(UVLParser::NEWLINE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- FeaturesContext ------------------------------------------------------------------

UVLParser::FeaturesContext::FeaturesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::FeaturesContext::FEATURES_KEY() {
  return getToken(UVLParser::FEATURES_KEY, 0);
}

tree::TerminalNode* UVLParser::FeaturesContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

tree::TerminalNode* UVLParser::FeaturesContext::INDENT() {
  return getToken(UVLParser::INDENT, 0);
}

// Returns a single node without an index, as the section has exactly one root feature. All other
// features of the model are reached from it through its groups.
UVLParser::FeatureContext* UVLParser::FeaturesContext::feature() {
  return getRuleContext<UVLParser::FeatureContext>(0);
}

tree::TerminalNode* UVLParser::FeaturesContext::DEDENT() {
  return getToken(UVLParser::DEDENT, 0);
}


size_t UVLParser::FeaturesContext::getRuleIndex() const {
  return UVLParser::RuleFeatures;
}

void UVLParser::FeaturesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFeatures(this);
}

void UVLParser::FeaturesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFeatures(this);
}

// Reads the features section, which has one feature between INDENT and DEDENT. No prediction is
// needed, because each step is mandatory. The real depth of the tree comes from feature(), group()
// and groupSpec(), which call one another in a circle.
UVLParser::FeaturesContext* UVLParser::features() {
  FeaturesContext *_localctx = _tracker.createInstance<FeaturesContext>(_ctx, getState());
  enterRule(_localctx, 12, UVLParser::RuleFeatures);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(142);
    match(UVLParser::FEATURES_KEY);
    setState(143);
    match(UVLParser::NEWLINE);
    setState(144);
    match(UVLParser::INDENT);
    setState(145);
    // Reads the root together with everything nested below it. A second feature at the same depth
    // is not allowed here: after the call the next token must be DEDENT, so another name is
    // reported as a syntax error.
    feature();
    setState(146);
    match(UVLParser::DEDENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- GroupContext ------------------------------------------------------------------

UVLParser::GroupContext::GroupContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Shared by the five labelled group nodes, which do not replace it in this document. Code that has
// a GroupContext pointer must therefore use a cast or the listener callbacks to find out the kind
// of group.
size_t UVLParser::GroupContext::getRuleIndex() const {
  return UVLParser::RuleGroup;
}

// Takes over parent, invoking state and token bounds from the plain node made at the start of
// group(). The labelled constructors call this so that the replacement sits at the same place in
// the tree as the node it stands in for.
void UVLParser::GroupContext::copyFrom(GroupContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- AlternativeGroupContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::AlternativeGroupContext::ALTERNATIVE() {
  return getToken(UVLParser::ALTERNATIVE, 0);
}

// Leads to the indented block with the member features. The five group kinds share this shape, so
// code that handles members can work on the GroupSpecContext and treat the kind separately.
UVLParser::GroupSpecContext* UVLParser::AlternativeGroupContext::groupSpec() {
  return getRuleContext<UVLParser::GroupSpecContext>(0);
}

// Starts from a plain GroupContext and adopts its position. At that moment the keyword has not
// been consumed, so the terminal and the block become children of this node and not of the plain
// one.
UVLParser::AlternativeGroupContext::AlternativeGroupContext(GroupContext *ctx) { copyFrom(ctx); }

// Here the kind of group becomes visible to listeners: each labelled class forwards to a callback
// of its own. A listener attached during parsing is told of the rule entry while the node is still
// the plain type, so code that needs the kind on entry should walk the finished tree.
void UVLParser::AlternativeGroupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAlternativeGroup(this);
}
void UVLParser::AlternativeGroupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAlternativeGroup(this);
}
//----------------- OptionalGroupContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::OptionalGroupContext::OPTIONAL() {
  return getToken(UVLParser::OPTIONAL, 0);
}

UVLParser::GroupSpecContext* UVLParser::OptionalGroupContext::groupSpec() {
  return getRuleContext<UVLParser::GroupSpecContext>(0);
}

// The kind of group is carried by the C++ type of the node alone; nothing is stored in a field.
// Copying the data of such a node into a plain GroupContext would thus lose the information.
UVLParser::OptionalGroupContext::OptionalGroupContext(GroupContext *ctx) { copyFrom(ctx); }

void UVLParser::OptionalGroupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterOptionalGroup(this);
}
void UVLParser::OptionalGroupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitOptionalGroup(this);
}
//----------------- MandatoryGroupContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::MandatoryGroupContext::MANDATORY() {
  return getToken(UVLParser::MANDATORY, 0);
}

UVLParser::GroupSpecContext* UVLParser::MandatoryGroupContext::groupSpec() {
  return getRuleContext<UVLParser::GroupSpecContext>(0);
}

// Same construction path as the other group kinds. The plain node it copies from stays in _tracker
// until the parser lets go of its nodes, although it is no longer part of the tree.
UVLParser::MandatoryGroupContext::MandatoryGroupContext(GroupContext *ctx) { copyFrom(ctx); }

void UVLParser::MandatoryGroupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMandatoryGroup(this);
}
void UVLParser::MandatoryGroupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMandatoryGroup(this);
}
//----------------- CardinalityGroupContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::CardinalityGroupContext::CARDINALITY() {
  // The text of this token is the data here, whereas in the other four kinds the keyword merely
  // selects the kind. The parser does not look into the text; splitting it into bounds and
  // checking them is left to the reader of the tree.
  return getToken(UVLParser::CARDINALITY, 0);
}

UVLParser::GroupSpecContext* UVLParser::CardinalityGroupContext::groupSpec() {
  return getRuleContext<UVLParser::GroupSpecContext>(0);
}

UVLParser::CardinalityGroupContext::CardinalityGroupContext(GroupContext *ctx) { copyFrom(ctx); }

void UVLParser::CardinalityGroupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCardinalityGroup(this);
}
void UVLParser::CardinalityGroupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCardinalityGroup(this);
}
//----------------- OrGroupContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::OrGroupContext::ORGROUP() {
  return getToken(UVLParser::ORGROUP, 0);
}

UVLParser::GroupSpecContext* UVLParser::OrGroupContext::groupSpec() {
  return getRuleContext<UVLParser::GroupSpecContext>(0);
}

// Belongs to the group kind introduced by the word or, which is token type ORGROUP (35). It has
// nothing to do with OrConstraintContext, which stands for the operator OR (42) between two
// constraints.
UVLParser::OrGroupContext::OrGroupContext(GroupContext *ctx) { copyFrom(ctx); }

void UVLParser::OrGroupContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterOrGroup(this);
}
void UVLParser::OrGroupContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitOrGroup(this);
}
// Reads one group below a feature: a token that names the kind, followed by the indented block of
// members. It first makes a plain GroupContext and replaces it by a labelled subclass when the
// kind is known. The returned pointer is typed as the base class but points to the subclass for
// valid input.
UVLParser::GroupContext* UVLParser::group() {
  GroupContext *_localctx = _tracker.createInstance<GroupContext>(_ctx, getState());
  enterRule(_localctx, 14, UVLParser::RuleGroup);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(158);
    _errHandler->sync(this);
    // One token decides, as each alternative begins with a token of its own. The group words have
    // no place in id(), so they cannot be mistaken for feature names either.
    switch (_input->LA(1)) {
      case UVLParser::ORGROUP: {
        // The labelled constructor copies from the plain node, so this has to happen before any
        // child is added. From here on _localctx, and with it the return value and the catch
        // block, refer to the replacement.
        _localctx = dynamic_cast<GroupContext *>(_tracker.createInstance<UVLParser::OrGroupContext>(_localctx));
        // Exchanges the plain node for the labelled one in the child list of the parent and makes
        // it current. Matches made before this call would end up in the discarded node.
        enterOuterAlt(_localctx, 1);
        setState(148);
        match(UVLParser::ORGROUP);
        setState(149);
        groupSpec();
        break;
      }

      case UVLParser::ALTERNATIVE: {
        _localctx = dynamic_cast<GroupContext *>(_tracker.createInstance<UVLParser::AlternativeGroupContext>(_localctx));
        enterOuterAlt(_localctx, 2);
        setState(150);
        match(UVLParser::ALTERNATIVE);
        setState(151);
        groupSpec();
        break;
      }

      // The case order follows the numbering of the alternatives in the grammar, which is also the
      // number passed to enterOuterAlt. It differs from the order in which the context classes are
      // defined above.
      case UVLParser::OPTIONAL: {
        _localctx = dynamic_cast<GroupContext *>(_tracker.createInstance<UVLParser::OptionalGroupContext>(_localctx));
        enterOuterAlt(_localctx, 3);
        setState(152);
        match(UVLParser::OPTIONAL);
        setState(153);
        groupSpec();
        break;
      }

      case UVLParser::MANDATORY: {
        _localctx = dynamic_cast<GroupContext *>(_tracker.createInstance<UVLParser::MandatoryGroupContext>(_localctx));
        enterOuterAlt(_localctx, 4);
        setState(154);
        match(UVLParser::MANDATORY);
        setState(155);
        groupSpec();
        break;
      }

      // Selected by the CARDINALITY token (39), not by the word cardinality, which is
      // CARDINALITY_KEY (19) and belongs to featureCardinality(). The two differ in place too:
      // this one opens a group line, the other follows a feature name.
      case UVLParser::CARDINALITY: {
        _localctx = dynamic_cast<GroupContext *>(_tracker.createInstance<UVLParser::CardinalityGroupContext>(_localctx));
        enterOuterAlt(_localctx, 5);
        setState(156);
        match(UVLParser::CARDINALITY);
        setState(157);
        groupSpec();
        break;
      }

    default:
      // Reached when the next token starts none of the alternatives and sync has not already dealt
      // with it. The exception is caught a few lines below, so the caller gets the plain
      // GroupContext without any labelled type.
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- GroupSpecContext ------------------------------------------------------------------

UVLParser::GroupSpecContext::GroupSpecContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::GroupSpecContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

tree::TerminalNode* UVLParser::GroupSpecContext::INDENT() {
  return getToken(UVLParser::INDENT, 0);
}

tree::TerminalNode* UVLParser::GroupSpecContext::DEDENT() {
  return getToken(UVLParser::DEDENT, 0);
}

// Lists the direct members of the group and not their descendants. Error-free input gives at least
// one, since groupSpec() reads its first feature without a test.
std::vector<UVLParser::FeatureContext *> UVLParser::GroupSpecContext::feature() {
  return getRuleContexts<UVLParser::FeatureContext>();
}

UVLParser::FeatureContext* UVLParser::GroupSpecContext::feature(size_t i) {
  return getRuleContext<UVLParser::FeatureContext>(i);
}


size_t UVLParser::GroupSpecContext::getRuleIndex() const {
  return UVLParser::RuleGroupSpec;
}

void UVLParser::GroupSpecContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterGroupSpec(this);
}

void UVLParser::GroupSpecContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitGroupSpec(this);
}

// Reads the block that is common to the group kinds: line break, INDENT, one or more features,
// DEDENT. Each feature may hold groups that lead back here, so nesting in the text becomes
// recursion on the call stack, and very deep models need a correspondingly deep stack.
UVLParser::GroupSpecContext* UVLParser::groupSpec() {
  GroupSpecContext *_localctx = _tracker.createInstance<GroupSpecContext>(_ctx, getState());
  enterRule(_localctx, 16, UVLParser::RuleGroupSpec);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(160);
    match(UVLParser::NEWLINE);
    setState(161);
    match(UVLParser::INDENT);
    setState(163); 
    _errHandler->sync(this);
    _la = _input->LA(1);
    // The body runs before the condition is tested, which makes an empty group a syntax error.
    // This is where the block differs from the sections for includes, imports and constraints,
    // whose while loops permit no entries.
    do {
      setState(162);
      feature();
      // After a member has been read the choice is between another feature and the end of the
      // block. The mask below repeats the set of name tokens from imports(); it needs no extra
      // entries for typed features, because the type words String, Boolean, Integer and Real are
      // in that set already.
      setState(165); 
      _errHandler->sync(this);
      _la = _input->LA(1);
    } while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::INCLUDE_KEY)
      | (1ULL << UVLParser::FEATURES_KEY)
      | (1ULL << UVLParser::IMPORTS_KEY)
      | (1ULL << UVLParser::NAMESPACE_KEY)
      | (1ULL << UVLParser::AS_KEY)
      | (1ULL << UVLParser::CONSTRAINT_KEY)
      | (1ULL << UVLParser::CONSTRAINTS_KEY)
      | (1ULL << UVLParser::CARDINALITY_KEY)
      | (1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY)
      | (1ULL << UVLParser::LEN_KEY)
      | (1ULL << UVLParser::SUM_KEY)
      | (1ULL << UVLParser::AVG_KEY)
      | (1ULL << UVLParser::FLOOR_KEY)
      | (1ULL << UVLParser::CEIL_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::ID_STRICT))) != 0));
    setState(167);
    // Closes the member block. The DEDENT of a nested block has been consumed by the inner call,
    // so the tokens pair up from the inside outwards.
    match(UVLParser::DEDENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- FeatureContext ------------------------------------------------------------------

UVLParser::FeatureContext::FeatureContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The name of the feature, possibly with dots. A type in front of it is not part of this node, so
// "Integer x" gives a reference holding x alone.
UVLParser::ReferenceContext* UVLParser::FeatureContext::reference() {
  return getRuleContext<UVLParser::ReferenceContext>(0);
}

tree::TerminalNode* UVLParser::FeatureContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

// Null for a feature written without a type word. The parser fills in no default, so what an
// untyped feature means is decided by the code that reads the tree.
UVLParser::FeatureTypeContext* UVLParser::FeatureContext::featureType() {
  return getRuleContext<UVLParser::FeatureTypeContext>(0);
}

// Null if the feature has no cardinality clause. It describes the feature itself, in contrast to
// CardinalityGroupContext, which concerns the choice among the members of a group.
UVLParser::FeatureCardinalityContext* UVLParser::FeatureContext::featureCardinality() {
  return getRuleContext<UVLParser::FeatureCardinalityContext>(0);
}

// Null when there are no braces after the name. Empty braces give a node with an empty attribute()
// list, so both spellings stay distinguishable in the tree.
UVLParser::AttributesContext* UVLParser::FeatureContext::attributes() {
  return getRuleContext<UVLParser::AttributesContext>(0);
}

// A quick sign that the feature has groups: valid input has an INDENT here exactly when at least
// one group follows. For a leaf feature it is null and group() returns an empty vector.
tree::TerminalNode* UVLParser::FeatureContext::INDENT() {
  return getToken(UVLParser::INDENT, 0);
}

tree::TerminalNode* UVLParser::FeatureContext::DEDENT() {
  return getToken(UVLParser::DEDENT, 0);
}

// A feature can have several groups in sequence, for example a mandatory one and an optional one.
// They come back in source order and as base class pointers to the labelled types.
std::vector<UVLParser::GroupContext *> UVLParser::FeatureContext::group() {
  return getRuleContexts<UVLParser::GroupContext>();
}

UVLParser::GroupContext* UVLParser::FeatureContext::group(size_t i) {
  return getRuleContext<UVLParser::GroupContext>(i);
}


size_t UVLParser::FeatureContext::getRuleIndex() const {
  return UVLParser::RuleFeature;
}

void UVLParser::FeatureContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFeature(this);
}

void UVLParser::FeatureContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFeature(this);
}

// Reads one feature: optional type, name, optional cardinality, optional attributes, line break,
// and optionally an indented block of groups. The optional parts have to appear in just this
// order. The line break comes before the block, so a leaf ends after NEWLINE and its parent goes
// on with the next sibling.
UVLParser::FeatureContext* UVLParser::feature() {
  FeatureContext *_localctx = _tracker.createInstance<FeatureContext>(_ctx, getState());
  enterRule(_localctx, 18, UVLParser::RuleFeature);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(170);
    _errHandler->sync(this);

    // String, Boolean, Integer and Real can be a type or a name, so more than one token has to be
    // examined. "Integer x" has a type; "Integer" before a line break is a name. With "Integer
    // cardinality" the third token decides: a CARDINALITY token makes Integer the name with a
    // clause after it, whereas a NEWLINE makes Integer the type of a feature called cardinality.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 14, _ctx)) {
    case 1: {
      setState(169);
      featureType();
      break;
    }

    }
    setState(172);
    // By now a leading type word has been either consumed as a type or left in place to be read as
    // the name. Both cases continue with the same call, which is why the optional part needs no
    // separate branch for the rest of the line.
    reference();
    setState(174);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // Once the name is complete, the word cardinality can have no other role, so looking at one
    // token is enough. As a part of a dotted name it would already have been read by reference().
    if (_la == UVLParser::CARDINALITY_KEY) {
      setState(173);
      featureCardinality();
    }
    setState(177);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // An opening brace is the unique start of the attribute block. attributes() consumes up to the
    // matching closing brace, including any nested blocks.
    if (_la == UVLParser::OPEN_BRACE) {
      setState(176);
      attributes();
    }
    setState(179);
    // Mandatory even for a feature with nothing below it. A feature on the last line of a text
    // therefore needs a NEWLINE token from the token source before the DEDENT that closes its
    // group.
    match(UVLParser::NEWLINE);
    setState(188);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // The INDENT token settles whether there are groups. If it is missing the method returns, and
    // the next token is either a sibling feature or the DEDENT of the enclosing block.
    if (_la == UVLParser::INDENT) {
      setState(180);
      match(UVLParser::INDENT);
      setState(182); 
      _errHandler->sync(this);
      _la = _input->LA(1);
      // An INDENT commits the parser to at least one group, which is why the test stands at the
      // end. A feature placed directly under another feature, with no group word between them,
      // fails inside the first group() call.
      do {
        setState(181);
        group();
        setState(184); 
        _errHandler->sync(this);
        _la = _input->LA(1);
      } while ((((_la & ~ 0x3fULL) == 0) &&
        ((1ULL << _la) & ((1ULL << UVLParser::ORGROUP)
        | (1ULL << UVLParser::ALTERNATIVE)
        | (1ULL << UVLParser::OPTIONAL)
        | (1ULL << UVLParser::MANDATORY)
        | (1ULL << UVLParser::CARDINALITY))) != 0));
      // Reached when the next token is none of the five group starters. In valid input that token
      // is the DEDENT of this feature's own block.
      setState(186);
      match(UVLParser::DEDENT);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- FeatureCardinalityContext ------------------------------------------------------------------

UVLParser::FeatureCardinalityContext::FeatureCardinalityContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::FeatureCardinalityContext::CARDINALITY_KEY() {
  return getToken(UVLParser::CARDINALITY_KEY, 0);
}

// Holds the range as a single token, unparsed. It has the same type as the token that opens a
// cardinality group, so one text parser can serve both uses.
tree::TerminalNode* UVLParser::FeatureCardinalityContext::CARDINALITY() {
  return getToken(UVLParser::CARDINALITY, 0);
}


size_t UVLParser::FeatureCardinalityContext::getRuleIndex() const {
  return UVLParser::RuleFeatureCardinality;
}

void UVLParser::FeatureCardinalityContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFeatureCardinality(this);
}

void UVLParser::FeatureCardinalityContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFeatureCardinality(this);
}

// Reads the word cardinality and the range after it. feature() enters this method after seeing the
// keyword, so in practice the range token is the one that can be missing and cause a repair or an
// error.
UVLParser::FeatureCardinalityContext* UVLParser::featureCardinality() {
  FeatureCardinalityContext *_localctx = _tracker.createInstance<FeatureCardinalityContext>(_ctx, getState());
  enterRule(_localctx, 20, UVLParser::RuleFeatureCardinality);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(190);
    match(UVLParser::CARDINALITY_KEY);
    setState(191);
    match(UVLParser::CARDINALITY);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- AttributesContext ------------------------------------------------------------------

UVLParser::AttributesContext::AttributesContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Marks where the block begins. When attributes are nested as a value, each level has its own
// AttributesContext with its own pair of braces, so this is the brace of the present level.
tree::TerminalNode* UVLParser::AttributesContext::OPEN_BRACE() {
  return getToken(UVLParser::OPEN_BRACE, 0);
}

tree::TerminalNode* UVLParser::AttributesContext::CLOSE_BRACE() {
  return getToken(UVLParser::CLOSE_BRACE, 0);
}

// Entries of this level in source order. Entries of a nested block are children of the inner node
// and are not included, so a full traversal has to follow ValueContext::attributes() as well.
std::vector<UVLParser::AttributeContext *> UVLParser::AttributesContext::attribute() {
  return getRuleContexts<UVLParser::AttributeContext>();
}

UVLParser::AttributeContext* UVLParser::AttributesContext::attribute(size_t i) {
  return getRuleContext<UVLParser::AttributeContext>(i);
}

// In error-free input there is one comma fewer than there are attributes, and none for an empty
// block or one entry. The tokens are useful for positions or for reproducing the text, not for the
// meaning.
std::vector<tree::TerminalNode *> UVLParser::AttributesContext::COMMA() {
  return getTokens(UVLParser::COMMA);
}

tree::TerminalNode* UVLParser::AttributesContext::COMMA(size_t i) {
  return getToken(UVLParser::COMMA, i);
}


size_t UVLParser::AttributesContext::getRuleIndex() const {
  return UVLParser::RuleAttributes;
}

void UVLParser::AttributesContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAttributes(this);
}

void UVLParser::AttributesContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAttributes(this);
}

// Reads a braced, comma-separated list that may be empty. It is used in two places: directly after
// a feature name, and from value() when an attribute has a block as its value. The second use
// makes the rule recursive through attribute(), valueAttribute() and value().
UVLParser::AttributesContext* UVLParser::attributes() {
  AttributesContext *_localctx = _tracker.createInstance<AttributesContext>(_ctx, getState());
  enterRule(_localctx, 22, UVLParser::RuleAttributes);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(193);
    match(UVLParser::OPEN_BRACE);
    setState(202);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // Decides between an empty block and a first entry. The mask contains the tokens that
    // attribute() can switch on, including CONSTRAINT_KEY and CONSTRAINTS_KEY; a closing brace has
    // no bit in it, so "{}" goes straight to the final match.
    if ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::INCLUDE_KEY)
      | (1ULL << UVLParser::FEATURES_KEY)
      | (1ULL << UVLParser::IMPORTS_KEY)
      | (1ULL << UVLParser::NAMESPACE_KEY)
      | (1ULL << UVLParser::AS_KEY)
      | (1ULL << UVLParser::CONSTRAINT_KEY)
      | (1ULL << UVLParser::CONSTRAINTS_KEY)
      | (1ULL << UVLParser::CARDINALITY_KEY)
      | (1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY)
      | (1ULL << UVLParser::LEN_KEY)
      | (1ULL << UVLParser::SUM_KEY)
      | (1ULL << UVLParser::AVG_KEY)
      | (1ULL << UVLParser::FLOOR_KEY)
      | (1ULL << UVLParser::CEIL_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::ID_STRICT))) != 0)) {
      setState(194);
      attribute();
      setState(199);
      _errHandler->sync(this);
      _la = _input->LA(1);
      // Each comma commits the parser to another entry. For "{a, b}" the loop runs once, for "{a}"
      // not at all. A trailing comma as in "{a,}" calls attribute() on the closing brace, which is
      // reported as a syntax error.
      while (_la == UVLParser::COMMA) {
        setState(195);
        match(UVLParser::COMMA);
        setState(196);
        attribute();
        setState(201);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
    }
    setState(204);
    // Two entries without a comma between them fail here, since after the loop the closing brace
    // is the one thing that is accepted.
    match(UVLParser::CLOSE_BRACE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- AttributeContext ------------------------------------------------------------------

UVLParser::AttributeContext::AttributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Exactly one of this accessor and constraintAttribute() is non-null in a node without errors.
// Testing for null is the way to find the form, because attribute() makes no labelled subclasses.
UVLParser::ValueAttributeContext* UVLParser::AttributeContext::valueAttribute() {
  return getRuleContext<UVLParser::ValueAttributeContext>(0);
}

// Its result is a base class pointer to either the single or the list form, so a second
// distinction is needed after the null test.
UVLParser::ConstraintAttributeContext* UVLParser::AttributeContext::constraintAttribute() {
  return getRuleContext<UVLParser::ConstraintAttributeContext>(0);
}


size_t UVLParser::AttributeContext::getRuleIndex() const {
  return UVLParser::RuleAttribute;
}

void UVLParser::AttributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAttribute(this);
}

void UVLParser::AttributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAttribute(this);
}

// Chooses between a keyed value and an embedded constraint by the first token. Keywords are valid
// keys here, with two exceptions: constraint and constraints introduce the second form and so
// cannot be the key of an ordinary attribute.
UVLParser::AttributeContext* UVLParser::attribute() {
  AttributeContext *_localctx = _tracker.createInstance<AttributeContext>(_ctx, getState());
  enterRule(_localctx, 24, UVLParser::RuleAttribute);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(208);
    _errHandler->sync(this);
    // The long list of cases has the same tokens as key(), which is called next through
    // valueAttribute(). A token added in one of the two places without the other would be refused
    // by one step after the other had accepted it.
    switch (_input->LA(1)) {
      case UVLParser::INCLUDE_KEY:
      case UVLParser::FEATURES_KEY:
      case UVLParser::IMPORTS_KEY:
      case UVLParser::NAMESPACE_KEY:
      case UVLParser::AS_KEY:
      case UVLParser::CARDINALITY_KEY:
      case UVLParser::STRING_KEY:
      case UVLParser::BOOLEAN_KEY:
      case UVLParser::INTEGER_KEY:
      case UVLParser::REAL_KEY:
      case UVLParser::LEN_KEY:
      case UVLParser::SUM_KEY:
      case UVLParser::AVG_KEY:
      case UVLParser::FLOOR_KEY:
      case UVLParser::CEIL_KEY:
      case UVLParser::TYPE_KEY:
      case UVLParser::ARITHMETIC_KEY:
      case UVLParser::ID_NOT_STRICT:
      case UVLParser::ID_STRICT: {
        enterOuterAlt(_localctx, 1);
        setState(206);
        valueAttribute();
        break;
      }

      // These two tokens are missing from keywordName() as well. That omission keeps this switch
      // free of overlap; id() has to list the two words separately to let them appear in
      // references.
      case UVLParser::CONSTRAINT_KEY:
      case UVLParser::CONSTRAINTS_KEY: {
        enterOuterAlt(_localctx, 2);
        setState(207);
        constraintAttribute();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ValueAttributeContext ------------------------------------------------------------------

UVLParser::ValueAttributeContext::ValueAttributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The key is its own node type because it takes a narrower set of words than a name: there are no
// dots and no constraint or constraints.
UVLParser::KeyContext* UVLParser::ValueAttributeContext::key() {
  return getRuleContext<UVLParser::KeyContext>(0);
}

// Null for a key that stands alone, such as the first entry in "{a, b 3}". What a bare key means
// is not settled by the parser, so consumers must handle the missing value explicitly.
UVLParser::ValueContext* UVLParser::ValueAttributeContext::value() {
  return getRuleContext<UVLParser::ValueContext>(0);
}


size_t UVLParser::ValueAttributeContext::getRuleIndex() const {
  return UVLParser::RuleValueAttribute;
}

void UVLParser::ValueAttributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterValueAttribute(this);
}

void UVLParser::ValueAttributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitValueAttribute(this);
}

// Reads a key and, if there is one, a value right after it; no token such as a colon or equals
// sign lies between them. "b 3" gives a key node and a value node, while "a" followed by a comma
// or a closing brace gives the key alone.
UVLParser::ValueAttributeContext* UVLParser::valueAttribute() {
  ValueAttributeContext *_localctx = _tracker.createInstance<ValueAttributeContext>(_ctx, getState());
  enterRule(_localctx, 26, UVLParser::RuleValueAttribute);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(210);
    key();
    setState(212);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // The mask lists the tokens that value() can start with. COMMA (58) and CLOSE_BRACE (6) are
    // not among them, so a bare key ends cleanly. ID_STRICT is left out too, so a strict
    // identifier after a key is an error even though a non-strict one is accepted.
    if ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::OPEN_BRACK)
      | (1ULL << UVLParser::OPEN_BRACE)
      | (1ULL << UVLParser::FLOAT)
      | (1ULL << UVLParser::INTEGER)
      | (1ULL << UVLParser::BOOLEAN)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::STRING))) != 0)) {
      setState(211);
      value();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- KeyContext ------------------------------------------------------------------

UVLParser::KeyContext::KeyContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// One of three accessors of which a single one is non-null after a clean parse. Code that just
// needs the spelling can take the text of the whole KeyContext and skip the distinction.
tree::TerminalNode* UVLParser::KeyContext::ID_STRICT() {
  return getToken(UVLParser::ID_STRICT, 0);
}

tree::TerminalNode* UVLParser::KeyContext::ID_NOT_STRICT() {
  return getToken(UVLParser::ID_NOT_STRICT, 0);
}

// Set when the key is a reserved word used as a plain name. The concrete word sits one level
// deeper, in the terminal under the KeywordNameContext.
UVLParser::KeywordNameContext* UVLParser::KeyContext::keywordName() {
  return getRuleContext<UVLParser::KeywordNameContext>(0);
}


size_t UVLParser::KeyContext::getRuleIndex() const {
  return UVLParser::RuleKey;
}

void UVLParser::KeyContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterKey(this);
}

void UVLParser::KeyContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitKey(this);
}

// Reads exactly one token as the key of an attribute, either directly or by way of keywordName().
// Keywords are let in so that attribute names such as len or features need no special quoting.
UVLParser::KeyContext* UVLParser::key() {
  KeyContext *_localctx = _tracker.createInstance<KeyContext>(_ctx, getState());
  enterRule(_localctx, 28, UVLParser::RuleKey);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(217);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case UVLParser::ID_STRICT: {
        enterOuterAlt(_localctx, 1);
        setState(214);
        match(UVLParser::ID_STRICT);
        break;
      }

      case UVLParser::ID_NOT_STRICT: {
        enterOuterAlt(_localctx, 2);
        setState(215);
        match(UVLParser::ID_NOT_STRICT);
        break;
      }

      // The 17 keywords listed here form the set that keywordName() tests again with a mask. The
      // number of the alternative, 3, tells both identifier forms apart from the keyword form for
      // code that reads it from the node.
      case UVLParser::INCLUDE_KEY:
      case UVLParser::FEATURES_KEY:
      case UVLParser::IMPORTS_KEY:
      case UVLParser::NAMESPACE_KEY:
      case UVLParser::AS_KEY:
      case UVLParser::CARDINALITY_KEY:
      case UVLParser::STRING_KEY:
      case UVLParser::BOOLEAN_KEY:
      case UVLParser::INTEGER_KEY:
      case UVLParser::REAL_KEY:
      case UVLParser::LEN_KEY:
      case UVLParser::SUM_KEY:
      case UVLParser::AVG_KEY:
      case UVLParser::FLOOR_KEY:
      case UVLParser::CEIL_KEY:
      case UVLParser::TYPE_KEY:
      case UVLParser::ARITHMETIC_KEY: {
        enterOuterAlt(_localctx, 3);
        setState(216);
        keywordName();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ValueContext ------------------------------------------------------------------

UVLParser::ValueContext::ValueContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// This is the terminal for a truth value, type BOOLEAN (57). The type word used in front of a
// feature is another token, BOOLEAN_KEY (21).
tree::TerminalNode* UVLParser::ValueContext::BOOLEAN() {
  return getToken(UVLParser::BOOLEAN, 0);
}

tree::TerminalNode* UVLParser::ValueContext::FLOAT() {
  return getToken(UVLParser::FLOAT, 0);
}

tree::TerminalNode* UVLParser::ValueContext::INTEGER() {
  return getToken(UVLParser::INTEGER, 0);
}

tree::TerminalNode* UVLParser::ValueContext::STRING() {
  return getToken(UVLParser::STRING, 0);
}

// Allows an unquoted word as a value. ID_STRICT has no accessor here because value() does not take
// it.
tree::TerminalNode* UVLParser::ValueContext::ID_NOT_STRICT() {
  return getToken(UVLParser::ID_NOT_STRICT, 0);
}

// Non-null when the value is itself a braced block. Reading it recursively yields attributes
// inside attributes to whatever depth the text has.
UVLParser::AttributesContext* UVLParser::ValueContext::attributes() {
  return getRuleContext<UVLParser::AttributesContext>(0);
}

// Non-null for a bracketed list. The method name shadows nothing in namespace std, because the
// code does not import that namespace, but unqualified uses of vector inside this class do mean
// this member.
UVLParser::VectorContext* UVLParser::ValueContext::vector() {
  return getRuleContext<UVLParser::VectorContext>(0);
}


size_t UVLParser::ValueContext::getRuleIndex() const {
  return UVLParser::RuleValue;
}

void UVLParser::ValueContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterValue(this);
}

void UVLParser::ValueContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitValue(this);
}

// Reads one value: a literal, a non-strict identifier, a nested attribute block or a vector. The
// node carries no type label, so a reader finds the kind by testing the seven accessors or by
// looking at the recorded alternative number.
UVLParser::ValueContext* UVLParser::value() {
  ValueContext *_localctx = _tracker.createInstance<ValueContext>(_ctx, getState());
  enterRule(_localctx, 30, UVLParser::RuleValue);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(226);
    _errHandler->sync(this);
    // The seven alternatives start with seven different tokens, so no prediction is required. The
    // same seven tokens make up the masks in valueAttribute() and vector(); the three places have
    // to be kept in step.
    switch (_input->LA(1)) {
      case UVLParser::BOOLEAN: {
        enterOuterAlt(_localctx, 1);
        setState(219);
        match(UVLParser::BOOLEAN);
        break;
      }

      case UVLParser::FLOAT: {
        enterOuterAlt(_localctx, 2);
        setState(220);
        match(UVLParser::FLOAT);
        break;
      }

      case UVLParser::INTEGER: {
        enterOuterAlt(_localctx, 3);
        setState(221);
        match(UVLParser::INTEGER);
        break;
      }

      case UVLParser::STRING: {
        enterOuterAlt(_localctx, 4);
        setState(222);
        match(UVLParser::STRING);
        break;
      }

      case UVLParser::ID_NOT_STRICT: {
        enterOuterAlt(_localctx, 5);
        setState(223);
        match(UVLParser::ID_NOT_STRICT);
        break;
      }

      // The brace is examined but not consumed, since attributes() expects to match it itself. The
      // call closes the recursion described at that method, and the depth of nested braces shows
      // up as call depth.
      case UVLParser::OPEN_BRACE: {
        enterOuterAlt(_localctx, 6);
        setState(224);
        attributes();
        break;
      }

      // Also left for the called method to consume. Inside it value() is called again, so vectors
      // may contain vectors or attribute blocks.
      case UVLParser::OPEN_BRACK: {
        enterOuterAlt(_localctx, 7);
        setState(225);
        vector();
        break;
      }

    default:
      // A strict identifier, a keyword or an operator in the place of a value arrives here if sync
      // has let it through. The resulting node has an exception set and no child for the value.
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- VectorContext ------------------------------------------------------------------

UVLParser::VectorContext::VectorContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::VectorContext::OPEN_BRACK() {
  return getToken(UVLParser::OPEN_BRACK, 0);
}

tree::TerminalNode* UVLParser::VectorContext::CLOSE_BRACK() {
  return getToken(UVLParser::CLOSE_BRACK, 0);
}

// Elements in source order. The parser does not require them to be of one kind, so a list can mix
// numbers, strings and blocks; a check for uniform elements has to happen later.
std::vector<UVLParser::ValueContext *> UVLParser::VectorContext::value() {
  return getRuleContexts<UVLParser::ValueContext>();
}

// Counts elements alone and ignores brackets and commas, so value(1) of "[4, 5]" is the node for
// 5, although that node is the fourth child of the vector.
UVLParser::ValueContext* UVLParser::VectorContext::value(size_t i) {
  return getRuleContext<UVLParser::ValueContext>(i);
}

std::vector<tree::TerminalNode *> UVLParser::VectorContext::COMMA() {
  return getTokens(UVLParser::COMMA);
}

tree::TerminalNode* UVLParser::VectorContext::COMMA(size_t i) {
  return getToken(UVLParser::COMMA, i);
}


size_t UVLParser::VectorContext::getRuleIndex() const {
  return UVLParser::RuleVector;
}

void UVLParser::VectorContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterVector(this);
}

void UVLParser::VectorContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitVector(this);
}

// Reads a bracketed, comma-separated list of values with the same structure as attributes(). "[]"
// is valid and gives a node with two terminals. ConstraintListContext uses the same brackets, but
// it holds constraints and is reached from constraintAttribute() instead.
UVLParser::VectorContext* UVLParser::vector() {
  VectorContext *_localctx = _tracker.createInstance<VectorContext>(_ctx, getState());
  enterRule(_localctx, 32, UVLParser::RuleVector);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(228);
    match(UVLParser::OPEN_BRACK);
    setState(237);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // A closing bracket, type 4, has no bit in this mask, so an empty list skips the whole block.
    // OPEN_BRACK, type 3, is in the mask, and that is what permits a list to begin with another
    // list.
    if ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::OPEN_BRACK)
      | (1ULL << UVLParser::OPEN_BRACE)
      | (1ULL << UVLParser::FLOAT)
      | (1ULL << UVLParser::INTEGER)
      | (1ULL << UVLParser::BOOLEAN)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::STRING))) != 0)) {
      setState(229);
      value();
      setState(234);
      _errHandler->sync(this);
      _la = _input->LA(1);
      // Traced with "[1, 2, 3]": the first value is read before the loop, which then runs twice,
      // each round taking one comma and one value, and stops at the closing bracket. A comma with
      // no value after it makes the inner value() report an error.
      while (_la == UVLParser::COMMA) {
        setState(230);
        match(UVLParser::COMMA);
        setState(231);
        value();
        setState(236);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
    }
    setState(239);
    match(UVLParser::CLOSE_BRACK);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ConstraintAttributeContext ------------------------------------------------------------------

UVLParser::ConstraintAttributeContext::ConstraintAttributeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Both labelled forms return this same index, so it cannot be used to tell a single constraint
// from a list.
size_t UVLParser::ConstraintAttributeContext::getRuleIndex() const {
  return UVLParser::RuleConstraintAttribute;
}

// Hides the runtime's function of the same name and passes the work on to it. The typed parameter
// makes the labelled constructors accept a node of this rule and no other.
void UVLParser::ConstraintAttributeContext::copyFrom(ConstraintAttributeContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- ListConstraintAttributeContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::ListConstraintAttributeContext::CONSTRAINTS_KEY() {
  return getToken(UVLParser::CONSTRAINTS_KEY, 0);
}

// Null if the brackets after the keyword could not be entered because of an error. An empty pair
// of brackets gives a node whose constraint() vector is empty.
UVLParser::ConstraintListContext* UVLParser::ListConstraintAttributeContext::constraintList() {
  return getRuleContext<UVLParser::ConstraintListContext>(0);
}

// Replaces the plain node made in constraintAttribute() before the keyword is consumed, in the
// same way as the labelled group nodes.
UVLParser::ListConstraintAttributeContext::ListConstraintAttributeContext(ConstraintAttributeContext *ctx) { copyFrom(ctx); }

void UVLParser::ListConstraintAttributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterListConstraintAttribute(this);
}
void UVLParser::ListConstraintAttributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitListConstraintAttribute(this);
}
//----------------- SingleConstraintAttributeContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::SingleConstraintAttributeContext::CONSTRAINT_KEY() {
  return getToken(UVLParser::CONSTRAINT_KEY, 0);
}

// The constraint stands directly after the keyword, without brackets. The pointer refers to one of
// the labelled constraint classes, so a cast or a listener is needed to read it.
UVLParser::ConstraintContext* UVLParser::SingleConstraintAttributeContext::constraint() {
  return getRuleContext<UVLParser::ConstraintContext>(0);
}

UVLParser::SingleConstraintAttributeContext::SingleConstraintAttributeContext(ConstraintAttributeContext *ctx) { copyFrom(ctx); }

void UVLParser::SingleConstraintAttributeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSingleConstraintAttribute(this);
}
void UVLParser::SingleConstraintAttributeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSingleConstraintAttribute(this);
}
// Reads constraints attached to a feature, in one of two forms: the word constraint with one
// constraint, or the word constraints with a bracketed list. attribute() calls it after seeing one
// of the two words. The expressions are the same ones as in the top-level constraints section.
UVLParser::ConstraintAttributeContext* UVLParser::constraintAttribute() {
  ConstraintAttributeContext *_localctx = _tracker.createInstance<ConstraintAttributeContext>(_ctx, getState());
  enterRule(_localctx, 34, UVLParser::RuleConstraintAttribute);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(245);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case UVLParser::CONSTRAINT_KEY: {
        _localctx = dynamic_cast<ConstraintAttributeContext *>(_tracker.createInstance<UVLParser::SingleConstraintAttributeContext>(_localctx));
        enterOuterAlt(_localctx, 1);
        setState(241);
        match(UVLParser::CONSTRAINT_KEY);
        setState(242);
        // Starts the precedence climb at 0, so all binary operators may occur without parentheses.
        // The constraint ends at the first token that cannot continue it, which within an
        // attribute block is a comma or the closing brace.
        constraint(0);
        break;
      }

      case UVLParser::CONSTRAINTS_KEY: {
        _localctx = dynamic_cast<ConstraintAttributeContext *>(_tracker.createInstance<UVLParser::ListConstraintAttributeContext>(_localctx));
        enterOuterAlt(_localctx, 2);
        setState(243);
        match(UVLParser::CONSTRAINTS_KEY);
        setState(244);
        // The same keyword in featureModel() opens an indented section; here it opens a bracketed
        // list. The two uses cannot be confused, because this rule is reached just from inside
        // braces.
        constraintList();
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ConstraintListContext ------------------------------------------------------------------

UVLParser::ConstraintListContext::ConstraintListContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::ConstraintListContext::OPEN_BRACK() {
  return getToken(UVLParser::OPEN_BRACK, 0);
}

tree::TerminalNode* UVLParser::ConstraintListContext::CLOSE_BRACK() {
  return getToken(UVLParser::CLOSE_BRACK, 0);
}

// The labelled subclasses derive from ConstraintContext, so the type test behind getRuleContexts
// accepts them all. Only the outermost node of each list entry is returned; the operands lie below
// it.
std::vector<UVLParser::ConstraintContext *> UVLParser::ConstraintListContext::constraint() {
  return getRuleContexts<UVLParser::ConstraintContext>();
}

UVLParser::ConstraintContext* UVLParser::ConstraintListContext::constraint(size_t i) {
  return getRuleContext<UVLParser::ConstraintContext>(i);
}

std::vector<tree::TerminalNode *> UVLParser::ConstraintListContext::COMMA() {
  return getTokens(UVLParser::COMMA);
}

tree::TerminalNode* UVLParser::ConstraintListContext::COMMA(size_t i) {
  return getToken(UVLParser::COMMA, i);
}


size_t UVLParser::ConstraintListContext::getRuleIndex() const {
  return UVLParser::RuleConstraintList;
}

void UVLParser::ConstraintListContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterConstraintList(this);
}

void UVLParser::ConstraintListContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitConstraintList(this);
}

// Reads a bracketed list of constraints that may be empty. Its commas cannot clash with commas
// inside a constraint: those occur between the arguments of sum and avg, where they are enclosed
// in parentheses and consumed by the called rules.
UVLParser::ConstraintListContext* UVLParser::constraintList() {
  ConstraintListContext *_localctx = _tracker.createInstance<ConstraintListContext>(_ctx, getState());
  enterRule(_localctx, 36, UVLParser::RuleConstraintList);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(247);
    match(UVLParser::OPEN_BRACK);
    setState(256);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // Asks whether a constraint can start here. Besides the name tokens the mask has OPEN_PAREN,
    // NOT, FLOAT, INTEGER and STRING, since a constraint may be a comparison whose left side is a
    // literal, such as "3 < x". BOOLEAN is not in the set, so a bare truth value is no constraint.
    if ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::OPEN_PAREN)
      | (1ULL << UVLParser::INCLUDE_KEY)
      | (1ULL << UVLParser::FEATURES_KEY)
      | (1ULL << UVLParser::IMPORTS_KEY)
      | (1ULL << UVLParser::NAMESPACE_KEY)
      | (1ULL << UVLParser::AS_KEY)
      | (1ULL << UVLParser::CONSTRAINT_KEY)
      | (1ULL << UVLParser::CONSTRAINTS_KEY)
      | (1ULL << UVLParser::CARDINALITY_KEY)
      | (1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY)
      | (1ULL << UVLParser::LEN_KEY)
      | (1ULL << UVLParser::SUM_KEY)
      | (1ULL << UVLParser::AVG_KEY)
      | (1ULL << UVLParser::FLOOR_KEY)
      | (1ULL << UVLParser::CEIL_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY)
      | (1ULL << UVLParser::NOT)
      | (1ULL << UVLParser::FLOAT)
      | (1ULL << UVLParser::INTEGER)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::ID_STRICT)
      | (1ULL << UVLParser::STRING))) != 0)) {
      setState(248);
      constraint(0);
      setState(253);
      _errHandler->sync(this);
      _la = _input->LA(1);
      // Each round reads one more entry at precedence 0. The argument does not depend on how many
      // entries came before, as entries are independent expressions and not operands of a common
      // operator.
      while (_la == UVLParser::COMMA) {
        setState(249);
        match(UVLParser::COMMA);
        setState(250);
        constraint(0);
        setState(255);
        _errHandler->sync(this);
        _la = _input->LA(1);
      }
    }
    setState(258);
    match(UVLParser::CLOSE_BRACK);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ConstraintsContext ------------------------------------------------------------------

UVLParser::ConstraintsContext::ConstraintsContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::ConstraintsContext::CONSTRAINTS_KEY() {
  return getToken(UVLParser::CONSTRAINTS_KEY, 0);
}

tree::TerminalNode* UVLParser::ConstraintsContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}

tree::TerminalNode* UVLParser::ConstraintsContext::INDENT() {
  return getToken(UVLParser::INDENT, 0);
}

tree::TerminalNode* UVLParser::ConstraintsContext::DEDENT() {
  return getToken(UVLParser::DEDENT, 0);
}

// Gives the entries of the section in source order, one for each line. There is no implied
// connection between them in the tree; how they are combined is for the reader of the tree to
// decide.
std::vector<UVLParser::ConstraintLineContext *> UVLParser::ConstraintsContext::constraintLine() {
  return getRuleContexts<UVLParser::ConstraintLineContext>();
}

UVLParser::ConstraintLineContext* UVLParser::ConstraintsContext::constraintLine(size_t i) {
  return getRuleContext<UVLParser::ConstraintLineContext>(i);
}


size_t UVLParser::ConstraintsContext::getRuleIndex() const {
  return UVLParser::RuleConstraints;
}

void UVLParser::ConstraintsContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterConstraints(this);
}

void UVLParser::ConstraintsContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitConstraints(this);
}

// Reads the top-level constraints section: keyword, line break, INDENT, any number of lines,
// DEDENT. It has the same block shape as imports(). A section without lines passes the loop
// without entries and is valid as far as this rule is concerned.
UVLParser::ConstraintsContext* UVLParser::constraints() {
  ConstraintsContext *_localctx = _tracker.createInstance<ConstraintsContext>(_ctx, getState());
  enterRule(_localctx, 38, UVLParser::RuleConstraints);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(260);
    match(UVLParser::CONSTRAINTS_KEY);
    setState(261);
    match(UVLParser::NEWLINE);
    setState(262);
    match(UVLParser::INDENT);
    setState(266);
    _errHandler->sync(this);
    _la = _input->LA(1);
    // Uses the same starter set as constraintList(), because both call constraint() on the next
    // token. The DEDENT at the end of the section has no bit here, nor has EOF, so the loop ends
    // even when the text stops too early.
    while ((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::OPEN_PAREN)
      | (1ULL << UVLParser::INCLUDE_KEY)
      | (1ULL << UVLParser::FEATURES_KEY)
      | (1ULL << UVLParser::IMPORTS_KEY)
      | (1ULL << UVLParser::NAMESPACE_KEY)
      | (1ULL << UVLParser::AS_KEY)
      | (1ULL << UVLParser::CONSTRAINT_KEY)
      | (1ULL << UVLParser::CONSTRAINTS_KEY)
      | (1ULL << UVLParser::CARDINALITY_KEY)
      | (1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY)
      | (1ULL << UVLParser::LEN_KEY)
      | (1ULL << UVLParser::SUM_KEY)
      | (1ULL << UVLParser::AVG_KEY)
      | (1ULL << UVLParser::FLOOR_KEY)
      | (1ULL << UVLParser::CEIL_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY)
      | (1ULL << UVLParser::NOT)
      | (1ULL << UVLParser::FLOAT)
      | (1ULL << UVLParser::INTEGER)
      | (1ULL << UVLParser::ID_NOT_STRICT)
      | (1ULL << UVLParser::ID_STRICT)
      | (1ULL << UVLParser::STRING))) != 0)) {
      setState(263);
      constraintLine();
      setState(268);
      _errHandler->sync(this);
      _la = _input->LA(1);
    }
    setState(269);
    match(UVLParser::DEDENT);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ConstraintLineContext ------------------------------------------------------------------

UVLParser::ConstraintLineContext::ConstraintLineContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The top node of the expression on this line. For "a & b => c" it is the implication, since the
// operator that binds least ends up at the top.
UVLParser::ConstraintContext* UVLParser::ConstraintLineContext::constraint() {
  return getRuleContext<UVLParser::ConstraintContext>(0);
}

tree::TerminalNode* UVLParser::ConstraintLineContext::NEWLINE() {
  return getToken(UVLParser::NEWLINE, 0);
}


size_t UVLParser::ConstraintLineContext::getRuleIndex() const {
  return UVLParser::RuleConstraintLine;
}

void UVLParser::ConstraintLineContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterConstraintLine(this);
}

void UVLParser::ConstraintLineContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitConstraintLine(this);
}

// Reads one constraint and the line break that ends it. An expression cannot run over to the next
// line here, as NEWLINE is no operator and thus ends the climb in constraint().
UVLParser::ConstraintLineContext* UVLParser::constraintLine() {
  ConstraintLineContext *_localctx = _tracker.createInstance<ConstraintLineContext>(_ctx, getState());
  enterRule(_localctx, 40, UVLParser::RuleConstraintLine);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(271);
    // Returns as soon as the next token cannot extend the expression. Leftover text such as the
    // second operator in "a < b < c" is not consumed by it and is caught by the NEWLINE match that
    // follows.
    constraint(0);
    setState(272);
    match(UVLParser::NEWLINE);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ConstraintContext ------------------------------------------------------------------

UVLParser::ConstraintContext::ConstraintContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Common to the eight labelled forms, from literals to equivalences. The precedence functions
// depend on this number as well: sempred() routes by rule index 21.
size_t UVLParser::ConstraintContext::getRuleIndex() const {
  return UVLParser::RuleConstraint;
}

// Used in two situations: when the first operand gets its labelled type, and when an operator node
// is built from a blank node that carries the caller's parent and state.
void UVLParser::ConstraintContext::copyFrom(ConstraintContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- OrConstraintContext ------------------------------------------------------------------

std::vector<UVLParser::ConstraintContext *> UVLParser::OrConstraintContext::constraint() {
  // Holds two operands in an error-free tree. A longer chain is nested and not flat: "a | b | c"
  // is an OR node whose first operand is the OR node for "a | b".
  return getRuleContexts<UVLParser::ConstraintContext>();
}

// Index 0 is the left operand and index 1 the right one. The right one can be null after a syntax
// error behind the operator, while the left one was complete before this node came into being.
UVLParser::ConstraintContext* UVLParser::OrConstraintContext::constraint(size_t i) {
  return getRuleContext<UVLParser::ConstraintContext>(i);
}

tree::TerminalNode* UVLParser::OrConstraintContext::OR() {
  return getToken(UVLParser::OR, 0);
}

// Copies from a blank ConstraintContext and not from the left operand. The operand keeps its own
// node and is moved under this one by pushNewRecursionContext.
UVLParser::OrConstraintContext::OrConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::OrConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterOrConstraint(this);
}
void UVLParser::OrConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitOrConstraint(this);
}
//----------------- EquationConstraintContext ------------------------------------------------------------------

UVLParser::EquationContext* UVLParser::EquationConstraintContext::equation() {
  // Wraps a comparison so that it can act as an operand of the logical operators. The operator and
  // the two sides are found in the labelled EquationContext below.
  return getRuleContext<UVLParser::EquationContext>(0);
}

UVLParser::EquationConstraintContext::EquationConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::EquationConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterEquationConstraint(this);
}
void UVLParser::EquationConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitEquationConstraint(this);
}
//----------------- LiteralConstraintContext ------------------------------------------------------------------

UVLParser::ReferenceContext* UVLParser::LiteralConstraintContext::reference() {
  // The name in a constraint that stands alone, without a comparison. Despite the class name it is
  // a reference and not a constant; numbers and strings can occur in a constraint just as sides of
  // a comparison.
  return getRuleContext<UVLParser::ReferenceContext>(0);
}

UVLParser::LiteralConstraintContext::LiteralConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::LiteralConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLiteralConstraint(this);
}
void UVLParser::LiteralConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLiteralConstraint(this);
}
//----------------- ParenthesisConstraintContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::ParenthesisConstraintContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// Gives the enclosed constraint. The parentheses keep a node of their own in the tree, so readers
// have to step through it, though they need not care about precedence, which the nesting already
// expresses.
UVLParser::ConstraintContext* UVLParser::ParenthesisConstraintContext::constraint() {
  return getRuleContext<UVLParser::ConstraintContext>(0);
}

tree::TerminalNode* UVLParser::ParenthesisConstraintContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

UVLParser::ParenthesisConstraintContext::ParenthesisConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::ParenthesisConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterParenthesisConstraint(this);
}
void UVLParser::ParenthesisConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitParenthesisConstraint(this);
}
//----------------- NotConstraintContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::NotConstraintContext::NOT() {
  return getToken(UVLParser::NOT, 0);
}

// Has a single operand, hence no index. In "!a & b" it is the literal a, as the negation is
// finished before the AND is considered.
UVLParser::ConstraintContext* UVLParser::NotConstraintContext::constraint() {
  return getRuleContext<UVLParser::ConstraintContext>(0);
}

UVLParser::NotConstraintContext::NotConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::NotConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNotConstraint(this);
}
void UVLParser::NotConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNotConstraint(this);
}
//----------------- AndConstraintContext ------------------------------------------------------------------

std::vector<UVLParser::ConstraintContext *> UVLParser::AndConstraintContext::constraint() {
  // Same layout as in OrConstraintContext. In "a & b & c" the first entry is itself an AND node
  // and the second is the literal c, so collecting all terms of a conjunction requires descending
  // on the left side.
  return getRuleContexts<UVLParser::ConstraintContext>();
}

UVLParser::ConstraintContext* UVLParser::AndConstraintContext::constraint(size_t i) {
  return getRuleContext<UVLParser::ConstraintContext>(i);
}

tree::TerminalNode* UVLParser::AndConstraintContext::AND() {
  return getToken(UVLParser::AND, 0);
}

UVLParser::AndConstraintContext::AndConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::AndConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAndConstraint(this);
}
void UVLParser::AndConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAndConstraint(this);
}
//----------------- EquivalenceConstraintContext ------------------------------------------------------------------

std::vector<UVLParser::ConstraintContext *> UVLParser::EquivalenceConstraintContext::constraint() {
  // Operands of "<=>". It binds least of the binary operators, so each side can contain any of the
  // others without parentheses.
  return getRuleContexts<UVLParser::ConstraintContext>();
}

UVLParser::ConstraintContext* UVLParser::EquivalenceConstraintContext::constraint(size_t i) {
  return getRuleContext<UVLParser::ConstraintContext>(i);
}

tree::TerminalNode* UVLParser::EquivalenceConstraintContext::EQUIVALENCE() {
  return getToken(UVLParser::EQUIVALENCE, 0);
}

UVLParser::EquivalenceConstraintContext::EquivalenceConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::EquivalenceConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterEquivalenceConstraint(this);
}
void UVLParser::EquivalenceConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitEquivalenceConstraint(this);
}
//----------------- ImplicationConstraintContext ------------------------------------------------------------------

std::vector<UVLParser::ConstraintContext *> UVLParser::ImplicationConstraintContext::constraint() {
  // The order matters here more than for the other operators: constraint(0) is the condition and
  // constraint(1) the consequence. Swapping them would change the meaning of the model.
  return getRuleContexts<UVLParser::ConstraintContext>();
}

UVLParser::ConstraintContext* UVLParser::ImplicationConstraintContext::constraint(size_t i) {
  return getRuleContext<UVLParser::ConstraintContext>(i);
}

tree::TerminalNode* UVLParser::ImplicationConstraintContext::IMPLICATION() {
  return getToken(UVLParser::IMPLICATION, 0);
}

UVLParser::ImplicationConstraintContext::ImplicationConstraintContext(ConstraintContext *ctx) { copyFrom(ctx); }

void UVLParser::ImplicationConstraintContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterImplicationConstraint(this);
}
void UVLParser::ImplicationConstraintContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitImplicationConstraint(this);
}

// Convenience overload for code that starts at this rule. Precedence 0 lets all operators through,
// because their levels run from 1 to 4.
UVLParser::ConstraintContext* UVLParser::constraint() {
   return constraint(0);
}

// Reads a logical expression by precedence climbing. First comes one operand, then a loop adds
// binary operators as long as their level is at least the given precedence. Levels are 4 for &, 3
// for |, 2 for => and 1 for <=>. "a | b & c" becomes a | (b & c), because the right side of | is
// read at level 4 and may still take the &.
UVLParser::ConstraintContext* UVLParser::constraint(int precedence) {
  // Saved now because _ctx changes with each operator that is found. The guard below needs the
  // caller's context to rebuild the link between the finished expression and its parent.
  ParserRuleContext *parentContext = _ctx;
  size_t parentState = getState();
  UVLParser::ConstraintContext *_localctx = _tracker.createInstance<ConstraintContext>(_ctx, parentState);
  UVLParser::ConstraintContext *previousContext = _localctx;
  (void)previousContext; // Silence compiler, in case the context is not used by generated code.
  // Start state of the rule, twice its index 21. It is needed again later, as each operand that is
  // pushed down under an operator is marked as having been invoked from this state.
  size_t startState = 42;
  // Works like enterRule but also pushes the given precedence on the parser's precedence stack,
  // which precpred() consults. The node is not yet attached to its parent, since it is not known
  // which node will end up on top.
  enterRecursionRule(_localctx, 42, UVLParser::RuleConstraint, precedence);

    

  // Takes the place of the exitRule() guard. It pops the precedence stack, fires pending exit
  // events and attaches the topmost node to the saved parent. Skipping it after an error would
  // leave the wrong precedence in force for the enclosing expression.
  auto onExit = finally([=] {
    unrollRecursionContexts(parentContext);
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(283);
    _errHandler->sync(this);
    // Names and opening parentheses can begin several alternatives, so this needs real lookahead.
    // "a" followed by a line break is a literal, "a == 1" an equation. "(a & b)" is a
    // parenthesised constraint, whereas "(a + b) > 3" is an equation, and that becomes clear just
    // after the closing parenthesis.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 31, _ctx)) {
    case 1: {
      _localctx = _tracker.createInstance<EquationConstraintContext>(_localctx);
      // Recursive rules install the labelled node by setting _ctx directly. enterOuterAlt, which
      // does this elsewhere, would replace a child of the parent, and at this point the rule has
      // not yet added one.
      _ctx = _localctx;
      previousContext = _localctx;

      setState(275);
      equation();
      break;
    }

    case 2: {
      _localctx = _tracker.createInstance<LiteralConstraintContext>(_localctx);
      _ctx = _localctx;
      previousContext = _localctx;
      setState(276);
      // Taken when no comparison follows the name. A name with a comparison behind it goes to the
      // equation case, where the same reference() call is reached by way of expression() and
      // primaryExpression().
      reference();
      break;
    }

    case 3: {
      _localctx = _tracker.createInstance<ParenthesisConstraintContext>(_localctx);
      _ctx = _localctx;
      previousContext = _localctx;
      setState(277);
      match(UVLParser::OPEN_PAREN);
      setState(278);
      // Inside the parentheses the climb starts afresh at 0. This is how "(a | b) & c" keeps the
      // OR below the AND, although & binds more tightly.
      constraint(0);
      setState(279);
      match(UVLParser::CLOSE_PAREN);
      break;
    }

    case 4: {
      _localctx = _tracker.createInstance<NotConstraintContext>(_localctx);
      _ctx = _localctx;
      previousContext = _localctx;
      setState(281);
      match(UVLParser::NOT);
      setState(282);
      // Level 5 lies above all binary operators, so the operand takes none of them: "!a & b" is
      // (!a) & b. A comparison is read as one operand, however, and "!a == b" therefore negates
      // the whole comparison. "!!a" works because the prefix is handled before the loop.
      constraint(5);
      break;
    }

    }
    // Sets the last token of the first operand now, since the guard sets it for the topmost node
    // alone. LT(-1) is the token consumed most recently. The loop below may announce the end of
    // this node to listeners, who expect the bounds to be complete.
    _ctx->stop = _input->LT(-1);
    setState(299);
    _errHandler->sync(this);
    // Answers whether another operator should be taken at this level: 1 means continue and 2 means
    // stop. The current precedence enters into the prediction, so an operator that binds too
    // loosely counts as the end of this call and is left for an outer one.
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 33, _ctx);
    // Stops on alternative 2 as well as on the invalid number, which is no real alternative.
    // Without the second test a failed prediction could repeat without consuming any token.
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        // The node in _ctx is about to become a left operand and is finished, so attached parse
        // listeners hear of its end before the operator node is entered. This keeps enter and exit
        // events properly nested for them.
        if (!_parseListeners.empty())
          triggerExitRuleEvent();
        previousContext = _localctx;
        setState(297);
        _errHandler->sync(this);
        // Picks the operator after the decision to continue has been made. The case numbers run
        // from the tightest operator to the loosest: AND, OR, implication, equivalence.
        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 32, _ctx)) {
        case 1: {
          // The inner call makes a blank node with the caller's parent and state, and the outer
          // one turns it into an AND node through copyFrom. It starts out as if it had been
          // created on entry to the rule, which is right for a node that will take over the top
          // position.
          auto newContext = _tracker.createInstance<AndConstraintContext>(_tracker.createInstance<ConstraintContext>(parentContext, parentState));
          _localctx = newContext;
          // Moves the current node under the new one as its first child, takes over its start
          // token and makes the new node current. The operator and the right operand are then
          // added after it, which gives the order left, operator, right.
          pushNewRecursionContext(newContext, startState, RuleConstraint);
          setState(285);

          // Repeats the level check at parse time: precpred is true if 4 is at least the
          // precedence on top of the stack. In a call constraint(5) it would be false. The
          // exception is a RecognitionException and is thus handled in the catch block of this
          // method.
          if (!(precpred(_ctx, 4))) throw FailedPredicateException(this, "precpred(_ctx, 4)");
          setState(286);
          match(UVLParser::AND);
          setState(287);
          // The right side is read one level higher than the operator itself, which makes chains
          // group to the left. In "a & b & c" the inner call takes b and refuses the second &, so
          // the outer loop builds (a & b) & c.
          constraint(5);
          break;
        }

        case 2: {
          auto newContext = _tracker.createInstance<OrConstraintContext>(_tracker.createInstance<ConstraintContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleConstraint);
          setState(288);

          if (!(precpred(_ctx, 3))) throw FailedPredicateException(this, "precpred(_ctx, 3)");
          setState(289);
          match(UVLParser::OR);
          setState(290);
          // Level 4 admits & but no further |. For "a | b & c" the inner call returns b & c as the
          // right side; for "a | b | c" it returns just b, and the loop goes on with the next |.
          constraint(4);
          break;
        }

        case 3: {
          auto newContext = _tracker.createInstance<ImplicationConstraintContext>(_tracker.createInstance<ConstraintContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleConstraint);
          setState(291);

          if (!(precpred(_ctx, 2))) throw FailedPredicateException(this, "precpred(_ctx, 2)");
          setState(292);
          match(UVLParser::IMPLICATION);
          setState(293);
          // Makes implications group to the left too: "a => b => c" is read as (a => b) => c.
          // Since the other grouping has a different truth table, writers who mean a => (b => c)
          // need parentheses.
          constraint(3);
          break;
        }

        case 4: {
          auto newContext = _tracker.createInstance<EquivalenceConstraintContext>(_tracker.createInstance<ConstraintContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleConstraint);
          setState(294);

          if (!(precpred(_ctx, 1))) throw FailedPredicateException(this, "precpred(_ctx, 1)");
          setState(295);
          match(UVLParser::EQUIVALENCE);
          setState(296);
          // The right side accepts every operator but a further <=>. "a <=> b => c" is therefore a
          // <=> (b => c), and "a => b <=> c" is (a => b) <=> c.
          constraint(2);
          break;
        }

        } 
      }
      // After each operator the decision is made again from the same position in the ATN. When it
      // says stop, the token that caused it stays unconsumed for the caller.
      setState(301);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 33, _ctx);
    }
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }
  return _localctx;
}

//----------------- EquationContext ------------------------------------------------------------------

UVLParser::EquationContext::EquationContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// The six comparison forms share this index; the operator can be found from the node type or from
// the one operator accessor that the labelled class has.
size_t UVLParser::EquationContext::getRuleIndex() const {
  return UVLParser::RuleEquation;
}

void UVLParser::EquationContext::copyFrom(EquationContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- EqualEquationContext ------------------------------------------------------------------

std::vector<UVLParser::ExpressionContext *> UVLParser::EqualEquationContext::expression() {
  // Two entries in a complete comparison, left side first. They are ExpressionContext nodes, so
  // arithmetic on both sides is covered without extra cases.
  return getRuleContexts<UVLParser::ExpressionContext>();
}

UVLParser::ExpressionContext* UVLParser::EqualEquationContext::expression(size_t i) {
  return getRuleContext<UVLParser::ExpressionContext>(i);
}

// Refers to the token spelled ==. The parser does not check whether the two sides have comparable
// types; a string compared with a number gives the same kind of tree.
tree::TerminalNode* UVLParser::EqualEquationContext::EQUAL() {
  return getToken(UVLParser::EQUAL, 0);
}

UVLParser::EqualEquationContext::EqualEquationContext(EquationContext *ctx) { copyFrom(ctx); }

void UVLParser::EqualEquationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterEqualEquation(this);
}
void UVLParser::EqualEquationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitEqualEquation(this);
}
//----------------- LowerEquationContext ------------------------------------------------------------------

std::vector<UVLParser::ExpressionContext *> UVLParser::LowerEquationContext::expression() {
  return getRuleContexts<UVLParser::ExpressionContext>();
}

// Order matters for this operator: expression(0) is the side that has to be smaller. There is no
// normalisation, so "b > a" gives a GreaterEquationContext and not this type with swapped sides.
UVLParser::ExpressionContext* UVLParser::LowerEquationContext::expression(size_t i) {
  return getRuleContext<UVLParser::ExpressionContext>(i);
}

tree::TerminalNode* UVLParser::LowerEquationContext::LOWER() {
  return getToken(UVLParser::LOWER, 0);
}

UVLParser::LowerEquationContext::LowerEquationContext(EquationContext *ctx) { copyFrom(ctx); }

void UVLParser::LowerEquationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLowerEquation(this);
}
void UVLParser::LowerEquationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLowerEquation(this);
}
//----------------- LowerEqualsEquationContext ------------------------------------------------------------------

std::vector<UVLParser::ExpressionContext *> UVLParser::LowerEqualsEquationContext::expression() {
  return getRuleContexts<UVLParser::ExpressionContext>();
}

UVLParser::ExpressionContext* UVLParser::LowerEqualsEquationContext::expression(size_t i) {
  return getRuleContext<UVLParser::ExpressionContext>(i);
}

tree::TerminalNode* UVLParser::LowerEqualsEquationContext::LOWER_EQUALS() {
  return getToken(UVLParser::LOWER_EQUALS, 0);
}

// Like all the equation labels it is created before the left expression is read, in contrast to
// the operator nodes of the recursive rules, which are created after their left operand.
UVLParser::LowerEqualsEquationContext::LowerEqualsEquationContext(EquationContext *ctx) { copyFrom(ctx); }

void UVLParser::LowerEqualsEquationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLowerEqualsEquation(this);
}
void UVLParser::LowerEqualsEquationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLowerEqualsEquation(this);
}
//----------------- GreaterEqualsEquationContext ------------------------------------------------------------------

std::vector<UVLParser::ExpressionContext *> UVLParser::GreaterEqualsEquationContext::expression() {
  return getRuleContexts<UVLParser::ExpressionContext>();
}

UVLParser::ExpressionContext* UVLParser::GreaterEqualsEquationContext::expression(size_t i) {
  return getRuleContext<UVLParser::ExpressionContext>(i);
}

// A two-character operator arrives as one token, so this terminal covers both characters and there
// is no separate GREATER child to look for.
tree::TerminalNode* UVLParser::GreaterEqualsEquationContext::GREATER_EQUALS() {
  return getToken(UVLParser::GREATER_EQUALS, 0);
}

UVLParser::GreaterEqualsEquationContext::GreaterEqualsEquationContext(EquationContext *ctx) { copyFrom(ctx); }

void UVLParser::GreaterEqualsEquationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterGreaterEqualsEquation(this);
}
void UVLParser::GreaterEqualsEquationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitGreaterEqualsEquation(this);
}
//----------------- GreaterEquationContext ------------------------------------------------------------------

std::vector<UVLParser::ExpressionContext *> UVLParser::GreaterEquationContext::expression() {
  return getRuleContexts<UVLParser::ExpressionContext>();
}

UVLParser::ExpressionContext* UVLParser::GreaterEquationContext::expression(size_t i) {
  return getRuleContext<UVLParser::ExpressionContext>(i);
}

tree::TerminalNode* UVLParser::GreaterEquationContext::GREATER() {
  return getToken(UVLParser::GREATER, 0);
}

UVLParser::GreaterEquationContext::GreaterEquationContext(EquationContext *ctx) { copyFrom(ctx); }

void UVLParser::GreaterEquationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterGreaterEquation(this);
}
void UVLParser::GreaterEquationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitGreaterEquation(this);
}
//----------------- NotEqualsEquationContext ------------------------------------------------------------------

std::vector<UVLParser::ExpressionContext *> UVLParser::NotEqualsEquationContext::expression() {
  return getRuleContexts<UVLParser::ExpressionContext>();
}

UVLParser::ExpressionContext* UVLParser::NotEqualsEquationContext::expression(size_t i) {
  return getRuleContext<UVLParser::ExpressionContext>(i);
}

// Stands for !=, which is a token of its own, type 50. It is not a NOT token followed by an
// equality, and the tree contains no NotConstraintContext for it.
tree::TerminalNode* UVLParser::NotEqualsEquationContext::NOT_EQUALS() {
  return getToken(UVLParser::NOT_EQUALS, 0);
}

UVLParser::NotEqualsEquationContext::NotEqualsEquationContext(EquationContext *ctx) { copyFrom(ctx); }

void UVLParser::NotEqualsEquationContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNotEqualsEquation(this);
}
void UVLParser::NotEqualsEquationContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNotEqualsEquation(this);
}
// Reads a comparison: an expression, one operator, another expression. A chain like "a < b < c"
// does not fit, because the result is a constraint and not an expression; the second operator is
// left over and reported by the caller.
UVLParser::EquationContext* UVLParser::equation() {
  EquationContext *_localctx = _tracker.createInstance<EquationContext>(_ctx, getState());
  enterRule(_localctx, 44, UVLParser::RuleEquation);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(326);
    _errHandler->sync(this);
    // All six alternatives begin with an expression of unlimited length, so prediction has to scan
    // ahead until it sees the comparison operator. For "a + 1 >= b" the fourth token decides and
    // the result is 5. If no operator fits, adaptivePredict throws by itself, which is why this
    // switch has no default.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 34, _ctx)) {
    case 1: {
      _localctx = dynamic_cast<EquationContext *>(_tracker.createInstance<UVLParser::EqualEquationContext>(_localctx));
      enterOuterAlt(_localctx, 1);
      setState(302);
      // Parses for real what prediction has just looked through. The lookahead did not consume
      // tokens or build nodes, so the left side starts from its first token again.
      expression();
      setState(303);
      match(UVLParser::EQUAL);
      setState(304);
      expression();
      break;
    }

    case 2: {
      // Numbers 2 and 3 are the strict comparisons, 4 and 5 the ones that include equality. Apart
      // from the node type and the operator token the branches are the same.
      _localctx = dynamic_cast<EquationContext *>(_tracker.createInstance<UVLParser::LowerEquationContext>(_localctx));
      enterOuterAlt(_localctx, 2);
      setState(306);
      expression();
      setState(307);
      match(UVLParser::LOWER);
      setState(308);
      expression();
      break;
    }

    case 3: {
      _localctx = dynamic_cast<EquationContext *>(_tracker.createInstance<UVLParser::GreaterEquationContext>(_localctx));
      enterOuterAlt(_localctx, 3);
      setState(310);
      expression();
      setState(311);
      match(UVLParser::GREATER);
      setState(312);
      expression();
      break;
    }

    case 4: {
      _localctx = dynamic_cast<EquationContext *>(_tracker.createInstance<UVLParser::LowerEqualsEquationContext>(_localctx));
      enterOuterAlt(_localctx, 4);
      setState(314);
      expression();
      setState(315);
      match(UVLParser::LOWER_EQUALS);
      setState(316);
      expression();
      break;
    }

    case 5: {
      _localctx = dynamic_cast<EquationContext *>(_tracker.createInstance<UVLParser::GreaterEqualsEquationContext>(_localctx));
      enterOuterAlt(_localctx, 5);
      setState(318);
      expression();
      setState(319);
      match(UVLParser::GREATER_EQUALS);
      setState(320);
      expression();
      break;
    }

    // The inequality is the last alternative. Its states, like those of the other branches, are
    // used for nothing but naming the position, so the gaps between the numbers have no meaning
    // for control flow.
    case 6: {
      _localctx = dynamic_cast<EquationContext *>(_tracker.createInstance<UVLParser::NotEqualsEquationContext>(_localctx));
      enterOuterAlt(_localctx, 6);
      setState(322);
      expression();
      setState(323);
      match(UVLParser::NOT_EQUALS);
      setState(324);
      expression();
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ExpressionContext ------------------------------------------------------------------

UVLParser::ExpressionContext::ExpressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The sole child. Even a plain number has the full chain below it: for "3" it is
// MultiplicativeExprContext, then PrimaryExpressionExpressionContext, then
// IntegerLiteralExpressionContext. Readers can pass straight through the levels that have a single
// child.
UVLParser::AdditiveExpressionContext* UVLParser::ExpressionContext::additiveExpression() {
  return getRuleContext<UVLParser::AdditiveExpressionContext>(0);
}


size_t UVLParser::ExpressionContext::getRuleIndex() const {
  return UVLParser::RuleExpression;
}

void UVLParser::ExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterExpression(this);
}

void UVLParser::ExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitExpression(this);
}

// Gives arithmetic a common entry point for both sides of a comparison and for bracketed
// subexpressions. It fixes the starting precedence to 0, so callers need not know that the next
// rule is recursive.
UVLParser::ExpressionContext* UVLParser::expression() {
  ExpressionContext *_localctx = _tracker.createInstance<ExpressionContext>(_ctx, getState());
  enterRule(_localctx, 46, UVLParser::RuleExpression);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(328);
    additiveExpression(0);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- AdditiveExpressionContext ------------------------------------------------------------------

UVLParser::AdditiveExpressionContext::AdditiveExpressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Covers the three forms of this rule: a single operand, an addition and a subtraction.
size_t UVLParser::AdditiveExpressionContext::getRuleIndex() const {
  return UVLParser::RuleAdditiveExpression;
}

void UVLParser::AdditiveExpressionContext::copyFrom(AdditiveExpressionContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- MultiplicativeExprContext ------------------------------------------------------------------

UVLParser::MultiplicativeExpressionContext* UVLParser::MultiplicativeExprContext::multiplicativeExpression() {
  // This class is the operand form of additiveExpression and must not be mixed up with
  // MultiplicativeExpressionContext, the base class of the rule below, whose name differs by a few
  // letters. The accessor leads from one to the other.
  return getRuleContext<UVLParser::MultiplicativeExpressionContext>(0);
}

UVLParser::MultiplicativeExprContext::MultiplicativeExprContext(AdditiveExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::MultiplicativeExprContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMultiplicativeExpr(this);
}
void UVLParser::MultiplicativeExprContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMultiplicativeExpr(this);
}
//----------------- AddExpressionContext ------------------------------------------------------------------

UVLParser::AdditiveExpressionContext* UVLParser::AddExpressionContext::additiveExpression() {
  // The left side, which can itself be a sum or a difference. Left and right have different types
  // here, so each has an accessor without an index.
  return getRuleContext<UVLParser::AdditiveExpressionContext>(0);
}

tree::TerminalNode* UVLParser::AddExpressionContext::ADD() {
  return getToken(UVLParser::ADD, 0);
}

// The right side. Its type rules out an unbracketed + or - at its top level, which reflects the
// grouping to the left in the tree itself.
UVLParser::MultiplicativeExpressionContext* UVLParser::AddExpressionContext::multiplicativeExpression() {
  return getRuleContext<UVLParser::MultiplicativeExpressionContext>(0);
}

UVLParser::AddExpressionContext::AddExpressionContext(AdditiveExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::AddExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAddExpression(this);
}
void UVLParser::AddExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAddExpression(this);
}
//----------------- SubExpressionContext ------------------------------------------------------------------

UVLParser::AdditiveExpressionContext* UVLParser::SubExpressionContext::additiveExpression() {
  // For "a - b - c" this returns the node for "a - b", so evaluating children first and then
  // subtracting gives the usual result.
  return getRuleContext<UVLParser::AdditiveExpressionContext>(0);
}

tree::TerminalNode* UVLParser::SubExpressionContext::SUB() {
  return getToken(UVLParser::SUB, 0);
}

UVLParser::MultiplicativeExpressionContext* UVLParser::SubExpressionContext::multiplicativeExpression() {
  return getRuleContext<UVLParser::MultiplicativeExpressionContext>(0);
}

UVLParser::SubExpressionContext::SubExpressionContext(AdditiveExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::SubExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSubExpression(this);
}
void UVLParser::SubExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSubExpression(this);
}

// Starts at precedence 0, which is also the value that expression() passes.
UVLParser::AdditiveExpressionContext* UVLParser::additiveExpression() {
   return additiveExpression(0);
}

// Reads sums and differences with the same loop technique as constraint(int). Its right operands
// come from the next rule down, which cannot contain a bare + or -, so they need no raised
// precedence. "a - b + c" is built as (a - b) + c.
UVLParser::AdditiveExpressionContext* UVLParser::additiveExpression(int precedence) {
  ParserRuleContext *parentContext = _ctx;
  size_t parentState = getState();
  UVLParser::AdditiveExpressionContext *_localctx = _tracker.createInstance<AdditiveExpressionContext>(_ctx, parentState);
  UVLParser::AdditiveExpressionContext *previousContext = _localctx;
  (void)previousContext; // Silence compiler, in case the context is not used by generated code.
  size_t startState = 48;
  enterRecursionRule(_localctx, 48, UVLParser::RuleAdditiveExpression, precedence);

    

  // Captures the caller's context by value, so the lambda still has it when _ctx has moved on to a
  // different node.
  auto onExit = finally([=] {
    unrollRecursionContexts(parentContext);
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    // There is just one way to begin, so the operand node is made without a prediction. If no
    // operator follows, this node is the result.
    _localctx = _tracker.createInstance<MultiplicativeExprContext>(_localctx);
    _ctx = _localctx;
    previousContext = _localctx;

    setState(331);
    // Collects a complete product first. That is what makes "a + b * c" come out as a + (b * c):
    // the multiplication is already closed when the loop sees the next + or -.
    multiplicativeExpression(0);
    // Completes the operand before the loop may wrap it. It depends on multiplicativeExpression
    // having just returned, as it refers to the last token that was consumed.
    _ctx->stop = _input->LT(-1);
    setState(341);
    _errHandler->sync(this);
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 36, _ctx);
    // Each round wraps everything read so far as the left side of a new node. For "a + b - c" the
    // first round makes a + b, and the second puts it under a subtraction with c.
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        if (!_parseListeners.empty())
          triggerExitRuleEvent();
        previousContext = _localctx;
        setState(339);
        _errHandler->sync(this);
        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 35, _ctx)) {
        case 1: {
          auto newContext = _tracker.createInstance<AddExpressionContext>(_tracker.createInstance<AdditiveExpressionContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleAdditiveExpression);
          setState(333);

          // The levels 2 and 1 differ in number, but within this document the rule is started at 0
          // alone, and 0 is on the stack again after the operand call has returned. Both checks
          // therefore pass, and + and - group purely from left to right.
          if (!(precpred(_ctx, 2))) throw FailedPredicateException(this, "precpred(_ctx, 2)");
          setState(334);
          match(UVLParser::ADD);
          setState(335);
          // The 0 belongs to the rule being called and has its own entry on the precedence stack
          // while that call lasts. It does not change the level at which the present loop runs.
          multiplicativeExpression(0);
          break;
        }

        case 2: {
          auto newContext = _tracker.createInstance<SubExpressionContext>(_tracker.createInstance<AdditiveExpressionContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleAdditiveExpression);
          setState(336);

          // Uses the lower of the two levels. If this rule were entered with precedence 2, an
          // addition would still be taken but a subtraction would be refused.
          if (!(precpred(_ctx, 1))) throw FailedPredicateException(this, "precpred(_ctx, 1)");
          setState(337);
          match(UVLParser::SUB);
          setState(338);
          multiplicativeExpression(0);
          break;
        }

        } 
      }
      setState(343);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 36, _ctx);
    }
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }
  return _localctx;
}

//----------------- MultiplicativeExpressionContext ------------------------------------------------------------------

UVLParser::MultiplicativeExpressionContext::MultiplicativeExpressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Same index for the operand, the product and the quotient. sempred() knows this rule by the
// number 25.
size_t UVLParser::MultiplicativeExpressionContext::getRuleIndex() const {
  return UVLParser::RuleMultiplicativeExpression;
}

void UVLParser::MultiplicativeExpressionContext::copyFrom(MultiplicativeExpressionContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- PrimaryExpressionExpressionContext ------------------------------------------------------------------

UVLParser::PrimaryExpressionContext* UVLParser::PrimaryExpressionExpressionContext::primaryExpression() {
  // The operand form of multiplicativeExpression: a wrapper around one primary expression. It
  // appears at the far left end of every product and for operands that have no * or / at all.
  return getRuleContext<UVLParser::PrimaryExpressionContext>(0);
}

UVLParser::PrimaryExpressionExpressionContext::PrimaryExpressionExpressionContext(MultiplicativeExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::PrimaryExpressionExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterPrimaryExpressionExpression(this);
}
void UVLParser::PrimaryExpressionExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitPrimaryExpressionExpression(this);
}
//----------------- DivExpressionContext ------------------------------------------------------------------

UVLParser::MultiplicativeExpressionContext* UVLParser::DivExpressionContext::multiplicativeExpression() {
  // The dividend, which may be a product or another quotient: "a / b / c" gives the node for "a /
  // b" here. The divisor is a single primary expression.
  return getRuleContext<UVLParser::MultiplicativeExpressionContext>(0);
}

tree::TerminalNode* UVLParser::DivExpressionContext::DIV() {
  return getToken(UVLParser::DIV, 0);
}

// The divisor. A literal zero is accepted by the parser, so a check for division by zero is up to
// whatever evaluates the tree.
UVLParser::PrimaryExpressionContext* UVLParser::DivExpressionContext::primaryExpression() {
  return getRuleContext<UVLParser::PrimaryExpressionContext>(0);
}

UVLParser::DivExpressionContext::DivExpressionContext(MultiplicativeExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::DivExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterDivExpression(this);
}
void UVLParser::DivExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitDivExpression(this);
}
//----------------- MulExpressionContext ------------------------------------------------------------------

UVLParser::MultiplicativeExpressionContext* UVLParser::MulExpressionContext::multiplicativeExpression() {
  // The part to the left of the operator, including all earlier factors. The factor on the right
  // is one primary expression, so a sum can occur there just in brackets.
  return getRuleContext<UVLParser::MultiplicativeExpressionContext>(0);
}

// Reports the * of a product. The same token type is used as a wildcard after the dot in a
// language level, where LanguageLevelContext has its own accessor for it.
tree::TerminalNode* UVLParser::MulExpressionContext::MUL() {
  return getToken(UVLParser::MUL, 0);
}

UVLParser::PrimaryExpressionContext* UVLParser::MulExpressionContext::primaryExpression() {
  return getRuleContext<UVLParser::PrimaryExpressionContext>(0);
}

UVLParser::MulExpressionContext::MulExpressionContext(MultiplicativeExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::MulExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMulExpression(this);
}
void UVLParser::MulExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMulExpression(this);
}

// Counterpart to the other overloads without an argument; additiveExpression(int) calls the
// version with a precedence and passes 0.
UVLParser::MultiplicativeExpressionContext* UVLParser::multiplicativeExpression() {
   return multiplicativeExpression(0);
}

// Reads products and quotients. It mirrors additiveExpression(int) one level further down:
// primaryExpression() supplies the operands, and the loop joins them from left to right, so "a / b
// * c" is (a / b) * c.
UVLParser::MultiplicativeExpressionContext* UVLParser::multiplicativeExpression(int precedence) {
  ParserRuleContext *parentContext = _ctx;
  size_t parentState = getState();
  UVLParser::MultiplicativeExpressionContext *_localctx = _tracker.createInstance<MultiplicativeExpressionContext>(_ctx, parentState);
  UVLParser::MultiplicativeExpressionContext *previousContext = _localctx;
  (void)previousContext; // Silence compiler, in case the context is not used by generated code.
  size_t startState = 50;
  enterRecursionRule(_localctx, 50, UVLParser::RuleMultiplicativeExpression, precedence);

    

  // Needed here as much as in the logical rule: this method is re-entered through brackets, and
  // each level must remove exactly its own precedence entry from the stack before the outer loop
  // goes on.
  auto onExit = finally([=] {
    unrollRecursionContexts(parentContext);
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    _localctx = _tracker.createInstance<PrimaryExpressionExpressionContext>(_localctx);
    _ctx = _localctx;
    previousContext = _localctx;

    setState(345);
    // An operand is an atom or something in brackets. There is no unary minus at this level, so a
    // sign in front of a name is a syntax error, and a negative number is possible just if the
    // token source delivers it as one INTEGER or FLOAT token.
    primaryExpression();
    _ctx->stop = _input->LT(-1);
    setState(355);
    _errHandler->sync(this);
    // A + or - ends this loop, since it can start neither of the two alternatives. Control then
    // returns to additiveExpression, whose own loop deals with that operator.
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 38, _ctx);
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        if (!_parseListeners.empty())
          triggerExitRuleEvent();
        previousContext = _localctx;
        setState(353);
        _errHandler->sync(this);
        switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 37, _ctx)) {
        case 1: {
          // The new node takes over the top position from the product read so far. For "a * b * c"
          // this happens twice, and the second node has the first one as its left child.
          auto newContext = _tracker.createInstance<MulExpressionContext>(_tracker.createInstance<MultiplicativeExpressionContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleMultiplicativeExpression);
          setState(347);

          if (!(precpred(_ctx, 2))) throw FailedPredicateException(this, "precpred(_ctx, 2)");
          setState(348);
          match(UVLParser::MUL);
          setState(349);
          primaryExpression();
          break;
        }

        case 2: {
          auto newContext = _tracker.createInstance<DivExpressionContext>(_tracker.createInstance<MultiplicativeExpressionContext>(parentContext, parentState));
          _localctx = newContext;
          pushNewRecursionContext(newContext, startState, RuleMultiplicativeExpression);
          setState(350);

          // As in the additive rule, this is satisfied whenever the rule was entered at 0, as it
          // is in this document. The throw is there for an entry at a higher level.
          if (!(precpred(_ctx, 1))) throw FailedPredicateException(this, "precpred(_ctx, 1)");
          setState(351);
          match(UVLParser::DIV);
          setState(352);
          primaryExpression();
          break;
        }

        } 
      }
      setState(357);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 38, _ctx);
    }
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }
  return _localctx;
}

//----------------- PrimaryExpressionContext ------------------------------------------------------------------

UVLParser::PrimaryExpressionContext::PrimaryExpressionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Six labelled forms use it: three kinds of literal, aggregate functions, references and brackets.
size_t UVLParser::PrimaryExpressionContext::getRuleIndex() const {
  return UVLParser::RulePrimaryExpression;
}

void UVLParser::PrimaryExpressionContext::copyFrom(PrimaryExpressionContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- BracketExpressionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::BracketExpressionContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// The content is a full expression and not a constraint. Logical operators inside these brackets
// are hence a syntax error, whereas ParenthesisConstraintContext accepts them.
UVLParser::ExpressionContext* UVLParser::BracketExpressionContext::expression() {
  return getRuleContext<UVLParser::ExpressionContext>(0);
}

tree::TerminalNode* UVLParser::BracketExpressionContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

UVLParser::BracketExpressionContext::BracketExpressionContext(PrimaryExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::BracketExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterBracketExpression(this);
}
void UVLParser::BracketExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitBracketExpression(this);
}
//----------------- AggregateFunctionExpressionContext ------------------------------------------------------------------

UVLParser::AggregateFunctionContext* UVLParser::AggregateFunctionExpressionContext::aggregateFunction() {
  // Leads to a further level of labelled nodes that says which function it is. A name that merely
  // looks like a function, such as sum without parentheses, is a LiteralExpressionContext instead.
  return getRuleContext<UVLParser::AggregateFunctionContext>(0);
}

UVLParser::AggregateFunctionExpressionContext::AggregateFunctionExpressionContext(PrimaryExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::AggregateFunctionExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAggregateFunctionExpression(this);
}
void UVLParser::AggregateFunctionExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAggregateFunctionExpression(this);
}
//----------------- FloatLiteralExpressionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::FloatLiteralExpressionContext::FLOAT() {
  // Holds the number as text. Nothing is converted during parsing, so range and format questions
  // come up when a reader turns the text into a number.
  return getToken(UVLParser::FLOAT, 0);
}

UVLParser::FloatLiteralExpressionContext::FloatLiteralExpressionContext(PrimaryExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::FloatLiteralExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFloatLiteralExpression(this);
}
void UVLParser::FloatLiteralExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFloatLiteralExpression(this);
}
//----------------- StringLiteralExpressionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::StringLiteralExpressionContext::STRING() {
  // A string can stand wherever a number can, even beside * or /. Whether an operation makes sense
  // for strings is not decided by the parser.
  return getToken(UVLParser::STRING, 0);
}

UVLParser::StringLiteralExpressionContext::StringLiteralExpressionContext(PrimaryExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::StringLiteralExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterStringLiteralExpression(this);
}
void UVLParser::StringLiteralExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitStringLiteralExpression(this);
}
//----------------- IntegerLiteralExpressionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::IntegerLiteralExpressionContext::INTEGER() {
  // Distinct from INTEGER_KEY, the type word. This one is the number itself, and like the other
  // literals it is left unconverted.
  return getToken(UVLParser::INTEGER, 0);
}

UVLParser::IntegerLiteralExpressionContext::IntegerLiteralExpressionContext(PrimaryExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::IntegerLiteralExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterIntegerLiteralExpression(this);
}
void UVLParser::IntegerLiteralExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitIntegerLiteralExpression(this);
}
//----------------- LiteralExpressionContext ------------------------------------------------------------------

UVLParser::ReferenceContext* UVLParser::LiteralExpressionContext::reference() {
  // A reference to a feature or to an attribute by a dotted path; the parser does not resolve it
  // and accepts names that are defined nowhere. The class name says literal, but constants have
  // classes of their own.
  return getRuleContext<UVLParser::ReferenceContext>(0);
}

UVLParser::LiteralExpressionContext::LiteralExpressionContext(PrimaryExpressionContext *ctx) { copyFrom(ctx); }

void UVLParser::LiteralExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLiteralExpression(this);
}
void UVLParser::LiteralExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLiteralExpression(this);
}
// Reads the smallest unit of arithmetic: a float, an integer, a string, an aggregate function, a
// reference or a bracketed expression. Brackets lead back to expression(), which closes the cycle
// that allows arbitrary nesting.
UVLParser::PrimaryExpressionContext* UVLParser::primaryExpression() {
  PrimaryExpressionContext *_localctx = _tracker.createInstance<PrimaryExpressionContext>(_ctx, getState());
  enterRule(_localctx, 52, UVLParser::RulePrimaryExpression);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(367);
    _errHandler->sync(this);
    // One token would do for literals and brackets, but the words sum, avg, len, floor and ceil
    // are also valid names. "sum(x)" has a parenthesis as its second token and gives 4; "sum + 1"
    // and "sum.x" do not and give 5.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 39, _ctx)) {
    case 1: {
      _localctx = dynamic_cast<PrimaryExpressionContext *>(_tracker.createInstance<UVLParser::FloatLiteralExpressionContext>(_localctx));
      enterOuterAlt(_localctx, 1);
      setState(358);
      match(UVLParser::FLOAT);
      break;
    }

    case 2: {
      _localctx = dynamic_cast<PrimaryExpressionContext *>(_tracker.createInstance<UVLParser::IntegerLiteralExpressionContext>(_localctx));
      enterOuterAlt(_localctx, 2);
      setState(359);
      match(UVLParser::INTEGER);
      break;
    }

    case 3: {
      _localctx = dynamic_cast<PrimaryExpressionContext *>(_tracker.createInstance<UVLParser::StringLiteralExpressionContext>(_localctx));
      enterOuterAlt(_localctx, 3);
      setState(360);
      match(UVLParser::STRING);
      break;
    }

    case 4: {
      _localctx = dynamic_cast<PrimaryExpressionContext *>(_tracker.createInstance<UVLParser::AggregateFunctionExpressionContext>(_localctx));
      enterOuterAlt(_localctx, 4);
      setState(361);
      // The function word is still unread and is examined again by the called method to select the
      // kind of function.
      aggregateFunction();
      break;
    }

    case 5: {
      _localctx = dynamic_cast<PrimaryExpressionContext *>(_tracker.createInstance<UVLParser::LiteralExpressionContext>(_localctx));
      enterOuterAlt(_localctx, 5);
      setState(362);
      // Catches names of every sort, including function words that prediction has recognised as
      // plain names. reference() then accepts those words by way of keywordName().
      reference();
      break;
    }

    case 6: {
      _localctx = dynamic_cast<PrimaryExpressionContext *>(_tracker.createInstance<UVLParser::BracketExpressionContext>(_localctx));
      enterOuterAlt(_localctx, 6);
      setState(363);
      match(UVLParser::OPEN_PAREN);
      setState(364);
      // Starts a new expression with its own precedence levels. The bounds of the enclosing
      // product are not affected, so "(a + b) * c" has the sum as the left operand of the
      // multiplication.
      expression();
      setState(365);
      match(UVLParser::CLOSE_PAREN);
      break;
    }

    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- AggregateFunctionContext ------------------------------------------------------------------

UVLParser::AggregateFunctionContext::AggregateFunctionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Returned by the four labelled wrappers. The functions themselves have rules, and so indexes, of
// their own: 28 for sum, 29 for avg, 30 for len, and 31 for floor and ceil.
size_t UVLParser::AggregateFunctionContext::getRuleIndex() const {
  return UVLParser::RuleAggregateFunction;
}

void UVLParser::AggregateFunctionContext::copyFrom(AggregateFunctionContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- NumericAggregateFunctionExpressionContext ------------------------------------------------------------------

UVLParser::NumericAggregateFunctionContext* UVLParser::NumericAggregateFunctionExpressionContext::numericAggregateFunction() {
  // Leads to either a floor or a ceil node. The wrapper exists because the two functions share a
  // rule, so the exact function is known one level further down.
  return getRuleContext<UVLParser::NumericAggregateFunctionContext>(0);
}

UVLParser::NumericAggregateFunctionExpressionContext::NumericAggregateFunctionExpressionContext(AggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::NumericAggregateFunctionExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterNumericAggregateFunctionExpression(this);
}
void UVLParser::NumericAggregateFunctionExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitNumericAggregateFunctionExpression(this);
}
//----------------- StringAggregateFunctionExpressionContext ------------------------------------------------------------------

UVLParser::StringAggregateFunctionContext* UVLParser::StringAggregateFunctionExpressionContext::stringAggregateFunction() {
  // The rule behind it currently has one form, for len. The chain for "len(x)" is
  // AggregateFunctionExpressionContext, then this wrapper, then LengthAggregateFunctionContext.
  return getRuleContext<UVLParser::StringAggregateFunctionContext>(0);
}

UVLParser::StringAggregateFunctionExpressionContext::StringAggregateFunctionExpressionContext(AggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::StringAggregateFunctionExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterStringAggregateFunctionExpression(this);
}
void UVLParser::StringAggregateFunctionExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitStringAggregateFunctionExpression(this);
}
//----------------- AvgAggregateFunctionExpressionContext ------------------------------------------------------------------

UVLParser::AvgAggregateFunctionContext* UVLParser::AvgAggregateFunctionExpressionContext::avgAggregateFunction() {
  // The node found here holds the arguments; this wrapper records no more than which alternative
  // was chosen. A listener gets separate callbacks for both.
  return getRuleContext<UVLParser::AvgAggregateFunctionContext>(0);
}

UVLParser::AvgAggregateFunctionExpressionContext::AvgAggregateFunctionExpressionContext(AggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::AvgAggregateFunctionExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAvgAggregateFunctionExpression(this);
}
void UVLParser::AvgAggregateFunctionExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAvgAggregateFunctionExpression(this);
}
//----------------- SumAggregateFunctionExpressionContext ------------------------------------------------------------------

UVLParser::SumAggregateFunctionContext* UVLParser::SumAggregateFunctionExpressionContext::sumAggregateFunction() {
  // Keeps apart two similar names: this class is a labelled alternative of aggregateFunction,
  // while SumAggregateFunctionContext is the node of the rule that reads the call with its
  // parentheses.
  return getRuleContext<UVLParser::SumAggregateFunctionContext>(0);
}

UVLParser::SumAggregateFunctionExpressionContext::SumAggregateFunctionExpressionContext(AggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::SumAggregateFunctionExpressionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSumAggregateFunctionExpression(this);
}
void UVLParser::SumAggregateFunctionExpressionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSumAggregateFunctionExpression(this);
}
// Sorts a function call by its first word and hands it to the rule for that function.
// primaryExpression() has already made sure that the word is used as a function, so looking at one
// token is sufficient at this point.
UVLParser::AggregateFunctionContext* UVLParser::aggregateFunction() {
  AggregateFunctionContext *_localctx = _tracker.createInstance<AggregateFunctionContext>(_ctx, getState());
  enterRule(_localctx, 54, UVLParser::RuleAggregateFunction);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(373);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case UVLParser::SUM_KEY: {
        _localctx = dynamic_cast<AggregateFunctionContext *>(_tracker.createInstance<UVLParser::SumAggregateFunctionExpressionContext>(_localctx));
        enterOuterAlt(_localctx, 1);
        setState(369);
        sumAggregateFunction();
        break;
      }

      case UVLParser::AVG_KEY: {
        _localctx = dynamic_cast<AggregateFunctionContext *>(_tracker.createInstance<UVLParser::AvgAggregateFunctionExpressionContext>(_localctx));
        enterOuterAlt(_localctx, 2);
        setState(370);
        avgAggregateFunction();
        break;
      }

      case UVLParser::LEN_KEY: {
        _localctx = dynamic_cast<AggregateFunctionContext *>(_tracker.createInstance<UVLParser::StringAggregateFunctionExpressionContext>(_localctx));
        enterOuterAlt(_localctx, 3);
        setState(371);
        stringAggregateFunction();
        break;
      }

      // Two words lead to one alternative, because numericAggregateFunction() reads both and makes
      // the distinction itself. The other three functions have a case each.
      case UVLParser::FLOOR_KEY:
      case UVLParser::CEIL_KEY: {
        _localctx = dynamic_cast<AggregateFunctionContext *>(_tracker.createInstance<UVLParser::NumericAggregateFunctionExpressionContext>(_localctx));
        enterOuterAlt(_localctx, 4);
        setState(372);
        numericAggregateFunction();
        break;
      }

    default:
      // Not expected on the path through primaryExpression(), as prediction has checked the word
      // there. It covers direct calls of this rule with some other token.
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- SumAggregateFunctionContext ------------------------------------------------------------------

UVLParser::SumAggregateFunctionContext::SumAggregateFunctionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::SumAggregateFunctionContext::SUM_KEY() {
  return getToken(UVLParser::SUM_KEY, 0);
}

tree::TerminalNode* UVLParser::SumAggregateFunctionContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// One or two entries. With a single argument that argument is at index 0; with two, index 0 is the
// optional first argument and index 1 the mandatory last one.
std::vector<UVLParser::ReferenceContext *> UVLParser::SumAggregateFunctionContext::reference() {
  return getRuleContexts<UVLParser::ReferenceContext>();
}

// The meaning of index 0 depends on the number of arguments, so check the size of the list or
// COMMA() before interpreting it. The grammar gives the two arguments no names.
UVLParser::ReferenceContext* UVLParser::SumAggregateFunctionContext::reference(size_t i) {
  return getRuleContext<UVLParser::ReferenceContext>(i);
}

tree::TerminalNode* UVLParser::SumAggregateFunctionContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

// At most one comma is possible, hence no index. A non-null result shows that the form with two
// arguments was used.
tree::TerminalNode* UVLParser::SumAggregateFunctionContext::COMMA() {
  return getToken(UVLParser::COMMA, 0);
}


size_t UVLParser::SumAggregateFunctionContext::getRuleIndex() const {
  return UVLParser::RuleSumAggregateFunction;
}

void UVLParser::SumAggregateFunctionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterSumAggregateFunction(this);
}

void UVLParser::SumAggregateFunctionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitSumAggregateFunction(this);
}

// Reads "sum(x)" or "sum(x, y)", where the arguments are references. Arithmetic inside the
// parentheses, as in "sum(a + b)", is not allowed. The optional part is the first argument with
// its comma, so the last reference is read by the same statement in both forms.
UVLParser::SumAggregateFunctionContext* UVLParser::sumAggregateFunction() {
  SumAggregateFunctionContext *_localctx = _tracker.createInstance<SumAggregateFunctionContext>(_ctx, getState());
  enterRule(_localctx, 56, UVLParser::RuleSumAggregateFunction);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(375);
    match(UVLParser::SUM_KEY);
    setState(376);
    match(UVLParser::OPEN_PAREN);
    setState(380);
    _errHandler->sync(this);

    // Both forms go on with a reference of any length, so the lookahead has to run to the token
    // after it. A comma there gives 1, a closing parenthesis gives 2, which has no case and goes
    // on to the final reference.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 41, _ctx)) {
    case 1: {
      setState(377);
      reference();
      setState(378);
      // The reference and the comma are taken as one unit. A comma therefore always has another
      // reference to follow, and "sum(a,)" fails in the call below.
      match(UVLParser::COMMA);
      break;
    }

    }
    setState(382);
    reference();
    setState(383);
    match(UVLParser::CLOSE_PAREN);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- AvgAggregateFunctionContext ------------------------------------------------------------------

UVLParser::AvgAggregateFunctionContext::AvgAggregateFunctionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::AvgAggregateFunctionContext::AVG_KEY() {
  return getToken(UVLParser::AVG_KEY, 0);
}

tree::TerminalNode* UVLParser::AvgAggregateFunctionContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// Shares the layout of the sum function: the last reference is mandatory and the first one
// optional. The two node types are unrelated in C++ beyond their runtime base, so common handling
// needs a small adapter or two overloads.
std::vector<UVLParser::ReferenceContext *> UVLParser::AvgAggregateFunctionContext::reference() {
  return getRuleContexts<UVLParser::ReferenceContext>();
}

UVLParser::ReferenceContext* UVLParser::AvgAggregateFunctionContext::reference(size_t i) {
  return getRuleContext<UVLParser::ReferenceContext>(i);
}

tree::TerminalNode* UVLParser::AvgAggregateFunctionContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

tree::TerminalNode* UVLParser::AvgAggregateFunctionContext::COMMA() {
  return getToken(UVLParser::COMMA, 0);
}


size_t UVLParser::AvgAggregateFunctionContext::getRuleIndex() const {
  return UVLParser::RuleAvgAggregateFunction;
}

void UVLParser::AvgAggregateFunctionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterAvgAggregateFunction(this);
}

void UVLParser::AvgAggregateFunctionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitAvgAggregateFunction(this);
}

// Reads the call of avg in the same two forms as sumAggregateFunction(). The rules are separate,
// with separate states and a decision number of their own, so a change to the argument list of one
// has to be repeated in the other.
UVLParser::AvgAggregateFunctionContext* UVLParser::avgAggregateFunction() {
  AvgAggregateFunctionContext *_localctx = _tracker.createInstance<AvgAggregateFunctionContext>(_ctx, getState());
  enterRule(_localctx, 58, UVLParser::RuleAvgAggregateFunction);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(385);
    match(UVLParser::AVG_KEY);
    setState(386);
    match(UVLParser::OPEN_PAREN);
    setState(390);
    _errHandler->sync(this);

    // Uses decision 42 where sum uses 41. The number selects the DFA that caches the outcome, so
    // each decision point in the grammar must have its own, even if two of them look alike.
    switch (getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 42, _ctx)) {
    case 1: {
      setState(387);
      reference();
      setState(388);
      match(UVLParser::COMMA);
      break;
    }

    }
    setState(392);
    reference();
    setState(393);
    match(UVLParser::CLOSE_PAREN);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- StringAggregateFunctionContext ------------------------------------------------------------------

UVLParser::StringAggregateFunctionContext::StringAggregateFunctionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Named after the rule and not after the function. The one labelled form so far reports this index
// as well.
size_t UVLParser::StringAggregateFunctionContext::getRuleIndex() const {
  return UVLParser::RuleStringAggregateFunction;
}

void UVLParser::StringAggregateFunctionContext::copyFrom(StringAggregateFunctionContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- LengthAggregateFunctionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::LengthAggregateFunctionContext::LEN_KEY() {
  return getToken(UVLParser::LEN_KEY, 0);
}

tree::TerminalNode* UVLParser::LengthAggregateFunctionContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// The single argument. The comma form of sum and avg does not exist here, so there is no index and
// no size to check.
UVLParser::ReferenceContext* UVLParser::LengthAggregateFunctionContext::reference() {
  return getRuleContext<UVLParser::ReferenceContext>(0);
}

tree::TerminalNode* UVLParser::LengthAggregateFunctionContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

// Made even though the rule has no other alternative, because the alternative has a label in the
// grammar. Listeners thus get a callback named after the function and none for the bare rule.
UVLParser::LengthAggregateFunctionContext::LengthAggregateFunctionContext(StringAggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::LengthAggregateFunctionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLengthAggregateFunction(this);
}
void UVLParser::LengthAggregateFunctionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLengthAggregateFunction(this);
}
// Reads "len(x)" with exactly one reference. A string literal as argument is not accepted, since
// the parentheses have to contain a reference.
UVLParser::StringAggregateFunctionContext* UVLParser::stringAggregateFunction() {
  StringAggregateFunctionContext *_localctx = _tracker.createInstance<StringAggregateFunctionContext>(_ctx, getState());
  enterRule(_localctx, 60, UVLParser::RuleStringAggregateFunction);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    // No prediction comes first, as there is a single alternative. The labelled node is therefore
    // made before it is known that LEN_KEY follows, and it is also the one returned when that
    // match fails.
    _localctx = dynamic_cast<StringAggregateFunctionContext *>(_tracker.createInstance<UVLParser::LengthAggregateFunctionContext>(_localctx));
    enterOuterAlt(_localctx, 1);
    setState(395);
    match(UVLParser::LEN_KEY);
    setState(396);
    match(UVLParser::OPEN_PAREN);
    setState(397);
    reference();
    setState(398);
    match(UVLParser::CLOSE_PAREN);
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- NumericAggregateFunctionContext ------------------------------------------------------------------

UVLParser::NumericAggregateFunctionContext::NumericAggregateFunctionContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}


// Shared by floor and ceil, so the function has to be told apart by node type or by testing
// FLOOR_KEY() and CEIL_KEY() on the labelled classes.
size_t UVLParser::NumericAggregateFunctionContext::getRuleIndex() const {
  return UVLParser::RuleNumericAggregateFunction;
}

void UVLParser::NumericAggregateFunctionContext::copyFrom(NumericAggregateFunctionContext *ctx) {
  ParserRuleContext::copyFrom(ctx);
}

//----------------- CeilAggregateFunctionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::CeilAggregateFunctionContext::CEIL_KEY() {
  return getToken(UVLParser::CEIL_KEY, 0);
}

tree::TerminalNode* UVLParser::CeilAggregateFunctionContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// The argument to be rounded. It is a reference and not an expression, so "ceil(a / b)" is a
// syntax error, while "ceil(a) / b" is fine.
UVLParser::ReferenceContext* UVLParser::CeilAggregateFunctionContext::reference() {
  return getRuleContext<UVLParser::ReferenceContext>(0);
}

tree::TerminalNode* UVLParser::CeilAggregateFunctionContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

UVLParser::CeilAggregateFunctionContext::CeilAggregateFunctionContext(NumericAggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::CeilAggregateFunctionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterCeilAggregateFunction(this);
}
void UVLParser::CeilAggregateFunctionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitCeilAggregateFunction(this);
}
//----------------- FloorAggregateFunctionContext ------------------------------------------------------------------

tree::TerminalNode* UVLParser::FloorAggregateFunctionContext::FLOOR_KEY() {
  return getToken(UVLParser::FLOOR_KEY, 0);
}

tree::TerminalNode* UVLParser::FloorAggregateFunctionContext::OPEN_PAREN() {
  return getToken(UVLParser::OPEN_PAREN, 0);
}

// Mirrors the accessor in the ceil node. The two classes share the base
// NumericAggregateFunctionContext, but each defines its own accessors, so generic code has to cast
// first.
UVLParser::ReferenceContext* UVLParser::FloorAggregateFunctionContext::reference() {
  return getRuleContext<UVLParser::ReferenceContext>(0);
}

tree::TerminalNode* UVLParser::FloorAggregateFunctionContext::CLOSE_PAREN() {
  return getToken(UVLParser::CLOSE_PAREN, 0);
}

UVLParser::FloorAggregateFunctionContext::FloorAggregateFunctionContext(NumericAggregateFunctionContext *ctx) { copyFrom(ctx); }

void UVLParser::FloorAggregateFunctionContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFloorAggregateFunction(this);
}
void UVLParser::FloorAggregateFunctionContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFloorAggregateFunction(this);
}
// Reads floor or ceil with one reference in parentheses. The first word picks the labelled node,
// and aggregateFunction() sends both words here. The argument part is the same in both branches.
UVLParser::NumericAggregateFunctionContext* UVLParser::numericAggregateFunction() {
  NumericAggregateFunctionContext *_localctx = _tracker.createInstance<NumericAggregateFunctionContext>(_ctx, getState());
  enterRule(_localctx, 62, UVLParser::RuleNumericAggregateFunction);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(410);
    _errHandler->sync(this);
    // Chosen again here although the caller has examined the same token, because the caller just
    // needed to know that it was one of the two. LA(1) does not consume, so nothing is lost by
    // looking twice.
    switch (_input->LA(1)) {
      case UVLParser::FLOOR_KEY: {
        _localctx = dynamic_cast<NumericAggregateFunctionContext *>(_tracker.createInstance<UVLParser::FloorAggregateFunctionContext>(_localctx));
        enterOuterAlt(_localctx, 1);
        setState(400);
        match(UVLParser::FLOOR_KEY);
        setState(401);
        match(UVLParser::OPEN_PAREN);
        setState(402);
        reference();
        setState(403);
        match(UVLParser::CLOSE_PAREN);
        break;
      }

      case UVLParser::CEIL_KEY: {
        _localctx = dynamic_cast<NumericAggregateFunctionContext *>(_tracker.createInstance<UVLParser::CeilAggregateFunctionContext>(_localctx));
        enterOuterAlt(_localctx, 2);
        setState(405);
        match(UVLParser::CEIL_KEY);
        setState(406);
        match(UVLParser::OPEN_PAREN);
        setState(407);
        reference();
        setState(408);
        match(UVLParser::CLOSE_PAREN);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- ReferenceContext ------------------------------------------------------------------

UVLParser::ReferenceContext::ReferenceContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The parts of the name from left to right; "a.b.c" gives three nodes. A complete reference has at
// least one, and the last one is the innermost name.
std::vector<UVLParser::IdContext *> UVLParser::ReferenceContext::id() {
  return getRuleContexts<UVLParser::IdContext>();
}

// Index 0 is the outermost part. An index equal to the number of parts gives null, which ends a
// simple counting loop.
UVLParser::IdContext* UVLParser::ReferenceContext::id(size_t i) {
  return getRuleContext<UVLParser::IdContext>(i);
}

// A complete name has exactly one dot fewer than it has parts, so a simple name gives an empty
// vector.
std::vector<tree::TerminalNode *> UVLParser::ReferenceContext::DOT() {
  return getTokens(UVLParser::DOT);
}

tree::TerminalNode* UVLParser::ReferenceContext::DOT(size_t i) {
  return getToken(UVLParser::DOT, i);
}


size_t UVLParser::ReferenceContext::getRuleIndex() const {
  return UVLParser::RuleReference;
}

void UVLParser::ReferenceContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterReference(this);
}

void UVLParser::ReferenceContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitReference(this);
}

// Reads a dotted name such as "a.b.c". It is used for namespaces, imports, feature names and
// operands alike, so the parser itself does not tell whether the last part is a feature or an
// attribute. That has to be worked out by looking the name up.
UVLParser::ReferenceContext* UVLParser::reference() {
  ReferenceContext *_localctx = _tracker.createInstance<ReferenceContext>(_ctx, getState());
  enterRule(_localctx, 64, UVLParser::RuleReference);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    size_t alt;
    enterOuterAlt(_localctx, 1);
    setState(417);
    _errHandler->sync(this);
    // Both the repeated part and the final part start with an identifier, so the token after it
    // decides: a DOT gives 1 and anything else gives 2. For "a.b" the first prediction is 1 and
    // consumes "a.", the second is 2, and b is left for the call after the loop.
    alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 44, _ctx);
    // Leaves the loop on 2 or on an invalid result. Since each round consumes an identifier and a
    // dot, the loop cannot run without making progress through valid input.
    while (alt != 2 && alt != atn::ATN::INVALID_ALT_NUMBER) {
      if (alt == 1) {
        setState(412);
        id();
        setState(413);
        match(UVLParser::DOT); 
      }
      setState(419);
      _errHandler->sync(this);
      alt = getInterpreter<atn::ParserATNSimulator>()->adaptivePredict(_input, 44, _ctx);
    }
    setState(420);
    // The last part is mandatory and stands outside the loop. That is why "a." is an error: the
    // loop has taken the dot, and here no identifier follows.
    id();
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- IdContext ------------------------------------------------------------------

UVLParser::IdContext::IdContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Which spellings count as strict is settled before the parser sees the token. In a reference both
// identifier types are equal, whereas value() accepts the non-strict one alone.
tree::TerminalNode* UVLParser::IdContext::ID_STRICT() {
  return getToken(UVLParser::ID_STRICT, 0);
}

tree::TerminalNode* UVLParser::IdContext::ID_NOT_STRICT() {
  return getToken(UVLParser::ID_NOT_STRICT, 0);
}

// Covers 17 of the 19 keywords that may be names. The remaining two have accessors of their own
// below, because keywordName() leaves them out.
UVLParser::KeywordNameContext* UVLParser::IdContext::keywordName() {
  return getRuleContext<UVLParser::KeywordNameContext>(0);
}

// Lets a feature or a namespace be called constraint. KeyContext has no such accessor, as the same
// word starts a constraint attribute in that place.
tree::TerminalNode* UVLParser::IdContext::CONSTRAINT_KEY() {
  return getToken(UVLParser::CONSTRAINT_KEY, 0);
}

tree::TerminalNode* UVLParser::IdContext::CONSTRAINTS_KEY() {
  return getToken(UVLParser::CONSTRAINTS_KEY, 0);
}


size_t UVLParser::IdContext::getRuleIndex() const {
  return UVLParser::RuleId;
}

void UVLParser::IdContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterId(this);
}

void UVLParser::IdContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitId(this);
}

// Reads one part of a name: an identifier of either type or a keyword. The level words such as
// group-cardinality and the group words or, alternative, optional and mandatory are not accepted,
// which keeps the start of a group distinct from the start of a feature.
UVLParser::IdContext* UVLParser::id() {
  IdContext *_localctx = _tracker.createInstance<IdContext>(_ctx, getState());
  enterRule(_localctx, 66, UVLParser::RuleId);

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    setState(427);
    _errHandler->sync(this);
    switch (_input->LA(1)) {
      case UVLParser::ID_STRICT: {
        enterOuterAlt(_localctx, 1);
        setState(422);
        match(UVLParser::ID_STRICT);
        break;
      }

      case UVLParser::ID_NOT_STRICT: {
        enterOuterAlt(_localctx, 2);
        setState(423);
        match(UVLParser::ID_NOT_STRICT);
        break;
      }

      // These keywords go to a shared rule, so that names and attribute keys use one definition.
      // The tokens are listed again here because the switch has to route them before that rule can
      // check them.
      case UVLParser::INCLUDE_KEY:
      case UVLParser::FEATURES_KEY:
      case UVLParser::IMPORTS_KEY:
      case UVLParser::NAMESPACE_KEY:
      case UVLParser::AS_KEY:
      case UVLParser::CARDINALITY_KEY:
      case UVLParser::STRING_KEY:
      case UVLParser::BOOLEAN_KEY:
      case UVLParser::INTEGER_KEY:
      case UVLParser::REAL_KEY:
      case UVLParser::LEN_KEY:
      case UVLParser::SUM_KEY:
      case UVLParser::AVG_KEY:
      case UVLParser::FLOOR_KEY:
      case UVLParser::CEIL_KEY:
      case UVLParser::TYPE_KEY:
      case UVLParser::ARITHMETIC_KEY: {
        enterOuterAlt(_localctx, 3);
        setState(424);
        keywordName();
        break;
      }

      // Handled separately since moving the word into keywordName() would allow it as an attribute
      // key as well, and attribute() would then have two readings for it.
      case UVLParser::CONSTRAINT_KEY: {
        enterOuterAlt(_localctx, 4);
        setState(425);
        match(UVLParser::CONSTRAINT_KEY);
        break;
      }

      case UVLParser::CONSTRAINTS_KEY: {
        enterOuterAlt(_localctx, 5);
        setState(426);
        match(UVLParser::CONSTRAINTS_KEY);
        break;
      }

    default:
      throw NoViableAltException(this);
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- KeywordNameContext ------------------------------------------------------------------

UVLParser::KeywordNameContext::KeywordNameContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Exactly one of the 17 accessors in this class is non-null after a clean match. For the spelling
// alone, the text of the node is simpler than testing them one by one.
tree::TerminalNode* UVLParser::KeywordNameContext::INCLUDE_KEY() {
  return getToken(UVLParser::INCLUDE_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::FEATURES_KEY() {
  return getToken(UVLParser::FEATURES_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::IMPORTS_KEY() {
  return getToken(UVLParser::IMPORTS_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::NAMESPACE_KEY() {
  return getToken(UVLParser::NAMESPACE_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::AS_KEY() {
  return getToken(UVLParser::AS_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::CARDINALITY_KEY() {
  return getToken(UVLParser::CARDINALITY_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::STRING_KEY() {
  return getToken(UVLParser::STRING_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::BOOLEAN_KEY() {
  return getToken(UVLParser::BOOLEAN_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::INTEGER_KEY() {
  return getToken(UVLParser::INTEGER_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::REAL_KEY() {
  return getToken(UVLParser::REAL_KEY, 0);
}

// Together with BOOLEAN_KEY and ARITHMETIC_KEY this word also names a major language level. Which
// role it plays depends on the rule that read it: here it is part of a name, in MajorLevelContext
// it is a level.
tree::TerminalNode* UVLParser::KeywordNameContext::TYPE_KEY() {
  return getToken(UVLParser::TYPE_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::ARITHMETIC_KEY() {
  return getToken(UVLParser::ARITHMETIC_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::LEN_KEY() {
  return getToken(UVLParser::LEN_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::SUM_KEY() {
  return getToken(UVLParser::SUM_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::AVG_KEY() {
  return getToken(UVLParser::AVG_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::FLOOR_KEY() {
  return getToken(UVLParser::FLOOR_KEY, 0);
}

tree::TerminalNode* UVLParser::KeywordNameContext::CEIL_KEY() {
  return getToken(UVLParser::CEIL_KEY, 0);
}


size_t UVLParser::KeywordNameContext::getRuleIndex() const {
  return UVLParser::RuleKeywordName;
}

void UVLParser::KeywordNameContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterKeywordName(this);
}

void UVLParser::KeywordNameContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitKeywordName(this);
}

// Accepts one keyword as an ordinary name. The set is matched by a mask and a direct consume(),
// not by match(), because match() can compare with just one token type. key() and id() call this
// method after seeing one of the listed words.
UVLParser::KeywordNameContext* UVLParser::keywordName() {
  KeywordNameContext *_localctx = _tracker.createInstance<KeywordNameContext>(_ctx, getState());
  enterRule(_localctx, 68, UVLParser::RuleKeywordName);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(429);
    _la = _input->LA(1);
    // Negated membership test, with the same guard against types of 64 and above as in the loops.
    // FEATURES_KEY, type 13, is in the set; CONSTRAINT_KEY and CONSTRAINTS_KEY, types 17 and 18,
    // are not.
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::INCLUDE_KEY)
      | (1ULL << UVLParser::FEATURES_KEY)
      | (1ULL << UVLParser::IMPORTS_KEY)
      | (1ULL << UVLParser::NAMESPACE_KEY)
      | (1ULL << UVLParser::AS_KEY)
      | (1ULL << UVLParser::CARDINALITY_KEY)
      | (1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY)
      | (1ULL << UVLParser::LEN_KEY)
      | (1ULL << UVLParser::SUM_KEY)
      | (1ULL << UVLParser::AVG_KEY)
      | (1ULL << UVLParser::FLOOR_KEY)
      | (1ULL << UVLParser::CEIL_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY))) != 0))) {
    // Tries to repair the input by deleting or inserting one token, and throws if that is
    // impossible. The token it returns is not used here, so after an inserted token the node can
    // be left without a child and its accessors return null.
    _errHandler->recoverInline(this);
    }
    else {
      // Tells the error strategy that parsing is back on track, so later errors are reported again
      // and not suppressed as consequences of an earlier one. match() does this by itself; with a
      // bare consume() it has to be done by hand.
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- FeatureTypeContext ------------------------------------------------------------------

UVLParser::FeatureTypeContext::FeatureTypeContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// Refers to the type word String in front of a feature name. A quoted text is a STRING token and
// does not occur in this rule.
tree::TerminalNode* UVLParser::FeatureTypeContext::STRING_KEY() {
  return getToken(UVLParser::STRING_KEY, 0);
}

tree::TerminalNode* UVLParser::FeatureTypeContext::INTEGER_KEY() {
  return getToken(UVLParser::INTEGER_KEY, 0);
}

tree::TerminalNode* UVLParser::FeatureTypeContext::BOOLEAN_KEY() {
  return getToken(UVLParser::BOOLEAN_KEY, 0);
}

tree::TerminalNode* UVLParser::FeatureTypeContext::REAL_KEY() {
  return getToken(UVLParser::REAL_KEY, 0);
}


size_t UVLParser::FeatureTypeContext::getRuleIndex() const {
  return UVLParser::RuleFeatureType;
}

void UVLParser::FeatureTypeContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterFeatureType(this);
}

void UVLParser::FeatureTypeContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitFeatureType(this);
}

// Reads one of the four type words. feature() calls it only after prediction has found that the
// word is a type and not the name of the feature, so the set test normally succeeds. Type and
// Arithmetic are level words and not feature types, although they are keywords too.
UVLParser::FeatureTypeContext* UVLParser::featureType() {
  FeatureTypeContext *_localctx = _tracker.createInstance<FeatureTypeContext>(_ctx, getState());
  enterRule(_localctx, 70, UVLParser::RuleFeatureType);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(431);
    _la = _input->LA(1);
    // Four neighbouring types, 20 to 23, make up the set. The mask names them one by one, so
    // inserting a new token between them would not widen the set by accident.
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::STRING_KEY)
      | (1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::INTEGER_KEY)
      | (1ULL << UVLParser::REAL_KEY))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- LanguageLevelContext ------------------------------------------------------------------

UVLParser::LanguageLevelContext::LanguageLevelContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// The part before the dot, or the whole level if there is no dot. It is present in each valid
// language level.
UVLParser::MajorLevelContext* UVLParser::LanguageLevelContext::majorLevel() {
  return getRuleContext<UVLParser::MajorLevelContext>(0);
}

tree::TerminalNode* UVLParser::LanguageLevelContext::DOT() {
  return getToken(UVLParser::DOT, 0);
}

// Null in two valid cases: no dot at all, or a dot followed by *. Use DOT() or MUL() to tell them
// apart.
UVLParser::MinorLevelContext* UVLParser::LanguageLevelContext::minorLevel() {
  return getRuleContext<UVLParser::MinorLevelContext>(0);
}

// Non-null for the wildcard form, as in "Boolean.*". The token is the same one that multiplies in
// expressions; the position after a dot gives it the other meaning.
tree::TerminalNode* UVLParser::LanguageLevelContext::MUL() {
  return getToken(UVLParser::MUL, 0);
}


size_t UVLParser::LanguageLevelContext::getRuleIndex() const {
  return UVLParser::RuleLanguageLevel;
}

void UVLParser::LanguageLevelContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterLanguageLevel(this);
}

void UVLParser::LanguageLevelContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitLanguageLevel(this);
}

// Reads a language level in one of three forms: "Type", "Arithmetic.aggregate-function" or
// "Boolean.*". Any minor word is accepted after any major word, so a pairing that makes no sense
// has to be rejected by the code that reads the tree.
UVLParser::LanguageLevelContext* UVLParser::languageLevel() {
  LanguageLevelContext *_localctx = _tracker.createInstance<LanguageLevelContext>(_ctx, getState());
  enterRule(_localctx, 72, UVLParser::RuleLanguageLevel);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(433);
    majorLevel();
    setState(439);
    _errHandler->sync(this);

    _la = _input->LA(1);
    // A missing dot ends the level, and includeLine() goes on with its line break. Once a dot is
    // present, a minor level or * has to follow.
    if (_la == UVLParser::DOT) {
      setState(434);
      match(UVLParser::DOT);
      setState(437);
      _errHandler->sync(this);
      // An inner choice inside the optional part. It creates no labelled nodes and calls no
      // enterOuterAlt, because it is a subrule of the single alternative and not an alternative of
      // the whole rule.
      switch (_input->LA(1)) {
        case UVLParser::GROUP_CARDINALITY_KEY:
        case UVLParser::FEATURE_CARDINALITY_KEY:
        case UVLParser::AGGREGATE_KEY:
        case UVLParser::STRING_CONSTRAINTS_KEY: {
          setState(435);
          minorLevel();
          break;
        }

        case UVLParser::MUL: {
          setState(436);
          match(UVLParser::MUL);
          break;
        }

      default:
        // A dot at the end of the line or followed by an unknown word leads here or to an earlier
        // exception from sync. The major level read before stays in the node.
        throw NoViableAltException(this);
      }
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- MajorLevelContext ------------------------------------------------------------------

UVLParser::MajorLevelContext::MajorLevelContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

tree::TerminalNode* UVLParser::MajorLevelContext::BOOLEAN_KEY() {
  return getToken(UVLParser::BOOLEAN_KEY, 0);
}

tree::TerminalNode* UVLParser::MajorLevelContext::ARITHMETIC_KEY() {
  return getToken(UVLParser::ARITHMETIC_KEY, 0);
}

// A level in this place, spelled like the keyword that id() accepts as a name. The distinction is
// made by the rule, as the token type is the same.
tree::TerminalNode* UVLParser::MajorLevelContext::TYPE_KEY() {
  return getToken(UVLParser::TYPE_KEY, 0);
}


size_t UVLParser::MajorLevelContext::getRuleIndex() const {
  return UVLParser::RuleMajorLevel;
}

void UVLParser::MajorLevelContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMajorLevel(this);
}

void UVLParser::MajorLevelContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMajorLevel(this);
}

// Reads one of the words Boolean, Type or Arithmetic. The loop in includes() tests for the same
// three tokens, so on that path the set test here succeeds; the two masks have to be changed
// together.
UVLParser::MajorLevelContext* UVLParser::majorLevel() {
  MajorLevelContext *_localctx = _tracker.createInstance<MajorLevelContext>(_ctx, getState());
  enterRule(_localctx, 74, UVLParser::RuleMajorLevel);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(441);
    _la = _input->LA(1);
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::BOOLEAN_KEY)
      | (1ULL << UVLParser::TYPE_KEY)
      | (1ULL << UVLParser::ARITHMETIC_KEY))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

//----------------- MinorLevelContext ------------------------------------------------------------------

UVLParser::MinorLevelContext::MinorLevelContext(ParserRuleContext *parent, size_t invokingState)
  : ParserRuleContext(parent, invokingState) {
}

// These accessors belong to words that occur in this rule alone. They are not among the keywords
// that keywordName() takes, so they cannot be used as feature names or attribute keys.
tree::TerminalNode* UVLParser::MinorLevelContext::GROUP_CARDINALITY_KEY() {
  return getToken(UVLParser::GROUP_CARDINALITY_KEY, 0);
}

tree::TerminalNode* UVLParser::MinorLevelContext::FEATURE_CARDINALITY_KEY() {
  return getToken(UVLParser::FEATURE_CARDINALITY_KEY, 0);
}

tree::TerminalNode* UVLParser::MinorLevelContext::AGGREGATE_KEY() {
  return getToken(UVLParser::AGGREGATE_KEY, 0);
}

tree::TerminalNode* UVLParser::MinorLevelContext::STRING_CONSTRAINTS_KEY() {
  return getToken(UVLParser::STRING_CONSTRAINTS_KEY, 0);
}


size_t UVLParser::MinorLevelContext::getRuleIndex() const {
  return UVLParser::RuleMinorLevel;
}

void UVLParser::MinorLevelContext::enterRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->enterMinorLevel(this);
}

void UVLParser::MinorLevelContext::exitRule(tree::ParseTreeListener *listener) {
  auto parserListener = dynamic_cast<UVLParserListener *>(listener);
  if (parserListener != nullptr)
    parserListener->exitMinorLevel(this);
}

// Reads one of the four minor level words, types 31 to 34. languageLevel() has already switched on
// the same four, so the error branch serves direct calls of this rule.
UVLParser::MinorLevelContext* UVLParser::minorLevel() {
  MinorLevelContext *_localctx = _tracker.createInstance<MinorLevelContext>(_ctx, getState());
  enterRule(_localctx, 76, UVLParser::RuleMinorLevel);
  size_t _la = 0;

  auto onExit = finally([=] {
    exitRule();
  });
  try {
    enterOuterAlt(_localctx, 1);
    setState(443);
    _la = _input->LA(1);
    // All four types lie below 64, which the mask technique depends on. The highest type in this
    // grammar is 63, so one 64-bit word can hold any token set; another token type would need the
    // tests to be built in a different way.
    if (!((((_la & ~ 0x3fULL) == 0) &&
      ((1ULL << _la) & ((1ULL << UVLParser::GROUP_CARDINALITY_KEY)
      | (1ULL << UVLParser::FEATURE_CARDINALITY_KEY)
      | (1ULL << UVLParser::AGGREGATE_KEY)
      | (1ULL << UVLParser::STRING_CONSTRAINTS_KEY))) != 0))) {
    _errHandler->recoverInline(this);
    }
    else {
      _errHandler->reportMatch(this);
      consume();
    }
   
  }
  catch (RecognitionException &e) {
    _errHandler->reportError(this, e);
    _localctx->exception = std::current_exception();
    _errHandler->recover(this, _localctx->exception);
  }

  return _localctx;
}

// Maps a rule index and a predicate number to the matching precedence check. The three cases are
// the left-recursive rules: 21 is constraint, 24 additiveExpression and 25
// multiplicativeExpression, as can be counted in _ruleNames. Rules without predicates answer true,
// which means they put no limit on the parse.
bool UVLParser::sempred(RuleContext *context, size_t ruleIndex, size_t predicateIndex) {
  switch (ruleIndex) {
    case 21: return constraintSempred(dynamic_cast<ConstraintContext *>(context), predicateIndex);
    case 24: return additiveExpressionSempred(dynamic_cast<AdditiveExpressionContext *>(context), predicateIndex);
    case 25: return multiplicativeExpressionSempred(dynamic_cast<MultiplicativeExpressionContext *>(context), predicateIndex);

  default:
    break;
  }
  return true;
}

// Predicates 0 to 3 stand for &, |, => and <=> and have the levels 4 to 1. The same numbers appear
// in the throw statements of constraint(int), and the two must agree. The context argument is not
// needed, since precpred works with the parser's own precedence stack.
bool UVLParser::constraintSempred(ConstraintContext *_localctx, size_t predicateIndex) {
  switch (predicateIndex) {
    case 0: return precpred(_ctx, 4);
    case 1: return precpred(_ctx, 3);
    case 2: return precpred(_ctx, 2);
    case 3: return precpred(_ctx, 1);

  default:
    break;
  }
  return true;
}

// Predicate numbers run on across rules and do not start again at 0, so the first one here is 4,
// for +, and 5 is for -. The number is an identifier; the level is the second argument of
// precpred.
bool UVLParser::additiveExpressionSempred(AdditiveExpressionContext *_localctx, size_t predicateIndex) {
  switch (predicateIndex) {
    case 4: return precpred(_ctx, 2);
    case 5: return precpred(_ctx, 1);

  default:
    break;
  }
  return true;
}

// Numbers 6 and 7 belong to * and /. precpred returns true if the given level is at least the
// precedence of the innermost recursive call.
bool UVLParser::multiplicativeExpressionSempred(MultiplicativeExpressionContext *_localctx, size_t predicateIndex) {
  switch (predicateIndex) {
    case 6: return precpred(_ctx, 2);
    case 7: return precpred(_ctx, 1);

  default:
    break;
  }
  return true;
}

// Static vars and initialization.
std::vector<dfa::DFA> UVLParser::_decisionToDFA;
// Lets the parsers share prediction contexts, which saves memory and repeated work over several
// documents. As a static it lives until the program ends, so its content outlasts each single
// parser.
atn::PredictionContextCache UVLParser::_sharedContextCache;

// We own the ATN which in turn owns the ATN states.
atn::ATN UVLParser::_atn;
// Filled by Initializer and read by the deserializer straight afterwards. It is defined ahead of
// _init, as the constructor of _init assigns to it.
std::vector<uint16_t> UVLParser::_serializedATN;

// The position in this list is the rule index. Inserting or reordering a name by hand would shift
// all later ones against the Rule constants and the case labels in sempred(). For example,
// constraint has 21 entries before it and is therefore rule 21.
std::vector<std::string> UVLParser::_ruleNames = {
  "featureModel", "includes", "includeLine", "namespace_", "imports", "importLine", 
  "features", "group", "groupSpec", "feature", "featureCardinality", "attributes", 
  "attribute", "valueAttribute", "key", "value", "vector", "constraintAttribute", 
  "constraintList", "constraints", "constraintLine", "constraint", "equation", 
  "expression", "additiveExpression", "multiplicativeExpression", "primaryExpression", 
  "aggregateFunction", "sumAggregateFunction", "avgAggregateFunction", "stringAggregateFunction", 
  "numericAggregateFunction", "reference", "id", "keywordName", "featureType", 
  "languageLevel", "majorLevel", "minorLevel"
};

// Indexed by token type, with the quotes as part of the text. The list ends at type 59, the dot,
// and is shorter than the list of symbolic names; the types from 60 on, such as ID_STRICT, have no
// entry here and are shown by their symbolic names.
std::vector<std::string> UVLParser::_literalNames = {
  "", "'('", "')'", "'['", "']'", "'{'", "'}'", "'/*'", "'*/'", "", "'<INDENT>'", 
  "'<DEDENT>'", "'include'", "'features'", "'imports'", "'namespace'", "'as'", 
  "'constraint'", "'constraints'", "'cardinality'", "'String'", "'Boolean'", 
  "'Integer'", "'Real'", "'len'", "'sum'", "'avg'", "'floor'", "'ceil'", 
  "'Type'", "'Arithmetic'", "'group-cardinality'", "'feature-cardinality'", 
  "'aggregate-function'", "'string-constraints'", "'or'", "'alternative'", 
  "'optional'", "'mandatory'", "", "'!'", "'&'", "'|'", "'<=>'", "'=>'", 
  "'=='", "'<'", "'<='", "'>'", "'>='", "'!='", "'/'", "'*'", "'+'", "'-'", 
  "", "", "", "','", "'.'"
};

// One entry for each token type from 0 to 63, in the order of the token constants. Initializer
// takes the size of this list as the number of token types, so it must be the complete one of the
// two.
std::vector<std::string> UVLParser::_symbolicNames = {
  "", "OPEN_PAREN", "CLOSE_PAREN", "OPEN_BRACK", "CLOSE_BRACK", "OPEN_BRACE", 
  "CLOSE_BRACE", "OPEN_COMMENT", "CLOSE_COMMENT", "NEWLINE", "INDENT", "DEDENT", 
  "INCLUDE_KEY", "FEATURES_KEY", "IMPORTS_KEY", "NAMESPACE_KEY", "AS_KEY", 
  "CONSTRAINT_KEY", "CONSTRAINTS_KEY", "CARDINALITY_KEY", "STRING_KEY", 
  "BOOLEAN_KEY", "INTEGER_KEY", "REAL_KEY", "LEN_KEY", "SUM_KEY", "AVG_KEY", 
  "FLOOR_KEY", "CEIL_KEY", "TYPE_KEY", "ARITHMETIC_KEY", "GROUP_CARDINALITY_KEY", 
  "FEATURE_CARDINALITY_KEY", "AGGREGATE_KEY", "STRING_CONSTRAINTS_KEY", 
  "ORGROUP", "ALTERNATIVE", "OPTIONAL", "MANDATORY", "CARDINALITY", "NOT", 
  "AND", "OR", "EQUIVALENCE", "IMPLICATION", "EQUAL", "LOWER", "LOWER_EQUALS", 
  "GREATER", "GREATER_EQUALS", "NOT_EQUALS", "DIV", "MUL", "ADD", "SUB", 
  "FLOAT", "INTEGER", "BOOLEAN", "COMMA", "DOT", "ID_NOT_STRICT", "ID_STRICT", 
  "STRING", "SKIP_"
};

// Built from the two lists above, so it has to be defined after them: statics within one source
// file are initialised in the order in which they are defined.
dfa::Vocabulary UVLParser::_vocabulary(_literalNames, _symbolicNames);

// Begins empty and gets one display name for each token type from Initializer. It must be
// constructed before _init runs, or the entries would be pushed into a vector that does not exist
// yet.
std::vector<std::string> UVLParser::_tokenNames;

// Runs once at program start through the static object _init and prepares what all parsers share:
// the token names, the ATN and an empty DFA for each decision. The three steps depend on each
// other just in the last part, where the DFA list is sized from the finished ATN.
UVLParser::Initializer::Initializer() {
	for (size_t i = 0; i < _symbolicNames.size(); ++i) {
		// Prefers the literal spelling and falls back to the symbolic name. Type 41 thus gets '&'
		// with its quotes, while type 61, which lies beyond the end of the literal list, gets
		// ID_STRICT.
		std::string name = _vocabulary.getLiteralName(i);
		if (name.empty()) {
			name = _vocabulary.getSymbolicName(i);
		}

		if (name.empty()) {
			// Used if neither lookup gives any text. An entry is added all the same, so that
			// positions in _tokenNames remain equal to token types.
			_tokenNames.push_back("<INVALID>");
		} else {
      _tokenNames.push_back(name);
    }
	}

  // Serialized form of the ATN, the state network behind all predictions. The numbers in setState
  // and adaptivePredict refer to states and decisions of this network, so the data and the rule
  // methods form one unit. Changing either by hand would make predictions disagree with the code
  // that acts on them.
  _serializedATN = {
    0x3, 0x608b, 0xa72a, 0x8133, 0xb9ed, 0x417c, 0x3be7, 0x7786, 0x5964, 
    0x3, 0x41, 0x1c0, 0x4, 0x2, 0x9, 0x2, 0x4, 0x3, 0x9, 0x3, 0x4, 0x4, 
    0x9, 0x4, 0x4, 0x5, 0x9, 0x5, 0x4, 0x6, 0x9, 0x6, 0x4, 0x7, 0x9, 0x7, 
    0x4, 0x8, 0x9, 0x8, 0x4, 0x9, 0x9, 0x9, 0x4, 0xa, 0x9, 0xa, 0x4, 0xb, 
    0x9, 0xb, 0x4, 0xc, 0x9, 0xc, 0x4, 0xd, 0x9, 0xd, 0x4, 0xe, 0x9, 0xe, 
    0x4, 0xf, 0x9, 0xf, 0x4, 0x10, 0x9, 0x10, 0x4, 0x11, 0x9, 0x11, 0x4, 
    0x12, 0x9, 0x12, 0x4, 0x13, 0x9, 0x13, 0x4, 0x14, 0x9, 0x14, 0x4, 0x15, 
    0x9, 0x15, 0x4, 0x16, 0x9, 0x16, 0x4, 0x17, 0x9, 0x17, 0x4, 0x18, 0x9, 
    0x18, 0x4, 0x19, 0x9, 0x19, 0x4, 0x1a, 0x9, 0x1a, 0x4, 0x1b, 0x9, 0x1b, 
    0x4, 0x1c, 0x9, 0x1c, 0x4, 0x1d, 0x9, 0x1d, 0x4, 0x1e, 0x9, 0x1e, 0x4, 
    0x1f, 0x9, 0x1f, 0x4, 0x20, 0x9, 0x20, 0x4, 0x21, 0x9, 0x21, 0x4, 0x22, 
    0x9, 0x22, 0x4, 0x23, 0x9, 0x23, 0x4, 0x24, 0x9, 0x24, 0x4, 0x25, 0x9, 
    0x25, 0x4, 0x26, 0x9, 0x26, 0x4, 0x27, 0x9, 0x27, 0x4, 0x28, 0x9, 0x28, 
    0x3, 0x2, 0x5, 0x2, 0x52, 0xa, 0x2, 0x3, 0x2, 0x5, 0x2, 0x55, 0xa, 0x2, 
    0x3, 0x2, 0x5, 0x2, 0x58, 0xa, 0x2, 0x3, 0x2, 0x5, 0x2, 0x5b, 0xa, 0x2, 
    0x3, 0x2, 0x5, 0x2, 0x5e, 0xa, 0x2, 0x3, 0x2, 0x5, 0x2, 0x61, 0xa, 0x2, 
    0x3, 0x2, 0x5, 0x2, 0x64, 0xa, 0x2, 0x3, 0x2, 0x5, 0x2, 0x67, 0xa, 0x2, 
    0x3, 0x2, 0x5, 0x2, 0x6a, 0xa, 0x2, 0x3, 0x2, 0x3, 0x2, 0x3, 0x3, 0x3, 
    0x3, 0x3, 0x3, 0x3, 0x3, 0x7, 0x3, 0x72, 0xa, 0x3, 0xc, 0x3, 0xe, 0x3, 
    0x75, 0xb, 0x3, 0x3, 0x3, 0x3, 0x3, 0x3, 0x4, 0x3, 0x4, 0x3, 0x4, 0x3, 
    0x5, 0x3, 0x5, 0x3, 0x5, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x3, 0x6, 0x7, 
    0x6, 0x83, 0xa, 0x6, 0xc, 0x6, 0xe, 0x6, 0x86, 0xb, 0x6, 0x3, 0x6, 0x3, 
    0x6, 0x3, 0x7, 0x3, 0x7, 0x3, 0x7, 0x5, 0x7, 0x8d, 0xa, 0x7, 0x3, 0x7, 
    0x3, 0x7, 0x3, 0x8, 0x3, 0x8, 0x3, 0x8, 0x3, 0x8, 0x3, 0x8, 0x3, 0x8, 
    0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 
    0x3, 0x9, 0x3, 0x9, 0x3, 0x9, 0x5, 0x9, 0xa1, 0xa, 0x9, 0x3, 0xa, 0x3, 
    0xa, 0x3, 0xa, 0x6, 0xa, 0xa6, 0xa, 0xa, 0xd, 0xa, 0xe, 0xa, 0xa7, 0x3, 
    0xa, 0x3, 0xa, 0x3, 0xb, 0x5, 0xb, 0xad, 0xa, 0xb, 0x3, 0xb, 0x3, 0xb, 
    0x5, 0xb, 0xb1, 0xa, 0xb, 0x3, 0xb, 0x5, 0xb, 0xb4, 0xa, 0xb, 0x3, 0xb, 
    0x3, 0xb, 0x3, 0xb, 0x6, 0xb, 0xb9, 0xa, 0xb, 0xd, 0xb, 0xe, 0xb, 0xba, 
    0x3, 0xb, 0x3, 0xb, 0x5, 0xb, 0xbf, 0xa, 0xb, 0x3, 0xc, 0x3, 0xc, 0x3, 
    0xc, 0x3, 0xd, 0x3, 0xd, 0x3, 0xd, 0x3, 0xd, 0x7, 0xd, 0xc8, 0xa, 0xd, 
    0xc, 0xd, 0xe, 0xd, 0xcb, 0xb, 0xd, 0x5, 0xd, 0xcd, 0xa, 0xd, 0x3, 0xd, 
    0x3, 0xd, 0x3, 0xe, 0x3, 0xe, 0x5, 0xe, 0xd3, 0xa, 0xe, 0x3, 0xf, 0x3, 
    0xf, 0x5, 0xf, 0xd7, 0xa, 0xf, 0x3, 0x10, 0x3, 0x10, 0x3, 0x10, 0x5, 
    0x10, 0xdc, 0xa, 0x10, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 0x11, 0x3, 
    0x11, 0x3, 0x11, 0x3, 0x11, 0x5, 0x11, 0xe5, 0xa, 0x11, 0x3, 0x12, 0x3, 
    0x12, 0x3, 0x12, 0x3, 0x12, 0x7, 0x12, 0xeb, 0xa, 0x12, 0xc, 0x12, 0xe, 
    0x12, 0xee, 0xb, 0x12, 0x5, 0x12, 0xf0, 0xa, 0x12, 0x3, 0x12, 0x3, 0x12, 
    0x3, 0x13, 0x3, 0x13, 0x3, 0x13, 0x3, 0x13, 0x5, 0x13, 0xf8, 0xa, 0x13, 
    0x3, 0x14, 0x3, 0x14, 0x3, 0x14, 0x3, 0x14, 0x7, 0x14, 0xfe, 0xa, 0x14, 
    0xc, 0x14, 0xe, 0x14, 0x101, 0xb, 0x14, 0x5, 0x14, 0x103, 0xa, 0x14, 
    0x3, 0x14, 0x3, 0x14, 0x3, 0x15, 0x3, 0x15, 0x3, 0x15, 0x3, 0x15, 0x7, 
    0x15, 0x10b, 0xa, 0x15, 0xc, 0x15, 0xe, 0x15, 0x10e, 0xb, 0x15, 0x3, 
    0x15, 0x3, 0x15, 0x3, 0x16, 0x3, 0x16, 0x3, 0x16, 0x3, 0x17, 0x3, 0x17, 
    0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 
    0x17, 0x5, 0x17, 0x11e, 0xa, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 
    0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 0x17, 0x3, 
    0x17, 0x3, 0x17, 0x3, 0x17, 0x7, 0x17, 0x12c, 0xa, 0x17, 0xc, 0x17, 
    0xe, 0x17, 0x12f, 0xb, 0x17, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 
    0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 
    0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 
    0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 0x18, 0x3, 
    0x18, 0x5, 0x18, 0x149, 0xa, 0x18, 0x3, 0x19, 0x3, 0x19, 0x3, 0x1a, 
    0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 0x1a, 0x3, 
    0x1a, 0x3, 0x1a, 0x7, 0x1a, 0x156, 0xa, 0x1a, 0xc, 0x1a, 0xe, 0x1a, 
    0x159, 0xb, 0x1a, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 
    0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x3, 0x1b, 0x7, 0x1b, 0x164, 0xa, 0x1b, 
    0xc, 0x1b, 0xe, 0x1b, 0x167, 0xb, 0x1b, 0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 
    0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x3, 0x1c, 0x5, 
    0x1c, 0x172, 0xa, 0x1c, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 0x3, 0x1d, 
    0x5, 0x1d, 0x178, 0xa, 0x1d, 0x3, 0x1e, 0x3, 0x1e, 0x3, 0x1e, 0x3, 0x1e, 
    0x3, 0x1e, 0x5, 0x1e, 0x17f, 0xa, 0x1e, 0x3, 0x1e, 0x3, 0x1e, 0x3, 0x1e, 
    0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x5, 0x1f, 0x189, 
    0xa, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x1f, 0x3, 0x20, 0x3, 0x20, 0x3, 
    0x20, 0x3, 0x20, 0x3, 0x20, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 
    0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x3, 0x21, 0x5, 
    0x21, 0x19d, 0xa, 0x21, 0x3, 0x22, 0x3, 0x22, 0x3, 0x22, 0x7, 0x22, 
    0x1a2, 0xa, 0x22, 0xc, 0x22, 0xe, 0x22, 0x1a5, 0xb, 0x22, 0x3, 0x22, 
    0x3, 0x22, 0x3, 0x23, 0x3, 0x23, 0x3, 0x23, 0x3, 0x23, 0x3, 0x23, 0x5, 
    0x23, 0x1ae, 0xa, 0x23, 0x3, 0x24, 0x3, 0x24, 0x3, 0x25, 0x3, 0x25, 
    0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 0x3, 0x26, 0x5, 0x26, 0x1b8, 0xa, 0x26, 
    0x5, 0x26, 0x1ba, 0xa, 0x26, 0x3, 0x27, 0x3, 0x27, 0x3, 0x28, 0x3, 0x28, 
    0x3, 0x28, 0x2, 0x5, 0x2c, 0x32, 0x34, 0x29, 0x2, 0x4, 0x6, 0x8, 0xa, 
    0xc, 0xe, 0x10, 0x12, 0x14, 0x16, 0x18, 0x1a, 0x1c, 0x1e, 0x20, 0x22, 
    0x24, 0x26, 0x28, 0x2a, 0x2c, 0x2e, 0x30, 0x32, 0x34, 0x36, 0x38, 0x3a, 
    0x3c, 0x3e, 0x40, 0x42, 0x44, 0x46, 0x48, 0x4a, 0x4c, 0x4e, 0x2, 0x6, 
    0x4, 0x2, 0xe, 0x12, 0x15, 0x20, 0x3, 0x2, 0x16, 0x19, 0x4, 0x2, 0x17, 
    0x17, 0x1f, 0x20, 0x3, 0x2, 0x21, 0x24, 0x2, 0x1e2, 0x2, 0x51, 0x3, 
    0x2, 0x2, 0x2, 0x4, 0x6d, 0x3, 0x2, 0x2, 0x2, 0x6, 0x78, 0x3, 0x2, 0x2, 
    0x2, 0x8, 0x7b, 0x3, 0x2, 0x2, 0x2, 0xa, 0x7e, 0x3, 0x2, 0x2, 0x2, 0xc, 
    0x89, 0x3, 0x2, 0x2, 0x2, 0xe, 0x90, 0x3, 0x2, 0x2, 0x2, 0x10, 0xa0, 
    0x3, 0x2, 0x2, 0x2, 0x12, 0xa2, 0x3, 0x2, 0x2, 0x2, 0x14, 0xac, 0x3, 
    0x2, 0x2, 0x2, 0x16, 0xc0, 0x3, 0x2, 0x2, 0x2, 0x18, 0xc3, 0x3, 0x2, 
    0x2, 0x2, 0x1a, 0xd2, 0x3, 0x2, 0x2, 0x2, 0x1c, 0xd4, 0x3, 0x2, 0x2, 
    0x2, 0x1e, 0xdb, 0x3, 0x2, 0x2, 0x2, 0x20, 0xe4, 0x3, 0x2, 0x2, 0x2, 
    0x22, 0xe6, 0x3, 0x2, 0x2, 0x2, 0x24, 0xf7, 0x3, 0x2, 0x2, 0x2, 0x26, 
    0xf9, 0x3, 0x2, 0x2, 0x2, 0x28, 0x106, 0x3, 0x2, 0x2, 0x2, 0x2a, 0x111, 
    0x3, 0x2, 0x2, 0x2, 0x2c, 0x11d, 0x3, 0x2, 0x2, 0x2, 0x2e, 0x148, 0x3, 
    0x2, 0x2, 0x2, 0x30, 0x14a, 0x3, 0x2, 0x2, 0x2, 0x32, 0x14c, 0x3, 0x2, 
    0x2, 0x2, 0x34, 0x15a, 0x3, 0x2, 0x2, 0x2, 0x36, 0x171, 0x3, 0x2, 0x2, 
    0x2, 0x38, 0x177, 0x3, 0x2, 0x2, 0x2, 0x3a, 0x179, 0x3, 0x2, 0x2, 0x2, 
    0x3c, 0x183, 0x3, 0x2, 0x2, 0x2, 0x3e, 0x18d, 0x3, 0x2, 0x2, 0x2, 0x40, 
    0x19c, 0x3, 0x2, 0x2, 0x2, 0x42, 0x1a3, 0x3, 0x2, 0x2, 0x2, 0x44, 0x1ad, 
    0x3, 0x2, 0x2, 0x2, 0x46, 0x1af, 0x3, 0x2, 0x2, 0x2, 0x48, 0x1b1, 0x3, 
    0x2, 0x2, 0x2, 0x4a, 0x1b3, 0x3, 0x2, 0x2, 0x2, 0x4c, 0x1bb, 0x3, 0x2, 
    0x2, 0x2, 0x4e, 0x1bd, 0x3, 0x2, 0x2, 0x2, 0x50, 0x52, 0x5, 0x8, 0x5, 
    0x2, 0x51, 0x50, 0x3, 0x2, 0x2, 0x2, 0x51, 0x52, 0x3, 0x2, 0x2, 0x2, 
    0x52, 0x54, 0x3, 0x2, 0x2, 0x2, 0x53, 0x55, 0x7, 0xb, 0x2, 0x2, 0x54, 
    0x53, 0x3, 0x2, 0x2, 0x2, 0x54, 0x55, 0x3, 0x2, 0x2, 0x2, 0x55, 0x57, 
    0x3, 0x2, 0x2, 0x2, 0x56, 0x58, 0x5, 0x4, 0x3, 0x2, 0x57, 0x56, 0x3, 
    0x2, 0x2, 0x2, 0x57, 0x58, 0x3, 0x2, 0x2, 0x2, 0x58, 0x5a, 0x3, 0x2, 
    0x2, 0x2, 0x59, 0x5b, 0x7, 0xb, 0x2, 0x2, 0x5a, 0x59, 0x3, 0x2, 0x2, 
    0x2, 0x5a, 0x5b, 0x3, 0x2, 0x2, 0x2, 0x5b, 0x5d, 0x3, 0x2, 0x2, 0x2, 
    0x5c, 0x5e, 0x5, 0xa, 0x6, 0x2, 0x5d, 0x5c, 0x3, 0x2, 0x2, 0x2, 0x5d, 
    0x5e, 0x3, 0x2, 0x2, 0x2, 0x5e, 0x60, 0x3, 0x2, 0x2, 0x2, 0x5f, 0x61, 
    0x7, 0xb, 0x2, 0x2, 0x60, 0x5f, 0x3, 0x2, 0x2, 0x2, 0x60, 0x61, 0x3, 
    0x2, 0x2, 0x2, 0x61, 0x63, 0x3, 0x2, 0x2, 0x2, 0x62, 0x64, 0x5, 0xe, 
    0x8, 0x2, 0x63, 0x62, 0x3, 0x2, 0x2, 0x2, 0x63, 0x64, 0x3, 0x2, 0x2, 
    0x2, 0x64, 0x66, 0x3, 0x2, 0x2, 0x2, 0x65, 0x67, 0x7, 0xb, 0x2, 0x2, 
    0x66, 0x65, 0x3, 0x2, 0x2, 0x2, 0x66, 0x67, 0x3, 0x2, 0x2, 0x2, 0x67, 
    0x69, 0x3, 0x2, 0x2, 0x2, 0x68, 0x6a, 0x5, 0x28, 0x15, 0x2, 0x69, 0x68, 
    0x3, 0x2, 0x2, 0x2, 0x69, 0x6a, 0x3, 0x2, 0x2, 0x2, 0x6a, 0x6b, 0x3, 
    0x2, 0x2, 0x2, 0x6b, 0x6c, 0x7, 0x2, 0x2, 0x3, 0x6c, 0x3, 0x3, 0x2, 
    0x2, 0x2, 0x6d, 0x6e, 0x7, 0xe, 0x2, 0x2, 0x6e, 0x6f, 0x7, 0xb, 0x2, 
    0x2, 0x6f, 0x73, 0x7, 0xc, 0x2, 0x2, 0x70, 0x72, 0x5, 0x6, 0x4, 0x2, 
    0x71, 0x70, 0x3, 0x2, 0x2, 0x2, 0x72, 0x75, 0x3, 0x2, 0x2, 0x2, 0x73, 
    0x71, 0x3, 0x2, 0x2, 0x2, 0x73, 0x74, 0x3, 0x2, 0x2, 0x2, 0x74, 0x76, 
    0x3, 0x2, 0x2, 0x2, 0x75, 0x73, 0x3, 0x2, 0x2, 0x2, 0x76, 0x77, 0x7, 
    0xd, 0x2, 0x2, 0x77, 0x5, 0x3, 0x2, 0x2, 0x2, 0x78, 0x79, 0x5, 0x4a, 
    0x26, 0x2, 0x79, 0x7a, 0x7, 0xb, 0x2, 0x2, 0x7a, 0x7, 0x3, 0x2, 0x2, 
    0x2, 0x7b, 0x7c, 0x7, 0x11, 0x2, 0x2, 0x7c, 0x7d, 0x5, 0x42, 0x22, 0x2, 
    0x7d, 0x9, 0x3, 0x2, 0x2, 0x2, 0x7e, 0x7f, 0x7, 0x10, 0x2, 0x2, 0x7f, 
    0x80, 0x7, 0xb, 0x2, 0x2, 0x80, 0x84, 0x7, 0xc, 0x2, 0x2, 0x81, 0x83, 
    0x5, 0xc, 0x7, 0x2, 0x82, 0x81, 0x3, 0x2, 0x2, 0x2, 0x83, 0x86, 0x3, 
    0x2, 0x2, 0x2, 0x84, 0x82, 0x3, 0x2, 0x2, 0x2, 0x84, 0x85, 0x3, 0x2, 
    0x2, 0x2, 0x85, 0x87, 0x3, 0x2, 0x2, 0x2, 0x86, 0x84, 0x3, 0x2, 0x2, 
    0x2, 0x87, 0x88, 0x7, 0xd, 0x2, 0x2, 0x88, 0xb, 0x3, 0x2, 0x2, 0x2, 
    0x89, 0x8c, 0x5, 0x42, 0x22, 0x2, 0x8a, 0x8b, 0x7, 0x12, 0x2, 0x2, 0x8b, 
    0x8d, 0x5, 0x42, 0x22, 0x2, 0x8c, 0x8a, 0x3, 0x2, 0x2, 0x2, 0x8c, 0x8d, 
    0x3, 0x2, 0x2, 0x2, 0x8d, 0x8e, 0x3, 0x2, 0x2, 0x2, 0x8e, 0x8f, 0x7, 
    0xb, 0x2, 0x2, 0x8f, 0xd, 0x3, 0x2, 0x2, 0x2, 0x90, 0x91, 0x7, 0xf, 
    0x2, 0x2, 0x91, 0x92, 0x7, 0xb, 0x2, 0x2, 0x92, 0x93, 0x7, 0xc, 0x2, 
    0x2, 0x93, 0x94, 0x5, 0x14, 0xb, 0x2, 0x94, 0x95, 0x7, 0xd, 0x2, 0x2, 
    0x95, 0xf, 0x3, 0x2, 0x2, 0x2, 0x96, 0x97, 0x7, 0x25, 0x2, 0x2, 0x97, 
    0xa1, 0x5, 0x12, 0xa, 0x2, 0x98, 0x99, 0x7, 0x26, 0x2, 0x2, 0x99, 0xa1, 
    0x5, 0x12, 0xa, 0x2, 0x9a, 0x9b, 0x7, 0x27, 0x2, 0x2, 0x9b, 0xa1, 0x5, 
    0x12, 0xa, 0x2, 0x9c, 0x9d, 0x7, 0x28, 0x2, 0x2, 0x9d, 0xa1, 0x5, 0x12, 
    0xa, 0x2, 0x9e, 0x9f, 0x7, 0x29, 0x2, 0x2, 0x9f, 0xa1, 0x5, 0x12, 0xa, 
    0x2, 0xa0, 0x96, 0x3, 0x2, 0x2, 0x2, 0xa0, 0x98, 0x3, 0x2, 0x2, 0x2, 
    0xa0, 0x9a, 0x3, 0x2, 0x2, 0x2, 0xa0, 0x9c, 0x3, 0x2, 0x2, 0x2, 0xa0, 
    0x9e, 0x3, 0x2, 0x2, 0x2, 0xa1, 0x11, 0x3, 0x2, 0x2, 0x2, 0xa2, 0xa3, 
    0x7, 0xb, 0x2, 0x2, 0xa3, 0xa5, 0x7, 0xc, 0x2, 0x2, 0xa4, 0xa6, 0x5, 
    0x14, 0xb, 0x2, 0xa5, 0xa4, 0x3, 0x2, 0x2, 0x2, 0xa6, 0xa7, 0x3, 0x2, 
    0x2, 0x2, 0xa7, 0xa5, 0x3, 0x2, 0x2, 0x2, 0xa7, 0xa8, 0x3, 0x2, 0x2, 
    0x2, 0xa8, 0xa9, 0x3, 0x2, 0x2, 0x2, 0xa9, 0xaa, 0x7, 0xd, 0x2, 0x2, 
    0xaa, 0x13, 0x3, 0x2, 0x2, 0x2, 0xab, 0xad, 0x5, 0x48, 0x25, 0x2, 0xac, 
    0xab, 0x3, 0x2, 0x2, 0x2, 0xac, 0xad, 0x3, 0x2, 0x2, 0x2, 0xad, 0xae, 
    0x3, 0x2, 0x2, 0x2, 0xae, 0xb0, 0x5, 0x42, 0x22, 0x2, 0xaf, 0xb1, 0x5, 
    0x16, 0xc, 0x2, 0xb0, 0xaf, 0x3, 0x2, 0x2, 0x2, 0xb0, 0xb1, 0x3, 0x2, 
    0x2, 0x2, 0xb1, 0xb3, 0x3, 0x2, 0x2, 0x2, 0xb2, 0xb4, 0x5, 0x18, 0xd, 
    0x2, 0xb3, 0xb2, 0x3, 0x2, 0x2, 0x2, 0xb3, 0xb4, 0x3, 0x2, 0x2, 0x2, 
    0xb4, 0xb5, 0x3, 0x2, 0x2, 0x2, 0xb5, 0xbe, 0x7, 0xb, 0x2, 0x2, 0xb6, 
    0xb8, 0x7, 0xc, 0x2, 0x2, 0xb7, 0xb9, 0x5, 0x10, 0x9, 0x2, 0xb8, 0xb7, 
    0x3, 0x2, 0x2, 0x2, 0xb9, 0xba, 0x3, 0x2, 0x2, 0x2, 0xba, 0xb8, 0x3, 
    0x2, 0x2, 0x2, 0xba, 0xbb, 0x3, 0x2, 0x2, 0x2, 0xbb, 0xbc, 0x3, 0x2, 
    0x2, 0x2, 0xbc, 0xbd, 0x7, 0xd, 0x2, 0x2, 0xbd, 0xbf, 0x3, 0x2, 0x2, 
    0x2, 0xbe, 0xb6, 0x3, 0x2, 0x2, 0x2, 0xbe, 0xbf, 0x3, 0x2, 0x2, 0x2, 
    0xbf, 0x15, 0x3, 0x2, 0x2, 0x2, 0xc0, 0xc1, 0x7, 0x15, 0x2, 0x2, 0xc1, 
    0xc2, 0x7, 0x29, 0x2, 0x2, 0xc2, 0x17, 0x3, 0x2, 0x2, 0x2, 0xc3, 0xcc, 
    0x7, 0x7, 0x2, 0x2, 0xc4, 0xc9, 0x5, 0x1a, 0xe, 0x2, 0xc5, 0xc6, 0x7, 
    0x3c, 0x2, 0x2, 0xc6, 0xc8, 0x5, 0x1a, 0xe, 0x2, 0xc7, 0xc5, 0x3, 0x2, 
    0x2, 0x2, 0xc8, 0xcb, 0x3, 0x2, 0x2, 0x2, 0xc9, 0xc7, 0x3, 0x2, 0x2, 
    0x2, 0xc9, 0xca, 0x3, 0x2, 0x2, 0x2, 0xca, 0xcd, 0x3, 0x2, 0x2, 0x2, 
    0xcb, 0xc9, 0x3, 0x2, 0x2, 0x2, 0xcc, 0xc4, 0x3, 0x2, 0x2, 0x2, 0xcc, 
    0xcd, 0x3, 0x2, 0x2, 0x2, 0xcd, 0xce, 0x3, 0x2, 0x2, 0x2, 0xce, 0xcf, 
    0x7, 0x8, 0x2, 0x2, 0xcf, 0x19, 0x3, 0x2, 0x2, 0x2, 0xd0, 0xd3, 0x5, 
    0x1c, 0xf, 0x2, 0xd1, 0xd3, 0x5, 0x24, 0x13, 0x2, 0xd2, 0xd0, 0x3, 0x2, 
    0x2, 0x2, 0xd2, 0xd1, 0x3, 0x2, 0x2, 0x2, 0xd3, 0x1b, 0x3, 0x2, 0x2, 
    0x2, 0xd4, 0xd6, 0x5, 0x1e, 0x10, 0x2, 0xd5, 0xd7, 0x5, 0x20, 0x11, 
    0x2, 0xd6, 0xd5, 0x3, 0x2, 0x2, 0x2, 0xd6, 0xd7, 0x3, 0x2, 0x2, 0x2, 
    0xd7, 0x1d, 0x3, 0x2, 0x2, 0x2, 0xd8, 0xdc, 0x7, 0x3f, 0x2, 0x2, 0xd9, 
    0xdc, 0x7, 0x3e, 0x2, 0x2, 0xda, 0xdc, 0x5, 0x46, 0x24, 0x2, 0xdb, 0xd8, 
    0x3, 0x2, 0x2, 0x2, 0xdb, 0xd9, 0x3, 0x2, 0x2, 0x2, 0xdb, 0xda, 0x3, 
    0x2, 0x2, 0x2, 0xdc, 0x1f, 0x3, 0x2, 0x2, 0x2, 0xdd, 0xe5, 0x7, 0x3b, 
    0x2, 0x2, 0xde, 0xe5, 0x7, 0x39, 0x2, 0x2, 0xdf, 0xe5, 0x7, 0x3a, 0x2, 
    0x2, 0xe0, 0xe5, 0x7, 0x40, 0x2, 0x2, 0xe1, 0xe5, 0x7, 0x3e, 0x2, 0x2, 
    0xe2, 0xe5, 0x5, 0x18, 0xd, 0x2, 0xe3, 0xe5, 0x5, 0x22, 0x12, 0x2, 0xe4, 
    0xdd, 0x3, 0x2, 0x2, 0x2, 0xe4, 0xde, 0x3, 0x2, 0x2, 0x2, 0xe4, 0xdf, 
    0x3, 0x2, 0x2, 0x2, 0xe4, 0xe0, 0x3, 0x2, 0x2, 0x2, 0xe4, 0xe1, 0x3, 
    0x2, 0x2, 0x2, 0xe4, 0xe2, 0x3, 0x2, 0x2, 0x2, 0xe4, 0xe3, 0x3, 0x2, 
    0x2, 0x2, 0xe5, 0x21, 0x3, 0x2, 0x2, 0x2, 0xe6, 0xef, 0x7, 0x5, 0x2, 
    0x2, 0xe7, 0xec, 0x5, 0x20, 0x11, 0x2, 0xe8, 0xe9, 0x7, 0x3c, 0x2, 0x2, 
    0xe9, 0xeb, 0x5, 0x20, 0x11, 0x2, 0xea, 0xe8, 0x3, 0x2, 0x2, 0x2, 0xeb, 
    0xee, 0x3, 0x2, 0x2, 0x2, 0xec, 0xea, 0x3, 0x2, 0x2, 0x2, 0xec, 0xed, 
    0x3, 0x2, 0x2, 0x2, 0xed, 0xf0, 0x3, 0x2, 0x2, 0x2, 0xee, 0xec, 0x3, 
    0x2, 0x2, 0x2, 0xef, 0xe7, 0x3, 0x2, 0x2, 0x2, 0xef, 0xf0, 0x3, 0x2, 
    0x2, 0x2, 0xf0, 0xf1, 0x3, 0x2, 0x2, 0x2, 0xf1, 0xf2, 0x7, 0x6, 0x2, 
    0x2, 0xf2, 0x23, 0x3, 0x2, 0x2, 0x2, 0xf3, 0xf4, 0x7, 0x13, 0x2, 0x2, 
    0xf4, 0xf8, 0x5, 0x2c, 0x17, 0x2, 0xf5, 0xf6, 0x7, 0x14, 0x2, 0x2, 0xf6, 
    0xf8, 0x5, 0x26, 0x14, 0x2, 0xf7, 0xf3, 0x3, 0x2, 0x2, 0x2, 0xf7, 0xf5, 
    0x3, 0x2, 0x2, 0x2, 0xf8, 0x25, 0x3, 0x2, 0x2, 0x2, 0xf9, 0x102, 0x7, 
    0x5, 0x2, 0x2, 0xfa, 0xff, 0x5, 0x2c, 0x17, 0x2, 0xfb, 0xfc, 0x7, 0x3c, 
    0x2, 0x2, 0xfc, 0xfe, 0x5, 0x2c, 0x17, 0x2, 0xfd, 0xfb, 0x3, 0x2, 0x2, 
    0x2, 0xfe, 0x101, 0x3, 0x2, 0x2, 0x2, 0xff, 0xfd, 0x3, 0x2, 0x2, 0x2, 
    0xff, 0x100, 0x3, 0x2, 0x2, 0x2, 0x100, 0x103, 0x3, 0x2, 0x2, 0x2, 0x101, 
    0xff, 0x3, 0x2, 0x2, 0x2, 0x102, 0xfa, 0x3, 0x2, 0x2, 0x2, 0x102, 0x103, 
    0x3, 0x2, 0x2, 0x2, 0x103, 0x104, 0x3, 0x2, 0x2, 0x2, 0x104, 0x105, 
    0x7, 0x6, 0x2, 0x2, 0x105, 0x27, 0x3, 0x2, 0x2, 0x2, 0x106, 0x107, 0x7, 
    0x14, 0x2, 0x2, 0x107, 0x108, 0x7, 0xb, 0x2, 0x2, 0x108, 0x10c, 0x7, 
    0xc, 0x2, 0x2, 0x109, 0x10b, 0x5, 0x2a, 0x16, 0x2, 0x10a, 0x109, 0x3, 
    0x2, 0x2, 0x2, 0x10b, 0x10e, 0x3, 0x2, 0x2, 0x2, 0x10c, 0x10a, 0x3, 
    0x2, 0x2, 0x2, 0x10c, 0x10d, 0x3, 0x2, 0x2, 0x2, 0x10d, 0x10f, 0x3, 
    0x2, 0x2, 0x2, 0x10e, 0x10c, 0x3, 0x2, 0x2, 0x2, 0x10f, 0x110, 0x7, 
    0xd, 0x2, 0x2, 0x110, 0x29, 0x3, 0x2, 0x2, 0x2, 0x111, 0x112, 0x5, 0x2c, 
    0x17, 0x2, 0x112, 0x113, 0x7, 0xb, 0x2, 0x2, 0x113, 0x2b, 0x3, 0x2, 
    0x2, 0x2, 0x114, 0x115, 0x8, 0x17, 0x1, 0x2, 0x115, 0x11e, 0x5, 0x2e, 
    0x18, 0x2, 0x116, 0x11e, 0x5, 0x42, 0x22, 0x2, 0x117, 0x118, 0x7, 0x3, 
    0x2, 0x2, 0x118, 0x119, 0x5, 0x2c, 0x17, 0x2, 0x119, 0x11a, 0x7, 0x4, 
    0x2, 0x2, 0x11a, 0x11e, 0x3, 0x2, 0x2, 0x2, 0x11b, 0x11c, 0x7, 0x2a, 
    0x2, 0x2, 0x11c, 0x11e, 0x5, 0x2c, 0x17, 0x7, 0x11d, 0x114, 0x3, 0x2, 
    0x2, 0x2, 0x11d, 0x116, 0x3, 0x2, 0x2, 0x2, 0x11d, 0x117, 0x3, 0x2, 
    0x2, 0x2, 0x11d, 0x11b, 0x3, 0x2, 0x2, 0x2, 0x11e, 0x12d, 0x3, 0x2, 
    0x2, 0x2, 0x11f, 0x120, 0xc, 0x6, 0x2, 0x2, 0x120, 0x121, 0x7, 0x2b, 
    0x2, 0x2, 0x121, 0x12c, 0x5, 0x2c, 0x17, 0x7, 0x122, 0x123, 0xc, 0x5, 
    0x2, 0x2, 0x123, 0x124, 0x7, 0x2c, 0x2, 0x2, 0x124, 0x12c, 0x5, 0x2c, 
    0x17, 0x6, 0x125, 0x126, 0xc, 0x4, 0x2, 0x2, 0x126, 0x127, 0x7, 0x2e, 
    0x2, 0x2, 0x127, 0x12c, 0x5, 0x2c, 0x17, 0x5, 0x128, 0x129, 0xc, 0x3, 
    0x2, 0x2, 0x129, 0x12a, 0x7, 0x2d, 0x2, 0x2, 0x12a, 0x12c, 0x5, 0x2c, 
    0x17, 0x4, 0x12b, 0x11f, 0x3, 0x2, 0x2, 0x2, 0x12b, 0x122, 0x3, 0x2, 
    0x2, 0x2, 0x12b, 0x125, 0x3, 0x2, 0x2, 0x2, 0x12b, 0x128, 0x3, 0x2, 
    0x2, 0x2, 0x12c, 0x12f, 0x3, 0x2, 0x2, 0x2, 0x12d, 0x12b, 0x3, 0x2, 
    0x2, 0x2, 0x12d, 0x12e, 0x3, 0x2, 0x2, 0x2, 0x12e, 0x2d, 0x3, 0x2, 0x2, 
    0x2, 0x12f, 0x12d, 0x3, 0x2, 0x2, 0x2, 0x130, 0x131, 0x5, 0x30, 0x19, 
    0x2, 0x131, 0x132, 0x7, 0x2f, 0x2, 0x2, 0x132, 0x133, 0x5, 0x30, 0x19, 
    0x2, 0x133, 0x149, 0x3, 0x2, 0x2, 0x2, 0x134, 0x135, 0x5, 0x30, 0x19, 
    0x2, 0x135, 0x136, 0x7, 0x30, 0x2, 0x2, 0x136, 0x137, 0x5, 0x30, 0x19, 
    0x2, 0x137, 0x149, 0x3, 0x2, 0x2, 0x2, 0x138, 0x139, 0x5, 0x30, 0x19, 
    0x2, 0x139, 0x13a, 0x7, 0x32, 0x2, 0x2, 0x13a, 0x13b, 0x5, 0x30, 0x19, 
    0x2, 0x13b, 0x149, 0x3, 0x2, 0x2, 0x2, 0x13c, 0x13d, 0x5, 0x30, 0x19, 
    0x2, 0x13d, 0x13e, 0x7, 0x31, 0x2, 0x2, 0x13e, 0x13f, 0x5, 0x30, 0x19, 
    0x2, 0x13f, 0x149, 0x3, 0x2, 0x2, 0x2, 0x140, 0x141, 0x5, 0x30, 0x19, 
    0x2, 0x141, 0x142, 0x7, 0x33, 0x2, 0x2, 0x142, 0x143, 0x5, 0x30, 0x19, 
    0x2, 0x143, 0x149, 0x3, 0x2, 0x2, 0x2, 0x144, 0x145, 0x5, 0x30, 0x19, 
    0x2, 0x145, 0x146, 0x7, 0x34, 0x2, 0x2, 0x146, 0x147, 0x5, 0x30, 0x19, 
    0x2, 0x147, 0x149, 0x3, 0x2, 0x2, 0x2, 0x148, 0x130, 0x3, 0x2, 0x2, 
    0x2, 0x148, 0x134, 0x3, 0x2, 0x2, 0x2, 0x148, 0x138, 0x3, 0x2, 0x2, 
    0x2, 0x148, 0x13c, 0x3, 0x2, 0x2, 0x2, 0x148, 0x140, 0x3, 0x2, 0x2, 
    0x2, 0x148, 0x144, 0x3, 0x2, 0x2, 0x2, 0x149, 0x2f, 0x3, 0x2, 0x2, 0x2, 
    0x14a, 0x14b, 0x5, 0x32, 0x1a, 0x2, 0x14b, 0x31, 0x3, 0x2, 0x2, 0x2, 
    0x14c, 0x14d, 0x8, 0x1a, 0x1, 0x2, 0x14d, 0x14e, 0x5, 0x34, 0x1b, 0x2, 
    0x14e, 0x157, 0x3, 0x2, 0x2, 0x2, 0x14f, 0x150, 0xc, 0x4, 0x2, 0x2, 
    0x150, 0x151, 0x7, 0x37, 0x2, 0x2, 0x151, 0x156, 0x5, 0x34, 0x1b, 0x2, 
    0x152, 0x153, 0xc, 0x3, 0x2, 0x2, 0x153, 0x154, 0x7, 0x38, 0x2, 0x2, 
    0x154, 0x156, 0x5, 0x34, 0x1b, 0x2, 0x155, 0x14f, 0x3, 0x2, 0x2, 0x2, 
    0x155, 0x152, 0x3, 0x2, 0x2, 0x2, 0x156, 0x159, 0x3, 0x2, 0x2, 0x2, 
    0x157, 0x155, 0x3, 0x2, 0x2, 0x2, 0x157, 0x158, 0x3, 0x2, 0x2, 0x2, 
    0x158, 0x33, 0x3, 0x2, 0x2, 0x2, 0x159, 0x157, 0x3, 0x2, 0x2, 0x2, 0x15a, 
    0x15b, 0x8, 0x1b, 0x1, 0x2, 0x15b, 0x15c, 0x5, 0x36, 0x1c, 0x2, 0x15c, 
    0x165, 0x3, 0x2, 0x2, 0x2, 0x15d, 0x15e, 0xc, 0x4, 0x2, 0x2, 0x15e, 
    0x15f, 0x7, 0x36, 0x2, 0x2, 0x15f, 0x164, 0x5, 0x36, 0x1c, 0x2, 0x160, 
    0x161, 0xc, 0x3, 0x2, 0x2, 0x161, 0x162, 0x7, 0x35, 0x2, 0x2, 0x162, 
    0x164, 0x5, 0x36, 0x1c, 0x2, 0x163, 0x15d, 0x3, 0x2, 0x2, 0x2, 0x163, 
    0x160, 0x3, 0x2, 0x2, 0x2, 0x164, 0x167, 0x3, 0x2, 0x2, 0x2, 0x165, 
    0x163, 0x3, 0x2, 0x2, 0x2, 0x165, 0x166, 0x3, 0x2, 0x2, 0x2, 0x166, 
    0x35, 0x3, 0x2, 0x2, 0x2, 0x167, 0x165, 0x3, 0x2, 0x2, 0x2, 0x168, 0x172, 
    0x7, 0x39, 0x2, 0x2, 0x169, 0x172, 0x7, 0x3a, 0x2, 0x2, 0x16a, 0x172, 
    0x7, 0x40, 0x2, 0x2, 0x16b, 0x172, 0x5, 0x38, 0x1d, 0x2, 0x16c, 0x172, 
    0x5, 0x42, 0x22, 0x2, 0x16d, 0x16e, 0x7, 0x3, 0x2, 0x2, 0x16e, 0x16f, 
    0x5, 0x30, 0x19, 0x2, 0x16f, 0x170, 0x7, 0x4, 0x2, 0x2, 0x170, 0x172, 
    0x3, 0x2, 0x2, 0x2, 0x171, 0x168, 0x3, 0x2, 0x2, 0x2, 0x171, 0x169, 
    0x3, 0x2, 0x2, 0x2, 0x171, 0x16a, 0x3, 0x2, 0x2, 0x2, 0x171, 0x16b, 
    0x3, 0x2, 0x2, 0x2, 0x171, 0x16c, 0x3, 0x2, 0x2, 0x2, 0x171, 0x16d, 
    0x3, 0x2, 0x2, 0x2, 0x172, 0x37, 0x3, 0x2, 0x2, 0x2, 0x173, 0x178, 0x5, 
    0x3a, 0x1e, 0x2, 0x174, 0x178, 0x5, 0x3c, 0x1f, 0x2, 0x175, 0x178, 0x5, 
    0x3e, 0x20, 0x2, 0x176, 0x178, 0x5, 0x40, 0x21, 0x2, 0x177, 0x173, 0x3, 
    0x2, 0x2, 0x2, 0x177, 0x174, 0x3, 0x2, 0x2, 0x2, 0x177, 0x175, 0x3, 
    0x2, 0x2, 0x2, 0x177, 0x176, 0x3, 0x2, 0x2, 0x2, 0x178, 0x39, 0x3, 0x2, 
    0x2, 0x2, 0x179, 0x17a, 0x7, 0x1b, 0x2, 0x2, 0x17a, 0x17e, 0x7, 0x3, 
    0x2, 0x2, 0x17b, 0x17c, 0x5, 0x42, 0x22, 0x2, 0x17c, 0x17d, 0x7, 0x3c, 
    0x2, 0x2, 0x17d, 0x17f, 0x3, 0x2, 0x2, 0x2, 0x17e, 0x17b, 0x3, 0x2, 
    0x2, 0x2, 0x17e, 0x17f, 0x3, 0x2, 0x2, 0x2, 0x17f, 0x180, 0x3, 0x2, 
    0x2, 0x2, 0x180, 0x181, 0x5, 0x42, 0x22, 0x2, 0x181, 0x182, 0x7, 0x4, 
    0x2, 0x2, 0x182, 0x3b, 0x3, 0x2, 0x2, 0x2, 0x183, 0x184, 0x7, 0x1c, 
    0x2, 0x2, 0x184, 0x188, 0x7, 0x3, 0x2, 0x2, 0x185, 0x186, 0x5, 0x42, 
    0x22, 0x2, 0x186, 0x187, 0x7, 0x3c, 0x2, 0x2, 0x187, 0x189, 0x3, 0x2, 
    0x2, 0x2, 0x188, 0x185, 0x3, 0x2, 0x2, 0x2, 0x188, 0x189, 0x3, 0x2, 
    0x2, 0x2, 0x189, 0x18a, 0x3, 0x2, 0x2, 0x2, 0x18a, 0x18b, 0x5, 0x42, 
    0x22, 0x2, 0x18b, 0x18c, 0x7, 0x4, 0x2, 0x2, 0x18c, 0x3d, 0x3, 0x2, 
    0x2, 0x2, 0x18d, 0x18e, 0x7, 0x1a, 0x2, 0x2, 0x18e, 0x18f, 0x7, 0x3, 
    0x2, 0x2, 0x18f, 0x190, 0x5, 0x42, 0x22, 0x2, 0x190, 0x191, 0x7, 0x4, 
    0x2, 0x2, 0x191, 0x3f, 0x3, 0x2, 0x2, 0x2, 0x192, 0x193, 0x7, 0x1d, 
    0x2, 0x2, 0x193, 0x194, 0x7, 0x3, 0x2, 0x2, 0x194, 0x195, 0x5, 0x42, 
    0x22, 0x2, 0x195, 0x196, 0x7, 0x4, 0x2, 0x2, 0x196, 0x19d, 0x3, 0x2, 
    0x2, 0x2, 0x197, 0x198, 0x7, 0x1e, 0x2, 0x2, 0x198, 0x199, 0x7, 0x3, 
    0x2, 0x2, 0x199, 0x19a, 0x5, 0x42, 0x22, 0x2, 0x19a, 0x19b, 0x7, 0x4, 
    0x2, 0x2, 0x19b, 0x19d, 0x3, 0x2, 0x2, 0x2, 0x19c, 0x192, 0x3, 0x2, 
    0x2, 0x2, 0x19c, 0x197, 0x3, 0x2, 0x2, 0x2, 0x19d, 0x41, 0x3, 0x2, 0x2, 
    0x2, 0x19e, 0x19f, 0x5, 0x44, 0x23, 0x2, 0x19f, 0x1a0, 0x7, 0x3d, 0x2, 
    0x2, 0x1a0, 0x1a2, 0x3, 0x2, 0x2, 0x2, 0x1a1, 0x19e, 0x3, 0x2, 0x2, 
    0x2, 0x1a2, 0x1a5, 0x3, 0x2, 0x2, 0x2, 0x1a3, 0x1a1, 0x3, 0x2, 0x2, 
    0x2, 0x1a3, 0x1a4, 0x3, 0x2, 0x2, 0x2, 0x1a4, 0x1a6, 0x3, 0x2, 0x2, 
    0x2, 0x1a5, 0x1a3, 0x3, 0x2, 0x2, 0x2, 0x1a6, 0x1a7, 0x5, 0x44, 0x23, 
    0x2, 0x1a7, 0x43, 0x3, 0x2, 0x2, 0x2, 0x1a8, 0x1ae, 0x7, 0x3f, 0x2, 
    0x2, 0x1a9, 0x1ae, 0x7, 0x3e, 0x2, 0x2, 0x1aa, 0x1ae, 0x5, 0x46, 0x24, 
    0x2, 0x1ab, 0x1ae, 0x7, 0x13, 0x2, 0x2, 0x1ac, 0x1ae, 0x7, 0x14, 0x2, 
    0x2, 0x1ad, 0x1a8, 0x3, 0x2, 0x2, 0x2, 0x1ad, 0x1a9, 0x3, 0x2, 0x2, 
    0x2, 0x1ad, 0x1aa, 0x3, 0x2, 0x2, 0x2, 0x1ad, 0x1ab, 0x3, 0x2, 0x2, 
    0x2, 0x1ad, 0x1ac, 0x3, 0x2, 0x2, 0x2, 0x1ae, 0x45, 0x3, 0x2, 0x2, 0x2, 
    0x1af, 0x1b0, 0x9, 0x2, 0x2, 0x2, 0x1b0, 0x47, 0x3, 0x2, 0x2, 0x2, 0x1b1, 
    0x1b2, 0x9, 0x3, 0x2, 0x2, 0x1b2, 0x49, 0x3, 0x2, 0x2, 0x2, 0x1b3, 0x1b9, 
    0x5, 0x4c, 0x27, 0x2, 0x1b4, 0x1b7, 0x7, 0x3d, 0x2, 0x2, 0x1b5, 0x1b8, 
    0x5, 0x4e, 0x28, 0x2, 0x1b6, 0x1b8, 0x7, 0x36, 0x2, 0x2, 0x1b7, 0x1b5, 
    0x3, 0x2, 0x2, 0x2, 0x1b7, 0x1b6, 0x3, 0x2, 0x2, 0x2, 0x1b8, 0x1ba, 
    0x3, 0x2, 0x2, 0x2, 0x1b9, 0x1b4, 0x3, 0x2, 0x2, 0x2, 0x1b9, 0x1ba, 
    0x3, 0x2, 0x2, 0x2, 0x1ba, 0x4b, 0x3, 0x2, 0x2, 0x2, 0x1bb, 0x1bc, 0x9, 
    0x4, 0x2, 0x2, 0x1bc, 0x4d, 0x3, 0x2, 0x2, 0x2, 0x1bd, 0x1be, 0x9, 0x5, 
    0x2, 0x2, 0x1be, 0x4f, 0x3, 0x2, 0x2, 0x2, 0x32, 0x51, 0x54, 0x57, 0x5a, 
    0x5d, 0x60, 0x63, 0x66, 0x69, 0x73, 0x84, 0x8c, 0xa0, 0xa7, 0xac, 0xb0, 
    0xb3, 0xba, 0xbe, 0xc9, 0xcc, 0xd2, 0xd6, 0xdb, 0xe4, 0xec, 0xef, 0xf7, 
    0xff, 0x102, 0x10c, 0x11d, 0x12b, 0x12d, 0x148, 0x155, 0x157, 0x163, 
    0x165, 0x171, 0x177, 0x17e, 0x188, 0x19c, 0x1a3, 0x1ad, 0x1b7, 0x1b9, 
  };

  atn::ATNDeserializer deserializer;
  // Rebuilds the network and stores it in the static object to which the simulators hold
  // references. Data in a serialization format that the linked runtime does not support makes
  // deserialize throw, and an exception during static initialisation ends the program before main
  // is reached.
  _atn = deserializer.deserialize(_serializedATN);

  size_t count = _atn.getNumberOfDecisions();
  // Reserves room for all entries at once, so the DFA objects are not moved while the list is
  // being filled.
  _decisionToDFA.reserve(count);
  for (size_t i = 0; i < count; i++) { 
    // Creates one DFA for each decision, at the index that adaptivePredict is given: entry 44, for
    // example, serves the loop in reference(). They start without learned states and grow as
    // inputs are parsed. The loop has to run in ascending order, or the positions would no longer
    // match the decision numbers.
    _decisionToDFA.emplace_back(_atn.getDecisionState(i), i);
  }
}

// Its construction triggers the setup, so it stands after all the statics it uses. The order
// relative to other source files is not fixed by the language; a static object elsewhere that
// creates a UVLParser while it is being initialised might find these tables still empty.
UVLParser::Initializer UVLParser::_init;
