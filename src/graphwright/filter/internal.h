// Pieces shared by the classifier's sources; not part of its public face.
#pragma once

#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "graphwright/dimacs.h"
#include "graphwright/filter/classifier.h"

namespace graphwright {

// The formula and the lookup sets that the rule predicates consult.
struct RuleScope {
    const DimacsFormula* formula = nullptr;
    // raw name -> variable; views into formula->names
    std::unordered_map<std::string_view, std::int32_t> name_map;
    // KConfigReader only: names of non-Boolean options (NB)
    std::unordered_set<std::string_view> nb;

    bool has_name(std::string_view name) const { return !name.empty() && name_map.count(name) != 0; }
};

namespace filter_detail {

inline bool starts_with(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}
inline bool ends_with(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_word_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c) || c == '_';
}
// The whole of `s` from `from` on is one or more digits.
inline bool digits_to_end(std::string_view s, std::size_t from) {
    if (from >= s.size()) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (!is_digit(s[i])) return false;
    return true;
}
// prefix followed by one or more digits and nothing else ("k!12", "CHOICE_3", "ART_7").
inline bool prefix_digits(std::string_view s, std::string_view prefix) {
    return starts_with(s, prefix) && digits_to_end(s, prefix.size());
}
inline bool only_word_chars(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!is_word_char(c)) return false;
    return true;
}
// "aux_", digits, then nothing or "_" and anything.
inline bool is_aux_name(std::string_view s) {
    if (!starts_with(s, "aux_")) return false;
    std::size_t i = 4;
    while (i < s.size() && is_digit(s[i])) ++i;
    if (i == 4) return false;
    return i == s.size() || s[i] == '_';
}
// Longer than and ending in "_xor", "_or" or "_alt".
inline bool is_group_name(std::string_view s) {
    for (std::string_view suffix : {std::string_view("_xor"), std::string_view("_or"), std::string_view("_alt")})
        if (s.size() > suffix.size() && ends_with(s, suffix)) return true;
    return false;
}

// The rule list of a profile: the reserved-comment rules, then the profile's own.
const std::vector<ProfileRule>& rules_for(Translator profile);

// The suffix that names the module variable of tristate option X: "_MODULE", in LVAT "_m".
std::string_view module_suffix(Translator profile);

// KConfigReader value variable: the option name P found by splitting from the last "_"
// leftwards; empty when the name is no value variable.
std::string_view kconfigreader_value_option(const RuleScope& scope, std::string_view name);

// Names that collide after normalisation go back to their raw names; returns the warning
// (empty when nothing collided).
std::string resolve_collisions(const DimacsFormula& formula, Classification& classification);

// A user's pattern, compiled once, searched in names without deep recursion.
class NamePattern {
public:
    // Empty on success, else the description of the fault.
    std::string compile(const std::string& pattern);
    // True when the pattern is found somewhere in `name`. Sets `error` (and returns false)
    // when the name cannot be matched safely.
    bool found_in(const std::string& name, std::string& error) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    std::regex search_;    // whole-name match of "anything, the pattern, anything"
    bool linear_ = false;  // matched by the non-recursive (polynomial) executor
};

// Longest name matched by the recursive executor (patterns with back-references).
constexpr std::size_t kMaxRecursiveMatchLength = 2000;
constexpr std::size_t kMaxPatternLength = 10000;
constexpr int kMaxPatternNesting = 200;

}  // namespace filter_detail
}  // namespace graphwright
