#include "graphwright/writers.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

namespace graphwright {

// The temporary file sits beside the target, so the rename stays within one directory. A failed
// open is not reported here but by commit.
AtomicFile::AtomicFile(const std::string& p) : path(p), tmp_path(p + ".tmp") {
    stream.open(tmp_path, std::ios::out | std::ios::trunc | std::ios::binary);
}

// A stream that is no longer open means that the open failed or that commit already closed it and
// removed the file on its error path, so nothing is left to delete.
AtomicFile::~AtomicFile() {
    if (committed) return;
    if (stream.is_open()) {
        stream.close();
        ::unlink(tmp_path.c_str());
    }
}

bool AtomicFile::commit(std::string& error) {
    if (!stream.is_open()) {
        error = "cannot create output file '" + tmp_path +
                "'. Check that the output directory exists and is writable.";
        return false;
    }
    stream.flush();
    // Read before closing, then combined with the result of close, so both an earlier failed write
    // and a failure while closing prevent the rename.
    bool failed = stream.fail();
    stream.close();
    failed = failed || stream.fail();
    if (failed) {
        ::unlink(tmp_path.c_str());
        error = "error while writing '" + tmp_path +
                "' (disk full?). Free some space or choose another output directory with -o.";
        return false;
    }
    // rename replaces an existing file in one step; deleting it first would lose the old
    // file whenever the rename then fails (for instance on a directory at the target).
    if (std::rename(tmp_path.c_str(), path.c_str()) != 0) {
        ::unlink(tmp_path.c_str());
        error = "cannot rename '" + tmp_path + "' to '" + path +
                "'. Check the permissions of the output directory.";
        return false;
    }
    committed = true;
    return true;
}

namespace {

// Output is collected in a block and handed to the stream in large pieces. Graph files hold tens
// of millions of lines, so appending stays a copy into a fixed buffer.
class Block {
public:
    // Left uninitialised: a small file touches only the pages it fills.
    explicit Block(std::ofstream& out) : out_(out), buf_(new char[kSize]) {}
    ~Block() { flush(); }
    Block& bytes(const char* s, size_t n) {
        if (used_ + n > kSize) {
            flush();
            if (n > kSize) {
                out_.write(s, static_cast<std::streamsize>(n));
                return *this;
            }
        }
        std::memcpy(buf_.get() + used_, s, n);
        used_ += n;
        return *this;
    }
    Block& text(const std::string& s) { return bytes(s.data(), s.size()); }
    Block& text(const char* s) { return bytes(s, std::strlen(s)); }
    Block& ch(char c) { return bytes(&c, 1); }
    Block& num(long long v) {
        char tmp[24];
        auto r = std::to_chars(tmp, tmp + sizeof tmp, v);
        return bytes(tmp, size_t(r.ptr - tmp));
    }
    // Room for n bytes at the end; `advance` tells how many were written there.
    char* room(size_t n) {
        if (used_ + n > kSize) flush();
        return buf_.get() + used_;
    }
    void advance(char* end) { used_ = size_t(end - buf_.get()); }
    void flush() {
        if (used_ > 0) out_.write(buf_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

    static constexpr size_t kSize = size_t{1} << 18;

private:
    std::ofstream& out_;
    std::unique_ptr<char[]> buf_;
    size_t used_ = 0;
};

// The decimal digits of v at `at`; returns the end. A graph file is tens of millions of these.
inline char* put_number(char* at, uint32_t v) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    int digits = 1;
    for (uint32_t rest = v; rest >= 10; rest /= 10) ++digits;
    char* end = at + digits;
    char* p = end;
    while (v >= 100) {
        const uint32_t pair = (v % 100) * 2;
        v /= 100;
        *--p = kPairs[pair + 1];
        *--p = kPairs[pair];
    }
    if (v >= 10) {
        *--p = kPairs[v * 2 + 1];
        *--p = kPairs[v * 2];
    } else {
        *--p = char('0' + v);
    }
    return end;
}

// Turns a"b into "a\"b". Appending lets the callers' loops reuse one string for all names.
void append_quoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string pajek_quote(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    append_quoted(out, s);
    return out;
}

bool write_pajek(const std::string& path, const std::vector<std::string>& names, const std::vector<Link>& given,
                 bool directed, std::string& error) {
    AtomicFile file(path);
    // When formatting fails, commit is skipped and an existing file at the path stays as it was.
    return format_pajek(file, names, given, directed, error) && file.commit(error);
}

namespace {

// Decimal texts of 0..n, each with a newline in one word, for n below 10^7: a graph file repeats
// each number thousands of times, and copying a word costs less than dividing it again. Not
// made (`wanted` off) for a graph with fewer links than vertices, where it would cost more.
class Numerals {
public:
    Numerals(uint32_t n, bool wanted) : short_(wanted && n < 10000000u) {
        if (!short_) return;
        word_.resize(size_t(n) + 1);
        size_.resize(size_t(n) + 1);
        for (uint32_t v = 0; v <= n; ++v) {
            char text[16];
            char* end = put_number(text, v);
            *end++ = '\n';
            std::memcpy(&word_[v], text, 8);
            size_[v] = uint8_t(end - text);
        }
    }
    bool short_numbers() const { return short_; }
    // v and a newline at `at`, writing a whole word there; returns the end.
    char* line_end(char* at, uint32_t v) const {
        std::memcpy(at, &word_[v], 8);
        return at + size_[v];
    }

private:
    bool short_;
    std::vector<uint64_t> word_;
    std::vector<uint8_t> size_;
};

// The lines of a Pajek file. A source is formatted once per row, since rows of the large graphs
// hold thousands of links; a line is then two copies of whole words.
class PajekLines {
public:
    PajekLines(AtomicFile& file, const std::vector<std::string>& names, bool directed, bool many_links)
        : out_(file.stream), path_(file.path), n_(uint32_t(names.size())), numerals_(n_, many_links) {
        out_.text("*Vertices ").num(n_).ch('\n');
        std::string line;
        for (uint32_t i = 0; i < n_; ++i) {
            line.clear();
            append_quoted(line, names[i]);
            out_.num(i + 1).ch(' ').text(line).ch('\n');
        }
        out_.text(directed ? "*Arcs\n" : "*Edges\n");
    }
    bool inside(int32_t from, int32_t to) const { return uint32_t(from - 1) < n_ && uint32_t(to - 1) < n_; }
    bool outside(int32_t from, int32_t to, std::string& error) const {
        error = "internal error: link " + std::to_string(from) + " " + std::to_string(to) + " outside 1.." +
                std::to_string(n_) + " while writing " + path_ + ". Please report it with the input file.";
        return false;
    }
    // The links [b, e), all from `from` and inside 1..n.
    void row(int32_t from, const Link* b, const Link* e) {
        const Head head(from);
        while (b != e) {
            const Link* stop = b + std::min<ptrdiff_t>(e - b, ptrdiff_t(kLines));
            char* at = out_.room(size_t(stop - b) * kLine);
            for (; b != stop; ++b) at = line(at, head, uint32_t(b->second));
            out_.advance(at);
        }
    }
    // The links from `from` to the bits of r[first, words), 0-based columns inside 0..n - 1, the
    // first word masked with `mask`.
    void bits(int32_t from, const uint64_t* r, int32_t first, int32_t words, uint64_t mask) {
        const Head head(from);
        for (int32_t w = first; w < words; ++w) {
            uint64_t b = w == first ? r[w] & mask : r[w];
            if (!b) continue;
            char* at = out_.room(64 * kLine);
            for (; b; b &= b - 1) at = line(at, head, uint32_t(w * 64 + __builtin_ctzll(b) + 1));
            out_.advance(at);
        }
    }

private:
    // A line is at most two numbers of ten digits, and the copies write a few bytes past it.
    static constexpr size_t kLine = 48, kLines = Block::kSize / kLine;

    struct Head {
        explicit Head(int32_t from) {
            char* end = put_number(text, uint32_t(from));
            *end++ = ' ';
            size = size_t(end - text);
            std::memcpy(&word, text, 8);
        }
        char text[24] = {};
        size_t size = 0;
        uint64_t word = 0;
    };
    // The line from the head to `to` at `at`; returns its end.
    char* line(char* at, const Head& head, uint32_t to) const {
        if (numerals_.short_numbers()) {
            // Numbers of at most seven digits: a line is two words.
            std::memcpy(at, &head.word, 8);
            return numerals_.line_end(at + head.size, to);
        }
        std::memcpy(at, head.text, sizeof head.text);
        at = put_number(at + head.size, to);
        *at++ = '\n';
        return at;
    }

    Block out_;
    const std::string& path_;
    const uint32_t n_;
    const Numerals numerals_;
};

}  // namespace

bool format_pajek(AtomicFile& file, const std::vector<std::string>& names, const std::vector<Link>& given,
                  bool directed, std::string& error) {
    // Lists come sorted and without duplicates from the pipeline: a copy only for other lists,
    // since graphs with tens of millions of links must not be held twice.
    auto normal = [directed](const Link& l) { return directed || l.first <= l.second; };
    bool ready = true;
    for (size_t i = 0; i < given.size() && ready; ++i)
        ready = normal(given[i]) && (i == 0 || given[i - 1] < given[i]);
    std::vector<Link> copy;
    if (!ready) {
        copy = given;
        for (Link& l : copy)
            if (!normal(l)) std::swap(l.first, l.second);
        std::sort(copy.begin(), copy.end());
        copy.erase(std::unique(copy.begin(), copy.end()), copy.end());
    }
    const std::vector<Link>& links = ready ? given : copy;
    PajekLines lines(file, names, directed, links.size() >= names.size());
    for (size_t p = 0, e = 0; p < links.size(); p = e) {
        while (e < links.size() && links[e].first == links[p].first) {
            if (!lines.inside(links[e].first, links[e].second))
                return lines.outside(links[e].first, links[e].second, error);
            ++e;
        }
        lines.row(links[p].first, links.data() + p, links.data() + e);
    }
    return true;
}

bool format_pajek_bits(AtomicFile& file, const std::vector<std::string>& names, const std::uint64_t* bits,
                       std::int32_t words, bool directed, std::string& error) {
    // Rows are held only for graphs whose matrix fits in memory: the numerals cost nothing beside.
    PajekLines lines(file, names, directed, true);
    const int32_t n = int32_t(names.size());
    for (int32_t v = 1; v <= n; ++v) {
        const uint64_t* r = bits + size_t(v - 1) * size_t(words);
        const int32_t first = directed ? 0 : v - 1;
        const uint64_t mask = ~uint64_t(0) << (first & 63);
        // Bits past the last vertex would be links outside 1..n.
        for (int32_t w = std::max(first >> 6, n >> 6); w < words; ++w) {
            uint64_t past = w == first >> 6 ? r[w] & mask : r[w];
            if (w == n >> 6) past &= ~uint64_t(0) << (n & 63);
            if (past) return lines.outside(v, w * 64 + __builtin_ctzll(past) + 1, error);
        }
        lines.bits(v, r, first >> 6, words, mask);
    }
    return true;
}

// Entries keep the order and ids they are given; an empty list gives an empty file.
bool write_node_list(const std::string& path, const std::vector<ListedNode>& nodes, std::string& error) {
    AtomicFile file(path);
    {
        Block out(file.stream);
        std::string line;
        for (const ListedNode& node : nodes) {
            line.clear();
            append_quoted(line, node.name);
            out.num(node.id).ch(' ').text(line).ch('\n');
        }
    }
    return file.commit(error);
}

namespace {
const char* const kMarkers[] = {"[abstract-group]", "[tristate]", "[abstract]"};
}

bool tsv_marked(const std::string& s) {
    for (const char* m : kMarkers) {
        std::string marker(m);
        // A name that is nothing but a marker does not count: "[tristate]" is unmarked,
        // "X[tristate]" is marked.
        if (s.size() > marker.size() && s.compare(s.size() - marker.size(), marker.size(), marker) == 0)
            return true;
    }
    return false;
}

std::string tsv_field(const std::string& s, bool escape_marker) {
    std::string out;
    out.reserve(s.size() + 2);
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else out += c;
    }
    // Markers hold neither tab nor backslash, so the escaping above cannot hide or create one at
    // the end. X[abstract] becomes X[abstract\].
    if (escape_marker && tsv_marked(out)) out.insert(out.size() - 1, 1, '\\');
    return out;
}

std::string tsv_unfield(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Pairs are consumed left to right, so an escaped backslash followed by t yields a
        // backslash and a t, not a tab. A backslash at the end or before another character is kept
        // as it is.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[i + 1];
            if (n == '\\' || n == ']') {
                out += n;
                ++i;
                continue;
            }
            if (n == 't') {
                out += '\t';
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::string csv_field(const std::string& s) {
    std::string out;
    append_csv_field(out, s);
    return out;
}

// Inside quotes a double quote is doubled: a"b becomes "a""b". An empty field stays empty, without
// quotes.
void append_csv_field(std::string& out, const std::string& s) {
    if (s.find_first_of(",\"\r\n") == std::string::npos) {
        out += s;
        return;
    }
    out += '"';
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

const char* status_name(VarStatus status) {
    switch (status) {
        case VarStatus::Core: return "core";
        case VarStatus::Dead: return "dead";
        // Free and any value outside the enumeration share this name, as in the integer form
        // below.
        default: return "variable";
    }
}

const char* status_name(int status) {
    return status == 1 ? "core" : status == -1 ? "dead" : "variable";
}

// Members A and B with C merged as tristate give A, B and C[tristate]. Members have a marker of
// their own escaped, which tells them apart from merged entries.
std::string atomic_line(const AtomicSetLine& set) {
    std::string line;
    for (std::size_t i = 0; i < set.members.size(); ++i) {
        if (i > 0) line += '\t';
        line += tsv_field(set.members[i], true);
    }
    for (const auto& m : set.merged) {
        // Testing members as well as the line keeps the separator when the sole member has an
        // empty name.
        if (!line.empty() || !set.members.empty()) line += '\t';
        line += tsv_field(m.first, false) + "[" + m.second + "]";
    }
    return line;
}

// A single member with nothing but tristate additions gets no line.
bool atomic_line_written(const AtomicSetLine& set) {
    if (set.members.size() >= 2) return true;
    for (const auto& m : set.merged)
        if (m.second == "abstract" || m.second == "abstract-group") return true;
    return false;
}

bool write_atomic_sets(const std::string& path, const std::vector<AtomicSetLine>& sets, std::int32_t& largest,
                       std::string& error) {
    largest = 0;
    AtomicFile file(path);
    {
        Block out(file.stream);
        for (const AtomicSetLine& set : sets) {
            if (!atomic_line_written(set)) continue;
            out.text(atomic_line(set)).ch('\n');
            // Counts members and merged names alike, so two members and one merged name make 3;
            // skipped sets do not count.
            std::int32_t fields = static_cast<std::int32_t>(set.members.size() + set.merged.size());
            largest = std::max(largest, fields);
        }
    }
    return file.commit(error);
}

bool write_kernel_classes(const std::string& path, const std::vector<std::vector<std::int32_t>>& classes,
                          const std::vector<std::string>& vertex_names, std::string& error) {
    AtomicFile file(path);
    const std::int32_t n = static_cast<std::int32_t>(vertex_names.size());
    {
        Block out(file.stream);
        std::vector<std::int32_t> sorted;
        for (const auto& cls : classes) {
            // Sorting a copy leaves the caller's classes untouched, and reusing the vector spares
            // an allocation for most classes.
            sorted = cls;
            std::sort(sorted.begin(), sorted.end());
            for (std::size_t i = 0; i < sorted.size(); ++i) {
                std::int32_t v = sorted[i];
                // Ids are 1-based, so this check guards the v - 1 index below. An empty class
                // never gets here and still yields an empty line, which keeps line numbers in step
                // with class order.
                if (v < 1 || v > n) {
                    error = "internal error: vertex " + std::to_string(v) + " outside 1.." + std::to_string(n) +
                            " while writing " + path + ". Please report it with the input file.";
                    return false;
                }
                if (i > 0) out.ch('\t');
                out.text(tsv_field(vertex_names[static_cast<std::size_t>(v - 1)], false));
            }
            out.ch('\n');
        }
    }
    return file.commit(error);
}

}  // namespace graphwright
