// Compressed adjacency rows, dense bit matrices, strongly connected components and atomic sets.
// Links are 1-based vertex pairs as in the graph files; rows inside these structures are 0-based.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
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
// megabytes are read down its columns, one page apart. It comes zeroed from the system, so
// value-initialising an element writes nothing and the first touch of a page is the filling of
// the matrix, on all its threads, instead of a pass before. Hence only for vectors that never
// shrink and grow again.
template <class T>
struct LargePages {
    using value_type = T;
    LargePages() = default;
    template <class U>
    LargePages(const LargePages<U>&) {}
    T* allocate(size_t count);
    void deallocate(T* p, size_t count);
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    bool operator==(const LargePages&) const { return true; }
    bool operator!=(const LargePages&) const { return false; }
};

// n rows of `words` words: columns below 64 x words, n of them unless fewer are asked for.
struct BitMatrix {
    int32_t n = 0;
    int32_t words = 0;
    std::vector<uint64_t, LargePages<uint64_t>> bits;

    BitMatrix() = default;
    explicit BitMatrix(int32_t n) : BitMatrix(n, n) {}
    // Rows as wide as `columns` only: options past the last one that takes part in a relation
    // cost no memory and no pass. Of a symmetric relation, rows from there on stay empty.
    BitMatrix(int32_t n, int32_t columns);
    static BitMatrix from_csr(const Csr& csr);
    // The rows of a list of 1-based links in any order; a symmetric one is mirrored.
    static BitMatrix from_links(int32_t n, const Links& links, bool symmetric);

    bool get(int32_t i, int32_t j) const { return j < words * 64 && ((row(i)[j >> 6] >> (j & 63)) & 1u); }
    void set(int32_t i, int32_t j) { row(i)[j >> 6] |= uint64_t(1) << (j & 63); }
    uint64_t* row(int32_t i) { return bits.data() + size_t(i) * size_t(words); }
    const uint64_t* row(int32_t i) const { return bits.data() + size_t(i) * size_t(words); }
    // Adds the transposed matrix: set (i, j) alone for each pair of a symmetric relation, then
    // mirror, which moves blocks of 64 x 64 bits instead of a cache line per bit. With two parts
    // the second runs on a thread of its own.
    void mirror(int32_t parts = 1);
    // Sets the links of a list in row order: sorted, without repeats or loops, inside 1..n, the
    // second ends inside the columns and, when symmetric, each pair once with the smaller end
    // first; then mirrors a symmetric one.
    // False, with the matrix partly set, when a link breaks that order: the matrix then says
    // nothing. With two parts, the rows after the middle link are set on a thread of their own.
    bool set_in_row_order(const Links& links, bool symmetric, int32_t parts = 1);
    // The columns from `from` on of row i, 1-based and ascending, at `out` (room for n - from);
    // returns how many.
    int32_t columns(int32_t i, int32_t from, int32_t* out) const;
    size_t count() const;
    // The words [lo, hi) of each row that hold its bits; 0, 0 for an empty row.
    void spans(std::vector<int32_t>& lo, std::vector<int32_t>& hi) const;
    // The number of bits of each row, counted in the words that spans() gave.
    std::vector<int32_t> lengths(const std::vector<int32_t>& lo, const std::vector<int32_t>& hi) const;
    // The links of the rows in order; when symmetric, only those with the smaller end first.
    Links links(bool symmetric) const;
    // Bytes a matrix of n rows would take: callers compare this with the memory limit.
    static double bytes_for(int64_t n) { return double((n + 63) / 64) * double(n) * 8.0; }
};

AtomicSets strongly_connected_components(const Csr& csr);
// The same over links sorted by their first end, through `vertex` as in Csr::from_links, read
// where they lie: rows beside a list of tens of millions of links would cost as much again.
// False, with `sets` untouched, when the links are not sorted by their first end.
bool strongly_connected_components(int32_t n, const Links& links, const std::vector<int32_t>& vertex,
                                   AtomicSets& sets);
Csr contract(const Csr& csr, const AtomicSets& sets);
bool atomic_sets_from_lists(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& lists,
                            AtomicSets& sets, std::string& error);

}  // namespace graphwright
