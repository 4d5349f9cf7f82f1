// Random small formulas and their exhaustive truth tables, for differential tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

namespace keelscan_test {

using Clauses = std::vector<std::vector<int32_t>>;

struct Formula {
    int32_t n = 0;
    Clauses clauses;
};

// Mixed clause lengths, repeated literals and tautologies now and then, variables that occur
// nowhere, occasional empty clauses; the density spans both satisfiable and unsatisfiable.
inline Formula random_formula(std::mt19937& rng, int max_vars = 12) {
    Formula f;
    f.n = std::uniform_int_distribution<int>(1, max_vars)(rng);
    // Only a prefix of variables is used, so the rest are unconstrained.
    int used = std::uniform_int_distribution<int>(1, f.n)(rng);
    int m = std::uniform_int_distribution<int>(0, 4 * used)(rng);
    std::uniform_int_distribution<int> pick(1, used);
    for (int i = 0; i < m; ++i) {
        int r = (int)(rng() % 100);
        int len = r < 12 ? 1 : r < 50 ? 2 : r < 88 ? 3 : (int)(4 + rng() % 3);
        if (rng() % 400 == 0) len = 0;
        std::vector<int32_t> c;
        for (int k = 0; k < len; ++k) c.push_back(rng() % 2 ? pick(rng) : -pick(rng));
        f.clauses.push_back(c);
    }
    return f;
}

inline bool satisfies(const Clauses& clauses, uint32_t assignment) {
    for (const auto& c : clauses) {
        bool sat = false;
        for (int32_t l : c) {
            bool value = (assignment >> (std::abs(l) - 1)) & 1u;
            if ((l > 0) == value) {
                sat = true;
                break;
            }
        }
        if (!sat) return false;
    }
    return true;
}

inline bool holds(uint32_t assignment, int32_t lit) {
    bool value = (assignment >> (std::abs(lit) - 1)) & 1u;
    return (lit > 0) == value;
}

// Every model of the formula that makes all `assumptions` true (bit v-1 = variable v).
inline std::vector<uint32_t> models_of(const Formula& f, const std::vector<int32_t>& assumptions) {
    std::vector<uint32_t> out;
    for (uint32_t a = 0; a < (1u << f.n); ++a) {
        bool ok = true;
        for (int32_t l : assumptions) ok = ok && holds(a, l);
        if (ok && satisfies(f.clauses, a)) out.push_back(a);
    }
    return out;
}

// The backbone literals over the models, in ascending variable order.
inline std::vector<int32_t> backbone_of(int32_t n, const std::vector<uint32_t>& models) {
    std::vector<int32_t> out;
    if (models.empty()) return out;
    for (int32_t v = 1; v <= n; ++v) {
        bool first = holds(models[0], v);
        bool constant = true;
        for (uint32_t m : models) constant = constant && holds(m, v) == first;
        if (constant) out.push_back(first ? v : -v);
    }
    return out;
}

inline std::vector<int32_t> random_assumptions(std::mt19937& rng, int32_t n) {
    std::vector<int32_t> a;
    int k = (int)(rng() % 3);
    for (int i = 0; i < k; ++i) {
        int32_t v = 1 + (int32_t)(rng() % (uint32_t)n);
        a.push_back(rng() % 2 ? v : -v);
    }
    return a;
}

}  // namespace keelscan_test
