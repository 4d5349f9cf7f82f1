/*
 * Turns command-line arguments into a CliOptions object, driven by one table of option rows. A row
 * carries the names, the accepted words, the help texts and a setter, a closure that writes the
 * parsed value into the right field. The table is built on first use and then shared read-only;
 * lookups by name return pointers into it. The parser walks the arguments twice: first to apply
 * the legacy preset, then to store the input file and run the setter of each option in order. Both
 * walks must agree on which arguments are values of the option before them.
 */
#include "kestrel/cli_options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace kestrel {

namespace gw = graphwright;

namespace {

using Setter = std::function<bool(CliOptions&, const std::string&)>;

// A setter for an option whose value is one of a few words, each mapped to a
// value of the field returned by `field`.
template <class T, class Field>
Setter choice(Field field, std::vector<std::pair<std::string, T>> map) {
    // The closure captures field and map by value because it lives on in the option table long
    // after this call has returned. The parser compares the text with the row's own list of words
    // before it runs the setter, so that list and this map have to name the same words: one
    // missing from the map is refused here although the help offers it, and one missing from the
    // list does not get this far.
    return [field, map](CliOptions& o, const std::string& text) {
        for (const auto& entry : map) {
            if (entry.first == text) {
                field(o) = entry.second;
                return true;
            }
        }
        return false;
    };
}

// For switches: the text is ignored and the fixed value is stored. Passing false makes a switch
// that clears its field, as --no-fail-on-check does.
template <class Field>
Setter flag(Field field, bool value = true) {
    return [field, value](CliOptions& o, const std::string&) {
        field(o) = value;
        return true;
    };
}

const std::vector<std::pair<std::string, bool>> kOnOff = {{"on", true}, {"off", false}};
// Dropping is the true value because the fields set through this map say what to drop, such as
// drop_visibility.
const std::vector<std::pair<std::string, bool>> kDropKeep = {{"drop", true}, {"keep", false}};

// Reads a whole decimal number of at least 1 and writes out only on success. "8" gives 8, while ""
// (nothing read), "4x" (text left over) and "0" are refused. Leading blanks and a plus sign pass,
// since strtoll accepts them.
bool parse_threads(const std::string& text, std::int32_t& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
    // otherwise be taken for one of this call.
    errno = 0;
    long long n = std::strtoll(begin, &end, 10);
    if (end == begin || end != begin + text.size()) return false;
    // A positive overflow is simply a very large count and is capped below.
    if (errno == ERANGE && n < 0) return false;
    if (n < 1) return false;
    // The cap comes before the cast, so the value fits 32 bits: 2000000 becomes 1000000, and so
    // does a number too long for long long, which strtoll returns as the largest one.
    out = n > 1000000 ? 1000000 : static_cast<std::int32_t>(n);
    return true;
}

bool parse_gigabytes(const std::string& text, double& out) {
    // strtod also reads hexadecimal numbers, "inf" and "nan": none is a decimal
    // amount of memory, so only signs, digits, a point and an exponent get through.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    // This filter looks at characters, not at their order: "0x10" fails at the x and "2GB" at the
    // G, but "1e" or "1-2" gets through and is left to the check on what strtod consumed. Blanks
    // are skipped at the front only, so a trailing one is refused.
    for (std::size_t j = i; j < text.size(); ++j) {
        char c = text[j];
        bool ok = (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' ||
                  c == '-';
        if (!ok) return false;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    double x = std::strtod(begin, &end);
    // The whole text must have been read: for "1e" strtod takes the 1 and stops at the e, so end
    // falls short of the text's end.
    if (end == begin || end != begin + text.size()) return false;
    // "1e999" overflows to infinity and is refused here, as are zero and negative amounts; out
    // keeps its old value in each of these cases.
    if (!std::isfinite(x) || !(x > 0)) return false;
    out = x;
    return true;
}

// Stores free text. An empty value, as in --output=, is refused, which the parser reports as an
// invalid value; the field is then left alone.
Setter text_setter(std::function<std::string&(CliOptions&)> field) {
    return [field](CliOptions& o, const std::string& text) {
        if (text.empty()) return false;
        field(o) = text;
        return true;
    };
}

// Assigning the text also makes the optional hold a value, so code reading the field can tell an
// option that was given from one that was not. Refusing empty text keeps an empty file name from
// counting as given.
Setter optional_text_setter(std::function<std::optional<std::string>&(CliOptions&)> field) {
    return [field](CliOptions& o, const std::string& text) {
        if (text.empty()) return false;
        field(o) = text;
        return true;
    };
}

// Adds to the list instead of replacing it, so a repeated option accumulates, where the other
// setters let the last occurrence win. The text is stored unchecked, empty or not; no pattern is
// compiled here.
Setter append_setter(std::function<std::vector<std::string>&(CliOptions&)> field) {
    return [field](CliOptions& o, const std::string& text) {
        field(o).push_back(text);
        return true;
    };
}

// Collects rows in the order they are added. The section name is sticky: it applies to the rows
// added after it until the next call of section().
class TableBuilder {
public:
    void section(const std::string& name) { section_ = name; }

    // The parser relies on two conventions. An empty metavar means that the option takes no value,
    // and a non-empty values list means that the value must be one of its words. default_text is a
    // description and sets nothing; it has to be kept in line with the field's real default by
    // hand.
    void add(std::string long_name, std::string short_name, std::string metavar,
             std::vector<std::string> values, std::string default_text, std::string help,
             Setter setter, std::string api, bool hidden = false) {
        OptionSpec row;
        row.long_name = std::move(long_name);
        row.short_name = std::move(short_name);
        row.metavar = std::move(metavar);
        row.values = std::move(values);
        row.default_text = std::move(default_text);
        // Copied, not moved, because the following rows of the section need the name too.
        row.section = section_;
        row.help = std::move(help);
        row.setter = std::move(setter);
        row.hidden = hidden;
        row.api = std::move(api);
        rows_.push_back(std::move(row));
    }

    // Moves the rows out, so the builder is spent after this call.
    std::vector<OptionSpec> take() { return std::move(rows_); }

private:
    std::string section_;
    std::vector<OptionSpec> rows_;
};

// Defines every option in a single place. To add one, give it a row with names that no other row
// uses, since the lookup returns the first match, and with a metavar exactly when it takes a
// value: the parser decides by the metavar whether the next argument belongs to the option.
std::vector<OptionSpec> build_table() {
    TableBuilder t;

    t.section("Input, output and threads");
    // The empty values list leaves all checking to the setter. When parse_threads refuses the
    // text, the error message names the metavar N as what was expected.
    t.add("--threads", "-t", "N", {}, "1",
          "Number of worker threads (more than the cores: warning, uses the cores)",
          [](CliOptions& o, const std::string& v) { return parse_threads(v, o.run.threads); },
          "`run.threads`");
    // The lambda has to spell out its reference return type. Without it the return type would be
    // deduced as a plain std::string, a copy, and the setter would assign to that instead of the
    // field.
    t.add("--output", "-o", "DIR", {}, "next to the input", "Output directory",
          text_setter([](CliOptions& o) -> std::string& { return o.run.output_dir; }),
          "`run.output_dir` (\"\" = next to the input)");
    t.add("--mig", "", "M", {"on", "off"}, "on",
          "Use a modal implication graph to skip solver calls in the main loop; same graphs, "
          "usually faster",
          choice([](CliOptions& o) -> bool& { return o.run.mig; }, kOnOff), "`run.mig`");
    t.add("--keep-dimacs", "-k", "", {}, "off", "Keep the DIMACS file produced from UVL",
          flag([](CliOptions& o) -> bool& { return o.keep_dimacs; }),
          "`keep_dimacs = true` (`AnalysisOptions` only: UVL input)");
    t.add("--enable-tseitin", "-e", "", {}, "off", "Tseitin mode for UVL conversion",
          flag([](CliOptions& o) -> bool& { return o.enable_tseitin; }),
          "`conversion_mode = ConversionMode::TSEITIN` (`AnalysisOptions` only: UVL input)");

    t.section("Translator profile (Section 6.0)");
    // The words are listed here but translated by gw::parse_translator, so a new profile must be
    // added in both places: the parser refuses a word that is not in this list before the function
    // sees it.
    t.add("--translator", "", "P",
          {"auto", "kmax", "kconfigreader", "kconfigsampler", "travart", "uvl", "generic", "lvat"}, "auto",
          "Translator profile; auto detects it (R-FLT-02)",
          [](CliOptions& o, const std::string& v) {
              return gw::parse_translator(v, o.filter.translator);
          },
          "`filter.translator`: `Translator::Auto`, `KMax`, `KConfigReader`, `KconfigSampler`, "
          "`TraVarT`, `Uvl`, `Generic`, `Lvat`");

    t.section("Filtering decisions (Section 8)");
    // The type of the map is written out because T cannot be deduced from a nested braced list.
    // Each word appears twice, in the list of accepted values and in the map.
    t.add("--tristate", "", "M", {"merge", "builtin", "both"}, "merge",
          "Tristate X / X_MODULE (LVAT: X_m): one node 'X built in or module', X only, or both",
          choice([](CliOptions& o) -> gw::TristateMode& { return o.filter.tristate; },
                 std::vector<std::pair<std::string, gw::TristateMode>>{
                     {"merge", gw::TristateMode::Merge},
                     {"builtin", gw::TristateMode::Builtin},
                     {"both", gw::TristateMode::Both}}),
          "`filter.tristate`: `TristateMode::Merge`, `Builtin`, `Both`");
    t.add("--nonbool", "", "M", {"merge", "drop", "keep"}, "merge",
          "Value variables of non-Boolean options: one node 'P is set', none, or every value",
          choice([](CliOptions& o) -> gw::NonBoolMode& { return o.filter.nonbool; },
                 std::vector<std::pair<std::string, gw::NonBoolMode>>{
                     {"merge", gw::NonBoolMode::Merge},
                     {"drop", gw::NonBoolMode::Drop},
                     {"keep", gw::NonBoolMode::Keep}}),
          "`filter.nonbool`: `NonBoolMode::Merge`, `Drop`, `Keep`");
    t.add("--visibility", "", "M", {"drop", "keep"}, "drop", "KMax visibility variables",
          choice([](CliOptions& o) -> bool& { return o.filter.drop_visibility; }, kDropKeep),
          "`filter.drop_visibility`: `true` for drop");
    t.add("--abstract-groups", "", "M", {"merge", "keep"}, "merge",
          "TraVarT abstract group features (_xor, _or, _alt) equivalent to their parent",
          choice([](CliOptions& o) -> gw::AbstractGroupMode& { return o.filter.abstract_groups; },
                 std::vector<std::pair<std::string, gw::AbstractGroupMode>>{
                     {"merge", gw::AbstractGroupMode::Merge},
                     {"keep", gw::AbstractGroupMode::Keep}}),
          "`filter.abstract_groups`: `AbstractGroupMode::Merge`, `Keep`");
    t.add("--synthetic-root", "", "M", {"drop", "keep"}, "drop",
          "Synthetic root __Root__ added by the transformation",
          choice([](CliOptions& o) -> bool& { return o.filter.drop_synthetic_root; }, kDropKeep),
          "`filter.drop_synthetic_root`: `true` for drop");
    t.add("--abstract", "", "M", {"keep", "drop", "merge"}, "drop",
          "UVL features marked {abstract}, the root included; merge: into an equivalent feature "
          "that is not abstract, if there is one",
          choice([](CliOptions& o) -> gw::AbstractMode& { return o.filter.abstract_features; },
                 std::vector<std::pair<std::string, gw::AbstractMode>>{
                     {"keep", gw::AbstractMode::Keep},
                     {"drop", gw::AbstractMode::Drop},
                     {"merge", gw::AbstractMode::Merge}}),
          "`filter.abstract_features`: `AbstractMode::Keep`, `Drop`, `Merge`");
    t.add("--fixed-nodes", "", "M", {"drop", "keep"}, "drop",
          "Core and dead options as graph vertices (they are always in __core.txt/__dead.txt)",
          choice([](CliOptions& o) -> bool& { return o.filter.drop_fixed_nodes; }, kDropKeep),
          "`filter.drop_fixed_nodes`: `true` for drop");
    t.add("--unnamed", "", "M", {"drop", "keep"}, "drop",
          "Variables without a name comment (keep: named v<n>)",
          choice([](CliOptions& o) -> bool& { return o.filter.drop_unnamed; }, kDropKeep),
          "`filter.drop_unnamed`: `true` for drop");
    // The default is a sentence because it depends on the translator profile. None of the three
    // words maps to ProfileDefault, so a command line leaves the choice to the profile by omitting
    // the option.
    t.add("--unknown-names", "", "M", {"keep", "drop", "error"},
          "drop for kmax, kconfigreader, kconfigsampler; keep otherwise",
          "Names that match no rule of the profile",
          choice([](CliOptions& o) -> gw::UnknownNames& { return o.filter.unknown_names; },
                 std::vector<std::pair<std::string, gw::UnknownNames>>{
                     {"keep", gw::UnknownNames::Keep},
                     {"drop", gw::UnknownNames::Drop},
                     {"error", gw::UnknownNames::Error}}),
          "`filter.unknown_names`: `UnknownNames::Keep`, `Drop`, `Error`; the default is "
          "`ProfileDefault`");

    t.section("Declared names (Section 6.8)");
    t.add("--decls", "", "FILE", {}, "none",
          "Declared option names, one per line: other variables are dropped (C6)",
          optional_text_setter(
              [](CliOptions& o) -> std::optional<std::string>& { return o.filter.decls_file; }),
          "`filter.decls_file`");
    // This option has a map of its own because its words are neither on/off nor drop/keep; add is
    // the true value.
    t.add("--decls-unconstrained", "", "M", {"ignore", "add"}, "ignore",
          "Declared names absent from the formula: ignore, or add as isolated nodes",
          choice([](CliOptions& o) -> bool& { return o.filter.add_unconstrained; },
                 std::vector<std::pair<std::string, bool>>{{"ignore", false}, {"add", true}}),
          "`filter.add_unconstrained`: `true` for add");

    t.section("Names (Section 6.9)");
    t.add("--keep-type-prefix", "", "", {}, "off",
          "Keep the prefixes boolean_ and tristate_ (KconfigSampler)",
          flag([](CliOptions& o) -> bool& { return o.filter.keep_type_prefix; }),
          "`filter.keep_type_prefix = true`");
    t.add("--strip-config-prefix", "", "", {}, "off", "Strip the prefix CONFIG_",
          flag([](CliOptions& o) -> bool& { return o.filter.strip_config_prefix; }),
          "`filter.strip_config_prefix = true`");

    t.section("Escape hatches (Section 6.1)");
    t.add("--keep-pattern", "", "RE", {}, "none",
          "Keep names matching RE (repeatable; overrides every other rule)",
          append_setter(
              [](CliOptions& o) -> std::vector<std::string>& { return o.filter.keep_patterns; }),
          "`filter.keep_patterns`: one element per pattern");
    t.add("--drop-pattern", "", "RE", {}, "none", "Drop names matching RE (repeatable)",
          append_setter(
              [](CliOptions& o) -> std::vector<std::string>& { return o.filter.drop_patterns; }),
          "`filter.drop_patterns`: one element per pattern");
    // Only the path is stored while parsing. The file is not opened here, so a wrong path does not
    // show up as a parse error.
    t.add("--drop-names", "", "FILE", {}, "none",
          "Drop the names listed in FILE (optional class after a tab)",
          optional_text_setter([](CliOptions& o) -> std::optional<std::string>& {
              return o.filter.drop_names_file;
          }),
          "`filter.drop_names_file`");

    t.section("Pipeline (Section 7)");
    t.add("--filter-at", "", "M", {"input", "output"}, "input",
          "input: never query dropped variables; output: query all, filter when writing (for "
          "testing)",
          choice([](CliOptions& o) -> gw::FilterAt& { return o.filter.filter_at; },
                 std::vector<std::pair<std::string, gw::FilterAt>>{
                     {"input", gw::FilterAt::Input}, {"output", gw::FilterAt::Output}}),
          "`filter.filter_at`: `FilterAt::Input`, `Output`");
    t.add("--classify-only", "", "", {}, "off",
          "Only classify the variables: write __variables.csv and __summary.json without solving",
          flag([](CliOptions& o) -> bool& { return o.run.classify_only; }),
          "`run.classify_only = true`; for a DIMACS file, `graphwright::classify()` gives the "
          "same rows without writing files");

    t.section("Third graph (F2)");
    t.add("--or-graph", "", "", {}, "off",
          "Write the third graph __atleastone.net (doubles the solver calls)",
          flag([](CliOptions& o) -> bool& { return o.output.or_graph; }),
          "`output.or_graph = true`");

    t.section("Atomic sets, minimal form, kernel and checks (F5-F8)");
    t.add("--atomic", "", "M", {"on", "off"}, "on", "Write the atomic sets (__atomic.txt)",
          choice([](CliOptions& o) -> bool& { return o.output.atomic; }, kOnOff),
          "`output.atomic`");
    t.add("--minimal", "", "M", {"on", "off"}, "on",
          "Write the minimal form (skeleton and primitive links), from which 'expand' rebuilds "
          "the graphs",
          choice([](CliOptions& o) -> bool& { return o.output.minimal; }, kOnOff),
          "`output.minimal`");
    t.add("--kernel", "", "", {}, "off",
          "Write the kernel. It preserves what two-option rules say about compatibility, not "
          "rules over three or more options",
          flag([](CliOptions& o) -> bool& { return o.output.kernel; }), "`output.kernel = true`");
    t.add("--check", "", "M", {"on", "off"}, "on", "Run the consistency checks on the output",
          choice([](CliOptions& o) -> bool& { return o.output.check; }, kOnOff),
          "`output.check`");
    // The one switch that stores false. No row sets the field back to true, so its position among
    // the other arguments does not matter.
    t.add("--no-fail-on-check", "", "", {}, "off", "A failed check does not change the exit code",
          flag([](CliOptions& o) -> bool& { return o.output.fail_on_check; }, false),
          "`output.fail_on_check = false`");
    // The amount may be fractional or have an exponent: "0.5" and "1e1" are accepted, while a unit
    // as in "2GB" is not.
    t.add("--max-matrix-memory", "", "GB", {}, "2",
          "Above this estimate, minimal form and checks use sparse algorithms",
          [](CliOptions& o, const std::string& v) {
              return parse_gigabytes(v, o.run.max_matrix_memory_gb);
          },
          "`run.max_matrix_memory_gb`");

    t.section("What the graphs leave out (GANAK)");
    // Sets two fields because the counting needs the third graph. No option clears or_graph, and
    // the legacy preset has been applied before any setter runs, so a later argument cannot undo
    // the second assignment.
    t.add("--representativeness", "", "", {}, "off",
          "Count with GANAK the products and the choices that the graphs let pass: how much of "
          "the model the graphs leave out (turns on --or-graph)",
          [](CliOptions& o, const std::string&) {
              o.output.representativeness = true;
              o.output.or_graph = true;
              return true;
          },
          "`output.representativeness = true` (and `output.or_graph = true`)");
    t.add("--ganak", "", "PATH", {}, "ganak",
          "The model counter GANAK, a path or a name found on the PATH",
          text_setter([](CliOptions& o) -> std::string& { return o.run.ganak; }), "`run.ganak`");

    t.section("UVL input (R-UVL-03)");
    t.add("--strict-uvl", "", "", {}, "off",
          "A skipped UVL constraint (not Boolean, or naming a feature that the model does not "
          "declare, such as an imported one) is an error (exit code 6)",
          flag([](CliOptions& o) -> bool& { return o.run.strict_uvl; }),
          "`run.strict_uvl = true`");

    // The row below is needed although its setter changes nothing: the second walk of the parser
    // looks up every option it meets and would report --legacy as unknown without it.
    t.section("Compatibility (R-PRI-06)");
    // The preset itself is applied by the parser before any other argument.
    t.add("--legacy", "", "", {}, "off",
          "Reproduce the output of Kestrel 1.x (except defects D5\u2013D7)",
          [](CliOptions&, const std::string&) { return true; },
          "`set_legacy()` (`graphwright::apply_legacy()` for `GenerateOptions`); call it before "
          "setting other fields");

    t.section("Output on the terminal");
    t.add("--progress", "", "M", {"auto", "on", "off"}, "auto",
          "Progress output (auto: only on a terminal)",
          choice([](CliOptions& o) -> gw::Progress& { return o.run.progress; },
                 std::vector<std::pair<std::string, gw::Progress>>{{"auto", gw::Progress::Auto},
                                                                   {"on", gw::Progress::On},
                                                                   {"off", gw::Progress::Off}}),
          "`run.progress`: `Progress::Auto`, `On`, `Off`");
    // --quiet and --verbose write separate fields and neither clears the other, so with both given
    // both are true; the parser does not choose between them.
    t.add("--quiet", "-q", "", {}, "off", "Only warnings and errors",
          flag([](CliOptions& o) -> bool& { return o.run.quiet; }),
          "`run.quiet = true`, the default of `AnalysisOptions` (set `false` to see the "
          "messages)");
    t.add("--verbose", "-v", "", {}, "off", "More detail",
          flag([](CliOptions& o) -> bool& { return o.run.verbose; }),
          "`run.verbose = true`, with `run.quiet = false`");

    t.section("Information");
    t.add("--version", "", "", {}, "off", "Print the version",
          flag([](CliOptions& o) -> bool& { return o.version; }), "`graphwright::version()`");
    // Like --version, this merely records the request and parsing goes on, so a wrong argument
    // after --help still ends in an error.
    t.add("--help", "-h", "", {}, "off", "Print this help",
          flag([](CliOptions& o) -> bool& { return o.help; }), "");
    // The final true marks the row as hidden. The parser does not look at that mark, so a hidden
    // option is accepted like the others.
    t.add("--print-rules-md", "", "", {}, "off", "Print docs/filters.md",
          flag([](CliOptions& o) -> bool& { return o.print_rules_md; }), "", true);
    t.add("--print-options-md", "", "", {}, "off", "Print the option reference of README.md",
          flag([](CliOptions& o) -> bool& { return o.print_options_md; }), "", true);
    t.add("--print-api-md", "", "", {}, "off",
          "Print the table of README.md that gives the field of the API of each option",
          flag([](CliOptions& o) -> bool& { return o.print_api_md; }), "", true);

    return t.take();
}

// Builds the list for error messages, such as "on, off"; a row without fixed words gives an empty
// string.
std::string join_values(const OptionSpec& row) {
    std::string s;
    for (std::size_t i = 0; i < row.values.size(); ++i) {
        if (i) s += ", ";
        s += row.values[i];
    }
    return s;
}

// Names must match exactly: neither a shortened "--thr" nor a joined "-t4" is found. The pointer
// refers to the static table, so it stays valid after the call; null means that the option is
// unknown.
const OptionSpec* find_option(const std::string& name) {
    for (const OptionSpec& row : generate_options()) {
        // Many rows have no short name. The test for an empty one keeps an empty argument from
        // matching the first of them.
        if (row.long_name == name || (!row.short_name.empty() && row.short_name == name)) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<OptionSpec>& generate_options() {
    // Initialisation of a function-local static is thread-safe.
    static const std::vector<OptionSpec> table = build_table();
    return table;
}

// Returns false at the first bad argument, with the reason in error. Settings made before that
// point stay in options, so a caller should not use the object after a failure. If an option that
// replaces its value is repeated, the last one wins.
bool parse_generate_args(const std::vector<std::string>& args, CliOptions& options,
                         std::string& error) {
    // The preset goes first, so that every other option overrides it wherever it stands.
    // An argument consumed as the value of the option before it (-o --legacy) is a
    // value, not the option, so the scan steps over such values.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--legacy") {
            // Applied on the spot, while no setter has run yet. In "--mig off --legacy" the preset
            // is therefore written first and the second walk then sets mig to off.
            gw::apply_legacy(options.filter, options.output, options.run);
            continue;
        }
        if (arg.size() < 2 || arg[0] != '-') continue;
        // A value after '=' is part of the same argument, so the next one must not be skipped.
        // "--legacy=x" also ends up here: the preset is not applied, and the second walk rejects
        // it because the option takes no value.
        if (arg.compare(0, 2, "--") == 0 && arg.find('=') != std::string::npos) continue;
        const OptionSpec* row = find_option(arg);
        // Must match the second walk, which takes the next argument as the value whatever it looks
        // like. An unknown option skips nothing; it becomes an error later.
        if (row && !row->metavar.empty()) ++i;
    }

    bool have_input = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument standing alone is ignored. One that follows an option expecting a
        // value has already been consumed as that value.
        if (arg.empty()) continue;

        // A lone "-" counts as an input name, not as an option.
        if (arg[0] != '-' || arg == "-") {
            if (have_input) {
                error = "more than one input file given ('" + options.input_file + "' and '" +
                        arg + "'). Give exactly one input file.";
                return false;
            }
            options.input_file = arg;
            have_input = true;
            continue;
        }

        std::string name = arg;
        std::string inline_value;
        bool has_inline = false;
        if (arg.compare(0, 2, "--") == 0) {
            // The first '=' splits the argument, so "--keep-pattern=a=b" passes the pattern "a=b".
            // Short options are not split: "-o=dir" is looked up as a whole and reported as
            // unknown.
            std::size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                name = arg.substr(0, eq);
                inline_value = arg.substr(eq + 1);
                has_inline = true;
            }
        }

        const OptionSpec* row = find_option(name);
        if (!row) {
            error = "unknown option '" + name + "'. Run 'kestrel --help' for the list of options.";
            return false;
        }

        if (row->metavar.empty()) {
            // Tested through has_inline and not through the text, so "--quiet=" with nothing after
            // the sign is refused as well.
            if (has_inline) {
                error = "option " + row->long_name + " takes no value; write it without '=" +
                        inline_value + "'.";
                return false;
            }
            // The result can be ignored because the setters of all rows without a metavar return
            // true.
            row->setter(options, std::string());
            continue;
        }

        std::string value;
        if (has_inline) {
            value = inline_value;
        } else if (i + 1 < args.size()) {
            // Takes the next argument even if it starts with a dash, so a pattern such as "-x" can
            // be given without '='. Advancing i keeps it from being read again as an option.
            value = args[++i];
        } else {
            if (row->values.empty()) {
                error = "option " + row->long_name + " needs a value (" + row->metavar + ").";
            } else {
                error = "option " + row->long_name + " needs a value; accepted values: " +
                        join_values(*row) + ".";
            }
            return false;
        }

        if (!row->values.empty()) {
            bool accepted = false;
            // The comparison is exact, so "On" is not accepted for "on".
            for (const std::string& v : row->values) accepted = accepted || v == value;
            if (!accepted) {
                error = "invalid value '" + value + "' for " + row->long_name +
                        "; accepted values: " + join_values(*row) + ".";
                return false;
            }
        }

        // Reached with free text or a listed word. Free text can still fail here, for instance
        // "abc" for --threads or an empty --output=.
        if (!row->setter(options, value)) {
            error = "invalid value '" + value + "' for " + row->long_name + " (expected " +
                    row->metavar + ").";
            return false;
        }
    }
    // Success does not imply that an input file was given: without one, input_file keeps the value
    // it had, and the caller has to check it.
    return true;
}

}  // namespace kestrel
