// Formula generators and an exhaustive checker for the solver tests.
#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "glucose/Solver.h"

namespace glucose_test {

using Minisat::Lit;
using Minisat::mkLit;
using Clause = std::vector<Lit>;
using Clauses = std::vector<Clause>;

inline Minisat::vec<Lit> toVec(const Clause& c) {
    Minisat::vec<Lit> v;
    for (Lit l : c) v.push(l);
    return v;
}

inline bool litTrue(Lit l, uint32_t assignment) {
    return (((assignment >> Minisat::var(l)) & 1u) != 0) != Minisat::sign(l);
}

inline bool clauseTrue(const Clause& c, uint32_t assignment) {
    for (Lit l : c)
        if (litTrue(l, assignment)) return true;
    return false;
}

// All satisfying assignments of a formula over n <= 20 variables (bit v = value of v).
inline std::vector<uint32_t> allModels(int n, const Clauses& cs) {
    std::vector<uint32_t> models;
    for (uint32_t a = 0; a < (1u << n); a++) {
        bool ok = true;
        for (const Clause& c : cs)
            if (!clauseTrue(c, a)) {
                ok = false;
                break;
            }
        if (ok) models.push_back(a);
    }
    return models;
}

inline bool anyModelWith(const std::vector<uint32_t>& models, const std::vector<Lit>& lits) {
    for (uint32_t a : models) {
        bool ok = true;
        for (Lit l : lits)
            if (!litTrue(l, a)) {
                ok = false;
                break;
            }
        if (ok) return true;
    }
    return false;
}

inline Lit randomLit(std::mt19937& rng, int vars) {
    return mkLit(static_cast<int>(rng() % static_cast<unsigned>(vars)), rng() % 2 == 0);
}

// Mixed lengths (units, binaries, long clauses), repeated literals and tautologies,
// now and then an empty clause; only a prefix of the variables is used, so some are
// unconstrained. Densities span satisfiable and unsatisfiable formulas.
inline Clauses randomSmallFormula(std::mt19937& rng, int n) {
    int used = 1 + static_cast<int>(rng() % static_cast<unsigned>(n));
    int m = static_cast<int>(rng() % static_cast<unsigned>(5 * used + 1));
    Clauses cs;
    for (int i = 0; i < m; i++) {
        unsigned r = rng() % 100;
        int len = r < 8 ? 1 : r < 40 ? 2 : r < 80 ? 3 : 4 + static_cast<int>(rng() % 4);
        if (rng() % 300 == 0) len = 0;
        Clause c;
        for (int k = 0; k < len; k++) c.push_back(randomLit(rng, used));
        cs.push_back(c);
    }
    return cs;
}

// Uniform random k-SAT without repeated variables in a clause.
inline Clauses randomKSat(std::mt19937& rng, int n, int m, int k) {
    Clauses cs;
    for (int i = 0; i < m; i++) {
        Clause c;
        while (static_cast<int>(c.size()) < k) {
            Lit l = randomLit(rng, n);
            bool dup = false;
            for (Lit o : c) dup = dup || Minisat::var(o) == Minisat::var(l);
            if (!dup) c.push_back(l);
        }
        cs.push_back(c);
    }
    return cs;
}

// Pigeons into holes, one variable per pair; unsatisfiable when pigeons > holes.
inline Clauses pigeonhole(int pigeons, int holes) {
    auto x = [holes](int p, int h) { return mkLit(p * holes + h); };
    Clauses cs;
    for (int p = 0; p < pigeons; p++) {
        Clause c;
        for (int h = 0; h < holes; h++) c.push_back(x(p, h));
        cs.push_back(c);
    }
    for (int h = 0; h < holes; h++)
        for (int p = 0; p < pigeons; p++)
            for (int q = p + 1; q < pigeons; q++) cs.push_back({~x(p, h), ~x(q, h)});
    return cs;
}

// Loads the formula; false when adding a clause already made it unsatisfiable.
inline bool load(Glucose_3_0::Solver& s, int n, const Clauses& cs) {
    while (s.nVars() < n) s.newVar();
    bool ok = true;
    for (const Clause& c : cs) {
        Minisat::vec<Lit> v = toVec(c);
        ok = s.addClause_(v) && ok;
    }
    return ok;
}

// Splits off the clauses of two distinct variables into a table for shareBinaries.
inline std::shared_ptr<const Glucose_3_0::BinaryImplications> binaryTable(int n, const Clauses& cs, Clauses& rest) {
    std::vector<Lit> pairs;
    for (const Clause& c : cs) {
        if (c.size() == 2 && Minisat::var(c[0]) != Minisat::var(c[1])) {
            pairs.push_back(c[0]);
            pairs.push_back(c[1]);
        } else {
            rest.push_back(c);
        }
    }
    return std::make_shared<const Glucose_3_0::BinaryImplications>(n, pairs);
}

inline bool modelSatisfies(const Glucose_3_0::Solver& s, const Clauses& cs) {
    for (const Clause& c : cs) {
        bool sat = false;
        for (Lit l : c) sat = sat || s.modelValue(l) == Minisat::l_True;
        if (!sat) return false;
    }
    return true;
}

}  // namespace glucose_test
