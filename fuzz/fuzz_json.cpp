// Json::parse on arbitrary text; whatever parses must print and parse back to the same text.
#include "fuzz_util.h"
#include "graphwright/json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    graphwright::Json value;
    std::string error;
    bool ok = graphwright::Json::parse(text, value, error);
    fuzz::require_message(ok, error);
    if (!ok) return 0;
    std::string printed = value.dump(2);
    graphwright::Json again;
    if (!graphwright::Json::parse(printed, again, error)) std::abort();
    if (again.dump(2) != printed) std::abort();
    return 0;
}
