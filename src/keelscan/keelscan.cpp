/*
 * Computes the backbone of a CNF formula, the literals that hold in all its models, and samples
 * single models. A formula is loaded first, from clause lists, a shared formula or a DIMACS file,
 * and a load drops whatever was built for the previous one. RushAndPray detectors on fresh solvers
 * handle the whole formula or a copy with assumptions added as unit clauses. The incremental calls
 * instead share one session solver, built on first use, and pass assumptions per solve. Signed
 * literals are turned into codes inside: 2v for v, 2v + 1 for its negation.
 */
#include "keelscan/keelscan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "entry/console.h"
#include "keelscan/backbone.h"
#include "keelscan/dimacs_reader.h"

namespace keelscan {

// Accepts four spellings of the versioned name. On an unknown name `kind` keeps its value.
bool parse_solver_kind(const std::string& name, SolverKind& kind) {
    if (name == "glucose 3.0" || name == "glucose-3.0" || name == "glucose_3.0" ||
        name == "glucose3.0") {
        kind = SolverKind::Glucose30;
        return true;
    }
    return false;
}

std::string solver_kind_name(SolverKind kind) {
    return kind == SolverKind::Glucose30 ? "glucose 3.0" : "unknown";
}

std::string supported_solver_names() { return "'glucose 3.0'"; }

// Neither name is accepted by parse_solver_kind, so a caller can use this to tell a missing
// version from an unknown solver.
bool is_unversioned_solver_name(const std::string& name) {
    return name == "minisat" || name == "glucose";
}

// Holds the formula, the detector and the session. The detector keeps a reference to `clauses`, so
// it has to be dropped before they are cleared or replaced. The session has its own copy of the
// clauses and lives until the next load or until a failure discards it.
struct KeelScanAPI::Impl {
    int32_t variables = 0;
    std::vector<LitSet> clauses;
    // A shared formula leaves `clauses` empty until a detector that needs them asks.
    std::shared_ptr<const SharedFormula> shared;
    std::unique_ptr<SatSolver> session;
    std::vector<int32_t> assigned;  // what the solver assigned before a completion
    std::vector<uint8_t> session_occurs;  // per variable: 1 when a clause of the session holds it
    // Counts solvers built over the object's whole life: sessions, detectors and single runs with
    // assumptions. A new load does not reset it.
    int32_t instances = 0;
    std::unique_ptr<BackBone> detector;
    // Set once a detector has been chosen by name; the detector itself is built by compute.
    bool detector_ready = false;
    SolverKind kind = SolverKind::Glucose30;
    bool loaded = false;
    bool satisfiable = false;
    double attention_weight = 1.0;
    // A global computation finished (either way) since the last load.
    bool computed = false;
    cv::RunControl* control = nullptr;

    void cleanup_reader() {
        clauses.clear();
        shared.reset();
        variables = 0;
        loaded = false;
        computed = false;
        session.reset();
    }

    void cleanup_detector() {
        detector.reset();
        detector_ready = false;
    }

    // Code of a signed literal, or -1 when it is not a variable of the formula.
    int code_of(int32_t e) const {
        // Widened to 64 bits before negation, because the smallest int32_t has no positive
        // counterpart. For example, 5 gives code 10 and -5 gives code 11.
        int64_t v = e < 0 ? -(int64_t)e : (int64_t)e;
        if (e == 0 || v > variables) return -1;
        return (int)(2 * v + (e < 0 ? 1 : 0));
    }

    // The solver's literals for signed ones (one spare slot); false if one is not a variable.
    bool solver_literals(const std::vector<int32_t>& lits, Minisat::vec<Minisat::Lit>& out) const {
        out.clear();
        // The spare slot is for the selector or test literal that callers push after the
        // assumptions. On a false return `out` may hold the literals converted so far.
        out.capacity((int)lits.size() + 1);
        for (int32_t e : lits) {
            const int code = code_of(e);
            if (code < 0) return false;
            out.push(Minisat::toLit(code));
        }
        return true;
    }

    // The old formula is dropped before the input is checked, so a bad literal leaves nothing
    // loaded rather than the old clauses. Conversion goes to a local vector, which is moved in
    // only when the whole input is valid.
    bool load_clauses(int32_t n, const std::vector<std::vector<int32_t>>& input) {
        cleanup_detector();
        cleanup_reader();
        if (n < 0) return false;
        std::vector<LitSet> converted;
        try {
            converted.reserve(input.size());
            std::vector<int> codes;
            for (const auto& c : input) {
                codes.clear();
                for (int32_t e : c) {
                    int64_t v = e < 0 ? -(int64_t)e : (int64_t)e;
                    if (e == 0 || v > n) return false;
                    codes.push_back((int)(2 * v + (e < 0 ? 1 : 0)));
                }
                converted.emplace_back(codes);
            }
        } catch (...) {
            return false;
        }
        clauses = std::move(converted);
        variables = n;
        loaded = true;
        satisfiable = false;
        return true;
    }

    // Keeps a reference to the formula instead of copying its clauses. A null pointer still drops
    // the previous formula and returns false.
    bool load_shared(std::shared_ptr<const SharedFormula> f) {
        cleanup_detector();
        cleanup_reader();
        if (!f) return false;
        variables = f->variables;
        shared = std::move(f);
        loaded = true;
        satisfiable = false;
        return true;
    }

    // The detectors work on LitSets, so a shared formula is expanded here on first need. `shared`
    // stays set, and the session and clause_count go on reading from it.
    void materialize_clauses() {
        if (shared && clauses.empty()) clauses = shared->lit_sets();
    }

    size_t clause_count() const { return shared ? shared->clause_count() : clauses.size(); }

    // The reader is declared inside the try block, so it is destroyed before Closer closes the
    // file it reads from. On failure the object is left without a formula.
    bool read_file(const std::string& path) {
        cleanup_detector();
        cleanup_reader();
        gzFile file = gzopen(path.c_str(), "rb");
        if (!file) return false;
        struct Closer {
            gzFile f;
            ~Closer() { gzclose(f); }
        } closer{file};
        // zlib accepts a new buffer size only before the first read.
        gzbuffer(file, 1 << 18);
        try {
            Reader reader(file);
            DIMACSReader dimacs(reader);
            dimacs.read();
            // A read error ends the input early; the clauses read so far are not the formula.
            if (reader.failed()) {
                cleanup_reader();
                return false;
            }
            clauses = std::move(dimacs.clauses());
            variables = dimacs.max_var();
        } catch (...) {
            cleanup_reader();
            return false;
        }
        loaded = true;
        satisfiable = false;
        return true;
    }

    // Builds the session solver once and reuses it; a further call returns at once. It is stored
    // only after loading has finished, so an exception on the way leaves no half-filled session
    // and the next call starts again.
    bool prepare_session() {
        if (!loaded) return false;
        if (session) return true;
        try {
            std::unique_ptr<SatSolver> s = SatSolver::create(kind);
            s->set_attention_weight(attention_weight);
            s->set_run_control(control);
            // Variable 0 is created too, so that solver variables and formula variables have the
            // same numbers. Selectors created later therefore start at variables + 1.
            for (int32_t i = 0; i <= variables; ++i) s->new_var();
            Minisat::vec<Minisat::Lit> buf;
            std::vector<uint8_t> own_occurs;
            if (shared) {
                s->share_binaries(shared->binaries);
                if (shared->learnts) s->share_learnts(shared->learnts, variables + 1);
                size_t from = 0;
                // `ends` holds the end offset of each clause in the flat `codes` array. Ends of 2
                // and 5, for instance, describe one clause at positions 0 to 1 and another at 2 to
                // 4.
                for (size_t end : shared->ends) {
                    buf.clear();
                    for (size_t k = from; k < end; ++k) buf.push(Minisat::toLit(shared->codes[k]));
                    s->add_clause(buf);
                    from = end;
                }
            } else {
                // Records which variables occur while the clauses are loaded; a shared formula
                // brings this table with it.
                own_occurs.assign((size_t)variables + 1, 0);
                for (const LitSet& c : clauses) {
                    buf.clear();
                    for (int code : c) {
                        buf.push(Minisat::toLit(code));
                        own_occurs[(size_t)(code >> 1)] = 1;
                    }
                    s->add_clause(buf);
                }
            }
            if (shared) own_occurs = shared->occurs;
            const std::vector<uint8_t>& occurs = own_occurs;
            // Variables in no clause (index 0, or resolved away by the caller) can take any
            // value: no decision on them, and a model leaves them unassigned.
            for (int32_t v = 0; v <= variables; ++v)
                if (!occurs[(size_t)v]) s->set_decision(v, false);
            ++instances;
            session = std::move(s);
            session_occurs = std::move(own_occurs);
            return true;
        } catch (...) {
            return false;
        }
    }

    // The global backbone; `ok` tells whether the list is a valid result.
    std::vector<int32_t> compute(bool& ok) {
        ok = false;
        std::vector<int32_t> res;
        // Needs a loaded formula and a detector chosen through create_backbone_detector.
        if (!loaded || !detector_ready) return res;
        try {
            materialize_clauses();
            // An existing detector has already finished its run, so a repeated call only reads its
            // result again.
            if (!detector) {
                detector = std::make_unique<RushAndPray>(variables, clauses, attention_weight, kind);
                detector->solver->set_run_control(control);
                ++instances;
                // An unsatisfiable formula is a completed computation, yet `ok` stays false
                // because there is no list to return. The detector is dropped and must be chosen
                // again before another attempt.
                if (!detector->initialize()) {
                    satisfiable = false;
                    computed = true;
                    cleanup_detector();
                    return res;
                }
                satisfiable = true;
                detector->run();
                computed = true;
            }
            detector->result_literals(res);
            ok = true;
        } catch (...) {
            // A failed run has no model to stand on.
            cleanup_detector();
            satisfiable = false;
            computed = false;
            res.clear();
        }
        return res;
    }

    // Returns 0 with the backbone in `out`, 1 when the formula with the assumptions is
    // unsatisfiable, and 2 when nothing is loaded, an assumption is not a formula variable or the
    // run fails. The session is not touched.
    int compute_with_assumptions_status(const std::vector<int32_t>& assumptions,
                                        std::vector<int32_t>& out,
                                        const std::vector<uint8_t>* mask) {
        out.clear();
        if (!loaded) return 2;
        try {
            materialize_clauses();
            // The assumptions become unit clauses of a local copy, so the stored formula is
            // unchanged. The copy is declared before the detector because the detector refers to
            // it until it is destroyed.
            std::vector<LitSet> with_units(clauses);
            for (int32_t a : assumptions) {
                int code = code_of(a);
                if (code < 0) return 2;
                with_units.emplace_back(std::vector<int>{code});
            }
            RushAndPray d(variables, with_units, attention_weight, kind, mask);
            d.solver->set_run_control(control);
            ++instances;
            if (!d.initialize()) return 1;
            d.run();
            d.result_literals(out);
            return 0;
        } catch (...) {
            out.clear();
            return 2;
        }
    }

    // The clause "some literal of `lits`" that binds only while the returned selector is assumed;
    // the unit of its negation retires it.
    static Minisat::Lit guarded_clause(SatSolver& s, const Minisat::vec<Minisat::Lit>& lits) {
        // With a new variable s the clause becomes (~s or l1 or l2 and so on). Assuming s forces
        // one of the literals; without that assumption the solver can set s to false and the
        // clause binds nothing.
        const Minisat::Lit selector = Minisat::mkLit(s.new_var());
        Minisat::vec<Minisat::Lit> clause;
        clause.push(~selector);
        for (Minisat::Lit l : lits) clause.push(l);
        s.add_clause(clause);
        return selector;
    }

    // n + 1 bytes, 1 for a true variable; unassigned variables count as false.
    static void copy_model(const Minisat::vec<Minisat::lbool>& model, int32_t n,
                           std::vector<uint8_t>& out) {
        // Index 0 stays 0. The solver's model may also cover selector variables beyond n, which
        // the bound below cuts off, or be shorter than n + 1, in which case the remaining entries
        // stay 0.
        out.assign((size_t)n + 1, 0);
        const int32_t last = std::min<int32_t>(n, model.size() - 1);
        for (int32_t i = 1; i <= last; ++i) out[(size_t)i] = model[i] == Minisat::l_True ? 1 : 0;
    }

    static void record_model(const Minisat::vec<Minisat::lbool>& model, int32_t n,
                             std::vector<std::vector<uint8_t>>* models) {
        if (!models) return;
        models->emplace_back();
        copy_model(model, n, models->back());
    }

    // Finds the backbone under assumptions with the shared session. Each candidate is a test
    // literal whose impossibility proves its negation: a model that satisfies it removes it, an
    // unsatisfiable answer moves the negation to `out`. Candidates come from `marks` when given,
    // otherwise from a first model filtered by `mask`. Returns 0, 1 when the assumptions cannot
    // hold, or 2 on failure.
    int compute_in_session(const std::vector<int32_t>& assumptions, std::vector<int32_t>& out,
                           const std::vector<uint8_t>* mask, const std::vector<uint8_t>* marks,
                           std::vector<std::vector<uint8_t>>* models) {
        out.clear();
        if (!prepare_session()) return 2;
        try {
            Minisat::vec<Minisat::Lit> assume;
            if (!solver_literals(assumptions, assume)) return 2;
            SatSolver& s = *session;
            LiteralSet cand(2 * (size_t)variables + 2);
            // With marks the test literals are known without a model: the first chunk's answer
            // also tells whether the assumptions hold at all. A variable in no clause is free.
            // The variables of the assumptions are settled without a test: an assumption holds
            // in every model, its negation in none.
            std::vector<int32_t> assumed;
            // Bit 1 of a mark asks whether the variable must be true, bit 2 whether it must be
            // false. With assumption 7 and a mark of 3 for variable 7, the literal 7 goes straight
            // to the result and neither test is made.
            if (marks) {
                std::vector<uint8_t> skip(marks->size(), 0);
                for (int32_t e : assumptions) {
                    const size_t v = (size_t)std::abs((int64_t)e);
                    if (v >= marks->size()) continue;
                    skip[v] = 1;
                    if ((*marks)[v] & (e > 0 ? 1 : 2)) assumed.push_back(e);
                }
                const size_t last = std::min(marks->size(), (size_t)variables + 1);
                for (size_t i = 1; i < last; ++i) {
                    if (!session_occurs[i] || skip[i]) continue;
                    // The test literal is the opposite of what is to be proved: for variable 4,
                    // bit 1 inserts code 9 (not 4) and bit 2 inserts code 8 (4).
                    if ((*marks)[i] & 1) cand.insert((int)(2 * i + 1));
                    if ((*marks)[i] & 2) cand.insert((int)(2 * i));
                }
            }
            // Without marks this solve supplies the model the candidates are taken from. With
            // marks it runs only when nothing is left to test, to find out whether the assumptions
            // hold at all.
            if (cand.empty()) {
                if (!s.solve(assume)) return 1;
                record_model(s.model(), variables, models);
            }
            if (!marks) {
                const auto& model = s.model();
                const int32_t last = std::min<int32_t>(variables, model.size() - 1);
                for (int32_t i = 1; i <= last; ++i) {
                    // toInt gives 0 for true, 1 for false and 2 for unassigned. An unassigned
                    // variable is left out of the candidates; a true variable 3 yields code 7, its
                    // negation.
                    int value = Minisat::toInt(model[i]);
                    if (value == 2) continue;
                    // A mask shorter than the variable range excludes the variables beyond its
                    // end.
                    if (mask && ((size_t)i >= mask->size() || !(*mask)[(size_t)i])) continue;
                    cand.insert(2 * i + (value == 0 ? 1 : 0));
                }
            }

            const_infinite_LiteralSetIterator cursor(cand, 0);
            Minisat::vec<Minisat::Lit> removed;
            // With marks the candidates were already thinned by models, so most of them hold:
            // test them in chunks, one selector-guarded clause "some test literal holds" per call.
            // UNSAT proves the whole chunk; a model refutes at least one and halves the chunk.
            size_t chunk = marks ? cand.size() : 1;
            std::vector<int> tests;
            Minisat::vec<Minisat::Lit> clause;
            // Test literal t is impossible: its negation is a backbone literal.
            auto proved = [&](int t) {
                // An odd code is a negated variable, so its impossibility proves v itself: code 9
                // adds 4 to the result, code 8 adds -4.
                const int32_t v = t >> 1;
                out.push_back((t & 1) ? v : -v);
                cand.remove(t);
                // The candidate is settled, so its activity and preferred value must stop steering
                // later solves.
                s.reset_activity(v);
                s.clear_hint(v);
            };
            // The last model refutes every candidate it makes false.
            auto refuted = [&]() {
                // The model is recorded before candidates are removed, so the caller also gets the
                // models behind each refutation.
                record_model(s.model(), variables, models);
                cand.discard_from_model(s.model(), variables, removed);
                for (Minisat::Lit l : removed) {
                    s.reset_activity(Minisat::var(l));
                    s.clear_hint(Minisat::var(l));
                }
            };
            while (!cand.empty()) {
                if (chunk > 1) {
                    tests.clear();
                    // The cursor wraps around the candidate set. Limiting the chunk to the set's
                    // size keeps a test literal from entering the same clause twice.
                    const size_t want = std::min<size_t>(chunk, cand.size());
                    while (tests.size() < want) {
                        ++cursor;
                        tests.push_back(*cursor);
                    }
                    clause.clear();
                    for (int t : tests) clause.push(Minisat::toLit(t));
                    const Minisat::Lit selector = guarded_clause(s, clause);
                    s.hint_candidates(cand);
                    Minisat::vec<Minisat::Lit>& guides = s.guides();
                    guides.clear();
                    // The guides list all remaining candidates, not just this chunk, so a model
                    // found for the chunk tends to refute others as well.
                    for (size_t code = cand.next_member(2); code < cand.capacity();
                         code = cand.next_member(code + 1))
                        guides.push(Minisat::toLit((int)code));
                    // The selector is assumed for this solve and popped again below, which leaves
                    // `assume` with the caller's assumptions for the next round.
                    assume.push(selector);
                    const bool sat = s.solve(assume);
                    guides.clear();
                    assume.pop();
                    // Read before the unit below changes the solver.
                    const bool assumptions_fail = !sat && !s.failed(selector);
                    // Done for both answers. The clause belongs to this chunk's test and must not
                    // constrain the rounds that follow.
                    s.add_unit(~selector);  // retires the clause
                    if (assumptions_fail) {
                        out.clear();  // the assumptions alone are impossible
                        return 1;
                    }
                    if (!sat) {
                        // The clause was impossible, so each of its literals is impossible on its
                        // own. `tests` is a separate copy, which allows `proved` to remove members
                        // from the candidate set during the loop.
                        for (int t : tests) proved(t);
                        chunk *= 2;
                    } else {
                        refuted();
                        // Starting from 8 candidates, successive models shrink the chunk to 4, 2
                        // and 1. At 1 the loop moves to the single test below and stays there,
                        // since that path does not change `chunk`.
                        chunk /= 2;
                    }
                    continue;
                }
                ++cursor;
                const int t = *cursor;
                s.hint_candidates(cand);
                // A single literal needs no selector clause: it is assumed directly, so nothing
                // has to be retired afterwards.
                assume.push(Minisat::toLit(t));
                const bool sat = s.solve(assume);
                assume.pop();
                // If the conflict does not involve the test literal, the assumptions already
                // contradict the formula and the results collected so far mean nothing.
                if (!sat && !s.failed(Minisat::toLit(t))) {
                    out.clear();  // the assumptions alone are impossible
                    return 1;
                }
                if (!sat)
                    proved(t);
                else
                    refuted();
            }
            out.insert(out.end(), assumed.begin(), assumed.end());
            // Ordered by variable, not by sign. The sort also brings equal literals together, so
            // an assumption passed twice appears once after the erase.
            std::sort(out.begin(), out.end(), [](int32_t a, int32_t b) {
                return std::abs((int64_t)a) < std::abs((int64_t)b);
            });
            out.erase(std::unique(out.begin(), out.end()), out.end());
            return 0;
        } catch (...) {
            out.clear();
            // An exception, including the one raised for a stop request, can leave guides or a
            // guarded clause behind. Dropping the session discards them, and the next call builds
            // a new one.
            session.reset();
            return 2;
        }
    }

    // Looks for one model under the assumptions, steered away from the literals in `against`,
    // which are a preference and not a constraint. Returns 0 with `model` filled, 1 when the
    // assumptions cannot hold, 2 on failure, and 3 when `one_of` is given and no model under the
    // assumptions makes any of its literals false.
    int sample_in_session(const std::vector<int32_t>& assumptions,
                          const std::vector<int32_t>& against,
                          const std::vector<int32_t>* one_of, std::vector<uint8_t>& model,
                          const KeelScanAPI::Completion* complete) {
        if (!prepare_session()) return 2;
        SatSolver& s = *session;
        try {
            Minisat::vec<Minisat::Lit> assume, avoid, some_false;
            if (!solver_literals(assumptions, assume) || !solver_literals(against, avoid) ||
                (one_of && !solver_literals(*one_of, some_false)))
                return 2;
            // "Some literal of one_of is false", retired after the call.
            Minisat::Lit selector = Minisat::lit_Undef;
            if (one_of) {
                // Negated in place, so the guarded clause asks for at least one literal of
                // `one_of` to be false. For 2 and -5 it reads (~s or -2 or 5).
                for (Minisat::Lit& l : some_false) l = ~l;
                selector = guarded_clause(s, some_false);
                assume.push(selector);
            }
            // Guided toward the negation of each literal to avoid.
            Minisat::vec<Minisat::Lit>& guides = s.guides();
            guides.clear();
            for (Minisat::Lit l : avoid) guides.push(~l);
            int answer;
            if (complete) {
                // The selector and other solver-only variables stay out of the completion.
                answer = s.solve_or_complete(assume, [&](const Minisat::vec<Minisat::Lit>& trail) {
                    assigned.clear();
                    for (Minisat::Lit l : trail) {
                        const int32_t v = Minisat::var(l);
                        if (v >= 1 && v <= variables) assigned.push_back(Minisat::sign(l) ? -v : v);
                    }
                    // On acceptance the callback must have filled `model` itself, because the
                    // solver's own model is copied only for answer 1.
                    return (*complete)(assigned, model);
                });
            } else {
                answer = s.solve(assume) ? 1 : 0;
            }
            // Answers 1 and 2 both mean that a model exists.
            const bool sat = answer != 0;
            // The guides belong to the session and would otherwise steer its next solve.
            guides.clear();
            if (selector != Minisat::lit_Undef) {
                // The conflict has to be read before the unit clause is added. If it rests on the
                // selector, the answer is 3 instead of 1.
                const bool by_clause = !sat && s.failed(selector);
                s.add_unit(~selector);
                if (by_clause) return 3;
            }
            if (!sat) return 1;
            if (answer == 1) copy_model(s.model(), variables, model);
            return 0;
        } catch (...) {
            session.reset();
            return 2;
        }
    }

    void print_bb() {
        std::ostream& o = cv::out();
        // A satisfiable result needs its detector for the literals. Choosing a detector again
        // drops the old one while `computed` stays true, and that case also counts as not
        // computed.
        if (!computed || (satisfiable && (!loaded || !detector))) {
            o << "No backbone computed yet\n";
            return;
        }
        if (!satisfiable) {
            o << "Formula is UNSATISFIABLE\n";
            return;
        }
        std::vector<int32_t> lits;
        detector->result_literals(lits);
        o << "Formula statistics:\n";
        o << "  Variables: " << variables << "\n";
        o << "  Clauses: " << clause_count() << "\n";
        o << "Formula is SATISFIABLE\n";
        // The guard avoids dividing by zero for a formula without variables. For example, 25
        // literals over 200 variables print as 12.50%.
        double p = variables < 1 ? 0.0 : 100.0 * (double)lits.size() / (double)variables;
        char pct[64];
        std::snprintf(pct, sizeof pct, "%.2f", p);
        o << "Backbone size: " << lits.size() << " literals (" << pct << "% of variables)\n";
        if (!lits.empty()) {
            o << "Backbone literals: ";
            for (int32_t l : lits) o << l << ' ';
            o << "\n";
        }
    }
};

KeelScanAPI::KeelScanAPI() : impl_(new Impl()) {}

// The detector goes first because it refers to the clauses that cleanup_reader clears.
KeelScanAPI::~KeelScanAPI() {
    impl_->cleanup_detector();
    impl_->cleanup_reader();
}

// Affects solvers built from now on; a session that already exists is kept.
bool KeelScanAPI::set_solver(const std::string& name) { return parse_solver_kind(name, impl_->kind); }

std::string KeelScanAPI::supported_solvers() const { return supported_solver_names(); }

bool KeelScanAPI::load_formula(int32_t n, const std::vector<std::vector<int32_t>>& clauses) {
    return impl_->load_clauses(n, clauses);
}

bool KeelScanAPI::load_shared_formula(std::shared_ptr<const SharedFormula> formula) {
    return impl_->load_shared(std::move(formula));
}

bool KeelScanAPI::read_dimacs(const std::string& path) { return impl_->read_file(path); }

// Fails without a loaded formula. The five names all select the same RushAndPray detector, built
// later by compute. An unknown name still drops the previous detector, so the global backbone is
// then unavailable until a valid name is given.
bool KeelScanAPI::create_backbone_detector(const std::string& name) {
    if (!impl_->loaded) return false;
    impl_->cleanup_detector();
    if (name == "one" || name == "simple" || name == "rush" || name == "rushandpray" ||
        name == "flatland") {
        impl_->detector_ready = true;
        return true;
    }
    return false;
}

bool KeelScanAPI::prepare_incremental() { return impl_->prepare_session(); }

// Stored for solvers built later and passed on to a live session. The pointer is not owned, so the
// object must stay alive as long as these solvers may use it.
void KeelScanAPI::set_run_control(cv::RunControl* control) {
    impl_->control = control;
    if (impl_->session) impl_->session->set_run_control(control);
}

void KeelScanAPI::set_attention_weight(double w) {
    impl_->attention_weight = w;
    if (!impl_->session) return;
    try {
        impl_->session->set_attention_weight(w);
    } catch (...) {
        // The decision order may be half rebuilt: the next computation builds a new session.
        impl_->session.reset();
    }
}

int32_t KeelScanAPI::get_max_variable() const { return impl_->variables; }
bool KeelScanAPI::is_satisfiable() const { return impl_->satisfiable; }
int32_t KeelScanAPI::solver_instances() const { return impl_->instances; }

// An empty list can mean an empty backbone, an unsatisfiable formula or a failure; the overload
// with a status tells them apart.
std::vector<int32_t> KeelScanAPI::compute_backbone() {
    bool ok;
    return impl_->compute(ok);
}

// Returns 0 with the backbone, 1 for an unsatisfiable formula and 2 for a failure, with `out`
// empty in the last two cases.
int KeelScanAPI::compute_backbone(std::vector<int32_t>& out) {
    out.clear();
    bool ok = false;
    try {
        out = impl_->compute(ok);
    } catch (...) {
        out.clear();
        return 2;
    }
    if (ok && impl_->satisfiable) return 0;
    out.clear();
    // Tell an unsatisfiable formula apart from a failure.
    std::vector<int32_t> ignored;
    // compute reports both cases as not ok, so the formula is solved again without assumptions on
    // a fresh solver. This costs a second run and raises the instance count. A satisfiable formula
    // for which no detector was chosen ends up as 2.
    return impl_->compute_with_assumptions_status({}, ignored, nullptr) == 1 ? 1 : 2;
}

// The status is dropped, so an empty list does not show whether the assumptions were impossible or
// the run failed.
std::vector<int32_t> KeelScanAPI::compute_backbone_with_assumptions(
    const std::vector<int32_t>& assumptions) {
    std::vector<int32_t> out;
    impl_->compute_with_assumptions_status(assumptions, out, nullptr);
    return out;
}

int KeelScanAPI::compute_backbone_with_assumptions(const std::vector<int32_t>& assumptions,
                                                   std::vector<int32_t>& out) {
    return impl_->compute_with_assumptions_status(assumptions, out, nullptr);
}

int KeelScanAPI::compute_backbone_with_assumptions(const std::vector<int32_t>& assumptions,
                                                   std::vector<int32_t>& out,
                                                   const std::vector<uint8_t>* mask) {
    return impl_->compute_with_assumptions_status(assumptions, out, mask);
}

int KeelScanAPI::compute_backbone_incremental(const std::vector<int32_t>& assumptions,
                                              std::vector<int32_t>& out,
                                              const std::vector<uint8_t>* mask) {
    return impl_->compute_in_session(assumptions, out, mask, nullptr, nullptr);
}

// `marks` replaces the mask and names the literals to test. If `models` is not null, the models
// found on the way are appended to it without clearing what it already holds.
int KeelScanAPI::compute_backbone_incremental_literals(
    const std::vector<int32_t>& assumptions, std::vector<int32_t>& out,
    const std::vector<uint8_t>& marks, std::vector<std::vector<uint8_t>>* models) {
    return impl_->compute_in_session(assumptions, out, nullptr, &marks, models);
}

int KeelScanAPI::sample_model(const std::vector<int32_t>& assumptions,
                              const std::vector<int32_t>& against, std::vector<uint8_t>& model,
                              const Completion* complete) {
    return impl_->sample_in_session(assumptions, against, nullptr, model, complete);
}

int KeelScanAPI::sample_model_or_prove(const std::vector<int32_t>& assumptions,
                                       const std::vector<int32_t>& against,
                                       const std::vector<int32_t>& one_of,
                                       std::vector<uint8_t>& model, const Completion* complete) {
    return impl_->sample_in_session(assumptions, against, &one_of, model, complete);
}

void KeelScanAPI::print_backbone() { impl_->print_bb(); }

}  // namespace keelscan
