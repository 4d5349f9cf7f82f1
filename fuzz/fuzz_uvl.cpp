// The UVL converter on arbitrary text, in both encodings.
#include "fuzz_util.h"
#include "treeflat/treeflat.h"

#include <cstdlib>

// Writes the input bytes to one scratch file, reused by later calls, and converts it with a fresh
// converter per mode, handing each success flag and error text to fuzz::require_message.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::scratch_path(".uvl");
    if (!fuzz::write_file(path, data, size)) return 0;
    for (treeflat::ConversionMode mode :
         {treeflat::ConversionMode::STRAIGHTFORWARD, treeflat::ConversionMode::TSEITIN}) {
        treeflat::TreeFlat converter;
        treeflat::ConversionResult result;
        std::string dimacs = converter.convert_to_string(path, mode, result);
        fuzz::require_message(result.success, result.error_message);
    }
    return 0;
}
