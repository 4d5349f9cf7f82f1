\name{generate}
\alias{generate}
\alias{generate_args}
\alias{print.corvane_result}
\title{Derive the requires, excludes and at-least-one graphs of a variability model}
\description{
Runs the analysis of a UVL feature model or a DIMACS formula and writes its output files
(graphs in Pajek format, core and dead lists, atomic sets, minimal form, variable table and
JSON summary) next to the input or into the directory given by \code{output}.
\code{generate_args} returns the command-line words that \code{generate} would pass to the engine.
}
\usage{
generate(input = NULL, ..., args = character(), command_line = NULL,
         stop_on_error = FALSE, load = FALSE)

generate_args(input = NULL, ..., args = character())

\method{print}{corvane_result}(x, ...)
}
\arguments{
\item{input}{Path of the model: a \code{.uvl} file, or a DIMACS file (\code{.dimacs}, \code{.cnf}, any
other name), plain or gzip-compressed (told by the content; the stem of \code{linux.dimacs.gz} is
\code{linux}).}
\item{...}{Named options that mirror the command-line options of the \code{kestrel} program:
underscores stand for dashes, \code{TRUE} turns a flag on, \code{FALSE} or \code{NULL} leaves it out,
and a vector repeats a repeatable option. For \code{print}, ignored.}
\item{args}{Further command-line words, passed as they are.}
\item{command_line}{Text recorded as the command line in the run summary; by default the words of the call.}
\item{stop_on_error}{If \code{TRUE}, a run that ends with a non-zero exit code raises an R error of
class \code{corvane_error} whose field \code{exit_code} holds the exit code.}
\item{load}{If \code{TRUE}, return the results read back with \code{\link{read_analysis}}, with the run
record in the element \code{run}. A run that wrote no summary then raises the error that
\code{stop_on_error} raises.}
\item{x}{A \code{corvane_result}.}
}
\details{
For example \code{generate("m.dimacs", threads = 2, or_graph = TRUE, fixed_nodes = "keep")} runs
\code{kestrel m.dimacs --threads 2 --or-graph --fixed-nodes keep}. \code{generate(help = TRUE)} returns
the option reference in the element \code{help}.

Exit codes: 0 success, 1 usage error, 2 input error (also unwritable output and exhausted memory),
3 void model, 4 solver or internal error, 5 unknown name, 6 skipped UVL constraint, 7 consistency
check failed.

A long run can be stopped with R's interrupt (Ctrl-C in a terminal, Esc or Stop in RStudio): while it
converts, reads or solves, it ends within about a second (once it writes its files it finishes them
and its summary, so that they belong together), removes its unfinished files, leaves the files of an earlier run with
the same prefix as they were, and \code{generate} then signals an ordinary \code{interrupt}
condition, so \code{tryCatch(..., interrupt = )} works. An interactive session shows a progress
line that is updated in place (stage, count done, rate, time left) for runs longer than about a
second; elsewhere, or with \code{quiet = TRUE}, none is shown unless \code{progress = "on"} is given,
which writes one line every few seconds (fit for a log file).
}
\value{
An object of class \code{corvane_result}: a list with \code{exit_code} (integer), \code{error}
(character), \code{warnings} (character vector), \code{help} (character) and \code{files} (the paths
of the files that this run wrote, in writing order; empty when it wrote none; files of earlier runs
in the same folder are not listed). Warnings of the run are also signalled as R warnings. With
\code{load = TRUE}, a \code{corvane_analysis} (see \code{\link{read_analysis}}).
}
\seealso{\code{\link{read_analysis}}, \code{\link{relations}}, \code{\link{as_igraph}}}
\examples{
model <- system.file("extdata", "busybox-mini.dimacs", package = "corvane")
out <- file.path(tempdir(), "corvane-example")
r <- generate(model, output = out, or_graph = TRUE)
r
x <- generate(model, output = out, load = TRUE)
x$core
unlink(out, recursive = TRUE)
cat(generate(help = TRUE)$help)
generate_args("model.dimacs", threads = 2, or_graph = TRUE, output = "out")
}
