// The kernel: atomic sets that are indistinguishable with respect to conflicts, merged into classes.
#pragma once

#include <cstdint>
#include <vector>

#include "graphwright/graph/graph_algorithms.h"

namespace graphwright {

extern const char* const KERNEL_LIMIT;

struct Kernel {
    std::vector<uint32_t> class_of;
    std::vector<std::vector<int32_t>> classes;
    int32_t always_class = -1;
    Links requires_;
    Links excludes;
};

Kernel compute_kernel(const AtomicSets& sets, const Links& requires_, const Links& primitive_conflicts);

}  // namespace graphwright
