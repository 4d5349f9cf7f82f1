\name{corvane-package}
\alias{corvane-package}
\alias{corvane}
\docType{package}
\title{Strong Dependencies and Conflicts of Variability Models}
\description{
Finds the core and dead options, the strong dependencies ("requires") and conflicts ("excludes")
of a UVL feature model or a DIMACS formula, and writes them as Pajek graphs with atomic sets, a
minimal form, a kernel, a variable table, consistency checks and a JSON summary.
Run a model with \code{\link{generate}}, read the results with \code{\link{read_analysis}},
look up one option with \code{\link{relations}} and draw graphs with \code{\link{as_igraph}}.
}
