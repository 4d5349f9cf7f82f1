\name{read_analysis}
\alias{read_analysis}
\alias{corvane_analysis}
\alias{print.corvane_analysis}
\alias{summary.corvane_analysis}
\alias{print.summary.corvane_analysis}
\title{Read the results of a run as R objects}
\description{
Reads the files that one \code{\link{generate}} run wrote under an output prefix (the output folder
followed by the stem of the input, for example \code{"out/car"}) into an object of class
\code{corvane_analysis}: option names, relations as data frames, atomic sets, the variable table and
the run summary.
}
\usage{
read_analysis(prefix)

\method{print}{corvane_analysis}(x, ...)

\method{summary}{corvane_analysis}(object, ...)

\method{print}{summary.corvane_analysis}(x, ...)
}
\arguments{
\item{prefix}{The path of the output files without their suffix, or the \code{corvane_result} of a
run (its prefix is taken from the summary file it wrote).}
\item{x, object}{A \code{corvane_analysis}; for the print method of a summary, its summary.}
\item{...}{Ignored.}
}
\details{
Which files are read is decided by the options recorded in the run's \code{__summary.json}: a file
that the run wrote and that is now missing or damaged is an R error of class
\code{corvane_file_error} whose message and field \code{path} name the file; no partly read object
is ever returned. A void run (an unsatisfiable formula) has only its summary, and a
classification-only run its summary and variable table; their other elements are empty.

Names are compared byte for byte, as the engine writes them.
}
\value{
\code{read_analysis} returns a list of class \code{corvane_analysis} with the elements
\item{prefix}{the prefix read.}
\item{summary}{the run summary (\code{__summary.json}) as a nested list.}
\item{nodes}{the vertex names of the graphs, in vertex order.}
\item{core, dead}{the core and dead option names.}
\item{requires}{a data frame with the columns \code{from} and \code{to}: \code{from} requires \code{to}.}
\item{excludes}{a data frame with the columns \code{a} and \code{b}: \code{a} and \code{b} exclude each other.}
\item{atleastone}{with \code{or_graph = TRUE}, a data frame with the columns \code{a} and \code{b}:
at least one of the two is selected in every configuration; otherwise \code{NULL}.}
\item{atomic}{the atomic sets of two or more options, as a list of character vectors (the names
merged into a set are left out).}
\item{variables}{the variable table (\code{__variables.csv}): \code{dimacs_var} and \code{node_id}
are integers (\code{NA} where empty), the other columns character.}
\item{minimal}{when written, the minimal form over the atomic sets, each named by its first member:
a list of \code{requires} (the skeleton), \code{excludes} (the primitive conflicts) and
\code{atleastone}; otherwise \code{NULL}.}
\item{kernel}{when written, a list of \code{classes} (character vectors), \code{requires} and
\code{excludes} over the classes, each named by its first vertex; otherwise \code{NULL}.}
An analysis returned by \code{generate(..., load = TRUE)} also holds the run record in \code{run}.

\code{summary} returns an object of class \code{summary.corvane_analysis} with the input, its
variables and clauses, the translator profile, the counts, whether the consistency checks passed
(\code{NA} when they did not run) and which failed, the stage timings in seconds and the number of
warnings; it prints in a few lines.
}
\seealso{\code{\link{relations}}, \code{\link{as_igraph}}, \code{\link{generate}}}
\examples{
out <- file.path(tempdir(), "corvane-example")
r <- generate(system.file("extdata", "car.uvl", package = "corvane"), output = out)
x <- read_analysis(file.path(out, "car"))
x
summary(x)
head(x$requires)
x$atomic
unlink(out, recursive = TRUE)
}
