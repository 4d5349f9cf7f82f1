#include <gtest/gtest.h>

#include <set>

#include "brute_force.h"
#include "graphwright/solve/repair.h"

using graphwright::ModelRepair;
using graphwright::RepairFormula;
using solve_test::Clauses;

namespace {

std::vector<uint8_t> values_of(int n, uint32_t model) {
    std::vector<uint8_t> v(n + 1, 0);
    for (int x = 1; x <= n; ++x) v[x] = (model >> (x - 1)) & 1u;
    return v;
}

uint32_t mask_of(const std::vector<uint8_t>& v) {
    uint32_t m = 0;
    for (size_t x = 1; x < v.size(); ++x) m |= uint32_t{v[x] != 0} << (x - 1);
    return m;
}

// 200 random satisfiable formulas of 4 to 12 variables: `check` gets the generator, the variable
// count, the models (also as a set) and two repairers over the formula, which has `free` more
// variables outside every clause.
template <class Check>
void for_random_formulas(uint32_t seed, Check check, int free = 0) {
    std::mt19937 rng(seed);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const int n = 4 + round % 9;
        std::vector<uint32_t> models;
        const Clauses clauses = solve_test::random_satisfiable(rng, n, n + round % 23, models);
        const std::set<uint32_t> is_model(models.begin(), models.end());
        RepairFormula formula(n + free, clauses);
        ModelRepair r(formula), other(formula);
        check(rng, n, models, is_model, r, other);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace

// A repair must end in a real model with the literal and the kept literal true, or leave the
// model as it was; a refuted candidate rests on that model alone. Loading moves only what
// differs, so the counts must survive many loads and repairs in a row.
TEST(ModelRepair, EndsInAModelOrLeavesTheModelAlone) {
    int repaired = 0, refused = 0;
    for_random_formulas(5, [&](std::mt19937& rng, int n, const std::vector<uint32_t>& models,
                               const std::set<uint32_t>& is_model, ModelRepair& r, ModelRepair&) {
        // A non-model is refused.
        for (uint32_t m = 0; m < (1u << n); ++m)
            if (!is_model.count(m)) {
                EXPECT_FALSE(r.load(values_of(n, m)));
                break;
            }
        for (int step = 0; step < 20; ++step) {
            if (step % 5 == 0) {
                ASSERT_TRUE(r.load(values_of(n, models[rng() % models.size()])));
            }
            const uint32_t before = mask_of(r.model());
            const int32_t keep_var = 1 + static_cast<int32_t>(rng() % n);
            const int32_t keep = r.value(keep_var) ? keep_var : -keep_var;
            int32_t lit = 1 + static_cast<int32_t>(rng() % n);
            if (rng() % 2) lit = -lit;
            if (std::abs(lit) == keep_var) continue;
            const bool possible = [&] {
                for (uint32_t m : models)
                    if (solve_test::holds(m, lit) && solve_test::holds(m, keep)) return true;
                return false;
            }();
            const bool ok = r.make_true(lit, keep, 8, 1000);
            const uint32_t after = mask_of(r.model());
            if (ok) {
                ++repaired;
                EXPECT_TRUE(possible);
                EXPECT_TRUE(is_model.count(after));
                EXPECT_TRUE(solve_test::holds(after, lit));
                EXPECT_TRUE(solve_test::holds(after, keep));
            } else {
                ++refused;
                EXPECT_EQ(after, before);
            }
            // The counts still match the model: the next load checks it against the clauses.
            ASSERT_TRUE(r.load(r.model()));
        }
    });
    EXPECT_GT(repaired, 500);  // both outcomes were exercised
    EXPECT_GT(refused, 50);
}

// Making a set of held literals true at once (the rest of a steered model): the same contract,
// for sets that some model satisfies and sets that none does.
TEST(ModelRepair, MakesHeldLiteralsTrueTogetherOrNothing) {
    int repaired = 0, refused = 0;
    for_random_formulas(7, [&](std::mt19937& rng, int n, const std::vector<uint32_t>& models,
                               const std::set<uint32_t>& is_model, ModelRepair& r, ModelRepair&) {
        ASSERT_TRUE(r.load(values_of(n, models[rng() % models.size()])));
        for (int step = 0; step < 20; ++step) {
            std::vector<int32_t> lits;
            for (int32_t v = 1; v <= n; ++v)
                if (rng() % 3 == 0) lits.push_back(rng() % 2 ? v : -v);
            const bool possible = [&] {
                for (uint32_t m : models) {
                    bool all = true;
                    for (int32_t l : lits) all = all && solve_test::holds(m, l);
                    if (all) return true;
                }
                return false;
            }();
            const uint32_t before = mask_of(r.model());
            r.hold(lits);
            const bool ok = r.make_all_true(lits, 8, 1000);
            const uint32_t after = mask_of(r.model());
            if (ok) {
                ++repaired;
                EXPECT_TRUE(possible);
                EXPECT_TRUE(is_model.count(after));
                for (int32_t l : lits) EXPECT_TRUE(solve_test::holds(after, l));
            } else {
                ++refused;
                EXPECT_EQ(after, before);
            }
            r.release();
            ASSERT_TRUE(r.load(r.model()));
        }
    });
    EXPECT_GT(repaired, 500);
    EXPECT_GT(refused, 200);
}

// Going back to a saved model, by flipping what moved (here the two variables outside every
// clause, whose flips update nothing) or by copying the counts, must leave the counts that
// loading it would: a repair from there ends in a real model, the one a repairer that loaded
// the model reaches.
TEST(ModelRepair, GoesBackToTheSavedModel) {
    for_random_formulas(
        11,
        [&](std::mt19937& rng, int n, const std::vector<uint32_t>& models, const std::set<uint32_t>& is_model,
            ModelRepair& r, ModelRepair& fresh) {
            const uint32_t start = models[rng() % models.size()];
            ASSERT_TRUE(r.load(values_of(n + 2, start)));
            r.save();
            for (int step = 0; step < 12; ++step) {
                // Only the free variables, or repairs anywhere, before going back.
                for (int k = 0; k < step % 4; ++k) {
                    const int32_t v = step % 2 ? n + 1 + int32_t(rng() % 2) : 1 + int32_t(rng() % (n + 2));
                    r.make_true(rng() % 2 ? v : -v, 0, 8, 1000);
                }
                ASSERT_TRUE(r.back_to_saved());
                ASSERT_EQ(mask_of(r.model()), start);
                const int32_t v = 1 + int32_t(rng() % n);
                const int32_t lit = rng() % 2 ? v : -v;
                ASSERT_TRUE(fresh.load(values_of(n + 2, start)));
                const bool same = fresh.make_true(lit, 0, 8, 1000);
                ASSERT_EQ(r.make_true(lit, 0, 8, 1000), same);
                EXPECT_EQ(mask_of(r.model()), mask_of(fresh.model()));
                if (same) {
                    EXPECT_TRUE(is_model.count(mask_of(r.model()) & ((1u << n) - 1)));
                    EXPECT_TRUE(r.value(lit));
                } else {
                    EXPECT_EQ(mask_of(r.model()), start);
                }
            }
        },
        2);
}

// Where many repairs fail, the limits follow the recent successes, a few times what most of
// them took, but never leave the range between the least limits and the fixed ones (or the
// ceilings): a budget past them would let failures cost more than before, one that fell to
// nothing would refuse every repair. Where few fail, the fixed limits stay.
TEST(RepairBudget, FollowsTheSuccessesWhereManyFail) {
    // n successes, the i-th of flips(i) flips and work(i) updates, each after one failure where
    // `failing`.
    auto feed = [](graphwright::RepairBudget& b, int n, bool failing, auto flips, auto work) {
        for (int i = 0; i < n; ++i) {
            if (failing) b.failed(b.next());
            b.succeeded(b.next(), flips(i), work(i));
        }
    };
    auto always = [](size_t x) { return [x](int) { return x; }; };
    auto tenth = [](size_t rare, size_t usual) { return [=](int i) { return i % 10 == 0 ? rare : usual; }; };

    graphwright::RepairBudget budget(256, 16384);
    feed(budget, 1000, false, always(2), always(40));
    EXPECT_EQ(budget.flips(), 256u) << "no failures";
    EXPECT_EQ(budget.work(), 16384u);
    feed(budget, 1000, true, always(2), always(40));
    EXPECT_EQ(budget.flips(), 16u);
    EXPECT_EQ(budget.work(), 1024u);
    feed(budget, 1100, true, tenth(250, 30), tenth(16000, 2000));
    EXPECT_EQ(budget.flips(), 90u) << "three times the ninth decile";
    EXPECT_EQ(budget.work(), 6000u);
    feed(budget, 1100, true, always(1000), always(100000));
    EXPECT_EQ(budget.flips(), 256u);
    EXPECT_EQ(budget.work(), 16384u);

    graphwright::RepairBudget early(256, 16384);
    feed(early, 20, true, always(2), always(40));
    EXPECT_EQ(early.flips(), 256u) << "too few successes to judge by";

    // With ceilings, where many fail: at most the ceilings; where few fail: the fixed limits.
    graphwright::RepairBudget capped(256, 1 << 20, 32, 1 << 17);
    feed(capped, 1000, true, always(60), always(50000));
    EXPECT_EQ(capped.flips(), 32u);
    EXPECT_EQ(capped.work(), size_t{1} << 17);
    feed(capped, 1000, true, always(4), always(2000));
    EXPECT_EQ(capped.flips(), 16u);
    EXPECT_EQ(capped.work(), 6000u);
    graphwright::RepairBudget seldom(256, 1 << 20, 32, 1 << 17);
    feed(seldom, 1000, false, always(60), always(50000));
    EXPECT_EQ(seldom.flips(), 256u);
    EXPECT_EQ(seldom.work(), size_t{1} << 20);

    graphwright::RepairBudget small(8, 512);
    feed(small, 1000, true, always(1), always(1));
    EXPECT_EQ(small.flips(), 8u);
    EXPECT_EQ(small.work(), 512u);
}

// Early failures cut the limits, and cut limits make more repairs fail: judged by all tries,
// the budget would stay cut for good (a generated feature model's completions fell from 19
// successes in 20 to 2 in 5). The tries with the fixed limits show that the cut is the cause.
TEST(RepairBudget, ReturnsToTheFixedLimitsWhereOnlyTheCutMakesRepairsFail) {
    graphwright::RepairBudget budget(256, 1 << 20, 32, 1 << 17);
    // A repair takes 60 flips and 5,000 updates: it fails below that, and early on one in four
    // fails anyway.
    size_t tries = 0, failures = 0, looks = 0;
    auto attempt = [&](bool early_failure) {
        const graphwright::RepairBudget::Limits l = budget.next();
        ++tries;
        looks += l.fixed && budget.flips() < 256;
        if (early_failure || l.flips < 60 || l.work < 5000) {
            ++failures;
            budget.failed(l);
        } else {
            budget.succeeded(l, 60, 5000);
        }
    };
    for (int i = 0; i < 48; ++i) attempt(i % 4 == 0);
    EXPECT_EQ(budget.flips(), 32u) << "cut by the early failures";
    tries = failures = looks = 0;
    for (int i = 0; i < 100000 && budget.flips() < 256; ++i) attempt(false);
    EXPECT_EQ(budget.flips(), 256u);
    EXPECT_EQ(budget.work(), size_t{1} << 20);
    EXPECT_GT(looks, 0u);
    EXPECT_LT(tries, 20 * graphwright::RepairBudget::kLook) << "back within a few dozen looks";
    EXPECT_EQ(failures, tries - looks) << "only the looks succeeded while cut";
}
