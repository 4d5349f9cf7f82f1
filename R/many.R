# Many models: one future per model, so the user's plan() decides where they run.

# Extensions a folder given as input is expanded to.
model_pattern <- "\\.(uvl|dimacs|cnf|dimacs\\.gz)$"

# Options that do not change what a run writes into its graphs and reports: where the files go,
# how progress is shown, and how many threads compute the same (sorted) results. The effective
# unknown-name policy is derived from the input, not chosen by the caller.
resume_ignored <- c("output", "progress", "threads", "unknown_names_effective")

generate_many <- function(inputs, output, ..., threads = 1, resume = TRUE) {
  opts <- list(...)
  if (!is.character(output) || length(output) != 1L || !nzchar(output)) {
    stop("'output' must be one directory path", call. = FALSE)
  }
  threads <- as.integer(threads)
  if (length(threads) != 1L || is.na(threads) || threads < 1L) {
    stop("'threads' must be a whole number of at least 1", call. = FALSE)
  }
  # Console lines of many workers would interleave; the summaries keep what they say.
  if (is.null(opts$quiet) && is.null(opts$verbose)) opts$quiet <- TRUE
  expected <- probe_options(opts)
  inputs <- expand_inputs(inputs)
  dirs <- model_dirs(output, inputs)
  dir.create(output, showWarnings = FALSE, recursive = TRUE)

  rows <- vector("list", length(inputs))
  jobs <- unname(Map(function(input, dir) list(input = input, dir = dir), inputs, dirs))
  if (resume) {
    for (i in seq_along(jobs)) rows[i] <- list(resumed_row(jobs[[i]], expected, opts))
  }
  todo <- which(vapply(rows, is.null, logical(1)))
  threads <- fit_threads(threads, length(todo))
  tick <- if (requireNamespace("progressr", quietly = TRUE)) progressr::progressor(length(todo))
  rows[todo] <- future_rows(jobs[todo], run_model, list(opts = opts, threads = threads, tick = tick),
                            on_error = function(job, message) {
                              if (!is.null(tick)) tick()
                              failed_row(job, message)
                            })
  rows_frame(rows)
}

# A folder stands for the models directly inside it; each distinct path is analysed once.
expand_inputs <- function(inputs) {
  inputs <- as.character(inputs)
  found <- lapply(inputs, function(p) {
    if (!dir.exists(p)) return(p)
    sort(list.files(p, pattern = model_pattern, ignore.case = TRUE, full.names = TRUE))
  })
  unique(normalizePath(as.character(unlist(found)), winslash = "/", mustWork = FALSE))
}

# Every model writes into a folder of its own: its file name, a dash and eight hex digits of
# the MD5 of its folder's path. The name is a function of the model's path alone, so a later
# call with more or fewer inputs finds the same folders, and the same name in two folders does
# not collide.
model_dirs <- function(output, inputs) {
  if (!length(inputs)) return(character())
  folders <- dirname(inputs)
  distinct <- unique(folders)
  scratch <- vapply(distinct, function(f) {
    path <- tempfile("corvane-key-")
    writeBin(charToRaw(enc2utf8(f)), path)
    path
  }, character(1))
  on.exit(unlink(scratch))
  keys <- substr(unname(tools::md5sum(scratch)), 1L, 8L)
  file.path(output, paste0(basename(inputs), "-", keys[match(folders, distinct)]))
}

# A tiny model run with the caller's options: the engine's own record of them, without
# re-deriving its defaults here. A usage error stops the call before any model is touched.
probe_options <- function(opts) {
  dir <- tempfile("corvane-probe-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  model <- file.path(dir, "probe.uvl")
  writeLines(c("features", "    Probe"), model)
  opts$output <- dir
  res <- suppressWarnings(do.call(generate, c(list(model), opts)))
  if (res$exit_code == 1L) stop(res$error, call. = FALSE)
  summary <- file.path(dir, "probe__summary.json")
  if (!file.exists(summary)) return(NULL)
  recorded_options(jsonlite::read_json(summary))
}

recorded_options <- function(s) {
  options <- s$options
  options[resume_ignored] <- NULL
  list(options = options, classify_only = isTRUE(s$classify_only), uvl_mode = s$uvl$mode)
}

# The summary is written last, so its presence means the run got to the end.
summary_path <- function(dir) {
  found <- list.files(dir, pattern = "__summary\\.json$", full.names = TRUE)
  if (length(found) == 1L) found else NULL
}

# Exit code 0 is not recorded, but every other outcome that still writes a summary is.
succeeded <- function(s) {
  !isTRUE(s$void) && is.null(s$representativeness$error) &&
    !(isFALSE(s$checks$passed) && isTRUE(s$options$fail_on_check))
}

# The row of a model whose earlier run can stand, or NULL when it must be analysed.
resumed_row <- function(job, expected, opts) {
  start <- proc.time()[["elapsed"]]
  path <- summary_path(job$dir)
  if (is.null(expected) || is.null(path)) return(NULL)
  s <- tryCatch(jsonlite::read_json(path), error = function(e) NULL)
  if (is.null(s) || !succeeded(s) || !identical(s$input$path, job$input)) return(NULL)
  rec <- recorded_options(s)
  if (!identical(rec$options, expected$options) || rec$classify_only != expected$classify_only) return(NULL)
  if (!is.null(rec$uvl_mode) && !identical(rec$uvl_mode, expected$uvl_mode)) return(NULL)
  if (isTRUE(opts$keep_dimacs) && !is.null(rec$uvl_mode) && !file.exists(s$input$dimacs)) return(NULL)
  row <- summary_row(job, path, s)
  row$exit_code <- 0L
  row$error <- ""
  row$seconds <- proc.time()[["elapsed"]] - start
  row$skipped <- TRUE
  row
}

# Runs in the worker. An R error here reaches future_rows(), which fills the row.
run_model <- function(job, opts, threads, tick) {
  start <- proc.time()[["elapsed"]]
  # A summary left from an earlier run must not vouch for files this run replaces in part.
  unlink(list.files(job$dir, pattern = "__summary\\.json$", full.names = TRUE))
  opts[c("output", "threads")] <- list(job$dir, threads)
  res <- suppressWarnings(do.call(generate, c(list(job$input), opts)))
  path <- summary_path(job$dir)
  row <- summary_row(job, path, if (!is.null(path)) jsonlite::read_json(path))
  row$exit_code <- res$exit_code
  row$error <- res$error
  row$n_warnings <- length(res$warnings)
  row$seconds <- proc.time()[["elapsed"]] - start
  if (!is.null(tick)) tick()
  row
}

blank_row <- function(job) {
  list(input = job$input, prefix = NA_character_, exit_code = NA_integer_, error = NA_character_,
       n_warnings = NA_integer_, profile = NA_character_, queried = NA_integer_, vertices = NA_integer_,
       core = NA_integer_, dead = NA_integer_, requires = NA_integer_, excludes = NA_integer_,
       atomic_sets = NA_integer_, seconds = NA_real_, checks_passed = NA, skipped = FALSE)
}

failed_row <- function(job, message) {
  row <- blank_row(job)
  row$error <- message
  row
}

summary_row <- function(job, path, s) {
  row <- blank_row(job)
  if (is.null(s)) return(row)
  count <- function(key) if (is.null(s$counts[[key]])) NA_integer_ else as.integer(s$counts[[key]])
  row$prefix <- sub("__summary\\.json$", "", path)
  row$n_warnings <- length(s$warnings)
  if (!is.null(s$translator$profile)) row$profile <- s$translator$profile
  row$queried <- count("queried_variables")
  row$vertices <- count("nodes")
  row$core <- count("core")
  row$dead <- count("dead")
  row$requires <- count("arcs")
  row$excludes <- count("edges")
  row$atomic_sets <- count("atomic_sets")
  if (!is.null(s$checks$passed)) row$checks_passed <- isTRUE(s$checks$passed)
  row
}

rows_frame <- function(rows) {
  template <- blank_row(list(input = NA_character_))
  columns <- lapply(names(template), function(key) {
    values <- lapply(rows, `[[`, key)
    if (length(values)) unlist(values) else template[[key]][0]
  })
  names(columns) <- names(template)
  as.data.frame(columns, stringsAsFactors = FALSE)
}

# One future per element, so that an R error or the death of the process running one element
# costs that element only: on_error(x, message) stands in for its value. (A single
# future_lapply() call gives no values at all once one of its futures fails.)
future_rows <- function(xs, f, args, on_error) {
  start <- function(x) {
    tryCatch(future::future(do.call(f, c(list(x), args)), packages = "corvane"), error = identity)
  }
  finish <- function(fut) if (inherits(fut, "error")) fut else tryCatch(future::value(fut), error = identity)
  run <- function(idx) lapply(lapply(xs[idx], start), finish)
  lost <- function(values) which(vapply(values, inherits, logical(1), "FutureError"))
  values <- run(seq_along(xs))
  # A worker process that died fails every element sent to it afterwards. Fresh workers run the
  # lost elements again for as long as that brings some of them home; an element that kills its
  # worker every time ends as a failed row.
  again <- lost(values)
  while (length(again)) {
    restart_workers()
    values[again] <- run(again)
    still <- lost(values)
    if (length(still) == length(again)) break
    again <- still
  }
  Map(function(x, v) if (inherits(v, "error")) on_error(x, conditionMessage(v)) else v, xs, values)
}

# The same plan with new worker processes (R's cluster workers are not replaced when one dies).
restart_workers <- function() {
  if (!inherits(future::plan(), "cluster")) return(invisible())
  strategy <- future::plan("list")
  future::plan(future::sequential)
  future::plan(strategy)
}

# On this machine, threads times concurrent models must not exceed the cores.
fit_threads <- function(threads, tasks) {
  if (!inherits(future::plan(), c("sequential", "multisession", "multicore"))) return(threads)
  workers <- min(future::nbrOfWorkers(), max(tasks, 1L))
  cores <- unname(future::availableCores())
  if (workers > cores) {
    warning(sprintf("the plan runs %d models at once on %d cores; give the plan at most %d workers",
                    workers, cores, cores), call. = FALSE)
  }
  fitted <- max(1L, as.integer(cores %/% workers))
  if (threads > fitted) {
    warning(sprintf("%d threads for each of %d models at once exceed the %d cores; each model gets %d",
                    threads, workers, cores, fitted), call. = FALSE)
    threads <- fitted
  }
  threads
}
