/*
 * Finds which clauses make a set of assumed literals impossible, by giving each explained clause a
 * selector variable and reading the selectors back from the solver's final conflict. The clauses
 * are loaded once; every later solve picks its subset by assuming different selectors, so learned
 * clauses carry over. The first solve assumes all selectors, nearest clauses first, and its answer
 * decides between a model, an unknown status and a core to shrink. Shrinking then drops one clause
 * at a time until each survivor has been tried or the shared deadline passes.
 */
#include "graphwright/solve/unsat_core.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "glucose/Solver.h"

namespace graphwright {

namespace {

using Minisat::Lit;
using Minisat::lbool;
using Minisat::vec;

// Conflicts between two looks at the clock.
constexpr std::int64_t kConflictsPerSlice = 2000;

Lit to_lit(std::int32_t literal) { return Minisat::mkLit(std::abs(literal), literal < 0); }

// Clauses in the order in which they are assumed: by their distance from the assumed variables
// through shared variables, so that the first unsatisfiable solve meets its conflict among the
// first selectors and its final conflict stays small.
std::vector<std::size_t> by_distance(std::int32_t n, const std::vector<std::vector<std::int32_t>>& clauses,
                                     const std::vector<std::int32_t>& assumptions) {
    // Counts land one slot above their variable, so after the running sum the clauses of v occupy
    // uses[start[v]] up to uses[start[v + 1]]. That shift is why there are n + 2 entries.
    std::vector<std::size_t> start(static_cast<std::size_t>(n) + 2, 0);
    for (const auto& clause : clauses)
        for (std::int32_t l : clause) ++start[static_cast<std::size_t>(std::abs(l)) + 1];
    for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
    std::vector<std::size_t> uses(start.back());
    // Write cursors, one per variable, kept apart from start because the search below still needs
    // the slice bounds.
    std::vector<std::size_t> fill(start.begin(), start.end() - 1);
    for (std::size_t c = 0; c < clauses.size(); ++c)
        for (std::int32_t l : clauses[c]) uses[fill[static_cast<std::size_t>(std::abs(l))]++] = c;

    std::vector<char> var_seen(static_cast<std::size_t>(n) + 1, 0), clause_seen(clauses.size(), 0);
    std::vector<std::int32_t> queue;
    for (std::int32_t l : assumptions) {
        // A variable enters the queue once, even if it is assumed twice.
        if (!var_seen[static_cast<std::size_t>(std::abs(l))]) queue.push_back(std::abs(l));
        var_seen[static_cast<std::size_t>(std::abs(l))] = 1;
    }
    std::vector<std::size_t> order;
    order.reserve(clauses.size());
    // Breadth-first: with clauses {1,2}, {3}, {2,3} and assumption 1, clause 0 comes first, its
    // variable 2 leads to clause 2, and variable 3 then leads to clause 1, giving the order 0, 2,
    // 1.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::size_t v = static_cast<std::size_t>(queue[head]);
        for (std::size_t u = start[v]; u < start[v + 1]; ++u) {
            const std::size_t c = uses[u];
            if (clause_seen[c]) continue;
            clause_seen[c] = 1;
            order.push_back(c);
            for (std::int32_t l : clauses[c]) {
                if (var_seen[static_cast<std::size_t>(std::abs(l))]) continue;
                var_seen[static_cast<std::size_t>(std::abs(l))] = 1;
                queue.push_back(std::abs(l));
            }
        }
    }
    // Clauses that no chain of shared variables links to an assumption follow in index order. They
    // must not be left out, since a clause whose selector is not assumed does not take part in the
    // solve.
    for (std::size_t c = 0; c < clauses.size(); ++c)
        if (!clause_seen[c]) order.push_back(c);
    return order;
}

class CoreSolver {
public:
    // The deadline is fixed here, so loading the clauses and all solves draw on the same
    // allowance.
    CoreSolver(std::int32_t n, std::size_t clauses, double seconds)
        : n_(n), deadline_(std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds))) {
        // Variable 0 is created but unused, which lets solver variables carry the same numbers as
        // the input; selectors start at n + 1.
        for (std::int32_t v = 0; v <= n; ++v) solver_.newVar();
        // Selectors are only ever assumed: the search never branches on them.
        for (std::size_t c = 0; c < clauses; ++c) solver_.newVar(true, false);
    }

    Minisat::Var selector(std::size_t clause) const { return n_ + 1 + static_cast<Minisat::Var>(clause); }

    void add(const std::vector<std::int32_t>& clause, const std::size_t* guarded_by) {
        buffer_.clear();
        for (std::int32_t l : clause) buffer_.push(to_lit(l));
        // The negated selector makes the clause binding when the selector is assumed true;
        // otherwise a false selector satisfies it. Without a guard the clause holds in every
        // solve.
        if (guarded_by) buffer_.push(Minisat::mkLit(selector(*guarded_by), true));
        solver_.addClause_(buffer_);
    }

    bool out_of_time() const { return std::chrono::steady_clock::now() >= deadline_; }

    // l_Undef when the time ran out first.
    lbool solve(const std::vector<std::int32_t>& facts, const std::vector<std::size_t>& active) {
        ++calls;
        assumptions_.clear();
        for (std::int32_t l : facts) assumptions_.push(to_lit(l));
        for (std::size_t c : active) assumptions_.push(Minisat::mkLit(selector(c)));
        // The conflict budget runs out after each slice and the search resumes with what it has
        // learned. At least one slice runs even past the deadline, and a slice is not cut short by
        // it.
        for (;;) {
            solver_.setConfBudget(kConflictsPerSlice);
            const lbool result = solver_.solveLimited(assumptions_);
            if (result != Minisat::l_Undef || out_of_time()) return result;
        }
    }

    // The clauses whose selectors are in the final conflict, ascending.
    std::vector<std::size_t> conflict_clauses() const {
        std::vector<std::size_t> out;
        for (int i = 0; i < solver_.conflict.size(); ++i) {
            const Minisat::Var v = Minisat::var(solver_.conflict[i]);
            // The conflict also names assumed facts, whose variables are at most n; these are not
            // part of the core. The sort below is what allows the binary search in the deletion
            // loop.
            if (v > n_) out.push_back(static_cast<std::size_t>(v - n_ - 1));
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    std::vector<std::int8_t> model() const {
        std::vector<std::int8_t> values(static_cast<std::size_t>(n_) + 1, 0);
        for (std::int32_t v = 1; v <= n_; ++v) values[static_cast<std::size_t>(v)] = solver_.model[v] == Minisat::l_True;
        return values;
    }

    std::uint64_t calls = 0;

private:
    std::int32_t n_;
    std::chrono::steady_clock::time_point deadline_;
    Glucose_3_0::Solver solver_;
    vec<Lit> buffer_;
    vec<Lit> assumptions_;
};

}  // namespace

UnsatCore minimal_unsat_core(std::int32_t n, const std::vector<std::vector<std::int32_t>>& clauses,
                             const std::vector<std::vector<std::int32_t>>& fixed,
                             const std::vector<std::int32_t>& assumptions, double seconds) {
    UnsatCore out;
    CoreSolver solver(n, clauses.size(), seconds);
    for (const auto& clause : fixed) solver.add(clause, nullptr);
    for (std::size_t c = 0; c < clauses.size(); ++c) solver.add(clauses[c], &c);

    lbool result = solver.solve(assumptions, by_distance(n, clauses, assumptions));
    out.solver_calls = solver.calls;
    if (result == Minisat::l_Undef) return out;
    if (result == Minisat::l_True) {
        out.status = UnsatCore::Status::Satisfiable;
        out.model = solver.model();
        return out;
    }
    out.status = UnsatCore::Status::Unsatisfiable;
    std::vector<std::size_t> core = solver.conflict_clauses();
    out.minimal = true;
    // Deletion: a clause whose removal leaves the rest satisfiable is needed and stays; one
    // whose removal keeps it unsatisfiable goes, and with it whatever the new conflict spares.
    const std::vector<std::size_t> candidates = core;
    // Iterates over a copy because core is replaced on the way. If core is 2, 5, 7 and the try
    // without 2 conflicts on 7 alone, 5 is skipped as already gone and 7 is tried next. A clause
    // found needed stays needed, since a smaller core is no harder to satisfy.
    for (std::size_t candidate : candidates) {
        if (!std::binary_search(core.begin(), core.end(), candidate)) continue;
        if (solver.out_of_time()) {
            out.minimal = false;
            break;
        }
        std::vector<std::size_t> rest;
        for (std::size_t c : core)
            if (c != candidate) rest.push_back(c);
        result = solver.solve(assumptions, rest);
        if (result == Minisat::l_False) {
            core = solver.conflict_clauses();
        } else if (result == Minisat::l_Undef) {
            // An undecided try proves nothing, so the candidate stays in the core, which is still
            // unsatisfiable but no longer known to be minimal.
            out.minimal = false;
        }
    }
    out.clauses = core;
    out.solver_calls = solver.calls;
    return out;
}

}  // namespace graphwright
