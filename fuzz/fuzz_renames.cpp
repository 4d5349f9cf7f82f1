// The rename file reader of diff on arbitrary bytes.
#include "fuzz_util.h"
#include "graphwright/api.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratch_path(".renames");
    if (!fuzz::write_file(path, data, size)) return 0;
    graphwright::Renames renames;
    std::string error;
    bool ok = graphwright::read_renames(path, renames, error);
    fuzz::require_message(ok, error);
    return 0;
}
