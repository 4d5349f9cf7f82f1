\name{engine_version}
\alias{engine_version}
\title{Version of the analysis engine}
\description{
Returns the version of the native engine, the same text that every run records as
\code{"kestrel_version"} in its summary.
}
\usage{
engine_version()
}
\value{The engine version as a character string, \code{"2.0.0"}.}
\examples{
engine_version()
}
