/*
 * Answers whether one option requires or excludes another in a finished run, and shows the chain
 * of options behind it. The links are read from the output files and their vertices grouped into
 * atomic sets, and the minimal form is computed anew from them. Whether the fact holds is looked
 * up in the full graphs, while the reasons come from paths in the much smaller skeleton between
 * sets. Vertices and sets are numbered separately, so each id must be used with the graph of its
 * own kind.
 */
#include <algorithm>
#include <utility>

#include "graphwright/commands/commands.h"
#include "graphwright/graph/minimal.h"
#include "graphwright/readers.h"

namespace graphwright {

namespace {

// The dense skeleton method may use this much; larger models fall back to the sparse one.
constexpr double kExplainMatrixMemoryGb = 2.0;

bool listed(const std::vector<ListedNode>& nodes, const std::string& name) {
    for (const ListedNode& node : nodes) {
        if (node.name == name) return true;
    }
    return false;
}

// Expects a name that is not a vertex and adds the reason when the run lists it as core or dead;
// the dead note replaces the core note if both apply.
std::string not_a_vertex(const OutputSet& set, const std::string& name) {
    std::string note;
    if (listed(set.core, name)) note = " It is a core option (always selected).";
    if (listed(set.dead, name)) note = " It is a dead option (never selected).";
    return "'" + name + "' is not a vertex of " + set.prefix + "." + note +
           " The vertex names are listed in " + set.prefix + "__requires.net.";
}

}  // namespace

// `order` serves as both the queue and the result. Sets are marked when they are queued, not when
// they are visited, so a set with several predecessors enters once and cycles end.
std::vector<std::int32_t> reachable_sets(const Csr& s, std::int32_t m, std::int32_t set) {
    std::vector<char> seen(static_cast<std::size_t>(m), 0);
    std::vector<std::int32_t> order{set};
    seen[static_cast<std::size_t>(set)] = 1;
    // Indexed on purpose: push_back inside the loop can move the vector's storage, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (const std::int32_t* t = s.row_begin(order[i]); t != s.row_end(order[i]); ++t) {
            if (seen[static_cast<std::size_t>(*t)]) continue;
            seen[static_cast<std::size_t>(*t)] = 1;
            order.push_back(*t);
        }
    }
    // explain_relation runs a binary search on the result, which needs ascending order.
    std::sort(order.begin(), order.end());
    return order;
}

std::vector<std::int32_t> shortest_path(const Csr& s, std::int32_t from, std::int32_t to) {
    if (from == to) return {from};
    // Also serves as the visited mark: -1 means not reached yet, and `from` is its own parent so
    // that the search does not enter it again.
    std::vector<std::int32_t> parent(static_cast<std::size_t>(s.n), -1);
    parent[static_cast<std::size_t>(from)] = from;
    std::vector<std::int32_t> queue{from};
    bool found = false;
    for (std::size_t i = 0; i < queue.size() && !found; ++i) {
        for (const std::int32_t* t = s.row_begin(queue[i]); t != s.row_end(queue[i]); ++t) {
            if (parent[static_cast<std::size_t>(*t)] >= 0) continue;
            parent[static_cast<std::size_t>(*t)] = queue[i];
            if (*t == to) {
                found = true;
                break;
            }
            queue.push_back(*t);
        }
    }
    if (!found) return {};
    // The parents lead backwards, so the path is collected from the end and reversed. For 0 -> 2
    // -> 5 the walk gives {5, 2, 0} and the result is {0, 2, 5}.
    std::vector<std::int32_t> path{to};
    for (std::int32_t at = to; at != from;) {
        at = parent[static_cast<std::size_t>(at)];
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// `path` must start with the set that holds `v`. If B lies in the set {A, B} and the path goes on
// to the set of C, the chain is "B (≡ A)", "C". An empty path gives the name of `v` alone.
std::vector<std::string> chain_names(const std::vector<std::string>& names, const AtomicSets& sets,
                                     std::int32_t v, const std::vector<std::int32_t>& path) {
    std::vector<std::string> chain{names[static_cast<std::size_t>(v)]};
    if (path.empty()) return chain;
    auto representative = [&](std::int32_t set) -> const std::string& {
        return names[static_cast<std::size_t>(sets.sets[static_cast<std::size_t>(set)].front())];
    };
    const std::string& first = representative(path.front());
    if (first != chain.front()) chain.front() += " (\xE2\x89\xA1 " + first + ")";
    for (std::size_t i = 1; i < path.size(); ++i) chain.push_back(representative(path[i]));
    return chain;
}

Json explain_relation(const std::string& prefix, ExplainKind kind, const std::string& a,
                      const std::string& b, AnalysisStatus& status) {
    OutputSet set;
    std::string error;
    if (!read_output_set(prefix, set, error)) {
        status.code = ExitCode::Input;
        status.message = error;
        return Json();
    }
    const std::int32_t ida = set.id_of(a);
    // `b` is looked up only after `a` was found, so the message names the first of the two that is
    // missing. Ids count from 1, and 0 stands for no vertex.
    const std::int32_t idb = ida != 0 ? set.id_of(b) : 0;
    if (ida == 0 || idb == 0) {
        status.code = ExitCode::Input;
        status.message = not_a_vertex(set, ida == 0 ? a : b);
        return Json();
    }

    const std::int32_t n = static_cast<std::int32_t>(set.names.size());
    const std::int32_t va = ida - 1, vb = idb - 1;
    const Csr r = Csr::from_links(n, set.requires, false);
    const AtomicSets sets = strongly_connected_components(r);
    const std::int32_t m = static_cast<std::int32_t>(sets.sets.size());
    const MinimalForm minimal =
        compute_minimal(n, sets, set.requires, set.excludes,
                        set.has_atleastone ? &set.atleastone : nullptr, kExplainMatrixMemoryGb);
    const Csr s = Csr::from_links(m, minimal.skeleton, false);
    const std::int32_t sa = sets.set_of[static_cast<std::size_t>(va)];
    const std::int32_t sb = sets.set_of[static_cast<std::size_t>(vb)];

    Json result = Json::object();
    result["kind"] = kind == ExplainKind::Requires ? "requires" : "conflict";
    result["a"] = a;
    result["b"] = b;
    const Csr x = Csr::from_links(n, set.excludes, true);

    if (kind == ExplainKind::Requires) {
        // Members of one atomic set require each other, so no link has to be looked up for them. A
        // relation that does not hold is an answer, not a failure: the result then carries only
        // "holds" as false and no reasons.
        const bool holds = sa == sb || r.has(va, vb);
        result["holds"] = holds;
        if (!holds) return result;
        result["same_atomic_set"] = sa == sb;
        if (sa != sb) {
            result["in_skeleton"] = s.has(sa, sb);
            result["chain"] = Json::array_of(chain_names(set.names, sets, va, shortest_path(s, sa, sb)));
        }
        if (set.has_atleastone) {
            const Csr l = Csr::from_links(n, set.atleastone, true);
            std::vector<std::string> via;
            // Collects each option t that `a` excludes and that forms an at-least-one pair with
            // `b`: selecting `a` rules out t, and then `b` must be selected.
            for (const std::int32_t* t = x.row_begin(va); t != x.row_end(va); ++t) {
                if (l.has(*t, vb)) via.push_back(set.names[static_cast<std::size_t>(*t)]);
            }
            result["via_atleastone"] = Json::array_of(via);
        }
        return result;
    }

    const bool holds = x.has(va, vb);
    result["holds"] = holds;
    if (!holds) return result;
    const Csr p = Csr::from_links(m, minimal.primitive_conflicts, true);
    result["primitive"] = p.has(sa, sb);

    // A conflict is inherited along requires: if `a` needs P, `b` needs Q, and P and Q exclude
    // each other, then `a` and `b` cannot be selected together. Each primitive conflict between
    // the two reachable groups is thus an origin. Both groups include their starting set, so a
    // primitive conflict between `a` and `b` themselves is found too.
    const std::vector<std::int32_t> from_a = reachable_sets(s, m, sa);
    const std::vector<std::int32_t> from_b = reachable_sets(s, m, sb);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (std::int32_t xs : from_a) {
        for (const std::int32_t* y = p.row_begin(xs); y != p.row_end(xs); ++y) {
            if (std::binary_search(from_b.begin(), from_b.end(), *y)) pairs.emplace_back(xs, *y);
        }
    }
    std::sort(pairs.begin(), pairs.end());

    auto representative = [&](std::int32_t s_) {
        return set.names[static_cast<std::size_t>(sets.sets[static_cast<std::size_t>(s_)].front())];
    };
    Json& origins = result["origins"];
    origins = Json::array();
    for (const auto& pair : pairs) {
        Json origin = Json::object();
        origin["conflict"] = Json::array_of({representative(pair.first), representative(pair.second)});
        // Both ends of the pair were reached from the sets of `a` and `b`, so neither path is
        // empty.
        origin["chain_a"] = Json::array_of(chain_names(set.names, sets, va, shortest_path(s, sa, pair.first)));
        origin["chain_b"] = Json::array_of(chain_names(set.names, sets, vb, shortest_path(s, sb, pair.second)));
        origins.push(std::move(origin));
    }
    return result;
}

Json explain(const std::string& prefix, const std::string& a, const std::string& b,
             const std::string& kind, int& exit_code, std::string& message) {
    return run_report_command(
        [&] { return "explain '" + a + "' and '" + b + "' in '" + prefix + "'"; }, exit_code, message,
        [&](AnalysisStatus& status) {
            ExplainKind which;
            if (kind == "conflict") {
                which = ExplainKind::Conflict;
            } else if (kind == "requires") {
                which = ExplainKind::Requires;
            } else {
                // An unknown kind is refused as a usage error before any file is read.
                status.code = ExitCode::Usage;
                status.message = "unknown kind '" + kind + "' for explain. Give \"conflict\" or \"requires\".";
                return Json();
            }
            return explain_relation(prefix, which, a, b, status);
        });
}

}  // namespace graphwright
