// Exhaustive reference for small formulas (at most ~16 variables) and a random formula maker.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "graphwright/dimacs.h"

namespace solve_test {

using Clauses = std::vector<std::vector<int32_t>>;

// A formula of n variables without names, read from `path`.
inline graphwright::DimacsFormula formula_of(int n, const Clauses& clauses, const char* path = "model.dimacs") {
    graphwright::DimacsFormula f;
    f.path = path;
    f.resize(n);
    f.clauses = clauses;
    return f;
}

// All models, each as a bit mask over variables 1..n (bit v-1 = value of v).
inline std::vector<uint32_t> all_models(int n, const Clauses& clauses) {
    std::vector<uint32_t> models;
    for (uint32_t m = 0; m < (1u << n); ++m) {
        bool ok = true;
        for (const auto& c : clauses) {
            bool sat = false;
            for (int32_t l : c) {
                const bool value = (m >> (std::abs(l) - 1)) & 1u;
                if (value == (l > 0)) {
                    sat = true;
                    break;
                }
            }
            if (!sat) {
                ok = false;
                break;
            }
        }
        if (ok) models.push_back(m);
    }
    return models;
}

inline bool holds(uint32_t model, int32_t lit) { return ((model >> (std::abs(lit) - 1)) & 1u) == (lit > 0); }

// True when every model with `a` also has `l`.
inline bool forces(const std::vector<uint32_t>& models, int32_t a, int32_t l) {
    for (uint32_t m : models)
        if (holds(m, a) && !holds(m, l)) return false;
    return true;
}

// Backbone literals in ascending variable order (empty for an unsatisfiable formula).
inline std::vector<int32_t> backbone(int n, const std::vector<uint32_t>& models) {
    std::vector<int32_t> out;
    if (models.empty()) return out;
    for (int v = 1; v <= n; ++v) {
        bool all_true = true, all_false = true;
        for (uint32_t m : models) {
            if (holds(m, v)) all_false = false;
            else all_true = false;
        }
        if (all_true) out.push_back(v);
        if (all_false) out.push_back(-v);
    }
    return out;
}

// Mostly binary and ternary clauses, so the formulas have implications, conflicts and some
// backbone; a clause may repeat a literal or be a tautology.
inline Clauses random_formula(std::mt19937& rng, int n, int m) {
    Clauses clauses;
    std::uniform_int_distribution<int> var(1, n), len(1, 10), sign(0, 1);
    for (int i = 0; i < m; ++i) {
        const int r = len(rng);
        const int k = r == 1 ? 1 : r <= 6 ? 2 : r <= 9 ? 3 : 4;
        std::vector<int32_t> c;
        for (int j = 0; j < k; ++j) c.push_back(sign(rng) ? var(rng) : -var(rng));
        clauses.push_back(c);
    }
    return clauses;
}

// A satisfiable random formula with its models.
inline Clauses random_satisfiable(std::mt19937& rng, int n, int m, std::vector<uint32_t>& models) {
    for (;;) {
        Clauses c = random_formula(rng, n, m);
        models = all_models(n, c);
        if (!models.empty()) return c;
    }
}

}  // namespace solve_test
