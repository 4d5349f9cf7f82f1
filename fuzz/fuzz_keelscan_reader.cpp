// The backbone library's clause reader on arbitrary bytes, read as they are and gzip-compressed.
#include "fuzz_util.h"
#include "keelscan/dimacs_reader.h"

#include <zlib.h>

#include <cstdlib>

namespace {

// Parses one file through zlib and walks its clauses; the entry point calls this first on the raw
// bytes, then on a gzip copy of them, so both forms reach the same reader.
void read_through_zlib(const std::string& path) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) return;
    try {
        keelscan::Reader reader(in);
        keelscan::DIMACSReader dimacs(reader);
        dimacs.read();
        for (const keelscan::LitSet& clause : dimacs.clauses()) (void)clause;
    } catch (const keelscan::DIMACSReaderException& e) {
        // Refusing the input is fine, but the exception must carry a non-empty message.
        if (!*e.what()) std::abort();
    }
    // Reached after a caught parse error too, and by then the readers using the handle are
    // destroyed.
    gzclose(in);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string plain = fuzz::scratch_path(".cnf");
    static const std::string packed = fuzz::scratch_path(".cnf.gz");
    if (!fuzz::write_file(plain, data, size)) return 0;
    read_through_zlib(plain);
    gzFile out = gzopen(packed.c_str(), "wb");
    if (!out) return 0;
    if (size > 0) gzwrite(out, data, static_cast<unsigned>(size));
    gzclose(out);
    read_through_zlib(packed);
    return 0;
}
