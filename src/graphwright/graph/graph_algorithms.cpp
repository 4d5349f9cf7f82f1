#include "graphwright/graph/graph_algorithms.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>
#include <unordered_map>

#include "graphwright/side_by_side.h"

namespace graphwright {

namespace {

// Links passed through `map` (1-based ends, 0: left out) as adjacency rows.
template <class Map>
Csr rows_of(int32_t n, const Links& links, bool symmetric, Map map) {
    Csr g;
    g.n = n;
    // Counting sort by source keeps construction linear; rows are then sorted and deduplicated.
    std::vector<uint64_t> count(size_t(n) + 1, 0);
    // This pass and the filling pass below must skip the same links, so `map` has to return the
    // same value for the same end both times. A symmetric loop is counted twice and loses its copy
    // in the deduplication.
    for (const Link& l : links) {
        const int32_t a = map(l.first), b = map(l.second);
        if (a == 0 || b == 0) continue;
        ++count[size_t(a - 1)];
        if (symmetric) ++count[size_t(b - 1)];
    }
    std::vector<uint64_t> start(size_t(n) + 1, 0);
    for (int32_t v = 0; v < n; ++v) start[v + 1] = start[v] + count[v];
    std::vector<int32_t> cols(start[n]);
    // Write cursors are a separate copy because `start` is read again below as the row bounds.
    // With n = 3 and links 1-2, 1-3, 1-2, `start` is 0 3 3 3, the first row fills as 1 2 1 and
    // shrinks to 1 2, and `row_start` ends as 0 2 2 2.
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
        // `kept` never passes `start[v]`, so moving forward cannot overwrite unread entries. While
        // nothing has been removed yet the row is already in place, and std::move must not be
        // given a destination inside its own source range.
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

// `vertex` is indexed by the 1-based link end, so it needs an entry for the largest end used; its
// values are new 1-based ends up to n, or 0 to drop the link.
Csr Csr::from_links(int32_t n, const Links& links, bool symmetric, const std::vector<int32_t>& vertex) {
    return rows_of(n, links, symmetric, [&vertex](int32_t v) { return vertex[size_t(v)]; });
}

bool Csr::has(int32_t v, int32_t w) const { return std::binary_search(row_begin(v), row_end(v), w); }

Csr Csr::transposed() const {
    Links links;
    links.reserve(cols.size());
    for (int32_t v = 0; v < n; ++v)
        for (const int32_t* p = row_begin(v); p != row_end(v); ++p) links.emplace_back(*p + 1, v + 1);
    // The ends were swapped and raised by one above, since links are 1-based while rows and
    // columns are 0-based.
    return from_links(n, links, false);
}

namespace {

constexpr size_t kHuge = size_t{2} << 20;
// Matrices from this size on are mapped on their own, in whole huge pages.
constexpr size_t kMapped = 2 * kHuge;

size_t mapped_size(size_t bytes) { return (bytes + kHuge - 1) / kHuge * kHuge; }

}  // namespace

template <class T>
T* LargePages<T>::allocate(size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < kMapped) {
        void* p = std::calloc(std::max<size_t>(count, 1), sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    // Mapped with a huge page of slack, then cut to whole huge pages on their boundaries.
    const size_t size = mapped_size(bytes);
    void* p = ::mmap(nullptr, size + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    char* base = static_cast<char*>(p);
    char* start = base + (kHuge - reinterpret_cast<uintptr_t>(base) % kHuge) % kHuge;
    if (start > base) ::munmap(base, size_t(start - base));
    if (base + size + kHuge > start + size) ::munmap(start + size, size_t(base + size + kHuge - (start + size)));
#ifdef MADV_HUGEPAGE
    ::madvise(start, size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<T*>(start);
}

template <class T>
void LargePages<T>::deallocate(T* p, size_t count) {
    const size_t bytes = count * sizeof(T);
    if (bytes < kMapped)
        std::free(p);
    else
        ::munmap(p, mapped_size(bytes));
}
template struct LargePages<uint64_t>;

BitMatrix::BitMatrix(int32_t rows, int32_t columns)
    : n(rows), words((columns + 63) / 64), bits(size_t(words) * size_t(rows)) {}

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

void BitMatrix::mirror(int32_t parts) {
    const int32_t blocks = words;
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
    // The words that rows of each block row hold: blocks outside are empty on both sides and are
    // passed over, which for graphs of many unrelated options is most of them.
    std::vector<int32_t> lo, hi, block_lo(size_t(blocks), blocks), block_hi(size_t(blocks), 0);
    spans(lo, hi);
    for (int32_t i = 0; i < n && i / 64 < blocks; ++i)
        if (hi[i] > 0) {
            block_lo[i / 64] = std::min(block_lo[i / 64], lo[i]);
            block_hi[i / 64] = std::max(block_hi[i / 64], hi[i]);
        }
    auto holds = [&](int32_t I, int32_t J) { return J >= block_lo[I] && J < block_hi[I]; };
    // Block rows [from, to) against the blocks right of the diagonal. Another range of block
    // rows touches other words on both sides, so ranges may run side by side.
    auto rows = [&](int32_t from, int32_t to) {
        uint64_t a[64], b[64];
        // Tiles of 8 x 8 blocks use whole cache lines on both sides.
        for (int32_t I0 = from; I0 < to; I0 += 8)
            for (int32_t J0 = I0; J0 < blocks; J0 += 8)
                for (int32_t I = I0; I < std::min(I0 + 8, to); ++I)
                    for (int32_t J = std::max(J0, I); J < std::min(J0 + 8, blocks); ++J) {
                        const bool has_a = holds(I, J) && load(I, J, a);
                        const bool has_b = J != I && holds(J, I) && load(J, I, b);
                        if (has_a) transpose64(a);
                        if (has_b) transpose64(b);
                        if (has_b) store_or(I, J, b);
                        if (has_a) store_or(J, I, a);
                    }
    };
    // Block row I has blocks - I pairs to move: the first part ends where half of them are done.
    int32_t middle = 0;
    for (int64_t done = 0, total = int64_t(blocks) * (blocks + 1) / 2; middle < blocks && 2 * done < total; ++middle)
        done += blocks - middle;
    middle = middle / 8 * 8;
    if (parts < 2 || middle == 0 || middle >= blocks) return rows(0, blocks);
    side_by_side(true, [&] { rows(middle, blocks); }, [&] { rows(0, middle); });
}

namespace {

// Sets the links [b, e) of a list in row order after `prev`, all in rows [from, to) of m (1-based
// ends); false at the first one out of order. Rows outside are never written, so that parts of a
// list that is out of order still write rows of their own. The bits of one word are gathered in
// a register and stored once: a store per link would wait for the one before, as links of a row
// mostly share their word with the next.
bool set_ordered(BitMatrix& m, const Link* b, const Link* e, Link prev, int32_t from, int32_t to, bool symmetric) {
    const uint32_t n = uint32_t(std::min<int64_t>(m.n, int64_t(m.words) * 64)), rows = uint32_t(to - from);
    // Pairs in order are keys in order: both ends are checked to be inside 1..n.
    auto key = [](const Link& l) { return uint64_t(uint32_t(l.first)) << 32 | uint32_t(l.second); };
    uint64_t last = key(prev);
    bool ordered = true;
    uint64_t* word = nullptr;
    uint64_t gathered = 0;
    for (const Link* p = b; p != e; ++p) {
        const Link l = *p;
        const uint32_t i = uint32_t(l.first - 1), j = uint32_t(l.second - 1);
        if (uint32_t(l.first - from) >= rows || j >= n) {
            if (word) *word |= gathered;
            return false;
        }
        const uint64_t k = key(l);
        ordered &= k > last && i != j && (!symmetric || i < j);
        last = k;
        uint64_t* at = m.row(int32_t(i)) + (j >> 6);
        if (at != word) {
            if (word) *word |= gathered;
            word = at;
            gathered = 0;
        }
        gathered |= uint64_t(1) << (j & 63);
    }
    if (word) *word |= gathered;
    return ordered;
}

}  // namespace

bool BitMatrix::set_in_row_order(const Links& links, bool symmetric, int32_t parts) {
    const Link* b = links.data();
    const Link* e = b + links.size();
    // The second part starts with a row: the parts set words of different rows.
    const Link* middle = b + links.size() / 2;
    while (middle != e && middle != b && middle->first == (middle - 1)->first) ++middle;
    bool first_ok = true, second_ok = true;
    if (parts > 1 && middle != b && middle != e) {
        const int32_t second_from = middle->first;
        side_by_side(
            true, [&] { second_ok = set_ordered(*this, middle, e, *(middle - 1), second_from, n + 1, symmetric); },
            [&] { first_ok = set_ordered(*this, b, middle, Link{0, 0}, 1, second_from, symmetric); });
    } else {
        first_ok = set_ordered(*this, b, e, Link{0, 0}, 1, n + 1, symmetric);
    }
    if (!first_ok || !second_ok) return false;
    if (symmetric) mirror(parts);
    return true;
}

int32_t BitMatrix::columns(int32_t i, int32_t from, int32_t* out) const {
    const uint64_t* r = row(i);
    int32_t* at = out;
    for (int32_t w = from >> 6; w < words; ++w) {
        uint64_t bits = r[w];
        if (w == from >> 6) bits &= ~uint64_t(0) << (from & 63);
        for (; bits; bits &= bits - 1) *at++ = w * 64 + __builtin_ctzll(bits) + 1;
    }
    return int32_t(at - out);
}

void BitMatrix::spans(std::vector<int32_t>& lo, std::vector<int32_t>& hi) const {
    lo.assign(size_t(n), 0);
    hi.assign(size_t(n), 0);
    // Eight words at a time over empty stretches: most rows of a large graph are mostly empty.
    auto empty8 = [](const uint64_t* p) { return (p[0] | p[1] | p[2] | p[3] | p[4] | p[5] | p[6] | p[7]) == 0; };
    for (int32_t v = 0; v < n; ++v) {
        const uint64_t* r = row(v);
        int32_t w = 0;
        while (w + 8 <= words && empty8(r + w)) w += 8;
        while (w < words && r[w] == 0) ++w;
        if (w == words) continue;
        int32_t e = words;
        while (e - 8 > w && empty8(r + e - 8)) e -= 8;
        while (r[e - 1] == 0) --e;
        lo[v] = w;
        hi[v] = e;
    }
}

std::vector<int32_t> BitMatrix::lengths(const std::vector<int32_t>& lo, const std::vector<int32_t>& hi) const {
    std::vector<int32_t> length(size_t(n), 0);
    for (int32_t v = 0; v < n; ++v)
        for (int32_t w = lo[v]; w < hi[v]; ++w) length[v] += __builtin_popcountll(row(v)[w]);
    return length;
}

size_t BitMatrix::count() const {
    size_t c = 0;
    for (uint64_t w : bits) c += size_t(__builtin_popcountll(w));
    return c;
}

Links BitMatrix::links(bool symmetric) const {
    Links out;
    out.reserve(symmetric ? count() / 2 : count());
    std::vector<int32_t> cols(size_t(n) + 1);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0, e = columns(i, symmetric ? i + 1 : 0, cols.data()); k < e; ++k)
            out.emplace_back(i + 1, cols[k]);
    return out;
}

BitMatrix BitMatrix::from_links(int32_t size, const Links& links, bool symmetric) {
    BitMatrix m(size);
    for (const Link& l : links) m.set(l.first - 1, l.second - 1);
    if (symmetric) m.mirror();
    return m;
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
        // Component numbers may have gaps and come in any order, so the table grows on demand.
        // Components 5 2 5 become sets 0 1 0, and visiting v upwards leaves the members of each
        // set sorted.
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

namespace {

// Tarjan's algorithm without recursion over rows given by `rows`: rows.begin(v) and rows.end(v)
// are positions, rows.at(p) the vertex there or -1 for a link left out.
template <class Rows>
AtomicSets components(int32_t n, const Rows& rows) {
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
        frames.push_back({root, rows.begin(root)});
        while (!frames.empty()) {
            Frame& f = frames.back();
            const int32_t v = f.v;
            if (f.next < rows.end(v)) {
                const int32_t w = rows.at(f.next++);
                if (w < 0) continue;
                if (index[w] < 0) {
                    index[w] = low[w] = next_index++;
                    stack.push_back(w);
                    on_stack[w] = 1;
                    frames.push_back({w, rows.begin(w)});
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

}  // namespace

AtomicSets strongly_connected_components(const Csr& csr) {
    struct Rows {
        const Csr& g;
        uint64_t begin(int32_t v) const { return g.row_start[v]; }
        uint64_t end(int32_t v) const { return g.row_start[v + 1]; }
        int32_t at(uint64_t p) const { return g.cols[p]; }
    };
    return components(csr.n, Rows{csr});
}

bool strongly_connected_components(int32_t n, const Links& links, const std::vector<int32_t>& vertex,
                                   AtomicSets& sets) {
    // Each vertex's links are the stretch of its end in the list.
    std::vector<uint64_t> start(size_t(n), 0), stop(size_t(n), 0);
    for (size_t p = 0, e = 0; p < links.size(); p = e) {
        const int32_t u = links[p].first;
        while (e < links.size() && links[e].first == u) ++e;
        if ((e < links.size() && links[e].first < u) || u < 0 || size_t(u) >= vertex.size()) return false;
        if (const int32_t v = vertex[size_t(u)]; v > 0) {
            start[size_t(v - 1)] = p;
            stop[size_t(v - 1)] = e;
        }
    }
    struct Rows {
        const Links& links;
        const std::vector<int32_t>& vertex;
        const std::vector<uint64_t>& start;
        const std::vector<uint64_t>& stop;
        uint64_t begin(int32_t v) const { return start[size_t(v)]; }
        uint64_t end(int32_t v) const { return stop[size_t(v)]; }
        int32_t at(uint64_t p) const { return vertex[size_t(links[p].second)] - 1; }
    };
    sets = components(n, Rows{links, vertex, start, stop});
    return true;
}

// Arcs within a set vanish, and parallel arcs between two sets merge when the rows are built.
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
                // Returns before `sets` is assigned, so on failure the caller's value is
                // unchanged.
                return false;
            }
            // A name on several lines ends up with the last of them.
            line_of[it->second] = int32_t(i);
        }
    // A vertex on no line is its own component; the lines' components follow after all vertices.
    std::vector<int32_t> component(static_cast<size_t>(n));
    for (int32_t v = 0; v < n; ++v) component[v] = line_of[v] < 0 ? v : n + line_of[v];
    sets = canonical(component, n);
    return true;
}

}  // namespace graphwright
