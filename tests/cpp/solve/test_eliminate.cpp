#include <gtest/gtest.h>

#include <set>

#include "brute_force.h"
#include "graphwright/solve/eliminate.h"

using graphwright::eliminate_variables;
using solve_test::Clauses;

namespace {

// The models restricted to the variables in `keep`.
std::set<uint32_t> projected(const std::vector<uint32_t>& models, uint32_t keep) {
    std::set<uint32_t> out;
    for (uint32_t m : models) out.insert(m & keep);
    return out;
}

}  // namespace

// Elimination must keep exactly the projection of the models on the kept variables, and the
// fixed values as units, or relations between kept variables would change.
TEST(Eliminate, KeepsTheProjectionOfTheModels) {
    std::mt19937 rng(11);
    int eliminated = 0;
    for (int round = 0; round < 300; ++round) {
        const int n = 3 + round % 10;
        std::vector<uint32_t> models;
        const Clauses clauses = solve_test::random_satisfiable(rng, n, n + round % 17, models);
        const std::vector<int32_t> bb = solve_test::backbone(n, models);
        std::vector<int8_t> values(n + 1, 0);
        for (int32_t l : bb) values[std::abs(l)] = l > 0 ? 1 : -1;
        std::vector<uint8_t> keep(n + 1, 0);
        uint32_t mask = 0;
        for (int v = 1; v <= n; ++v)
            if (values[v] != 0 || rng() % 3 == 0) {
                keep[v] = values[v] == 0;
                mask |= 1u << (v - 1);
            }
        const auto r = eliminate_variables(n, clauses, values, keep);
        eliminated += r.eliminated;
        EXPECT_EQ(projected(models, mask), projected(solve_test::all_models(n, r.clauses), mask))
            << "round " << round;
    }
    EXPECT_GT(eliminated, 300);  // the cases did exercise elimination
}
