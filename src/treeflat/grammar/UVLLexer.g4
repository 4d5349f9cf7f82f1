// Tokens of the Universal Variability Language. Indentation is turned into
// NEWLINE/INDENT/DEDENT tokens by the members below; line breaks inside brackets
// and comments are not significant.
lexer grammar UVLLexer;

@lexer::header {
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>
}

@lexer::members {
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
}

@lexer::definitions {
std::unique_ptr<antlr4::Token> UVLLexer::make_token(size_t type, const std::string& text) {
    auto token = std::make_unique<antlr4::CommonToken>(type, text);
    token->setLine(getLine());
    token->setCharPositionInLine(getCharPositionInLine());
    return token;
}

void UVLLexer::remember(antlr4::Token* token) {
    if (token->getChannel() != antlr4::Token::DEFAULT_CHANNEL) return;
    last_token = token;
    last_token_line = token->getLine();
    have_last_token = true;
}

std::unique_ptr<antlr4::Token> UVLLexer::createDedent() {
    auto token = make_token(DEDENT, "");
    if (have_last_token) static_cast<antlr4::CommonToken*>(token.get())->setLine(last_token_line);
    return token;
}

void UVLLexer::on_newline() {
    line_start(getText());
    skip();
}

void UVLLexer::line_start(const std::string& text) {
    std::string breaks, indent;
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\f') breaks += c;
        else indent += c;
    }
    size_t next = _input->LA(1);
    size_t after = _input->LA(2);
    // Blank lines, comment lines and breaks inside brackets carry no structure.
    if (nesting_depth > 0 || next == '\r' || next == '\n' || (next == '/' && after == '/')) return;
    // Blanks on the last line are a blank line too; the open blocks are closed at the end
    // of the input.
    if (next == antlr4::Token::EOF && !indent.empty()) return;
    pending_tokens.push_back(make_token(NEWLINE, breaks));
    int32_t width = 0;
    for (char c : indent) {
        if (c == '\t') width = width - width % 8 + 8;
        else ++width;
    }
    if (indent_stack.empty() || width > indent_stack.back()) {
        if (width > 0) {
            indent_stack.push_back(width);
            pending_tokens.push_back(make_token(INDENT, indent));
        }
    } else {
        while (!indent_stack.empty() && indent_stack.back() > width) {
            pending_tokens.push_back(createDedent());
            indent_stack.pop_back();
        }
    }
}

void UVLLexer::close_blocks() {
    for (auto it = pending_tokens.begin(); it != pending_tokens.end();) {
        if ((*it)->getType() == antlr4::Token::EOF) it = pending_tokens.erase(it);
        else ++it;
    }
    pending_tokens.push_back(make_token(NEWLINE, "\n"));
    while (!indent_stack.empty()) {
        pending_tokens.push_back(createDedent());
        indent_stack.pop_back();
    }
    pending_tokens.push_back(make_token(antlr4::Token::EOF, "<EOF>"));
}

std::unique_ptr<antlr4::Token> UVLLexer::nextToken() {
    if (nesting_exceeded) return make_token(antlr4::Token::EOF, "<EOF>");
    if (at_input_start) {
        at_input_start = false;
        if (_input->index() == 0 && (_input->LA(1) == ' ' || _input->LA(1) == '\t')) {
            std::string blanks;
            while (_input->LA(1) == ' ' || _input->LA(1) == '\t') {
                blanks += static_cast<char>(_input->LA(1));
                getInterpreter<antlr4::atn::LexerATNSimulator>()->consume(_input);
            }
            line_start(blanks);
        }
    }
    // Close every open block even when the file lacks a final line break.
    if (_input->LA(1) == antlr4::Token::EOF && !indent_stack.empty()) close_blocks();
    if (pending_tokens.empty()) {
        std::unique_ptr<antlr4::Token> token = antlr4::Lexer::nextToken();
        if (nesting_depth > max_nesting) {
            nesting_exceeded = true;
            nesting_exceeded_line = token->getLine();
            nesting_exceeded_column = token->getCharPositionInLine();
            pending_tokens.clear();
            return make_token(antlr4::Token::EOF, "<EOF>");
        }
        if (token->getType() == antlr4::Token::EOF && !indent_stack.empty()) {
            // The input ended after skipped text (a trailing comment): the blocks
            // still open must be closed here as well.
            close_blocks();
        } else {
            remember(token.get());
            if (pending_tokens.empty()) return token;
            pending_tokens.push_back(std::move(token));
        }
    }
    std::unique_ptr<antlr4::Token> token = std::move(pending_tokens.front());
    pending_tokens.pop_front();
    remember(token.get());
    return token;
}
}

OPEN_PAREN : '(' { nesting_depth++; };
CLOSE_PAREN : ')' { nesting_depth--; };
OPEN_BRACK : '[' { nesting_depth++; };
CLOSE_BRACK : ']' { nesting_depth--; };
OPEN_BRACE : '{' { nesting_depth++; };
CLOSE_BRACE : '}' { nesting_depth--; };
OPEN_COMMENT : '/*' { nesting_depth++; };
CLOSE_COMMENT : '*/' { nesting_depth--; };

// Blanks at the very start of the input are a line start too; nextToken() turns them
// into a NEWLINE, because a lexer predicate here would keep the lexer from caching
// its states and make lexing many times slower.
NEWLINE : ( '\r'? '\n' | '\r' ) SPACES? { on_newline(); } ;

fragment SPACES : [ \t]+ ;

INDENT : '<INDENT>' ;
DEDENT : '<DEDENT>' ;

INCLUDE_KEY : 'include' ;
FEATURES_KEY : 'features' ;
IMPORTS_KEY : 'imports' ;
NAMESPACE_KEY : 'namespace' ;
AS_KEY : 'as' ;
CONSTRAINT_KEY : 'constraint' ;
CONSTRAINTS_KEY : 'constraints' ;
CARDINALITY_KEY : 'cardinality' ;
STRING_KEY : 'String' ;
BOOLEAN_KEY : 'Boolean' ;
INTEGER_KEY : 'Integer' ;
REAL_KEY : 'Real' ;
LEN_KEY : 'len' ;
SUM_KEY : 'sum' ;
AVG_KEY : 'avg' ;
FLOOR_KEY : 'floor' ;
CEIL_KEY : 'ceil' ;
TYPE_KEY : 'Type' ;
ARITHMETIC_KEY : 'Arithmetic' ;
GROUP_CARDINALITY_KEY : 'group-cardinality' ;
FEATURE_CARDINALITY_KEY : 'feature-cardinality' ;
AGGREGATE_KEY : 'aggregate-function' ;
STRING_CONSTRAINTS_KEY : 'string-constraints' ;

ORGROUP : 'or' ;
ALTERNATIVE : 'alternative' ;
OPTIONAL : 'optional' ;
MANDATORY : 'mandatory' ;
CARDINALITY : '[' INTEGER ( '..' ( INTEGER | '*' ) )? ']' ;

NOT : '!' ;
AND : '&' ;
OR : '|' ;
EQUIVALENCE : '<=>' ;
IMPLICATION : '=>' ;

EQUAL : '==' ;
LOWER : '<' ;
LOWER_EQUALS : '<=' ;
GREATER : '>' ;
GREATER_EQUALS : '>=' ;
NOT_EQUALS : '!=' ;

DIV : '/' ;
MUL : '*' ;
ADD : '+' ;
SUB : '-' ;

FLOAT : '-'? [0-9]* '.' [0-9]+ ;
INTEGER : '0' | '-'? [1-9] [0-9]* ;
BOOLEAN : 'true' | 'false' ;

COMMA : ',' ;
DOT : '.' ;

ID_NOT_STRICT : '"' ~[\r\n".]+ '"' ;
ID_STRICT : [a-zA-Z_] [a-zA-Z0-9_#%'\\;?\u00A7\u00DF\u00E4\u00F6\u00FC]* ;
STRING : '\'' ~[\r\n']+ '\'' ;

SKIP_ : ( SPACES | COMMENT ) -> skip ;

fragment COMMENT
    : '//' ~[\r\n\f]*
    | OPEN_COMMENT .* CLOSE_COMMENT
    ;
