/*
 * Merges atomic sets that look the same to the conflicts into classes. It brings the requires
 * links to set level, marks the sets in a conflict or one requires step from one, and gives each
 * set a signature of the marked sets it requires, plus itself if marked. Equal signatures share a
 * class, and both link lists are then rewritten between classes. The conflicts must already be
 * 1-based set pairs, since they index the marks directly.
 */
#include "graphwright/graph/kernel.h"

#include <algorithm>
#include <map>

#include "graphwright/graph/minimal.h"

namespace graphwright {

const char* const KERNEL_LIMIT =
    "The kernel preserves what two-option rules say about compatibility, not rules over three or more options.";

Kernel compute_kernel(const AtomicSets& sets, const Links& requires_, const Links& primitive_conflicts) {
    Kernel k;
    const int32_t m = int32_t(sets.sets.size());
    Links storage;
    // The returned reference may point into storage, so storage is released only after the rows
    // are built.
    Csr r = Csr::from_links(m, links_of_sets(sets, requires_, false, storage), false);
    Links().swap(storage);
    std::vector<char> conflict(size_t(m), 0), relevant(size_t(m), 0);
    for (const Link& c : primitive_conflicts) {
        conflict[c.first - 1] = 1;
        conflict[c.second - 1] = 1;
    }
    // This tests conflict, not relevant, so the visiting order does not matter and a longer chain
    // counts only if requires_ also holds its direct link.
    for (int32_t s = 0; s < m; ++s) {
        relevant[s] = conflict[s];
        for (const int32_t* t = r.row_begin(s); t != r.row_end(s) && !relevant[s]; ++t)
            if (conflict[*t]) relevant[s] = 1;
    }
    std::map<std::vector<int32_t>, uint32_t> class_by_signature;
    k.class_of.resize(static_cast<size_t>(m));
    // With 1 requiring 2, 2 and 3 in conflict and 4 unlinked, the signatures are {0,1}, {1}, {2}
    // and {}, so set 4 alone forms always_class.
    for (int32_t s = 0; s < m; ++s) {
        std::vector<int32_t> signature;
        for (const int32_t* t = r.row_begin(s); t != r.row_end(s); ++t)
            if (relevant[*t]) signature.push_back(*t);
        if (relevant[s]) signature.push_back(s);
        std::sort(signature.begin(), signature.end());
        // Read before the move below, which may empty the vector.
        bool empty = signature.empty();
        auto inserted = class_by_signature.emplace(std::move(signature), uint32_t(k.classes.size()));
        if (inserted.second) {
            k.classes.emplace_back();
            if (empty) k.always_class = int32_t(inserted.first->second);
        }
        k.class_of[s] = inserted.first->second;
        k.classes[inserted.first->second].push_back(s);
    }
    for (int32_t s = 0; s < m; ++s)
        for (const int32_t* t = r.row_begin(s); t != r.row_end(s); ++t)
            if (relevant[*t] && k.class_of[s] != k.class_of[*t])
                k.requires_.emplace_back(int32_t(k.class_of[s]) + 1, int32_t(k.class_of[*t]) + 1);
    for (const Link& c : primitive_conflicts) {
        int32_t a = int32_t(k.class_of[c.first - 1]), b = int32_t(k.class_of[c.second - 1]);
        if (a != b) k.excludes.emplace_back(std::min(a, b) + 1, std::max(a, b) + 1);
    }
    // Several set pairs can fall on one class pair, and unique drops only neighbours, hence the
    // sort.
    for (Links* l : {&k.requires_, &k.excludes}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
    }
    return k;
}

}  // namespace graphwright
