// Clause and literal-set containers under the detectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>

#include "keelscan/sat_solver.h"

using keelscan::LiteralSet;
using keelscan::LitSet;
using Minisat::lbool;

TEST(LitSetTest, SortsRemovesDuplicatesAndSharesStorage) {
    std::mt19937 rng(3);
    for (int iter = 0; iter < 500; ++iter) {
        // Short inputs use the small-range sort, long ones the partitioning; many duplicates
        // and already ordered inputs stress the partition.
        size_t len = rng() % 60;
        std::vector<int> codes;
        int range = 2 + (int)(rng() % 40);
        for (size_t i = 0; i < len; ++i) codes.push_back(2 + (int)(rng() % (unsigned)range));
        if (iter % 5 == 0) std::sort(codes.begin(), codes.end());
        if (iter % 7 == 0) std::sort(codes.rbegin(), codes.rend());
        std::set<int> want(codes.begin(), codes.end());
        LitSet c(codes);
        ASSERT_EQ(c.size(), want.size());
        EXPECT_TRUE(std::equal(c.begin(), c.end(), want.begin()));
    }

    LitSet tautology(std::vector<int>{5, 4, 5});
    EXPECT_EQ(std::vector<int>(tautology.begin(), tautology.end()), (std::vector<int>{4, 5}));
    {
        LitSet copy = tautology;
        LitSet another;
        another = copy;
        EXPECT_EQ(copy.begin(), tautology.begin()) << "copies share the array";
        EXPECT_EQ(tautology.use_count(), 3);
    }
    EXPECT_EQ(tautology.use_count(), 1);
    LitSet empty(std::vector<int>{});
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.begin(), nullptr);
}

TEST(LiteralSetTest, DiscardFromModel) {
    // Model over variables 0..9: true, false or undefined.
    Minisat::vec<lbool> model;
    const int values[] = {2, 0, 1, 2, 0, 0, 1, 1, 0, 1};
    for (int v : values) model.push(lbool((uint8_t)v));

    LiteralSet set;
    // Test literals: 2 (x1, true in the model), 5 (-x2, x2 false), 6 and 7 (x3 undefined),
    // 9 (-x4, x4 true: not satisfied), 19 (-x9, x9 false).
    for (int code : {2, 5, 6, 7, 9, 19}) set.insert(code);
    set.insert(5);
    ASSERT_EQ(set.size(), 6u);
    Minisat::vec<Minisat::Lit> removed;
    set.discard_from_model(model, 9, removed);
    std::vector<int> got;
    for (auto l : removed) got.push_back(Minisat::toInt(l));
    EXPECT_EQ(got, (std::vector<int>{3, 4, 18})) << "negations of the removed codes";
    EXPECT_EQ(set.size(), 3u);
    for (int code : {6, 7, 9}) EXPECT_TRUE(set.contains(code)) << code;

    // n smaller than the model: variables beyond n are not looked at.
    set.insert(19);
    set.discard_from_model(model, 8, removed);
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(set.contains(19));

    // The scan stops once every member is gone; later variables stay untouched.
    LiteralSet one;
    one.insert(2);
    one.discard_from_model(model, 9, removed);
    EXPECT_TRUE(one.empty());
    ASSERT_EQ(removed.size(), 1);

    LiteralSet none;
    none.discard_from_model(model, 9, removed);
    EXPECT_TRUE(removed.empty());
}

TEST(LiteralSetTest, Iterators) {
    LiteralSet set(20);
    for (int code : {4, 9, 13}) set.insert(code);
    set.insert(0);
    set.insert(1);
    EXPECT_EQ(set.size(), 3u) << "variable 0 is never a member";

    std::vector<int> seen;
    for (keelscan::const_LiteralSetIterator it(set, 0); !it.at_end(); ++it) seen.push_back(*it);
    EXPECT_EQ(seen, (std::vector<int>{4, 9, 13}));
    EXPECT_EQ(*keelscan::const_LiteralSetIterator(set, 10), 13);
    EXPECT_TRUE(keelscan::const_LiteralSetIterator(set, 14).at_end());

    keelscan::const_infinite_LiteralSetIterator cur(set, 10);
    EXPECT_EQ(*cur, 13);
    seen.clear();
    for (int i = 0; i < 5; ++i) seen.push_back(*++cur);
    EXPECT_EQ(seen, (std::vector<int>{4, 9, 13, 4, 9}));
    set.remove(13);
    set.remove(4);
    EXPECT_EQ(*++cur, 9) << "removed members are skipped";
    EXPECT_EQ(*++cur, 9);
    set.remove(9);
    EXPECT_EQ(*++cur, -1);

    // Sparse random sets: the walk skips empty stretches of every length and alignment.
    std::mt19937 rng(11);
    for (int iter = 0; iter < 200; ++iter) {
        LiteralSet sparse(2 + rng() % 300);
        std::vector<int> want;
        for (size_t code = 2; code < sparse.capacity(); ++code)
            if (rng() % 23 == 0) {
                sparse.insert((int)code);
                want.push_back((int)code);
            }
        std::vector<int> walked;
        for (keelscan::const_LiteralSetIterator it(sparse, 0); !it.at_end(); ++it)
            walked.push_back(*it);
        ASSERT_EQ(walked, want);
        keelscan::const_infinite_LiteralSetIterator cyc(sparse, 0);
        walked.clear();
        for (size_t i = 0; i < 2 * want.size(); ++i) walked.push_back(*++cyc);
        for (size_t i = 0; i < walked.size(); ++i)
            ASSERT_EQ(walked[i], want[(i + 1) % want.size()]);
    }

    std::ostringstream os;
    Minisat::vec<Minisat::Lit> lits;
    lits.push(Minisat::toLit(6));
    lits.push(Minisat::toLit(9));
    keelscan::print(os, lits);
    os << Minisat::toLit(3);
    EXPECT_EQ(os.str(), "3 -4 -1");
}
