// Compressed adjacency rows, dense bit matrices, strongly connected components and atomic sets.
// Links are 1-based vertex pairs as in the graph files; rows inside these structures are 0-based.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace graphwright {

using Link = std::pair<int, int>;
using Links = std::vector<Link>;

struct AtomicSets {
    std::vector<int32_t> set_of;             // per vertex: its set
    std::vector<std::vector<int32_t>> sets;  // members, ascending; sets ordered by smallest member
};

struct Csr {
    int32_t n = 0;
    std::vector<uint64_t> row_start{0};
    std::vector<int32_t> cols;

    static Csr from_links(int32_t n, const Links& links, bool symmetric);
    // The links between the ends that `vertex` numbers 1..n (0: left out), in that numbering.
    static Csr from_links(int32_t n, const Links& links, bool symmetric, const std::vector<int32_t>& vertex);
    bool has(int32_t v, int32_t w) const;
    Csr transposed() const;

    const int32_t* row_begin(int32_t v) const { return cols.data() + row_start[v]; }
    const int32_t* row_end(int32_t v) const { return cols.data() + row_start[v + 1]; }
    uint64_t degree(int32_t v) const { return row_start[v + 1] - row_start[v]; }
};

// Memory for large bit matrices, asked for in huge pages: rows of a matrix of hundreds of
// megabytes are read down its columns, one page apart.
template <class T>
struct LargePages {
    using value_type = T;
    LargePages() = default;
    template <class U>
    LargePages(const LargePages<U>&) {}
    T* allocate(size_t count);
    void deallocate(T* p, size_t) { std::free(p); }
    bool operator==(const LargePages&) const { return true; }
    bool operator!=(const LargePages&) const { return false; }
};

struct BitMatrix {
    int32_t n = 0;
    int32_t words = 0;
    std::vector<uint64_t, LargePages<uint64_t>> bits;

    BitMatrix() = default;
    explicit BitMatrix(int32_t n);
    static BitMatrix from_csr(const Csr& csr);

    bool get(int32_t i, int32_t j) const { return (row(i)[j >> 6] >> (j & 63)) & 1u; }
    void set(int32_t i, int32_t j) { row(i)[j >> 6] |= uint64_t(1) << (j & 63); }
    uint64_t* row(int32_t i) { return bits.data() + size_t(i) * size_t(words); }
    const uint64_t* row(int32_t i) const { return bits.data() + size_t(i) * size_t(words); }
    // Adds the transposed matrix: set (i, j) alone for each pair of a symmetric relation, then
    // mirror, which moves blocks of 64 x 64 bits instead of a cache line per bit.
    void mirror();
    // Bytes a matrix of n rows would take: callers compare this with the memory limit.
    static double bytes_for(int64_t n) { return double((n + 63) / 64) * double(n) * 8.0; }
};

AtomicSets strongly_connected_components(const Csr& csr);
Csr contract(const Csr& csr, const AtomicSets& sets);
bool atomic_sets_from_lists(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& lists,
                            AtomicSets& sets, std::string& error);

}  // namespace graphwright
