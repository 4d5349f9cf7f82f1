/*
 * Reduces a clause set under fixed values, groups its literals into strong components, and
 * computes for one assumed literal what unit propagation forces and which literals can be reached
 * through clauses. Both the component search and the per-literal runs read the flat clause and
 * occurrence arrays that the Mig constructor fills. A ReachIndex adds a graph over components, so
 * that a run can walk components instead of clauses. MigScratch carries working state from run to
 * run, and an entry counts only while its mark equals the current stamp. Probes build on the
 * assignment of the latest run, so a new run must be followed by begin_probes before
 * probe_conflict can find anything.
 */
#include "graphwright/solve/mig.h"

#include <algorithm>
#include <cstdlib>

namespace graphwright {

// A negative variable count is treated as zero. Every stored clause is non-empty, has distinct
// literals and never holds a literal together with its negation; the counters in propagate_from
// and the entry logic in weak_reach depend on this.
Mig::Mig(int32_t n_vars, const std::vector<std::vector<int32_t>>& clauses,
         const std::vector<int8_t>& values)
    : n(n_vars < 0 ? 0 : n_vars) {
    // A code shifted right by one is the variable and flipping its lowest bit negates the literal,
    // so codes 0 and 1 belong to the unused variable 0.
    const size_t codes = 2 * static_cast<size_t>(n) + 2;
    // seen[code] = number of the input clause that last contained the literal.
    std::vector<int64_t> seen(codes, -1);
    std::vector<int32_t> kept;
    clause_start.push_back(0);
    int64_t number = 0;
    for (const auto& clause : clauses) {
        // Dropped clauses use up a number too; otherwise the marks of a clause abandoned halfway
        // would look like literals of the next one.
        const int64_t stamp = number++;
        kept.clear();
        bool dropped = false;
        for (int32_t e : clause) {
            // Widened before taking the absolute value, because the smallest int32_t has no
            // positive counterpart in 32 bits.
            const int64_t v = std::llabs(static_cast<int64_t>(e));
            // The reader and the solver load reject such literals; keep the graph safe anyway.
            if (v == 0 || v > n) continue;
            // Variables beyond the end of a short value vector count as free.
            const int8_t value = v < static_cast<int64_t>(values.size()) ? values[v] : 0;
            if (value != 0) {
                // For example, literal -5 with value -1 compares false with false, which is equal,
                // so the clause is satisfied; literal 5 with the same value is merely removed.
                if ((e > 0) == (value > 0)) {
                    dropped = true;  // satisfied by the backbone
                    break;
                }
                continue;  // false under the backbone
            }
            const int32_t c = code(e);
            if (seen[c ^ 1] == stamp) {
                dropped = true;  // tautology
                break;
            }
            if (seen[c] == stamp) continue;
            seen[c] = stamp;
            kept.push_back(e);
        }
        if (dropped || kept.empty()) continue;
        lits.insert(lits.end(), kept.begin(), kept.end());
        clause_start.push_back(static_cast<int32_t>(lits.size()));
        // Each ordered pair of different literals counts as one edge: a clause of two gives 2, a
        // clause of three gives 3 * 2 = 6. A single literal gives none.
        const uint64_t l = kept.size();
        if (l == 2)
            strong_edges += 2;
        else if (l >= 3)
            weak_edges += l * (l - 1);
    }

    // Occurrence lists by counting sort, so each group is ascending by clause index.
    occurs_start.assign(codes + 1, 0);
    // Counts go one slot too high, so that after the running sum occurs_start[code] is where the
    // group of that code begins and the next entry is where it ends.
    for (int32_t e : lits) ++occurs_start[code(e) + 1];
    for (size_t i = 1; i < occurs_start.size(); ++i) occurs_start[i] += occurs_start[i - 1];
    occurs.resize(lits.size());
    // The write positions advance in a copy, which leaves the group starts intact.
    std::vector<int32_t> fill(occurs_start.begin(), occurs_start.end() - 1);
    const int32_t m = num_clauses();
    for (int32_t c = 0; c < m; ++c)
        for (int32_t i = clause_start[c]; i < clause_start[c + 1]; ++i)
            occurs[fill[code(lits[i])]++] = c;
}

namespace {

// Iterative Tarjan over literal codes 2 .. codes - 1. `Graph` hands out a cursor per node and,
// from it, one successor after the other (-1 at the end). `member(x)` is called for every node
// of a component as it closes and `closed()` after the last one; components close in an order
// where everything a node reaches closes no later than the node itself.
template <class Graph, class Member, class Closed>
void tarjan(int32_t codes, Graph& graph, Member member, Closed closed) {
    // An index of -1 means not visited yet; low[x] is the smallest index known to be reachable
    // from x within the open part of the search.
    std::vector<int32_t> index(codes, -1), low(codes, 0);
    std::vector<uint8_t> on_stack(codes, 0);
    std::vector<int32_t> stack;
    struct Frame {
        int32_t x;
        typename Graph::Cursor cursor;
    };
    // The search path is kept here rather than in recursive calls, so a long chain of implications
    // cannot exhaust the call stack.
    std::vector<Frame> frames;
    int32_t counter = 0;
    auto open = [&](int32_t x) {
        index[x] = low[x] = counter++;
        stack.push_back(x);
        on_stack[x] = 1;
        frames.push_back({x, graph.begin(x)});
    };
    for (int32_t s = 2; s < codes; ++s) {
        if (index[s] != -1) continue;
        open(s);
        while (!frames.empty()) {
            const int32_t x = frames.back().x;
            int32_t next = -1;
            // The cursor lives in the frame, so when a child has finished, the scan of x resumes
            // behind that child instead of starting over.
            for (int32_t y; (y = graph.next(frames.back().cursor, x)) >= 0;) {
                if (index[y] == -1) {
                    next = y;
                    break;
                }
                // Nodes that have left the stack belong to closed components and must not lower
                // low[x], or separate components would be merged.
                if (on_stack[y] && index[y] < low[x]) low[x] = index[y];
            }
            if (next != -1) {
                open(next);
                continue;
            }
            // Nothing in the subtree of x reaches an older open node, so x and everything above it
            // on the stack form one component.
            if (low[x] == index[x]) {
                int32_t y;
                do {
                    y = stack.back();
                    stack.pop_back();
                    on_stack[y] = 0;
                    member(y);
                } while (y != x);
                closed();
            }
            frames.pop_back();
            // Hands the child's result to its parent, since the resumed scan does not look at that
            // child again. If the child closed its own component, its low is larger than the
            // parent's and nothing changes.
            if (!frames.empty()) {
                const int32_t p = frames.back().x;
                if (low[x] < low[p]) low[p] = low[x];
            }
        }
    }
}

}  // namespace

// Components are numbered as they close, so a literal's successors have the same number or a
// smaller one. Codes 0 and 1 keep -1.
std::vector<int32_t> strong_components(const Mig& g) {
    const int32_t codes = 2 * g.n + 2;
    std::vector<int32_t> comp(codes, -1);
    int32_t components = 0;
    ClauseGraph graph{g, true};
    tarjan(codes, graph, [&](int32_t y) { comp[y] = components; }, [&] { ++components; });
    return comp;
}

// First numbers the components and groups their literals, then collects the edges between
// components. The second step needs comp complete, because it looks up the component of every
// successor.
ReachIndex::ReachIndex(const Mig& g) {
    const int32_t codes = 2 * g.n + 2;
    const int32_t* occ = g.occurs.data();
    const int32_t* ostart = g.occurs_start.data();
    const int32_t* lits = g.lits.data();
    const int32_t* cstart = g.clause_start.data();

    // Components come out sinks first.
    comp.assign(codes, -1);
    int32_t components = 0;
    std::vector<int32_t> order;  // codes grouped by component, in component order
    order.reserve(codes);
    // With this leading 0 and one entry per closed component, the members of component c lie from
    // member_start[c] up to member_start[c + 1].
    member_start.push_back(0);
    ClauseGraph graph{g, false};
    tarjan(
        codes, graph,
        [&](int32_t y) {
            comp[y] = components;
            order.push_back(y);
        },
        [&] {
            ++components;
            member_start.push_back(static_cast<int32_t>(order.size()));
        });
    edges = graph.edges;
    members.assign(order.begin(), order.end());

    // Condensation: distinct successor components of each component.
    std::vector<int32_t> seen(components, -1);
    succ_start.push_back(0);
    for (int32_t cc = 0; cc < components; ++cc) {
        // Marking the component as seen by itself keeps edges inside it out of succ.
        seen[cc] = cc;
        for (int32_t i = member_start[cc]; i < member_start[cc + 1]; ++i) {
            const int32_t x = order[i];
            // Literal x leads to the other literals of each clause that contains its negation.
            // With the clause (-1 2 3), literal 1 leads to 2 and 3.
            for (int32_t k = ostart[x ^ 1]; k < ostart[(x ^ 1) + 1]; ++k) {
                const int32_t c = occ[k];
                for (int32_t j = cstart[c]; j < cstart[c + 1]; ++j) {
                    const int32_t y = Mig::code(lits[j]);
                    if (y == (x ^ 1)) continue;
                    const int32_t d = comp[y];
                    if (seen[d] != cc) {
                        seen[d] = cc;
                        succ.push_back(d);
                    }
                }
            }
        }
        succ_start.push_back(static_cast<int32_t>(succ.size()));
    }
}

// All stamps begin at 0, a value that next_stamp never leaves as the current one. The marks per
// component are sized in indexed_reach, as their number depends on the index.
MigScratch::MigScratch(const Mig& g)
    : mig(g),
      vars(static_cast<size_t>(g.n) + 1),
      clause_stamp(g.num_clauses(), 0),
      clause_open(g.num_clauses(), 0),
      clause_sat(g.num_clauses(), 0),
      lit_stamp(2 * static_cast<size_t>(g.n) + 2, 0),
      reach_stamp(g.num_clauses(), 0),
      reach_entry(g.num_clauses(), 0) {}

// Forgets all marks of the previous run in constant time by moving to a new number. When the
// counter wraps to 0, the arrays are really cleared, since old marks could otherwise match a
// reused number. Probes are disabled because the assignment they extend is gone.
void MigScratch::next_stamp() {
    probes_ready = false;
    if (++stamp == 0) {
        for (VarMark& x : vars) x.stamp = 0;
        std::fill(clause_stamp.begin(), clause_stamp.end(), 0);
        std::fill(lit_stamp.begin(), lit_stamp.end(), 0);
        std::fill(reach_stamp.begin(), reach_stamp.end(), 0);
        std::fill(comp_stamp.begin(), comp_stamp.end(), 0);
        stamp = 1;
    }
}

// The reach ignores the propagated assignment and is computed even after a conflict. The return
// value is the number of reached literals, including a itself.
int32_t MigScratch::run(int32_t a, MigJob& job) {
    next_stamp();
    job.assumption = a;
    job.propagated.clear();
    job.reach.clear();
    job.conflict = !propagate(a, job.propagated);
    return weak_reach(a, job.reach);
}

// Shrinks the member lists in place but leaves components and their edges alone, so a walk still
// passes through components that have become empty. Variables beyond the end of keep are removed.
void ReachIndex::restrict_members(const std::vector<uint8_t>& keep) {
    size_t kept = 0;
    int32_t begin = 0;
    for (int32_t c = 0; c < num_components(); ++c) {
        // The old end must be read before it is overwritten below; begin carries the old start,
        // because member_start[c] already holds the compacted one. With starts 0, 2, 5 and one
        // literal kept in each component, they become 0, 1, 2.
        const int32_t end = member_start[c + 1];
        for (int32_t i = begin; i < end; ++i) {
            const size_t v = static_cast<size_t>(members[i] >> 1);
            if (v < keep.size() && keep[v]) members[kept++] = members[i];
        }
        begin = end;
        member_start[c + 1] = static_cast<int32_t>(kept);
    }
    members.resize(kept);
    members.shrink_to_fit();
}

// Like run, but the reach is delivered as bits in reach_bits and the list in job.reach stays
// empty.
int32_t MigScratch::run_indexed(int32_t a, MigJob& job, const ReachIndex& index) {
    next_stamp();
    job.assumption = a;
    job.propagated.clear();
    job.reach.clear();
    job.conflict = !propagate(a, job.propagated);
    return indexed_reach(a, job, index);
}

int32_t MigScratch::indexed_reach(int32_t a, MigJob& job, const ReachIndex& index) {
    // Zero never equals the current stamp, so freshly sized marks read as unvisited.
    if (comp_stamp.size() != static_cast<size_t>(index.num_components()))
        comp_stamp.assign(index.num_components(), 0);
    const int32_t* member_start = index.member_start.data();
    const int32_t* members = index.members.data();
    const int32_t* succ_start = index.succ_start.data();
    const int32_t* succ = index.succ.data();
    const int32_t start = index.comp[Mig::code(a)];
    comp_stamp[start] = stamp;
    comp_queue.clear();
    comp_queue.push_back(start);
    size_t reached = 0;
    for (size_t q = 0; q < comp_queue.size(); ++q) {
        const int32_t c = comp_queue[q];
        reached += static_cast<size_t>(member_start[c + 1] - member_start[c]);
        visits += static_cast<uint64_t>(succ_start[c + 1] - succ_start[c]);
        for (int32_t k = succ_start[c]; k < succ_start[c + 1]; ++k) {
            const int32_t d = succ[k];
            // Components are marked when queued, not when taken out, so each enters the queue once
            // and its members are counted once.
            if (comp_stamp[d] == stamp) continue;
            comp_stamp[d] = stamp;
            comp_queue.push_back(d);
        }
    }

    std::vector<uint64_t>& bits = job.reach_bits;
    std::vector<int32_t>& words = job.reach_words;
    // Clears just the words that the job's previous run listed, which is why reach_words must name
    // every word that may be nonzero. This comes before the resize, while the old positions are
    // still in range.
    for (int32_t k : words) bits[static_cast<size_t>(k)] = 0;
    words.clear();
    // Rounds up to whole words: 100 variables give 202 codes and thus 4 words.
    const size_t all_words = (2 * static_cast<size_t>(mig.n) + 2 + 63) / 64;
    bits.resize(all_words, 0);
    uint64_t* b = bits.data();
    // A reach that fills a good part of the words is set without looking and then read whole;
    // a small one keeps the list of words it touched, so that a job on a huge formula costs
    // what its reach holds.
    const bool dense = 8 * reached >= all_words;
    // The assumed literal gets its bit separately, because restrict_members may have removed it
    // from its component.
    const auto code_a = static_cast<uint32_t>(Mig::code(a));
    b[code_a >> 6] |= uint64_t{1} << (code_a & 63);
    // With 100000 variables there are 3126 words, so a reach of 391 literals or more takes this
    // branch (8 * 391 = 3128).
    if (dense) {
        for (int32_t c : comp_queue) {
            const int32_t end = member_start[c + 1];
            for (int32_t i = member_start[c]; i < end; ++i) {
                const auto code = static_cast<uint32_t>(members[i]);
                b[code >> 6] |= uint64_t{1} << (code & 63);
            }
        }
        words.resize(all_words);
        for (size_t k = 0; k < all_words; ++k) words[k] = static_cast<int32_t>(k);
    } else {
        // Listed by hand: its bit is already set, so the zero test below would never add this
        // word.
        words.push_back(static_cast<int32_t>(code_a >> 6));
        for (int32_t c : comp_queue)
            for (int32_t i = member_start[c]; i < member_start[c + 1]; ++i) {
                const auto code = static_cast<uint32_t>(members[i]);
                // A word is listed only at its first bit; a second entry would make the sum below
                // count its bits twice.
                if (b[code >> 6] == 0) words.push_back(static_cast<int32_t>(code >> 6));
                b[code >> 6] |= uint64_t{1} << (code & 63);
            }
    }
    int32_t count = 0;
    // Counts bits rather than using the member total, which lacks the assumed literal if it was
    // filtered out of the index.
    for (int32_t k : words) count += __builtin_popcountll(b[static_cast<size_t>(k)]);
    return count;
}

// Fails only if the variable already has the opposite value. A literal that already holds succeeds
// without being appended, so the list receives each variable once and can serve both as work queue
// and as undo record.
bool MigScratch::assign(int32_t l, std::vector<int32_t>& list) {
    const int32_t v = std::abs(l);
    if (vars[v].stamp == stamp) return (vars[v].value > 0) == (l > 0);
    vars[v].stamp = stamp;
    vars[v].value = l > 0 ? 1 : -1;
    list.push_back(l);
    return true;
}

// Sets up a clause's counters when a run first touches it, so a run pays only for the clauses it
// meets.
inline void MigScratch::init_clause(int32_t c) {
    if (clause_stamp[c] != stamp) {
        clause_stamp[c] = stamp;
        clause_open[c] = mig.clause_start[c + 1] - mig.clause_start[c];
        clause_sat[c] = 0;
    }
}

// Treats the list as a queue: forced literals are appended and handled in turn. Returns false at
// the first conflict, leaving the literals assigned so far in the list.
bool MigScratch::propagate_from(std::vector<int32_t>& list, size_t from) {
    const int32_t* occ = mig.occurs.data();
    const int32_t* start = mig.occurs_start.data();
    const int32_t* lits = mig.lits.data();
    const int32_t* cstart = mig.clause_start.data();
    for (size_t i = from; i < list.size(); ++i) {
        const int32_t b = list[i];
        const int32_t cb = Mig::code(b);
        for (int32_t k = start[cb]; k < start[cb + 1]; ++k) {
            const int32_t c = occ[k];
            if (clause_stamp[c] == stamp && clause_sat[c]) continue;
            init_clause(c);
            clause_sat[c] = 1;
        }
        const int32_t nb = cb ^ 1;
        for (int32_t k = start[nb]; k < start[nb + 1]; ++k) {
            const int32_t c = occ[k];
            ++visits;
            if (clause_stamp[c] == stamp && clause_sat[c]) continue;
            init_clause(c);
            // clause_open drops by one for each literal handled as false, so a clause of three is
            // scanned only when it goes from 3 over 2 to 1. At most one literal can then be
            // unassigned. The values still have to be read, as that last literal may be assigned
            // but waiting in the queue.
            if (--clause_open[c] > 1) continue;
            int32_t unit = 0;
            bool sat = false;
            for (int32_t j = cstart[c]; j < cstart[c + 1]; ++j) {
                const int32_t e = lits[j];
                const int32_t w = std::abs(e);
                if (vars[w].stamp == stamp) {
                    if ((vars[w].value > 0) == (e > 0)) {
                        sat = true;
                        break;
                    }
                } else {
                    unit = e;
                }
            }
            if (sat) {
                clause_sat[c] = 1;
                continue;
            }
            // With no true and no unassigned literal left, the clause is violated.
            if (unit == 0 || !assign(unit, list)) return false;
        }
    }
    return true;
}

bool MigScratch::propagate(int32_t a, std::vector<int32_t>& list) {
    const size_t first = list.size();
    if (!assign(a, list)) return false;
    if (!propagate_from(list, first)) return false;
    // On success the assumption is taken out and only its consequences remain; after a conflict it
    // stays at the front of what was collected.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(first));
    return true;
}

// Probing uses its own two-watched-literal propagation: a probe then costs only the clauses
// whose watches it falsifies. Watches survive between probes and runs; after a new run the
// run's false literals are walked once so that no clause watches a false literal needlessly.
void MigScratch::init_watches() {
    const int32_t m = mig.num_clauses();
    const size_t codes = 2 * static_cast<size_t>(mig.n) + 2;
    watches.assign(codes, {});
    watch.assign(2 * static_cast<size_t>(m), 0);
    // Two-literal clauses need no watches: when one literal turns false the other holds.
    binary_start.assign(codes + 1, 0);
    for (int32_t c = 0; c < m; ++c) {
        const int32_t b = mig.clause_start[c];
        if (mig.clause_start[c + 1] - b != 2) continue;
        // Each literal of a pair is filed with its partner: for (1 -2), the group of 1 holds -2
        // and the group of -2 holds 1.
        ++binary_start[Mig::code(mig.lits[b]) + 1];
        ++binary_start[Mig::code(mig.lits[b + 1]) + 1];
    }
    for (size_t i = 1; i <= codes; ++i) binary_start[i] += binary_start[i - 1];
    binary_other.resize(static_cast<size_t>(binary_start[codes]));
    std::vector<int32_t> fill(binary_start.begin(), binary_start.end() - 1);
    for (int32_t c = 0; c < m; ++c) {
        const int32_t b = mig.clause_start[c];
        if (mig.clause_start[c + 1] - b != 2) continue;
        binary_other[fill[Mig::code(mig.lits[b])]++] = mig.lits[b + 1];
        binary_other[fill[Mig::code(mig.lits[b + 1])]++] = mig.lits[b];
    }
    for (int32_t c = 0; c < m; ++c) {
        const int32_t b = mig.clause_start[c];
        // Units never become unit by a probe; two-literal clauses are in binary_other.
        if (mig.clause_start[c + 1] - b < 3) continue;
        // watch holds the two watched literals of clause c at 2 * c and 2 * c + 1, and the clause
        // must be listed in watches under exactly these two.
        watch[2 * c] = mig.lits[b];
        watch[2 * c + 1] = mig.lits[b + 1];
        watches[Mig::code(mig.lits[b])].push_back(c);
        watches[Mig::code(mig.lits[b + 1])].push_back(c);
    }
    watches_ready = true;
}

// Extends the current assignment by everything the trail forces from position from on; false means
// conflict. The caller undoes the assignments, but watches can stay where they moved: clearing
// values never makes a literal false.
bool MigScratch::propagate_watched(std::vector<int32_t>& trail, std::size_t from) {
    const int32_t* lits = mig.lits.data();
    const int32_t* cstart = mig.clause_start.data();
    auto value = [&](int32_t l) -> int {
        const int32_t v = std::abs(l);
        if (vars[v].stamp != stamp) return 0;
        return (vars[v].value > 0) == (l > 0) ? 1 : -1;
    };
    for (std::size_t i = from; i < trail.size(); ++i) {
        const int32_t falsified = -trail[i];
        const int32_t fc = Mig::code(falsified);
        for (int32_t k = binary_start[fc]; k < binary_start[fc + 1]; ++k) {
            ++visits;
            const int32_t other = binary_other[k];
            const int v = value(other);
            if (v > 0) continue;
            if (v < 0 || !assign(other, trail)) return false;
        }
        // This reference stays valid while clauses move to other lists, because a replacement is
        // never the falsified literal and so never appends to this same list.
        std::vector<int32_t>& ws = watches[fc];
        std::size_t keep = 0, j = 0;
        bool conflict = false;
        for (; j < ws.size(); ++j) {
            const int32_t c = ws[j];
            ++visits;
            int32_t* w = &watch[2 * c];
            // Puts the falsified literal in slot 1, so that w[0] is the other watch and w[1] the
            // one to replace.
            if (w[0] == falsified) std::swap(w[0], w[1]);
            const int32_t other = w[0];
            if (value(other) > 0) {
                ws[keep++] = c;
                continue;
            }
            int32_t replacement = 0;
            for (int32_t k = cstart[c]; k < cstart[c + 1]; ++k) {
                const int32_t e = lits[k];
                // A true literal is as good as an unassigned one here; only a false one cannot
                // take over the watch.
                if (e != other && e != falsified && value(e) >= 0) {
                    replacement = e;
                    break;
                }
            }
            if (replacement != 0) {
                w[1] = replacement;
                watches[Mig::code(replacement)].push_back(c);
                continue;
            }
            // No replacement exists, so the clause keeps both watches, and its other watched
            // literal must hold or the clause is violated.
            ws[keep++] = c;
            if (value(other) < 0 || !assign(other, trail)) {
                conflict = true;
                ++j;
                break;
            }
        }
        // After a conflict the clauses not yet looked at are moved down as well; dropping them
        // would lose their watches for later probes.
        for (; j < ws.size(); ++j) ws[keep++] = ws[j];
        ws.resize(keep);
        if (conflict) return false;
    }
    return true;
}

// Must be given the job that this scratch ran last, since the trail is checked against the
// assignment still in place. Returns false for an assumption of 0, on a conflict, or if
// propagation adds a literal, and probing then stays off.
bool MigScratch::begin_probes(const MigJob& job) {
    if (!watches_ready) init_watches();
    probe_trail.clear();
    probe_trail.push_back(job.assumption);
    probe_trail.insert(probe_trail.end(), job.propagated.begin(), job.propagated.end());
    const std::size_t base = probe_trail.size();
    // The run's assignment is closed under propagation, so this only moves watches.
    const bool ok = probe_trail.front() != 0 && propagate_watched(probe_trail, 0) &&
                    probe_trail.size() == base;
    // Takes back only what was added beyond the run's own literals; a stamp of 0 makes a variable
    // unassigned.
    for (std::size_t i = base; i < probe_trail.size(); ++i)
        vars[std::abs(probe_trail[i])].stamp = 0;
    probes_ready = ok;
    return ok;
}

// Tries l on top of the run's assignment and then restores that assignment. A literal already
// false conflicts at once, while one already true adds nothing. Without a successful begin_probes
// the answer is false, which then says nothing about l.
bool MigScratch::probe_conflict(int32_t l) {
    if (!probes_ready) return false;
    probe_trail.clear();
    const bool conflict = !assign(l, probe_trail) || !propagate_watched(probe_trail, 0);
    for (int32_t x : probe_trail) vars[std::abs(x)].stamp = 0;
    return conflict;
}

// Scans each clause at most once, however many of its literals lead into it. Take (1 2 3):
// reaching -1 enters through 1, adds 2 and 3 and remembers 1. If -2 is reached later, only 1 can
// still be new. After that the entry is 0, and reaching -3 adds nothing.
int32_t MigScratch::weak_reach(int32_t a, std::vector<int32_t>& list) {
    const size_t first = list.size();
    list.push_back(a);
    lit_stamp[Mig::code(a)] = stamp;
    const int32_t* occ = mig.occurs.data();
    const int32_t* start = mig.occurs_start.data();
    const int32_t* lits = mig.lits.data();
    const int32_t* cstart = mig.clause_start.data();
    auto reach = [&](int32_t e) {
        uint32_t& s = lit_stamp[Mig::code(e)];
        if (s != stamp) {
            s = stamp;
            list.push_back(e);
        }
    };
    for (size_t i = first; i < list.size(); ++i) {
        const int32_t x = list[i];
        const int32_t nx = Mig::code(x) ^ 1;
        for (int32_t k = start[nx]; k < start[nx + 1]; ++k) {
            const int32_t c = occ[k];
            ++visits;
            if (reach_stamp[c] != stamp) {
                reach_stamp[c] = stamp;
                reach_entry[c] = -x;
                for (int32_t j = cstart[c]; j < cstart[c + 1]; ++j)
                    if (lits[j] != -x) reach(lits[j]);
            } else {
                // Every literal but the first entry's was reached already.
                const int32_t entry = reach_entry[c];
                if (entry != 0 && entry != -x) reach(entry);
                reach_entry[c] = 0;
            }
        }
    }
    return static_cast<int32_t>(list.size() - first);
}

}  // namespace graphwright
