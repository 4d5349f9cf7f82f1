// Command-line handling of check, expand, explain and diff: arguments in, a readable report
// (or the JSON) out, and the command's exit code back to main().
#include "commands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "entry/console.h"
#include "graphwright/api.h"
#include "graphwright/json.h"

namespace {

using graphwright::Json;

// A table of command descriptions drives the whole path: run_command looks up the word, parse
// sorts the remaining words into options and positional arguments by that row, and the count of
// prefixes is checked before anything runs. run_report then calls the library function of the
// command and hands the JSON it returns either to dump or to a printer for readable text. Readable
// output is gathered in a buffer and filtered before it reaches the console, while JSON is written
// directly. Usage errors give exit code 1; otherwise the code comes from the library call or a
// failed rename file.
constexpr int kUsageError = 1;
// Reasons listed in the readable form of explain; the JSON has them all.
constexpr std::size_t kShownReasons = 10;
// Seconds that explain --why spends on minimising at most, unless told otherwise.
constexpr double kDefaultTimeLimit = 60.0;
// The upper bound quoted in the error message for --time-limit; change both together.
constexpr double kMaxTimeLimit = 1e6;

// One option a command accepts. The number of values steers how many words parse consumes, and
// metavar appears in its error messages. short_name must not be null, because its first character
// is read.
struct OptionRow {
    const char* name;
    const char* short_name;  // "" when none
    int values;              // number of words that follow
    const char* metavar;
};

// All that the generic code knows about a command: lookup, parsing, help and the argument count
// read this row. A new command needs a row here and a branch in run_report, where whatever is not
// check, expand or explain is run as diff.
struct CommandSpec {
    const char* word;
    int prefixes;  // positional arguments
    const char* usage;
    const char* summary;
    std::vector<OptionRow> options;
};

const std::vector<CommandSpec>& command_specs() {
    // Built on the first call and kept for the life of the program, which find_command relies on
    // when it returns a pointer into the table.
    static const std::vector<CommandSpec> specs = {
        {"check", 1,
         "kestrel check <prefix> [--no-fail-on-check] [--max-matrix-memory GB] [--json]",
         "Checks that the graphs of an earlier run obey the laws of requires and excludes.",
         {{"--no-fail-on-check", "", 0, ""},
          {"--max-matrix-memory", "", 1, "GB"},
          {"--json", "", 0, ""}}},
        {"expand", 1, "kestrel expand <prefix> [-o DIR]",
         "Rebuilds the requires, excludes and at-least-one graphs from the minimal form.",
         {{"--output", "-o", 1, "DIR"}}},
        {"explain", 1,
         "kestrel explain <prefix> (--requires A B | --conflict A B | --dead A | --core A) [--why] "
         "[--time-limit S] [--json]",
         "Tells whether A requires B, A and B exclude each other, A is dead or A is core, and why: from the\n"
         "graphs as a chain of requirements, or with --why as a minimal set of the model's constraints\n"
         "(UVL lines, DIMACS clauses) that forces it, or else a configuration against it. --dead and\n"
         "--core always answer as --why does. --time-limit (default 60 seconds) ends the minimisation\n"
         "early; the answer then says that its set may not be minimal. --why reads the model again from\n"
         "the path that generate was given, so run it from the directory generate ran in.",
         {{"--conflict", "", 2, "A B"},
          {"--requires", "", 2, "A B"},
          {"--dead", "", 1, "A"},
          {"--core", "", 1, "A"},
          {"--why", "", 0, ""},
          {"--time-limit", "", 1, "S"},
          {"--json", "", 0, ""}}},
        {"diff", 2, "kestrel diff <old_prefix> <new_prefix> [-o DIR] [--rename FILE]",
         "Compares the outputs of two runs: options, states and links gained or lost.",
         {{"--output", "-o", 1, "DIR"}, {"--rename", "", 1, "FILE"}}},
    };
    return specs;
}

// Exact match on the command word; the result is null for an unknown word, and is_command uses
// just that.
const CommandSpec* find_command(const std::string& word) {
    for (const CommandSpec& spec : command_specs()) {
        if (word == spec.word) return &spec;
    }
    return nullptr;
}

// The outcome of parse for one command line. Options are filed under their long name even when the
// short form was typed, so later code asks for --output and also finds -o.
struct ParsedArgs {
    bool help = false;
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> options;  // by long name
    std::vector<std::string> order;                            // long names as given

    // Presence is tested by key, because an option without values is stored with an empty list.
    bool has(const std::string& name) const { return options.count(name) != 0; }
    // at() throws if the option or the position is missing, so callers check has() first or know
    // the number of values from the table.
    const std::string& value(const std::string& name, std::size_t i = 0) const {
        return options.at(name).at(i);
    }
};

bool parse(const CommandSpec& spec, const std::vector<std::string>& args, ParsedArgs& parsed,
           std::string& error) {
    // Starts at word 1, as word 0 is the command itself. The first error ends parsing with a
    // message in error, and what was parsed up to then is not used by the caller.
    bool options_done = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty word count as positional arguments, as does everything after
        // "--", which allows a prefix that begins with a dash.
        if (options_done || arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_done = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after a help request, so an unknown option in the same line is still
            // reported as an error instead of the help.
            parsed.help = true;
            continue;
        }
        std::string name = arg;
        std::string inline_value;
        bool has_inline = false;
        const std::size_t eq = arg.find('=');
        // The form with "=" is split for long options only: --output=dir gives the name --output
        // and the value dir. "-o=dir" stays whole and is then rejected as unknown.
        if (arg.compare(0, 2, "--") == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inline_value = arg.substr(eq + 1);
            has_inline = true;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& r : spec.options) {
            if (name == r.name || (r.short_name[0] != '\0' && name == r.short_name)) row = &r;
        }
        if (!row) {
            error = "unknown option '" + name + "'. Run 'kestrel --help' for the list of options.";
            return false;
        }
        std::vector<std::string> values;
        // The number of values decides the form: none forbids "=", one allows either form, and two
        // must follow as separate words because "=" could carry just one of them.
        if (row->values == 0) {
            if (has_inline) {
                error = "option " + std::string(row->name) + " takes no value; write it without '=" +
                        inline_value + "'.";
                return false;
            }
        } else if (has_inline && row->values == 1) {
            values.push_back(inline_value);
        } else if (has_inline) {
            error = "option " + std::string(row->name) + " takes " + std::to_string(row->values) +
                    " values (" + row->metavar + "); write them after the option, without '='.";
            return false;
        } else {
            // Checks that enough words are left before taking them. In "explain m --requires A"
            // there are 4 words and i is 2, so 2 + 2 >= 4 is an error; with B added there are 5,
            // and words 3 and 4 are taken.
            if (i + static_cast<std::size_t>(row->values) >= args.size()) {
                error = "option " + std::string(row->name) + " needs " +
                        (row->values == 1 ? std::string("a value") : std::to_string(row->values) + " values") +
                        " (" + row->metavar + ").";
                return false;
            }
            // The words are taken as they stand, even with a leading dash, and moving i past them
            // keeps them from being parsed again.
            for (int k = 0; k < row->values; ++k) values.push_back(args[++i]);
        }
        parsed.options[row->name] = values;  // a repeated option: the last one counts
        parsed.order.push_back(row->name);
    }
    return true;
}

std::string usage_line(const CommandSpec& spec) { return std::string("Usage: ") + spec.usage; }

// The summary and usage text come from the table; the closing note on prefixes is shared by the
// commands.
void print_help(const CommandSpec& spec, std::ostream& out) {
    out << usage_line(spec) << "\n" << spec.summary << "\n"
        << "A prefix is the path of the output files of a generate run without their suffix, "
           "e.g. out/model.\n";
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Joins the text of the array's items: a and b with the separator ", " and quoting become 'a',
// 'b'. An empty array gives an empty string.
std::string joined(const Json& array, const char* separator, bool quote) {
    std::string text;
    for (const Json& item : array.items()) {
        if (!text.empty()) text += separator;
        text += quote ? quoted(item.text) : item.text;
    }
    return text;
}

// A missing key reads as false, so the printers need not distinguish an absent flag from a
// negative one.
bool flag(const Json& object, const char* key) {
    const Json* value = object.find(key);
    return value && value->boolean;
}

// A missing count reads as 0. Where absence has a meaning of its own, as with at-least-one edges,
// the printers test the key first.
long long count(const Json& object, const char* key) {
    const Json* value = object.find(key);
    return value ? value->as_int() : 0;
}

// Fixed number of decimals: 0.5 with 4 digits becomes 0.5000. snprintf cuts off whatever exceeds
// the buffer.
std::string number_text(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    return buffer;
}

// Prints a header with the sizes, then one line per law, then the verdict. The prefix must be
// present; the method, the results and the parts of an entry are optional.
void print_check(const Json& report, std::ostream& out) {
    out << "Checked " << quoted(report.find("prefix")->text) << ": " << count(report, "vertices")
        << " vertices, " << count(report, "arcs") << " requires arcs, " << count(report, "edges")
        << " excludes edges";
    if (report.find("atleastone_edges")) {
        out << ", " << count(report, "atleastone_edges") << " at-least-one edges";
    }
    if (const Json* method = report.find("method")) out << " (method: " << method->text << ")";
    out << "\n";
    std::string failed;
    if (const Json* results = report.find("results")) {
        for (const Json& entry : results->items()) {
            const Json* id = entry.find("id");
            const Json* description = entry.find("description");
            const std::string id_text = id ? id->text : "?";
            const std::string what = description ? description->text : "";
            // Three outcomes share this key: absent means that the law does not apply, true that
            // it holds, false that it was violated. The test for absence has to come first.
            const Json* passed = entry.find("passed");
            if (!passed) {
                out << "  " << id_text << "  not applicable  " << what << "\n";
                continue;
            }
            if (passed->boolean) {
                out << "  " << id_text << "  passed          " << what << "\n";
                continue;
            }
            // Collects the ids of failed laws for the closing line, such as "a, b", while the
            // details are printed at once.
            if (!failed.empty()) failed += ", ";
            failed += id_text;
            out << "  " << id_text << "  FAILED          " << what << " ("
                << count(entry, "violations") << " violations)\n";
            if (const Json* examples = entry.find("examples")) {
                for (const Json& example : examples->items()) out << "      " << example.text << "\n";
            }
        }
    }
    // The verdict is the report's own overall flag and is not recomputed from the entries above.
    if (flag(report, "passed")) {
        out << "All checks passed.\n";
    } else {
        out << "Failed checks: " << failed << ".\n";
    }
}

// The prefix is passed in separately, as typed by the user; the sizes and the list of written
// files come from the report.
void print_expand(const Json& report, std::ostream& out, const std::string& prefix) {
    out << "Expanded " << quoted(prefix) << ": " << count(report, "vertices") << " vertices, "
        << count(report, "arcs") << " requires arcs, " << count(report, "edges")
        << " excludes edges";
    if (report.find("atleastone_edges")) {
        out << ", " << count(report, "atleastone_edges") << " at-least-one edges";
    }
    out << ".\n";
    if (const Json* files = report.find("files")) {
        for (const Json& file : files->items()) out << "  wrote " << file.text << "\n";
    }
}

// Handles the two questions that are answered from the graphs, requires and otherwise mutual
// exclusion. A negative answer is one line; a positive one adds the grounds found in the result,
// and those that are absent are left out.
void print_explain(const Json& result, std::ostream& out) {
    const std::string a = quoted(result.find("a")->text);
    const std::string b = quoted(result.find("b")->text);
    const bool holds = flag(result, "holds");
    if (result.find("kind")->text == "requires") {
        out << a << " requires " << b << ": " << (holds ? "yes" : "no") << "\n";
        if (!holds) return;
        if (flag(result, "same_atomic_set")) {
            out << "  Both are in one atomic set: they are always selected together.\n";
        }
        if (const Json* chain = result.find("chain")) {
            out << "  Chain of requirements: " << joined(*chain, " -> ", false);
            // The chain names sets by their first option; say where b stands.
            if (chain->size() > 0 && chain->items().back().text != result.find("b")->text) {
                out << " (\xE2\x89\xA1 " << result.find("b")->text << ")";
            }
            out << "\n";
            out << "  " << (flag(result, "in_skeleton") ? "A direct arc of the skeleton."
                                                         : "Derived through the chain, not a direct arc of the skeleton.")
                << "\n";
        }
        if (const Json* via = result.find("via_atleastone")) {
            std::size_t shown = 0;
            for (const Json& x : via->items()) {
                // The test precedes the increment, so ten entries are printed and the eleventh
                // triggers the notice: with 12 entries it says 2 more, with exactly 10 it does not
                // appear.
                if (shown++ == kShownReasons) {
                    out << "  ... and " << via->size() - kShownReasons
                        << " more such options (--json lists them all).\n";
                    break;
                }
                // The two facts together give the requirement: selecting a rules out x, and since
                // one of x and b must be selected, b follows.
                out << "  Also because " << a << " excludes " << quoted(x.text) << ", and one of "
                    << quoted(x.text) << " and " << b << " must be selected.\n";
            }
        }
        return;
    }
    out << a << " and " << b << " exclude each other: " << (holds ? "yes" : "no") << "\n";
    if (!holds) return;
    out << "  " << (flag(result, "primitive") ? "A primitive conflict."
                                              : "Inherited from other conflicts.")
        << "\n";
    if (const Json* origins = result.find("origins")) {
        std::size_t shown = 0;
        for (const Json& origin : origins->items()) {
            // Same limit and the same counting as for the at-least-one reasons above.
            if (shown++ == kShownReasons) {
                out << "  ... and " << origins->size() - kShownReasons
                    << " more origins (--json lists them all).\n";
                break;
            }
            const Json& conflict = *origin.find("conflict");
            // The sentence below indexes two names, so an entry that is not a pair is passed over.
            if (conflict.size() != 2) continue;
            out << "  " << quoted(conflict.items()[0].text) << " and "
                << quoted(conflict.items()[1].text) << " exclude each other primitively; "
                << joined(*origin.find("chain_a"), " -> ", false) << " leads to the first, "
                << joined(*origin.find("chain_b"), " -> ", false) << " to the second.\n";
        }
    }
}

// Longest name or model text shown on the console.
constexpr std::size_t kShownText = 300;

std::string shown(const std::string& text) { return cv::printable(text, kShownText); }

// Writes a clause as alternatives, A | B | C, with each literal filtered and shortened on its own.
// An empty clause gives an empty string.
std::string clause_text(const Json& clause) {
    std::string text;
    for (const Json& literal : clause.items()) text += (text.empty() ? "" : " | ") + shown(literal.text);
    return text;
}

// Prints the answer of explain_why. One pair of phrases is prepared per kind, the fact itself and
// the wording for a configuration against it, so the code after that is the same for the four
// kinds. A negative answer shows a counterexample, a positive one the constraints that force the
// fact.
void print_why(const Json& result, std::ostream& out) {
    const std::string kind = result.find("kind")->text;
    const std::string a = quoted(shown(result.find("a")->text));
    // b exists for the kinds with two options; for dead and core the key may be absent and the
    // string stays empty.
    const std::string b = result.find("b") ? quoted(shown(result.find("b")->text)) : std::string();
    const bool holds = flag(result, "holds");
    std::string fact, against;
    if (kind == "requires") {
        fact = a + " requires " + b;
        against = "with " + a + " but not " + b;
    } else if (kind == "conflict") {
        fact = a + " and " + b + " exclude each other";
        against = "with both " + a + " and " + b;
    } else if (kind == "dead") {
        fact = a + " is dead (never selected)";
        against = "with " + a;
    } else {
        fact = a + " is core (always selected)";
        against = "without " + a;
    }
    out << fact << ": " << (holds ? "yes" : "no") << "\n";
    if (!holds) {
        std::string values;
        // Each member is an option name with a boolean: A true and B false read as 'A' selected,
        // 'B' not selected.
        for (const auto& option : result.find("counterexample")->members()) {
            values += (values.empty() ? "" : ", ") + quoted(shown(option.first)) +
                      (option.second.boolean ? " selected" : " not selected");
        }
        out << "  A configuration of " << quoted(shown(result.find("model")->text)) << " " << against
            << " exists: " << values << ".\n";
        return;
    }
    const Json& clauses = *result.find("clauses");
    const bool uvl = result.find("format")->text == "uvl";
    out << "  " << (uvl ? "These parts of " : "These clauses of ") << quoted(shown(result.find("model")->text))
        << " force it";
    // Minimal is claimed only when the result says so. If the search was cut short the set still
    // forces the fact, but may hold more than is needed.
    if (flag(result, "minimal")) {
        out << "; without any one of them it would not hold";
    } else {
        out << "; the time limit ended the search for a smaller set, so some of them may not be needed";
    }
    // An empty set is a proper answer: the fact then follows without any constraint of the model.
    out << (clauses.size() == 0 ? " (none: it holds by the question alone).\n" : ":\n");
    for (const Json& entry : clauses.items()) {
        out << "  line " << count(entry, "line") << ": ";
        // For a DIMACS model an entry is a line and its clause. The UVL cases below read other
        // keys, so this branch must leave the iteration first.
        if (!uvl) {
            out << clause_text(*entry.find("clause")) << "\n";
            continue;
        }
        // The source key selects the wording: a cross-tree constraint, the root, a child under its
        // parent, or else a group. The parent is optional because a constraint or the root need
        // not have one.
        const std::string source = entry.find("source")->text;
        const std::string text = shown(entry.find("text")->text);
        const std::string parent = entry.find("parent") ? quoted(shown(entry.find("parent")->text)) : "";
        if (source == "constraint") {
            out << "constraint " << text << "\n";
            continue;
        }
        if (source == "root") {
            out << quoted(text) << " is the root feature\n";
            continue;
        }
        if (source == "child") {
            out << quoted(text) << " is a child of " << parent << "\n";
            continue;
        }
        // A group line can stand for several clauses; they are listed after the colon and
        // separated by semicolons.
        out << text << " group under " << parent << ":";
        const char* separator = " ";
        for (const Json& clause : entry.find("clauses")->items()) {
            out << separator << clause_text(clause);
            separator = "; ";
        }
        out << "\n";
    }
}

// Prints the totals of a comparison. Most keys are read without a test for their presence, so the
// summary must contain the options, the state moves and the graphs; the correlation and the report
// path may be missing.
void print_diff(const Json& summary, std::ostream& out) {
    const Json& options = *summary.find("options");
    out << "Compared " << quoted(summary.find("old")->text) << " with "
        << quoted(summary.find("new")->text) << ": " << count(options, "kept") << " options kept, "
        << count(options, "added") << " added, " << count(options, "removed") << " removed.\n";
    const long long renames = count(summary, "renames");
    if (renames > 0) {
        const Json& unused = *summary.find("renames_unused");
        out << "Renames: " << renames << " given";
        // Renames whose old name did not occur in the old run are listed, since a typing error in
        // the rename file would otherwise go unnoticed.
        if (unused.size() > 0) {
            out << "; not options of the old run: " << joined(unused, ", ", true);
        }
        out << ".\n";
    }
    const Json& moves = *summary.find("state_moves");
    if (moves.size() == 0) {
        out << "State changes: none.\n";
    } else {
        out << "State changes:";
        bool first = true;
        for (const auto& move : moves.members()) {
            out << (first ? " " : ", ") << move.first << " " << move.second.as_int();
            first = false;
        }
        out << ".\n";
    }
    for (const auto& graph : summary.find("graphs")->members()) {
        const Json& g = graph.second;
        out << "  " << graph.first << ": " << count(g, "old_links") << " -> " << count(g, "new_links")
            << " links, " << count(g, "gained") << " gained, " << count(g, "lost")
            << " lost, Jaccard index " << number_text(g.find("jaccard")->as_double(), 4) << "\n";
    }
    // The correlation can be absent or not a number, and both are shown as "not defined".
    const Json* rho = summary.find("in_degree_spearman");
    out << "Rank correlation of the requires in-degrees (Spearman): "
        << (rho && rho->is_numeric() ? number_text(rho->as_double(), 4) : std::string("not defined"))
        << "\n";
    if (const Json* report = summary.find("report")) out << "Summary: " << report->text << "\n";
}

// Accepts the text only if strtod consumes all of it, so "2.5" passes while "2.5GB" and the empty
// string do not. errno is cleared first because strtod sets it on overflow but does not reset it.
// The value may be overwritten even on failure.
bool parse_number(const std::string& text, double& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}

// Messages quote names, paths and arguments: shown through cv::printable.
int fail(std::ostream& err, int code, const std::string& message) {
    // Also the normal way out: an empty message prints nothing and the code is passed through, so
    // a command that succeeded ends here with 0.
    if (!message.empty()) err << "Error: " << cv::printable(message) << "\n";
    return code;
}

// For mistakes in the command line, which share one exit code whatever the command.
int usage_error(std::ostream& err, const std::string& message) {
    err << "Error: " << cv::printable(message) << "\n";
    return kUsageError;
}

// JSON goes to `out` as it is (it escapes its own text); the readable reports go to `readable`.
int run_report(const CommandSpec& spec, const ParsedArgs& args, std::ostream& out, std::ostream& readable,
               std::ostream& err) {
    const std::string word = spec.word;
    const bool json = args.has("--json");
    int code = 0;
    std::string message;

    if (word == "check") {
        // The limit in gigabytes that is passed on when the option is not given.
        double gb = 2.0;
        if (args.has("--max-matrix-memory") && !parse_number(args.value("--max-matrix-memory"), gb)) {
            return usage_error(err, "invalid value '" + args.value("--max-matrix-memory") +
                                        "' for --max-matrix-memory (expected GB).");
        }
        const Json report = graphwright::check(args.positional[0], code, message, gb,
                                               !args.has("--no-fail-on-check"));
        // The report is printed whatever the code is, so a failing check can show its findings and
        // still return its code below.
        if (!report.is_null()) {
            if (json) {
                report.dump(out, 2);
            } else {
                print_check(report, readable);
            }
        }
        return fail(err, code, message);
    }
    if (word == "expand") {
        // Without --output an empty directory name is handed to the library.
        const std::string dir = args.has("--output") ? args.value("--output") : "";
        const Json report = graphwright::expand(args.positional[0], dir, code, message);
        if (!report.is_null()) print_expand(report, readable, args.positional[0]);
        return fail(err, code, message);
    }
    if (word == "explain") {
        std::vector<std::string> given;
        // Collects which questions were asked; exactly one is allowed. Giving the same option
        // twice counts once, with the values of the last.
        for (const char* option : {"--requires", "--conflict", "--dead", "--core"})
            if (args.has(option)) given.push_back(option);
        if (given.size() != 1) {
            return usage_error(err, std::string(given.empty() ? "explain needs one of --requires A B, --conflict A B, "
                                                                "--dead A and --core A."
                                                              : "give only one of --requires, --conflict, --dead "
                                                                "and --core.") +
                                        " " + usage_line(spec));
        }
        const std::string& option = given[0];
        // The option without its two dashes is the kind: --requires becomes requires. The library
        // calls and print_why use these words, so renaming an option changes them too.
        const std::string kind = option.substr(2);
        const std::string b = args.options.at(option).size() > 1 ? args.value(option, 1) : std::string();
        Json result;
        // Dead and core have no answer from the graphs on this path, so they go to explain_why
        // even without --why. The time limit is read in this branch alone; elsewhere it is
        // accepted and has no effect.
        if (args.has("--why") || kind == "dead" || kind == "core") {
            double seconds = kDefaultTimeLimit;
            // strtod also accepts "nan" and "inf". The negated comparison rejects NaN, for which
            // every ordered comparison is false, and the upper bound rejects infinity.
            if (args.has("--time-limit") &&
                (!parse_number(args.value("--time-limit"), seconds) || !(seconds > 0) || seconds > kMaxTimeLimit)) {
                return usage_error(err, "invalid value '" + args.value("--time-limit") +
                                            "' for --time-limit (expected seconds, above 0 and at most 1e6).");
            }
            result = graphwright::explain_why(args.positional[0], kind, args.value(option, 0), b, seconds, code,
                                              message);
            if (!result.is_null() && !json) print_why(result, readable);
        } else {
            result = graphwright::explain(args.positional[0], args.value(option, 0), b, kind, code, message);
            if (!result.is_null() && !json) print_explain(result, readable);
        }
        if (!result.is_null() && json) result.dump(out, 2);
        return fail(err, code, message);
    }
    // diff
    graphwright::Renames renames;
    // Whatever reaches this point is diff. The rename file is read before the comparison starts,
    // and a failure ends the command with code 2; without the option the renames stay empty.
    if (args.has("--rename") && !graphwright::read_renames(args.value("--rename"), renames, message)) {
        return fail(err, 2, message);
    }
    const std::string dir = args.has("--output") ? args.value("--output") : "";
    const Json summary =
        graphwright::diff(args.positional[0], args.positional[1], renames, dir, code, message);
    if (!summary.is_null()) print_diff(summary, readable);
    return fail(err, code, message);
}

int run_parsed(const CommandSpec& spec, const ParsedArgs& args, std::ostream& out, std::ostream& err) {
    // The reports show names and paths from the files: a damaged or hostile file must not
    // drive the terminal.
    std::ostringstream readable, errors;
    // run_report writes JSON straight to out and readable text to the buffer, one or the other for
    // a given command, so the two do not mix. Its error messages were already filtered when they
    // were built and are copied unchanged.
    const int code = run_report(spec, args, out, readable, errors);
    out << cv::printable_lines(readable.str());
    err << errors.str();
    return code;
}

}  // namespace

bool is_command(const std::string& word) { return find_command(word) != nullptr; }

// Works on any pair of streams. The order matters: the word is looked up first, since parsing
// needs its row, and the number of positional arguments is checked before run_parsed, because
// run_report indexes them without a test.
int run_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CommandSpec* spec = args.empty() ? nullptr : find_command(args[0]);
    if (!spec) {
        return usage_error(err, "unknown command '" + (args.empty() ? std::string() : args[0]) +
                                    "'. The commands are check, expand, explain and diff.");
    }
    ParsedArgs parsed;
    std::string error;
    if (!parse(*spec, args, parsed, error)) return usage_error(err, error);
    // Help is answered before the arguments are counted, so "check --help" works without a prefix.
    if (parsed.help) {
        print_help(*spec, out);
        return 0;
    }
    const std::size_t wanted = static_cast<std::size_t>(spec->prefixes);
    if (parsed.positional.size() < wanted) {
        return usage_error(err, std::string(spec->word) + " needs " +
                                    (wanted == 1 ? "an output prefix" : "two output prefixes") +
                                    " (the path of the output files without their suffix, e.g. "
                                    "out/model). " + usage_line(*spec));
    }
    // Names the first surplus word, which stands at index wanted: for check with two prefixes that
    // is the second.
    if (parsed.positional.size() > wanted) {
        return usage_error(err, "unexpected argument '" + parsed.positional[wanted] + "'. " +
                                    usage_line(*spec));
    }
    return run_parsed(*spec, parsed, out, err);
}

// The form for the real console; both streams are flushed so that the text is out before the code
// is returned.
int run_command(const std::vector<std::string>& args) {
    const int code = run_command(args, cv::out(), cv::err());
    cv::out().flush();
    cv::err().flush();
    return code;
}
