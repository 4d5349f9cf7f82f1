// Readers of the files that an earlier generate run wrote under one output prefix. They accept
// what the writers produce and report, rather than reject, inconsistencies for later checks.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "graphwright/json.h"
#include "graphwright/writers.h"

namespace graphwright {

struct PajekGraph {
    std::vector<std::string> names;   // one per distinct vertex id, ascending id order
    bool directed = false;            // links section was *Arcs
    std::vector<std::pair<std::int32_t, std::int32_t>> links;  // 1-based positions in names, file order
    std::int32_t declared_vertices = 0;
    std::vector<std::int32_t> ids;    // the id of each entry of names
    std::vector<std::string> problems;
};

struct OutputSet {
    std::string prefix;
    std::vector<std::string> names;   // requires-graph vertices; id = position + 1
    std::vector<std::pair<std::int32_t, std::int32_t>> requires;
    std::vector<std::pair<std::int32_t, std::int32_t>> excludes;
    bool excludes_directed = false;
    bool has_atleastone = false;
    std::vector<std::pair<std::int32_t, std::int32_t>> atleastone;
    std::vector<ListedNode> core;
    std::vector<ListedNode> dead;
    bool has_summary = false;
    Json summary;
    std::vector<std::string> problems;

    // 1-based id of the first vertex with this name, 0 if none.
    std::int32_t id_of(const std::string& name) const;
};

bool read_pajek(const std::string& path, PajekGraph& graph, std::string& error);
// The name of a vertex or list line from `position` on; `id` helps split names that hold
// unescaped quotes, -1 when it is not to be used.
std::string parse_quoted_name(const std::string& line, std::size_t position, long long id);
bool read_node_list(const std::string& path, std::vector<ListedNode>& nodes, std::string& error);
// Member names of every line of "<prefix>__atomic.txt" (added merge fields left out).
bool read_atomic_lines(const std::string& prefix, std::vector<std::vector<std::string>>& lines,
                       std::string& error);
bool read_csv(const std::string& path, std::vector<std::vector<std::string>>& rows, std::string& error);
// Output name of every vertex from "<prefix>__variables.csv": names[id - 1] for vertex id
// (the list grows as needed; gaps stay empty).
bool read_node_names(const std::string& prefix, std::vector<std::string>& names, std::string& error);
bool read_output_set(const std::string& prefix, OutputSet& set, std::string& error);

}  // namespace graphwright
