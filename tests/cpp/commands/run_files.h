// Test helpers: the files of a generate run, derived by enumerating every assignment of a small
// formula, so that the commands are checked against relations known to be right.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "graphwright/graph/graph_algorithms.h"
#include "graphwright/graph/minimal.h"
#include "graphwright/writers.h"

namespace cmdtest {

using graphwright::Link;
using graphwright::Links;

// Owns a new directory for as long as the object lives, so tests need no cleanup of their own.
class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "corvane-commands-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs a writable string. On failure the path
        // is left empty.
        path_ = mkdtemp(&pattern[0]) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        // An empty path means that nothing was created. The overload with an error code keeps a
        // failed removal from throwing out of the destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same directory a second time, possibly while the original is still
    // in use.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Gives a string instead of a filesystem path, so that suffixes such as "__core.txt" can be
    // added with +.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Binary mode keeps line endings as they are in the file. A file that cannot be opened reads as
// empty text.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream closes on return, so the text can be read back at once.
inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A formula over variables 1..names.size() (index 0 of `names` unused) and its relations.
struct Truth {
    std::vector<std::string> var_names;  // [v] = name of variable v
    std::vector<int> status;             // [v]: 1 core, -1 dead, 0 free
    std::vector<int> vertex_var;         // vertex i (0-based) -> variable
    std::vector<std::string> names;      // vertex names
    // requires_ is the full relation, not a reduced one: in the sample, a -> c stands beside a ->
    // b and b -> c. Options that always go together appear as two pairs, (4, 5) and (5, 4) for d
    // and e.
    Links requires_, excludes, atleastone;  // 1-based vertex pairs; undirected ones low-high

    bool requires(int a, int b) const { return has(requires_, a + 1, b + 1); }
    // Takes 0-based vertices in either order. For e and c, conflict(4, 2) looks up (3, 5), the
    // low-high form in which the pair is stored.
    bool conflict(int a, int b) const {
        return has(excludes, std::min(a, b) + 1, std::max(a, b) + 1);
    }
    static bool has(const Links& links, int a, int b) {
        for (const Link& l : links)
            if (l.first == a && l.second == b) return true;
        return false;
    }
};

inline Truth enumerate(const std::vector<std::string>& var_names,
                       const std::vector<std::vector<int>>& clauses) {
    Truth t;
    t.var_names = var_names;
    const int n = static_cast<int>(var_names.size()) - 1;
    std::vector<std::uint32_t> models;
    // Bit v - 1 is the value of variable v, and n has to stay under 32. The sample has 9
    // variables, so 512 assignments are tried and 10 remain as models.
    for (std::uint32_t bits = 0; bits < (1u << n); ++bits) {
        bool ok = true;
        for (const auto& clause : clauses) {
            bool sat = false;
            for (int lit : clause) {
                const bool on = (bits >> (std::abs(lit) - 1)) & 1u;
                sat = sat || (lit > 0 ? on : !on);
            }
            ok = ok && sat;
        }
        if (ok) models.push_back(bits);
    }
    auto on = [](std::uint32_t m, int v) { return ((m >> (v - 1)) & 1u) != 0; };
    t.status.assign(static_cast<std::size_t>(n) + 1, 0);
    for (int v = 1; v <= n; ++v) {
        bool always = true, never = true;
        for (std::uint32_t m : models) {
            always = always && on(m, v);
            never = never && !on(m, v);
        }
        // Without any model both flags stay true and the test for core comes first, so an
        // unsatisfiable formula yields core variables only and no vertices.
        t.status[v] = always ? 1 : never ? -1 : 0;
        if (t.status[v] == 0) {
            // Vertices are numbered in the order of the variables, with fixed ones skipped. In the
            // sample, root is fixed, so a, variable 2, becomes vertex 0.
            t.vertex_var.push_back(v);
            t.names.push_back(var_names[v]);
        }
    }
    const int k = static_cast<int>(t.vertex_var.size());
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j) {
            if (i == j) continue;
            // Each relation is assumed until a model refutes it: a without b refutes the
            // requirement, both together the exclusion, neither one the at-least-one pair. Since
            // both vertices are free, no relation holds merely because an option is never, or
            // always, selected.
            bool req = true, exc = true, alo = true;
            for (std::uint32_t m : models) {
                const bool a = on(m, t.vertex_var[i]), b = on(m, t.vertex_var[j]);
                req = req && (!a || b);
                exc = exc && !(a && b);
                alo = alo && (a || b);
            }
            if (req) t.requires_.emplace_back(i + 1, j + 1);
            // Symmetric relations are stored once, for i < j, which is the order the lookups rely
            // on.
            if (i < j && exc) t.excludes.emplace_back(i + 1, j + 1);
            if (i < j && alo) t.atleastone.emplace_back(i + 1, j + 1);
        }
    }
    return t;
}

// Writes the files a run with fixed options dropped would leave under `prefix`.
inline void write_run(const std::string& prefix, const Truth& t, bool with_atleastone = true) {
    std::string error;
    graphwright::write_pajek(prefix + "__requires.net", t.names, t.requires_, true, error);
    graphwright::write_pajek(prefix + "__excludes.net", t.names, t.excludes, false, error);
    if (with_atleastone)
        graphwright::write_pajek(prefix + "__atleastone.net", t.names, t.atleastone, false, error);
    std::vector<graphwright::ListedNode> core, dead;
    std::string csv = "dimacs_var,name,output_name,node_id,class,status,decision,rule\n";
    int vertex = 0;
    for (std::size_t v = 1; v < t.var_names.size(); ++v) {
        const int s = t.status[v];
        // Fixed options are listed with id 0, because they are dropped from the graphs and have no
        // vertex number.
        if (s == 1) core.push_back({0, t.var_names[v]});
        if (s == -1) dead.push_back({0, t.var_names[v]});
        // The node id is empty for fixed options and otherwise counts up from 1. It matches the
        // .net files only because enumerate() numbers the vertices in this same order of
        // variables.
        csv += std::to_string(v) + "," + t.var_names[v] + "," + t.var_names[v] + "," +
               (s == 0 ? std::to_string(++vertex) : std::string()) + ",feature," +
               graphwright::status_name(s) + ",KEPT,-\n";
    }
    graphwright::write_node_list(prefix + "__core.txt", core, error);
    graphwright::write_node_list(prefix + "__dead.txt", dead, error);
    write_file(prefix + "__variables.csv", csv);
    write_file(prefix + "__summary.json", "{\"options\": {\"fixed_nodes\": \"drop\"}}\n");

    const int n = static_cast<int>(t.names.size());
    const graphwright::AtomicSets sets =
        graphwright::strongly_connected_components(graphwright::Csr::from_links(n, t.requires_, false));
    std::vector<graphwright::AtomicSetLine> lines;
    std::vector<std::string> set_names;
    for (const auto& members : sets.sets) {
        graphwright::AtomicSetLine line;
        for (int v : members) line.members.push_back(t.names[v]);
        lines.push_back(line);
        // A set goes by the name of its first member. The names must be added in the order of the
        // sets, since the reduced graphs below refer to sets by position.
        set_names.push_back(t.names[members.front()]);
    }
    std::int32_t largest = 0;
    graphwright::write_atomic_sets(prefix + "__atomic.txt", lines, largest, error);
    // Reduces the relations to links between sets, so the skeleton has a -> b and b -> c but not a
    // -> c.
    const graphwright::MinimalForm form = graphwright::compute_minimal(
        n, sets, t.requires_, t.excludes, with_atleastone ? &t.atleastone : nullptr, 2.0);
    graphwright::write_pajek(prefix + "__requires_skeleton.net", set_names, form.skeleton, true, error);
    graphwright::write_pajek(prefix + "__excludes_primitive.net", set_names, form.primitive_conflicts,
                             false, error);
    if (with_atleastone)
        graphwright::write_pajek(prefix + "__atleastone_primitive.net", set_names,
                                 form.primitive_atleastone, false, error);
}

// root is core and x is dead; a -> b -> c; d and e always go together; c excludes d (so a and
// b exclude d and e); one of d and f; e -> g.
inline Truth sample_model() {
    // The position in the first list is the variable number, so {-2, 3} reads "a requires b" and
    // the pair {-5, 6}, {-6, 5} ties d and e together.
    return enumerate({"", "root", "a", "b", "c", "d", "e", "f", "x", "g"},
                     {{1}, {-8}, {-2, 3}, {-3, 4}, {-5, 6}, {-6, 5}, {-4, -5}, {5, 7}, {-6, 9}});
}

}  // namespace cmdtest
