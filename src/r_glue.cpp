// Rcpp glue: converts the arguments, calls the driver and turns its record into the named list.
// BEGIN_RCPP/END_RCPP turn an escaping exception into an R error condition.
#include <Rcpp.h>

#include "entry/driver.h"
#include "entry/run_control.h"

namespace {

void check_interrupt(void*) { R_CheckUserInterrupt(); }

// R's interrupt (Ctrl-C, Esc, Stop) would longjmp out of R_CheckUserInterrupt across the
// engine's C++ frames; inside R_ToplevelExec it only ends that call, and the run stops instead.
// The R wrapper raises the interrupt again once the run has cleaned up.
bool r_interrupt_pending() { return !R_ToplevelExec(check_interrupt, nullptr); }

}  // namespace

extern "C" SEXP _corvane_cv_generate_cpp(SEXP argsSEXP, SEXP command_lineSEXP) {
    BEGIN_RCPP
    std::vector<std::string> args = Rcpp::as<std::vector<std::string>>(argsSEXP);
    std::string command_line = Rcpp::as<std::string>(command_lineSEXP);
    // An interactive session shows the progress line in place; elsewhere it goes to a log.
    const bool interactive = Rcpp::as<bool>(Rcpp::Function("interactive")());
    cv::RunControl control(&r_interrupt_pending, interactive);
    GenerateRecord record = cv_generate_cpp(args, command_line, &control);
    return Rcpp::List::create(Rcpp::Named("exit_code") = Rcpp::IntegerVector::create(record.exit_code),
                              Rcpp::Named("error") = Rcpp::CharacterVector::create(record.error),
                              Rcpp::Named("warnings") = Rcpp::CharacterVector(record.warnings.begin(),
                                                                              record.warnings.end()),
                              Rcpp::Named("help") = Rcpp::CharacterVector::create(record.help),
                              Rcpp::Named("files") = Rcpp::CharacterVector(record.files.begin(),
                                                                           record.files.end()));
    END_RCPP
}

extern "C" SEXP _corvane_cv_engine_version() {
    BEGIN_RCPP
    return Rcpp::CharacterVector::create(cv_engine_version());
    END_RCPP
}
