// Json::parse on arbitrary text; whatever parses must print and parse back. Invalid UTF-8 is
// printed as U+FFFD, so the printed text is a fixed point only from the second round on.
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
    graphwright::Json again, third;
    if (!graphwright::Json::parse(value.dump(2), again, error)) std::abort();
    std::string printed = again.dump(2);
    if (!graphwright::Json::parse(printed, third, error)) std::abort();
    if (third.dump(2) != printed) std::abort();
    return 0;
}
