// Rprintf/REprintf for programs built outside R (the kestrel program, unit tests, benchmarks):
// the console layer calls these, and here they go to the process streams.
#include <cstdarg>
#include <cstdio>

extern "C" void Rprintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stdout, fmt, ap);
    va_end(ap);
}

extern "C" void REprintf(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
}

extern "C" void R_FlushConsole(void) { std::fflush(stdout); }
