\name{as_igraph}
\alias{as_igraph}
\alias{plot.corvane_analysis}
\title{The graphs of an analysis as igraph graphs, and pictures of them}
\description{
\code{as_igraph} turns one graph of an analysis into an \pkg{igraph} graph. \code{plot} draws the
neighbourhood of one option: requires arcs and excludes edges in different styles, core and dead
options marked. Both need the package \pkg{igraph}.
}
\usage{
as_igraph(x, which = c("requires", "excludes", "atleastone"))

\method{plot}{corvane_analysis}(x, around = NULL, depth = 1L, ...)
}
\arguments{
\item{x}{A \code{corvane_analysis} (see \code{\link{read_analysis}}).}
\item{which}{The graph: \code{"requires"} (directed), \code{"excludes"} or \code{"atleastone"}
(undirected; only for runs with \code{or_graph = TRUE}).}
\item{around}{The name of a vertex whose neighbourhood is drawn; \code{NULL} draws the whole graph
(at most 200 vertices).}
\item{depth}{How many steps along requires arcs (either way) and excludes edges the neighbourhood
reaches.}
\item{...}{Passed to \code{igraph::plot.igraph}.}
}
\details{
Every graph vertex becomes an igraph vertex, also one without links. The vertex attributes are
\code{name}, \code{atomic} (the name of the vertex's atomic set: its first member, as in the minimal
form; a vertex in no set of two or more names its own), \code{class} (the variable class of the
variable table) and \code{status} (\code{"core"}, \code{"dead"} or \code{"variable"}). Core and dead
options are vertices only in runs with \code{fixed_nodes = "keep"}.

In the picture requires arcs are solid blue arrows and excludes edges dashed red lines; core
options are green, dead ones grey squares, and the option asked for is yellow.
}
\value{
\code{as_igraph}: an \code{igraph} graph. \code{plot}: invisibly, the graph drawn, with the edge
attribute \code{type} (\code{"requires"} or \code{"excludes"}).
}
\seealso{\code{\link{read_analysis}}}
\examples{
x <- generate(system.file("extdata", "car.uvl", package = "corvane"),
              output = file.path(tempdir(), "corvane-example"), load = TRUE)
if (requireNamespace("igraph", quietly = TRUE)) {
  g <- as_igraph(x)
  igraph::ecount(g)
  plot(x, around = "Navigation", depth = 2)
}
unlink(file.path(tempdir(), "corvane-example"), recursive = TRUE)
}
