/*
 * Loads the text files of one output set back into memory: Pajek graphs, node lists, tab-separated
 * lines and CSV tables. The readers empty their output first and return false with a message when
 * input cannot be opened or read, while oddities that still leave usable data are collected as
 * problem strings. read_output_set ties the graph and list readers together: it takes the vertex
 * names of the requires graph as the reference, then converts the links of the other graphs to
 * that numbering. Links therefore hold 1-based positions in a name list, with 0 kept for "not
 * found".
 */
#include "graphwright/readers.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <unordered_map>

#include "graphwright/dimacs.h"

namespace graphwright {

namespace {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string cannot_open(const std::string& path) {
    return "cannot open '" + path + "'. Check that the file exists and is readable.";
}

// Opens a file for reading; a directory counts as unopenable (it would read as empty).
bool open_input(std::ifstream& in, const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
    // Binary mode keeps the bytes as stored, so a "\r" reaches next_line and read_csv, which each
    // handle it themselves.
    in.open(path, std::ios::in | std::ios::binary);
    return in.is_open();
}

// Reads one line; drops a trailing "\r". False at the end of the input.
bool next_line(std::istream& in, std::string& line, long long& count) {
    // A last line without a newline is still returned. The count moves only on success, so after
    // the loop it equals the number of lines read and can go straight into a message.
    if (!std::getline(in, line)) return false;
    ++count;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// A signed decimal integer at `pos`, saturated to the 32-bit range. Returns the position after
// it, or npos when no integer starts there.
std::size_t parse_int(const std::string& s, std::size_t pos, long long& value) {
    std::size_t i = pos;
    bool neg = false;
    // The sign is consumed even if no digit follows, but then npos is returned and `value` is left
    // untouched, so callers keep their own default.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= s.size() || !is_digit(s[i])) return std::string::npos;
    long long v = 0;
    while (i < s.size() && is_digit(s[i])) {
        // Digits stop accumulating once v exceeds INT_MAX, but the loop still walks over them so
        // that the returned position lies after the whole number. The largest v is about ten times
        // INT_MAX, which fits a long long. For example, 99999999999 ends as 2147483647.
        if (v <= INT_MAX) v = v * 10 + (s[i] - '0');
        ++i;
    }
    if (v > INT_MAX) v = INT_MAX;
    value = neg ? -v : v;
    return i;
}

// Returns the size of `s` when only blanks remain, and gives `i` back unchanged if it is already
// at or past the end.
std::size_t skip_blanks(const std::string& s, std::size_t i) {
    while (i < s.size() && is_blank(s[i])) ++i;
    return i;
}

// Only the text is folded to lower case, so `word` must be given in lower case. This is a prefix
// test: whatever follows the word is not looked at.
bool starts_with_nocase(const std::string& s, std::size_t pos, const char* word) {
    for (std::size_t k = 0; word[k]; ++k) {
        if (pos + k >= s.size()) return false;
        char c = s[pos + k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[k]) return false;
    }
    return true;
}

// Cuts `text` at every match of a separator that begins with a double quote; `match` returns
// the length of the separator at a position (0 for none).
template <class Match>
std::vector<std::string> cut(const std::string& text, Match match) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        std::size_t len = match(i);
        if (len == 0) continue;
        pieces.push_back(text.substr(start, i - start));
        start = i + len;
        // The loop's ++i then lands exactly on `start`, the first character after the separator.
        // Separators are at least one character long, so this cannot wrap below zero.
        i = start - 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

// Takes the name that follows a vertex number. Without any quote it is the first blank-delimited
// word; otherwise it is the text between the first and the last quote, so anything after the last
// quote is ignored. Inner quotes are then either unescaped or, if bare, treated as borders between
// pieces that are joined with a space. A negative `id` turns off the search for borders that
// repeat the number.
std::string parse_quoted_name(const std::string& line, std::size_t position, long long id) {
    std::size_t first = line.find('"', position);
    if (first == std::string::npos) {
        std::size_t b = skip_blanks(line, position);
        std::size_t e = b;
        while (e < line.size() && !is_blank(line[e])) ++e;
        return line.substr(b, e - b);
    }
    std::size_t last = line.rfind('"');
    // A single quote has no partner, so the name is empty.
    if (last == first) return "";
    std::string text = line.substr(first + 1, last - first - 1);

    // Stays true only if each inner quote has a backslash before it. One bare quote is enough to
    // switch to the splitting below.
    bool escaped = text.empty() || text[0] != '"';
    for (std::size_t i = 0; escaped && i < text.size(); ++i)
        if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) escaped = false;
    if (escaped) {
        std::string name;
        name.reserve(text.size());
        // Drops a backslash only when a quote follows, so say \"hi\" becomes say "hi" while other
        // backslashes stay in the name.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (!(text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"')) name += text[i];
        return name;
    }

    // Unescaped quotes: the text holds several quoted pieces.
    auto blanks_then_quote = [&](std::size_t j) -> std::size_t {
        // Returns the position just past the opening quote of the next piece, or 0 when there is
        // no blank at `j` or no quote after the blanks. A real result is at least 1, so 0 is free
        // to mean "no match".
        std::size_t k = j;
        if (k >= text.size() || !is_blank(text[k])) return 0;
        k = skip_blanks(text, k);
        return k < text.size() && text[k] == '"' ? k + 1 : 0;
    };
    std::vector<std::string> pieces;
    if (id >= 0) {
        std::string digits = std::to_string(id);
        pieces = cut(text, [&](std::size_t i) -> std::size_t {
            if (text.compare(i + 1, digits.size(), digits) != 0) return 0;
            std::size_t end = blanks_then_quote(i + 1 + digits.size());
            return end == 0 ? 0 : end - i;
        });
    }
    // One piece means that no such border was found, so plain borders of quote, blanks, quote are
    // tried: a" "b also becomes "a b". If this fails too, the text is kept whole with its quotes.
    if (pieces.size() <= 1) {
        pieces = cut(text, [&](std::size_t i) -> std::size_t {
            std::size_t end = blanks_then_quote(i + 1);
            return end == 0 ? 0 : end - i;
        });
    }
    std::string name;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) name += ' ';
        name += pieces[i];
    }
    return name;
}

// Collects vertices and raw links first and resolves the links after the last line, so a link may
// come before the vertex it names. Syntax errors stop the read with a file and line position;
// duplicate, out-of-range or missing vertices only add to graph.problems.
bool read_pajek(const std::string& path, PajekGraph& graph, std::string& error) {
    graph = PajekGraph();
    std::ifstream in;
    if (!open_input(in, path)) {
        error = cannot_open(path);
        return false;
    }
    struct Vertex {
        long long id;
        std::string name;
    };
    std::vector<Vertex> vertices;
    std::vector<std::pair<long long, long long>> raw_links;
    enum { None, Vertices, Links } section = None;
    std::string line;
    long long count = 0;
    while (next_line(in, line, count)) {
        std::size_t p = skip_blanks(line, 0);
        if (p == line.size()) continue;
        auto where = [&] { return path + ":" + std::to_string(count) + ": "; };
        if (line[p] == '*') {
            if (starts_with_nocase(line, p, "*vertices")) {
                long long n = 0;
                // The offset 9 is the length of "*vertices". A missing count becomes 0, which
                // later shows up as a mismatch with the listed vertices.
                if (parse_int(line, skip_blanks(line, p + 9), n) == std::string::npos) n = 0;
                graph.declared_vertices = static_cast<std::int32_t>(n);
                section = Vertices;
            } else if (starts_with_nocase(line, p, "*arcs")) {
                // The flag is per graph, not per link: if a file has several link sections, the
                // last header decides it for all of them.
                graph.directed = true;
                section = Links;
            } else if (starts_with_nocase(line, p, "*edges")) {
                graph.directed = false;
                section = Links;
            } else {
                error = where() + "unknown section '" + line.substr(p) +
                        "'. Expected '*Vertices N', '*Arcs' or '*Edges' (Pajek format).";
                return false;
            }
            continue;
        }
        long long a = 0;
        std::size_t after = parse_int(line, p, a);
        if (after == std::string::npos) {
            error = where() + "expected a vertex ('<id> \"<name>\"') or a link ('<id> <id>'). The file is not a "
                              "Pajek graph written by Kestrel.";
            return false;
        }
        if (section == None) {
            error = where() + "data before '*Vertices'. A Pajek file starts with '*Vertices N'.";
            return false;
        }
        if (section == Vertices) {
            vertices.push_back(Vertex{a, parse_quoted_name(line, after, -1)});
        } else {
            long long b = 0;
            // A missing second number becomes 0, so the link is counted as unknown below unless a
            // vertex 0 is listed.
            if (parse_int(line, skip_blanks(line, after), b) == std::string::npos) b = 0;
            raw_links.emplace_back(a, b);
        }
    }
    if (in.bad()) {
        error = read_error(path, count);
        return false;
    }

    // Sorting by id puts duplicates side by side and allows the binary search below. Stability
    // makes the first one in the file win when an id appears twice.
    std::stable_sort(vertices.begin(), vertices.end(),
                     [](const Vertex& x, const Vertex& y) { return x.id < y.id; });
    const long long n = graph.declared_vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        long long id = vertices[i].id;
        if (i > 0 && vertices[i - 1].id == id) {
            graph.problems.push_back("vertex id " + std::to_string(id) + " appears twice");
            continue;
        }
        // An out-of-range id is reported but the vertex is kept, so links to it still resolve.
        if (id < 1 || id > n)
            graph.problems.push_back("vertex id " + std::to_string(id) + " outside 1.." + std::to_string(n));
        graph.names.push_back(std::move(vertices[i].name));
        graph.ids.push_back(static_cast<std::int32_t>(id));
    }
    if (n != static_cast<long long>(graph.names.size()))
        graph.problems.push_back("*Vertices " + std::to_string(n) + " but " + std::to_string(graph.names.size()) +
                                 " vertices listed");

    // Maps a file id to its 1-based place in graph.ids, which is ascending and free of duplicates.
    // With ids 2, 5 and 9, the link "5 9" is stored as (2, 3). The two differ only when the ids
    // are not exactly 1..n.
    auto position = [&](long long id) -> std::int32_t {
        auto it = std::lower_bound(graph.ids.begin(), graph.ids.end(), id,
                                   [](std::int32_t x, long long y) { return x < y; });
        if (it == graph.ids.end() || *it != id) return 0;
        return static_cast<std::int32_t>(it - graph.ids.begin()) + 1;
    };
    long long unknown = 0;
    graph.links.reserve(raw_links.size());
    for (const auto& l : raw_links) {
        std::int32_t a = position(l.first), b = position(l.second);
        if (a == 0 || b == 0) {
            ++unknown;
            continue;
        }
        graph.links.emplace_back(a, b);
    }
    if (unknown > 0) graph.problems.push_back(std::to_string(unknown) + " links reference unknown vertices");
    return true;
}

// Reads one node per line, with or without a leading number: 12 "foo" gives id 12 and name foo,
// while a bare foo gives id 0 and name foo.
bool read_node_list(const std::string& path, std::vector<ListedNode>& nodes, std::string& error) {
    nodes.clear();
    std::ifstream in;
    if (!open_input(in, path)) {
        error = cannot_open(path);
        return false;
    }
    std::string line;
    long long count = 0;
    while (next_line(in, line, count)) {
        std::size_t p = skip_blanks(line, 0);
        if (p == line.size()) continue;
        long long id = 0;
        std::size_t after = parse_int(line, p, id);
        if (after == std::string::npos) {
            id = 0;
            // With no number, the name is parsed from the first non-blank character.
            after = p;
        }
        nodes.push_back(ListedNode{static_cast<std::int32_t>(id), parse_quoted_name(line, after, id)});
    }
    if (in.bad()) {
        error = read_error(path, count);
        return false;
    }
    return true;
}

// Each non-empty line becomes one list of members, in file order. Fields that tsv_marked accepts
// are left out, so a line made up only of those still yields an empty list.
bool read_atomic_lines(const std::string& prefix, std::vector<std::vector<std::string>>& lines,
                       std::string& error) {
    lines.clear();
    std::string path = prefix + "__atomic.txt";
    std::ifstream in;
    if (!open_input(in, path)) {
        error = "cannot open '" + path + "'. It is written by generate with --atomic on or --minimal on (both default).";
        return false;
    }
    std::string line;
    long long count = 0;
    while (next_line(in, line, count)) {
        if (line.empty()) continue;
        std::vector<std::string> members;
        std::size_t start = 0;
        for (;;) {
            std::size_t tab = line.find('\t', start);
            // The last field has no tab after it and runs to the end of the line; the loop ends
            // only after handling it.
            std::string field = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            if (!tsv_marked(field)) members.push_back(tsv_unfield(field));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        lines.push_back(std::move(members));
    }
    if (in.bad()) {
        error = read_error(path, count);
        return false;
    }
    return true;
}

// Parses the whole text at once instead of by lines, because a quoted field may contain line
// breaks. As an example, a,"b ""x"", c" gives the two fields a and b "x", c.
bool read_csv(const std::string& path, std::vector<std::vector<std::string>>& rows, std::string& error) {
    rows.clear();
    std::ifstream in;
    if (!open_input(in, path)) {
        error = cannot_open(path);
        return false;
    }
    std::string text;
    if (!read_text(in, path, text, error)) return false;

    std::vector<std::string> row;
    std::string field;
    bool row_has_text = false;  // anything at all on the record, so blank lines are skipped
    // Closes the current field and row. Clearing also after the moves matters, since a moved-from
    // string or vector has an unspecified value.
    auto end_record = [&] {
        if (row_has_text) {
            row.push_back(std::move(field));
            rows.push_back(std::move(row));
        }
        row.clear();
        field.clear();
        row_has_text = false;
    };
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        char c = text[i];
        // A quote opens a quoted part only while the field is still empty; later in a field it is
        // an ordinary character. Setting row_has_text here makes a line holding just "" count as a
        // record with one empty field.
        if (c == '"' && field.empty()) {
            row_has_text = true;
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    // A doubled quote stands for one quote character; a single one ends the quoted
                    // part. If the closing quote is missing, the field runs to the end of the
                    // text.
                    if (i + 1 < n && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
            continue;
        }
        if (c == ',') {
            row_has_text = true;
            row.push_back(std::move(field));
            field.clear();
            ++i;
        } else if (c == '\n' || c == '\r') {
            end_record();
            // Takes "\r\n" as one line break; a lone "\r" or "\n" also ends a record.
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        } else {
            row_has_text = true;
            field += c;
            ++i;
        }
    }
    // Stores a last record that has no line break. After a final line break nothing is pending, so
    // no extra row appears.
    end_record();
    return true;
}

// Builds the name list from the CSV table so that names[id - 1] is the output_name of vertex `id`.
// Rows may come in any order; identifiers without a row leave an empty name.
bool read_node_names(const std::string& prefix, std::vector<std::string>& names, std::string& error) {
    names.clear();
    std::string path = prefix + "__variables.csv";
    std::vector<std::vector<std::string>> rows;
    std::string inner;
    if (!read_csv(path, rows, inner)) {
        error = "cannot read '" + path + "', which lists the vertices: " + inner +
                " It is written by every run of Kestrel 2.0.";
        return false;
    }
    // The size test comes first so that columns 2 and 3 can be indexed. Only these two are
    // compared, as they are the ones used below.
    if (rows.empty() || rows[0].size() <= 3 || rows[0][2] != "output_name" || rows[0][3] != "node_id") {
        error = "'" + path + "' does not have the expected header "
                "'dimacs_var,name,output_name,node_id,class,status,decision,rule,kconfig_type,kconfig_default'. Regenerate it with Kestrel 2.0.";
        return false;
    }
    // Every vertex has its own row, so no identifier can exceed the number of rows; a larger
    // one comes from a damaged file and must not make the list grow without bound.
    const long long limit = static_cast<long long>(rows.size()) - 1;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.size() <= 3 || row[3].empty()) continue;
        long long id = 0;
        std::size_t end = parse_int(row[3], 0, id);
        // The number must fill the whole cell, so "12x" is skipped, as is a cell without a number,
        // where `end` is npos. With a header and three rows the limit is 3, and an id of 4 is
        // skipped too.
        if (end != row[3].size() || id < 1 || id > limit) continue;
        if (static_cast<std::size_t>(id) > names.size()) names.resize(static_cast<std::size_t>(id));
        names[static_cast<std::size_t>(id - 1)] = row[2];
    }
    return true;
}

// Linear search that returns the 1-based identifier of the first match, or 0 if the name is
// absent. Building a map is better for many lookups, as translate_links does.
std::int32_t OutputSet::id_of(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<std::int32_t>(i) + 1;
    return 0;
}

namespace {

// Links of another graph of the set, in the requires graph's vertex identifiers.
void translate_links(const OutputSet& set, const PajekGraph& g, const std::string& file,
                     std::vector<std::pair<std::int32_t, std::int32_t>>& out, std::vector<std::string>& problems) {
    // Equal lists in equal order mean that a position stands for the same vertex in both graphs,
    // so the links can be copied as they are.
    if (g.names == set.names) {
        out = g.links;
        return;
    }
    problems.push_back(file + ": vertex list differs from requires.net");
    std::unordered_map<std::string, std::int32_t> id;
    id.reserve(set.names.size());
    // emplace keeps the first entry for a repeated name, which agrees with OutputSet::id_of.
    for (std::size_t i = 0; i < set.names.size(); ++i) id.emplace(set.names[i], static_cast<std::int32_t>(i) + 1);
    for (const auto& l : g.links) {
        // The subtraction is in range because read_pajek stores only positions from 1 to the
        // number of names. If x is vertex 2 here but vertex 5 in the requires graph, its links are
        // rewritten from 2 to 5. Links with an end that the requires graph lacks are dropped.
        auto a = id.find(g.names[static_cast<std::size_t>(l.first - 1)]);
        auto b = id.find(g.names[static_cast<std::size_t>(l.second - 1)]);
        if (a != id.end() && b != id.end()) out.emplace_back(a->second, b->second);
    }
}

void add_problems(std::vector<std::string>& to, const std::string& file, const PajekGraph& g) {
    for (const std::string& p : g.problems) to.push_back(file + ": " + p);
}

}  // namespace

// Requires and excludes must exist; the other files are optional. Returning false means a file
// could not be queried or read, and `set` may then be partly filled; milder trouble goes to
// set.problems with the file's name in front. Core and dead entries keep the ids written in their
// files and are not translated.
bool read_output_set(const std::string& prefix, OutputSet& set, std::string& error) {
    set = OutputSet();
    set.prefix = prefix;
    auto file = [&](const char* suffix) { return prefix + "__" + suffix; };
    std::string exist_error;

    // Both files are checked before either is parsed, so a wrong prefix gets the message that
    // explains what a prefix is.
    for (const char* required : {"requires.net", "excludes.net"}) {
        std::string p = file(required);
        if (!path_exists(p, exist_error)) {
            error = !exist_error.empty() ? exist_error
                                         : "file not found: '" + p + "'. A <prefix> is the path of the output files "
                                           "without their suffix, e.g. out/model.";
            return false;
        }
    }
    PajekGraph req, exc;
    if (!read_pajek(file("requires.net"), req, error) || !read_pajek(file("excludes.net"), exc, error)) return false;
    // The names must be in place before the first translate_links call, which compares against
    // them. Moving out the names and links leaves the problems and the direction flag of `req`
    // usable below.
    set.names = std::move(req.names);
    set.requires = std::move(req.links);
    add_problems(set.problems, "requires.net", req);
    add_problems(set.problems, "excludes.net", exc);
    if (!req.directed) set.problems.push_back("requires.net: links section is *Edges instead of *Arcs");
    set.excludes_directed = exc.directed;
    translate_links(set, exc, "excludes.net", set.excludes, set.problems);

    // Optional files: absent is fine, but a failing status query is not.
    auto present = [&](const std::string& p, bool& ok) {
        bool there = path_exists(p, exist_error);
        if (!there && !exist_error.empty()) {
            error = exist_error;
            ok = false;
        }
        return there;
    };
    // present() returns false both for an absent file and for a failed query; only the latter
    // clears `ok`. It therefore has to be tested after each optional file, or a failed query would
    // pass for an absent file.
    bool ok = true;
    std::string alo = file("atleastone.net");
    if (present(alo, ok)) {
        PajekGraph g;
        if (!read_pajek(alo, g, error)) return false;
        add_problems(set.problems, "atleastone.net", g);
        set.has_atleastone = true;
        translate_links(set, g, "atleastone.net", set.atleastone, set.problems);
    }
    if (!ok) return false;
    if (present(file("core.txt"), ok) && !read_node_list(file("core.txt"), set.core, error)) return false;
    if (!ok) return false;
    if (present(file("dead.txt"), ok) && !read_node_list(file("dead.txt"), set.dead, error)) return false;
    if (!ok) return false;
    std::string summary = file("summary.json");
    if (present(summary, ok)) {
        std::ifstream in;
        if (!open_input(in, summary)) {
            error = cannot_open(summary);
            return false;
        }
        std::string text, parse_error;
        if (!read_text(in, summary, text, error)) return false;
        // A file that cannot be read ends the load, but one that reads and does not parse is only
        // a problem: the summary is reset to an empty value and has_summary stays false.
        if (Json::parse(text, set.summary, parse_error)) {
            set.has_summary = true;
        } else {
            set.summary = Json();
            set.problems.push_back("summary.json cannot be read (" + parse_error +
                                   "): the file is damaged, regenerate the output files");
        }
    }
    return ok;
}

}  // namespace graphwright
