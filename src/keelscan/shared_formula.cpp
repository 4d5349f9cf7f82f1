/*
 * Checks a formula once and splits it for sharing: clauses over two distinct variables go into a
 * binary table, the others into one flat code array cut by end offsets. The constructor fills
 * both, and clause_count and lit_sets read them back together, so the two parts must stay as they
 * were built.
 */
#include <algorithm>
#include <stdexcept>

#include "glucose/Solver.h"
#include "keelscan/keelscan.h"

namespace keelscan {

SharedFormula::SharedFormula(int32_t n, const std::vector<std::vector<int32_t>>& clauses) {
    if (n < 0) throw std::invalid_argument("negative variable count");
    variables = n;
    occurs.assign((size_t)n + 1, 0);
    // Sized once: growing by doubling would copy and fault in the formula several times over.
    size_t literals = 0, pair_literals = 0;
    for (const auto& clause : clauses) {
        literals += clause.size();
        pair_literals += clause.size() == 2 ? 2 : 0;
    }
    codes.reserve(literals - pair_literals);
    ends.reserve(clauses.size());
    std::vector<Minisat::Lit> pairs;
    pairs.reserve(pair_literals);
    std::vector<int> c;
    for (const auto& clause : clauses) {
        c.clear();
        for (int32_t e : clause) {
            // Widened to 64 bits because the smallest int32_t has no positive counterpart in 32
            // bits.
            const int64_t v = e < 0 ? -(int64_t)e : (int64_t)e;
            if (e == 0 || v > n) throw std::invalid_argument("clause literal is not a variable");
            c.push_back((int)(2 * v + (e < 0 ? 1 : 0)));
            occurs[(size_t)v] = 1;
        }
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        // Two distinct variables; a tautology (codes 2v, 2v + 1) stays with the others.
        if (c.size() == 2 && (c[0] >> 1) != (c[1] >> 1)) {
            pairs.push_back(Minisat::toLit(c[0]));
            pairs.push_back(Minisat::toLit(c[1]));
        } else {
            // An empty clause adds no codes but still an end equal to the previous one, so it is
            // kept and counted.
            codes.insert(codes.end(), c.begin(), c.end());
            ends.push_back(codes.size());
        }
    }
    // The count is n + 1 because variables are numbered from 1 and index 0 stays unused.
    binaries = std::make_shared<const Glucose_3_0::BinaryImplications>(n + 1, pairs);
    codes.shrink_to_fit();
    ends.shrink_to_fit();
}

SharedFormula::~SharedFormula() = default;

size_t SharedFormula::clause_count() const { return binaries->numClauses() + ends.size(); }

std::vector<LitSet> SharedFormula::lit_sets() const {
    std::vector<LitSet> out;
    out.reserve(clause_count());
    std::vector<int> c;
    size_t from = 0;
    // With ends 3 and 4, the clauses are codes 0 to 2 and code 3. They come before the two-literal
    // ones, so the input order is not kept.
    for (size_t end : ends) {
        c.assign(codes.begin() + (long)from, codes.begin() + (long)end);
        out.emplace_back(c);
        from = end;
    }
    // Each two-literal clause is listed under both of its codes: take it at the smaller one.
    const int top = 2 * (variables + 1);
    for (int code = 0; code < top; ++code)
        for (const Minisat::Lit* o = binaries->begin(code); o != binaries->end(code); ++o)
            if (Minisat::toInt(*o) > code) out.emplace_back(std::vector<int>{code, Minisat::toInt(*o)});
    return out;
}

}  // namespace keelscan
