#include "graphwright/graph/minimal.h"

#include <algorithm>
#include <iterator>

namespace graphwright {

namespace {

void sort_unique(Links& links) {
    std::sort(links.begin(), links.end());
    links.erase(std::unique(links.begin(), links.end()), links.end());
}

// Edges {i, x} of E (0-based, symmetric rows) that no q explains, with first(i) -> q and x among
// second(q), or the same from x's side: the primitive ones, as sorted 1-based pairs. An entry of
// row x below x is reached in increasing order of its row, so a cursor per row finds the twin of
// each entry without a search or a sort.
Links primitive_edges(const Csr& first, const Csr& second, const Csr& edges) {
    const int32_t m = edges.n;
    std::vector<int32_t> stamp(size_t(m), -1);
    std::vector<char> derived(edges.cols.size(), 0);
    for (int32_t i = 0; i < m; ++i) {
        for (const int32_t* q = first.row_begin(i); q != first.row_end(i); ++q)
            for (const int32_t* x = second.row_begin(*q); x != second.row_end(*q); ++x) stamp[*x] = i;
        for (uint64_t p = edges.row_start[i]; p < edges.row_start[i + 1]; ++p)
            derived[p] = stamp[edges.cols[p]] == i;
    }
    std::vector<uint64_t> twin(edges.row_start.begin(), edges.row_start.end() - 1);
    Links out;
    for (int32_t i = 0; i < m; ++i)
        for (uint64_t p = edges.row_start[i]; p < edges.row_start[i + 1]; ++p) {
            const int32_t x = edges.cols[p];
            if (x <= i) continue;
            if (!derived[p] && !derived[twin[x]]) out.emplace_back(i + 1, x + 1);
            ++twin[x];
        }
    return out;
}

// Reachable sets of every set over an acyclic graph, sorted.
std::vector<std::vector<int32_t>> reachable(const Csr& g) {
    const int32_t m = g.n;
    std::vector<int32_t> indegree(size_t(m), 0), order;
    order.reserve(static_cast<size_t>(m));
    for (int32_t v = 0; v < m; ++v)
        for (const int32_t* p = g.row_begin(v); p != g.row_end(v); ++p) ++indegree[*p];
    for (int32_t v = 0; v < m; ++v)
        if (indegree[v] == 0) order.push_back(v);
    for (size_t k = 0; k < order.size(); ++k)
        for (const int32_t* p = g.row_begin(order[k]); p != g.row_end(order[k]); ++p)
            if (--indegree[*p] == 0) order.push_back(*p);
    std::vector<std::vector<int32_t>> out(static_cast<size_t>(m));
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        std::vector<int32_t>& r = out[*it];
        for (const int32_t* p = g.row_begin(*it); p != g.row_end(*it); ++p) {
            r.push_back(*p);
            r.insert(r.end(), out[*p].begin(), out[*p].end());
        }
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
    }
    return out;
}

// Symmetric relation over sets from its primitive edges: ext(i) collects each partner and what extends it
// (`widen`), and a set inherits the relation of every set in `inherit`.
void expand_symmetric(const AtomicSets& sets, const Links& primitive, const std::vector<std::vector<int32_t>>& widen,
                      const std::vector<std::vector<int32_t>>& inherit, Links& out) {
    const int32_t m = int32_t(sets.sets.size());
    Csr p = Csr::from_links(m, primitive, true);
    std::vector<std::vector<int32_t>> ext(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
        std::vector<int32_t>& e = ext[i];
        for (const int32_t* q = p.row_begin(i); q != p.row_end(i); ++q) {
            e.push_back(*q);
            e.insert(e.end(), widen[*q].begin(), widen[*q].end());
        }
        std::sort(e.begin(), e.end());
        e.erase(std::unique(e.begin(), e.end()), e.end());
    }
    std::vector<int32_t> stamp(size_t(m), -1);
    for (int32_t i = 0; i < m; ++i) {
        std::vector<int32_t> partners;
        auto take = [&](const std::vector<int32_t>& from) {
            for (int32_t s : from)
                if (stamp[s] != i) {
                    stamp[s] = i;
                    partners.push_back(s);
                }
        };
        take(ext[i]);
        for (int32_t h : inherit[i]) take(ext[h]);
        for (int32_t s : partners) {
            if (s < i) continue;
            const std::vector<int32_t>& a = sets.sets[i];
            const std::vector<int32_t>& b = sets.sets[s];
            if (s == i) {
                for (size_t x = 0; x < a.size(); ++x)
                    for (size_t y = x + 1; y < a.size(); ++y) out.emplace_back(a[x] + 1, a[y] + 1);
                continue;
            }
            for (int32_t u : a)
                for (int32_t w : b) out.emplace_back(std::min(u, w) + 1, std::max(u, w) + 1);
        }
    }
}

}  // namespace

Links map_to_sets(const AtomicSets& sets, const Links& links, bool symmetric) {
    Links out;
    out.reserve(links.size());
    for (const Link& l : links) {
        int32_t a = sets.set_of[l.first - 1] + 1, b = sets.set_of[l.second - 1] + 1;
        if (a == b) continue;
        if (symmetric && a > b) std::swap(a, b);
        out.emplace_back(a, b);
    }
    // Sets are numbered in the order of their smallest member, so sorted links often stay sorted.
    if (!std::is_sorted(out.begin(), out.end())) std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

const Links& links_of_sets(const AtomicSets& sets, const Links& links, bool symmetric, Links& storage) {
    const bool singletons = sets.sets.size() == sets.set_of.size();
    const bool normal = std::adjacent_find(links.begin(), links.end(), [](const Link& a, const Link& b) {
                            return !(a < b);
                        }) == links.end() &&
                        std::all_of(links.begin(), links.end(), [symmetric](const Link& l) {
                            return l.first != l.second && (!symmetric || l.first < l.second);
                        });
    if (singletons && normal) return links;
    storage = map_to_sets(sets, links, symmetric);
    return storage;
}

namespace {

// The words of each row that can hold its bits, and the row's length.
struct RowSpans {
    std::vector<int32_t> lo, hi, length;
    explicit RowSpans(const BitMatrix& m) {
        m.spans(lo, hi);
        length = m.lengths(lo, hi);
    }
};

// The skeleton of requires over sets as bit rows, sorted 1-based pairs. Requires is transitive
// and the sets form no cycle, so a successor that requires another one has the longer row: the
// longest successor left open is a skeleton arc, and all it requires is closed with it. A row
// is mostly closed by its longest successor, so the rest is sorted only after two of them.
//
// Along chains most rows are their first successor's row and that successor: when every
// successor of the first one has a shorter row, the first one is then the longest successor and
// closes the row alone. Rows are taken shortest first, so that this is known of the successor.
Links skeleton_of_rows(const BitMatrix& d) {
    const RowSpans span(d);
    const int32_t m = d.n;
    std::vector<int32_t> order(static_cast<size_t>(m));
    {
        std::vector<int32_t> start(size_t(m) + 2, 0);
        for (int32_t v = 0; v < m; ++v) ++start[size_t(span.length[v]) + 1];
        for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
        for (int32_t v = 0; v < m; ++v) order[start[size_t(span.length[v])]++] = v;
    }
    std::vector<char> shorter(size_t(m), 0);  // every successor has a shorter row
    std::vector<int32_t> first(size_t(m), 0), count(size_t(m), 0), kept;
    std::vector<uint64_t> open(size_t(d.words), 0);
    std::vector<int32_t> rest;
    for (int32_t i : order) {
        const int32_t length = span.length[i];
        shorter[i] = 1;
        if (length == 0) continue;
        const int32_t lo = span.lo[i], hi = span.hi[i];
        const uint64_t* r = d.row(i);
        const int32_t t0 = lo * 64 + __builtin_ctzll(r[lo]);
        first[i] = int32_t(kept.size());
        if (span.length[t0] + 1 == length && shorter[t0]) {
            const uint64_t* rt = d.row(t0);
            bool same = true;
            for (int32_t w = lo; w < hi && same; ++w)
                same = (r[w] & ~(w == (t0 >> 6) ? uint64_t(1) << (t0 & 63) : 0)) == rt[w];
            if (same) {
                kept.push_back(t0);
                count[i] = 1;
                continue;
            }
        }
        std::copy(r + lo, r + hi, open.begin() + lo);
        bool left = true;
        auto take = [&](int32_t t) {
            kept.push_back(t);
            open[t >> 6] &= ~(uint64_t(1) << (t & 63));
            const uint64_t* rt = d.row(t);
            for (int32_t w = std::max(lo, span.lo[t]), e = std::min(hi, span.hi[t]); w < e; ++w) open[w] &= ~rt[w];
            uint64_t any = 0;
            for (int32_t w = lo; w < hi; ++w) any |= open[w];
            left = any != 0;
        };
        // Ties go to the smaller number, as in the order of the sorted rest.
        auto longer = [&](int32_t x, int32_t y) {
            return span.length[x] > span.length[y] || (span.length[x] == span.length[y] && x < y);
        };
        for (int32_t picked = 0; left && picked < 2; ++picked) {
            int32_t best = -1;
            for (int32_t w = lo; w < hi; ++w)
                for (uint64_t bits = open[w]; bits; bits &= bits - 1) {
                    const int32_t t = w * 64 + __builtin_ctzll(bits);
                    if (best < 0 || span.length[t] > span.length[best]) best = t;
                }
            if (picked == 0) shorter[i] = span.length[best] < length;
            take(best);
        }
        if (left) {
            rest.clear();
            for (int32_t w = lo; w < hi; ++w)
                for (uint64_t bits = open[w]; bits; bits &= bits - 1) rest.push_back(w * 64 + __builtin_ctzll(bits));
            std::sort(rest.begin(), rest.end(), longer);
            for (int32_t t : rest)
                if ((open[t >> 6] >> (t & 63)) & 1) take(t);
        }
        std::fill(open.begin() + lo, open.begin() + hi, 0);
        count[i] = int32_t(kept.size()) - first[i];
        std::sort(kept.begin() + first[i], kept.end());
    }
    Links out;
    out.reserve(kept.size());
    for (int32_t i = 0; i < m; ++i)
        for (int32_t k = first[i]; k < first[i] + count[i]; ++k) out.emplace_back(i + 1, kept[size_t(k)] + 1);
    return out;
}

// Conflicts {i, x} (sorted set pairs, i < x) that no skeleton arc explains, with symmetric bit
// rows of the conflicts: i -> q and q excludes x, or the same from x's side. The union of the
// rows of i's skeleton successors marks what i inherits, so the conflicts of row i that may be
// primitive are found a word at a time; each of them is then looked up in the rows of x's
// successors.
Links primitive_conflicts_of_rows(const BitMatrix& c, const Csr& skeleton) {
    const RowSpans span(c);
    std::vector<uint64_t> inherited(size_t(c.words), 0);
    Links out;
    for (int32_t i = 0; i < c.n; ++i) {
        const int32_t from = std::max(span.lo[i], (i + 1) >> 6), to = span.hi[i];
        if (from >= to) continue;
        // Only the words of row i are read, so only those need the union.
        for (const int32_t* q = skeleton.row_begin(i); q != skeleton.row_end(i); ++q) {
            const uint64_t* rq = c.row(*q);
            for (int32_t w = std::max(from, span.lo[*q]), e = std::min(to, span.hi[*q]); w < e; ++w)
                inherited[w] |= rq[w];
        }
        const uint64_t* r = c.row(i);
        for (int32_t w = from; w < to; ++w) {
            uint64_t bits = r[w] & ~inherited[w];
            if (w == (i + 1) >> 6) bits &= ~uint64_t(0) << ((i + 1) & 63);
            for (; bits; bits &= bits - 1) {
                const int32_t x = w * 64 + __builtin_ctzll(bits);
                bool derived = false;
                for (const int32_t* q = skeleton.row_begin(x); q != skeleton.row_end(x) && !derived; ++q)
                    derived = c.get(*q, i);
                if (!derived) out.emplace_back(i + 1, x + 1);
            }
        }
        std::fill(inherited.begin() + from, inherited.begin() + to, 0);
    }
    return out;
}

// Adjacency rows of bit rows.
Csr csr_of_rows(const BitMatrix& d) {
    Csr g;
    g.n = d.n;
    g.row_start.assign(size_t(d.n) + 1, 0);
    g.cols.reserve(d.count());
    std::vector<int32_t> cols(size_t(d.n) + 1);
    for (int32_t v = 0; v < d.n; ++v) {
        for (int32_t k = 0, e = d.columns(v, 0, cols.data()); k < e; ++k) g.cols.push_back(cols[k] - 1);
        g.row_start[v + 1] = g.cols.size();
    }
    return g;
}

// i or q, and q requires x: {i, x} follows.
Links primitive_atleastone(int32_t m, const AtomicSets& sets, const Csr& requires_rows, const Links& atleastone) {
    Links storage;
    Csr a = Csr::from_links(m, links_of_sets(sets, atleastone, true, storage), true);
    Links().swap(storage);
    return primitive_edges(a, requires_rows, a);
}

}  // namespace

MinimalForm compute_minimal(int32_t, const AtomicSets& sets, const Links& requires_, const Links& excludes,
                            const Links* atleastone, double max_matrix_memory_gb) {
    MinimalForm form;
    const int32_t m = int32_t(sets.sets.size());
    Links storage;
    const Links& req = links_of_sets(sets, requires_, false, storage);
    form.sparse = m > kDenseSetLimit || BitMatrix::bytes_for(m) * 2 > 1e9 * max_matrix_memory_gb;
    if (!form.sparse) {
        // The sorted pairs are the rows already: adjacency rows beside them would cost half as
        // much memory again.
        form.skeleton = skeleton_of_rows(BitMatrix::from_links(m, req, false));
    }
    if (form.sparse || atleastone) {
        Csr r = Csr::from_links(m, req, false);
        Links().swap(storage);
        if (form.sparse) {
            std::vector<int32_t> stamp(size_t(m), -1);
            for (int32_t i = 0; i < m; ++i) {
                for (const int32_t* t = r.row_begin(i); t != r.row_end(i); ++t)
                    for (const int32_t* u = r.row_begin(*t); u != r.row_end(*t); ++u) stamp[*u] = i;
                for (const int32_t* t = r.row_begin(i); t != r.row_end(i); ++t)
                    if (stamp[*t] != i) form.skeleton.emplace_back(i + 1, *t + 1);
            }
        }
        // One graph of rows at a time besides the lists: what needs the requires rows comes first.
        if (atleastone) form.primitive_atleastone = primitive_atleastone(m, sets, r, *atleastone);
    }
    Links().swap(storage);
    // i requires q and q excludes x: {i, x} follows. Conflicts are inherited along requires, so
    // the first skeleton arc on the way from i to q already leads to a set that excludes x: the
    // skeleton arcs suffice, which keeps long chains from costing cubic time. With bit rows the
    // conflicts need no adjacency rows of their own, which cost as much as their list.
    const Csr skeleton = Csr::from_links(m, form.skeleton, false);
    const Links& conflicts = links_of_sets(sets, excludes, true, storage);
    if (!form.sparse) {
        form.primitive_conflicts = primitive_conflicts_of_rows(BitMatrix::from_links(m, conflicts, true), skeleton);
    } else {
        Csr e = Csr::from_links(m, conflicts, true);
        Links().swap(storage);
        form.primitive_conflicts = primitive_edges(skeleton, e, e);
    }
    return form;
}

MinimalForm compute_minimal_of_rows(const BitMatrix& requires_, const BitMatrix& excludes, const AtomicSets& sets,
                                    const Links* atleastone) {
    MinimalForm form;
    form.skeleton = skeleton_of_rows(requires_);
    if (atleastone) form.primitive_atleastone = primitive_atleastone(requires_.n, sets, csr_of_rows(requires_), *atleastone);
    form.primitive_conflicts =
        primitive_conflicts_of_rows(excludes, Csr::from_links(requires_.n, form.skeleton, false));
    return form;
}

ExpandedGraphs expand_minimal(int32_t, const AtomicSets& sets, const Links& skeleton,
                              const Links& primitive_conflicts, const Links* primitive_atleastone) {
    ExpandedGraphs g;
    const int32_t m = int32_t(sets.sets.size());
    Csr s = Csr::from_links(m, skeleton, false);
    std::vector<std::vector<int32_t>> descendants = reachable(s);
    std::vector<std::vector<int32_t>> ancestors = reachable(s.transposed());

    for (int32_t b = 0; b < m; ++b) {
        const std::vector<int32_t>& members = sets.sets[b];
        for (int32_t u : members) {
            for (int32_t w : members)
                if (u != w) g.requires_.emplace_back(u + 1, w + 1);
            for (int32_t d : descendants[b])
                for (int32_t w : sets.sets[d]) g.requires_.emplace_back(u + 1, w + 1);
        }
    }
    expand_symmetric(sets, primitive_conflicts, ancestors, descendants, g.excludes);
    if (primitive_atleastone) expand_symmetric(sets, *primitive_atleastone, descendants, ancestors, g.atleastone);
    sort_unique(g.requires_);
    sort_unique(g.excludes);
    sort_unique(g.atleastone);
    return g;
}

}  // namespace graphwright
