// Several handles solving at once, one per thread, as the main loop's workers do.
#include <gtest/gtest.h>

#include <thread>

#include "brute.h"
#include "keelscan/keelscan.h"

using namespace keelscan_test;

TEST(KeelScanThreads, IndependentHandlesOnParallelThreads) {
    const int kThreads = 4;
    std::vector<int> checked(kThreads, 0), wrong(kThreads, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t) {
        pool.emplace_back([t, &checked, &wrong] {
            std::mt19937 rng(1000 + t);
            for (int iter = 0; iter < 60; ++iter) {
                Formula f = random_formula(rng, 14);
                keelscan::KeelScanAPI api;
                if (!api.load_formula(f.n, f.clauses) || !api.create_backbone_detector("one")) {
                    ++wrong[t];
                    continue;
                }
                for (int q = 0; q < 6; ++q) {
                    auto assumptions = q == 0 ? std::vector<int32_t>{} : random_assumptions(rng, f.n);
                    auto models = models_of(f, assumptions);
                    std::vector<int32_t> out;
                    int code = q == 0 ? api.compute_backbone(out)
                                      : api.compute_backbone_incremental(assumptions, out, nullptr);
                    if (code != (models.empty() ? 1 : 0) || out != backbone_of(f.n, models))
                        ++wrong[t];
                    ++checked[t];
                }
            }
        });
    }
    for (auto& th : pool) th.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
        EXPECT_EQ(checked[t], 360) << "thread " << t;
    }
}
