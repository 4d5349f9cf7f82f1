// The output commands over the files of earlier runs: check and expand, explain, and diff.
// The guarded entry points (check, expand, explain, diff, read_renames) are declared in
// graphwright/api.h; these are the bodies and the helpers behind them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphwright/api.h"
#include "graphwright/graph/graph_algorithms.h"
#include "graphwright/json.h"

namespace graphwright {

// Checks the graphs of `prefix` against the laws of requires and excludes. The report's
// "passed" is false also when the readers found inconsistencies between the files.
Json check_outputs(const std::string& prefix, double max_matrix_memory_gb, AnalysisStatus& status);

// Rebuilds "__requires.net", "__excludes.net" and (when its primitive form exists)
// "__atleastone.net" from the minimal form and the atomic sets of `prefix`, into `output_dir`
// (the prefix's own directory when empty).
Json expand_outputs(const std::string& prefix, const std::string& output_dir, AnalysisStatus& status);

enum class ExplainKind : std::int32_t { Conflict = 0, Requires = 1 };

// Whether `a` requires `b` (or the two exclude each other) in the run of `prefix`, and why.
// `status` is touched only on failure.
Json explain_relation(const std::string& prefix, ExplainKind kind, const std::string& a,
                      const std::string& b, AnalysisStatus& status);

enum class WhyKind : std::int32_t { Requires = 0, Conflict = 1, Dead = 2, Core = 3 };

// A minimal set of the clauses of the run's model that forces the fact, each with its source,
// or a configuration that contradicts it. `status` is touched only on failure.
Json explain_why(const std::string& prefix, WhyKind kind, const std::string& a, const std::string& b,
                 double seconds, AnalysisStatus& status);

// Sets reachable from `set` in the skeleton `s` of `m` sets, `set` included, ascending.
std::vector<std::int32_t> reachable_sets(const Csr& s, std::int32_t m, std::int32_t set);
// Breadth-first path from `from` to `to`, both included; ties go to the smaller set.
// Empty when `to` cannot be reached.
std::vector<std::int32_t> shortest_path(const Csr& s, std::int32_t from, std::int32_t to);
// Names along `path` (sets), starting with vertex `v` itself; the representative of the
// first set is shown after "≡" when it is another option.
std::vector<std::string> chain_names(const std::vector<std::string>& names, const AtomicSets& sets,
                                     std::int32_t v, const std::vector<std::int32_t>& path);

// Compares two runs; writes "<base>__diff_states.csv", one "<base>__diff_<graph>.csv" per
// compared graph and "<base>__diff_summary.json", with <base> = output_dir (or ".") + "/" +
// old file name + "__to__" + new file name. Returns the summary plus "report", or Null.
Json diff_outputs(const std::string& old_prefix, const std::string& new_prefix,
                  const Renames& renames, const std::string& output_dir, AnalysisStatus& status);

// Creates `dir` with its missing parents; false with the message for the user.
bool create_output_dir(const std::string& dir, std::string& error);
// Last component of a path ("out/model" -> "model").
std::string last_component(const std::string& path);

}  // namespace graphwright
