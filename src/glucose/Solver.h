// CDCL SAT solver in the Glucose 3.0 style (LBD-driven restarts and clause
// database, incremental mode with selector variables), extended for backbone
// detection: a detector activity per variable that joins the decision order
// with an adjustable attention weight, and a preferred value per variable that
// overrides phase saving while that weight is positive. Long backjumps are made
// chronologically: the models of configuration formulas have thousands of
// decision levels, and a jump over most of them would only assign them again.
#pragma once

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "glucose/Heap.h"
#include "glucose/SolverTypes.h"
#include "glucose/Vec.h"

namespace cv {
class RunControl;
}

namespace Glucose_3_0 {

// Moving window over the last `capacity` values.
class BoundedQueue {
public:
    void initSize(int capacity) {
        cap = capacity < 1 ? 1 : capacity;
        elems.clear();
        elems.growTo(cap, 0);
        fastclear();
    }
    void push(uint32_t x) {
        if (count == cap) {
            sum -= elems[first];
            elems[first] = x;
            first = first + 1 == cap ? 0 : first + 1;
        } else {
            int at = first + count;
            if (at >= cap) at -= cap;
            elems[at] = x;
            count++;
        }
        sum += x;
    }
    bool isvalid() const { return count == cap; }
    double getavg() const { return count == 0 ? 0.0 : static_cast<double>(sum) / count; }
    void fastclear() {
        first = 0;
        count = 0;
        sum = 0;
    }
    int size() const { return count; }

private:
    vec<uint32_t> elems;
    int cap = 1;
    int first = 0;
    int count = 0;
    uint64_t sum = 0;
};

// The two-literal clauses of a formula, read-only, so that any number of solvers on any threads
// can propagate over one copy: for each literal code, the other literal of every clause holding it.
class BinaryImplications {
public:
    // `pairs` holds the two literals of each clause in turn; both must be variables below
    // `num_vars`, distinct and not complementary.
    BinaryImplications(int num_vars, const std::vector<Lit>& pairs);
    int numVars() const { return num_vars; }
    size_t numClauses() const { return others.size() / 2; }
    const Lit* begin(int code) const { return others.data() + start[static_cast<size_t>(code)]; }
    const Lit* end(int code) const { return others.data() + start[static_cast<size_t>(code) + 1]; }

private:
    int num_vars;
    std::vector<size_t> start;  // 2 * num_vars + 1 offsets into `others`
    std::vector<Lit> others;
};

// Learnt clauses that the solvers of one formula pass on to each other. A clause learnt
// from the formula's own clauses holds in every solver of that formula, so each need not learn
// it again through conflicts of its own; clauses over selectors are kept out. Safe from any thread.
class LearntExchange {
public:
    explicit LearntExchange(size_t max_literals) : max_literals_(max_literals) {}
    int join();
    // Keeps `lits` for the other members, unless the exchange is full.
    void publish(int source, const vec<Lit>& lits, unsigned lbd);
    // Appends to `out` the clauses that other members published since `cursor`, each as its
    // size, its LBD and its literal codes; moves the cursor past them.
    void take(int reader, size_t& cursor, std::vector<int>& out);

private:
    struct Entry {
        size_t end;  // one past its last literal in lits_
        int source;
        unsigned lbd;
    };
    std::mutex mutex_;
    std::vector<int> lits_;
    std::vector<Entry> entries_;
    std::atomic<size_t> published_{0};
    std::atomic<bool> full_{false};
    const size_t max_literals_;
    int members_ = 0;
};

class Solver {
public:
    Solver();
    virtual ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    // Problem definition.
    // `polarity` is the saved sign: true means the variable is first tried false.
    Var newVar(bool polarity = true, bool dvar = true);
    bool addClause(const vec<Lit>& ps);
    bool addEmptyClause();
    bool addClause(Lit p);
    bool addClause(Lit p, Lit q);
    bool addClause(Lit p, Lit q, Lit r);
    // May reorder and shrink `ps`. False when the clause set became unsatisfiable.
    bool addClause_(vec<Lit>& ps);
    // Adds the shared two-literal clauses without copying them; their variables must exist.
    // False when the clause set became unsatisfiable.
    bool shareBinaries(std::shared_ptr<const BinaryImplications> b);
    // Joins an exchange of learnt clauses with the other solvers of the same formula, whose
    // variables are those below `formulaVars` (any later one is a selector of this solver).
    void shareLearnts(std::shared_ptr<LearntExchange> x, int formulaVars);

    // Solving. The vector `assumptions` holds the literals solve_() assumes.
    bool simplify();
    bool solve(const vec<Lit>& assumps);
    lbool solveLimited(const vec<Lit>& assumps);
    bool solve();
    bool solve(Lit p);
    bool solve(Lit p, Lit q);
    lbool solve_();
    bool okay() const { return ok; }
    // With pauseAtGuides set, solve_() stops once, with l_Undef and paused() true, when the
    // assumptions and the guides hold without conflict: the assignment so far stays in place,
    // readable as the trail, until resume() goes on to the answer or abandon() drops it.
    bool pauseAtGuides = false;
    bool paused() const { return pausedNow; }
    const vec<Lit>& assigned() const { return trail; }
    lbool resume();
    void abandon();

    // Incremental mode: variables above the initial count are selectors; they
    // are never bumped and do not count in LBDs.
    void setIncrementalMode();
    void initNbInitialVars(int nb);
    bool isIncremental() const { return incremental; }
    bool isSelector(Var v) const { return incremental && v >= nbVarsInitialFormula; }

    // Detector interface.
    void detectorBumpActivity(Var v, double inc);

    // Read state.
    lbool value(Var x) const { return lbool(assigns[x]); }
    lbool value(Lit p) const { return lbool(static_cast<uint8_t>(assigns[var(p)] ^ static_cast<uint8_t>(sign(p)))); }
    lbool modelValue(Var x) const { return model[x]; }
    lbool modelValue(Lit p) const { return model[var(p)] ^ sign(p); }
    int nAssigns() const { return trail.size(); }
    int nClauses() const { return clauses.size(); }
    int nLearnts() const { return learnts.size(); }
    int nVars() const { return vardata.size(); }
    int nFreeVars() const;
    void setPolarity(Var v, bool b) { polarity[v] = b ? 1 : 0; }
    void setDecisionVar(Var v, bool b, bool use_heap = true);

    // Resource limits; negative budgets are off.
    void setConfBudget(int64_t x) { conflict_budget = conflicts + x; }
    void setPropBudget(int64_t x) { propagation_budget = propagations + x; }
    void budgetOff() { conflict_budget = propagation_budget = -1; }
    // Safe from any thread: a search in progress returns undefined soon after.
    void interrupt() { asynch_interrupt.store(true, std::memory_order_relaxed); }
    void clearInterrupt() { asynch_interrupt.store(false, std::memory_order_relaxed); }
    // A run whose stop request ends the search the same way; null for none.
    void setRunControl(cv::RunControl* control) { runControl = control; }

    // Memory management.
    virtual void garbageCollect();
    void checkGarbage(double gf);
    void checkGarbage() { checkGarbage(garbage_frac); }

    double progressEstimate() const;
    void printIncrementalStats() const;
    void toDimacs(const char* file, const vec<Lit>& assumps);
    int memUsed() const { return 0; }

    // Results: the model after a satisfiable solve (one value per variable);
    // after an unsatisfiable solve under assumptions, the final conflict as a
    // clause over the negations of the responsible assumptions.
    vec<lbool> model;
    vec<Lit> conflict;

    // Parameters, copied from the option objects at construction.
    int verbosity;
    double K;
    double R;
    int sizeLBDQueue;
    int sizeTrailQueue;
    int firstReduceDB;
    int incReduceDB;
    int specialIncReduceDB;
    unsigned lbLBDFrozenClause;
    int lbSizeMinimizingClause;
    unsigned lbLBDMinimizingClause;
    double var_decay;
    double max_var_decay;
    double clause_decay;
    double random_var_freq;
    double random_seed;
    int ccmin_mode;
    int phase_saving;
    bool rnd_pol;
    bool rnd_init_act;
    double garbage_frac;
    bool certifiedUNSAT;
    // Backjumps over more levels than this go back one level only (chronological backtracking);
    // negative: never.
    int chronoThreshold = 100;

    // Statistics.
    uint64_t starts = 0, decisions = 0, rnd_decisions = 0, propagations = 0, conflicts = 0;
    uint64_t conflictsRestarts = 0, nbstopsrestarts = 0, nbReduceDB = 0, nbRemovedClauses = 0;
    uint64_t nbDL2 = 0, nbBin = 0, nbUn = 0, nbReducedClauses = 0, nbChrono = 0;
    uint64_t assignedDecisionVars = 0;  // variables with decision[v] that have a value
    uint64_t dec_vars = 0, clauses_literals = 0, learnts_literals = 0, max_literals = 0, tot_literals = 0;

protected:
    struct VarData {
        CRef reason;
        int level;
    };

    // Helpers.
    void insertVarOrder(Var x);
    Lit pickBranchLit();
    void newDecisionLevel() { trail_lim.push(trail.size()); }
    void uncheckedEnqueue(Lit p, CRef from = CRef_Undef) { uncheckedEnqueue(p, from, decisionLevel()); }
    void uncheckedEnqueue(Lit p, CRef from, int lvl);
    int levelOfConflict(CRef confl) const;
    bool enqueue(Lit p, CRef from = CRef_Undef);
    CRef propagate();
    void cancelUntil(int level);
    void analyze(CRef confl, vec<Lit>& out_learnt, vec<Lit>& selectors, int& out_btlevel, unsigned& nblevels);
    void analyzeFinal(Lit p, vec<Lit>& out_conflict);
    bool litRedundant(Lit p, uint32_t abstract_levels);
    void minimisationWithBinaryResolution(vec<Lit>& out_learnt);
    lbool search();
    lbool searchToEnd();
    bool pausedNow = false;
    bool pauseUsed = false;
    void reduceDB();
    void removeSatisfied(vec<CRef>& cs);
    void rebuildOrderHeap();

    void varDecayActivity() { var_inc *= (1 / var_decay); }
    void varBumpActivity(Var v, double inc);
    void varBumpActivity(Var v) { varBumpActivity(v, var_inc); }
    void claDecayActivity() { cla_inc *= (1 / clause_decay); }
    void claBumpActivity(Clause& c);

    void attachClause(CRef cr);
    void detachClause(CRef cr, bool strict = false);
    void removeClause(CRef cr);
    bool locked(CRef cr) const;
    static bool isSharedReason(CRef r) { return r != CRef_Undef && (r & CRef_BinaryTag) != 0; }
    bool learntReason(CRef r) const { return r != CRef_Undef && !isSharedReason(r) && ca[r].learnt(); }
    // The clause that made `implied` true; a shared two-literal reason is copied into a scratch
    // clause with `implied` first.
    Clause& reasonClause(CRef r, Lit implied);
    Lit trueLit(Var x) const { return mkLit(x, assigns[x] != 0); }
    bool satisfied(const Clause& c) const;
    template <class Lits>
    unsigned computeLBD(const Lits& lits, int size);
    void relocAll(ClauseAllocator& to);
    void cleanWatches();
    void cleanWatchList(vec<Watcher>& ws);

    int decisionLevel() const { return trail_lim.size(); }
    uint32_t abstractLevel(Var x) const { return 1u << (level(x) & 31); }
    CRef reason(Var x) const { return vardata[x].reason; }
    int level(Var x) const { return vardata[x].level; }
    bool withinBudget() {
        return !asynch_interrupt.load(std::memory_order_relaxed) && !runStopRequested() &&
               (conflict_budget < 0 || conflicts < static_cast<uint64_t>(conflict_budget)) &&
               (propagation_budget < 0 || propagations < static_cast<uint64_t>(propagation_budget));
    }
    // Every 64th call, so that the run's clock and host are not asked at every decision.
    bool runStopRequested();

    static double drand(double& seed);
    static int irand(double& seed, int size) { return static_cast<int>(drand(seed) * size); }

    // Solver state.
    bool ok = true;
    vec<CRef> clauses;
    vec<CRef> learnts;
    double cla_inc = 1;
    vec<double> activity;
    double var_inc = 1;
    // Watch lists by literal code: a clause is listed under each of its two watched
    // literals. Both lists of a literal share one record, so one cache line serves both.
    struct WatchLists {
        vec<Watcher> bin;  // two-literal clauses; the blocker is the other literal
        vec<Watcher> lng;
    };
    vec<WatchLists> watches;
    // Read-only two-literal clauses shared with other solvers, for codes below sharedCodes; a
    // conflict among them is reported through the scratch clause sharedConflict.
    std::shared_ptr<const BinaryImplications> shared;
    int sharedCodes = 0;
    CRef sharedConflict = CRef_Undef;
    CRef sharedReason = CRef_Undef;
    // Learnt clauses passed between solvers; see LearntExchange.
    std::shared_ptr<LearntExchange> learntExchange;
    int exchangeId = -1;
    int exchangeVars = 0;
    size_t exchangeCursor = 0;
    std::vector<int> imported;
    void exportLearnt(const vec<Lit>& lits, unsigned lbd);
    // At level 0: adds what the other solvers learnt since the last call; false when that
    // makes the clause set unsatisfiable.
    bool importLearnts();
    vec<char> watchDirty;
    vec<Lit> dirtyLits;
    vec<uint8_t> assigns;
    vec<char> polarity;
    vec<char> decision;
    vec<Lit> trail;
    vec<int> trail_lim;
    vec<VarData> vardata;
    int qhead = 0;
    int simpDB_assigns = -1;
    int64_t simpDB_props = 0;
    vec<Lit> assumptions;
    // Guides: decided in order after the assumptions wherever still unassigned; unlike
    // assumptions they may end up false, so they steer the model without restricting it.
    vec<Lit> guides;
    int guideHead = 0;

    // Detector extensions.
    vec<double> detectorActivity;
    vec<uint8_t> preferredValue;  // 1 true, 0 false, 2 none
    double attentionWeight = 1.0;

    VarHeap order_heap;
    double progress_estimate = 0;
    bool remove_satisfied = true;

    ClauseAllocator ca;

    // Glucose state.
    BoundedQueue lbdQueue;
    BoundedQueue trailQueue;
    uint64_t sumLBD = 0;
    uint64_t curRestart = 1;
    uint64_t nbclausesbeforereduce;
    vec<unsigned> permDiff;
    unsigned MYFLAG = 0;
    vec<Lit> lastDecisionLevel;

    bool incremental = false;
    int nbVarsInitialFormula = 0x7fffffff;

    // Scratch space.
    vec<char> seen;
    vec<Lit> analyze_stack;
    vec<Lit> analyze_toclear;
    vec<Lit> kept;  // literals that cancelUntil keeps above its level's start
    // Trail position from which literals may lie below the current level (after chronological
    // backtracking); only there are the levels of propagated and undone literals read.
    int firstLate = INT_MAX;
    vec<Lit> add_tmp;
    vec<Lit> learnt_clause;
    vec<Lit> selectors;

    int64_t conflict_budget = -1;
    int64_t propagation_budget = -1;
    std::atomic<bool> asynch_interrupt{false};
    cv::RunControl* runControl = nullptr;
    uint32_t stopChecks = 0;
};

// The solver with its detector state opened to the backend.
class GlucoseExt : public Solver {
public:
    using Solver::assumptions;
    using Solver::attentionWeight;
    using Solver::conflict_budget;
    using Solver::detectorActivity;
    using Solver::preferredValue;
    using Solver::propagation_budget;
    using Solver::var_inc;

    double activityIncrement() const { return var_inc; }
    double getAttentionWeight() const { return attentionWeight; }
    // A new weight changes every key of the decision order, so the heap is rebuilt.
    void setAttentionWeight(double w);
    double getDetectorActivity(Var v) const { return detectorActivity[v]; }
    // Sets v's detector activity to 0 and moves v down in the decision order.
    void resetDetectorActivity(Var v);
    // 1 true, 0 false, 2 none.
    int getPreferredValue(Var v) const { return preferredValue[v]; }
    void setPreferredValue(Var v, bool value) { preferredValue[v] = value ? 1 : 0; }
    void clearPreferredValue(Var v) { preferredValue[v] = 2; }
    vec<Lit>& assumptionList() { return assumptions; }
    vec<Lit>& guideList() { return guides; }
};

}  // namespace Glucose_3_0
