// The engine's JSON document: builds run summaries and command reports, prints them in one
// fixed layout, and parses a summary back. Objects keep their members in insertion order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace graphwright {

class Json {
public:
    enum class Kind : std::int32_t {
        Null = 0,
        Bool = 1,
        Int = 2,
        Number = 3,
        String = 4,
        Array = 5,
        Object = 6
    };

    using Member = std::pair<std::string, Json>;
    // Block sequences: references to elements stay valid while elements are appended.
    using Items = std::deque<Json>;
    using Members = std::deque<Member>;

    // Nesting deeper than this is refused by parse, so hostile input cannot exhaust the stack.
    static constexpr int kMaxParseDepth = 512;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool b) : kind(Kind::Bool), boolean(b) {}
    Json(int v) : kind(Kind::Int), integer(v) {}
    Json(unsigned v) : kind(Kind::Int), integer(static_cast<std::int64_t>(v)) {}
    Json(long v) : kind(Kind::Int), integer(static_cast<std::int64_t>(v)) {}
    Json(unsigned long v) : kind(Kind::Int), integer(static_cast<std::int64_t>(v)) {}
    Json(long long v) : kind(Kind::Int), integer(static_cast<std::int64_t>(v)) {}
    Json(unsigned long long v) : kind(Kind::Int), integer(static_cast<std::int64_t>(v)) {}
    Json(double v) : kind(Kind::Number), number(v) {}
    Json(const char* s) : kind(Kind::String), text(s ? s : "") {}
    Json(const std::string& s) : kind(Kind::String), text(s) {}
    Json(std::string&& s) : kind(Kind::String), text(std::move(s)) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json array();
    static Json object();
    static Json array_of(const std::vector<std::string>& values);
    static Json array_of(std::initializer_list<std::string> values);

    // Appends to the array (a Null or any non-array value becomes an empty array first);
    // the returned reference stays valid while more elements are appended.
    Json& push(Json value);
    // The member `key`, appended as Null when absent (a non-object becomes an empty object).
    Json& operator[](const std::string& key);
    // The member's value, or nullptr when this is not an object or has no such key.
    const Json* find(const std::string& key) const;
    Json* find(const std::string& key);

    const Items& items() const;
    const Members& members() const;
    // Number of elements or members; 0 for scalars.
    std::size_t size() const;

    bool is_null() const { return kind == Kind::Null; }
    bool is_object() const { return kind == Kind::Object; }
    bool is_array() const { return kind == Kind::Array; }
    bool is_string() const { return kind == Kind::String; }
    // Int or Number.
    bool is_numeric() const { return kind == Kind::Int || kind == Kind::Number; }
    // Int or Number as a double (0 for anything else).
    double as_double() const;
    // Int, or a Number truncated toward zero (0 for anything else).
    std::int64_t as_int() const;

    // Writes the value followed by "\n"; `indent` spaces per level, 0 for compact output.
    void dump(std::ostream& out, int indent = 2) const;
    std::string dump(int indent = 2) const;

    // The JSON string literal of `s`, quotes included; invalid UTF-8 bytes become \ufffd.
    static std::string escape(const std::string& s);
    static bool valid_utf8(const std::string& s);

    // False with `error` set on bad input (then `value` may hold a partial tree); never throws
    // for bad input.
    static bool parse(const std::string& text, Json& value, std::string& error);

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    double number = 0.0;
    std::string text;

private:
    friend class JsonParser;

    void dump_rec(std::ostream& out, int indent, int level) const;
    void reset_storage();

    std::unique_ptr<Items> array_;
    std::unique_ptr<Members> object_;
};

}  // namespace graphwright
