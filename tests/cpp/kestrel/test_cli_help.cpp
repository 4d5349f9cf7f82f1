// The help text and the two Markdown references printed from the option table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestrel/cli_options.h"
#include "kestrel/help.h"

namespace {

using kestrel::OptionSpec;

// Returns the whole file as one string. Binary mode keeps the line endings as they are on disk,
// which the exact comparisons below depend on. A file that cannot be opened gives an empty string,
// just like an empty file, so callers have to check for that.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool contains(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

template <class Print>
std::string printed(Print print) {
    std::ostringstream out;
    print(out);
    return out.str();
}

// Builds one table row from positional arguments. Seven of them are strings, so two swapped
// arguments still compile and show up as wrong printed text.
OptionSpec row(std::string long_name, std::string short_name, std::string metavar,
               std::vector<std::string> values, std::string default_text, std::string section,
               std::string help, std::string api, bool hidden = false) {
    OptionSpec r;
    r.long_name = std::move(long_name);
    r.short_name = std::move(short_name);
    r.metavar = std::move(metavar);
    r.values = std::move(values);
    r.default_text = std::move(default_text);
    r.section = std::move(section);
    r.help = std::move(help);
    // The rows made here are printed, not parsed, so a setter that accepts any value and changes
    // nothing is enough.
    r.setter = [](kestrel::CliOptions&, const std::string&) { return true; };
    r.hidden = hidden;
    r.api = std::move(api);
    return r;
}

TEST(GenerateHelp, MatchesTheReferenceText) {
    const std::string expected = read_file(std::string(CORVANE_FIXTURES) + "/kestrel/help.txt");
    // An unreadable fixture stops the test here instead of being compared as empty text.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(printed([](std::ostream& o) { kestrel::print_generate_help(o, "kestrel"); }),
              expected);

    // The program name is used on each usage line and nowhere else.
    const std::string from = "\n  kestrel ", to = "\n  bin/kv ";
    // The newline and two spaces in the search text tie each match to the start of a usage line.
    // The program name anywhere else stays, so the comparison below fails if the printer changes
    // it there too.
    std::string renamed = expected;
    // The search resumes at the position just replaced. It still advances, because the new text
    // does not contain the old one; a replacement that did would loop forever.
    for (std::size_t at = 0; (at = renamed.find(from, at)) != std::string::npos;) {
        renamed.replace(at, from.size(), to);
    }
    EXPECT_EQ(printed([](std::ostream& o) { kestrel::print_generate_help(o, "bin/kv"); }),
              renamed);
}

// A small table reaches what the real one does not: a "|" in the texts, an empty
// default, a section that comes back after another one.
std::vector<OptionSpec> small_table() {
    // The section First is split by --mode. The hidden row has a full API text, so its absence
    // from the output can come from the flag alone, while --mode has no API text.
    return {
        row("--alpha", "-a", "N", {}, "a|b", "First", "Alpha | beta", "`x.alpha` | or"),
        row("--mode", "", "M", {"x", "y|z"}, "", "Second", "Mode", ""),
        row("--secret", "", "", {}, "off", "First", "Hidden", "`x.secret`", true),
        row("--flag", "-f", "", {}, "off", "First", "Flag", "`x.flag = true`"),
        row("--version", "", "", {}, "off", "Information", "Version", "`v()`"),
    };
}

TEST(GenerateHelp, SmallTableLayout) {
    const std::string help =
        printed([](std::ostream& o) { kestrel::print_generate_help(o, "p", small_table()); });
    // A short name with its comma and space takes four columns, so rows without one are indented
    // by eight and the long names line up. Listed values replace the metavar, giving {x, y|z}
    // instead of M. The empty default of --mode prints no bracket, and neither does the "off" of
    // --version.
    const std::string options_part =
        "Options of generate:\n"
        "\n  First:\n"
        "    -a, --alpha N\n"
        "        Alpha | beta [default: a|b]\n"
        "    -f, --flag\n"
        "        Flag [default: off]\n"
        "\n  Second:\n"
        "        --mode {x, y|z}\n"
        "        Mode\n"
        "\n  Information:\n"
        "        --version\n"
        "        Version\n"
        "\nOutput files";
    EXPECT_TRUE(contains(help, options_part)) << help;
    EXPECT_FALSE(contains(help, "secret"));
}

TEST(OptionsMarkdown, SmallTableEscapesCellsAndGroupsSections) {
    const std::string md =
        printed([](std::ostream& o) { kestrel::print_options_markdown(o, small_table()); });
    const std::string head = "| Option | Values | Default | Meaning |\n|---|---|---|---|\n";
    // The doubled backslash is one character in the output: the default a|b becomes a\|b in its
    // cell. The table head is repeated under each section, and a blank line closes each section.
    EXPECT_EQ(md,
              "**First**\n\n" + head +
                  "| `-a`, `--alpha N` |  | a\\|b | Alpha \\| beta |\n"
                  "| `-f`, `--flag` |  | off | Flag |\n"
                  "\n"
                  "**Second**\n\n" + head +
                  "| `--mode M` | `x`, `y|z` |  | Mode |\n"
                  "\n"
                  "**Information**\n\n" + head +
                  "| `--version` |  |  | Version |\n"
                  "\n");
}

TEST(ApiMarkdown, SmallTableSkipsHiddenAndEmptyRows) {
    const std::string md =
        printed([](std::ostream& o) { kestrel::print_api_markdown(o, small_table()); });
    // This printer ignores sections and writes one table in row order. --secret is left out as
    // hidden and --mode for its empty API text. The pipe after the code span of --alpha is
    // escaped.
    EXPECT_EQ(md,
              "| Option of `generate` | In the API: field of `AnalysisOptions` (or of "
              "`GenerateOptions`) |\n|---|---|\n"
              "| `-a`, `--alpha N` | `x.alpha` \\| or |\n"
              "| `-f`, `--flag` | `x.flag = true` |\n"
              "| `--version` | `v()` |\n"
              "\n");
}

TEST(OptionsMarkdown, RealTableRows) {
    const std::string md = printed([](std::ostream& o) { kestrel::print_options_markdown(o); });
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the output begins with this text.
    EXPECT_EQ(md.rfind("**Input, output and threads**\n\n| Option | Values | Default | Meaning |\n"
                       "|---|---|---|---|\n| `-t`, `--threads N` |  | 1 | Number of worker threads "
                       "(more than the cores: warning, uses the cores) |\n",
                       0),
              0u);
    // The --mig piece stops before the end of its row, which leaves the rest of that text free to
    // change. The other pieces pin complete rows.
    for (const std::string line :
         {"| `--mig M` | `on`, `off` | on | Use a modal implication graph",
          "| `-k`, `--keep-dimacs` |  | off | Keep the DIMACS file produced from UVL |\n",
          "| `--translator P` | `auto`, `kmax`, `kconfigreader`, `kconfigsampler`, `travart`, "
          "`uvl`, `generic`, `lvat` | auto | Translator profile; auto detects it (R-FLT-02) |\n",
          "| `--unknown-names M` | `keep`, `drop`, `error` | drop for kmax, kconfigreader, "
          "kconfigsampler; keep otherwise | Names that match no rule of the profile |\n",
          "\n**Information**\n\n| Option | Values | Default | Meaning |\n|---|---|---|---|\n"
          "| `--version` |  |  | Print the version |\n"
          "| `-h`, `--help` |  |  | Print this help |\n\n"}) {
        EXPECT_TRUE(contains(md, line)) << line;
    }
    EXPECT_FALSE(contains(md, "print-"));
    // The last row and its blank line are 19 + 2 = 21 characters, so nothing may follow them.
    EXPECT_EQ(md.substr(md.size() - 21), "| Print this help |\n\n");
}

TEST(ApiMarkdown, RealTableRows) {
    const std::string md = printed([](std::ostream& o) { kestrel::print_api_markdown(o); });
    for (const std::string line :
         {"|---|---|\n| `-t`, `--threads N` | `run.threads` |\n",
          "| `-o`, `--output DIR` | `run.output_dir` (\"\" = next to the input) |\n",
          "| `--legacy` | `set_legacy()` (`graphwright::apply_legacy()` for `GenerateOptions`); "
          "call it before setting other fields |\n",
          "| `--version` | `graphwright::version()` |\n\n"}) {
        EXPECT_TRUE(contains(md, line)) << line;
    }
    // --help has no counterpart in the API, so its row must be absent here although the option
    // reference lists it.
    EXPECT_FALSE(contains(md, "--help"));
    EXPECT_FALSE(contains(md, "print-"));
    EXPECT_EQ(md.substr(md.size() - 3), "|\n\n");
}

// The option reference in README.md is the printer's output between two markers.
TEST(OptionsMarkdown, ReadmeSectionIsUpToDate) {
    const std::string readme = read_file(std::string(CORVANE_SOURCE_DIR) + "/README.md");
    const std::string begin = "<!-- options:begin -->\n";
    const std::string end = "<!-- options:end -->";
    const std::size_t b = readme.find(begin);
    // The end marker is searched from the begin marker onwards, so one standing earlier is
    // ignored. A missing begin marker is passed on as npos. An unreadable README reads as empty
    // text and therefore also leads to the skip.
    const std::size_t e = b == std::string::npos ? b : readme.find(end, b);
    if (b == std::string::npos || e == std::string::npos) {
        GTEST_SKIP() << "README.md has no option reference markers";
    }
    // The section starts after the newline of the begin marker and stops right before the end
    // marker. The begin marker has 23 characters, so with b = 100 and e = 500 this takes 377
    // characters from position 123.
    const std::string section = readme.substr(b + begin.size(), e - b - begin.size());
    EXPECT_EQ(section, printed([](std::ostream& o) { kestrel::print_options_markdown(o); }))
        << "regenerate the README section from the --print-options-md output";
}

}  // namespace
