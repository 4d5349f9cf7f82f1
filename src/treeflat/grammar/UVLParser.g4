// Feature models in the Universal Variability Language: an optional namespace,
// includes and imports, the feature tree laid out by indentation, and the
// cross-tree constraints.
parser grammar UVLParser;

options { tokenVocab = UVLLexer; }

featureModel
    : namespace_? NEWLINE? includes? NEWLINE? imports? NEWLINE? features? NEWLINE? constraints? EOF
    ;

includes : INCLUDE_KEY NEWLINE INDENT includeLine* DEDENT ;
includeLine : languageLevel NEWLINE ;

// "namespace" is a C++ keyword, hence the trailing underscore.
namespace_ : NAMESPACE_KEY reference ;

imports : IMPORTS_KEY NEWLINE INDENT importLine* DEDENT ;
importLine : ns=reference ( AS_KEY alias=reference )? NEWLINE ;

features : FEATURES_KEY NEWLINE INDENT feature DEDENT ;

group
    : ORGROUP groupSpec         # OrGroup
    | ALTERNATIVE groupSpec     # AlternativeGroup
    | OPTIONAL groupSpec        # OptionalGroup
    | MANDATORY groupSpec       # MandatoryGroup
    | CARDINALITY groupSpec     # CardinalityGroup
    ;

groupSpec : NEWLINE INDENT feature+ DEDENT ;

feature
    : featureType? reference featureCardinality? attributes? NEWLINE ( INDENT group+ DEDENT )?
    ;

featureCardinality : CARDINALITY_KEY CARDINALITY ;

attributes : OPEN_BRACE ( attribute ( COMMA attribute )* )? CLOSE_BRACE ;

attribute : valueAttribute | constraintAttribute ;

valueAttribute : key value? ;

// 'constraint' and 'constraints' stay out of keys: they open a constraint attribute,
// and '{constraints []}' would read both ways.
key : ID_STRICT | ID_NOT_STRICT | keywordName ;

// Exporters write descriptions in double quotes; such text is a string value.
value : BOOLEAN | FLOAT | INTEGER | STRING | ID_NOT_STRICT | attributes | vector ;

vector : OPEN_BRACK ( value ( COMMA value )* )? CLOSE_BRACK ;

constraintAttribute
    : CONSTRAINT_KEY constraint         # SingleConstraintAttribute
    | CONSTRAINTS_KEY constraintList    # ListConstraintAttribute
    ;

constraintList : OPEN_BRACK ( constraint ( COMMA constraint )* )? CLOSE_BRACK ;

constraints : CONSTRAINTS_KEY NEWLINE INDENT constraintLine* DEDENT ;

constraintLine : constraint NEWLINE ;

constraint
    : equation                              # EquationConstraint
    | reference                             # LiteralConstraint
    | OPEN_PAREN constraint CLOSE_PAREN     # ParenthesisConstraint
    | NOT constraint                        # NotConstraint
    | constraint AND constraint             # AndConstraint
    | constraint OR constraint              # OrConstraint
    | constraint IMPLICATION constraint     # ImplicationConstraint
    | constraint EQUIVALENCE constraint     # EquivalenceConstraint
    ;

equation
    : expression EQUAL expression           # EqualEquation
    | expression LOWER expression           # LowerEquation
    | expression GREATER expression         # GreaterEquation
    | expression LOWER_EQUALS expression    # LowerEqualsEquation
    | expression GREATER_EQUALS expression  # GreaterEqualsEquation
    | expression NOT_EQUALS expression      # NotEqualsEquation
    ;

expression : additiveExpression ;

additiveExpression
    : multiplicativeExpression                              # MultiplicativeExpr
    | additiveExpression ADD multiplicativeExpression        # AddExpression
    | additiveExpression SUB multiplicativeExpression        # SubExpression
    ;

multiplicativeExpression
    : primaryExpression                                     # PrimaryExpressionExpression
    | multiplicativeExpression MUL primaryExpression         # MulExpression
    | multiplicativeExpression DIV primaryExpression         # DivExpression
    ;

primaryExpression
    : FLOAT                                 # FloatLiteralExpression
    | INTEGER                               # IntegerLiteralExpression
    | STRING                                # StringLiteralExpression
    | aggregateFunction                     # AggregateFunctionExpression
    | reference                             # LiteralExpression
    | OPEN_PAREN expression CLOSE_PAREN     # BracketExpression
    ;

aggregateFunction
    : sumAggregateFunction      # SumAggregateFunctionExpression
    | avgAggregateFunction      # AvgAggregateFunctionExpression
    | stringAggregateFunction   # StringAggregateFunctionExpression
    | numericAggregateFunction  # NumericAggregateFunctionExpression
    ;

sumAggregateFunction : SUM_KEY OPEN_PAREN ( reference COMMA )? reference CLOSE_PAREN ;
avgAggregateFunction : AVG_KEY OPEN_PAREN ( reference COMMA )? reference CLOSE_PAREN ;

stringAggregateFunction
    : LEN_KEY OPEN_PAREN reference CLOSE_PAREN      # LengthAggregateFunction
    ;

numericAggregateFunction
    : FLOOR_KEY OPEN_PAREN reference CLOSE_PAREN    # FloorAggregateFunction
    | CEIL_KEY OPEN_PAREN reference CLOSE_PAREN     # CeilAggregateFunction
    ;

reference : ( id DOT )* id ;

id : ID_STRICT | ID_NOT_STRICT | keywordName | CONSTRAINT_KEY | CONSTRAINTS_KEY ;

// Keywords spelled like plain names may name features: models in use have features
// called 'Type', and each position reads a keyword in only one way. Left out: group
// keywords (a misplaced one in the indented tree would silently become a feature),
// the literals true/false, and the levels with a '-', which no name can contain.
keywordName
    : INCLUDE_KEY | FEATURES_KEY | IMPORTS_KEY | NAMESPACE_KEY | AS_KEY | CARDINALITY_KEY
    | STRING_KEY | BOOLEAN_KEY | INTEGER_KEY | REAL_KEY | TYPE_KEY | ARITHMETIC_KEY
    | LEN_KEY | SUM_KEY | AVG_KEY | FLOOR_KEY | CEIL_KEY
    ;

featureType : STRING_KEY | INTEGER_KEY | BOOLEAN_KEY | REAL_KEY ;

languageLevel : majorLevel ( DOT ( minorLevel | MUL ) )? ;
majorLevel : BOOLEAN_KEY | ARITHMETIC_KEY | TYPE_KEY ;
minorLevel : GROUP_CARDINALITY_KEY | FEATURE_CARDINALITY_KEY | AGGREGATE_KEY | STRING_CONSTRAINTS_KEY ;
