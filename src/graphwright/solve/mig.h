// Modal implication graph: the formula's clauses simplified by the global backbone, with
// occurrence lists per literal code (2v positive, 2v + 1 negative). Built once, shared
// read-only; each worker propagates and computes weak reach on its own MigScratch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace graphwright {

class Mig {
public:
    // `values`: n + 1 entries, +1 core, -1 dead, 0 free.
    Mig(int32_t n, const std::vector<std::vector<int32_t>>& clauses,
        const std::vector<int8_t>& values);

    int32_t num_clauses() const { return static_cast<int32_t>(clause_start.size()) - 1; }
    static int32_t code(int32_t lit) { return lit > 0 ? 2 * lit : -2 * lit + 1; }

    int32_t n = 0;
    std::vector<int32_t> lits;          // kept clauses, concatenated (signed literals)
    std::vector<int32_t> clause_start;  // m + 1 offsets into lits
    std::vector<int32_t> occurs;        // clause indices grouped by literal code
    std::vector<int32_t> occurs_start;  // 2n + 3 offsets into occurs
    uint64_t strong_edges = 0;
    uint64_t weak_edges = 0;
};

// Edges x -> y for every clause holding the complement of x and y; with `binary_only`, only
// the clauses of two literals. `edges` counts the edges handed out.
struct ClauseGraph {
    const Mig& g;
    bool binary_only;
    uint64_t edges = 0;
    struct Cursor {
        int32_t k, j;  // position in the occurrence group of the complement, and in its clause
    };
    Cursor begin(int32_t x) const { return {g.occurs_start[x ^ 1], -1}; }
    int32_t next(Cursor& c, int32_t x) {
        const int32_t* cstart = g.clause_start.data();
        for (; c.k < g.occurs_start[(x ^ 1) + 1]; ++c.k, c.j = -1) {
            const int32_t cl = g.occurs[c.k];
            if (binary_only && cstart[cl + 1] - cstart[cl] != 2) continue;
            if (c.j < 0) c.j = cstart[cl];
            while (c.j < cstart[cl + 1]) {
                const int32_t y = Mig::code(g.lits[c.j++]);
                if (y == (x ^ 1)) continue;
                ++edges;
                return y;
            }
        }
        return -1;
    }
};

// Strongly connected components of the graph of two-literal clauses (x -> y for a clause
// holding -x and y), one number per literal code (2n + 2 entries, codes 0 and 1 unused), in
// the order Tarjan's algorithm closes them: whatever a literal implies has a number no larger
// than its own, and equal only within its component.
std::vector<int32_t> strong_components(const Mig& mig);

// Strongly connected components of the literal graph behind weak reach (x -> y when a clause
// holds -x and y), with the condensation's successor lists. Every literal of a component has
// the same weak reach, so a job can walk the condensation instead of clause occurrences.
class ReachIndex {
public:
    explicit ReachIndex(const Mig& mig);

    int32_t num_components() const { return static_cast<int32_t>(member_start.size()) - 1; }
    // Drops from the member lists every literal whose variable `keep` (n + 1 entries) does not
    // hold; components and their edges stay, so reach lists then hold only kept literals.
    void restrict_members(const std::vector<uint8_t>& keep);

    std::vector<int32_t> comp;          // component of each literal code (2n + 2 entries)
    std::vector<int32_t> member_start;  // members of each component (literal codes)
    std::vector<int32_t> members;
    std::vector<int32_t> succ_start;    // distinct successor components
    std::vector<int32_t> succ;
    uint64_t edges = 0;                 // literal-graph edges walked while building
};

struct MigJob {
    bool conflict = false;
    int32_t assumption = 0;
    std::vector<int32_t> propagated;  // forced by propagation, without the assumption
    std::vector<int32_t> reach;       // run(): weak reach, the assumption first
    // run_indexed(): weak reach as bits over literal codes, and the words that may hold any of
    // them (all words when the reach is large). A job then filters its reach 64 literals at a time.
    std::vector<uint64_t> reach_bits;
    std::vector<int32_t> reach_words;

    static int32_t literal_of(size_t code) {
        const int32_t v = static_cast<int32_t>(code >> 1);
        return (code & 1) ? -v : v;
    }
    // Calls out(l) for every literal of reach_bits.
    template <class Out>
    void each_reached(Out out) const {
        for (int32_t k : reach_words)
            for (uint64_t b = reach_bits[static_cast<size_t>(k)]; b; b &= b - 1)
                out(literal_of(64 * static_cast<size_t>(k) + static_cast<size_t>(__builtin_ctzll(b))));
    }
};

class MigScratch {
public:
    explicit MigScratch(const Mig& mig);

    // One job for assumption literal a; returns the reach count.
    int32_t run(int32_t a, MigJob& job);
    // Unit propagation of a; false on conflict. Appends forced literals (a removed at the end).
    bool propagate(int32_t a, std::vector<int32_t>& list);
    // Every literal reachable from a over strong and weak edges; returns the list length.
    int32_t weak_reach(int32_t a, std::vector<int32_t>& list);
    // Assigns l in the current run; false when its variable already has the opposite value.
    bool assign(int32_t l, std::vector<int32_t>& list);

    // The same job with weak reach read from the condensation into job.reach_bits (the same
    // set; job.reach stays empty).
    int32_t run_indexed(int32_t a, MigJob& job, const ReachIndex& index);

    // After a run without conflict, begin_probes(job) prepares probing on that run; then
    // probe_conflict(l) is true when assuming l on top of the run makes unit propagation fail,
    // so that the run's assumption forces -l. A probe leaves the run's assignment as it was.
    bool begin_probes(const MigJob& job);
    bool probe_conflict(int32_t l);
    // After a probe without conflict: the literals it assigned, l first.
    const std::vector<int32_t>& probed() const { return probe_trail; }

    // Starts a new run: advances the stamp, clearing all marks when it wraps.
    void next_stamp();
    // True when variable |l| was assigned in the current run (either value).
    bool assigned(int32_t var) const { return vars[var].stamp == stamp; }

    const Mig& mig;
    // Unsigned so that the wrap-around is defined; a stamp of 0 never marks anything.
    uint32_t stamp = 0;
    // Stamp and value side by side: propagation reads both for every literal it looks at.
    struct VarMark {
        uint32_t stamp = 0;
        int32_t value = 0;  // +1 true, -1 false
    };
    std::vector<VarMark> vars;
    std::vector<uint32_t> clause_stamp;
    std::vector<int32_t> clause_open;
    std::vector<uint8_t> clause_sat;
    std::vector<uint32_t> lit_stamp;
    std::vector<uint32_t> reach_stamp;
    std::vector<int32_t> reach_entry;
    uint64_t visits = 0;
    std::vector<uint32_t> comp_stamp;  // per component of a ReachIndex, sized on first use
    std::vector<int32_t> comp_queue;

private:
    void init_clause(int32_t c);
    bool propagate_from(std::vector<int32_t>& list, std::size_t from);
    void init_watches();
    bool propagate_watched(std::vector<int32_t>& trail, std::size_t from);
    int32_t indexed_reach(int32_t a, MigJob& job, const ReachIndex& index);

    std::vector<std::vector<int32_t>> watches;  // per literal code: clauses watching it
    std::vector<int32_t> watch;                 // two watched literals per clause
    std::vector<int32_t> binary_start;          // per literal code: two-literal clauses holding it
    std::vector<int32_t> binary_other;          // ... their other literals
    std::vector<int32_t> probe_trail;
    bool watches_ready = false;
    bool probes_ready = false;
};

}  // namespace graphwright
