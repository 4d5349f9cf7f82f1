// Keep and drop patterns of the user. std::regex matches recursively, one stack frame per
// character or more, so an ordinary pattern over a very long name, or a deeply nested
// pattern, can overflow the stack. Patterns are therefore bounded in length and nesting,
// and matched (where the library allows it) by its polynomial executor as a whole-name
// match of "anything, the pattern, anything", which recurses only as deep as the pattern
// and needs time linear in the name.
#include <string>

#include "graphwright/filter/internal.h"

namespace graphwright {
namespace filter_detail {

namespace {

// Deepest nesting of groups, ignoring escaped characters and bracket expressions.
int group_nesting(const std::string& p) {
    int depth = 0, deepest = 0;
    bool in_class = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '\\') {
            ++i;
        } else if (in_class) {
            if (c == ']') in_class = false;
        } else if (c == '[') {
            in_class = true;
        } else if (c == '(') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ')') {
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

std::string shorten(const std::string& s) {
    return s.size() <= 40 ? s : s.substr(0, 40) + "...";
}

}  // namespace

std::string NamePattern::compile(const std::string& pattern) {
    text_ = pattern;
    if (pattern.size() > kMaxPatternLength)
        return "the pattern '" + shorten(pattern) + "' has " + std::to_string(pattern.size()) +
               " characters, more than the " + std::to_string(kMaxPatternLength) + " accepted";
    if (group_nesting(pattern) > kMaxPatternNesting)
        return "the pattern '" + shorten(pattern) + "' nests groups more than " + std::to_string(kMaxPatternNesting) +
               " levels deep";
    try {
        // Compiled alone first: only a pattern that is valid by itself may be wrapped.
        std::regex alone(pattern, std::regex::ECMAScript);
        (void)alone;
    } catch (const std::regex_error& e) {
        return e.what();
    }
    const std::string wrapped = "[\\s\\S]*(?:" + pattern + ")[\\s\\S]*";
#if defined(__GLIBCXX__)
    try {
        search_ = std::regex(wrapped, std::regex::ECMAScript | std::regex_constants::__polynomial);
        linear_ = true;
        return {};
    } catch (const std::regex_error&) {
        // back-references need the recursive executor
    }
#endif
    try {
        search_ = std::regex(wrapped, std::regex::ECMAScript);
        linear_ = false;
    } catch (const std::regex_error& e) {
        return e.what();
    }
    return {};
}

bool NamePattern::found_in(const std::string& name, std::string& error) const {
    if (!linear_ && name.size() > kMaxRecursiveMatchLength) {
        error = "the name '" + shorten(name) + "' has " + std::to_string(name.size()) +
                " characters, too many to be matched against the pattern '" + shorten(text_) +
                "' (at most " + std::to_string(kMaxRecursiveMatchLength) +
                " with a pattern that uses back-references). Remove the back-reference from the pattern";
        return false;
    }
    try {
        return std::regex_match(name, search_);
    } catch (const std::regex_error& e) {
        error = std::string("the pattern '") + shorten(text_) + "' could not be matched against '" + shorten(name) +
                "': " + e.what();
        return false;
    }
}

}  // namespace filter_detail
}  // namespace graphwright
