// Rcpp glue: converts the arguments, calls the driver and turns its record into the named list.
// BEGIN_RCPP/END_RCPP turn an escaping exception into an R error condition.
#include <Rcpp.h>

#include "entry/driver.h"

extern "C" SEXP _corvane_cv_generate_cpp(SEXP argsSEXP, SEXP command_lineSEXP) {
    BEGIN_RCPP
    std::vector<std::string> args = Rcpp::as<std::vector<std::string>>(argsSEXP);
    std::string command_line = Rcpp::as<std::string>(command_lineSEXP);
    GenerateRecord record = cv_generate_cpp(args, command_line);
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
