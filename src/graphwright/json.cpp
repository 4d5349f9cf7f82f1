/*
 * Reads, holds and writes JSON trees. Parsing runs one cursor over the text by recursive descent
 * and fills the caller's value in place, stopping at the first error with a message and byte
 * offset. A value carries a kind tag beside its scalar fields and owns its children through two
 * pointers that stay null until storage is needed, so readers go through accessors that tolerate
 * null. Writing walks the same tree recursively, escaping strings and keeping members in their
 * stored order. Number conversion avoids the host locale in both directions.
 */
#include "graphwright/json.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <sstream>
#include <unordered_map>

namespace graphwright {

namespace {

// One shared empty list lets items() return a reference even when a value has no storage.
const Json::Items& empty_items() {
    static const Json::Items items;
    return items;
}

const Json::Members& empty_members() {
    static const Json::Members members;
    return members;
}

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when none starts there.
std::size_t utf8_sequence(const std::string& s, std::size_t i) {
    // The caller must pass i < s.size(), because the first byte is read without a check.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    const std::size_t left = s.size() - i;
    const auto cont = [&](std::size_t k) { return byte(k) >= 0x80 && byte(k) <= 0xBF; };
    if (b < 0x80) return 1;
    // C0 and C1 are left out because they could only start overlong forms; 80 to BF are
    // continuation bytes and cannot start a sequence.
    if (b >= 0xC2 && b <= 0xDF) {
        // The length test comes first so that cont never reads past the end. C3 A9 gives 2, while
        // C3 28 or a lone C3 gives 0.
        if (left < 2 || !cont(i + 1)) return 0;
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !cont(i + 1) || !cont(i + 2)) return 0;
        if (b == 0xE0 && byte(i + 1) < 0xA0) return 0;  // overlong
        if (b == 0xED && byte(i + 1) >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        if (b == 0xF0 && byte(i + 1) < 0x90) return 0;  // overlong
        if (b == 0xF4 && byte(i + 1) >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}

void write_spaces(std::ostream& out, int count) {
    for (int i = 0; i < count; ++i) out.put(' ');
}

// strtod in the "C" locale: the host (R) may have set a locale with a decimal comma.
double c_strtod(const std::string& s) {
    // Created once on first use and kept for the life of the process; if creation fails, the plain
    // strtod below takes over.
    static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c_locale) return strtod_l(s.c_str(), nullptr, c_locale);
    return std::strtod(s.c_str(), nullptr);
}

}  // namespace

// Recursive descent over s_, with pos_ as the only cursor. Every parse method returns false after
// setting error_, and callers pass that straight up without touching the message. Text and error
// are held by reference and must outlive the parser, and since pos_ is not rewound, one parser
// serves one document.
class JsonParser {
public:
    JsonParser(const std::string& text, std::string& error) : s_(text), error_(error) {}

    // Whitespace may follow the value, but nothing else may: "1 2" fails with trailing characters
    // at offset 2, although value already holds 1 by then.
    bool parse_document(Json& value) {
        if (!parse_value(value, 0)) return false;
        skip_ws();
        if (pos_ < s_.size()) {
            error_ = "trailing characters at offset " + std::to_string(pos_);
            return false;
        }
        return true;
    }

private:
    bool fail(const char* message, std::size_t offset) {
        error_ = std::string(message) + " at offset " + std::to_string(offset);
        return false;
    }

    // The explicit list keeps the result independent of the locale and also accepts vertical tab
    // and form feed.
    void skip_ws() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
    }

    // compare clips the range at the end of the text, so a short tail is a mismatch and not an
    // overrun. What follows the word is left to the caller: "truex" yields true and then fails on
    // the x.
    bool starts_with(const char* word, std::size_t n) const {
        return s_.compare(pos_, n, word) == 0 && s_.size() - pos_ >= n;
    }

    // Picks the parser by the first character. depth is the number of containers already open
    // around this value.
    bool parse_value(Json& value, int depth) {
        skip_ws();
        if (pos_ >= s_.size()) return fail("unexpected end", pos_);
        const char c = s_[pos_];
        if (c == '{' || c == '[') {
            // Each level costs stack frames here, and again when the tree is copied, dumped or
            // destroyed, so nesting is refused before recursing.
            if (depth >= Json::kMaxParseDepth) {
                return fail("nesting deeper than 512 levels", pos_);
            }
            return c == '{' ? parse_object(value, depth + 1) : parse_array(value, depth + 1);
        }
        if (c == '"') {
            // The value becomes an empty string first because parse_string appends to its target.
            value = Json(std::string());
            return parse_string(value.text);
        }
        if (starts_with("true", 4)) {
            pos_ += 4;
            value = Json(true);
            return true;
        }
        if (starts_with("null", 4)) {
            pos_ += 4;
            value = Json();
            return true;
        }
        if (starts_with("false", 5)) {
            pos_ += 5;
            value = Json(false);
            return true;
        }
        // Anything not recognised above ends here, so a stray character is reported by
        // parse_number.
        return parse_number(value);
    }

    // Called with the cursor on '{' and with depth already counting this object, so it is handed
    // to the members unchanged.
    bool parse_object(Json& value, int depth) {
        ++pos_;  // '{'
        value = Json::object();
        // Json::object() allocates no storage, so it is made here for the reference below. That
        // reference holds through the loop because value is not reassigned.
        value.object_ = std::make_unique<Json::Members>();
        Json::Members& members = *value.object_;
        // Repeated keys overwrite in place; an index keeps large objects from costing n^2.
        std::unordered_map<std::string, std::size_t> index;
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            skip_ws();
            std::string key;
            // A key is required after each comma, so a trailing comma as in {"a":1,} fails with
            // "expected string".
            if (!parse_string(key)) return false;
            skip_ws();
            if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected ':'", pos_);
            ++pos_;
            Json member;
            if (!parse_value(member, depth)) return false;
            // {"a":1,"b":2,"a":3} ends as a=3, b=2: the last value wins and the first position
            // stays. The index stores positions, not pointers, because members may reallocate as
            // it grows.
            const auto found = index.find(key);
            if (found != index.end()) {
                members[found->second].second = std::move(member);
            } else {
                // The index copies the key before the next line moves it away; swapping the two
                // would index an empty or unspecified key.
                index.emplace(key, members.size());
                members.emplace_back(std::move(key), std::move(member));
            }
            skip_ws();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return fail("expected ',' or '}'", pos_);
        }
    }

    bool parse_array(Json& value, int depth) {
        ++pos_;  // '['
        value = Json::array();
        skip_ws();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            Json element;
            // After a comma another element is required: "[1,]" reaches parse_number on the
            // bracket and fails at offset 3.
            if (!parse_value(element, depth)) return false;
            value.push(std::move(element));
            skip_ws();
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return fail("expected ',' or ']'", pos_);
        }
    }

    static int hex_digit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four hex digits give at most FFFF, so three bytes are enough. E9 becomes C3 A9, and 20AC
    // becomes E2 82 AC.
    static void append_utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Appends to out without clearing it, so callers pass an empty string. Going byte by byte is
    // sound for UTF-8, since the bytes of a multi-byte character are 80 or above and cannot be
    // mistaken for a quote or backslash.
    bool parse_string(std::string& out) {
        if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected string", pos_);
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size()) return fail("unterminated string", pos_);
            const char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c != '\\') {
                out.push_back(c);
                ++pos_;
                continue;
            }
            // Kept so that errors point at the backslash and not at the place where reading
            // stopped.
            const std::size_t escape_at = pos_;
            ++pos_;
            if (pos_ >= s_.size()) return fail("bad escape", escape_at);
            const char e = s_[pos_++];
            switch (e) {
                case 'b': out.push_back('\b'); break;
                case 'f': out.push_back('\f'); break;
                case 'n': out.push_back('\n'); break;
                case 'r': out.push_back('\r'); break;
                case 't': out.push_back('\t'); break;
                case 'u': {
                    // pos_ is at most the size here, so the unsigned subtraction cannot wrap.
                    if (s_.size() - pos_ < 4) return fail("bad \\u escape", escape_at);
                    unsigned cp = 0;
                    for (int k = 0; k < 4; ++k) {
                        const int d = hex_digit(s_[pos_ + k]);
                        // A non-hex digit would otherwise silently become part of a code point.
                        if (d < 0) return fail("bad \\u escape", escape_at);
                        cp = cp * 16 + static_cast<unsigned>(d);
                    }
                    pos_ += 4;
                    append_utf8(out, cp);
                    break;
                }
                // Covers the quote, backslash and slash, which stand for themselves, and treats
                // other characters the same way.
                default: out.push_back(e); break;
            }
        }
    }

    // Collects the run of number characters first and converts it afterwards. A dot or exponent
    // decides the kind: "3" becomes an Int, while "3.0" and "1e3" become Numbers.
    bool parse_number(Json& value) {
        const std::size_t start = pos_;
        std::size_t p = pos_;
        if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
        bool floating = false;
        while (p < s_.size()) {
            const char c = s_[p];
            if ((c >= '0' && c <= '9') || c == '+' || c == '-') {
                ++p;
            } else if (c == '.' || c == 'e' || c == 'E') {
                floating = true;
                ++p;
            } else {
                break;
            }
        }
        if (p == start) return fail("unexpected character", start);
        pos_ = p;
        std::string taken = s_.substr(start, p - start);
        if (floating) {
            value = Json(c_strtod(taken));
        } else {
            // strtoll clamps at the limits of long long, so an integer too large for it becomes
            // the largest value and does not wrap.
            value = Json(static_cast<long long>(std::strtoll(taken.c_str(), nullptr, 10)));
        }
        return true;
    }

    const std::string& s_;
    std::string& error_;
    std::size_t pos_ = 0;
};

// Written out because unique_ptr cannot be copied. Children are cloned recursively, so the copy
// shares no storage with the original, and null storage stays null.
Json::Json(const Json& other)
    : kind(other.kind),
      boolean(other.boolean),
      integer(other.integer),
      number(other.number),
      text(other.text),
      array_(other.array_ ? std::make_unique<Items>(*other.array_) : nullptr),
      object_(other.object_ ? std::make_unique<Members>(*other.object_) : nullptr) {}

// Being noexcept lets a growing vector move its elements instead of cloning whole subtrees.
Json::Json(Json&& other) noexcept
    : kind(other.kind),
      boolean(other.boolean),
      integer(other.integer),
      number(other.number),
      text(std::move(other.text)),
      array_(std::move(other.array_)),
      object_(std::move(other.object_)) {
    // The children have left, so the source is retagged to read as null and not as a container
    // without storage.
    other.kind = Kind::Null;
}

Json& Json::operator=(const Json& other) {
    if (this != &other) {
        // The full copy is made before this value changes, so a failed allocation leaves it
        // intact, and other may be one of its own children.
        Json copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Json& Json::operator=(Json&& other) noexcept {
    if (this != &other) {
        // `other` may live inside our own tree (v = v["x"]): detach it before dropping ours.
        Json tmp(std::move(other));
        kind = tmp.kind;
        boolean = tmp.boolean;
        integer = tmp.integer;
        number = tmp.number;
        text = std::move(tmp.text);
        array_ = std::move(tmp.array_);
        object_ = std::move(tmp.object_);
    }
    return *this;
}

// Children are destroyed recursively through the owning pointers, so nesting depth becomes stack
// depth.
Json::~Json() = default;

// Drops every payload but leaves kind alone, so callers must set it right after. References to
// former children are invalid from here on.
void Json::reset_storage() {
    boolean = false;
    integer = 0;
    number = 0.0;
    text.clear();
    array_.reset();
    object_.reset();
}

// Storage stays null until the first push; items() and size() already report such an array as
// empty.
Json Json::array() {
    Json j;
    j.kind = Kind::Array;
    return j;
}

Json Json::object() {
    Json j;
    j.kind = Kind::Object;
    return j;
}

Json Json::array_of(const std::vector<std::string>& values) {
    Json j = array();
    for (const auto& v : values) j.push(Json(v));
    return j;
}

Json Json::array_of(std::initializer_list<std::string> values) {
    Json j = array();
    for (const auto& v : values) j.push(Json(v));
    return j;
}

// A value of another kind is turned into an array and loses its old content. The returned
// reference lasts until a later push makes the vector grow.
Json& Json::push(Json value) {
    if (kind != Kind::Array) {
        reset_storage();
        kind = Kind::Array;
    }
    if (!array_) array_ = std::make_unique<Items>();
    array_->push_back(std::move(value));
    return array_->back();
}

// Reading a missing key inserts it as null, and a value that is not an object loses its content;
// use find to look without changing anything. The search is linear, and adding another key may
// invalidate the returned reference.
Json& Json::operator[](const std::string& key) {
    if (kind != Kind::Object) {
        reset_storage();
        kind = Kind::Object;
    }
    if (!object_) object_ = std::make_unique<Members>();
    for (auto& member : *object_) {
        if (member.first == key) return member.second;
    }
    object_->emplace_back(key, Json());
    return object_->back().second;
}

// Returns null both for a missing key and for a value that is not an object, so the caller need
// not test the kind first.
const Json* Json::find(const std::string& key) const {
    if (kind != Kind::Object || !object_) return nullptr;
    for (const auto& member : *object_) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

Json* Json::find(const std::string& key) {
    // The cast is sound because this overload is called only on a non-const object.
    return const_cast<Json*>(static_cast<const Json*>(this)->find(key));
}

const Json::Items& Json::items() const {
    return array_ ? *array_ : empty_items();
}

const Json::Members& Json::members() const {
    return object_ ? *object_ : empty_members();
}

// Counts elements or members; scalars give 0, and so does a string whatever its length.
std::size_t Json::size() const {
    if (kind == Kind::Array) return items().size();
    if (kind == Kind::Object) return members().size();
    return 0;
}

double Json::as_double() const {
    if (kind == Kind::Int) return static_cast<double>(integer);
    if (kind == Kind::Number) return number;
    return 0.0;
}

std::int64_t Json::as_int() const {
    if (kind == Kind::Int) return integer;
    // Converting an out-of-range double to an integer is undefined, so the bounds stay just inside
    // the int64 limits of about 9.22e18. Within them the fraction is cut toward zero (2.9 gives 2,
    // -2.9 gives -2); NaN, infinities and larger values give 0.
    if (kind == Kind::Number && std::isfinite(number) && number > -9.2e18 && number < 9.2e18) {
        return static_cast<std::int64_t>(number);
    }
    return 0;
}

// Returns the text with its surrounding quotes. The result is valid UTF-8 for any input, because
// malformed bytes are replaced.
std::string Json::escape(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('"');
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b >= 0x80) {
            const std::size_t n = utf8_sequence(s, i);
            if (n == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(s, i, n);
                i += n;
            }
            continue;
        }
        switch (b) {
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (b < 0x20) {
                    static const char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out.push_back(hex[b >> 4]);
                    out.push_back(hex[b & 0xF]);
                } else {
                    out.push_back(static_cast<char>(b));
                }
        }
        ++i;
    }
    out.push_back('"');
    return out;
}

bool Json::valid_utf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t n = utf8_sequence(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// level is the depth of this value: children are indented one step deeper and the closing bracket
// returns to level. An indent of 0 or less writes no line breaks.
void Json::dump_rec(std::ostream& out, int indent, int level) const {
    switch (kind) {
        case Kind::Null: out << "null"; return;
        case Kind::Bool: out << (boolean ? "true" : "false"); return;
        case Kind::Int: out << std::to_string(integer); return;
        case Kind::Number: {
            // JSON has no spelling for infinities or NaN, so they become null and do not come back
            // as numbers.
            if (!std::isfinite(number)) {
                out << "null";
                return;
            }
            // "%.6g" without the host locale's decimal separator.
            char buf[64];
            const auto res =
                std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, 6);
            // to_chars adds no terminator, so the length comes from res.ptr. Six significant
            // digits turn 1234567.0 into 1.23457e+06, and 2.0 is written as 2, which parses back
            // as an Int.
            out.write(buf, res.ptr - buf);
            return;
        }
        case Kind::String: out << escape(text); return;
        case Kind::Array: {
            const Items& elems = items();
            if (elems.empty()) {
                out << "[]";
                return;
            }
            // An array of scalars stays on one line; one container among the elements, even an
            // empty one, puts each element on its own line when indenting.
            bool nested = false;
            for (const auto& e : elems) {
                if (e.kind == Kind::Array || e.kind == Kind::Object) {
                    nested = true;
                    break;
                }
            }
            out.put('[');
            if (!nested) {
                bool first = true;
                for (const auto& e : elems) {
                    if (!first) out << ", ";
                    first = false;
                    e.dump_rec(out, indent, level + 1);
                }
                out.put(']');
                return;
            }
            bool first = true;
            for (const auto& e : elems) {
                if (!first) out.put(',');
                first = false;
                if (indent > 0) {
                    out.put('\n');
                    write_spaces(out, indent * (level + 1));
                }
                e.dump_rec(out, indent, level + 1);
            }
            if (indent > 0) {
                out.put('\n');
                write_spaces(out, indent * level);
            }
            out.put(']');
            return;
        }
        case Kind::Object: {
            const Members& ms = members();
            if (ms.empty()) {
                out << "{}";
                return;
            }
            out.put('{');
            bool first = true;
            for (const auto& m : ms) {
                if (!first) out.put(',');
                first = false;
                if (indent > 0) {
                    out.put('\n');
                    write_spaces(out, indent * (level + 1));
                }
                out << escape(m.first) << (indent > 0 ? ": " : ":");
                m.second.dump_rec(out, indent, level + 1);
            }
            if (indent > 0) {
                out.put('\n');
                write_spaces(out, indent * level);
            }
            out.put('}');
            return;
        }
    }
    // Each case above returns, so this is reached only for a kind that has no case.
    out << "null";
}

// The newline is added here and not in the recursion, so it appears once; the string overload
// below ends with it too.
void Json::dump(std::ostream& out, int indent) const {
    dump_rec(out, indent, 0);
    out.put('\n');
}

std::string Json::dump(int indent) const {
    std::ostringstream out;
    dump(out, indent);
    return out.str();
}

// On failure value may be left partly filled, so use it only when this returns true. text must not
// live inside value, because the parser reads it by reference while value is being overwritten.
bool Json::parse(const std::string& text, Json& value, std::string& error) {
    error.clear();
    JsonParser parser(text, error);
    return parser.parse_document(value);
}

}  // namespace graphwright
