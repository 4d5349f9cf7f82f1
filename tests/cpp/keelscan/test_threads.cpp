// Several handles solving at once, one per thread, as the main loop's workers do: each with its
// own copy of the formula, or all reading one shared formula.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "brute.h"
#include "keelscan/keelscan.h"

using namespace keelscan_test;

// Runs four threads that each solve the same sixty formulas on handles of their own and compare
// the results with brute force. The first pass gives each handle a copy of the formula, the second
// lets them read one shared, constant object. Workers record outcomes in counters, which the main
// thread checks after joining them.
TEST(KeelScanThreads, HandlesOnParallelThreads) {
    const int kThreads = 4;
    std::mt19937 gen(1000);
    std::vector<Formula> formulas;
    std::vector<std::shared_ptr<const keelscan::SharedFormula>> shared;
    for (int i = 0; i < 60; ++i) {
        formulas.push_back(random_formula(gen, 14));
        shared.push_back(std::make_shared<const keelscan::SharedFormula>(formulas.back().n, formulas.back().clauses));
    }
    for (bool use_shared : {false, true}) {
        SCOPED_TRACE(use_shared ? "shared formula" : "own copies");
        // Each thread writes just its own element, and the main thread reads them after join, so
        // no lock is needed. This would not hold for std::vector<bool>, whose elements can share a
        // byte.
        std::vector<int> checked(kThreads, 0), wrong(kThreads, 0);
        std::vector<std::thread> pool;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop changes it while threads run. The captured
            // references stay valid since the pool is joined within the same scope.
            pool.emplace_back([&, t] {
                std::mt19937 rng(1000 + t);
                for (size_t i = 0; i < formulas.size(); ++i) {
                    const Formula& f = formulas[i];
                    keelscan::KeelScanAPI api;
                    const bool loaded = use_shared ? api.load_shared_formula(shared[i])
                                                   : api.load_formula(f.n, f.clauses);
                    if (!loaded || !api.create_backbone_detector("one")) {
                        // A failed setup skips the six queries, so the checked count falls short
                        // as well.
                        ++wrong[t];
                        continue;
                    }
                    // The global backbone and the last query build solvers of their own; the
                    // others go through the incremental session.
                    for (int q = 0; q < 6; ++q) {
                        auto assumptions = q == 0 ? std::vector<int32_t>{} : random_assumptions(rng, f.n);
                        auto models = models_of(f, assumptions);
                        std::vector<int32_t> out;
                        int code = q == 0   ? api.compute_backbone(out)
                                   : q == 5 ? api.compute_backbone_with_assumptions(assumptions, out)
                                            : api.compute_backbone_incremental(assumptions, out, nullptr);
                        if (code != (models.empty() ? 1 : 0) || out != backbone_of(f.n, models)) ++wrong[t];
                        ++checked[t];
                    }
                }
            });
        }
        for (auto& th : pool) th.join();
        for (int t = 0; t < kThreads; ++t) {
            EXPECT_EQ(wrong[t], 0) << "thread " << t;
            // 60 formulas times 6 queries give 360, which shows that no thread skipped work.
            EXPECT_EQ(checked[t], 360) << "thread " << t;
        }
    }
}
