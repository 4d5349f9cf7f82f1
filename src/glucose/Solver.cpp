/*
 * Decides whether a set of clauses can be satisfied, by conflict-driven search. Clauses live in
 * one arena and are named by CRef. solve_() checks its input and repeats search(), which
 * alternates propagate() with decisions; a conflict goes through analyze(), which yields a learnt
 * clause and a level for cancelUntil(). The trail, the per-variable levels and reasons, the watch
 * lists and the decision heap are shared state that these steps must keep consistent. Clauses
 * enter at level 0, and solvers can also exchange learnt clauses through a mutex-guarded log or
 * read one immutable table of two-literal clauses.
 */
#include "glucose/Solver.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "entry/console.h"
#include "entry/run_control.h"
#include "glucose/Options.h"

namespace Glucose_3_0 {

namespace {

const char* const cat_core = "CORE";
const char* const cat_restart = "CORE -- RESTART";
const char* const cat_reduce = "CORE -- REDUCE";
const char* const cat_minimize = "CORE -- MINIMIZE";
const char* const cat_certified = "CORE -- CERTIFIED UNSAT";
constexpr int32_t imax = 2147483647;

BoolOption opt_incremental(cat_core, "incremental", "Use incremental SAT solving", false);
// search() restarts when the recent LBD average times K exceeds the long-run average. With 0.8 and
// a long-run average of 8, that takes a recent average above 10.
DoubleOption opt_K(cat_restart, "K", "The constant used to force restart", 0.8, DoubleRange(0, false, 1, false));
DoubleOption opt_R(cat_restart, "R", "The constant used to block restart", 1.4, DoubleRange(1, false, 5, false));
IntOption opt_size_lbd_queue(cat_restart, "szLBDQueue", "The size of moving average for LBD (restarts)", 50,
                             IntRange(10, imax));
IntOption opt_size_trail_queue(cat_restart, "szTrailQueue", "The size of moving average for trail (block restarts)",
                               5000, IntRange(10, imax));
IntOption opt_first_reduce_db(cat_reduce, "firstReduceDB", "The number of conflicts before the first reduce DB", 2000,
                              IntRange(0, imax));
// Added to the reduction interval after each reduceDB(), so clean-ups grow further apart as the
// search goes on.
IntOption opt_inc_reduce_db(cat_reduce, "incReduceDB", "Increment for reduce DB", 300, IntRange(0, imax));
IntOption opt_spec_inc_reduce_db(cat_reduce, "specialIncReduceDB", "Special increment for reduce DB", 1000,
                                 IntRange(0, imax));
IntOption opt_lb_lbd_frozen_clause(cat_reduce, "minLBDFrozenClause",
                                   "Protect clauses if their LBD decrease and is lower than (for one turn)", 30,
                                   IntRange(0, imax));
IntOption opt_lb_size_minimizing_clause(cat_minimize, "minSizeMinimizingClause",
                                        "The min size required to minimize clause", 30, IntRange(3, imax));
IntOption opt_lb_lbd_minimizing_clause(cat_minimize, "minLBDMinimizingClause", "The min LBD required to minimize clause",
                                       6, IntRange(3, imax));
DoubleOption opt_var_decay(cat_core, "var-decay", "The variable activity decay factor", 0.8,
                           DoubleRange(0, false, 1, false));
DoubleOption opt_clause_decay(cat_core, "cla-decay", "The clause activity decay factor", 0.999,
                              DoubleRange(0, false, 1, false));
DoubleOption opt_random_var_freq(cat_core, "rnd-freq",
                                 "The frequency with which the decision heuristic tries to choose a random variable", 0,
                                 DoubleRange(0, true, 1, true));
DoubleOption opt_random_seed(cat_core, "rnd-seed", "Used by the random variable selection", 91648253,
                             DoubleRange(0, false, HUGE_VAL, false));
IntOption opt_ccmin_mode(cat_core, "ccmin-mode", "Controls conflict clause minimization (0=none, 1=basic, 2=deep)", 2,
                         IntRange(0, 2));
IntOption opt_phase_saving(cat_core, "phase-saving", "Controls the level of phase saving (0=none, 1=limited, 2=full)",
                           2, IntRange(0, 2));
BoolOption opt_rnd_init_act(cat_core, "rnd-init", "Randomize the initial activity", false);
DoubleOption opt_garbage_frac(cat_core, "gc-frac",
                              "The fraction of wasted memory allowed before a garbage collection is triggered", 0.20,
                              DoubleRange(0, false, HUGE_VAL, false));
BoolOption opt_certified(cat_certified, "certified", "Certified UNSAT using DRUP format", false);
StringOption opt_certified_file(cat_certified, "certified-output", "Certified UNSAT output file", "NULL");

// Past this many conflicts a long trail may block a restart.
constexpr uint64_t blocking_restart_floor = 10000;

// Learnt clauses passed on to the other solvers: those of two literals, and those of at most
// kShareSize literals over at most kShareLBD decision levels. On a kernel formula two workers
// that share these run into about as many conflicts together as one worker alone.
constexpr int kShareSize = 30;
constexpr unsigned kShareLBD = 6;

}  // namespace

// Stores each clause under both of its literals in one flat array: the partners of literal code c
// lie in others[start[c]] up to others[start[c + 1]]. For two variables and one clause over codes
// 0 and 2, start becomes 0,1,1,2,2, others[0] holds code 2 and others[1] holds code 0.
BinaryImplications::BinaryImplications(int nv, const std::vector<Lit>& pairs)
    : num_vars(nv), start(2 * static_cast<size_t>(nv) + 1, 0), others(pairs.size()) {
    if (pairs.size() % 2 != 0) throw std::invalid_argument("two-literal clauses need two literals each");
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const Lit p = pairs[i], q = pairs[i + 1];
        if (toInt(p) < 0 || var(p) >= nv || toInt(q) < 0 || var(q) >= nv)
            throw std::invalid_argument("clause literal of a variable the solver does not have");
        // Two equal literals would be a unit and two opposite ones a tautology; neither is an
        // implication between two variables.
        if (var(p) == var(q)) throw std::invalid_argument("a shared two-literal clause needs two variables");
        // Counts go one slot above the literal's code, so that the running sum below turns them
        // into start offsets without a shift.
        start[static_cast<size_t>(toInt(p)) + 1]++;
        start[static_cast<size_t>(toInt(q)) + 1]++;
    }
    for (size_t c = 1; c < start.size(); c++) start[c] += start[c - 1];
    // Separate write positions, because start has to keep the offsets while the lists are filled.
    std::vector<size_t> next(start.begin(), start.end() - 1);
    for (size_t i = 0; i < pairs.size(); i += 2) {
        others[next[static_cast<size_t>(toInt(pairs[i]))]++] = pairs[i + 1];
        others[next[static_cast<size_t>(toInt(pairs[i + 1]))]++] = pairs[i];
    }
}

// Takes each parameter from its option, so later changes to a solver's own fields affect that
// solver alone. The heap is built over both activity arrays and the attention weight; code that
// changes those keys must then tell the heap through raised, lowered, scaled or rebuild.
Solver::Solver()
    : verbosity(0),
      K(opt_K),
      R(opt_R),
      sizeLBDQueue(opt_size_lbd_queue),
      sizeTrailQueue(opt_size_trail_queue),
      firstReduceDB(opt_first_reduce_db),
      incReduceDB(opt_inc_reduce_db),
      specialIncReduceDB(opt_spec_inc_reduce_db),
      lbLBDFrozenClause(static_cast<unsigned>(opt_lb_lbd_frozen_clause.get())),
      lbSizeMinimizingClause(opt_lb_size_minimizing_clause),
      lbLBDMinimizingClause(static_cast<unsigned>(opt_lb_lbd_minimizing_clause.get())),
      var_decay(opt_var_decay),
      max_var_decay(0.95),
      clause_decay(opt_clause_decay),
      random_var_freq(opt_random_var_freq),
      random_seed(opt_random_seed),
      ccmin_mode(opt_ccmin_mode),
      phase_saving(opt_phase_saving),
      rnd_pol(false),
      rnd_init_act(opt_rnd_init_act),
      garbage_frac(opt_garbage_frac),
      certifiedUNSAT(opt_certified),
      order_heap(activity, detectorActivity, attentionWeight) {
    nbclausesbeforereduce = static_cast<uint64_t>(firstReduceDB);
    lbdQueue.initSize(sizeLBDQueue);
    trailQueue.initSize(sizeTrailQueue);
    // Indexed by level (0..nVars) and by variable.
    permDiff.push(0);
}

Solver::~Solver() {}

// ---------------------------------------------------------------------------
// Problem definition

Var Solver::newVar(bool sgn, bool dvar) {
    Var v = nVars();
    // Two literal codes per variable, each with its own watch lists and dirty flag.
    watches.growTo(2 * v + 2);
    watchDirty.growTo(2 * v + 2, 0);
    // The byte 2 means unassigned. Otherwise it holds the sign of the literal that is true: 0 for
    // a true variable, 1 for a false one.
    assigns.push(2);
    vardata.push(VarData{CRef_Undef, 0});
    activity.push(rnd_init_act ? drand(random_seed) * 0.00001 : 0.0);
    detectorActivity.push(0.0);
    // 2 stands for no preference; pickBranchLit() then falls back to the other ways of choosing a
    // sign.
    preferredValue.push(2);
    seen.push(0);
    permDiff.push(0);
    polarity.push(sgn ? 1 : 0);
    // Starts as a non-decision variable so that setDecisionVar() below sees a change and counts
    // it. That call also reads the value and the activities, so it has to follow the pushes.
    decision.push(0);
    // Reserves trail room for one entry per variable, ahead of the push_ calls; a variable is on
    // the trail at most once.
    trail.capacity(v + 1);
    setDecisionVar(v, dvar);
    return v;
}

// Keeps dec_vars and assignedDecisionVars in step with the flag; pickBranchLit() compares the two
// to recognise a complete model. Both adjustments compare against the old flag, so they must run
// before it is overwritten. A variable switched off may stay in the heap, where pickBranchLit()
// skips it.
void Solver::setDecisionVar(Var v, bool b, bool use_heap) {
    if (b && !decision[v])
        dec_vars++;
    else if (!b && decision[v])
        dec_vars--;
    if (value(v) != l_Undef) {
        if (b && !decision[v])
            assignedDecisionVars++;
        else if (!b && decision[v])
            assignedDecisionVars--;
    }
    decision[v] = b ? 1 : 0;
    if (use_heap) insertVarOrder(v);
}

int Solver::nFreeVars() const {
    // Level-0 facts are the trail entries before the first decision, or the whole trail when no
    // decision is open.
    int fixed = trail_lim.size() == 0 ? trail.size() : trail_lim[0];
    return static_cast<int>(dec_vars) - fixed;
}

bool Solver::addClause(const vec<Lit>& ps) {
    // The caller's clause is const, while addClause_() sorts and shrinks its argument in place.
    ps.copyTo(add_tmp);
    return addClause_(add_tmp);
}
bool Solver::addEmptyClause() {
    add_tmp.clear();
    return addClause_(add_tmp);
}
bool Solver::addClause(Lit p) {
    add_tmp.clear();
    add_tmp.push(p);
    return addClause_(add_tmp);
}
bool Solver::addClause(Lit p, Lit q) {
    add_tmp.clear();
    add_tmp.push(p);
    add_tmp.push(q);
    return addClause_(add_tmp);
}
bool Solver::addClause(Lit p, Lit q, Lit r) {
    add_tmp.clear();
    add_tmp.push(p);
    add_tmp.push(q);
    add_tmp.push(r);
    return addClause_(add_tmp);
}

// Normalises the clause against the level-0 facts and stores what is left. Returns true also when
// the clause is dropped as already satisfied, and false once the formula is contradictory, after
// which each further call returns false.
bool Solver::addClause_(vec<Lit>& ps) {
    // Literals are dropped below for being false, which is permanent only at level 0.
    if (decisionLevel() > 0) cancelUntil(0);
    if (!ok) return false;
    // All literals are checked before the first one indexes an array, and before the clause
    // database changes.
    for (int i = 0; i < ps.size(); i++)
        if (toInt(ps[i]) < 0 || var(ps[i]) >= nVars())
            throw std::invalid_argument("clause literal of a variable the solver does not have");

    // Sorting brings duplicates and opposite literals next to each other, so comparing with the
    // last kept literal is enough. For example, {b, ~a, b, c} with c false at level 0 becomes {~a,
    // b}.
    std::sort(ps.begin(), ps.end());
    Lit prev = lit_Undef;
    int j = 0;
    for (int i = 0; i < ps.size(); i++) {
        Lit l = ps[i];
        lbool v = value(l);
        if (v == l_True || l == ~prev) return true;  // satisfied or tautology
        if (v != l_False && l != prev) ps[j++] = prev = l;
    }
    ps.shrink(ps.size() - j);

    if (ps.size() == 0) return ok = false;
    // A unit is not stored as a clause: it lives on the trail as a level-0 fact, and its
    // consequences are drawn at once.
    if (ps.size() == 1) {
        uncheckedEnqueue(ps[0]);
        return ok = (propagate() == CRef_Undef);
    }
    CRef cr = ca.alloc(ps, false);
    clauses.push(cr);
    attachClause(cr);
    return true;
}

// Attaches the shared table without copying it: its clauses are reached by literal code and have
// no CRef of their own. A solver accepts one table, which may cover fewer variables than the
// solver has. The result is false when the formula is contradictory.
bool Solver::shareBinaries(std::shared_ptr<const BinaryImplications> b) {
    if (shared) throw std::logic_error("the solver already has shared clauses");
    if (b->numVars() > nVars()) throw std::invalid_argument("clause literal of a variable the solver does not have");
    if (decisionLevel() > 0) cancelUntil(0);
    // Two scratch clauses let conflict analysis see a shared clause as an ordinary one. Their
    // literals are placeholders, overwritten by propagate() and reasonClause() before use. They
    // are in neither clauses nor learnts, so relocAll() has to move them separately.
    if (sharedConflict == CRef_Undef) {
        vec<Lit> two;
        two.push(mkLit(0));
        two.push(mkLit(0, true));
        sharedConflict = ca.alloc(two, false);
        sharedReason = ca.alloc(two, false);
    }
    // Literal codes below this bound have a list in the table; later variables have none. It must
    // be read before b is moved from.
    sharedCodes = 2 * b->numVars();
    shared = std::move(b);
    if (!ok) return false;
    // Facts already fixed now propagate over the new clauses too.
    qhead = 0;
    return ok = (propagate() == CRef_Undef);
}

// Hands out a distinct number to each member, by which take() recognises a reader's own clauses.
int LearntExchange::join() {
    std::lock_guard<std::mutex> lock(mutex_);
    return members_++;
}

// Appends a clause to the shared log. The first clause that does not fit closes the log, and later
// calls then return at the check of full_ without taking the lock.
void LearntExchange::publish(int source, const vec<Lit>& lits, unsigned lbd) {
    if (full_.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (lits_.size() + static_cast<size_t>(lits.size()) > max_literals_) {
        full_.store(true, std::memory_order_relaxed);
        return;
    }
    for (int i = 0; i < lits.size(); i++) lits_.push_back(toInt(lits[i]));
    // Only the end offset is stored, after the literals are in; the clause begins where the
    // previous entry ends.
    entries_.push_back({lits_.size(), source, lbd});
    // Written last and with release order, pairing with the acquire load in take(), which uses
    // this count to see whether there is anything new.
    published_.store(entries_.size(), std::memory_order_release);
}

// Appends to out the clauses published since cursor by other members, each as its size, its LBD
// and then its literal codes: codes 4 and 7 with LBD 2 give 2,2,4,7. The cursor belongs to the
// reader and also moves past the reader's own entries, so nothing is delivered twice. With no news
// the mutex is not touched.
void LearntExchange::take(int reader, size_t& cursor, std::vector<int>& out) {
    if (published_.load(std::memory_order_acquire) <= cursor) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (; cursor < entries_.size(); ++cursor) {
        const Entry& e = entries_[cursor];
        if (e.source == reader) continue;
        const size_t begin = cursor == 0 ? 0 : entries_[cursor - 1].end;
        out.push_back(static_cast<int>(e.end - begin));
        out.push_back(static_cast<int>(e.lbd));
        out.insert(out.end(), lits_.begin() + static_cast<std::ptrdiff_t>(begin),
                   lits_.begin() + static_cast<std::ptrdiff_t>(e.end));
    }
}

// Joins an exchange, or leaves sharing off when x is null. The cursor starts at 0, so clauses
// published before this solver joined are read as well.
void Solver::shareLearnts(std::shared_ptr<LearntExchange> x, int formulaVars) {
    learntExchange = std::move(x);
    exchangeId = learntExchange ? learntExchange->join() : -1;
    exchangeVars = formulaVars;
    exchangeCursor = 0;
}

// One literal of a variable numbered exchangeVars or higher keeps the whole clause private;
// dropping just that literal would publish a stronger clause than the one learnt.
void Solver::exportLearnt(const vec<Lit>& lits, unsigned lbd) {
    for (int i = 0; i < lits.size(); i++)
        if (var(lits[i]) >= exchangeVars) return;
    learntExchange->publish(exchangeId, lits, lbd);
}

// Adds the other solvers' clauses to the learnt ones. It must run at level 0, because literals are
// removed by their current value; solve_() backtracks first. Returns false when a clause has no
// literal left or propagation fails, and the formula is then contradictory.
bool Solver::importLearnts() {
    imported.clear();
    learntExchange->take(exchangeId, exchangeCursor, imported);
    bool units = false;
    for (size_t k = 0; k < imported.size();) {
        // Unpacks the record format written by take(): size, LBD, then that many literal codes.
        const int size = imported[k];
        const unsigned lbd = static_cast<unsigned>(imported[k + 1]);
        const int* lits = &imported[k + 2];
        k += 2 + static_cast<size_t>(size);
        // What level 0 settles: a true literal satisfies the clause, a false one drops out.
        add_tmp.clear();
        bool satisfiedNow = false;
        for (int i = 0; i < size && !satisfiedNow; i++) {
            const Lit l = toLit(lits[i]);
            if (var(l) >= nVars()) {
                satisfiedNow = true;  // not a variable of this solver: skip the clause
            } else if (value(l) == l_True) {
                satisfiedNow = true;
            } else if (value(l) == l_Undef) {
                add_tmp.push(l);
            }
        }
        if (satisfiedNow) continue;
        if (add_tmp.size() == 0) return ok = false;
        if (add_tmp.size() == 1) {
            // The value counts at once for the clauses still to be read, while its propagation
            // waits until all of them are attached.
            uncheckedEnqueue(add_tmp[0]);
            units = true;
            continue;
        }
        const CRef cr = ca.alloc(add_tmp, true);
        // An LBD cannot exceed the number of literals: a clause published with LBD 6 that shrinks
        // to two literals gets 2.
        ca[cr].setLBD(std::min(lbd, static_cast<unsigned>(add_tmp.size())));
        learnts.push(cr);
        attachClause(cr);
    }
    // Clauses attached before a unit turned up still react to it, since the unit's watch lists are
    // walked only now.
    return !units || (ok = (propagate() == CRef_Undef));
}

// Gives the clause behind a reason, with shared clauses rebuilt in the scratch clause. The next
// call for a shared reason overwrites that clause, so the reference must not be kept across calls.
Clause& Solver::reasonClause(CRef r, Lit implied) {
    if (!isSharedReason(r)) return ca[r];
    Clause& c = ca[sharedReason];
    c[0] = implied;
    // propagate() stored the code of the false literal under the tag; stripping the tag gives back
    // the clause's second literal.
    c[1] = toLit(static_cast<int>(r & ~CRef_BinaryTag));
    return c;
}

// Watches the first two literals, each watcher carrying the other literal as its blocker. Lists
// are indexed by the watched literal itself, so propagate() looks under the literal that has just
// become false. Two-literal clauses go to a separate list that can be handled without opening the
// clause.
void Solver::attachClause(CRef cr) {
    const Clause& c = ca[cr];
    bool binary = c.size() == 2;
    (binary ? watches[toInt(c[0])].bin : watches[toInt(c[0])].lng).push(Watcher{cr, c[1]});
    (binary ? watches[toInt(c[1])].bin : watches[toInt(c[1])].lng).push(Watcher{cr, c[0]});
    if (c.learnt())
        learnts_literals += c.size();
    else
        clauses_literals += c.size();
}

// Strict mode removes both watchers now and keeps the order of the rest. Otherwise the lists are
// only flagged, and the watchers go when the list is next cleaned, which saves a scan of the list
// for each removed clause.
void Solver::detachClause(CRef cr, bool strict) {
    const Clause& c = ca[cr];
    for (int k = 0; k < 2; k++) {
        int code = toInt(c[k]);
        if (strict) {
            vec<Watcher>& ws = c.size() == 2 ? watches[code].bin : watches[code].lng;
            // The search has no end check: the clause must be attached.
            int i = 0;
            while (ws[i].cref != cr) i++;
            for (; i + 1 < ws.size(); i++) ws[i] = ws[i + 1];
            ws.pop();
        } else if (!watchDirty[code]) {
            watchDirty[code] = 1;
            dirtyLits.push(c[k]);
        }
    }
    if (c.learnt())
        learnts_literals -= c.size();
    else
        clauses_literals -= c.size();
}

// Is the clause the reason of its implied literal? Binary clauses keep no
// literal order, so either literal may be the implied one.
bool Solver::locked(CRef cr) const {
    const Clause& c = ca[cr];
    if (value(c[0]) == l_True && reason(var(c[0])) == cr) return true;
    return c.size() == 2 && value(c[1]) == l_True && reason(var(c[1])) == cr;
}

// Marks the clause as deleted and releases its space, but leaves its entry in clauses or learnts;
// the caller drops that. Stale watchers remain until their lists are cleaned, which works because
// the mark can still be read before the arena is compacted.
void Solver::removeClause(CRef cr) {
    Clause& c = ca[cr];
    detachClause(cr);
    // A fact may outlive the clause that implied it, so its reason is cleared rather than left
    // naming a deleted clause.
    if (locked(cr)) {
        Var implied = (value(c[0]) == l_True && reason(var(c[0])) == cr) ? var(c[0]) : var(c[1]);
        vardata[implied].reason = CRef_Undef;
    }
    c.mark(1);
    ca.free(cr);
}

bool Solver::satisfied(const Clause& c) const {
    for (int i = 0; i < c.size(); i++)
        if (value(c[i]) == l_True) return true;
    return false;
}

void Solver::cleanWatchList(vec<Watcher>& ws) {
    int j = 0;
    for (int i = 0; i < ws.size(); i++)
        if (ca[ws[i].cref].mark() != 1) ws[j++] = ws[i];
    ws.shrink(ws.size() - j);
}

void Solver::cleanWatches() {
    for (int i = 0; i < dirtyLits.size(); i++) {
        int code = toInt(dirtyLits[i]);
        // propagate() may have cleaned this list already, and a literal flagged again after that
        // appears twice in dirtyLits; the flag tells whether work remains.
        if (!watchDirty[code]) continue;
        cleanWatchList(watches[code].lng);
        cleanWatchList(watches[code].bin);
        watchDirty[code] = 0;
    }
    dirtyLits.clear();
}

// ---------------------------------------------------------------------------
// Activities and decisions

void Solver::insertVarOrder(Var x) {
    if (!order_heap.inHeap(x) && decision[x]) order_heap.insert(x);
}

void Solver::varBumpActivity(Var v, double inc) {
    // On overflow the increment shrinks with the activities, so later bumps keep their relative
    // weight: 5e99 plus 6e99 gives 1.1e100, which becomes 1.1.
    if ((activity[v] += inc) > 1e100) {
        // Scale both activities together so the heap keys keep their order.
        for (int i = 0; i < nVars(); i++) {
            activity[i] *= 1e-100;
            detectorActivity[i] *= 1e-100;
        }
        var_inc *= 1e-100;
        order_heap.scaled(1e-100);
    }
    order_heap.raised(v);
}

void Solver::detectorBumpActivity(Var v, double inc) {
    if ((detectorActivity[v] += inc) > 1e100) {
        for (int i = 0; i < nVars(); i++) detectorActivity[i] *= 1e-100;
        // Only one part of every key shrank, so the order must be restored.
        order_heap.rebuild();
    }
    order_heap.raised(v);
}

// Activities are floats, hence the lower limit of 1e20. Rescaling covers the clauses listed in
// learnts, so a new clause must be in that list before it is bumped.
void Solver::claBumpActivity(Clause& c) {
    float a = c.activity() + static_cast<float>(cla_inc);
    c.activity(a);
    if (a > 1e20f) {
        for (int i = 0; i < learnts.size(); i++) {
            Clause& l = ca[learnts[i]];
            l.activity(l.activity() * 1e-20f);
        }
        cla_inc *= 1e-20;
    }
}

// Multiplicative generator modulo 2147483647 that advances the seed in place and returns a
// fraction of at least 0 and below 1. A seed of 1 becomes 1389796 and yields about 0.00065. A seed
// of 0 would stay 0, and the option's range excludes it.
double Solver::drand(double& seed) {
    seed *= 1389796;
    int q = static_cast<int>(seed / 2147483647);
    seed -= static_cast<double>(q) * 2147483647;
    return seed / 2147483647;
}

// Chooses the next decision, or lit_Undef when no unassigned decision variable is left, which
// search() takes as a model.
Lit Solver::pickBranchLit() {
    // Every decision variable has a value: the model is complete. Checked first, so that the
    // assigned variables stay in the heap instead of being popped and put back after the solve.
    if (assignedDecisionVars >= dec_vars) return lit_Undef;
    Var next = var_Undef;
    if (random_var_freq > 0 && drand(random_seed) < random_var_freq && !order_heap.empty()) {
        // The random candidate is only read and stays in the heap. If it is already assigned or
        // not a decision variable, the loop below takes over with the most active variable.
        next = order_heap[irand(random_seed, order_heap.size())];
        if (value(next) == l_Undef && decision[next]) rnd_decisions++;
    }
    while (next == var_Undef || value(next) != l_Undef || !decision[next]) {
        if (order_heap.empty()) return lit_Undef;
        // Assigned variables are left in the heap when they get a value, and are discarded here
        // when they reach the top. cancelUntil() puts them back once they are unassigned.
        next = order_heap.removeTop();
    }
    // The second argument of mkLit is the sign, so a preferred value of 0 gives the negated
    // literal. Preferences count only while the attention weight is positive.
    if (attentionWeight > 0 && preferredValue[next] != 2) return mkLit(next, preferredValue[next] == 0);
    if (rnd_pol) return mkLit(next, drand(random_seed) < 0.5);
    return mkLit(next, polarity[next] != 0);
}

// ---------------------------------------------------------------------------
// Assignment and propagation

void Solver::uncheckedEnqueue(Lit p, CRef from, int lvl) {
    // The literal must be unassigned; callers that cannot be sure use enqueue(). The level may be
    // below the current one after a chronological backtrack, and then firstLate has to cover this
    // trail position.
    Var x = var(p);
    assigns[x] = static_cast<uint8_t>(sign(p));
    vardata[x].reason = from;
    vardata[x].level = lvl;
    trail.push_(p);
    assignedDecisionVars += static_cast<uint64_t>(decision[x]);
}

// Returns false only when p is already false. A literal that is already true keeps its old reason
// and level.
bool Solver::enqueue(Lit p, CRef from) {
    lbool v = value(p);
    if (v != l_Undef) return v != l_False;
    uncheckedEnqueue(p, from);
    return true;
}

// Undoes the assignments above level lvl, saves their signs for later decisions and returns their
// variables to the heap.
void Solver::cancelUntil(int lvl) {
    if (decisionLevel() <= lvl) return;
    int stop = trail_lim[lvl];
    int last_level_start = trail_lim.last();
    // Undoing more variables than the heap holds (a whole model, after each solve): append
    // them and restore the order once, in linear time instead of one sift per variable.
    const bool bulk = trail.size() - stop > order_heap.size();
    // After chronological backtracking, literals of the levels kept may lie above `stop`: they
    // stay assigned, go back on the trail in their order and are propagated again, as clauses
    // that were satisfied by undone literals may now imply something.
    kept.clear();
    for (int c = trail.size() - 1; c >= stop; c--) {
        Var x = var(trail[c]);
        // firstLate is the lowest trail position where an out-of-order literal may lie; below it
        // the level test can be skipped. When backtracking to level 3, a literal of level 2 found
        // above stop keeps its value.
        if (c >= firstLate && vardata[x].level <= lvl) {
            kept.push(trail[c]);
            continue;
        }
        assigns[x] = 2;
        assignedDecisionVars -= static_cast<uint64_t>(decision[x]);
        // Full phase saving remembers each undone sign; the limited form does so only for literals
        // above the start of the last level.
        if (phase_saving > 1 || (phase_saving == 1 && c > last_level_start)) polarity[x] = sign(trail[c]) ? 1 : 0;
        if (!bulk)
            insertVarOrder(x);
        else if (decision[x])
            order_heap.append(x);
    }
    if (bulk) order_heap.rebuild();
    // Literals put back on the trail start at this position, so they are propagated again.
    qhead = stop;
    trail.shrink(trail.size() - stop);
    // They were collected from the top down, so walking backwards restores their order.
    for (int k = kept.size() - 1; k >= 0; k--) trail.push_(kept[k]);
    // Kept literals may again be out of order from stop on. If none was kept and all late
    // positions have been cut off, the trail is in order again and INT_MAX switches the late
    // handling off.
    if (kept.size() > 0)
        firstLate = std::min(firstLate, stop);
    else if (firstLate >= stop)
        firstLate = INT_MAX;
    trail_lim.shrink(trail_lim.size() - lvl);
    guideHead = 0;  // guides undone here are decided again
}

int Solver::levelOfConflict(CRef confl) const {
    const Clause& c = ca[confl];
    int lvl = 0;
    for (int k = 0; k < c.size(); k++) lvl = std::max(lvl, level(var(c[k])));
    return lvl;
}

// Draws the consequences of the trail entries from qhead on and returns the conflicting clause, or
// CRef_Undef. For each literal it visits the solver's own two-literal clauses, then the shared
// ones, then the longer ones, so the cheap checks can find a conflict first.
CRef Solver::propagate() {
    CRef confl = CRef_Undef;
    int num_props = 0;
    const uint8_t* val = assigns.data();
    // A literal is true when its variable's byte equals its sign bit.
    auto isTrue = [val](Lit l) { return val[var(l)] == static_cast<uint8_t>(sign(l)); };
    // An unassigned byte of 2 gives 2 or 3 here, so it counts as neither true nor false.
    auto isFalse = [val](Lit l) { return (val[var(l)] ^ static_cast<uint8_t>(sign(l))) == 1; };

    const int here = decisionLevel();
    while (qhead < trail.size()) {
        const bool mayBeLate = qhead >= firstLate;
        Lit p = trail[qhead++];
        Lit false_lit = ~p;
        int code = toInt(false_lit);
        num_props++;
        // A literal below the current level (out of order after chronological backtracking)
        // implies at the highest level of its clause's other literals, never at level 0 here,
        // so that level 0 stays at the bottom of the trail.
        const int plevel = mayBeLate ? vardata[var(p)].level : here;
        const bool late = plevel < here;
        const int binaryLevel = late ? std::max(plevel, 1) : here;
        if (watchDirty[code]) {
            cleanWatchList(watches[code].lng);
            cleanWatchList(watches[code].bin);
            watchDirty[code] = 0;
        }

        // Two-literal clauses first: the other literal is in the watcher.
        WatchLists& lists = watches[code];
        vec<Watcher>& wbin = lists.bin;
        for (int k = 0; k < wbin.size(); k++) {
            Lit imp = wbin[k].blocker;
            if (isTrue(imp)) continue;
            if (isFalse(imp)) {
                // Returning here leaves later trail entries unpropagated. search() backtracks
                // after a conflict above level 0, and that resets qhead.
                propagations += num_props;
                simpDB_props -= num_props;
                return wbin[k].cref;
            }
            uncheckedEnqueue(imp, wbin[k].cref, binaryLevel);
        }
        if (code < sharedCodes) {
            // Shared clauses have no CRef, so the reason is the tag plus the code of the false
            // literal, from which reasonClause() rebuilds the clause.
            const CRef because = CRef_BinaryTag | static_cast<CRef>(code);
            for (const Lit *s = shared->begin(code), *e = shared->end(code); s != e; ++s) {
                Lit imp = *s;
                if (isTrue(imp)) continue;
                if (isFalse(imp)) {
                    Clause& c = ca[sharedConflict];
                    c[0] = imp;
                    c[1] = false_lit;
                    propagations += num_props;
                    simpDB_props -= num_props;
                    return sharedConflict;
                }
                uncheckedEnqueue(imp, because, binaryLevel);
            }
        }

        // i reads and j writes in the same list: watchers that stay are copied down, and those
        // that moved to another literal leave a gap, which the final shrink removes.
        vec<Watcher>& ws = lists.lng;
        Watcher* i = ws.begin();
        Watcher* j = i;
        Watcher* end = ws.end();
        while (i != end) {
            Lit blocker = i->blocker;
            if (isTrue(blocker)) {
                *j++ = *i++;
                continue;
            }
            CRef cr = i->cref;
            Clause& c = ca[cr];
            // Keep the false literal in position 1.
            if (c[0] == false_lit) {
                c[0] = c[1];
                c[1] = false_lit;
            }
            i++;
            Lit first = c[0];
            Watcher w{cr, first};
            // The clause is satisfied by its other watch, which becomes the new blocker so that
            // the clause need not be opened next time.
            if (first != blocker && isTrue(first)) {
                *j++ = w;
                continue;
            }
            int sz = c.size();
            Lit* lits = c.begin();
            bool moved = false;
            for (int k = 2; k < sz; k++) {
                // Any literal that is not false can take over the watch. It differs from
                // false_lit, so the push goes to another list than the one being walked.
                if (!isFalse(lits[k])) {
                    lits[1] = lits[k];
                    lits[k] = false_lit;
                    watches[toInt(lits[1])].lng.push(w);
                    moved = true;
                    break;
                }
            }
            if (moved) continue;
            *j++ = w;
            // With no replacement watch the clause is either in conflict or implies first. On a
            // conflict, moving qhead to the end stops the outer loop, and the remaining watchers
            // are copied so that none is lost.
            if (isFalse(first)) {
                confl = cr;
                qhead = trail.size();
                while (i != end) *j++ = *i++;
            } else if (!late) {
                uncheckedEnqueue(first, cr, here);
            } else {
                // With p at level 2, another literal at level 4 and the current level 6, first is
                // implied at level 4 and must survive a backtrack to level 4.
                int lvl = std::max(plevel, 1);
                for (int k = 2; k < sz; k++) lvl = std::max(lvl, vardata[var(lits[k])].level);
                uncheckedEnqueue(first, cr, lvl);
            }
        }
        ws.shrink(static_cast<int>(i - j));
    }
    propagations += num_props;
    simpDB_props -= num_props;
    return confl;
}

// ---------------------------------------------------------------------------
// Conflict analysis

template <class Lits>
unsigned Solver::computeLBD(const Lits& lits, int size) {
    // A new stamp makes old marks stale without clearing the array. When the counter wraps to 0,
    // old marks could match again, so they are cleared and stamping restarts at 1.
    if (++MYFLAG == 0) {
        for (int i = 0; i < permDiff.size(); i++) permDiff[i] = 0;
        MYFLAG = 1;
    }
    // Counts distinct decision levels, leaving out selector variables: levels 5, 5, 3 and 2 give
    // 3.
    unsigned n = 0;
    for (int i = 0; i < size; i++) {
        Var v = var(lits[i]);
        if (isSelector(v)) continue;
        int l = level(v);
        if (permDiff[l] != MYFLAG) {
            permDiff[l] = MYFLAG;
            n++;
        }
    }
    return n;
}

// Resolves the conflict clause with the reasons of its literals, walking the trail backwards,
// until a single literal of the conflict level remains. The negation of that literal comes first
// in out_learnt and is implied after backtracking to out_btlevel. The conflict must lie at the
// current level, which search() ensures by cancelling to levelOfConflict() first.
void Solver::analyze(CRef confl, vec<Lit>& out_learnt, vec<Lit>& selector_lits, int& out_btlevel,
                     unsigned& nblevels) {
    int pathC = 0;
    Lit p = lit_Undef;
    out_learnt.push();  // room for the asserting literal
    int index = trail.size() - 1;

    do {
        Clause& c = p == lit_Undef ? ca[confl] : reasonClause(confl, p);
        // In a two-literal reason the implied literal must come first.
        if (p != lit_Undef && c.size() == 2 && value(c[0]) == l_False) std::swap(c[0], c[1]);
        if (c.learnt()) {
            claBumpActivity(c);
            if (c.lbd() > 2) {
                unsigned nb = computeLBD(c, c.size());
                // The stored LBD is lowered only for a drop of at least two: 6 becomes 4, but not
                // 5. A clause that improves this way and was already within the frozen limit is
                // spared by the next reduceDB().
                if (nb + 1 < c.lbd()) {
                    if (c.lbd() <= lbLBDFrozenClause) c.setCanBeDel(false);
                    c.setLBD(nb);
                }
            }
        }
        for (int j = (p == lit_Undef) ? 0 : 1; j < c.size(); j++) {
            Lit q = c[j];
            Var vq = var(q);
            if (seen[vq] || level(vq) == 0) continue;
            if (!isSelector(vq)) varBumpActivity(vq);
            seen[vq] = 1;
            // Literals of the conflict level are only counted, as they are still to be resolved
            // away; lower ones go into the learnt clause.
            if (level(vq) >= decisionLevel()) {
                pathC++;
                if (learntReason(reason(vq))) lastDecisionLevel.push(q);
            } else if (isSelector(vq)) {
                selector_lits.push(q);
            } else {
                out_learnt.push(q);
            }
        }
        // Literals of lower levels may lie among those of the conflict level.
        for (;;) {
            const Var x = var(trail[index--]);
            if (seen[x] && level(x) == decisionLevel()) break;
        }
        p = trail[index + 1];
        confl = reason(var(p));
        seen[var(p)] = 0;
        pathC--;
    } while (pathC > 0);
    out_learnt[0] = ~p;

    // Minimise: drop literals implied by the rest of the clause.
    out_learnt.copyTo(analyze_toclear);
    for (int i = 0; i < selector_lits.size(); i++) analyze_toclear.push(selector_lits[i]);
    int i, j;
    if (ccmin_mode == 2) {
        // A bit set of the levels in the clause lets litRedundant() give up early on a literal
        // from any other level.
        uint32_t abstract_level = 0;
        for (i = 1; i < out_learnt.size(); i++) abstract_level |= abstractLevel(var(out_learnt[i]));
        for (i = j = 1; i < out_learnt.size(); i++)
            if (reason(var(out_learnt[i])) == CRef_Undef || !litRedundant(out_learnt[i], abstract_level))
                out_learnt[j++] = out_learnt[i];
    } else if (ccmin_mode == 1) {
        for (i = j = 1; i < out_learnt.size(); i++) {
            Var x = var(out_learnt[i]);
            CRef r = reason(x);
            if (r == CRef_Undef) {
                out_learnt[j++] = out_learnt[i];
                continue;
            }
            // A literal goes when the other literals of its reason are each in the clause already
            // or fixed at level 0; unlike mode 2, this looks one step back only.
            Clause& c = reasonClause(r, trueLit(x));
            if (c.size() == 2 && var(c[0]) != x) std::swap(c[0], c[1]);
            for (int k = 1; k < c.size(); k++)
                if (!seen[var(c[k])] && level(var(c[k])) > 0) {
                    out_learnt[j++] = out_learnt[i];
                    break;
                }
        }
    } else {
        i = j = out_learnt.size();
    }
    max_literals += out_learnt.size();
    out_learnt.shrink(i - j);
    tot_literals += out_learnt.size();

    // Short clauses of few levels: resolve away literals with binary clauses.
    if (out_learnt.size() <= lbSizeMinimizingClause) {
        unsigned lbd = computeLBD(out_learnt, out_learnt.size());
        if (lbd <= lbLBDMinimizingClause) minimisationWithBinaryResolution(out_learnt);
    }

    // Selectors join after minimisation, so none of them is dropped.
    for (int k = 0; k < selector_lits.size(); k++) out_learnt.push(selector_lits[k]);

    // The second watch goes to a literal of the highest remaining level.
    if (out_learnt.size() == 1) {
        out_btlevel = 0;
    } else {
        // For literals at levels 9, 3, 7 and 5 the one at level 7 moves to position 1 and
        // out_btlevel is 7. After that backtrack the first literal is the only unassigned one, and
        // the watch on the second is the last to be undone.
        int max_i = 1;
        for (int k = 2; k < out_learnt.size(); k++)
            if (level(var(out_learnt[k])) > level(var(out_learnt[max_i]))) max_i = k;
        std::swap(out_learnt[max_i], out_learnt[1]);
        out_btlevel = level(var(out_learnt[1]));
    }

    nblevels = computeLBD(out_learnt, out_learnt.size());

    // Variables of the conflict level implied by better clauses get an extra bump.
    for (int k = 0; k < lastDecisionLevel.size(); k++) {
        Var v = var(lastDecisionLevel[k]);
        if (ca[reason(v)].lbd() < nblevels) varBumpActivity(v);
    }
    lastDecisionLevel.clear();

    for (int k = 0; k < analyze_toclear.size(); k++) seen[var(analyze_toclear[k])] = 0;
}

// Follows reasons backwards from p and succeeds when each path ends in a literal of the clause or
// at level 0. Marks set on success are kept and shorten later checks; on failure those added by
// this call are taken back, as they prove nothing.
bool Solver::litRedundant(Lit p, uint32_t abstract_levels) {
    analyze_stack.clear();
    analyze_stack.push(p);
    int top = analyze_toclear.size();
    while (analyze_stack.size() > 0) {
        Var x = var(analyze_stack.last());
        analyze_stack.pop();
        Clause& c = reasonClause(reason(x), trueLit(x));
        if (c.size() == 2 && var(c[0]) != x) std::swap(c[0], c[1]);
        for (int i = 1; i < c.size(); i++) {
            Lit l = c[i];
            Var v = var(l);
            if (seen[v] || level(v) == 0) continue;
            // A decision has no reason to expand, and a literal from a level absent from the
            // clause cannot be derived from the clause's literals.
            if (reason(v) != CRef_Undef && (abstractLevel(v) & abstract_levels) != 0) {
                seen[v] = 1;
                analyze_stack.push(l);
                analyze_toclear.push(l);
            } else {
                for (int j = top; j < analyze_toclear.size(); j++) seen[var(analyze_toclear[j])] = 0;
                analyze_toclear.shrink(analyze_toclear.size() - top);
                return false;
            }
        }
    }
    return true;
}

// Shortens the learnt clause using two-literal clauses that contain its first literal p. If the
// learnt clause is (p | ~l | r) and (p | l) exists, resolving them leaves (p | r).
void Solver::minimisationWithBinaryResolution(vec<Lit>& out_learnt) {
    Lit p = out_learnt[0];
    if (++MYFLAG == 0) {
        for (int i = 0; i < permDiff.size(); i++) permDiff[i] = 0;
        MYFLAG = 1;
    }
    // Position 0 stays unmarked, so the asserting literal cannot be removed.
    for (int i = 1; i < out_learnt.size(); i++) permDiff[var(out_learnt[i])] = MYFLAG;

    // A binary clause (p | ~l) with l in the learnt clause resolves l away.
    int removed = 0;
    auto resolve = [&](Lit imp) {
        // Literals after the first are false in the learnt clause, so a true imp of the same
        // variable is exactly the opposite literal.
        if (permDiff[var(imp)] == MYFLAG && value(imp) == l_True) {
            removed++;
            // Any stamp other than the current one means removed; it also keeps a duplicate clause
            // from counting twice.
            permDiff[var(imp)] = MYFLAG - 1;
        }
    };
    const vec<Watcher>& wbin = watches[toInt(p)].bin;
    for (int k = 0; k < wbin.size(); k++) resolve(wbin[k].blocker);
    if (toInt(p) < sharedCodes)
        for (const Lit *s = shared->begin(toInt(p)), *e = shared->end(toInt(p)); s != e; ++s) resolve(*s);
    if (removed == 0) return;
    int j = 1;
    for (int i = 1; i < out_learnt.size(); i++)
        if (permDiff[var(out_learnt[i])] == MYFLAG) out_learnt[j++] = out_learnt[i];
    out_learnt.shrink(out_learnt.size() - j);
    nbReducedClauses++;
}

// Finds which assumptions led to p, as a clause over negated assumptions. With assumptions a and b
// and the clause (~a | ~b), deciding a makes b false; the call gets ~b and returns {~b, ~a}.
void Solver::analyzeFinal(Lit p, vec<Lit>& out_conflict) {
    out_conflict.clear();
    out_conflict.push(p);
    if (decisionLevel() == 0) return;
    seen[var(p)] = 1;
    for (int i = trail.size() - 1; i >= trail_lim[0]; i--) {
        Var x = var(trail[i]);
        if (!seen[x]) continue;
        CRef r = reason(x);
        // A marked literal without a reason is a decision, and while assumptions are still being
        // placed the decisions are all assumptions.
        if (r == CRef_Undef) {
            out_conflict.push(~trail[i]);
        } else {
            const Clause& c = reasonClause(r, trail[i]);
            for (int j = 0; j < c.size(); j++) {
                Var v = var(c[j]);
                if (v != x && level(v) > 0) seen[v] = 1;
            }
        }
        seen[x] = 0;
    }
    seen[var(p)] = 0;
}

// ---------------------------------------------------------------------------
// Clause database

void Solver::removeSatisfied(vec<CRef>& cs) {
    int j = 0;
    for (int i = 0; i < cs.size(); i++) {
        // Deleting a satisfied clause is sound only at level 0, where the literal that satisfies
        // it stays true.
        if (satisfied(ca[cs[i]]))
            removeClause(cs[i]);
        else
            cs[j++] = cs[i];
    }
    cs.shrink(cs.size() - j);
}

void Solver::rebuildOrderHeap() {
    vec<int> vs;
    for (Var v = 0; v < nVars(); v++)
        if (decision[v] && value(v) == l_Undef) vs.push(v);
    order_heap.build(vs);
}

// Removes clauses satisfied by level-0 facts and returns false if the formula is contradictory.
// Nothing is removed without new facts, or before propagation has used up the allowance set by the
// last run.
bool Solver::simplify() {
    if (decisionLevel() > 0) cancelUntil(0);
    if (!ok || propagate() != CRef_Undef) return ok = false;
    if (nAssigns() == simpDB_assigns || simpDB_props > 0) return true;
    // Units of retired selectors satisfy only the clauses they guarded: removing those is left
    // for a pause eight times as long, as each removal scans every clause.
    if (simpDB_props > -7 * static_cast<int64_t>(clauses_literals + learnts_literals)) {
        // A negative simpDB_assigns means no clean-up has run yet, so the first is not put off.
        bool selectors_only = simpDB_assigns >= 0;
        for (int i = std::max(simpDB_assigns, 0); selectors_only && i < nAssigns(); i++)
            selectors_only = isSelector(var(trail[i]));
        if (selectors_only) return true;
    }
    removeSatisfied(learnts);
    if (remove_satisfied) removeSatisfied(clauses);
    checkGarbage();
    rebuildOrderHeap();
    simpDB_assigns = nAssigns();
    // The allowance equals the literals stored: with 50000 of them the next run waits for 50000
    // propagated literals, or 400000 when the new facts are all selectors.
    simpDB_props = static_cast<int64_t>(clauses_literals + learnts_literals);
    return true;
}

// Deletes about the worse half of the learnt clauses. Clauses that are the reason of a current
// assignment, have two literals or have an LBD of at most 2 are kept.
void Solver::reduceDB() {
    if (learnts.size() == 0) return;
    nbReduceDB++;
    // Worst first: binary clauses last, then higher LBD first, then lower activity first.
    const ClauseAllocator& arena = ca;
    std::sort(learnts.begin(), learnts.end(), [&arena](CRef x, CRef y) {
        const Clause& a = arena[x];
        const Clause& b = arena[y];
        bool a2 = a.size() == 2, b2 = b.size() == 2;
        if (a2 != b2) return b2;
        // Two binary clauses count as equal; std::sort needs such a consistent order.
        if (a2) return false;
        if (a.lbd() != b.lbd()) return a.lbd() > b.lbd();
        return a.activity() < b.activity();
    });
    // When even the middle clause has a low LBD the clauses are worth keeping, so the next
    // reduction is put off further. The same goes for the best one in the test below.
    if (ca[learnts[learnts.size() / 2]].lbd() <= 3) nbclausesbeforereduce += specialIncReduceDB;
    if (ca[learnts.last()].lbd() <= 5) nbclausesbeforereduce += specialIncReduceDB;

    int limit = learnts.size() / 2;
    int j = 0;
    for (int i = 0; i < learnts.size(); i++) {
        CRef cr = learnts[i];
        Clause& c = ca[cr];
        if (c.lbd() > 2 && c.size() > 2 && c.canBeDel() && !locked(cr) && i < limit) {
            removeClause(cr);
            nbRemovedClauses++;
        } else {
            // A protected clause extends the limit by one, so protection does not reduce the
            // number examined for deletion. It lasts one round, as the flag is reset right after.
            if (!c.canBeDel()) limit++;
            c.setCanBeDel(true);
            learnts[j++] = cr;
        }
    }
    learnts.shrink(learnts.size() - j);
    checkGarbage();
}

void Solver::checkGarbage(double gf) {
    // With a fraction of 0.2, an arena of size 1000 is compacted once more than 200 of it is
    // wasted.
    if (static_cast<double>(ca.wasted()) > static_cast<double>(ca.size()) * gf) garbageCollect();
}

// Moves each live clause to the new arena and updates each CRef the solver holds: watchers,
// reasons, the two scratch clauses and both clause lists. Any new place that stores a CRef must be
// added here.
void Solver::relocAll(ClauseAllocator& to) {
    // Stale watchers must go first, or deleted clauses would be moved along with the live ones.
    cleanWatches();
    for (int code = 0; code < watches.size(); code++) {
        vec<Watcher>& ws = watches[code].lng;
        for (int k = 0; k < ws.size(); k++) ca.reloc(ws[k].cref, to);
        vec<Watcher>& wb = watches[code].bin;
        for (int k = 0; k < wb.size(); k++) ca.reloc(wb[k].cref, to);
    }
    for (int i = 0; i < trail.size(); i++) {
        Var v = var(trail[i]);
        CRef& r = vardata[v].reason;
        // A tagged reason is a literal code and not a position in the arena, so it needs no
        // update.
        if (r == CRef_Undef || isSharedReason(r)) continue;
        if (ca[r].mark() == 1)
            r = CRef_Undef;
        else
            ca.reloc(r, to);
    }
    if (sharedConflict != CRef_Undef) {
        ca.reloc(sharedConflict, to);
        ca.reloc(sharedReason, to);
    }
    for (vec<CRef>* list : {&learnts, &clauses}) {
        int j = 0;
        for (int i = 0; i < list->size(); i++) {
            CRef cr = (*list)[i];
            if (ca[cr].mark() == 1) continue;
            ca.reloc(cr, to);
            (*list)[j++] = cr;
        }
        list->shrink(list->size() - j);
    }
}

// Afterwards CRefs and Clause references taken earlier are invalid, so callers of checkGarbage()
// must not hold any across the call.
void Solver::garbageCollect() {
    ClauseAllocator to(ca.size() > ca.wasted() ? ca.size() - ca.wasted() : 1024u);
    relocAll(to);
    to.moveTo(ca);
}

// ---------------------------------------------------------------------------
// Search

void Solver::setIncrementalMode() {
    if (certifiedUNSAT) {
        cv_printf("Can not use incremental and certified unsat in the same time\n");
        cv_exit(-1);
    }
    incremental = true;
}

void Solver::initNbInitialVars(int nb) { nbVarsInitialFormula = nb; }

// Runs until a restart, a pause, an exhausted budget or an answer. l_Undef covers the first three,
// and searchToEnd() tells them apart. l_False with an empty conflict means contradictory without
// assumptions; otherwise conflict names the assumptions to blame.
lbool Solver::search() {
    int backtrack_level = 0;
    unsigned nblevels = 0;
    starts++;
    for (;;) {
        CRef confl = propagate();
        if (confl != CRef_Undef) {
            conflicts++;
            conflictsRestarts++;
            // Decay rises by 0.01 each 5000 conflicts: from 0.8 to the cap of 0.95 takes about
            // 75000 conflicts.
            if (conflicts % 5000 == 0 && var_decay < max_var_decay) var_decay += 0.01;
            // Out of order, the conflict may lie below the current level: analysis starts there.
            const int conflictLevel = levelOfConflict(confl);
            if (conflictLevel == 0) return l_False;
            cancelUntil(conflictLevel);

            trailQueue.push(static_cast<uint32_t>(trail.size()));
            // A much longer trail than usual suggests a model is near: do not restart now.
            if (conflictsRestarts > blocking_restart_floor && lbdQueue.isvalid() &&
                trail.size() > R * trailQueue.getavg()) {
                // Emptying the window delays the restart, as the restart test needs a valid window
                // again.
                lbdQueue.fastclear();
                nbstopsrestarts++;
            }

            learnt_clause.clear();
            selectors.clear();
            analyze(confl, learnt_clause, selectors, backtrack_level, nblevels);
            lbdQueue.push(nblevels);
            sumLBD += nblevels;
            if (learntExchange && learnt_clause.size() <= kShareSize &&
                (learnt_clause.size() <= 2 || nblevels <= kShareLBD))
                exportLearnt(learnt_clause, nblevels);
            // A jump over many levels would undo and then redo most of their assignments, as
            // saved phases decide them again: one level back instead, the learnt literal going
            // in out of order at its own level.
            const bool chronological = learnt_clause.size() > 1 && chronoThreshold >= 0 &&
                                       conflictLevel - backtrack_level > chronoThreshold;
            // With a conflict at level 500, a backtrack level of 20 and a threshold of 100, only
            // level 500 is undone, and the learnt literal is then assigned at level 20. Units are
            // excluded above, since they must go in at level 0.
            cancelUntil(chronological ? conflictLevel - 1 : backtrack_level);
            if (chronological) nbChrono++;

            if (learnt_clause.size() == 1) {
                uncheckedEnqueue(learnt_clause[0]);
                nbUn++;
            } else {
                CRef cr = ca.alloc(learnt_clause, true);
                ca[cr].setLBD(nblevels);
                if (nblevels <= 2) nbDL2++;
                if (learnt_clause.size() == 2) nbBin++;
                learnts.push(cr);
                attachClause(cr);
                claBumpActivity(ca[cr]);
                // Taken before the literal is pushed, so it is the position the literal is about
                // to occupy.
                if (backtrack_level < decisionLevel()) firstLate = std::min(firstLate, trail.size());
                uncheckedEnqueue(learnt_clause[0], cr, backtrack_level);
            }
            varDecayActivity();
            claDecayActivity();
        } else {
            // Restart when recent conflicts are worse than the long-run average.
            if (lbdQueue.isvalid() &&
                lbdQueue.getavg() * K > static_cast<double>(sumLBD) / static_cast<double>(conflictsRestarts)) {
                lbdQueue.fastclear();
                progress_estimate = progressEstimate();
                int bt = 0;
                // In incremental mode a restart keeps the levels that hold the assumptions, which
                // would otherwise be decided again.
                if (incremental) bt = std::min(decisionLevel(), assumptions.size());
                cancelUntil(bt);
                return l_Undef;
            }
            if (!withinBudget()) {
                progress_estimate = progressEstimate();
                cancelUntil(0);
                return l_Undef;
            }
            if (decisionLevel() == 0 && !simplify()) return l_False;

            // At least 1, because conflicts is divided by it below.
            uint64_t gap = nbclausesbeforereduce > 0 ? nbclausesbeforereduce : 1;
            // With curRestart at 1 and an interval of 2000, the first reduction comes at 2000
            // conflicts. curRestart becomes 2 and the interval 2300, so the next comes at 4600
            // unless reduceDB() lengthened the interval further.
            if (conflicts >= curRestart * gap && learnts.size() > 0) {
                curRestart = conflicts / gap + 1;
                reduceDB();
                nbclausesbeforereduce += incReduceDB;
            }

            Lit next = lit_Undef;
            // Assumption number i belongs to level i + 1, so they are decided in order before
            // anything else, and again after a backtrack has undone some.
            while (decisionLevel() < assumptions.size()) {
                Lit a = assumptions[decisionLevel()];
                lbool v = value(a);
                if (v == l_True) {
                    newDecisionLevel();  // already holds: an empty level keeps levels aligned
                } else if (v == l_False) {
                    analyzeFinal(~a, conflict);
                    return l_False;
                } else {
                    next = a;
                    break;
                }
            }
            // Guides are tried after the assumptions as ordinary decisions. One that is already
            // assigned is skipped, even if it is false, so guides steer the search without
            // restricting the answer.
            while (next == lit_Undef && guideHead < guides.size()) {
                const Lit g = guides[guideHead++];
                if (value(g) == l_Undef) next = g;
            }
            if (next == lit_Undef) {
                // Pauses once per solve, when all guides are placed and propagated without
                // conflict. The trail stays as it is for the caller, who goes on with resume() or
                // gives up with abandon().
                if (!pauseUsed && guides.size() > 0) {
                    pauseUsed = pausedNow = true;
                    return l_Undef;
                }
                decisions++;
                next = pickBranchLit();
                if (next == lit_Undef) return l_True;
            }
            newDecisionLevel();
            uncheckedEnqueue(next);
        }
    }
}

bool Solver::runStopRequested() {
    if (!runControl) return false;
    if (runControl->stopped()) return true;
    // A stop already recorded is seen on each call, while the request itself is polled on one call
    // in 64.
    return (++stopChecks & 63) == 0 && runControl->stop_requested();
}

// Common entry of the solve methods, which set assumptions first. Literals are validated before
// they index any array, and learnt clauses from other solvers are taken in while the solver is at
// level 0.
lbool Solver::solve_() {
    model.clear();
    conflict.clear();
    if (!ok) return l_False;
    for (int i = 0; i < assumptions.size(); i++)
        if (toInt(assumptions[i]) < 0 || var(assumptions[i]) >= nVars())
            throw std::invalid_argument("assumption of a variable the solver does not have");
    for (int i = 0; i < guides.size(); i++)
        if (toInt(guides[i]) < 0 || var(guides[i]) >= nVars())
            throw std::invalid_argument("guide of a variable the solver does not have");
    if (decisionLevel() > 0) cancelUntil(0);
    if (learntExchange && !importLearnts()) return l_False;
    // Assumptions that already hold open empty levels, so levels may outnumber variables.
    permDiff.growTo(nVars() + assumptions.size() + 2, 0);
    pausedNow = false;
    // Marking the pause as already used is how search() is told not to pause.
    pauseUsed = !pauseAtGuides;
    return searchToEnd();
}

// Continues from the trail left by a pause, without importing clauses or backtracking first.
lbool Solver::resume() {
    pausedNow = false;
    return searchToEnd();
}

void Solver::abandon() {
    pausedNow = false;
    cancelUntil(0);
}

lbool Solver::searchToEnd() {
    lbool status = l_Undef;
    while (status == l_Undef) {
        status = search();
        // Leaves before the backtrack below, so that the paused assignment survives.
        if (pausedNow) return l_Undef;
        if (!withinBudget()) break;
    }
    if (status == l_True) {
        // The model is copied out while the assignments still stand; cancelUntil() erases them.
        model.growTo(nVars());
        for (int i = 0; i < nVars(); i++) model[i] = value(i);
    } else if (status == l_False && conflict.size() == 0) {
        // No assumption was to blame, so the clauses themselves are contradictory and later solves
        // fail at once.
        ok = false;
    }
    cancelUntil(0);
    return status;
}

// Lifts any budget and reports only whether a model was found: l_Undef, as after a pause, also
// comes back as false.
bool Solver::solve(const vec<Lit>& assumps) {
    budgetOff();
    assumps.copyTo(assumptions);
    return solve_() == l_True;
}

// Keeps the budgets the caller has set and returns l_Undef when no answer was reached.
lbool Solver::solveLimited(const vec<Lit>& assumps) {
    assumps.copyTo(assumptions);
    return solve_();
}

bool Solver::solve() {
    budgetOff();
    assumptions.clear();
    return solve_() == l_True;
}

bool Solver::solve(Lit p) {
    budgetOff();
    assumptions.clear();
    assumptions.push(p);
    return solve_() == l_True;
}

bool Solver::solve(Lit p, Lit q) {
    budgetOff();
    assumptions.clear();
    assumptions.push(p);
    assumptions.push(q);
    return solve_() == l_True;
}

// Weighs each level's assignments by a power of 1 / nVars, so low levels dominate. With 100
// variables, 50 fixed at level 0 and 10 at level 1, the result is (50 + 0.1) / 100 = 0.501.
double Solver::progressEstimate() const {
    double progress = 0;
    double F = 1.0 / nVars();
    for (int i = 0; i <= decisionLevel(); i++) {
        int beg = i == 0 ? 0 : trail_lim[i - 1];
        int end = i == decisionLevel() ? trail.size() : trail_lim[i];
        progress += std::pow(F, i) * (end - beg);
    }
    return progress / nVars();
}

void Solver::printIncrementalStats() const {
    cv_printf("c---------- Glucose Stats -------------------------\n");
    cv_printf("c restarts              : %llu\n", static_cast<unsigned long long>(starts));
    cv_printf("c nb ReduceDB           : %llu\n", static_cast<unsigned long long>(nbReduceDB));
    cv_printf("c nb removed Clauses    : %llu\n", static_cast<unsigned long long>(nbRemovedClauses));
    cv_printf("c nb learnts DL2        : %llu\n", static_cast<unsigned long long>(nbDL2));
    cv_printf("c nb learnts size 2     : %llu\n", static_cast<unsigned long long>(nbBin));
    cv_printf("c nb learnts size 1     : %llu\n", static_cast<unsigned long long>(nbUn));
    cv_printf("c conflicts             : %llu\n", static_cast<unsigned long long>(conflicts));
    cv_printf("c decisions             : %llu\n", static_cast<unsigned long long>(decisions));
    cv_printf("c propagations          : %llu\n", static_cast<unsigned long long>(propagations));
}

void Solver::toDimacs(const char* file, const vec<Lit>& assumps) {
    std::FILE* f = std::fopen(file, "w");
    if (f == nullptr) {
        cv_eprintf("could not open file %s\n", file);
        cv_exit(1);
    }
    if (!ok) {
        // A contradictory solver may no longer hold clauses that show it, so the smallest
        // contradiction is written: one variable, both true and false.
        std::fprintf(f, "p cnf 1 2\n1 0\n-1 0\n");
        std::fclose(f);
        return;
    }
    // Facts fixed at level 0 are written as units: the clauses below omit their false literals.
    int fixed = trail_lim.size() == 0 ? trail.size() : trail_lim[0];
    // The header needs the number of clauses before they are written, so the counting here and the
    // writing below must apply the same filters.
    int count = assumps.size() + fixed;
    for (int i = 0; i < clauses.size(); i++)
        if (!satisfied(ca[clauses[i]])) count++;
    // Each shared clause is listed under both literals: write it from its smaller code.
    vec<Lit> pair;
    // Used twice, to count and then to write, so both passes select the same shared clauses.
    auto eachShared = [&](auto&& use) {
        for (int code = 0; code < sharedCodes; code++)
            for (const Lit *o = shared->begin(code), *e = shared->end(code); o != e; ++o) {
                if (toInt(*o) < code) continue;
                pair.clear();
                pair.push(toLit(code));
                pair.push(*o);
                if (value(pair[0]) != l_True && value(pair[1]) != l_True) use(pair);
            }
    };
    eachShared([&](const vec<Lit>&) { count++; });
    std::fprintf(f, "p cnf %d %d\n", nVars(), count);
    // DIMACS numbers variables from 1, as 0 ends a clause; hence the + 1.
    for (int i = 0; i < assumps.size(); i++)
        std::fprintf(f, "%s%d 0\n", sign(assumps[i]) ? "-" : "", var(assumps[i]) + 1);
    for (int i = 0; i < fixed; i++) std::fprintf(f, "%s%d 0\n", sign(trail[i]) ? "-" : "", var(trail[i]) + 1);
    auto write = [&](const auto& c) {
        for (int j = 0; j < c.size(); j++)
            if (value(c[j]) != l_False) std::fprintf(f, "%s%d ", sign(c[j]) ? "-" : "", var(c[j]) + 1);
        std::fprintf(f, "0\n");
    };
    for (int i = 0; i < clauses.size(); i++)
        if (!satisfied(ca[clauses[i]])) write(ca[clauses[i]]);
    eachShared(write);
    std::fclose(f);
}

// ---------------------------------------------------------------------------
// Backend access

void GlucoseExt::setAttentionWeight(double w) {
    // The weight is part of each heap key, so a change forces a full rebuild; an unchanged weight
    // avoids that cost.
    if (w == attentionWeight) return;
    attentionWeight = w;
    order_heap.rebuild();
}

void GlucoseExt::resetDetectorActivity(Var v) {
    detectorActivity[v] = 0.0;
    // Activity can only fall here, so the variable needs to move in one direction only.
    order_heap.lowered(v);
}

}  // namespace Glucose_3_0
