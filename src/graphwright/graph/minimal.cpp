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

// Adds row t of m to the words in `out`.
void add_row(const BitMatrix& m, int32_t t, std::vector<uint64_t>& out) {
    const uint64_t* row = m.row(t);
    for (int32_t w = 0; w < m.words; ++w) out[w] |= row[w];
}

// The union of the rows of m that g's row i leads to, as words in `out`.
void union_of_rows(const BitMatrix& m, const Csr& g, int32_t i, std::vector<uint64_t>& out) {
    std::fill(out.begin(), out.end(), 0);
    for (const int32_t* t = g.row_begin(i); t != g.row_end(i); ++t) add_row(m, *t, out);
}

// Conflicts {i, x} (sorted set pairs, i < x) that no skeleton arc explains, with bit rows of the
// conflicts: i -> q and q excludes x, or the same from x's side. The union of the rows of i's
// skeleton successors marks what i inherits, so the conflicts of row i that may be primitive are
// found a word at a time; each of them is then looked up in the rows of x's successors.
Links primitive_conflicts_dense(int32_t m, const Csr& skeleton, const Links& conflicts) {
    BitMatrix c(m);
    for (const Link& l : conflicts) c.set(l.first - 1, l.second - 1);
    c.mirror();
    std::vector<uint64_t> inherited(size_t(c.words));
    Links out;
    for (size_t p = 0, e = 0; p < conflicts.size(); p = e) {
        const int32_t i = conflicts[p].first - 1;
        while (e < conflicts.size() && conflicts[e].first == conflicts[p].first) ++e;
        union_of_rows(c, skeleton, i, inherited);
        const uint64_t* r = c.row(i);
        for (int32_t w = (i + 1) >> 6; w < c.words; ++w) {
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
    }
    return out;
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
        // much memory again. Requires is transitive and the sets form no cycle, so a successor
        // that requires another one has the longer row: taken longest row first, a successor
        // is below another exactly when it is already marked, and then all it requires is
        // marked too. Only the skeleton successors' rows are added.
        BitMatrix reach(m);
        std::vector<int32_t> length(size_t(m), 0);
        for (const Link& l : req) ++length[l.first - 1];
        // Columns go by rank, longest row first (ties by number), so that a row's bits come in
        // the order in which its successors are taken.
        std::vector<int32_t> set_at(static_cast<size_t>(m)), rank(static_cast<size_t>(m));
        for (int32_t i = 0; i < m; ++i) set_at[i] = i;
        std::stable_sort(set_at.begin(), set_at.end(), [&](int32_t x, int32_t y) { return length[x] > length[y]; });
        for (int32_t k = 0; k < m; ++k) rank[set_at[k]] = k;
        for (const Link& l : req) reach.set(l.first - 1, rank[l.second - 1]);
        std::vector<uint64_t> below(size_t(reach.words));
        std::vector<int32_t> kept;
        for (size_t p = 0, e = 0; p < req.size(); p = e) {
            while (e < req.size() && req[e].first == req[p].first) ++e;
            const uint64_t* r = reach.row(req[p].first - 1);
            std::fill(below.begin(), below.end(), 0);
            kept.clear();
            for (int32_t w = 0; w < reach.words; ++w)
                for (uint64_t bits = r[w] & ~below[w]; bits; bits &= ~below[w]) {
                    const int32_t k = w * 64 + __builtin_ctzll(bits);
                    bits &= bits - 1;
                    kept.push_back(set_at[k]);
                    add_row(reach, set_at[k], below);
                }
            std::sort(kept.begin(), kept.end());
            for (int32_t t : kept) form.skeleton.emplace_back(req[p].first, t + 1);
        }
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
        if (atleastone) {
            Csr a = Csr::from_links(m, links_of_sets(sets, *atleastone, true, storage), true);
            Links().swap(storage);
            // i or q, and q requires x: {i, x} follows.
            form.primitive_atleastone = primitive_edges(a, r, a);
        }
    }
    Links().swap(storage);
    // i requires q and q excludes x: {i, x} follows. Conflicts are inherited along requires, so
    // the first skeleton arc on the way from i to q already leads to a set that excludes x: the
    // skeleton arcs suffice, which keeps long chains from costing cubic time. With bit rows the
    // conflicts need no adjacency rows of their own, which cost as much as their list.
    const Csr skeleton = Csr::from_links(m, form.skeleton, false);
    const Links& conflicts = links_of_sets(sets, excludes, true, storage);
    if (!form.sparse) {
        form.primitive_conflicts = primitive_conflicts_dense(m, skeleton, conflicts);
    } else {
        Csr e = Csr::from_links(m, conflicts, true);
        Links().swap(storage);
        form.primitive_conflicts = primitive_edges(skeleton, e, e);
    }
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
