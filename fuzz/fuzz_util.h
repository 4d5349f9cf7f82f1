// Helpers shared by the fuzz targets: each input is handed to the readers as a real file.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A per-process scratch path, so that several fuzzers can run side by side.
inline std::string scratch_path(const char* suffix) {
    const char* dir = std::getenv("TMPDIR");
    std::string base = dir && *dir ? dir : "/tmp";
    return base + "/corvane-fuzz-" + std::to_string(static_cast<long>(getpid())) + suffix;
}

inline bool write_file(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

// A failed read must explain itself.
inline void require_message(bool ok, const std::string& message) {
    if (!ok && message.empty()) std::abort();
}

}  // namespace fuzz
