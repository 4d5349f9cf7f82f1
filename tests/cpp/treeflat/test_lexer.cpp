/*
 * Checks how UVL text is split into tokens, above all how line breaks and leading blanks become
 * NEWLINE, INDENT and DEDENT. A table pairs short texts with expected token names, which the
 * shared helpers lex and join produce as one string. A second test uses UVLLexer directly because
 * it needs the line and text of a token, which those names do not carry.
 */
#include <gtest/gtest.h>

#include "uvl_test_util.h"

using uvltest::join;
using uvltest::lex;

// The first field only labels a failure. The last holds token names separated by single blanks and
// ends in EOF, which lex appends.
struct LexCase {
    const char* what;
    const char* text;
    const char* tokens;
};

TEST(UvlLexer, TokenSequences) {
    // A wider line opens one level and a narrower one closes each level wider than itself; levels
    // still open at the end are closed before EOF. With widths 0, 4, 8 and 6, the 6 closes only
    // the 8 and opens nothing, so one DEDENT is left for the end. A tab after one blank still
    // reaches column 8. Inside brackets line breaks give no tokens. A block comment runs to the
    // last closing mark, which swallows B in its case. An integer has no leading zeros, so 007
    // becomes three tokens.
    const LexCase cases[] = {
        {"nested blocks", "features\n    A\n        mandatory\n            B\n",
         "FEATURES_KEY NEWLINE INDENT ID_STRICT NEWLINE INDENT MANDATORY NEWLINE INDENT ID_STRICT NEWLINE DEDENT "
         "DEDENT DEDENT EOF"},
        {"no final line break", "features\n    A\n        mandatory\n            B",
         "FEATURES_KEY NEWLINE INDENT ID_STRICT NEWLINE INDENT MANDATORY NEWLINE INDENT ID_STRICT NEWLINE DEDENT "
         "DEDENT DEDENT EOF"},
        {"blanks on the last line", "features\n    A\n    ",
         "FEATURES_KEY NEWLINE INDENT ID_STRICT NEWLINE DEDENT EOF"},
        {"trailing comment after an indented line", "features\n    A // x\n// y",
         "FEATURES_KEY NEWLINE INDENT ID_STRICT NEWLINE DEDENT EOF"},
        {"blank, blank-only and comment lines", "features\n    A\n\n      \n    // note\n    B\n",
         "FEATURES_KEY NEWLINE INDENT ID_STRICT NEWLINE ID_STRICT NEWLINE DEDENT EOF"},
        {"block comment line keeps its NEWLINE", "features\n    A\n    /* x */\n    B\n",
         "FEATURES_KEY NEWLINE INDENT ID_STRICT NEWLINE NEWLINE ID_STRICT NEWLINE DEDENT EOF"},
        {"blanks before the first token", "  features\n", "NEWLINE INDENT FEATURES_KEY NEWLINE DEDENT EOF"},
        {"blank first line dropped", "   \nfeatures\n", "NEWLINE FEATURES_KEY NEWLINE EOF"},
        {"tab to multiple of 8", "A\n\tB\n        C\n \tD\n",
         "ID_STRICT NEWLINE INDENT ID_STRICT NEWLINE ID_STRICT NEWLINE ID_STRICT NEWLINE DEDENT EOF"},
        {"width between levels closes one", "A\n    B\n        C\n      D\n",
         "ID_STRICT NEWLINE INDENT ID_STRICT NEWLINE INDENT ID_STRICT NEWLINE DEDENT ID_STRICT NEWLINE DEDENT EOF"},
        {"line breaks inside brackets", "(A\n    | B) {x\n 1}\n",
         "OPEN_PAREN ID_STRICT OR ID_STRICT CLOSE_PAREN OPEN_BRACE ID_STRICT INTEGER CLOSE_BRACE NEWLINE EOF"},
        {"greedy block comment", "A /* x */ B /* y */ Z", "ID_STRICT ID_STRICT EOF"},
        {"closed comment leaves no nesting", "A /* x */\nB", "ID_STRICT NEWLINE ID_STRICT EOF"},
        // The dot ends a quoted name: '"a.' is dropped as unrecognised text.
        {"quoted names", "\"My Feature\" \"a.b\"", "ID_NOT_STRICT ID_STRICT EOF"},
        {"cardinalities", "cardinality [1..*] [2] [1 .. 3]",
         "CARDINALITY_KEY CARDINALITY CARDINALITY OPEN_BRACK INTEGER DOT DOT INTEGER CLOSE_BRACK EOF"},
        {"numbers", "1.5 .5 -0.25 007 -7 0", "FLOAT FLOAT FLOAT INTEGER INTEGER INTEGER INTEGER INTEGER EOF"},
        {"keywords beat names", "features featuresX or true false Type len \"Type\" A#b\xC3\xA4",
         "FEATURES_KEY ID_STRICT ORGROUP BOOLEAN BOOLEAN TYPE_KEY LEN_KEY ID_NOT_STRICT ID_STRICT EOF"},
        {"operators", "<=> => <= == != >= ! & | < > * / + - , .",
         "EQUIVALENCE IMPLICATION LOWER_EQUALS EQUAL NOT_EQUALS GREATER_EQUALS NOT AND OR LOWER GREATER MUL DIV "
         "ADD SUB COMMA DOT EOF"},
        {"literal indentation tokens", "<INDENT> <DEDENT>", "INDENT DEDENT EOF"},
        {"strings", "'a b' 'x'", "STRING STRING EOF"},
        {"unclosed comment reaches the parser", "A /* x", "ID_STRICT OPEN_COMMENT ID_STRICT EOF"},
    };
    // Comparing joined strings shows both full sequences when a case fails.
    for (const auto& c : cases) EXPECT_EQ(join(lex(c.text)), c.tokens) << c.what;
}

TEST(UvlLexer, DedentTakesTheLineOfTheLastToken) {
    antlr4::ANTLRInputStream input("features\n    A\n\n\nconstraints\n");
    UVLLexer lexer(&input);
    auto tokens = lexer.getAllTokens();
    // Without this flag the test would pass if the lexer produced no DEDENT at all.
    bool seen = false;
    for (auto& t : tokens) {
        if (t->getType() != UVLLexer::DEDENT) continue;
        seen = true;
        // Not the line of the closing NEWLINE (5) but that of the last token handed out, A.
        EXPECT_EQ(t->getLine(), 2u);
        // The token stands for no characters of the input.
        EXPECT_EQ(t->getText(), "");
    }
    EXPECT_TRUE(seen);
}
