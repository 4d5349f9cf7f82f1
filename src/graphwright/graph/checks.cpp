#include "graphwright/graph/checks.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace graphwright {

namespace {

constexpr size_t kMaxExamples = 10;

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
};

// Membership in a relation: a bit test when the matrices fit the budget, a row search otherwise.
class Relation {
public:
    Relation(Csr rows, bool dense) : csr_(std::move(rows)) {
        if (dense) matrix_ = std::make_unique<BitMatrix>(BitMatrix::from_csr(csr_));
    }
    bool has(int32_t v, int32_t w) const { return matrix_ ? matrix_->get(v, w) : csr_.has(v, w); }
    const Csr& rows() const { return csr_; }
    const BitMatrix* matrix() const { return matrix_.get(); }

private:
    Csr csr_;
    std::unique_ptr<BitMatrix> matrix_;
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

Json run_checks(const CheckInput& in) {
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

    Links kept[4];
    const Links& requires_ = keep_in_range(in.requires_, n, "requires", c7, kept[0]);
    const Links& excludes = keep_in_range(in.excludes, n, "excludes", c7, kept[1]);
    const Links& atleastone = keep_in_range(in.atleastone, n, "atleastone", c7, kept[2]);
    const Links& implied = keep_in_range(in.implied, n, "implied", c7, kept[3]);
    std::unordered_set<std::string> seen;
    seen.reserve(in.names.size());
    for (const std::string& s : in.names)
        if (!seen.insert(s).second) c7.violate("duplicate name '" + s + "'");

    const bool dense = 1e9 * in.max_matrix_memory_gb >= BitMatrix::bytes_for(n) * 3;
    Relation d(Csr::from_links(n, requires_, false), dense);
    Relation c(Csr::from_links(n, excludes, true), dense);
    Relation a(Csr::from_links(n, atleastone, true), dense);
    const Csr& drows = d.rows();
    const Csr& crows = c.rows();
    const Csr& arows = a.rows();

    // With the matrices, a whole row is tested a word at a time first: the per-element loops below
    // run only for a pair of rows that may hold a violation, so passing graphs cost rows x words.
    // Only the words between a row's first and last element can hold a bit of it.
    struct Span {
        std::vector<int32_t> lo, hi;
    };
    auto span_of = [&](const Csr& rows) {
        Span s;
        if (!dense) return s;
        s.lo.assign(size_t(n), 0);
        s.hi.assign(size_t(n), 0);
        for (int32_t v = 0; v < n; ++v)
            if (rows.degree(v) > 0) {
                s.lo[v] = *rows.row_begin(v) >> 6;
                s.hi[v] = (*(rows.row_end(v) - 1) >> 6) + 1;
            }
        return s;
    };
    const Span dspan = span_of(drows), cspan = span_of(crows), aspan = span_of(arows);
    auto outside = [&](const BitMatrix* m, const Span& ms, int32_t x, const BitMatrix* in, int32_t v) {
        if (!dense) return true;
        const uint64_t* rx = m->row(x);
        const uint64_t* rv = in->row(v);
        for (int32_t w = ms.lo[x]; w < ms.hi[x]; ++w) {
            uint64_t bits = rx[w] & ~rv[w];
            if (w == (v >> 6)) bits &= ~(uint64_t(1) << (v & 63));
            if (bits) return true;
        }
        return false;
    };
    auto meets = [&](const BitMatrix* m, const Span& ms, int32_t x, const BitMatrix* other, const Span& os,
                     int32_t v) {
        if (!dense) return true;
        const uint64_t* rx = m->row(x);
        const uint64_t* rv = other->row(v);
        for (int32_t w = std::max(ms.lo[x], os.lo[v]), end = std::min(ms.hi[x], os.hi[v]); w < end; ++w)
            if (rx[w] & rv[w]) return true;
        return false;
    };
    const BitMatrix* dm = d.matrix();
    const BitMatrix* cm = c.matrix();
    const BitMatrix* am = a.matrix();

    for (int32_t v = 0; v < n; ++v)
        for (const int32_t* x = drows.row_begin(v); x != drows.row_end(v); ++x) {
            if (outside(dm, dspan, *x, dm, v)) {
                for (const int32_t* b = drows.row_begin(*x); b != drows.row_end(*x); ++b)
                    if (*b != v && !d.has(v, *b))
                        c1.violate(name(v) + " -> " + name(*b) + " missing (via " + name(*x) + ")");
            }
            if (dense && !c.has(*x, v) && !outside(cm, cspan, *x, cm, v) && !meets(cm, cspan, *x, dm, dspan, v)) continue;
            for (const int32_t* y = crows.row_begin(*x); y != crows.row_end(*x); ++y) {
                if (*y != v && !c.has(v, *y))
                    c2.violate(name(v) + " # " + name(*y) + " missing (" + name(v) + " -> " + name(*x) + ")");
                if (*y == v)
                    c6.violate(name(v) + " requires " + name(*x) + ", which excludes " + name(v));
                else if (*x < *y && d.has(v, *y))
                    c6.violate(name(v) + " requires " + name(*x) + " and " + name(*y) + ", which exclude each other");
            }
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
            for (const int32_t* x = crows.row_begin(v); x != crows.row_end(v); ++x) {
                if (!outside(am, aspan, *x, dm, v)) continue;
                for (const int32_t* b = arows.row_begin(*x); b != arows.row_end(*x); ++b)
                    if (*b != v && !d.has(v, *b))
                        c5.violate(name(v) + " -> " + name(*b) + " missing (C\xC2\xB7" "A: " + name(v) + " # " +
                                   name(*x) + ", " + name(*x) + " v " + name(*b) + ")");
            }
        for (int32_t v = 0; v < n; ++v)
            for (const int32_t* x = arows.row_begin(v); x != arows.row_end(v); ++x) {
                if (!outside(dm, dspan, *x, am, v)) continue;
                for (const int32_t* b = drows.row_begin(*x); b != drows.row_end(*x); ++b)
                    if (*b != v && !a.has(v, *b))
                        c5.violate(name(v) + " v " + name(*b) + " missing (A\xC2\xB7" "D via " + name(*x) + ")");
            }
        if (in.has_implied) {
            Links req = requires_, imp = implied;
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
