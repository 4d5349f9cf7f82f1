// read_csv on arbitrary bytes.
#include "fuzz_util.h"
#include "graphwright/readers.h"

// Writes the input to a scratch file whose path is fixed on the first call, then aborts if
// read_csv refuses it without a message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratch_path(".csv");
    if (!fuzz::write_file(path, data, size)) return 0;
    std::vector<std::vector<std::string>> rows;
    std::string error;
    bool ok = graphwright::read_csv(path, rows, error);
    fuzz::require_message(ok, error);
    return 0;
}
