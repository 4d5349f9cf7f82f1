\name{generate_many}
\alias{generate_many}
\title{Analyse many models, on this machine or on a cluster}
\description{
Runs \code{\link{generate}} on every model of a collection, each as an independent task of the
\pkg{future} framework: the user's \code{future::plan()} decides whether the models run one after the
other, in parallel R processes, or as jobs of a cluster scheduler. One model's failure fills its row
of the result and never stops the others, and a call that was interrupted can be started again: the
models already analysed with the same options are not analysed again.
}
\usage{
generate_many(inputs, output, ..., threads = 1, resume = TRUE)
}
\arguments{
\item{inputs}{Paths of models (\code{.uvl}, \code{.dimacs}, \code{.cnf}, \code{.dimacs.gz}). A folder stands for
the files with these extensions directly inside it. Each distinct model is analysed once.}
\item{output}{The folder that receives one subfolder per model (see Details).}
\item{...}{Options of \code{\link{generate}}, applied to every model (for example \code{or_graph = TRUE}).
Unless \code{quiet} or \code{verbose} is given, the runs are quiet.}
\item{threads}{Threads of each model's run. On a plan that runs on this machine it is reduced, with a
warning, so that threads times the models running at once do not exceed the cores.}
\item{resume}{If \code{TRUE}, a model whose folder holds the outputs of a successful run with the same
options is not analysed again; its row is filled from that run's summary.}
}
\details{
\strong{Where the files go.} The model \file{dir/name.ext} writes into
\file{output/name.ext-KEY/}, where KEY is the first eight hexadecimal digits of the MD5 checksum of the
model's folder path (made absolute). The files inside are named as by \code{\link{generate}}
(\file{name__requires.net}, ...). The folder name depends only on the model's path, so models with the
same name in two folders do not collide, and a later call finds the folders of an earlier one whatever
other models it is given.

\strong{Resume.} Each run records its options in its \file{__summary.json}, which is written last.
A model is skipped when that summary exists, records a successful run (not void, checks passed unless
\code{no_fail_on_check}, the model count not failed) of the same input path, and its options equal those of
this call. The options of this call are taken from the engine itself, by a run on a one-feature model,
so defaults are compared as the engine writes them. Not compared: \code{output}, \code{progress},
\code{threads} (the graphs do not depend on the number of threads) and the unknown-name policy the
engine derived from the input. \code{classify_only} and, for UVL models, \code{enable_tseitin} are
compared; \code{keep_dimacs} asks for a run when the converted DIMACS file is missing. Failed models are
always analysed again. Before a model is analysed, its old summary is removed, so the outputs of a run
that was killed half way are never taken for finished ones. Files named in options (\code{decls},
\code{drop_names}) are compared by path, not by content.

\strong{Threads or workers.} On one machine, prefer many single-thread models at once
(\code{plan(multisession, workers = cores)}, \code{threads = 1}) when the collection has many models of
similar size: a model's run also reads the formula, computes the backbone and writes its files on one
thread, and these stages then overlap with other models. Give fewer workers more threads when a few
large models dominate the time (the main loop of a large model uses its threads well) or when the
memory of the machine does not hold several large models at once. With \code{threads = t} and
\code{w} workers, keep \code{t * w} at most the number of cores.

\strong{Failures.} An R error while analysing a model fills that model's row. When the R process
running a model dies (killed for lack of memory, for example), the models it took down with it are run
again on new worker processes (a \code{multisession} or \code{cluster} plan is restarted for that with the
same settings); a model that kills its worker every time ends as a row with exit code \code{NA}.

\strong{Progress.} When the package \pkg{progressr} is installed, every finished model signals one
progress step; wrap the call in \code{progressr::with_progress()} or enable
\code{progressr::handlers(global = TRUE)} to see it.

\strong{Clusters.} With \pkg{future.batchtools}, each model that is not skipped becomes one job. The file
\code{system.file("batchtools", "slurm.tmpl", package = "corvane")} is a template for Slurm; its
resources are \code{ncpus}, \code{memory}, \code{walltime}, and optionally \code{partition} and \code{account}.
Caveats: corvane must be installed on the compute nodes in a library their R finds; \code{output} and the
input models must be on a file system shared by the submitting machine and the nodes, under the same
paths; file paths given in options (\code{decls}, \code{drop_names}, \code{ganak}) should be absolute.
When jobs hit their wall time, call \code{generate_many()} again with the same arguments (and a longer
\code{walltime}): the finished models are skipped.
}
\value{
A data frame with one row per model, in the order of \code{inputs} (folders expanded in sorted order):
\item{input}{the model's absolute path.}
\item{prefix}{the output prefix of its files (\file{folder/stem}), \code{NA} when no summary was written.}
\item{exit_code}{the exit code of the run (see \code{\link{generate}}); \code{NA} when the run did not
return: an R error, or the R process running it ended (for example killed for lack of memory).}
\item{error}{the error message; empty for a success.}
\item{n_warnings}{the number of warnings; their texts are in the summary.}
\item{profile}{the translator profile applied.}
\item{queried, vertices, core, dead, requires, excludes, atomic_sets}{queried variables, graph vertices, core
and dead options, requires arcs, excludes edges and atomic sets, from the summary.}
\item{seconds}{wall seconds this call spent on the model (including the worker's R code).}
\item{checks_passed}{whether the consistency checks passed; \code{NA} when they did not run.}
\item{skipped}{\code{TRUE} when the row comes from an earlier run (resume).}
}
\seealso{\code{\link{generate}}; \code{future::plan()}.}
\examples{
models <- file.path(tempdir(), "models")
out <- file.path(tempdir(), "many")
dir.create(models, showWarnings = FALSE)
writeLines(c("c 1 A", "c 2 B", "c 3 C", "p cnf 3 2", "-1 2 0", "-2 -3 0"),
           file.path(models, "abc.dimacs"))
writeLines(c("p cnf 1 2", "1 0", "-1 0"), file.path(models, "void.dimacs"))
res <- generate_many(models, out)
res[, c("input", "exit_code", "vertices", "requires", "excludes")]
# Nothing left to do: both rows come from the first call (the void model is retried).
generate_many(models, out)$skipped

\donttest{
# Two models at a time in background R processes, one thread each.
old <- future::plan(future::multisession, workers = 2)
res <- generate_many(models, out, or_graph = TRUE)
future::plan(old)
}

\dontrun{
# One Slurm job per model: 4 threads, 8 GB, 2 hours each.
library(future.batchtools)
future::plan(batchtools_slurm,
             template = system.file("batchtools", "slurm.tmpl", package = "corvane"),
             resources = list(ncpus = 4, memory = "8G", walltime = "02:00:00"))
res <- progressr::with_progress(
  generate_many("/shared/models", "/shared/results", threads = 4))
subset(res, !exit_code \%in\% 0)
}
}
