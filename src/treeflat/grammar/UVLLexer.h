
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>


// Generated from UVLLexer.g4 by ANTLR 4.7.2

#pragma once


#include "antlr4-runtime.h"




class  UVLLexer : public antlr4::Lexer {
public:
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

  UVLLexer(antlr4::CharStream *input);
  ~UVLLexer();


  public:
      // Open brackets and block comments; line breaks inside them are ignored.
      int32_t nesting_depth = 0;
      // Tokens made by the indentation logic, handed out before new ones are lexed.
      std::deque<std::unique_ptr<antlr4::Token>> pending_tokens;
      // Widths of the open indentation blocks; empty means column 0.
      std::vector<int32_t> indent_stack;
      // The last default-channel token handed out (never dereferenced: the token
      // stream owns it, so its line is cached alongside).
      antlr4::Token* last_token = nullptr;

      // Prediction over deeply nested brackets costs time quadratic in the depth, so
      // lexing stops (with an end of input) once brackets nest deeper than this.
      int32_t max_nesting = 200;
      bool nesting_exceeded = false;
      size_t nesting_exceeded_line = 0;
      size_t nesting_exceeded_column = 0;

      std::unique_ptr<antlr4::Token> nextToken() override;
      std::unique_ptr<antlr4::Token> createDedent();

  private:
      size_t last_token_line = 0;
      bool have_last_token = false;

      void remember(antlr4::Token* token);
      std::unique_ptr<antlr4::Token> make_token(size_t type, const std::string& text);
      bool at_input_start = true;

      void on_newline();
      void line_start(const std::string& text);
      void close_blocks();

  public:

  virtual std::string getGrammarFileName() const override;
  virtual const std::vector<std::string>& getRuleNames() const override;

  virtual const std::vector<std::string>& getChannelNames() const override;
  virtual const std::vector<std::string>& getModeNames() const override;
  virtual const std::vector<std::string>& getTokenNames() const override; // deprecated, use vocabulary instead
  virtual antlr4::dfa::Vocabulary& getVocabulary() const override;

  virtual const std::vector<uint16_t> getSerializedATN() const override;
  virtual const antlr4::atn::ATN& getATN() const override;

  virtual void action(antlr4::RuleContext *context, size_t ruleIndex, size_t actionIndex) override;
private:
  static std::vector<antlr4::dfa::DFA> _decisionToDFA;
  static antlr4::atn::PredictionContextCache _sharedContextCache;
  static std::vector<std::string> _ruleNames;
  static std::vector<std::string> _tokenNames;
  static std::vector<std::string> _channelNames;
  static std::vector<std::string> _modeNames;

  static std::vector<std::string> _literalNames;
  static std::vector<std::string> _symbolicNames;
  static antlr4::dfa::Vocabulary _vocabulary;
  static antlr4::atn::ATN _atn;
  static std::vector<uint16_t> _serializedATN;


  // Individual action functions triggered by action() above.
  void OPEN_PARENAction(antlr4::RuleContext *context, size_t actionIndex);
  void CLOSE_PARENAction(antlr4::RuleContext *context, size_t actionIndex);
  void OPEN_BRACKAction(antlr4::RuleContext *context, size_t actionIndex);
  void CLOSE_BRACKAction(antlr4::RuleContext *context, size_t actionIndex);
  void OPEN_BRACEAction(antlr4::RuleContext *context, size_t actionIndex);
  void CLOSE_BRACEAction(antlr4::RuleContext *context, size_t actionIndex);
  void OPEN_COMMENTAction(antlr4::RuleContext *context, size_t actionIndex);
  void CLOSE_COMMENTAction(antlr4::RuleContext *context, size_t actionIndex);
  void NEWLINEAction(antlr4::RuleContext *context, size_t actionIndex);

  // Individual semantic predicate functions triggered by sempred() above.

  struct Initializer {
    Initializer();
  };
  static Initializer _init;
};

