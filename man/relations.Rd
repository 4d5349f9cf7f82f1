\name{relations}
\alias{relations}
\title{Everything known about one option}
\description{
Lists, for one option of an analysis, whether it is core or dead, what it requires, what requires
it, what it excludes, with what it forms an "at least one" pair and with which options it shares
its atomic set.
}
\usage{
relations(x, name)
}
\arguments{
\item{x}{A \code{corvane_analysis} (see \code{\link{read_analysis}}).}
\item{name}{The option's name, as in \code{x$nodes}, \code{x$core}, \code{x$dead} or
\code{x$variables$output_name}.}
}
\value{
A data frame with one row per fact and the columns \code{option} (the name asked for),
\code{relation} (one of \code{"core"}, \code{"dead"}, \code{"requires"}, \code{"required_by"},
\code{"excludes"}, \code{"at_least_one"}, \code{"atomic_with"}) and \code{other} (the other option;
\code{NA} for \code{"core"} and \code{"dead"}). A free option without any relation gives no rows; a
name that is no option of the analysis is an error.
}
\seealso{\code{\link{read_analysis}}}
\examples{
x <- generate(system.file("extdata", "car.uvl", package = "corvane"),
              output = file.path(tempdir(), "corvane-example"), load = TRUE)
relations(x, "Navigation")
relations(x, "Engine")
unlink(file.path(tempdir(), "corvane-example"), recursive = TRUE)
}
