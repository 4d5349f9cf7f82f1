#include "graphwright/graph/checks.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "graphwright/side_by_side.h"

namespace graphwright {

namespace {

constexpr size_t kMaxExamples = 10;
constexpr size_t kSplitArcs = size_t{1} << 20;  // fewer arcs are checked on one thread

struct Check {
    Check(const char* i, const char* d) : id(i), description(d) {}
    const char* id;
    const char* description;
    bool applicable = true;
    long long violations = 0;
    std::vector<std::string> examples;

    void violate(std::string text) {
        ++violations;
        if (examples.size() < kMaxExamples) examples.push_back(std::move(text));
    }
    // Appends what a check of the rows after these found.
    void take(Check& later) {
        violations += later.violations;
        for (std::string& e : later.examples)
            if (examples.size() < kMaxExamples) examples.push_back(std::move(e));
    }
};

// A relation as bit rows when the matrices fit the budget, else as sorted adjacency rows. With
// the matrices no rows are built: for graphs of tens of millions of links those would cost as much
// memory as the lists themselves. Either way a row is visited in increasing order.
class Relation {
public:
    Relation(int32_t n, const Links& links, bool symmetric, bool dense) {
        lo_.assign(size_t(n), 0);
        hi_.assign(size_t(n), 0);
        if (links.empty()) return;  // no matrix: at tens of thousands of vertices it is large
        if (!dense) {
            csr_ = Csr::from_links(n, links, symmetric);
            return;
        }
        owned_ = std::make_unique<BitMatrix>(BitMatrix::from_links(n, links, symmetric));
        matrix_ = owned_.get();
        find_spans();
    }
    // Rows that the caller holds; empty rows count as no matrix, as an empty list does.
    explicit Relation(const BitMatrix& rows) {
        matrix_ = &rows;
        find_spans();
        if (std::all_of(hi_.begin(), hi_.end(), [](int32_t h) { return h == 0; })) matrix_ = nullptr;
    }
    // Equal bit rows get one number, so that comparing them costs nothing: the conflicts of the
    // options of a chain are often the same row.
    void number_equal_rows() {
        if (!matrix_) return;
        const int32_t n = int32_t(lo_.size());
        same_.assign(size_t(n), 0);
        std::unordered_map<uint64_t, std::vector<int32_t>> first_with;
        for (int32_t v = 0; v < n; ++v) {
            const uint64_t* r = matrix_->row(v);
            uint64_t h = uint64_t(lo_[v]) * 0x9E3779B97F4A7C15ull ^ uint64_t(hi_[v]);
            for (int32_t w = lo_[v]; w < hi_[v]; ++w) h = (h ^ r[w]) * 0x100000001B3ull;
            std::vector<int32_t>& rows = first_with[h];
            same_[v] = v;
            for (int32_t u : rows)
                if (lo_[u] == lo_[v] && hi_[u] == hi_[v] &&
                    std::equal(r + lo_[v], r + hi_[v], matrix_->row(u) + lo_[v])) {
                    same_[v] = u;
                    break;
                }
            if (same_[v] == v) rows.push_back(v);
        }
    }
    // After number_equal_rows: both rows hold the same elements (false without numbers).
    bool equal_rows(int32_t v, int32_t w) const { return !same_.empty() && same_[v] == same_[w]; }
    bool has(int32_t v, int32_t w) const {
        return matrix_ ? matrix_->get(v, w) : csr_.n > 0 && csr_.has(v, w);
    }
    const BitMatrix* matrix() const { return matrix_; }
    void release() {
        matrix_ = nullptr;
        owned_.reset();
        csr_ = Csr();
    }
    // The links of the bit rows in order; of a symmetric relation each pair once, smaller first.
    Links links(bool symmetric) const { return matrix_ ? matrix_->links(symmetric) : Links(); }
    int32_t lo(int32_t v) const { return lo_[v]; }
    int32_t hi(int32_t v) const { return hi_[v]; }
    std::vector<int32_t> lengths() const { return matrix_->lengths(lo_, hi_); }

    template <class Visit>
    void each(int32_t v, Visit visit) const {
        if (!matrix_) {
            if (csr_.n == 0) return;
            for (const int32_t* x = csr_.row_begin(v); x != csr_.row_end(v); ++x) visit(*x);
            return;
        }
        const uint64_t* r = matrix_->row(v);
        for (int32_t w = lo_[v]; w < hi_[v]; ++w)
            for (uint64_t bits = r[w]; bits; bits &= bits - 1)
                visit(int32_t(w * 64 + __builtin_ctzll(bits)));
    }

private:
    // Only the words between a row's first and last element can hold a bit of it.
    void find_spans() { matrix_->spans(lo_, hi_); }

    Csr csr_;
    const BitMatrix* matrix_ = nullptr;
    std::unique_ptr<BitMatrix> owned_;
    std::vector<int32_t> lo_, hi_, same_;
};

// The links of a list inside 1..n: the list itself when all are, else a copy without the others.
// Graphs may hold tens of millions of links, so a valid list is never copied.
const Links& keep_in_range(const Links& links, int32_t n, const char* list, Check& chk07, Links& kept) {
    auto inside = [n](const Link& l) { return l.first >= 1 && l.first <= n && l.second >= 1 && l.second <= n; };
    if (std::all_of(links.begin(), links.end(), inside)) return links;
    for (const Link& l : links) {
        if (inside(l))
            kept.push_back(l);
        else
            chk07.violate(std::string(list) + " link " + std::to_string(l.first) + " " + std::to_string(l.second) +
                          " outside 1.." + std::to_string(n));
    }
    return kept;
}

// Sorted without repeats or loops, inside 1..n, each pair of a symmetric list once with the
// smaller first: exactly what the bit rows give back.
bool in_row_order(const Links& links, int32_t n, bool symmetric) {
    for (size_t i = 0; i < links.size(); ++i) {
        const Link& l = links[i];
        if (l.first < 1 || l.second < 1 || l.first > n || l.second > n || l.first == l.second) return false;
        if (symmetric && l.first > l.second) return false;
        if (i > 0 && !(links[i - 1] < l)) return false;
    }
    return true;
}

// Runs part(from, to) over `parts` ranges that cover [from, to), each beside the rest.
template <class Part>
void in_parts(int32_t parts, int32_t from, int32_t to, const Part& part) {
    if (parts <= 1 || to - from <= 1) return part(from, to);
    const int32_t middle = from + int32_t(int64_t(to - from) / parts);
    side_by_side(true, [&] { in_parts(parts - 1, middle, to, part); }, [&] { part(from, middle); });
}

// Proves a word at a time that no row breaks laws 1, 2 and 6, or returns false; the element
// loops then find what breaks them. By induction on the length of rows: once no row meets its
// own conflicts, a successor x of v with a shorter row stands for all that x requires, as what
// they require and exclude lies within x's rows and so within v's once x's rows do. A row tests
// only the successors that no tested shorter one requires: along a chain, one. Laws 1 and 2 and
// no row meeting its conflicts give law 6.
bool laws_proved(const Relation& d, const Relation& c, int32_t threads) {
    const BitMatrix& m = *d.matrix();
    const BitMatrix* conflicts = c.matrix();
    const int32_t n = m.n;
    const std::vector<int32_t> length = d.lengths();
    // Row x of r holds nothing but v outside row v.
    auto within = [](const Relation& r, int32_t x, int32_t v) {
        const uint64_t* rx = r.matrix()->row(x);
        const uint64_t* rv = r.matrix()->row(v);
        uint64_t out = 0;
        for (int32_t w = r.lo(x); w < r.hi(x); ++w)
            out |= rx[w] & ~rv[w] & ~(w == (v >> 6) ? uint64_t(1) << (v & 63) : 0);
        return out == 0;
    };
    std::atomic<bool> broken{false};
    in_parts(threads, 0, n, [&](int32_t from, int32_t to) {
        std::vector<uint64_t> open(size_t(m.words));
        for (int32_t v = from; v < to && !broken.load(std::memory_order_relaxed); ++v) {
            const uint64_t* r = m.row(v);
            if (conflicts)
                for (int32_t w = std::max(d.lo(v), c.lo(v)), e = std::min(d.hi(v), c.hi(v)); w < e; ++w)
                    if (r[w] & conflicts->row(v)[w]) broken = true;
            if (length[v] == 0) continue;
            const int32_t lo = d.lo(v), hi = d.hi(v);
            std::copy(r + lo, r + hi, open.begin() + lo);
            auto test = [&](int32_t x) {
                open[x >> 6] &= ~(uint64_t(1) << (x & 63));
                if (!within(d, x, v) || (conflicts && !within(c, x, v))) broken = true;
                if (length[x] >= length[v]) return;
                const uint64_t* rx = m.row(x);
                for (int32_t w = std::max(lo, d.lo(x)), e = std::min(hi, d.hi(x)); w < e; ++w) open[w] &= ~rx[w];
            };
            // The longest shorter successor first: it stands for the most.
            int32_t first = -1;
            for (int32_t w = lo; w < hi && (first < 0 || length[first] + 1 < length[v]); ++w)
                for (uint64_t bits = r[w]; bits; bits &= bits - 1) {
                    const int32_t x = w * 64 + __builtin_ctzll(bits);
                    if (length[x] < length[v] && (first < 0 || length[x] > length[first])) first = x;
                }
            if (first >= 0) test(first);
            for (int32_t w = lo; w < hi; ++w)
                while (open[w]) test(w * 64 + __builtin_ctzll(open[w]));
        }
    });
    return !broken;
}

Json to_json(const Check& c) {
    Json o = Json::object();
    o["id"] = c.id;
    o["description"] = c.description;
    if (!c.applicable) {
        o["applicable"] = false;
        return o;
    }
    o["passed"] = c.violations == 0;
    o["violations"] = c.violations;
    o["examples"] = Json::array_of(c.examples);
    return o;
}

}  // namespace

Json run_checks(CheckInput& in) {
    const int32_t n = int32_t(in.names.size());
    auto name = [&](int32_t v) {  // v is 0-based
        const std::string& s = in.names[v];
        return s.empty() ? "#" + std::to_string(v + 1) : s;
    };
    Check c1{"R-CHK-01", "requires is transitive (D\xC2\xB7" "D \xE2\x8A\x86 D \xE2\x88\xAA I)"};
    Check c2{"R-CHK-02", "conflicts are inherited (D\xC2\xB7" "C \xE2\x8A\x86 C)"};
    Check c3{"R-CHK-03", "excludes is symmetric and has no loops"};
    Check c4{"R-CHK-04", "no vertex is core or dead (--fixed-nodes drop)"};
    Check c5{"R-CHK-05",
             "consistency of the three graphs (C\xC2\xB7" "A \xE2\x8A\x86 D, A\xC2\xB7" "D \xE2\x8A\x86 A, cross-check of requires with at-least-one)"};
    Check c6{"R-CHK-06", "no option requires two options that exclude each other"};
    Check c7{"R-CHK-07", "vertex identifiers in 1..N and unique names"};

    // Lent rows hold lists in row order, so inside 1..n: the lists are not read.
    const bool lent_rows = in.requires_rows && in.excludes_rows;
    const Links none;
    Links kept[4];
    const Links& requires_ = lent_rows ? none : keep_in_range(in.requires_, n, "requires", c7, kept[0]);
    const Links& excludes = lent_rows ? none : keep_in_range(in.excludes, n, "excludes", c7, kept[1]);
    const Links& atleastone = keep_in_range(in.atleastone, n, "atleastone", c7, kept[2]);
    const Links& implied = keep_in_range(in.implied, n, "implied", c7, kept[3]);
    std::unordered_set<std::string> seen;
    seen.reserve(in.names.size());
    for (const std::string& s : in.names)
        if (!seen.insert(s).second) c7.violate("duplicate name '" + s + "'");

    const bool dense = lent_rows || checks_fit_bit_rows(n, in.max_matrix_memory_gb);
    // Held as bit rows, a list in their order is let go while the checks run and written again
    // from the rows at the end: graphs of tens of millions of links would be held twice.
    const bool lend_requires = !lent_rows && dense && !in.has_implied && !in.requires_.empty() &&
                               in_row_order(in.requires_, n, false);
    const bool lend_excludes = !lent_rows && dense && !in.excludes.empty() && in_row_order(in.excludes, n, true);
    Relation d = lent_rows ? Relation(*in.requires_rows) : Relation(n, requires_, false, dense);
    if (lend_requires) Links().swap(in.requires_);
    Relation c = lent_rows ? Relation(*in.excludes_rows) : Relation(n, excludes, true, dense);
    c.number_equal_rows();
    if (lend_excludes) Links().swap(in.excludes);
    Relation a(n, atleastone, true, dense);

    // With the matrices, a whole row is tested a word at a time first: the per-element loops below
    // run only for a pair of rows that may hold a violation, so passing graphs cost rows x words.
    // outside: row x of m has a bit other than v that row v of `in` lacks. A relation without
    // links has no matrix: its rows are empty.
    auto outside = [&](const Relation& m, int32_t x, const Relation& in, int32_t v) {
        if (!dense) return true;
        if (!m.matrix()) return false;
        const uint64_t* rx = m.matrix()->row(x);
        const uint64_t* rv = in.matrix() ? in.matrix()->row(v) : nullptr;
        for (int32_t w = m.lo(x); w < m.hi(x); ++w) {
            uint64_t bits = rx[w] & ~(rv ? rv[w] : 0);
            if (w == (v >> 6)) bits &= ~(uint64_t(1) << (v & 63));
            if (bits) return true;
        }
        return false;
    };
    auto meets = [&](const Relation& m, int32_t x, const Relation& other, int32_t v) {
        if (!dense) return true;
        if (!m.matrix() || !other.matrix()) return false;
        const uint64_t* rx = m.matrix()->row(x);
        const uint64_t* rv = other.matrix()->row(v);
        for (int32_t w = std::max(m.lo(x), other.lo(v)), end = std::min(m.hi(x), other.hi(v)); w < end; ++w)
            if (rx[w] & rv[w]) return true;
        return false;
    };

    // Rows v in [from, to): requires is transitive, conflicts are inherited, nobody requires
    // two options that exclude each other.
    auto laws = [&](int32_t from, int32_t to, Check& c1, Check& c2, Check& c6) {
        for (int32_t v = from; v < to; ++v)
            d.each(v, [&](int32_t x) {
                if (outside(d, x, d, v))
                    d.each(x, [&](int32_t b) {
                        if (b != v && !d.has(v, b)) c1.violate(name(v) + " -> " + name(b) + " missing (via " + name(x) + ")");
                    });
                if (dense && !c.has(x, v) && (c.equal_rows(x, v) || !outside(c, x, c, v)) && !meets(c, x, d, v))
                    return;
                c.each(x, [&](int32_t y) {
                    if (y != v && !c.has(v, y))
                        c2.violate(name(v) + " # " + name(y) + " missing (" + name(v) + " -> " + name(x) + ")");
                    if (y == v)
                        c6.violate(name(v) + " requires " + name(x) + ", which excludes " + name(v));
                    else if (x < y && d.has(v, y))
                        c6.violate(name(v) + " requires " + name(x) + " and " + name(y) + ", which exclude each other");
                });
            });
    };
    // Graphs of millions of arcs take seconds: with a second thread, the rows after the middle arc
    // are its part, and its findings follow those of the first part as if found in one pass.
    if (!dense || (d.matrix() && !laws_proved(d, c, in.threads))) {
        int32_t middle = n;
        const size_t arcs = lent_rows ? in.requires_rows->count() : requires_.size();
        if (in.threads > 1 && arcs >= kSplitArcs) {
            size_t seen = 0;
            for (middle = 0; middle < n && seen < arcs / 2; ++middle)
                d.each(middle, [&](int32_t) { ++seen; });
        }
        Check s1 = c1, s2 = c2, s6 = c6;
        side_by_side(
            middle < n, [&] { laws(middle, n, s1, s2, s6); }, [&] { laws(0, middle, c1, c2, c6); });
        if (middle < n)
            for (auto [into, part] : {std::pair{&c1, &s1}, {&c2, &s2}, {&c6, &s6}}) into->take(*part);
    }

    if (in.excludes_from_arcs) c3.violate("the excludes file has an *Arcs section instead of *Edges");
    for (int32_t v = 0; v < n; ++v)
        if (c.has(v, v)) c3.violate(name(v) + " excludes itself");

    c4.applicable = in.fixed_dropped;
    if (in.fixed_dropped) {
        for (const ListedNode& node : in.core)
            if (node.id != 0) c4.violate("core option '" + node.name + "' is vertex " + std::to_string(node.id));
        for (const ListedNode& node : in.dead)
            if (node.id != 0) c4.violate("dead option '" + node.name + "' is vertex " + std::to_string(node.id));
    }

    c5.applicable = in.has_atleastone;
    if (in.has_atleastone) {
        for (int32_t v = 0; v < n; ++v)
            c.each(v, [&](int32_t x) {
                if (!outside(a, x, d, v)) return;
                a.each(x, [&](int32_t b) {
                    if (b != v && !d.has(v, b))
                        c5.violate(name(v) + " -> " + name(b) + " missing (C\xC2\xB7" "A: " + name(v) + " # " +
                                   name(x) + ", " + name(x) + " v " + name(b) + ")");
                });
            });
        for (int32_t v = 0; v < n; ++v)
            a.each(v, [&](int32_t x) {
                if (!outside(d, x, a, v)) return;
                d.each(x, [&](int32_t b) {
                    if (b != v && !a.has(v, b))
                        c5.violate(name(v) + " v " + name(b) + " missing (A\xC2\xB7" "D via " + name(x) + ")");
                });
            });
        if (in.has_implied) {
            Links req = lent_rows ? d.links(false) : requires_, imp = implied;
            for (Links* l : {&req, &imp}) {
                std::sort(l->begin(), l->end());
                l->erase(std::unique(l->begin(), l->end()), l->end());
            }
            size_t i = 0, j = 0;
            while (i < req.size() || j < imp.size()) {
                if (j == imp.size() || (i < req.size() && req[i] < imp[j])) {
                    c5.violate("cross-check: " + name(req[i].first - 1) + " -> " + name(req[i].second - 1) +
                               " is in requires but not implied under v = false");
                    ++i;
                } else if (i == req.size() || imp[j] < req[i]) {
                    c5.violate("cross-check: " + name(imp[j].first - 1) + " -> " + name(imp[j].second - 1) +
                               " is implied under v = false but not in requires");
                    ++j;
                } else {
                    ++i;
                    ++j;
                }
            }
        }
    }

    // One matrix and one list at a time.
    a.release();
    if (lend_requires && in.give_back) in.requires_ = d.links(false);
    d.release();
    if (lend_excludes && in.give_back) in.excludes = c.links(true);
    c.release();

    Json report = Json::object();
    bool passed = true;
    for (const Check* chk : {&c1, &c2, &c3, &c4, &c5, &c6, &c7})
        if (chk->applicable && chk->violations > 0) passed = false;
    report["passed"] = passed;
    report["method"] = dense ? "bit matrix" : "sparse";
    Json& results = report["results"];
    results = Json::array();
    for (const Check* chk : {&c1, &c2, &c3, &c4, &c5, &c6, &c7}) results.push(to_json(*chk));
    return report;
}

}  // namespace graphwright
