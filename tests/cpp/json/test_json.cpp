/*
 * Checks the Json value type from three sides: printing with dump, building trees through
 * operator[] and push, and reading text with parse. Trees are built in place, because operator[]
 * and push return references into the tree, and are then compared through their printed text. Text
 * cases go through two helpers that expect parse to succeed or to fail and hand back the value or
 * the error message. The last test joins both directions by printing a document, parsing it and
 * printing it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "graphwright/json.h"

using graphwright::Json;

namespace {

std::string compact(const Json& j) {
    std::string s = j.dump(0);
    s.pop_back();  // the final line break
    return s;
}

// EXPECT is used because ASSERT needs a function returning void. After a failed parse the caller
// therefore still goes on with whatever value holds.
Json parsed(const std::string& text) {
    Json value;
    std::string error;
    EXPECT_TRUE(Json::parse(text, value, error)) << text << ": " << error;
    return value;
}

std::string parse_error(const std::string& text) {
    Json value;
    std::string error;
    EXPECT_FALSE(Json::parse(text, value, error)) << text;
    return error;
}

}  // namespace

TEST(JsonPrint, ScalarsAndEmptyContainers) {
    // Doubles print with six significant digits: 123456789.0 becomes 1.23457e+08, and 3.0 becomes
    // 3 without a decimal point. Integers keep all their digits, down to the smallest long long.
    // JSON has no spelling for infinity or NaN, so these become null.
    const struct {
        Json value;
        const char* expected;
    } cases[] = {
        {Json(), "null"},
        {Json(nullptr), "null"},
        {Json::object(), "{}"},
        {Json::array(), "[]"},
        {Json(true), "true"},
        {Json(false), "false"},
        {Json(-42), "-42"},
        {Json(static_cast<unsigned long long>(1) << 40), "1099511627776"},
        {Json(std::numeric_limits<long long>::min()), "-9223372036854775808"},
        {Json(0.5), "0.5"},
        {Json(3.0), "3"},
        {Json(1e-7), "1e-07"},
        {Json(123456789.0), "1.23457e+08"},
        {Json(std::numeric_limits<double>::infinity()), "null"},
        {Json(-std::numeric_limits<double>::infinity()), "null"},
        {Json(std::nan("")), "null"},
        {Json("a\"b"), "\"a\\\"b\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compact(c.value), c.expected);
        // Scalars and empty containers have nothing to indent, so their text is the same for both
        // indents.
        EXPECT_EQ(c.value.dump(2), std::string(c.expected) + "\n");
    }
}

TEST(JsonPrint, NumbersMatchPrintfG6) {
    // Differential check of the number layout against "%.6g" over many magnitudes.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        // The first half scales by powers of two from -80 to 77 and stays at moderate sizes. The
        // second half scales by powers of ten and reaches subnormal values as well as overflow.
        const double v = i < 10000 ? std::ldexp(mantissa(rng), exponent(rng) / 4)
                                   : mantissa(rng) * std::pow(10.0, exponent(rng));
        // A product such as 9 * 1e308 overflows to infinity, which Json prints as null but printf
        // prints as inf.
        if (!std::isfinite(v)) continue;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6g", v);
        ASSERT_EQ(compact(Json(v)), expected) << v;
    }
    // These sit where the layout switches: 1e-4 prints as 0.0001 but 1e-5 as 1e-05, and 999999.5
    // rounds up to seven digits and becomes 1e+06. Negative zero keeps its sign.
    for (double v : {0.0, -0.0, 1e-5, 1e-4, 999999.5, 1e6, 5e-324, 1.7976931348623157e308}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6g", v);
        EXPECT_EQ(compact(Json(v)), expected) << v;
    }
}

TEST(JsonPrint, NestedLayoutWithIndent) {
    Json doc;
    doc["a"] = Json::array();
    doc["a"].push(1);
    doc["a"].push(2);
    // Indexing a null value turns it into an object, so doc["b"] needs no setup before "c" is
    // added.
    doc["b"]["c"] = true;
    EXPECT_EQ(doc.dump(2), "{\n  \"a\": [1, 2],\n  \"b\": {\n    \"c\": true\n  }\n}\n");
    // An array of plain values keeps the space after its commas even at indent 0, while object
    // members are joined without one.
    EXPECT_EQ(doc.dump(0), "{\"a\":[1, 2],\"b\":{\"c\":true}}\n");

    std::ostringstream out;
    doc.dump(out, 2);
    EXPECT_EQ(out.str(), doc.dump(2));
}

TEST(JsonPrint, ArrayWithContainersIsOneElementPerLine) {
    Json doc = Json::object();
    Json& list = doc["list"];
    list.push(1);
    // push returns the element it has just appended, so the object is filled after it is already
    // in the list.
    list.push(Json::object())["x"] = "y";
    list.push(Json::array());
    EXPECT_EQ(doc.dump(2),
              "{\n"
              "  \"list\": [\n"
              "    1,\n"
              "    {\n"
              "      \"x\": \"y\"\n"
              "    },\n"
              "    []\n"
              "  ]\n"
              "}\n");
    // One container among the elements changes the separator for the whole array: at indent 0 the
    // commas now stand without a space.
    EXPECT_EQ(doc.dump(0), "{\"list\":[1,{\"x\":\"y\"},[]]}\n");
    // Indent 3 at the top level of an array.
    Json top = Json::array();
    // The layout is decided for each array by itself. The outer array holds a container and breaks
    // its lines, the inner one holds strings and stays on one line.
    top.push(Json::array_of({"p", "q"}));
    EXPECT_EQ(top.dump(3), "[\n   [\"p\", \"q\"]\n]\n");
}

TEST(JsonBuild, ObjectsKeepInsertionOrderAndReplaceInPlace) {
    Json doc;
    doc["zeta"] = 1;
    doc["alpha"] = 2;
    doc["mid"] = 3;
    // Assigning to an existing key changes the value, even to another kind, and keeps the member
    // at index 1.
    doc["alpha"] = "replaced";
    ASSERT_EQ(doc.members().size(), 3u);
    EXPECT_EQ(doc.members()[0].first, "zeta");
    EXPECT_EQ(doc.members()[1].first, "alpha");
    EXPECT_EQ(doc.members()[2].first, "mid");
    EXPECT_EQ(compact(doc), "{\"zeta\":1,\"alpha\":\"replaced\",\"mid\":3}");

    ASSERT_NE(doc.find("mid"), nullptr);
    EXPECT_EQ(doc.find("mid")->integer, 3);
    EXPECT_EQ(doc.find("missing"), nullptr);
    // find gives a null pointer on values that are not objects, and items and members give empty
    // sequences on the wrong kind, so callers may ask without checking the kind first.
    EXPECT_EQ(Json(5).find("mid"), nullptr);
    EXPECT_EQ(Json::array().find("mid"), nullptr);
    EXPECT_TRUE(Json(5).items().empty());
    EXPECT_TRUE(Json("s").members().empty());
}

TEST(JsonBuild, ReferencesStayValidWhileAppending) {
    Json arr;
    // The reference is held across 5000 further appends and then written through. Storage that
    // moves its elements when it grows would leave it dangling.
    Json& first = arr.push(Json::object());
    for (int i = 0; i < 5000; ++i) arr.push(i);
    first["still"] = "here";
    EXPECT_EQ(arr.kind, Json::Kind::Array);
    EXPECT_EQ(arr.items().front().find("still")->text, "here");

    Json obj;
    // The member starts as null and is given its value after 1000 others have been added, so
    // object storage must keep its members in place too.
    Json& member = obj["first"];
    for (int i = 0; i < 1000; ++i) obj["k" + std::to_string(i)] = i;
    member = 7;
    EXPECT_EQ(obj.find("first")->integer, 7);
}

TEST(JsonBuild, CopiesAreDeepAndMovesSteal) {
    Json a;
    a["list"].push("x");
    Json b = a;
    b["list"].push("y");
    EXPECT_EQ(a.find("list")->items().size(), 1u);
    EXPECT_EQ(b.find("list")->items().size(), 2u);

    Json c = std::move(b);
    EXPECT_EQ(c.find("list")->items().size(), 2u);

    // Assigning a member of a tree to the tree itself.
    Json tree;
    tree["inner"]["leaf"] = 1;
    // The source lives inside the destination. Its content has to be secured before the old tree
    // is released, or the assignment would read freed memory.
    tree = tree["inner"];
    EXPECT_EQ(compact(tree), "{\"leaf\":1}");
    Json self = Json::array_of({"s"});
    self = *&self;
    EXPECT_EQ(compact(self), "[\"s\"]");
}

TEST(JsonEscape, ControlQuoteAndUtf8Handling) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain/text~\x7f", "\"plain/text~\x7f\""},
        {"\b\t\n\f\r", "\"\\b\\t\\n\\f\\r\""},
        {"\"\\", "\"\\\"\\\\\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {std::string("\0", 1), "\"\\u0000\""},
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xE2\x82\xAC\xF0\x9F\x98\x80\""},
        {"x\xE9y", "\"x\\ufffdy\""},
        {"\xC0\x80", "\"\\ufffd\\ufffd\""},
        {"\xED\xA0\x80", "\"\\ufffd\\ufffd\\ufffd\""},
        {"\xE2\x82", "\"\\ufffd\\ufffd\""},  // truncated at the end
        {"\xF4\x90\x80\x80", "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::escape(c.in), c.out) << c.in;
}

TEST(JsonEscape, ValidUtf8Table) {
    // Many entries lie on either side of a limit: E0 A0 80 is U+0800, the first code point that
    // needs three bytes, while E0 9F BF would encode a smaller one. ED 9F BF is the last before
    // the surrogates, and F4 8F BF BF is U+10FFFF.
    const struct {
        std::string s;
        bool valid;
    } cases[] = {
        {"", true},
        {"ascii", true},
        {"\xC3\xA9", true},
        {"\xDF\xBF", true},
        {"\xE0\xA0\x80", true},
        {"\xED\x9F\xBF", true},
        {"\xEF\xBF\xBF", true},
        {"\xF0\x90\x80\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC0\x80", false},          // overlong
        {"\xC1\xBF", false},          // overlong
        {"\xE0\x9F\xBF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF0\x8F\xBF\xBF", false},  // overlong
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xFF", false},
        {"\x80", false},
        {"\xC3", false},              // runs past the end
        {"\xE2\x82", false},
        {"\xC3\x28", false},          // bad continuation
        {"ok\xE9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Json::valid_utf8(c.s), c.valid) << Json::escape(c.s);
}

TEST(JsonParse, ValuesOfEveryKind) {
    const Json arr = parsed("[1, 2.5, \"x\", true, null]");
    ASSERT_EQ(arr.kind, Json::Kind::Array);
    ASSERT_EQ(arr.items().size(), 5u);
    EXPECT_EQ(arr.items()[0].kind, Json::Kind::Int);
    EXPECT_EQ(arr.items()[0].integer, 1);
    EXPECT_EQ(arr.items()[1].kind, Json::Kind::Number);
    EXPECT_DOUBLE_EQ(arr.items()[1].number, 2.5);
    EXPECT_EQ(arr.items()[2].kind, Json::Kind::String);
    EXPECT_EQ(arr.items()[2].text, "x");
    EXPECT_EQ(arr.items()[3].kind, Json::Kind::Bool);
    EXPECT_TRUE(arr.items()[3].boolean);
    EXPECT_EQ(arr.items()[4].kind, Json::Kind::Null);

    // The last value wins for a repeated key, and no second member is added.
    const Json dup = parsed("{\"a\":1,\"a\":2}");
    ASSERT_EQ(dup.members().size(), 1u);
    EXPECT_EQ(dup.find("a")->integer, 2);

    // A repeated key keeps its first position also in a large object.
    std::string big = "{";
    for (int i = 0; i < 3000; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a comma at the end, so this repeated key also completes the object. It must
    // overwrite member 7 and leave the count at 3000.
    big += "\"k7\":\"again\"}";
    const Json large = parsed(big);
    ASSERT_EQ(large.members().size(), 3000u);
    EXPECT_EQ(large.members()[7].first, "k7");
    EXPECT_EQ(large.members()[7].second.text, "again");
    EXPECT_EQ(large.members()[2999].second.integer, 2999);

    // A decimal point or an exponent makes a Number, even for a whole value such as 1e3; otherwise
    // the result is an Int. A leading plus is accepted. The largest 64-bit integer stays an Int
    // and is rounded only when as_double converts it.
    const struct {
        const char* text;
        Json::Kind kind;
        double value;
    } numbers[] = {
        {"-17", Json::Kind::Int, -17},       {"+5", Json::Kind::Int, 5},
        {"1e3", Json::Kind::Number, 1000},   {"-2.5E-1", Json::Kind::Number, -0.25},
        {"9223372036854775807", Json::Kind::Int, 9223372036854775807.0},
        {"12-3", Json::Kind::Int, 12},  // conversion stops at the first unfit character
    };
    for (const auto& n : numbers) {
        const Json v = parsed(n.text);
        EXPECT_EQ(v.kind, n.kind) << n.text;
        EXPECT_DOUBLE_EQ(v.as_double(), n.value) << n.text;
    }

    // Vertical tab and form feed count as white space here, beyond the four characters JSON itself
    // names.
    const Json literals = parsed(" \t\r\n\v\f[true,false,null]\n");
    EXPECT_EQ(compact(literals), "[true, false, null]");
    EXPECT_EQ(compact(parsed("{ }")), "{}");
    EXPECT_EQ(compact(parsed("[ ]")), "[]");
}

TEST(JsonParse, StringEscapes) {
    // An unknown escape such as \q yields the character itself. ED A0 BD is the three-byte pattern
    // of U+D83D, so parsed text can hold bytes that are not valid UTF-8.
    const struct {
        const char* text;
        std::string value;
    } cases[] = {
        {"\"a\\nb\\tc\\\"d\\\\e\\/f\"", "a\nb\tc\"d\\e/f"},
        {"\"\\b\\f\\r\"", "\b\f\r"},
        {"\"\\u0041\\u00e9\\u20AC\"", "A\xC3\xA9\xE2\x82\xAC"},
        {"\"\\u0000\"", std::string("\0", 1)},
        {"\"\\ud83d\"", "\xED\xA0\xBD"},  // a lone surrogate is encoded as it is
        {"\"\\q\"", "q"},
        {"\"raw \xC3\xA9\"", "raw \xC3\xA9"},
    };
    for (const auto& c : cases) {
        const Json v = parsed(c.text);
        EXPECT_EQ(v.kind, Json::Kind::String) << c.text;
        EXPECT_EQ(v.text, c.value) << c.text;
    }
}

TEST(JsonParse, ErrorsNameTheOffset) {
    // Offsets count bytes from 0. Running out of input reports the text length, as 3 for "[1,",
    // while a bad escape reports its backslash. A broken word reports its first letter, but truex
    // is read as true and then fails on the x at offset 4.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "unexpected end at offset 0"},
        {"   ", "unexpected end at offset 3"},
        {"[1 2]", "expected ',' or ']' at offset 3"},
        {"[1,", "unexpected end at offset 3"},
        {"{} x", "trailing characters at offset 3"},
        {"{\"a\" 1}", "expected ':' at offset 5"},
        {"{\"a\":1 \"b\":2}", "expected ',' or '}' at offset 7"},
        {"{1:2}", "expected string at offset 1"},
        {"\"abc", "unterminated string at offset 4"},
        {"\"\\u12\"", "bad \\u escape at offset 1"},
        {"\"\\uZZZZ\"", "bad \\u escape at offset 1"},
        {"\"\\", "bad escape at offset 1"},
        {"[x]", "unexpected character at offset 1"},
        {"tru", "unexpected character at offset 0"},
        {"truex", "trailing characters at offset 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_error(c.text), c.error) << c.text;
}

TEST(JsonParse, NestingDepthIsLimited) {
    const int limit = Json::kMaxParseDepth;
    const std::string ok = std::string(limit, '[') + std::string(limit, ']');
    Json v = parsed(ok);
    EXPECT_EQ(v.kind, Json::Kind::Array);

    const std::string deep = std::string(limit + 1, '[') + std::string(limit + 1, ']');
    // Brackets at offsets 0 to 511 open the 512 permitted levels, so the one at offset 512 is the
    // first refused.
    EXPECT_EQ(parse_error(deep), "nesting deeper than 512 levels at offset 512");

    // Far beyond any stack: refused quickly instead of crashing.
    std::string hostile;
    for (int i = 0; i < 1000000; ++i) hostile += "{\"a\":";
    // rfind with position 0 tests for a prefix. The offset is left open because each level here
    // takes five characters instead of one.
    EXPECT_EQ(parse_error(hostile).rfind("nesting deeper than 512 levels at offset ", 0), 0u);
}

TEST(JsonParse, RoundTripOfPrintedDocument) {
    Json doc;
    doc["name"] = "r\xC3\xA9sum\xC3\xA9 \"q\" \\ \t\x01";
    doc["count"] = -3;
    doc["ratio"] = 0.125;
    doc["flags"] = Json::array_of({"a", "b"});
    // The first push turns the null member into an array, and the next line appends a null element
    // to it.
    doc["nested"].push(Json::object())["deep"] = Json::array();
    doc["nested"].push(nullptr);
    doc["empty"] = Json::object();
    for (int indent : {0, 2, 4}) {
        Json back;
        std::string error;
        ASSERT_TRUE(Json::parse(doc.dump(indent), back, error)) << error;
        // Comparing printed text covers order, escapes and layout. It would not tell a whole
        // double from an integer, since both print alike.
        EXPECT_EQ(back.dump(2), doc.dump(2));
    }
}
