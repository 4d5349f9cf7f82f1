// Helpers shared by the benchmark programs.
#pragma once

#include <sys/resource.h>

namespace bench {

// CPU seconds of this process: on a shared machine wall time mostly measures the neighbours.
inline double cpu_seconds() {
    struct rusage ru;
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

}  // namespace bench
