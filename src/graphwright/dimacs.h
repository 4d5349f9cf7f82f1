// A propositional formula in DIMACS CNF with the names and marks that translators and the
// UVL converter put into its comments, and the small file helpers the engine's readers share.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace graphwright {

// How an auxiliary variable came to be: a Tseitin definition, a chain of a cardinality encoding,
// or a variable that LVAT marks as its own by naming it in a "c <n>$ <name>" comment.
enum class AuxKind : std::uint8_t { NONE = 0, TSEITIN = 1, CHAIN = 2, LVAT = 3 };

struct DimacsFormula {
    std::string path;
    std::int32_t num_variables = 0;
    std::int32_t declared_variables = 0;
    std::int32_t declared_clauses = 0;
    std::vector<std::vector<std::int32_t>> clauses;
    std::vector<std::string> names{1};         // index v = name of variable v; index 0 unused
    std::vector<AuxKind> aux{1, AuxKind::NONE};
    std::vector<std::uint8_t> is_root{0};
    std::vector<std::uint8_t> is_abstract{0};
    bool converter_header = false;
    std::string converter_version;
    std::string converter_mode;
    bool legacy_header = false;
    // Every name comment carried a kmax type tag ("c <n> <name> <type> [<default>]"); only then
    // do the two lists hold one entry per variable (type and default text, empty when absent).
    bool typed = false;
    std::vector<std::string> type_tags;
    std::vector<std::string> default_texts;

    // Sets num_variables to n; the per-variable lists get n + 1 entries (new ones empty).
    void resize(std::int32_t n);
    // Adds one variable with this name and returns its number.
    std::int32_t add_variable(const std::string& name);
};

// Largest variable number and count the reader accepts.
constexpr std::int32_t kMaxDimacsNumber = 2000000000;

// Reads `path` into `formula` (reset first). On failure returns false with one message in `error`.
bool read_dimacs(const std::string& path, DimacsFormula& formula, std::string& error);

// Warnings about a formula that was read successfully: fewer clauses than its problem line
// declares, and names that are not valid UTF-8. Empty when there is nothing to say.
std::vector<std::string> formula_warnings(const DimacsFormula& formula);

// Last path component without its extension ("dir/model.dimacs" -> "model", ".hidden" stays).
std::string path_stem(const std::string& path);
// Everything before the last separator; "." without one, "/" for a root-level path.
std::string path_dir(const std::string& path);
// True when something exists at `path`; false with `error` empty when it does not,
// false with a message when the status query itself failed.
bool path_exists(const std::string& path, std::string& error);
// The message for a read that failed midway (line > 0 names the last line read).
std::string read_error(const std::string& path, long long line);
// Reads the whole stream into `text`; false with read_error(path, 0) on a hard read error.
bool read_text(std::istream& stream, const std::string& path, std::string& text, std::string& error);

}  // namespace graphwright
