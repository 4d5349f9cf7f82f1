#include "graphwright/graph/graph_algorithms.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <unordered_map>

namespace graphwright {

namespace {

// Links passed through `map` (1-based ends, 0: left out) as adjacency rows.
template <class Map>
Csr rows_of(int32_t n, const Links& links, bool symmetric, Map map) {
    Csr g;
    g.n = n;
    // Counting sort by source keeps construction linear; rows are then sorted and deduplicated.
    std::vector<uint64_t> count(size_t(n) + 1, 0);
    for (const Link& l : links) {
        const int32_t a = map(l.first), b = map(l.second);
        if (a == 0 || b == 0) continue;
        ++count[size_t(a - 1)];
        if (symmetric) ++count[size_t(b - 1)];
    }
    std::vector<uint64_t> start(size_t(n) + 1, 0);
    for (int32_t v = 0; v < n; ++v) start[v + 1] = start[v] + count[v];
    std::vector<int32_t> cols(start[n]);
    std::vector<uint64_t> fill(start.begin(), start.end() - 1);
    for (const Link& l : links) {
        const int32_t a = map(l.first), b = map(l.second);
        if (a == 0 || b == 0) continue;
        cols[fill[a - 1]++] = b - 1;
        if (symmetric) cols[fill[b - 1]++] = a - 1;
    }
    // Rows are sorted and deduplicated where they lie, moving down over the duplicates removed
    // before them: no second array of the graph's size.
    g.row_start.assign(size_t(n) + 1, 0);
    uint64_t kept = 0;
    for (int32_t v = 0; v < n; ++v) {
        auto b = cols.begin() + int64_t(start[v]), e = cols.begin() + int64_t(start[v + 1]);
        if (!std::is_sorted(b, e)) std::sort(b, e);
        e = std::unique(b, e);
        const auto to = cols.begin() + int64_t(kept);
        kept = uint64_t((to == b ? e : std::move(b, e, to)) - cols.begin());
        g.row_start[v + 1] = kept;
    }
    cols.resize(kept);
    g.cols = std::move(cols);
    return g;
}

}  // namespace

Csr Csr::from_links(int32_t n, const Links& links, bool symmetric) {
    return rows_of(n, links, symmetric, [](int32_t v) { return v; });
}

Csr Csr::from_links(int32_t n, const Links& links, bool symmetric, const std::vector<int32_t>& vertex) {
    return rows_of(n, links, symmetric, [&vertex](int32_t v) { return vertex[size_t(v)]; });
}

bool Csr::has(int32_t v, int32_t w) const { return std::binary_search(row_begin(v), row_end(v), w); }

Csr Csr::transposed() const {
    Links links;
    links.reserve(cols.size());
    for (int32_t v = 0; v < n; ++v)
        for (const int32_t* p = row_begin(v); p != row_end(v); ++p) links.emplace_back(*p + 1, v + 1);
    return from_links(n, links, false);
}

template <class T>
T* LargePages<T>::allocate(size_t count) {
    constexpr size_t kHuge = size_t{2} << 20;
    const size_t bytes = count * sizeof(T);
    void* p = bytes >= 2 * kHuge ? std::aligned_alloc(kHuge, (bytes + kHuge - 1) / kHuge * kHuge)
                                 : std::malloc(std::max<size_t>(bytes, 1));
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (bytes >= 2 * kHuge) ::madvise(p, (bytes + kHuge - 1) / kHuge * kHuge, MADV_HUGEPAGE);
#endif
    return static_cast<T*>(p);
}
template struct LargePages<uint64_t>;

BitMatrix::BitMatrix(int32_t size) : n(size), words((size + 63) / 64), bits(size_t(words) * size_t(size), 0) {}

namespace {

// Transposes 64 x 64 bits where they lie: bit j of word i trades places with bit i of word j.
void transpose64(uint64_t* a) {
    uint64_t mask = 0x00000000FFFFFFFFull;
    for (int32_t width = 32; width > 0; width >>= 1, mask ^= mask << width)
        for (int32_t i = 0; i < 64; i = (i + width + 1) & ~width) {
            const uint64_t t = ((a[i] >> width) ^ a[i + width]) & mask;
            a[i] ^= t << width;
            a[i + width] ^= t;
        }
}

}  // namespace

void BitMatrix::mirror() {
    const int32_t blocks = words;
    uint64_t a[64], b[64];
    // The block of rows I and word J, as 64 words (rows past n read as zero).
    auto load = [&](int32_t I, int32_t J, uint64_t* out) {
        uint64_t any = 0;
        for (int32_t r = 0; r < 64; ++r) {
            const int32_t i = I * 64 + r;
            out[r] = i < n ? row(i)[J] : 0;
            any |= out[r];
        }
        return any != 0;
    };
    auto store_or = [&](int32_t I, int32_t J, const uint64_t* in) {
        for (int32_t r = 0; r < 64 && I * 64 + r < n; ++r) row(I * 64 + r)[J] |= in[r];
    };
    // Tiles of 8 x 8 blocks use whole cache lines on both sides.
    for (int32_t I0 = 0; I0 < blocks; I0 += 8)
        for (int32_t J0 = I0; J0 < blocks; J0 += 8)
            for (int32_t I = I0; I < std::min(I0 + 8, blocks); ++I)
                for (int32_t J = std::max(J0, I); J < std::min(J0 + 8, blocks); ++J) {
                    const bool has_a = load(I, J, a);
                    const bool has_b = J != I && load(J, I, b);
                    if (has_a) transpose64(a);
                    if (has_b) transpose64(b);
                    if (has_b) store_or(I, J, b);
                    if (has_a) store_or(J, I, a);
                }
}

BitMatrix BitMatrix::from_csr(const Csr& csr) {
    BitMatrix m(csr.n);
    for (int32_t v = 0; v < csr.n; ++v)
        for (const int32_t* p = csr.row_begin(v); p != csr.row_end(v); ++p) m.set(v, *p);
    return m;
}

namespace {

// Canonical numbering: sets in the order of their smallest member.
AtomicSets canonical(const std::vector<int32_t>& component, int32_t n) {
    AtomicSets out;
    out.set_of.assign(size_t(n), -1);
    std::vector<int32_t> first_set_of_component;
    for (int32_t v = 0; v < n; ++v) {
        int32_t c = component[v];
        if (c >= int32_t(first_set_of_component.size())) first_set_of_component.resize(size_t(c) + 1, -1);
        int32_t& s = first_set_of_component[c];
        if (s < 0) {
            s = int32_t(out.sets.size());
            out.sets.emplace_back();
        }
        out.set_of[v] = s;
        out.sets[s].push_back(v);
    }
    return out;
}

}  // namespace

AtomicSets strongly_connected_components(const Csr& csr) {
    const int32_t n = csr.n;
    std::vector<int32_t> index(size_t(n), -1), low(size_t(n), 0), component(size_t(n), -1);
    std::vector<char> on_stack(size_t(n), 0);
    std::vector<int32_t> stack;
    struct Frame {
        int32_t v;
        uint64_t next;
    };
    std::vector<Frame> frames;
    int32_t next_index = 0, next_component = 0;
    for (int32_t root = 0; root < n; ++root) {
        if (index[root] >= 0) continue;
        index[root] = low[root] = next_index++;
        stack.push_back(root);
        on_stack[root] = 1;
        frames.push_back({root, csr.row_start[root]});
        while (!frames.empty()) {
            Frame& f = frames.back();
            const int32_t v = f.v;
            if (f.next < csr.row_start[v + 1]) {
                int32_t w = csr.cols[f.next++];
                if (index[w] < 0) {
                    index[w] = low[w] = next_index++;
                    stack.push_back(w);
                    on_stack[w] = 1;
                    frames.push_back({w, csr.row_start[w]});
                } else if (on_stack[w]) {
                    low[v] = std::min(low[v], index[w]);
                }
                continue;
            }
            if (low[v] == index[v]) {
                int32_t w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    on_stack[w] = 0;
                    component[w] = next_component;
                } while (w != v);
                ++next_component;
            }
            frames.pop_back();
            if (!frames.empty()) {
                int32_t parent = frames.back().v;
                low[parent] = std::min(low[parent], low[v]);
            }
        }
    }
    return canonical(component, n);
}

Csr contract(const Csr& csr, const AtomicSets& sets) {
    Links arcs;
    for (int32_t v = 0; v < csr.n; ++v)
        for (const int32_t* p = csr.row_begin(v); p != csr.row_end(v); ++p) {
            int32_t a = sets.set_of[v], b = sets.set_of[*p];
            if (a != b) arcs.emplace_back(a + 1, b + 1);
        }
    return Csr::from_links(int32_t(sets.sets.size()), arcs, false);
}

bool atomic_sets_from_lists(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& lists,
                            AtomicSets& sets, std::string& error) {
    const int32_t n = int32_t(names.size());
    std::unordered_map<std::string, int32_t> vertex_of;
    vertex_of.reserve(names.size());
    for (int32_t v = 0; v < n; ++v) vertex_of[names[v]] = v;  // a repeated name: the later vertex wins
    std::vector<int32_t> line_of(size_t(n), -1);
    for (size_t i = 0; i < lists.size(); ++i)
        for (const std::string& name : lists[i]) {
            auto it = vertex_of.find(name);
            if (it == vertex_of.end()) {
                error = "atomic set member '" + name +
                        "' is not a vertex of the graphs. The files of this prefix do not belong to the same run: "
                        "regenerate them.";
                return false;
            }
            line_of[it->second] = int32_t(i);
        }
    // A vertex on no line is its own component; the lines' components follow after all vertices.
    std::vector<int32_t> component(static_cast<size_t>(n));
    for (int32_t v = 0; v < n; ++v) component[v] = line_of[v] < 0 ? v : n + line_of[v];
    sets = canonical(component, n);
    return true;
}

}  // namespace graphwright
