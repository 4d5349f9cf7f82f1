#include <gtest/gtest.h>

#include <random>

#include "graphwright/graph/graph_algorithms.h"

using namespace graphwright;

TEST(Csr, RowsAreSortedWithoutDuplicates) {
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
        for (int i = 0; i < m; ++i) links.emplace_back(1 + int(rng() % n), 1 + int(rng() % n));
        Csr g = Csr::from_links(n, links, false);
        std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
        for (int v = 0; v < n; ++v) reach[v][v] = true;
        for (const Link& l : links) reach[l.first - 1][l.second - 1] = true;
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
