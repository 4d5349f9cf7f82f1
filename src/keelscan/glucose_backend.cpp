// The solver interface over the CDCL solver, always in incremental mode.
#include <stdexcept>

#include "glucose/Solver.h"
#include "keelscan/sat_solver.h"

namespace keelscan {

namespace {

// Counts searches started on this thread, across all backend objects it uses. Continuing a paused
// search does not add to it.
thread_local uint64_t solve_calls = 0;

// Adapts the solver to SatSolver. Clauses and assumptions are copied into member buffers first,
// because addClause_ reorders and shrinks the vector it is given while callers pass theirs as
// const.
class GlucoseBackendImpl : public SatSolver {
public:
    GlucoseBackendImpl() { solver_.setIncrementalMode(); }

    int32_t new_var() override { return solver_.newVar(true, true); }

    void set_run_control(cv::RunControl* control) override { solver_.setRunControl(control); }

    void set_decision(int32_t v, bool on) override { solver_.setDecisionVar(v, on); }

    Minisat::vec<Minisat::Lit>& guides() override { return solver_.guideList(); }

    bool add_clause(const Minisat::vec<Minisat::Lit>& lits) override {
        lits.copyTo(clause_buf_);
        return solver_.addClause_(clause_buf_);
    }

    bool add_unit(Minisat::Lit lit) override {
        clause_buf_.clear();
        clause_buf_.push(lit);
        return solver_.addClause_(clause_buf_);
    }

    bool share_binaries(std::shared_ptr<const Glucose_3_0::BinaryImplications> b) override {
        return solver_.shareBinaries(std::move(b));
    }

    void share_learnts(std::shared_ptr<Glucose_3_0::LearntExchange> x, int32_t formula_vars) override {
        solver_.shareLearnts(std::move(x), formula_vars);
    }

    bool solve() override {
        assume_buf_.clear();
        return run();
    }

    bool solve(const Minisat::vec<Minisat::Lit>& assumptions) override {
        assumptions.copyTo(assume_buf_);
        return run();
    }

    // Returns 0 for unsatisfiable, 1 when the solver found a model itself and 2 when `complete`
    // accepted the assignment reached at the pause. In the last case model_ still holds an earlier
    // model, so the caller must take the values from its own callback.
    int solve_or_complete(
        const Minisat::vec<Minisat::Lit>& assumptions,
        const std::function<bool(const Minisat::vec<Minisat::Lit>&)>& complete) override {
        assumptions.copyTo(assume_buf_);
        solver_.pauseAtGuides = true;
        // Runs on each way out, including an exception from `complete`: it turns pausing off for
        // later solves and abandons a search still paused after an accepted completion.
        struct Off {
            Glucose_3_0::GlucoseExt& s;
            ~Off() {
                s.pauseAtGuides = false;
                if (s.paused()) s.abandon();
            }
        } off{solver_};
        Minisat::lbool status = start();
        if (solver_.paused()) {
            if (complete(solver_.assigned())) return 2;
            status = solver_.resume();
        }
        return finish(status) ? 1 : 0;
    }

    const Minisat::vec<Minisat::lbool>& model() const override { return model_; }

    // After an unsatisfiable answer the solver's conflict holds the negations of the assumptions
    // it rests on, hence the comparison with ~assumption. It describes the latest solve, so read
    // it before solving again or adding clauses.
    bool failed(Minisat::Lit assumption) const override {
        const Minisat::vec<Minisat::Lit>& c = solver_.conflict;
        for (int i = 0; i < c.size(); ++i)
            if (c[i] == ~assumption) return true;
        return false;
    }

    void set_attention_weight(double w) override { solver_.setAttentionWeight(w); }

    void bump_activity(int32_t v) override {
        solver_.detectorBumpActivity(v, solver_.activityIncrement());
    }

    void reset_activity(int32_t v) override { solver_.resetDetectorActivity(v); }

    void set_hint(int32_t v, int value) override { solver_.setPreferredValue(v, value == 1); }

    void clear_hint(int32_t v) override { solver_.clearPreferredValue(v); }

    // Raises the activity of each candidate's variable and prefers the value that satisfies its
    // test literal, so that one model refutes many candidates. The scan starts at code 2 because
    // codes 0 and 1 belong to the unused variable 0, and `left` ends it after the last member.
    void hint_candidates(const LiteralSet& set) override {
        const size_t cap = set.capacity();
        uint64_t left = set.size();
        for (size_t code = set.next_member(2); code < cap && left > 0;
             code = set.next_member(code + 1)) {
            --left;
            const int32_t v = (int32_t)(code >> 1);
            bump_activity(v);
            // a positive test literal is made true by the value true
            solver_.setPreferredValue(v, (code & 1) == 0);
        }
    }

private:
    bool run() { return finish(start()); }

    // All formula variables must exist before the first call, since the count of initial variables
    // is taken once, here.
    Minisat::lbool start() {
        // Variables created after the first solve (blocking-clause selectors) are selectors.
        if (!initial_vars_fixed_) {
            solver_.initNbInitialVars(solver_.nVars());
            initial_vars_fixed_ = true;
        }
        ++solve_calls;
        solver_.budgetOff();
        assume_buf_.copyTo(solver_.assumptionList());
        return solver_.solve_();
    }

    // Turns the solver's answer into a bool. The model is copied out on success, so model() stays
    // readable while clauses are added; an unsatisfiable answer leaves the previous copy in place.
    bool finish(Minisat::lbool status) {
        // Budgets are off, so only a stop request leaves the answer open.
        if (status == Minisat::l_Undef) throw Interrupted();
        if (status != Minisat::l_True) return false;
        solver_.model.copyTo(model_);
        return true;
    }

    Glucose_3_0::GlucoseExt solver_;
    Minisat::vec<Minisat::lbool> model_;
    Minisat::vec<Minisat::Lit> clause_buf_;
    Minisat::vec<Minisat::Lit> assume_buf_;
    bool initial_vars_fixed_ = false;
};

}  // namespace

uint64_t solve_calls_on_thread() { return solve_calls; }

std::unique_ptr<SatSolver> SatSolver::create(SolverKind kind) {
    if (kind != SolverKind::Glucose30) throw std::invalid_argument("unknown solver kind");
    return std::make_unique<GlucoseBackendImpl>();
}

}  // namespace keelscan
