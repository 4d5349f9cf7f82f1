/*
 * Turns rows of the option table into text: the usage help, the Markdown option reference and the
 * option-to-API table. The overloads without a table argument forward to those that take one, so
 * both forms print through the same code. Help and option reference take the section order from
 * sections(), then scan the whole table again for each section, which keeps table order inside a
 * group. Rows marked hidden are left out by all three printers. Nothing is kept between calls; the
 * result goes straight to the given stream.
 */
#include "kestrel/help.h"

#include <vector>

#include "kestrel/cli_options.h"

namespace kestrel {

namespace {

// Compared with the full section text of a row, so renaming this section in the table without
// changing it here would make its defaults appear.
const char kInformation[] = "Information";

// Distinct section texts, in the order of their first appearance in the table.
std::vector<std::string> sections(const std::vector<OptionSpec>& table) {
    // Rows of one section need not be adjacent: sections A, B, A in the table give the list A, B.
    std::vector<std::string> list;
    for (const OptionSpec& row : table) {
        bool seen = false;
        for (const std::string& s : list) seen = seen || s == row.section;
        if (!seen) list.push_back(row.section);
    }
    return list;
}

// The quote goes on both sides of each value: on and off with an empty quote give "on, off". An
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& values, const char* quote) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) s += ", ";
        s += quote;
        s += values[i];
        s += quote;
    }
    return s;
}

// A "|" inside a Markdown cell would end the cell.
std::string escape_cell(const std::string& text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text) {
        if (c == '|') s += '\\';
        s += c;
    }
    return s;
}

// Name and metavar share one code span, while the short name gets its own. A row with -x, --long
// and N becomes `-x`, `--long N`.
std::string name_cell(const OptionSpec& row) {
    std::string s;
    if (!row.short_name.empty()) s += "`" + row.short_name + "`, ";
    s += "`" + row.long_name;
    if (!row.metavar.empty()) s += " " + row.metavar;
    s += "`";
    return s;
}

}  // namespace

void print_generate_help(std::ostream& out, const std::string& program) {
    print_generate_help(out, program, generate_options());
}

void print_options_markdown(std::ostream& out) { print_options_markdown(out, generate_options()); }

void print_api_markdown(std::ostream& out) { print_api_markdown(out, generate_options()); }

void print_generate_help(std::ostream& out, const std::string& program,
                         const std::vector<OptionSpec>& table) {
    out << "Usage:\n";
    // Each entry starts with a space because the program name is written directly before it.
    static const char* const usage[] = {
        " [generate] <input.uvl|input.dimacs|input.cnf> [options]\n",
        " check   <prefix> [--no-fail-on-check] [--max-matrix-memory GB] [--json]\n",
        " expand  <prefix> [-o DIR]\n",
        " explain <prefix> (--requires A B | --conflict A B | --dead A | --core A) [--why] [--time-limit S] [--json]\n",
        " diff    <old_prefix> <new_prefix> [-o DIR] [--rename FILE]\n",
        " --version | --help\n\n",
    };
    for (const char* line : usage) out << "  " << program << line;
    out << "A <prefix> is the path of the output files without their suffix, e.g. out/model.\n\n";
    out << "Options of generate:\n";

    for (const std::string& section : sections(table)) {
        out << "\n  " << section << ":\n";
        for (const OptionSpec& row : table) {
            if (row.section != section || row.hidden) continue;
            // Four spaces stand in for a missing short name, the width of a two-character one plus
            // comma and space, so the long names line up.
            out << "    " << (row.short_name.empty() ? "    " : row.short_name + ", ")
                << row.long_name;
            if (!row.metavar.empty()) {
                out << ' ';
                // A fixed set of values replaces the metavar, since the set tells the reader more:
                // on and off print as {on, off}.
                if (row.values.empty()) {
                    out << row.metavar;
                } else {
                    out << '{' << joined(row.values, "") << '}';
                }
            }
            out << "\n        " << row.help;
            if (section == kInformation || row.default_text.empty()) {
                out << '\n';
            } else {
                out << " [default: " << row.default_text << "]\n";
            }
        }
    }

    // Literal text, not derived from the table. perform_analysis() composes four of these names
    // itself, so a changed suffix has to be changed in both places.
    out << "\nOutput files (<prefix> = <output dir>/<input base name>):\n"
           "  __requires.net, __excludes.net   strong dependencies and conflicts (Pajek)\n"
           "  __atleastone.net                 \"at least one\" graph (--or-graph)\n"
           "  __core.txt, __dead.txt           core and dead options\n"
           "  __atomic.txt                     atomic sets (--atomic on)\n"
           "  __requires_skeleton.net, __excludes_primitive.net, __atleastone_primitive.net  "
           "minimal form\n"
           "  __kernel_requires.net, __kernel_excludes.net, __kernel_classes.txt            "
           "kernel (--kernel)\n"
           "  __variables.csv                  classification of every variable\n"
           "  __summary.json                   counts, options, checks, warnings, timings\n";

    out << "\nExit codes: 0 success, 1 usage error, 2 input error, 3 void model, 4 solver error,\n"
           "            5 unknown name (--unknown-names error), 6 skipped constraint "
           "(--strict-uvl),\n"
           "            7 consistency check failed, 130/143 stopped by SIGINT/SIGTERM\n";
}

void print_options_markdown(std::ostream& out, const std::vector<OptionSpec>& table) {
    for (const std::string& section : sections(table)) {
        out << "**" << section << "**\n\n"
            << "| Option | Values | Default | Meaning |\n|---|---|---|---|\n";
        for (const OptionSpec& row : table) {
            if (row.section != section || row.hidden) continue;
            // Stays empty when there is no default to show; the cell is still written, so the row
            // keeps its four columns.
            std::string default_cell;
            if (section != kInformation && !row.default_text.empty()) {
                default_cell = escape_cell(row.default_text);
            }
            out << "| " << name_cell(row) << " | " << joined(row.values, "`") << " | "
                << default_cell << " | " << escape_cell(row.help) << " |\n";
        }
        // The blank line ends the Markdown table; without it the next section title would be read
        // as another row.
        out << '\n';
    }
}

void print_api_markdown(std::ostream& out, const std::vector<OptionSpec>& table) {
    out << "| Option of `generate` | In the API: field of `AnalysisOptions` (or of "
           "`GenerateOptions`) |\n|---|---|\n";
    for (const OptionSpec& row : table) {
        // An empty api text means the option has no row here. This table is not grouped, so rows
        // follow table order.
        if (row.hidden || row.api.empty()) continue;
        out << "| " << name_cell(row) << " | " << escape_cell(row.api) << " |\n";
    }
    out << '\n';
}

}  // namespace kestrel
