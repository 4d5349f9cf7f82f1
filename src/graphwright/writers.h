// Output files of the engine: atomic replacement of a file, the Pajek graph and node-list
// formats, and the field escaping of the atomic-set and CSV files.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace graphwright {

// Content goes to "<path>.tmp" and is renamed onto `path` only by a successful commit, so a
// failed or interrupted write leaves either the old file or none, never a truncated one.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool commit(std::string& error);

    std::ofstream stream;
    std::string path;
    std::string tmp_path;
    bool committed = false;
};

// One entry of the core or dead list.
struct ListedNode {
    std::int32_t id = 0;
    std::string name;
};

// Backbone status of a variable.
enum class VarStatus : std::int8_t { Dead = -1, Free = 0, Core = 1 };

using Link = std::pair<std::int32_t, std::int32_t>;

// Writes a Pajek graph; `links` are 1-based vertex pairs, normalised (sorted, deduplicated,
// and for undirected graphs oriented low-high) before writing.
bool write_pajek(const std::string& path, const std::vector<std::string>& names,
                 const std::vector<Link>& links, bool directed, std::string& error);
// The same into an open file, left for the caller to commit: graphs are formatted side by side
// and committed in order.
bool format_pajek(AtomicFile& file, const std::vector<std::string>& names,
                  const std::vector<Link>& links, bool directed, std::string& error);
// The same from bit rows, `words` words each, one after the other from `bits`: bit j of row i is
// the link i + 1, j + 1; of an undirected graph only the bits from the diagonal on are read.
bool format_pajek_bits(AtomicFile& file, const std::vector<std::string>& names, const std::uint64_t* bits,
                       std::int32_t words, bool directed, std::string& error);
// Writes "<id> <quoted name>" lines.
bool write_node_list(const std::string& path, const std::vector<ListedNode>& nodes,
                     std::string& error);

// "name" with every double quote backslash-escaped.
std::string pajek_quote(const std::string& s);
// Escapes backslash and tab; with escape_marker, a name ending in a merge marker gets a
// backslash before its last character so it cannot be read as an added field.
std::string tsv_field(const std::string& s, bool escape_marker);
// True when `s` is longer than a merge marker ("[abstract-group]", "[tristate]", "[abstract]") and ends in it.
bool tsv_marked(const std::string& s);
// Inverse of tsv_field.
std::string tsv_unfield(const std::string& s);
// Quotes a CSV field when it holds a comma, a double quote or a line break; the second form
// appends the field so quoted to `out`.
std::string csv_field(const std::string& s);
void append_csv_field(std::string& out, const std::string& s);
// One atomic set for "__atomic.txt": its member names in set order, and the names merged into
// its members (only those that differ from the member's name) with their merge label
// ("tristate", "abstract", "abstract-group"), in the order of the merged variables' numbers.
struct AtomicSetLine {
    std::vector<std::string> members;
    std::vector<std::pair<std::string, std::string>> merged;
};

// The tab-separated line of one set, without its "\n".
std::string atomic_line(const AtomicSetLine& set);
// Whether a set gets a line: two or more members, or an abstract or abstract-group addition.
bool atomic_line_written(const AtomicSetLine& set);
// Writes the lines of the sets that get one; `largest` = the most fields on a written line
// (0 when none is written).
bool write_atomic_sets(const std::string& path, const std::vector<AtomicSetLine>& sets,
                       std::int32_t& largest, std::string& error);
// Writes "__kernel_classes.txt": per class (in class order) its vertices (1-based ids into
// `vertex_names`) sorted ascending, names tab-separated.
bool write_kernel_classes(const std::string& path, const std::vector<std::vector<std::int32_t>>& classes,
                          const std::vector<std::string>& vertex_names, std::string& error);

// "core", "dead" or "variable".
const char* status_name(VarStatus status);
const char* status_name(int status);

}  // namespace graphwright
