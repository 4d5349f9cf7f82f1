\name{engine_version}
\alias{engine_version}
\title{Version of the analysis engine}
\usage{
engine_version()
}
\value{The engine version as a character string, \code{"2.0.0"}.}
\examples{
engine_version()
}
