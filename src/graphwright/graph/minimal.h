// The minimal form: the transitive skeleton of requires over atomic sets and the primitive conflicts and
// at-least-one edges; expand_minimal rebuilds the complete graphs from it.
#pragma once

#include <string>

#include "graphwright/graph/graph_algorithms.h"

namespace graphwright {

struct MinimalForm {
    Links skeleton;
    Links primitive_conflicts;
    Links primitive_atleastone;
    bool sparse = false;
};

struct ExpandedGraphs {
    Links requires_;
    Links excludes;
    Links atleastone;
};

// Sets at or above this count always use the sparse skeleton.
constexpr int32_t kDenseSetLimit = 50000;

MinimalForm compute_minimal(int32_t n, const AtomicSets& sets, const Links& requires_, const Links& excludes,
                            const Links* atleastone, double max_matrix_memory_gb);

// The same from the bit rows of requires and of excludes (symmetric) over the vertices, when every
// atomic set is a single vertex and no row holds its own vertex: the rows are those of the sets.
MinimalForm compute_minimal_of_rows(const BitMatrix& requires_, const BitMatrix& excludes, const AtomicSets& sets,
                                    const Links* atleastone);

ExpandedGraphs expand_minimal(int32_t n, const AtomicSets& sets, const Links& skeleton,
                              const Links& primitive_conflicts, const Links* primitive_atleastone);

// Vertex pairs mapped to set pairs (1-based), pairs inside one set dropped; symmetric pairs ordered.
Links map_to_sets(const AtomicSets& sets, const Links& links, bool symmetric);
// The same pairs without a copy where they already are set pairs: every set a single vertex, and
// the links sorted, unique and (symmetric) ordered. Otherwise map_to_sets into `storage`.
const Links& links_of_sets(const AtomicSets& sets, const Links& links, bool symmetric, Links& storage);

}  // namespace graphwright
