#include <gtest/gtest.h>

#include <random>

#include "graphwright/graph/graph_algorithms.h"

using namespace graphwright;

TEST(Csr, RowsAreSortedWithoutDuplicates) {
    // With the flag true each link is stored in both directions, so {1, 3} gives 0 -> 2 and 2 ->
    // 0. {1, 2} and {2, 1} then produce the same two arcs, which must be merged as well.
    Csr g = Csr::from_links(4, {{1, 3}, {1, 2}, {1, 3}, {2, 1}, {1, 2}}, true);
    ASSERT_EQ(g.n, 4);
    EXPECT_EQ(std::vector<int32_t>(g.row_begin(0), g.row_end(0)), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(std::vector<int32_t>(g.row_begin(1), g.row_end(1)), (std::vector<int32_t>{0}));
    EXPECT_EQ(std::vector<int32_t>(g.row_begin(2), g.row_end(2)), (std::vector<int32_t>{0}));
    EXPECT_EQ(g.degree(3), 0u);
    EXPECT_TRUE(g.has(0, 2));
    EXPECT_FALSE(g.has(3, 0));
    Csr t = Csr::from_links(3, {{1, 2}, {1, 3}}, false).transposed();
    EXPECT_TRUE(t.has(1, 0));
    EXPECT_TRUE(t.has(2, 0));
    EXPECT_FALSE(t.has(0, 1));
}

TEST(BitMatrix, FromCsr) {
    // 70 columns need two 64-bit words per row. Column 69 is bit 5 of the second word and column
    // 64 is its bit 0, so a slip in the word index shows here.
    Csr g = Csr::from_links(70, {{1, 70}, {2, 65}, {2, 1}}, false);
    BitMatrix m = BitMatrix::from_csr(g);
    EXPECT_EQ(m.words, 2);
    EXPECT_TRUE(m.get(0, 69));
    EXPECT_FALSE(m.get(69, 0));
    EXPECT_TRUE(m.get(1, 64));
    EXPECT_TRUE(m.get(1, 0));
    EXPECT_FALSE(m.get(0, 64));
}

TEST(Csr, RowsThroughAVertexMapLeaveOutUnmappedEnds) {
    // Variables 1..5; only 2, 4 and 5 are vertices, numbered 1..3.
    const std::vector<int32_t> vertex{0, 0, 1, 0, 2, 3};
    // Each end is looked up in the map and 0 means no vertex: 2 -> 4 becomes 1 -> 2, stored as 0
    // -> 1, while 1 -> 2 is dropped because vertex[1] is 0.
    Csr g = Csr::from_links(3, {{2, 4}, {4, 5}, {1, 2}, {2, 3}, {5, 2}, {2, 4}}, false, vertex);
    EXPECT_EQ(g.cols.size(), 3u);  // the repeated 2 -> 4 once, the links of 1 and 3 left out
    EXPECT_TRUE(g.has(0, 1));
    EXPECT_TRUE(g.has(1, 2));
    EXPECT_TRUE(g.has(2, 0));
    EXPECT_FALSE(g.has(0, 2));
}

TEST(StronglyConnected, CycleFormsOneSetAndNumberingIsCanonical) {
    // 4 -> 2 -> 3 -> 4 is a cycle; 1 reaches it, 5 is alone.
    Csr g = Csr::from_links(5, {{1, 2}, {4, 2}, {2, 3}, {3, 4}}, false);
    AtomicSets s = strongly_connected_components(g);
    ASSERT_EQ(s.sets.size(), 3u);
    EXPECT_EQ(s.sets[0], (std::vector<int32_t>{0}));
    EXPECT_EQ(s.sets[1], (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(s.sets[2], (std::vector<int32_t>{4}));
    EXPECT_EQ(s.set_of, (std::vector<int32_t>{0, 1, 1, 1, 2}));
    Csr c = contract(g, s);
    EXPECT_EQ(c.n, 3);
    EXPECT_EQ(c.cols.size(), 1u);  // arcs inside the cycle vanish, 1 -> set of 2 stays once
    EXPECT_TRUE(c.has(0, 1));
}

// Mutual reachability by transitive closure must agree with the components on random graphs,
// and the iteration must survive a long path that would overflow a recursive search.
TEST(StronglyConnected, AgreesWithClosureOnRandomGraphs) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        int n = 1 + int(rng() % 12);
        Links links;
        int m = int(rng() % (2 * n + 1));
        // Self-loops and repeated links can occur, and neither may change the components.
        for (int i = 0; i < m; ++i) links.emplace_back(1 + int(rng() % n), 1 + int(rng() % n));
        Csr g = Csr::from_links(n, links, false);
        std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
        // The diagonal must be set, since a vertex shares a set with itself even when it lies on
        // no cycle.
        for (int v = 0; v < n; ++v) reach[v][v] = true;
        for (const Link& l : links) reach[l.first - 1][l.second - 1] = true;
        // The middle vertex k has to be the outermost loop, otherwise paths through later vertices
        // would be missed.
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    if (reach[i][k] && reach[k][j]) reach[i][j] = true;
        AtomicSets s = strongly_connected_components(g);
        int last_first = -1;
        for (const auto& set : s.sets) {
            EXPECT_GT(set.front(), last_first);
            last_first = set.front();
        }
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                EXPECT_EQ(s.set_of[i] == s.set_of[j], reach[i][j] && reach[j][i]);
    }
    const int n = 200000;
    Links path;
    for (int v = 1; v < n; ++v) path.emplace_back(v, v + 1);
    // This closing arc turns the path into one cycle. Without it there would be 200000 sets.
    path.emplace_back(n, 1);
    EXPECT_EQ(strongly_connected_components(Csr::from_links(n, path, false)).sets.size(), 1u);
}

TEST(AtomicSetsFromLists, BuildsCanonicalPartition) {
    std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    AtomicSets s;
    std::string error;
    ASSERT_TRUE(atomic_sets_from_lists(names, {{"e", "b"}, {"d", "c"}}, s, error));
    ASSERT_EQ(s.sets.size(), 3u);
    EXPECT_EQ(s.sets[0], (std::vector<int32_t>{0}));
    EXPECT_EQ(s.sets[1], (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(s.sets[2], (std::vector<int32_t>{2, 3}));
    // The same s is passed again without being cleared, so 5 single sets also show that the
    // earlier partition is replaced.
    ASSERT_TRUE(atomic_sets_from_lists(names, {}, s, error));
    EXPECT_EQ(s.sets.size(), 5u);
    EXPECT_FALSE(atomic_sets_from_lists(names, {{"a", "zz"}}, s, error));
    EXPECT_EQ(error,
              "atomic set member 'zz' is not a vertex of the graphs. The files of this prefix do not belong to the "
              "same run: regenerate them.");
}

// Against the bit-by-bit transpose, on sizes around whole words and blocks.
TEST(BitMatrix, MirrorAddsTheTranspose) {
    std::mt19937 rng(5);
    for (int32_t n : {1, 63, 64, 65, 130, 200}) {
        BitMatrix m(n);
        for (int32_t k = 0; k < n * 3; ++k) m.set(int32_t(rng() % n), int32_t(rng() % n));
        BitMatrix expected = m;
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = 0; j < n; ++j)
                if (m.get(i, j)) expected.set(j, i);
        m.mirror();
        EXPECT_EQ(m.bits, expected.bits) << n;
    }
}

namespace {

// A random list in row order over n vertices: sorted pairs without repeats or loops, each
// symmetric pair once with the smaller end first.
Links ordered_links(std::mt19937& rng, int32_t n, int32_t count, bool symmetric) {
    Links links;
    for (int32_t k = 0; k < count; ++k) {
        int32_t a = 1 + int32_t(rng() % n), b = 1 + int32_t(rng() % n);
        if (a == b) continue;
        if (symmetric && a > b) std::swap(a, b);
        links.emplace_back(a, b);
    }
    std::sort(links.begin(), links.end());
    links.erase(std::unique(links.begin(), links.end()), links.end());
    return links;
}

}  // namespace

// Set from a list in row order, on one thread or two, the rows hold the list's pairs (both
// ways when symmetric), give the list back, and know the words each row spans.
TEST(BitMatrix, RowsOfAListInRowOrder) {
    std::mt19937 rng(9);
    for (int32_t n : {1, 5, 64, 65, 200, 3000})
        for (bool symmetric : {false, true})
            for (int32_t parts : {1, 2}) {
                const Links links = ordered_links(rng, n, n * 4, symmetric);
                BitMatrix m(n);
                ASSERT_TRUE(m.set_in_row_order(links, symmetric, parts)) << n;
                BitMatrix expected(n);
                for (const Link& l : links) {
                    expected.set(l.first - 1, l.second - 1);
                    if (symmetric) expected.set(l.second - 1, l.first - 1);
                }
                EXPECT_EQ(m.bits, expected.bits) << n << " " << symmetric << " " << parts;
                EXPECT_EQ(m.links(symmetric), links) << n;
                EXPECT_EQ(m.count(), links.size() * (symmetric ? 2 : 1));
                std::vector<int32_t> lo, hi;
                m.spans(lo, hi);
                for (int32_t i = 0; i < n; ++i) {
                    std::vector<int32_t> cols(size_t(n) + 1);
                    cols.resize(size_t(m.columns(i, 0, cols.data())));
                    std::vector<int32_t> want;
                    for (int32_t j = 0; j < n; ++j)
                        if (expected.get(i, j)) want.push_back(j + 1);
                    ASSERT_EQ(cols, want) << n << " row " << i;
                    ASSERT_EQ(hi[i] == 0, want.empty());
                    if (!want.empty()) {
                        EXPECT_EQ(lo[i], (want.front() - 1) / 64);
                        EXPECT_EQ(hi[i], (want.back() - 1) / 64 + 1);
                    }
                }
            }
}

// A list out of row order says so, on either side of the split between two threads.
TEST(BitMatrix, ListsOutOfRowOrderAreRefused) {
    struct Case {
        const char* fault;
        Links links;
        bool symmetric;
    };
    Links long_rows;
    for (int32_t a = 1; a <= 40; ++a)
        for (int32_t b = a + 1; b <= 41; ++b) long_rows.emplace_back(a, b);
    auto with = [&](size_t at, Link l) {
        Links out = long_rows;
        out.insert(out.begin() + int64_t(at), l);
        return out;
    };
    const std::vector<Case> cases = {
        {"a repeat", {{1, 2}, {1, 2}}, false},
        {"unsorted", {{2, 1}, {1, 3}}, false},
        {"unsorted within a row", {{1, 3}, {1, 2}}, false},
        {"a loop", {{1, 2}, {2, 2}}, false},
        {"end past n", {{1, 42}}, false},
        {"end below 1", {{0, 3}}, false},
        {"larger end first", {{3, 1}}, true},
        {"a row again after the middle", with(long_rows.size() - 3, {1, 5}), true},
        {"a row again before the middle", with(5, {30, 31}), true},
    };
    for (const Case& c : cases)
        for (int32_t parts : {1, 2}) {
            BitMatrix m(41);
            EXPECT_FALSE(m.set_in_row_order(c.links, c.symmetric, parts)) << c.fault << ", " << parts;
        }
}

// Mirrored in two parts as in one, on a matrix wide enough to be split.
TEST(BitMatrix, MirrorInTwoPartsAsInOne) {
    std::mt19937 rng(13);
    for (int32_t n : {1500, 2100}) {
        BitMatrix one(n);
        for (int32_t k = 0; k < n * 5; ++k) one.set(int32_t(rng() % n), int32_t(rng() % n));
        for (int32_t k = 0; k < 64; ++k) one.set(n - 1 - k, k);  // blocks far from the diagonal
        BitMatrix two = one;
        one.mirror(1);
        two.mirror(2);
        EXPECT_EQ(one.bits, two.bits) << n;
    }
}

// Large matrices come from the system zeroed, without a pass over them.
TEST(BitMatrix, LargeMatricesStartEmpty) {
    BitMatrix m(9000);  // 10 megabytes
    EXPECT_EQ(m.count(), 0u);
    m.set(8999, 8999);
    EXPECT_EQ(m.count(), 1u);
}

// Over a list sorted by its first end, read where it lies, the components are those of the
// rows, through a vertex map that leaves ends out; a list out of that order is refused.
TEST(StronglyConnected, OverASortedListAsOverRows) {
    std::mt19937 rng(17);
    for (int round = 0; round < 200; ++round) {
        const int32_t vars = 1 + int32_t(rng() % 14);
        Links links;
        for (int32_t k = 0, m = int32_t(rng() % (3 * vars + 1)); k < m; ++k)
            links.emplace_back(1 + int32_t(rng() % vars), 1 + int32_t(rng() % vars));
        std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.first < b.first; });
        std::vector<int32_t> vertex(size_t(vars) + 1, 0);
        int32_t n = 0;
        for (int32_t v = 1; v <= vars; ++v)
            if (rng() % 4) vertex[v] = ++n;
        AtomicSets sets;
        ASSERT_TRUE(strongly_connected_components(n, links, vertex, sets));
        const AtomicSets rows = strongly_connected_components(Csr::from_links(n, links, false, vertex));
        EXPECT_EQ(sets.sets, rows.sets) << round;
        EXPECT_EQ(sets.set_of, rows.set_of) << round;
    }
    AtomicSets untouched;
    untouched.sets = {{0}};
    EXPECT_FALSE(strongly_connected_components(2, {{2, 1}, {1, 2}}, {0, 1, 2}, untouched));
    EXPECT_EQ(untouched.sets, (std::vector<std::vector<int32_t>>{{0}}));
}

// Rows narrower than the graph hold the links whose ends are inside their columns, mirrored as
// square ones, and refuse a link past them; a column past them is never set.
TEST(BitMatrix, NarrowRowsHoldTheLinksInsideTheirColumns) {
    std::mt19937 rng(23);
    for (bool symmetric : {false, true})
        for (int32_t parts : {1, 2}) {
            const int32_t n = 3000, columns = 130;  // three words of the 47 that n takes
            const Links links = ordered_links(rng, columns, 4 * columns, symmetric);
            BitMatrix narrow(n, columns), square(n);
            ASSERT_TRUE(narrow.set_in_row_order(links, symmetric, parts));
            ASSERT_TRUE(square.set_in_row_order(links, symmetric, parts));
            EXPECT_EQ(narrow.words, 3);
            EXPECT_EQ(narrow.links(symmetric), links);
            EXPECT_EQ(narrow.count(), square.count());
            for (int32_t i = 0; i < columns; ++i)
                for (int32_t j = 0; j < n; j += 7) ASSERT_EQ(narrow.get(i, j), square.get(i, j)) << i << " " << j;
            EXPECT_FALSE(narrow.get(5, 2999));
            BitMatrix past(n, columns);
            EXPECT_FALSE(past.set_in_row_order({{1, 2}, {2, 193}}, symmetric, parts));
        }
}
