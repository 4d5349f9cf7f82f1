#include "graphwright/solve/repair.h"

#include <algorithm>

namespace graphwright {

RepairFormula::RepairFormula(int32_t n, const std::vector<std::vector<int32_t>>& clauses)
    : n_(n < 0 ? 0 : n), occ_start_(2 * static_cast<size_t>(n_) + 3, 0) {
    size_t literals = 0;
    for (const auto& c : clauses) literals += c.size();
    lits_.reserve(literals);
    start_.reserve(clauses.size() + 1);
    start_.push_back(0);
    // A flip reads the state of every clause of its variable: stored by their first variable,
    // the clauses of neighbouring variables share cache lines.
    std::vector<std::pair<uint32_t, uint32_t>> order(clauses.size());
    for (size_t c = 0; c < clauses.size(); ++c) {
        uint32_t low = UINT32_MAX;
        for (int32_t l : clauses[c]) low = std::min(low, static_cast<uint32_t>(l > 0 ? l : -l));
        order[c] = {low, static_cast<uint32_t>(c)};
    }
    std::sort(order.begin(), order.end());
    for (const auto& [low, index] : order) {
        const auto& c = clauses[index];
        for (int32_t l : c) {
            lits_.push_back(l);
            ++occ_start_[code(l) + 1];
        }
        start_.push_back(lits_.size());
    }
    for (size_t i = 1; i < occ_start_.size(); ++i) occ_start_[i] += occ_start_[i - 1];
    occ_.resize(lits_.size());
    std::vector<size_t> fill(occ_start_.begin(), occ_start_.end() - 1);
    for (size_t c = 0; c + 1 < start_.size(); ++c)
        for (size_t k = start_[c]; k < start_[c + 1]; ++k)
            occ_[fill[code(lits_[k])]++] = static_cast<uint32_t>(c);
}

ModelRepair::ModelRepair(const RepairFormula& formula)
    : f_(formula),
      value_(static_cast<size_t>(formula.variables()) + 1, 0),
      clause_(formula.clauses(), ClauseState{0, 0}),
      var_(static_cast<size_t>(formula.variables()) + 1, VarState{0, 0, 0, 0, 0}) {
    for (int32_t v = 1; v <= formula.variables(); ++v)
        var_[v].occurrences = static_cast<uint32_t>((f_.occ_end(v) - f_.occ_begin(v)) +
                                                    (f_.occ_end(-v) - f_.occ_begin(-v)));
    // Everything false: the negative literals are the true ones.
    for (size_t c = 0; c < f_.clauses(); ++c) {
        ClauseState& s = clause_[c];
        for (const int32_t* l = f_.begin(c); l != f_.end(c); ++l)
            if (*l < 0) {
                ++s.true_count;
                s.true_xor ^= static_cast<uint32_t>(-*l);
            }
        false_clauses_ += s.true_count == 0;
        if (s.true_count == 1) ++var_[s.true_xor].breaks;
        if (f_.end(c) - f_.begin(c) == 1) var_[*f_.begin(c) > 0 ? *f_.begin(c) : -*f_.begin(c)].fixed = 1;
    }
}

// A clause with one true literal knows its variable as the XOR of its true variables.
void ModelRepair::set(int32_t lit) {
    const uint32_t v = static_cast<uint32_t>(lit > 0 ? lit : -lit);
    value_[v] = lit > 0;
    trail_.push_back(lit);
    VarState& own = var_[v];
    work_ += own.occurrences;
    // The clauses of a flip lie anywhere in memory: asking for them ahead lets the misses
    // overlap instead of stalling one after the other.
    constexpr ptrdiff_t kAhead = 8;
    const uint32_t* const end = f_.occ_end(lit);
    for (const uint32_t* c = f_.occ_begin(lit); c != end; ++c) {
        if (end - c > kAhead) __builtin_prefetch(&clause_[c[kAhead]]);
        ClauseState& s = clause_[*c];
        const uint32_t k = s.true_count++;
        if (k == 0) {
            --false_clauses_;
            ++own.breaks;
        } else if (k == 1) {
            --var_[s.true_xor].breaks;
        }
        s.true_xor ^= v;
    }
    const uint32_t* const end_neg = f_.occ_end(-lit);
    for (const uint32_t* c = f_.occ_begin(-lit); c != end_neg; ++c) {
        if (end_neg - c > kAhead) __builtin_prefetch(&clause_[c[kAhead]]);
        ClauseState& s = clause_[*c];
        const uint32_t k = --s.true_count;
        s.true_xor ^= v;
        if (k == 0) {
            ++false_clauses_;
            --own.breaks;
            broken_.push_back(*c);
        } else if (k == 1) {
            ++var_[s.true_xor].breaks;
        }
    }
}

bool ModelRepair::load(const std::vector<uint8_t>& model) {
    // Only the variables that differ from the current model move.
    const size_t n = value_.size();
    for (size_t v = 1; v < n; ++v) {
        const bool want = v < model.size() && model[v] != 0;
        if ((value_[v] != 0) != want) set(want ? static_cast<int32_t>(v) : -static_cast<int32_t>(v));
    }
    trail_.clear();
    broken_.clear();
    drift_ = 0;
    loaded_ = false_clauses_ == 0;
    return loaded_;
}

void ModelRepair::save() {
    saved_value_ = value_;
    saved_clause_ = clause_;
    saved_breaks_.resize(var_.size());
    for (size_t v = 0; v < var_.size(); ++v) saved_breaks_[v] = var_[v].breaks;
    saved_false_ = false_clauses_;
}

bool ModelRepair::back_to_saved() {
    if (saved_value_.empty()) return false;
    // Flipping back what moved updates every clause of each variable that moved: past an eighth
    // of the formula's clauses, copying them all is cheaper.
    const size_t n = value_.size();
    size_t updates = 0;
    for (size_t v = 1; v < n && updates <= f_.clauses() / 8; ++v)
        if (value_[v] != saved_value_[v]) updates += var_[v].occurrences;
    if (updates <= f_.clauses() / 8) {
        for (size_t v = 1; v < n; ++v)
            if (value_[v] != saved_value_[v])
                set(saved_value_[v] ? static_cast<int32_t>(v) : -static_cast<int32_t>(v));
    } else {
        value_ = saved_value_;
        std::copy(saved_clause_.begin(), saved_clause_.end(), clause_.begin());
        for (size_t v = 0; v < var_.size(); ++v) var_[v].breaks = saved_breaks_[v];
        false_clauses_ = saved_false_;
    }
    trail_.clear();
    broken_.clear();
    drift_ = 0;
    loaded_ = false_clauses_ == 0;
    return loaded_;
}

void ModelRepair::hold(const std::vector<int32_t>& lits) {
    release();
    for (int32_t l : lits) var_[l > 0 ? l : -l].held = hold_stamp_;
}

void ModelRepair::release() {
    if (++hold_stamp_ == 0) {
        for (VarState& s : var_) s.held = 0;
        hold_stamp_ = 1;
    }
}

bool ModelRepair::make_true(int32_t lit, int32_t keep, size_t budget, size_t work) {
    if (value(lit)) {
        last_flips_ = last_work_ = 0;
        return true;
    }
    begin_attempt();
    if (clauses_of(lit) > work) return false;
    set(lit);
    return mend(static_cast<uint32_t>(keep > 0 ? keep : -keep), static_cast<uint32_t>(lit > 0 ? lit : -lit),
                budget, work);
}

bool ModelRepair::make_all_true(const std::vector<int32_t>& lits, size_t budget, size_t work) {
    begin_attempt();
    size_t seeds = 0;
    for (int32_t l : lits) {
        if (value(l)) continue;
        if (work_ + clauses_of(l) > work) {
            undo();
            return false;
        }
        set(l);
        ++seeds;
    }
    const bool ok = mend(0, 0, seeds + budget, work);
    if (ok) last_flips_ -= seeds;
    return ok;
}

void ModelRepair::begin_attempt() {
    if (++stamp_ == 0) {
        for (VarState& s : var_) s.touched = 0;
        stamp_ = 1;
    }
    trail_.clear();
    broken_.clear();
    work_ = 0;
}

void ModelRepair::undo() {
    // set() appends to the trail, behind the flips it takes back
    for (size_t k = trail_.size(); k-- > 0;) set(-trail_[k]);
    trail_.clear();
    broken_.clear();
}

bool ModelRepair::mend(uint32_t locked_a, uint32_t locked_b, size_t budget, size_t work) {
    bool ok = true;
    for (size_t i = 0; i < broken_.size() && ok; ++i) {
        const uint32_t c = broken_[i];
        if (clause_[c].true_count > 0) continue;
        // The literal of the clause that breaks the fewest other clauses, among those not
        // flipped yet in this attempt if there are any: flipping one back may undo a flip that
        // an earlier clause needed, but it gets the search out of a corner.
        int32_t best = 0;
        uint64_t best_cost = 0;
        for (const int32_t* l = f_.begin(c); l != f_.end(c); ++l) {
            const uint32_t v = static_cast<uint32_t>(*l > 0 ? *l : -*l);
            const VarState& s = var_[v];
            if (v == locked_a || v == locked_b || s.held == hold_stamp_ || s.fixed) continue;
            // The literal is false, so its variable's other literal is the one true there. Of
            // equal flips, the one with fewer clauses to update.
            const uint64_t cost = (s.touched == stamp_ ? uint64_t{1} << 60 : 0) +
                                  (uint64_t{s.breaks} << 32) + s.occurrences;
            if (best == 0 || cost < best_cost) {
                best = *l;
                best_cost = cost;
            }
        }
        // A flip updates every clause of its variable: one over the limit is not made.
        if (best == 0 || trail_.size() >= budget || work_ + clauses_of(best) > work) {
            ok = false;
            break;
        }
        var_[best > 0 ? best : -best].touched = stamp_;
        set(best);
    }
    ok = ok && false_clauses_ == 0;
    if (!ok) {
        undo();
        return false;
    }
    drift_ += trail_.size();
    last_flips_ = trail_.size();
    last_work_ = work_;
    trail_.clear();
    broken_.clear();
    return true;
}

namespace {
constexpr size_t kBudgetRing = 1024;     // recent successes kept
constexpr size_t kBudgetWarmUp = 32;     // successes before the limits move
constexpr size_t kBudgetEvery = 16;      // successes between two updates
constexpr size_t kBudgetQuantile = 90;   // percent
constexpr size_t kBudgetMargin = 3;
constexpr size_t kBudgetLeastFlips = 16;
constexpr size_t kBudgetLeastWork = 1024;

size_t quantile(std::vector<uint32_t> values) {
    const size_t k = values.size() * kBudgetQuantile / 100;
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(k), values.end());
    return values[k];
}
}  // namespace

RepairBudget::Limits RepairBudget::next() {
    const bool cut = flips_ != max_flips_ || work_ != max_work_;
    if (!cut || ++tries_ % kLook == 0) return {max_flips_, max_work_, true};
    return {flips_, work_, false};
}

void RepairBudget::count_fixed(bool failure) {
    fixed_failures_ += failure;
    if (++fixed_tries_ < kBudgetRing) return;
    fixed_tries_ /= 2;
    fixed_failures_ /= 2;
}

void RepairBudget::failed(const Limits& used) {
    if (used.fixed) count_fixed(true);
}

void RepairBudget::succeeded(const Limits& used, size_t flips, size_t work) {
    if (used.fixed) count_fixed(false);
    const auto clip = [](size_t x) { return static_cast<uint32_t>(std::min<size_t>(x, UINT32_MAX)); };
    if (recent_flips_.size() < kBudgetRing) {
        recent_flips_.push_back(clip(flips));
        recent_work_.push_back(clip(work));
    } else {
        recent_flips_[seen_ % kBudgetRing] = clip(flips);
        recent_work_[seen_ % kBudgetRing] = clip(work);
    }
    if (++seen_ < kBudgetWarmUp || seen_ % kBudgetEvery != 0) return;
    if (5 * fixed_failures_ <= fixed_tries_) {
        flips_ = max_flips_;
        work_ = max_work_;
        return;
    }
    flips_ = std::clamp(kBudgetMargin * quantile(recent_flips_), std::min(kBudgetLeastFlips, ceiling_flips_),
                        ceiling_flips_);
    work_ = std::clamp(kBudgetMargin * quantile(recent_work_), std::min(kBudgetLeastWork, ceiling_work_),
                       ceiling_work_);
}

}  // namespace graphwright
