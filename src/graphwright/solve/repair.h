// Turning one model into another by flipping a few variables. Most candidates that a job cannot
// refute with its stored models are refuted by a model that differs from one of them only near
// the candidate: in a feature model, another member of an alternative group with its subtree.
// Such a model costs a few dozen flips instead of a solver call that assigns every variable.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "graphwright/solve/mig.h"

namespace graphwright {

// The clauses with, per literal, the clauses it occurs in. Read-only, shared by all workers.
class RepairFormula {
public:
    RepairFormula(int32_t n, const std::vector<std::vector<int32_t>>& clauses);

    int32_t variables() const { return n_; }
    size_t clauses() const { return start_.size() - 1; }
    const int32_t* begin(size_t c) const { return lits_.data() + start_[c]; }
    const int32_t* end(size_t c) const { return lits_.data() + start_[c + 1]; }
    // Clauses that contain literal l.
    const uint32_t* occ_begin(int32_t l) const { return occ_.data() + occ_start_[code(l)]; }
    const uint32_t* occ_end(int32_t l) const { return occ_.data() + occ_start_[code(l) + 1]; }

private:
    static size_t code(int32_t l) { return static_cast<size_t>(Mig::code(l)); }
    int32_t n_;
    std::vector<int32_t> lits_;
    std::vector<size_t> start_;
    std::vector<uint32_t> occ_;
    std::vector<size_t> occ_start_;
};

// One worker's current model of a RepairFormula, with per clause the number of its true
// literals and per variable the clauses that only it satisfies: a flip touches only the
// clauses of its variable, and choosing a flip costs nothing.
class ModelRepair {
public:
    explicit ModelRepair(const RepairFormula& formula);

    // Makes `model` (a value per variable, nonzero for true) the current model; false when it
    // falsifies a clause, and then nothing else may be asked until a load succeeds.
    bool load(const std::vector<uint8_t>& model);
    bool loaded() const { return loaded_; }
    // Keeps the current model, so that back_to_saved() returns to it for at most the cost of
    // copying the clause counts, however far the model has moved since.
    void save();
    bool back_to_saved();
    bool value(int32_t lit) const { return (value_[lit > 0 ? lit : -lit] != 0) == (lit > 0); }
    const std::vector<uint8_t>& model() const { return value_; }

    // Makes `lit` true, keeping `keep` (0: nothing) and every clause true, by at most `budget`
    // flips that update at most about `work` clauses; false, with the model unchanged, when
    // that fails.
    bool make_true(int32_t lit, int32_t keep, size_t budget, size_t work);
    // Makes every literal of `lits` true (they must not contradict each other, and should be
    // held), then mends the clauses that broke by at most `budget` further flips within about
    // `work` clause updates; false, with the model unchanged, when that fails.
    bool make_all_true(const std::vector<int32_t>& lits, size_t budget, size_t work);
    // Until the next hold() or release(), repairs flip no variable of `lits`: literals that hold
    // in every model that a repair may reach.
    void hold(const std::vector<int32_t>& lits);
    void release();
    // Variables flipped by successful repairs since the last load.
    size_t drift() const { return drift_; }
    // Flips (beyond those of the literals to make true) and clause updates of the last attempt
    // that succeeded.
    size_t last_flips() const { return last_flips_; }
    size_t last_work() const { return last_work_; }

private:
    void set(int32_t lit);  // lit becomes true
    void begin_attempt();
    // Flips variables of broken clauses, none of the two locked ones or of those held, until
    // every clause holds; else takes the attempt's flips back.
    bool mend(uint32_t locked_a, uint32_t locked_b, size_t budget, size_t work);
    void undo();
    // Clauses that a flip of lit's variable updates.
    size_t clauses_of(int32_t lit) const { return var_[lit > 0 ? lit : -lit].occurrences; }

    const RepairFormula& f_;
    std::vector<uint8_t> value_;
    // What a flip reads and writes of a clause, and what choosing a flip reads of a variable,
    // each in one place: on large formulas nearly every access misses the cache.
    struct ClauseState {
        uint32_t true_count;
        uint32_t true_xor;  // XOR of the variables of its true literals
    };
    struct VarState {
        uint32_t breaks;    // clauses whose only true literal is the variable's: a flip breaks them
        uint32_t touched;   // == stamp_ once flipped in this attempt
        uint32_t held;      // == hold_stamp_ while held
        uint32_t occurrences : 31;
        uint32_t fixed : 1;  // in a one-literal clause: never worth a flip
    };
    std::vector<ClauseState> clause_;
    std::vector<VarState> var_;
    uint32_t stamp_ = 0;
    uint32_t hold_stamp_ = 1;
    std::vector<int32_t> trail_;     // literals made true in this attempt
    std::vector<uint32_t> broken_;   // clauses falsified in this attempt, maybe fixed since
    size_t false_clauses_ = 0;
    size_t work_ = 0;
    size_t drift_ = 0;
    size_t last_flips_ = 0, last_work_ = 0;
    bool loaded_ = false;
    // What save() kept.
    std::vector<uint8_t> saved_value_;
    std::vector<ClauseState> saved_clause_;
    std::vector<uint32_t> saved_breaks_;
    size_t saved_false_ = 0;
};

// The limits of one worker's repairs of a kind. A repair that fails mostly runs into its limit,
// so where many fail, the failures cost several times what the successes do: once enough
// repairs have succeeded, and more than one in five failed, each limit is a few times what nine
// in ten of the recent successes took, within the fixed ones and at most the given ceilings.
// Where few fail, cutting the limits would only lose successes. Cut limits make more repairs
// fail, so the failures are judged on repairs with the fixed limits alone: while cut, one try
// in kLook still has them, and once those mostly succeed, all have them again.
class RepairBudget {
public:
    struct Limits {
        size_t flips = 0, work = 0;
        bool fixed = false;  // the fixed limits: this try counts toward the judgement
    };
    static constexpr size_t kLook = 127;  // while cut, one try in this many has the fixed limits

    RepairBudget() = default;
    RepairBudget(size_t flips, size_t work, size_t ceiling_flips = SIZE_MAX, size_t ceiling_work = SIZE_MAX)
        : max_flips_(flips),
          max_work_(work),
          flips_(flips),
          work_(work),
          ceiling_flips_(std::min(flips, ceiling_flips)),
          ceiling_work_(std::min(work, ceiling_work)) {}

    size_t flips() const { return flips_; }  // the limits of a try that is not a look
    size_t work() const { return work_; }
    Limits next();  // the limits of the next try
    void succeeded(const Limits& used, size_t flips, size_t work);
    void failed(const Limits& used);

private:
    void count_fixed(bool failure);

    size_t max_flips_ = 0, max_work_ = 0, flips_ = 0, work_ = 0, ceiling_flips_ = 0, ceiling_work_ = 0;
    std::vector<uint32_t> recent_flips_, recent_work_;  // a ring of the recent successes
    size_t seen_ = 0, tries_ = 0;
    size_t fixed_tries_ = 0, fixed_failures_ = 0;  // halved now and then: the recent ones weigh most
};

// A RepairBudget that all workers of a run learn together: what the repairs of a kind take on
// one formula holds for every worker, and each worker learning it alone would pay its own
// warm-up, which costs most where most repairs fail.
class SharedRepairBudget {
public:
    explicit SharedRepairBudget(const RepairBudget& budget) : budget_(budget) {}
    RepairBudget::Limits next() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return budget_.next();
    }
    void succeeded(const RepairBudget::Limits& used, size_t flips, size_t work) {
        const std::lock_guard<std::mutex> lock(mutex_);
        budget_.succeeded(used, flips, work);
    }
    void failed(const RepairBudget::Limits& used) {
        const std::lock_guard<std::mutex> lock(mutex_);
        budget_.failed(used);
    }

private:
    std::mutex mutex_;
    RepairBudget budget_;
};

}  // namespace graphwright
