// Registration: exactly the two routines, reachable only by their registered names.
#include <R.h>
#include <R_ext/Rdynload.h>
#include <Rinternals.h>

extern "C" SEXP _corvane_cv_generate_cpp(SEXP args, SEXP command_line);
extern "C" SEXP _corvane_cv_engine_version();

// The number in each row is the argument count that R checks on .Call, so it must change together
// with the signature; the null row marks the end of the table.
static const R_CallMethodDef call_methods[] = {
    {"_corvane_cv_generate_cpp", (DL_FUNC)&_corvane_cv_generate_cpp, 2},
    {"_corvane_cv_engine_version", (DL_FUNC)&_corvane_cv_engine_version, 0},
    {nullptr, nullptr, 0}};

extern "C" void R_init_corvane(DllInfo* dll) {
    R_registerRoutines(dll, nullptr, call_methods, nullptr, nullptr);
    R_useDynamicSymbols(dll, FALSE);
}
