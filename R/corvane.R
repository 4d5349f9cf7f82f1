# R face of the engine: two registered routines and thin wrappers over them.
# Documentation lives in man/.

engine_version <- function() {
  .Call("_corvane_cv_engine_version", PACKAGE = "corvane")
}

# name_with_underscores = value becomes "--name-with-underscores" "value"; TRUE gives the bare
# flag, FALSE or NULL leaves the option out, and a vector repeats the option once per element
# (the pattern options are repeatable).
option_words <- function(opts) {
  if (length(opts) == 0L) return(character())
  nms <- names(opts)
  if (is.null(nms) || any(!nzchar(nms))) {
    stop("every option after the input must be named, for example threads = 2", call. = FALSE)
  }
  words <- character()
  for (i in seq_along(opts)) {
    value <- opts[[i]]
    flag <- paste0("--", gsub("_", "-", nms[[i]], fixed = TRUE))
    if (is.null(value)) next
    if (is.logical(value) && length(value) == 1L && !is.na(value)) {
      if (isTRUE(value)) words <- c(words, flag)
      next
    }
    for (v in as.character(value)) words <- c(words, flag, v)
  }
  words
}

generate_args <- function(input = NULL, ..., args = character()) {
  c(if (!is.null(input)) as.character(input), option_words(list(...)), as.character(args))
}

generate <- function(input = NULL, ..., args = character(), command_line = NULL,
                     stop_on_error = FALSE, load = FALSE) {
  words <- generate_args(input, ..., args = args)
  if (is.null(command_line)) command_line <- paste(c("kestrel", shQuote(words)), collapse = " ")
  res <- .Call("_corvane_cv_generate_cpp", as.character(words), as.character(command_line),
               PACKAGE = "corvane")
  if (identical(res$exit_code, 130L)) resignal_interrupt()
  class(res) <- "corvane_result"
  for (w in res$warnings) warning(w, call. = FALSE)
  # A run that wrote no summary has nothing to load, so load = TRUE fails like stop_on_error.
  wrote_summary <- any(endsWith(res$files, "__summary.json"))
  if ((isTRUE(stop_on_error) || (isTRUE(load) && !wrote_summary)) && res$exit_code != 0L) {
    stop(structure(
      class = c("corvane_error", "error", "condition"),
      list(message = sprintf("kestrel failed with exit code %d: %s", res$exit_code, res$error),
           call = sys.call(), exit_code = res$exit_code, result = res)))
  }
  if (isTRUE(load)) {
    x <- read_analysis(res)
    x$run <- res
    return(x)
  }
  res
}

# The engine caught the user's interrupt and stopped the run cleanly (exit code 130); now it is
# raised again as R itself does: an "interrupt" condition for the handlers of the caller
# (tryCatch(..., interrupt = )), then back to the top level.
resignal_interrupt <- function() {
  signalCondition(structure(class = c("interrupt", "condition"), list()))
  invokeRestart("abort")
}

print.corvane_result <- function(x, ...) {
  if (nzchar(x$help)) {
    cat(x$help)
    return(invisible(x))
  }
  status <- if (x$exit_code == 0L) "succeeded" else sprintf("failed (exit code %d)", x$exit_code)
  cat("corvane generate ", status, "\n", sep = "")
  if (nzchar(x$error)) cat("  error: ", x$error, "\n", sep = "")
  if (length(x$warnings)) cat("  warnings: ", length(x$warnings), "\n", sep = "")
  if (length(x$files)) {
    cat("  files:\n")
    cat(paste0("    ", x$files, "\n"), sep = "")
  }
  invisible(x)
}
