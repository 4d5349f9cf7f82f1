/*
 * Keeps a registry of named option objects and matches command-line arguments against it. Each
 * option adds itself on construction and removes itself on destruction, so parsing, lookup and
 * help cover whatever options exist at that moment. parseOptions() offers an argument to the
 * options in registration order until one accepts it, and leaves the rest in argv for the caller.
 * Bad values and help requests end in cv_exit(), which throws. Nothing here is locked, so parsing
 * must be finished before other threads read option values.
 */
#include "glucose/Options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "entry/console.h"

namespace Glucose_3_0 {

namespace {

// A function-local static is built on first use, so options defined in other source files can
// register during static initialisation in whatever order those files are initialised. It also
// outlives them, which their destructors need.
std::vector<Option*>& registry() {
    static std::vector<Option*> options;
    return options;
}

const char* usage_help = "USAGE: %s [options] <input-file> <result-output-file>\n\n";
const char* help_prefix = "";

// Returns the text after "-<name>=" when arg has that form, else nullptr.
const char* valueOf(const char* arg, const char* name) {
    if (arg[0] != '-') return nullptr;
    size_t n = std::strlen(name);
    // The test for '=' right after the name keeps an option from matching a longer name that
    // starts the same way. For "-rnd=5" and "rnd", n is 3, arg[4] is '=' and the result points at
    // "5".
    if (std::strncmp(arg + 1, name, n) != 0 || arg[1 + n] != '=') return nullptr;
    return arg + 2 + n;
}

}  // namespace

Option::Option(const char* name_, const char* desc_, const char* cate_, const char* type_)
    : name(name_), description(desc_), category(cate_), type_name(type_) {
    // Only the address is stored: the derived part is not built yet, so no virtual function may be
    // called on it here.
    registry().push_back(this);
}

Option::~Option() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const Option* findOption(const char* name) {
    // With duplicate names, the option registered first is returned.
    for (const Option* o : registry())
        if (std::strcmp(o->name, name) == 0) return o;
    return nullptr;
}

BoolOption::BoolOption(const char* c, const char* n, const char* d, bool v) : Option(n, d, c, "<bool>"), value(v) {}

bool BoolOption::parse(const char* arg) {
    if (arg[0] != '-') return false;
    const char* rest = arg + 1;
    bool v = true;
    // The prefix is removed before the name is compared, so "-no-pre" sets the option "pre" to
    // false. The value changes only once the whole name has matched.
    if (std::strncmp(rest, "no-", 3) == 0) {
        rest += 3;
        v = false;
    }
    if (std::strcmp(rest, name) != 0) return false;
    value = v;
    return true;
}

void BoolOption::help(bool verbose) const {
    cv_eprintf("  -%s, -no-%s", name, name);
    // The name is printed twice, so twice its length is taken off the padding: 5 characters leave
    // 22 blanks. The inner min stops the unsigned subtraction from wrapping for names over 16
    // characters.
    for (size_t i = 0; i < 32 - std::min<size_t>(32, 2 * std::strlen(name)); i++) cv_eprintf(" ");
    cv_eprintf(" (default: %s)\n", value ? "on" : "off");
    if (verbose) cv_eprintf("\n        %s\n\n", description);
}

IntOption::IntOption(const char* c, const char* n, const char* d, int32_t def, IntRange r)
    : Option(n, d, c, "<int32>"), range_(r), value(def) {}

bool IntOption::parse(const char* arg) {
    const char* text = valueOf(arg, name);
    if (text == nullptr) return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good value.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // Without a number the argument counts as unmatched rather than as a bad value, and
    // parseOptions() goes on to the next option.
    if (end == text) return false;
    if (v > range_.end || errno == ERANGE) {
        cv_eprintf("ERROR! value <%s> is too large for option \"%s\".\n", text, name);
        cv_exit(1);
    }
    if (v < range_.begin) {
        cv_eprintf("ERROR! value <%s> is too small for option \"%s\".\n", text, name);
        cv_exit(1);
    }
    // The value was parsed as long long and checked against the int32 range first, so this
    // narrowing loses nothing.
    value = static_cast<int32_t>(v);
    return true;
}

void IntOption::help(bool verbose) const {
    cv_eprintf("  -%-12s = %-8s [", name, type_name);
    if (range_.begin == INT32_MIN)
        cv_eprintf("imin");
    else
        cv_eprintf("%4d", range_.begin);
    cv_eprintf(" .. ");
    if (range_.end == INT32_MAX)
        cv_eprintf("imax");
    else
        cv_eprintf("%4d", range_.end);
    cv_eprintf("] (default: %d)\n", value);
    if (verbose) cv_eprintf("\n        %s\n\n", description);
}

DoubleOption::DoubleOption(const char* c, const char* n, const char* d, double def, DoubleRange r)
    : Option(n, d, c, "<double>"), range_(r), value(def) {}

bool DoubleOption::parse(const char* arg) {
    const char* text = valueOf(arg, name);
    if (text == nullptr) return false;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text) return false;
    // An exclusive end also rejects the bound itself: with a range from 0 to 1 that excludes its
    // end, 1 is too large and 0.99 passes.
    if (v > range_.end || (!range_.end_inclusive && v == range_.end)) {
        cv_eprintf("ERROR! value <%s> is too large for option \"%s\".\n", text, name);
        cv_exit(1);
    }
    if (v < range_.begin || (!range_.begin_inclusive && v == range_.begin)) {
        cv_eprintf("ERROR! value <%s> is too small for option \"%s\".\n", text, name);
        cv_exit(1);
    }
    value = v;
    return true;
}

void DoubleOption::help(bool verbose) const {
    cv_eprintf("  -%-12s = %-8s %c%4.2g .. %4.2g%c (default: %g)\n", name, type_name, range_.begin_inclusive ? '[' : '(',
               range_.begin, range_.end, range_.end_inclusive ? ']' : ')', value);
    if (verbose) cv_eprintf("\n        %s\n\n", description);
}

// A std::string cannot be built from null, so a null default is recorded in value_set instead;
// get() then returns nullptr until parse() stores a text.
StringOption::StringOption(const char* c, const char* n, const char* d, const char* def)
    : Option(n, d, c, "<string>"), value(def ? def : ""), value_set(def != nullptr) {}

bool StringOption::parse(const char* arg) {
    const char* text = valueOf(arg, name);
    if (text == nullptr) return false;
    value = text;
    value_set = true;
    return true;
}

void StringOption::help(bool verbose) const {
    cv_eprintf("  -%-10s = %8s\n", name, type_name);
    if (verbose) cv_eprintf("\n        %s\n\n", description);
}

// Only the pointer is kept, so the text must stay valid until the help is printed.
void setUsageHelp(const char* str) { usage_help = str; }
void setHelpPrefixStr(const char* str) { help_prefix = str; }

void printUsageAndExit(int argc, char** argv, bool verbose) {
    // The usage text is itself the format, with argv[0] as its one argument, so a replacement may
    // hold a single %s.
    if (usage_help != nullptr && argc > 0) cv_eprintf(usage_help, argv[0]);
    // Sorts a copy, because the registry's own order decides which option gets an argument first.
    // The stable sort keeps that order among options of equal category and type.
    std::vector<Option*> sorted = registry();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Option* a, const Option* b) {
        int c = std::strcmp(a->category, b->category);
        return c < 0 || (c == 0 && std::strcmp(a->type_name, b->type_name) < 0);
    });
    const char* previous = "";
    for (const Option* o : sorted) {
        // Sorting has put equal categories side by side, so comparing with the previous one prints
        // each heading once.
        if (std::strcmp(o->category, previous) != 0) cv_eprintf("\n%s OPTIONS:\n\n", o->category);
        previous = o->category;
        o->help(verbose);
    }
    cv_eprintf("\nHELP OPTIONS:\n\n");
    cv_eprintf("  --%shelp        Print help message.\n", help_prefix);
    cv_eprintf("  --%shelp-verb   Print verbose help message.\n", help_prefix);
    cv_eprintf("\n");
    cv_exit(0);
}

void parseOptions(int& argc, char** argv, bool strict) {
    // Slot 0, the program name, stays. kept never exceeds i, so compacting in place overwrites no
    // unread argument: {prog, -rnd=5, in.cnf} becomes {prog, in.cnf} with argc 2 when an option
    // "rnd" accepts the 5.
    int kept = 1;
    for (int i = 1; i < argc; i++) {
        const char* arg = argv[i];
        std::string help = std::string("--") + help_prefix + "help";
        if (help == arg) printUsageAndExit(argc, argv, false);
        if (help + "-verb" == arg) printUsageAndExit(argc, argv, true);
        bool matched = false;
        for (Option* o : registry())
            if (o->parse(arg)) {
                matched = true;
                break;
            }
        if (matched) continue;
        // Outside strict mode an unknown flag is kept like a file name, for the caller to
        // interpret.
        if (strict && arg[0] == '-') {
            cv_eprintf("ERROR! Unknown flag \"%s\". Use '--%shelp' for help.\n", arg, help_prefix);
            cv_exit(1);
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
}

}  // namespace Glucose_3_0
