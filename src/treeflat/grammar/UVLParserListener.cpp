
// Generated from UVLParser.g4 by ANTLR 4.7.2


#include "UVLParserListener.h"


