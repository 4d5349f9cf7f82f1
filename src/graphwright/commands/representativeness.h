// How much the graphs leave out: the projected model count of the formula against the count
// of the vertex choices that the graphs alone allow, both from an external model counter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphwright/dimacs.h"
#include "graphwright/writers.h"

namespace graphwright {

struct Representativeness {
    std::string configurations;  // decimal digits, any length
    std::string graph_choices;   // decimal digits, any length
    double share = 0;            // configurations / graph_choices
    std::vector<std::string> files;  // CNF files written, in order
};

// Where the not-found message sends users for the counter's programs.
extern const char* const kModelCounterReleasePage;

// Writes "<prefix>__count_graphs.cnf" and "<prefix>__count_formula.cnf", counts both with
// `counter` (each run stopped after `timeout_seconds`) and fills `result`. `vertex_variables[i - 1]` is the formula variable of vertex i
// (0 for none); the relations and the ids of `core`/`dead` are 1-based vertex numbers.
// False with one message in `error`; files already written stay listed in `result.files`.
bool measure_representativeness(const DimacsFormula& formula,
                                const std::vector<int32_t>& vertex_variables,
                                const std::vector<ListedNode>& core,
                                const std::vector<ListedNode>& dead,
                                const std::vector<Link>& requires_,
                                const std::vector<Link>& excludes,
                                const std::vector<Link>& atleastone, const std::string& prefix,
                                const std::string& counter, double timeout_seconds,
                                Representativeness& result,
                                std::string& error);

// a / b for two decimal strings of any length: 0 when a is 0, infinity when b is 0.
double decimal_ratio(const std::string& a, const std::string& b);

// Runs `counter` with `cnf_path` as its only argument (no shell involved, no descriptor of
// ours inherited) and returns the count it printed; empty on failure, with the message in
// `error`. A counter still running after `timeout_seconds`, or printing far more than a
// counter does, is killed and fails.
std::string run_model_counter(const std::string& counter, const std::string& cnf_path,
                              double timeout_seconds, std::string& error);

}  // namespace graphwright
