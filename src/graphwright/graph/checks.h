// Consistency checks: the laws every correct set of graphs obeys.
#pragma once

#include <string>
#include <vector>

#include "graphwright/graph/graph_algorithms.h"
#include "graphwright/json.h"
#include "graphwright/writers.h"

namespace graphwright {

struct CheckInput {
    std::vector<std::string> names;
    Links requires_;
    Links excludes;
    bool excludes_from_arcs = false;
    bool has_atleastone = false;
    Links atleastone;
    bool has_implied = false;
    Links implied;
    bool fixed_dropped = false;
    std::vector<ListedNode> core;
    std::vector<ListedNode> dead;
    double max_matrix_memory_gb = 2.0;
    int32_t threads = 1;  // a second one checks half of a large graph
    bool give_back = true;  // else requires and excludes may come back empty
    // Bit rows of requires and excludes that the caller holds, set from lists in row order
    // (BitMatrix::set_in_row_order): given both, the checks read neither list.
    const BitMatrix* requires_rows = nullptr;
    const BitMatrix* excludes_rows = nullptr;
};

// Whether the checks of n vertices hold their relations as bit rows.
inline bool checks_fit_bit_rows(int32_t n, double max_matrix_memory_gb) {
    return 1e9 * max_matrix_memory_gb >= BitMatrix::bytes_for(n) * 3;
}

// With bit rows, the requires and excludes lists may be let go while the checks run; they are
// given back in the same order unless `give_back` is off.
Json run_checks(CheckInput& input);

}  // namespace graphwright
