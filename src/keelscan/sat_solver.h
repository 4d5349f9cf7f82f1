// Solver interface of the backbone library, with the literal containers the detectors use.
// Literals are codes 2v (v true) and 2v + 1 (v false); variable 0 is never used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "glucose/SolverTypes.h"  // Minisat::Lit, Minisat::lbool, Minisat::vec

namespace cv {
class RunControl;
}

namespace Glucose_3_0 {
class BinaryImplications;
class LearntExchange;
}

namespace keelscan {


// A clause: sorted distinct literal codes in an array shared between copies. The count is not
// atomic, so a LitSet and its copies stay on one thread.
class LitSet {
public:
    LitSet() = default;
    explicit LitSet(const std::vector<int>& codes);
    LitSet(const LitSet& other);
    LitSet(LitSet&& other) noexcept;
    LitSet& operator=(const LitSet& other);
    LitSet& operator=(LitSet&& other) noexcept;
    virtual ~LitSet();

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const int* begin() const { return data_ ? data_ + 1 : nullptr; }
    const int* end() const { return data_ ? data_ + 1 + size_ : nullptr; }
    int operator[](size_t i) const { return data_[1 + i]; }
    // Number of LitSets sharing this array (0 for an empty clause).
    int use_count() const { return data_ ? data_[0] : 0; }

private:
    void release();
    size_t size_ = 0;
    int* data_ = nullptr;  // [refcount, lit...]
};

// A set of literal codes with one byte per code.
class LiteralSet {
public:
    LiteralSet() = default;
    explicit LiteralSet(size_t codes) : member_(codes, 0) {}

    uint64_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    bool contains(int code) const {
        return code >= 2 && (size_t)code < member_.size() && member_[(size_t)code] != 0;
    }
    void insert(int code);
    void remove(int code);
    void clear();
    // One past the highest code the byte list can hold.
    size_t capacity() const { return member_.size(); }
    const std::vector<uint8_t>& bytes() const { return member_; }
    // First member code at or after `from` (at least 2), or capacity() when there is none.
    size_t next_member(size_t from) const;

    // Removes every member the model satisfies (true at j removes 2j, false removes 2j + 1),
    // scanning variables 1..min(n, model size - 1) in groups of four and stopping once the set is
    // empty. `removed` receives the negation of every removed code.
    void discard_from_model(const Minisat::vec<Minisat::lbool>& model, int n,
                            Minisat::vec<Minisat::Lit>& removed);

private:
    uint64_t count_ = 0;
    std::vector<uint8_t> member_;
};

// Stops at the first member at or after a position, or at the end of the byte list.
class const_LiteralSetIterator {
public:
    const_LiteralSetIterator(const LiteralSet& set, size_t position);
    int operator*() const { return (int)pos_; }
    const_LiteralSetIterator& operator++();
    bool at_end() const { return pos_ >= set_->capacity(); }
    bool operator==(const const_LiteralSetIterator& o) const { return pos_ == o.pos_; }
    bool operator!=(const const_LiteralSetIterator& o) const { return pos_ != o.pos_; }

private:
    void settle();
    const LiteralSet* set_;
    size_t pos_;
};

// A cyclic cursor over the members: it never reaches an end while the set is not empty.
class const_infinite_LiteralSetIterator {
public:
    const_infinite_LiteralSetIterator(const LiteralSet& set, size_t position);
    // Current member code, or -1 when the set is empty.
    int operator*() const { return pos_; }
    // Moves to the next member, wrapping around.
    const_infinite_LiteralSetIterator& operator++();

private:
    void settle(size_t from);
    const LiteralSet* set_;
    int pos_ = -1;
};

enum class SolverKind : int32_t { Glucose30 = 0 };

// A solve ended by a stop request: neither satisfiable nor unsatisfiable.
struct Interrupted : std::runtime_error {
    Interrupted() : std::runtime_error("the solver was stopped by a stop request") {}
};

// The solver interface the detectors use; one implementation wraps the CDCL solver.
class SatSolver {
public:
    virtual ~SatSolver() = default;
    virtual int32_t new_var() = 0;
    virtual bool add_clause(const Minisat::vec<Minisat::Lit>& lits) = 0;
    virtual bool add_unit(Minisat::Lit lit) = 0;
    // Two-literal clauses read in place, never copied; their variables must exist.
    virtual bool share_binaries(std::shared_ptr<const Glucose_3_0::BinaryImplications> b) = 0;
    // Passes short learnt clauses to and from the other solvers of the same formula, whose
    // variables are those below `formula_vars`.
    virtual void share_learnts(std::shared_ptr<Glucose_3_0::LearntExchange> x, int32_t formula_vars) = 0;
    // A variable that is no decision stays unassigned unless a clause forces it.
    virtual void set_decision(int32_t v, bool on) = 0;
    // A stop request of the run ends a solve with the exception `Interrupted`.
    virtual void set_run_control(cv::RunControl* control) = 0;
    virtual bool solve() = 0;
    virtual bool solve(const Minisat::vec<Minisat::Lit>& assumptions) = 0;
    virtual const Minisat::vec<Minisat::lbool>& model() const = 0;
    // After an unsatisfiable solve: whether the assumption took part in the final conflict.
    virtual bool failed(Minisat::Lit assumption) const = 0;
    virtual void set_attention_weight(double w) = 0;
    virtual void bump_activity(int32_t v) = 0;
    virtual void reset_activity(int32_t v) = 0;
    virtual void set_hint(int32_t v, int value) = 0;
    virtual void clear_hint(int32_t v) = 0;
    // Literals decided first, in order, wherever still unassigned, until the caller clears
    // the list: they steer the next models without restricting them.
    virtual Minisat::vec<Minisat::Lit>& guides() = 0;
    // Like solve(assumptions), but once the assumptions and the guides hold without conflict,
    // `complete` is shown the literals assigned so far and may end the solve there by returning
    // true: the answer is then 2, and the caller has a model of its own. Otherwise 1 with
    // model(), or 0 for unsatisfiable.
    virtual int solve_or_complete(
        const Minisat::vec<Minisat::Lit>& assumptions,
        const std::function<bool(const Minisat::vec<Minisat::Lit>&)>& complete) = 0;
    // Bumps every member's variable and prefers the value that makes the member true.
    virtual void hint_candidates(const LiteralSet& set) = 0;

    static std::unique_ptr<SatSolver> create(SolverKind kind);
};

// Solves run by backends on the calling thread since it started (for measurements).
uint64_t solve_calls_on_thread();

// "-" before the variable of a negative literal; a list prints each literal followed by " ".
void print(std::ostream& os, Minisat::Lit lit);
void print(std::ostream& os, const Minisat::vec<Minisat::Lit>& lits);

}  // namespace keelscan

namespace Minisat {
std::ostream& operator<<(std::ostream& os, Lit lit);
}
