#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "graphwright/solve/hub_store.h"
#include "graphwright/solve/mig.h"

using graphwright::HubStore;
using graphwright::Mig;

namespace {

std::vector<uint8_t> model_of(int n, std::initializer_list<int> true_vars) {
    std::vector<uint8_t> m(n + 1, 0);
    for (int v : true_vars) m[v] = 1;
    return m;
}

}  // namespace

// A hub holds a literal exactly when one of its models has it, of either sign, across word ends.
TEST(HubStore, HoldsTheLiteralsOfItsModels) {
    const int n = 130;
    HubStore store(n, 2 * n + 2, 1);
    HubStore::Hub* h = store.count(Mig::code(5));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(store.find(Mig::code(5)), h);
    EXPECT_EQ(store.find(Mig::code(-5)), nullptr);
    std::vector<uint64_t> bits;
    store.bits_of(model_of(n, {1, 63, 64, 130}), bits);
    HubStore::add(*h, bits);
    for (int v : {1, 63, 64, 130}) {
        EXPECT_TRUE(HubStore::holds(*h, v)) << v;
        EXPECT_FALSE(HubStore::holds(*h, -v)) << v;
    }
    for (int v : {2, 62, 65, 129}) {
        EXPECT_FALSE(HubStore::holds(*h, v)) << v;
        EXPECT_TRUE(HubStore::holds(*h, -v)) << v;
    }
    // A second model adds what it has; nothing is taken away.
    store.bits_of(model_of(n, {2}), bits);
    HubStore::add(*h, bits);
    EXPECT_TRUE(HubStore::holds(*h, 2));
    EXPECT_TRUE(HubStore::holds(*h, -2));
    EXPECT_TRUE(HubStore::holds(*h, -1));
    EXPECT_TRUE(HubStore::holds(*h, 130));
}

// A code turns into a hub at its `after`-th count, for one caller only, also from two threads;
// with `after` 0 never.
TEST(HubStore, OneCallerMakesEachHub) {
    const int n = 10;
    HubStore store(n, 2 * n + 2, 3);
    EXPECT_EQ(store.count(Mig::code(-4)), nullptr);
    EXPECT_EQ(store.count(Mig::code(-4)), nullptr);
    HubStore::Hub* h = store.count(Mig::code(-4));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(store.count(Mig::code(-4)), nullptr);
    EXPECT_EQ(store.find(Mig::code(-4)), h);
    EXPECT_EQ(store.hubs(), 1u);

    HubStore shared(n, 2 * n + 2, 1000);
    int made[2] = {0, 0};
    auto count_often = [&](int& hubs_made) {
        for (int i = 0; i < 1000; ++i) hubs_made += shared.count(Mig::code(7)) != nullptr;
    };
    std::thread t0(count_often, std::ref(made[0]));
    std::thread t1(count_often, std::ref(made[1]));
    t0.join();
    t1.join();
    EXPECT_EQ(made[0] + made[1], 1);
    EXPECT_NE(shared.find(Mig::code(7)), nullptr);

    HubStore never(n, 2 * n + 2, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(never.count(Mig::code(1)), nullptr);
    EXPECT_EQ(never.hubs(), 0u);
}
