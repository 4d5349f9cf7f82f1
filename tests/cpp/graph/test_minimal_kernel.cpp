#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "graphwright/graph/kernel.h"
#include "graphwright/graph/minimal.h"

using namespace graphwright;

namespace {

// Relations of the free variables of a random formula, by enumerating its models: the same
// laws hold for them as for the graphs the main loop builds.
struct Relations {
    int n = 0;
    Links requires_, excludes, atleastone;
};

bool random_relations(std::mt19937& rng, Relations& out) {
    int vars = 3 + int(rng() % 8);
    std::vector<std::vector<int>> clauses;
    int m = int(rng() % (2 * vars));
    for (int i = 0; i < m; ++i) {
        std::vector<int> c;
        int len = 1 + int(rng() % 3);
        for (int j = 0; j < len; ++j) c.push_back((1 + int(rng() % vars)) * (rng() % 2 ? 1 : -1));
        if (len == 1 && rng() % 3) continue;  // few unit clauses
        clauses.push_back(c);
    }
    std::vector<uint32_t> models;
    for (uint32_t a = 0; a < (1u << vars); ++a) {
        bool ok = true;
        for (const auto& c : clauses) {
            bool sat = false;
            for (int l : c) sat |= (((a >> (std::abs(l) - 1)) & 1) != 0) == (l > 0);
            if (!sat) { ok = false; break; }
        }
        if (ok) models.push_back(a);
    }
    if (models.empty()) return false;
    std::vector<int> free;
    for (int v = 0; v < vars; ++v) {
        bool t = false, f = false;
        for (uint32_t a : models) ((a >> v) & 1 ? t : f) = true;
        if (t && f) free.push_back(v);
    }
    out = Relations();
    out.n = int(free.size());
    for (int i = 0; i < out.n; ++i)
        for (int j = 0; j < out.n; ++j) {
            if (i == j) continue;
            bool req = true, exc = true, alo = true;
            for (uint32_t a : models) {
                bool x = (a >> free[i]) & 1, y = (a >> free[j]) & 1;
                if (x && !y) req = false;
                if (x && y) exc = false;
                if (!x && !y) alo = false;
            }
            if (req) out.requires_.emplace_back(i + 1, j + 1);
            if (i < j && exc) out.excludes.emplace_back(i + 1, j + 1);
            if (i < j && alo) out.atleastone.emplace_back(i + 1, j + 1);
        }
    return true;
}

}  // namespace

TEST(MinimalForm, ExpandGivesBackTheGraphsAndBothMethodsAgree) {
    std::mt19937 rng(11);
    int tried = 0, singletons = 0;
    for (int round = 0; round < 400; ++round) {
        Relations g;
        if (!random_relations(rng, g)) continue;
        ++tried;
        AtomicSets sets = strongly_connected_components(Csr::from_links(g.n, g.requires_, false));
        MinimalForm dense = compute_minimal(g.n, sets, g.requires_, g.excludes, &g.atleastone, 2.0);
        MinimalForm sparse = compute_minimal(g.n, sets, g.requires_, g.excludes, &g.atleastone, 0.0);
        EXPECT_FALSE(dense.sparse);
        EXPECT_EQ(sparse.sparse, !sets.sets.empty());
        EXPECT_EQ(dense.skeleton, sparse.skeleton);
        EXPECT_EQ(dense.primitive_conflicts, sparse.primitive_conflicts);
        EXPECT_EQ(dense.primitive_atleastone, sparse.primitive_atleastone);
        if (sets.sets.size() == size_t(g.n)) {
            // Every set a single option: the bit rows of the graphs give the same form.
            BitMatrix d(g.n), c(g.n);
            ASSERT_TRUE(d.set_in_row_order(g.requires_, false));
            ASSERT_TRUE(c.set_in_row_order(g.excludes, true));
            MinimalForm rows = compute_minimal_of_rows(d, c, sets, &g.atleastone);
            EXPECT_EQ(rows.skeleton, dense.skeleton);
            EXPECT_EQ(rows.primitive_conflicts, dense.primitive_conflicts);
            EXPECT_EQ(rows.primitive_atleastone, dense.primitive_atleastone);
            ++singletons;
        }
        // Minimal: no primitive conflict of two sets follows from a conflict of a set one of them requires.
        const Links set_requires = map_to_sets(sets, g.requires_, false);
        const Links set_conflicts = map_to_sets(sets, g.excludes, true);
        auto conflict = [&](int32_t a, int32_t b) {
            return std::binary_search(set_conflicts.begin(), set_conflicts.end(), Link{std::min(a, b), std::max(a, b)});
        };
        for (const Link& p : dense.primitive_conflicts)
            for (const Link& r : set_requires)
                EXPECT_FALSE((r.first == p.first && conflict(r.second, p.second)) ||
                             (r.first == p.second && conflict(r.second, p.first)))
                    << p.first << " # " << p.second << " follows through " << r.first << " -> " << r.second;
        ExpandedGraphs e =
            expand_minimal(g.n, sets, dense.skeleton, dense.primitive_conflicts, &dense.primitive_atleastone);
        EXPECT_EQ(e.requires_, g.requires_);
        EXPECT_EQ(e.excludes, g.excludes);
        EXPECT_EQ(e.atleastone, g.atleastone);
        ExpandedGraphs no_or = expand_minimal(g.n, sets, dense.skeleton, dense.primitive_conflicts, nullptr);
        EXPECT_TRUE(no_or.atleastone.empty());
    }
    EXPECT_GT(tried, 200);
    EXPECT_GT(singletons, 50);
}

// Closures of random acyclic graphs over several words of rows, numbered at random, so that
// rows of equal length and successors far apart in number meet: both methods give one form,
// and so do the bit rows of the graphs. Long chains with a few branches and breaks have rows
// that their first successor closes alone, and rows next to them that it does not.
TEST(MinimalForm, BothMethodsAgreeOnWideGraphs) {
    std::mt19937 rng(3);
    for (bool chains : {false, true})
        for (int32_t n : {70, 150, 300}) {
            std::vector<int32_t> order(static_cast<size_t>(n));
            for (int32_t v = 0; v < n; ++v) order[v] = v;
            if (!chains) std::shuffle(order.begin(), order.end(), rng);
            std::vector<std::vector<char>> reach(size_t(n), std::vector<char>(size_t(n), 0));
            for (int32_t i = n - 1; i >= 0; --i)
                for (int32_t j = i + 1; j < n; ++j)
                    if (chains ? j < n - 20 && ((j == i + 1 && rng() % 10 != 0) || rng() % 150 == 0)
                               : rng() % 40 == 0)
                        for (int32_t k = 0; k < n; ++k) reach[i][k] |= k == j || reach[j][k];
            Links requires_, excludes;
            for (int32_t i = 0; i < n; ++i)
                for (int32_t j = 0; j < n; ++j) {
                    if (reach[i][j]) requires_.emplace_back(order[i] + 1, order[j] + 1);
                    if (order[i] < order[j] && rng() % 30 == 0 && (!chains || j < n - 20))
                        excludes.emplace_back(order[i] + 1, order[j] + 1);
                }
            std::sort(requires_.begin(), requires_.end());
            std::sort(excludes.begin(), excludes.end());
            AtomicSets sets = strongly_connected_components(Csr::from_links(n, requires_, false));
            MinimalForm dense = compute_minimal(n, sets, requires_, excludes, nullptr, 2.0);
            MinimalForm sparse = compute_minimal(n, sets, requires_, excludes, nullptr, 0.0);
            ASSERT_FALSE(dense.sparse);
            EXPECT_EQ(dense.skeleton, sparse.skeleton) << n;
            EXPECT_EQ(dense.primitive_conflicts, sparse.primitive_conflicts) << n;
            EXPECT_EQ(expand_minimal(n, sets, dense.skeleton, {}, nullptr).requires_, requires_) << n;
            // Rows only as wide as the last option in a relation: along the chains, 20 are in none.
            int32_t last = 1;
            for (const Links* l : {&requires_, &excludes})
                for (const Link& p : *l) last = std::max({last, p.first, p.second});
            BitMatrix d(n, last), c(n, last);
            ASSERT_TRUE(d.set_in_row_order(requires_, false));
            ASSERT_TRUE(c.set_in_row_order(excludes, true));
            MinimalForm rows = compute_minimal_of_rows(d, c, sets, nullptr);
            EXPECT_EQ(rows.skeleton, dense.skeleton) << n << " " << chains;
            EXPECT_EQ(rows.primitive_conflicts, dense.primitive_conflicts) << n << " " << chains;
        }
}

TEST(MinimalForm, SkeletonAndPrimitiveConflicts) {
    // Sets A=1, B=2, C=3 (one vertex each): A -> B -> C with the closure arc A -> C.
    AtomicSets sets = strongly_connected_components(Csr::from_links(3, {}, false));
    MinimalForm f = compute_minimal(3, sets, {{1, 2}, {2, 3}, {1, 3}}, {}, nullptr, 2.0);
    EXPECT_EQ(f.skeleton, (Links{{1, 2}, {2, 3}}));
    EXPECT_TRUE(f.primitive_atleastone.empty());
    // A -> B and B excludes C, so A excludes C follows and only {B, C} is primitive.
    f = compute_minimal(3, sets, {{1, 2}}, {{1, 3}, {2, 3}}, nullptr, 2.0);
    EXPECT_EQ(f.primitive_conflicts, (Links{{2, 3}}));
    // An excludes edge inside one atomic set is dropped by the mapping.
    AtomicSets joined = strongly_connected_components(Csr::from_links(2, {{1, 2}, {2, 1}}, false));
    f = compute_minimal(2, joined, {{1, 2}, {2, 1}}, {{1, 2}}, nullptr, 2.0);
    EXPECT_TRUE(f.primitive_conflicts.empty());
    ExpandedGraphs e = expand_minimal(2, joined, f.skeleton, f.primitive_conflicts, nullptr);
    EXPECT_EQ(e.requires_, (Links{{1, 2}, {2, 1}}));
    EXPECT_TRUE(e.excludes.empty());
}

TEST(MinimalForm, MethodChoiceBySetCountAndMemory) {
    // Above the set limit the sparse method is used whatever the budget.
    AtomicSets many = strongly_connected_components(Csr::from_links(kDenseSetLimit + 1, {}, false));
    EXPECT_TRUE(compute_minimal(0, many, {}, {}, nullptr, 1e6).sparse);
    // 1000 sets: two matrices of 16 words x 1000 rows x 8 bytes = 256000 bytes.
    AtomicSets sets = strongly_connected_components(Csr::from_links(1000, {}, false));
    EXPECT_FALSE(compute_minimal(0, sets, {}, {}, nullptr, 256000e-9).sparse);
    EXPECT_TRUE(compute_minimal(0, sets, {}, {}, nullptr, 255999e-9).sparse);
}

TEST(Kernel, ClassesBySignature) {
    // Sets 1..5 (one vertex each). 1 and 2 require 3; 3 excludes 4; 5 reaches no conflict.
    // A set that is relevant has itself in its signature, so only the sets that reach no conflict
    // share a class (the always class).
    AtomicSets sets = strongly_connected_components(Csr::from_links(5, {}, false));
    Kernel k = compute_kernel(sets, {{1, 3}, {2, 3}, {5, 5}}, {{3, 4}});
    EXPECT_EQ(k.class_of, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(k.always_class, 4);
    EXPECT_EQ(k.requires_, (Links{{1, 3}, {2, 3}}));
    EXPECT_EQ(k.excludes, (Links{{3, 4}}));
    // Sets that reach no conflict share the always class.
    Kernel shared = compute_kernel(sets, {{1, 2}}, {{4, 5}});
    EXPECT_EQ(shared.class_of[0], shared.class_of[1]);
    EXPECT_EQ(shared.class_of[0], shared.class_of[2]);
    EXPECT_EQ(shared.excludes, (Links{{2, 3}}));

    Kernel none = compute_kernel(sets, {{1, 2}}, {});
    EXPECT_EQ(none.classes.size(), 1u);
    EXPECT_EQ(none.always_class, 0);
    EXPECT_TRUE(none.requires_.empty());
    EXPECT_TRUE(none.excludes.empty());

    Kernel empty = compute_kernel(AtomicSets(), {}, {});
    EXPECT_EQ(empty.always_class, -1);
    EXPECT_TRUE(empty.classes.empty());
}
