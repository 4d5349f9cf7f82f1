// read_dimacs on arbitrary bytes: no crash, one message on failure, sound lists on success.
#include "fuzz_util.h"
#include "graphwright/dimacs.h"

#include <cstdlib>

// Reads the input as a formula through a scratch file and, when it is accepted, aborts unless list
// sizes and literals agree with the variable count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratch_path(".dimacs");
    if (!fuzz::write_file(path, data, size)) return 0;
    graphwright::DimacsFormula f;
    std::string error;
    bool ok = graphwright::read_dimacs(path, f, error);
    fuzz::require_message(ok, error);
    if (!ok) return 0;
    // One entry more than there are variables, as literals count from 1: 3 variables need lists of
    // 4.
    std::size_t n = static_cast<std::size_t>(f.num_variables) + 1;
    if (f.names.size() != n || f.aux.size() != n || f.is_root.size() != n || f.is_abstract.size() != n)
        std::abort();
    for (const auto& clause : f.clauses)
        for (std::int32_t lit : clause)
            if (lit == 0 || std::abs(lit) > f.num_variables) std::abort();
    graphwright::formula_warnings(f);
    return 0;
}
