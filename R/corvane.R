#' @keywords internal
"_PACKAGE"

#' Version of the analysis engine
#'
#' @return The engine version as a character string, "2.0.0".
#' @export
engine_version <- function() {
  .Call("_corvane_cv_engine_version", PACKAGE = "corvane")
}

# Turns R arguments into command-line words: name_with_underscores = value becomes
# "--name-with-underscores" "value"; TRUE gives the bare flag, FALSE or NULL leaves the option out,
# and a vector repeats the option once per element (for the repeatable patterns).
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

#' Command-line words of a generate call
#'
#' Builds the argument vector that [generate()] passes to the engine, without running it.
#'
#' @inheritParams generate
#' @return A character vector of command-line words.
#' @examples
#' generate_args("model.dimacs", threads = 2, or_graph = TRUE, output = "out")
#' @export
generate_args <- function(input = NULL, ..., args = character()) {
  c(if (!is.null(input)) as.character(input), option_words(list(...)), as.character(args))
}

#' Derive the requires, excludes and at-least-one graphs of a variability model
#'
#' Runs the analysis of a UVL feature model or a DIMACS formula and writes its output files
#' (graphs in Pajek format, core and dead lists, atomic sets, minimal form, variable table and
#' JSON summary) next to the input or into the directory given by `output`.
#'
#' Options are given as named R arguments that mirror the command-line options of the
#' `kestrel` program: underscores stand for dashes, `TRUE` turns a flag on, and a vector repeats
#' a repeatable option. For example `generate("m.dimacs", threads = 2, or_graph = TRUE,
#' fixed_nodes = "keep")` runs `kestrel m.dimacs --threads 2 --or-graph --fixed-nodes keep`.
#' Raw command-line words can be passed in `args` instead. `generate(help = TRUE)` returns the
#' option reference.
#'
#' @param input Path of the model: a `.uvl` file, or a DIMACS file (`.dimacs`, `.cnf`).
#' @param ... Named options, see Details.
#' @param args Further command-line words, passed as they are.
#' @param command_line Text recorded as the command line in the run summary; by default the
#'   words of the call.
#' @param stop_on_error If `TRUE`, a run that ends with a non-zero exit code raises an R error of
#'   class `corvane_error` that carries the exit code.
#' @return An object of class `corvane_result`: a list with `exit_code` (integer), `error`
#'   (character), `warnings` (character vector), `help` (character) and `files` (the output files
#'   of the run that exist). Warnings of the run are also signalled as R warnings.
#' @examples
#' cat(generate(help = TRUE)$help)
#' @export
generate <- function(input = NULL, ..., args = character(), command_line = NULL,
                     stop_on_error = FALSE) {
  words <- generate_args(input, ..., args = args)
  if (is.null(command_line)) command_line <- paste(c("kestrel", shQuote(words)), collapse = " ")
  res <- .Call("_corvane_cv_generate_cpp", as.character(words), as.character(command_line),
               PACKAGE = "corvane")
  res$files <- output_files(words, res$exit_code)
  class(res) <- "corvane_result"
  for (w in res$warnings) warning(w, call. = FALSE)
  if (isTRUE(stop_on_error) && res$exit_code != 0L) {
    cond <- structure(
      class = c("corvane_error", "error", "condition"),
      list(message = sprintf("kestrel failed with exit code %d: %s", res$exit_code, res$error),
           call = sys.call(), exit_code = res$exit_code, result = res))
    stop(cond)
  }
  res
}

# The output files of a run: every file whose name starts with the run's prefix.
output_files <- function(words, exit_code) {
  input <- words[!startsWith(words, "-") & nzchar(words)]
  if (length(input) == 0L || exit_code == 1L) return(character())
  input <- input[[1L]]
  out <- NULL
  for (i in seq_along(words)) {
    w <- words[[i]]
    if ((w == "-o" || w == "--output") && i < length(words)) out <- words[[i + 1L]]
    if (startsWith(w, "--output=")) out <- substring(w, 10L)
  }
  if (is.null(out) || !nzchar(out)) out <- dirname(input)
  stem <- sub("\\.[^.]*$", "", basename(input))
  files <- list.files(out, pattern = "^.*__", full.names = TRUE)
  sort(files[startsWith(basename(files), paste0(stem, "__"))])
}

#' @export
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
