# Reading the files of a run back as R objects. The engine writes each format in one fixed
# layout, so the readers are strict: anything else is a damaged file, reported with its path.

read_analysis <- function(prefix) {
  if (inherits(prefix, "corvane_result")) prefix <- run_prefix(prefix)
  if (!is.character(prefix) || length(prefix) != 1L || is.na(prefix) || !nzchar(prefix)) {
    stop("'prefix' must be one path without the file suffix, for example \"out/model\"", call. = FALSE)
  }
  file_of <- function(suffix) paste0(prefix, "__", suffix)
  summary <- read_summary(file_of("summary.json"))
  x <- list(prefix = prefix, summary = summary, nodes = character(), core = character(),
            dead = character(), requires = arcs(), excludes = edges(), atleastone = NULL,
            atomic = list(), variables = NULL, minimal = NULL, kernel = NULL)
  if (!isTRUE(summary$void)) x$variables <- read_variables(file_of("variables.csv"))
  if (isTRUE(summary$void) || isTRUE(summary$classify_only)) return(structure(x, class = "corvane_analysis"))

  opts <- summary$options
  req <- read_pajek(file_of("requires.net"), "*Arcs")
  x$nodes <- req$names
  x$requires <- req$links
  x$excludes <- read_pajek(file_of("excludes.net"), "*Edges", req$names)$links
  if (isTRUE(opts$or_graph)) x$atleastone <- read_pajek(file_of("atleastone.net"), "*Edges", req$names)$links
  x$core <- read_node_list(file_of("core.txt"))
  x$dead <- read_node_list(file_of("dead.txt"))
  if (identical(opts$atomic, "on") || identical(opts$minimal, "on")) {
    x$atomic <- lapply(read_tsv_lines(file_of("atomic.txt")), function(f) tsv_unfield(f[!tsv_marked(f)]))
  }
  if (identical(opts$minimal, "on")) {
    skeleton <- read_pajek(file_of("requires_skeleton.net"), "*Arcs")
    x$minimal <- list(
      requires = skeleton$links,
      excludes = read_pajek(file_of("excludes_primitive.net"), "*Edges", skeleton$names)$links,
      atleastone = if (isTRUE(opts$or_graph)) {
        read_pajek(file_of("atleastone_primitive.net"), "*Edges", skeleton$names)$links
      })
  }
  if (isTRUE(opts$kernel)) {
    kreq <- read_pajek(file_of("kernel_requires.net"), "*Arcs")
    x$kernel <- list(
      classes = lapply(read_tsv_lines(file_of("kernel_classes.txt")), tsv_unfield),
      requires = kreq$links,
      excludes = read_pajek(file_of("kernel_excludes.net"), "*Edges", kreq$names)$links)
  }
  structure(x, class = "corvane_analysis")
}

# The prefix of a finished run, from the summary file it wrote.
run_prefix <- function(result) {
  summary <- grep("__summary\\.json$", result$files, value = TRUE)
  if (length(summary) != 1L) {
    stop(sprintf("the run wrote no summary (exit code %d%s), so there is nothing to read",
                 result$exit_code, if (nzchar(result$error)) paste0(": ", result$error) else ""),
         call. = FALSE)
  }
  sub("__summary\\.json$", "", summary)
}

arcs <- function(from = character(), to = character()) {
  data.frame(from = from, to = to, stringsAsFactors = FALSE)
}

edges <- function(a = character(), b = character()) {
  data.frame(a = a, b = b, stringsAsFactors = FALSE)
}

file_error <- function(path, text) {
  stop(structure(class = c("corvane_file_error", "error", "condition"),
                 list(message = sprintf("'%s' %s", path, text), call = NULL, path = path)))
}

damaged <- function(path, text) {
  file_error(path, paste0("is damaged: ", text, ". Run generate() again to rewrite it."))
}

must_exist <- function(path) {
  if (!file.exists(path) || dir.exists(path)) {
    file_error(path, "is missing. Check the prefix (the output folder and the input's stem, e.g. out/model); the run's summary says it was written.")
  }
}

# Lines as raw bytes marked "bytes": names are written byte for byte and need not be UTF-8.
read_lines <- function(path, n = -1L) {
  must_exist(path)
  readLines(path, n = n, warn = FALSE, encoding = "bytes")
}

as_utf8 <- function(x) {
  Encoding(x) <- "UTF-8"
  x
}

read_summary <- function(path) {
  must_exist(path)
  s <- tryCatch(jsonlite::read_json(path, simplifyVector = TRUE, simplifyDataFrame = FALSE,
                                    simplifyMatrix = FALSE),
                error = function(e) damaged(path, conditionMessage(e)))
  if (!is.list(s) || is.null(s$options) || is.null(s$timings)) damaged(path, "it is not a run summary")
  s
}

# '<id> "<name>"' lines: the name is quoted with its own quotes escaped by a backslash.
parse_id_names <- function(lines, path, first_line) {
  ok <- grepl('^[0-9]+ ".*"$', lines, useBytes = TRUE)
  if (!all(ok)) {
    bad <- which(!ok)[1L]
    damaged(path, sprintf("line %d is not '<id> \"<name>\"'", first_line + bad - 1L))
  }
  space <- regexpr(" ", lines, fixed = TRUE, useBytes = TRUE)
  quoted <- substr(lines, space + 2L, nchar(lines, type = "bytes") - 1L)
  list(ids = as.integer(substr(lines, 1L, space - 1L)),
       names = as_utf8(gsub('\\"', '"', quoted, fixed = TRUE, useBytes = TRUE)))
}

# A Pajek graph of the engine: "*Vertices N", N numbered vertex lines, the section line, then one
# link per line. Links come back as a data frame of names. `names`, when given, is the vertex list
# the file must share with the graph it belongs to.
read_pajek <- function(path, section, names = NULL) {
  head <- read_lines(path, 1L)
  if (length(head) != 1L || !grepl("^\\*Vertices [0-9]+$", head, useBytes = TRUE)) {
    damaged(path, "it does not begin with '*Vertices N'")
  }
  n <- as.integer(sub("^\\*Vertices ", "", head, useBytes = TRUE))
  lines <- read_lines(path, n + 2L)
  if (length(lines) != n + 2L || !identical(lines[n + 2L], section)) {
    damaged(path, sprintf("line %d should be '%s' after %d vertices", n + 2L, section, n))
  }
  vertices <- parse_id_names(lines[seq_len(n) + 1L], path, 2L)
  if (!identical(vertices$ids, seq_len(n))) damaged(path, sprintf("the vertices are not numbered 1 to %d", n))
  if (!is.null(names) && !identical(vertices$names, names)) {
    damaged(path, "its vertex list differs from the one of the graph it belongs to")
  }
  links <- tryCatch(
    scan(path, what = list(integer(), integer()), skip = n + 2L, multi.line = FALSE, quiet = TRUE),
    error = function(e) damaged(path, conditionMessage(e)))
  from <- links[[1L]]
  to <- links[[2L]]
  if (anyNA(from) || anyNA(to) || any(from < 1L | from > n | to < 1L | to > n)) {
    damaged(path, sprintf("a link has an end outside 1..%d", n))
  }
  v <- vertices$names
  list(names = v,
       links = if (section == "*Arcs") arcs(v[from], v[to]) else edges(v[from], v[to]))
}

read_node_list <- function(path) {
  lines <- read_lines(path)
  parse_id_names(lines, path, 1L)$names
}

read_tsv_lines <- function(path) {
  lines <- read_lines(path)
  strsplit(lines[nzchar(lines)], "\t", fixed = TRUE)
}

# Names merged into a set are added to its line with a marker; a name that only equals one is not.
tsv_marked <- function(fields) {
  marked <- logical(length(fields))
  for (marker in c("[abstract-group]", "[tristate]", "[abstract]")) {
    marked <- marked | (endsWith(fields, marker) & nchar(fields, type = "bytes") > nchar(marker))
  }
  marked
}

# Backslash escapes of the set files: \\ \] and \t; any other backslash stands for itself.
tsv_unfield <- function(fields) {
  escaped <- grepl("\\", fields, fixed = TRUE, useBytes = TRUE)
  fields[escaped] <- vapply(fields[escaped], function(f) {
    chars <- strsplit(f, "", useBytes = TRUE)[[1L]]
    out <- character(length(chars))
    i <- 1L
    k <- 0L
    while (i <= length(chars)) {
      c1 <- chars[i]
      c2 <- if (i < length(chars)) chars[i + 1L] else ""
      k <- k + 1L
      if (c1 == "\\" && c2 %in% c("\\", "]", "t")) {
        out[k] <- if (c2 == "t") "\t" else c2
        i <- i + 2L
      } else {
        out[k] <- c1
        i <- i + 1L
      }
    }
    paste(out[seq_len(k)], collapse = "")
  }, character(1L), USE.NAMES = FALSE)
  as_utf8(fields)
}

variables_columns <- c("dimacs_var", "name", "output_name", "node_id", "class", "status", "decision", "rule")

# The first eight columns are fixed; later ones (the Kconfig type and default) are read as text.
read_variables <- function(path) {
  head <- strsplit(read_lines(path, 1L), ",", fixed = TRUE)[[1L]]
  if (!identical(head[seq_along(variables_columns)], variables_columns)) {
    damaged(path, paste0("its header does not begin with '", paste(variables_columns, collapse = ","), "'"))
  }
  tryCatch(
    utils::read.csv(path, colClasses = ifelse(head %in% c("dimacs_var", "node_id"), "integer", "character"),
                    na.strings = character(), quote = "\"", comment.char = "", strip.white = FALSE,
                    encoding = "UTF-8", stringsAsFactors = FALSE),
    error = function(e) damaged(path, conditionMessage(e)),
    warning = function(w) damaged(path, conditionMessage(w)))
}

# --- printing and summaries ---

count_of <- function(x, key) {
  v <- x$summary$counts[[key]]
  if (is.null(v)) NA_integer_ else v
}

checks_passed <- function(s) {
  checks <- s$checks
  if (is.null(checks)) return(NA)
  if (!is.null(checks$passed)) return(isTRUE(checks$passed))
  all(vapply(checks$results, function(r) isTRUE(r$passed), logical(1L)))
}

total_seconds <- function(s) sum(unlist(s$timings), na.rm = TRUE)

print.corvane_analysis <- function(x, ...) {
  s <- x$summary
  cat(sprintf("corvane analysis of '%s' (profile %s)\n", s$input$path, s$translator$profile))
  if (isTRUE(s$void)) {
    cat("  void model: the formula is unsatisfiable, no configuration exists\n")
  } else if (isTRUE(s$classify_only)) {
    cat(sprintf("  classification only: %d variables\n", nrow(x$variables)))
  } else {
    cat(sprintf("  %d options in the graphs, %d core, %d dead\n", length(x$nodes), length(x$core),
                length(x$dead)))
    cat(sprintf("  %d requires arcs, %d excludes edges%s, %d atomic sets of two or more\n",
                nrow(x$requires), nrow(x$excludes),
                if (is.null(x$atleastone)) "" else sprintf(", %d at-least-one edges", nrow(x$atleastone)),
                length(x$atomic)))
  }
  passed <- checks_passed(s)
  cat(sprintf("  checks: %s; %.3f s; files: %s__*\n",
              if (is.na(passed)) "not run" else if (passed) "all passed" else "FAILED",
              total_seconds(s), x$prefix))
  invisible(x)
}

summary.corvane_analysis <- function(object, ...) {
  s <- object$summary
  keys <- c("formula_variables", "nodes", "core", "dead", "arcs", "edges", "atleastone_edges",
            "atomic_sets", "largest_atomic_set", "queried_variables", "solver_calls")
  counts <- vapply(keys, function(k) as.numeric(count_of(object, k)), numeric(1L))
  structure(list(
    input = s$input$path, variables = s$input$variables, clauses = s$input$clauses,
    profile = s$translator$profile, void = isTRUE(s$void),
    counts = counts[!is.na(counts)],
    checks_passed = checks_passed(s),
    failed_checks = failed_checks(s),
    timings = unlist(s$timings),
    warnings = length(s$warnings)),
    class = "summary.corvane_analysis")
}

failed_checks <- function(s) {
  ids <- vapply(s$checks$results, function(r) if (isTRUE(r$passed)) "" else as.character(r$id), "")
  ids[nzchar(ids)]
}

print.summary.corvane_analysis <- function(x, ...) {
  cat(sprintf("input:    %s (%s variables, %s clauses)\n", x$input, x$variables, x$clauses))
  cat(sprintf("profile:  %s%s\n", x$profile, if (x$void) "; void model" else ""))
  if (length(x$counts)) {
    cat(sprintf("counts:   %s\n", paste(names(x$counts), format(x$counts, trim = TRUE, scientific = FALSE),
                                       sep = " ", collapse = ", ")))
  }
  cat(sprintf("checks:   %s\n",
              if (is.na(x$checks_passed)) "not run"
              else if (x$checks_passed) "all passed"
              else paste("FAILED", paste(x$failed_checks, collapse = ", "))))
  cat(sprintf("time:     %.3f s (%s)\n", sum(x$timings),
              paste(sprintf("%s %.3f", names(x$timings), x$timings), collapse = ", ")))
  if (x$warnings > 0L) cat(sprintf("warnings: %d (in $summary$warnings)\n", x$warnings))
  invisible(x)
}

# --- one option ---

relations <- function(x, name) {
  if (!inherits(x, "corvane_analysis")) stop("'x' must be a corvane_analysis (see read_analysis())", call. = FALSE)
  if (!is.character(name) || length(name) != 1L || is.na(name)) stop("'name' must be one option name", call. = FALSE)
  known <- c(x$nodes, x$core, x$dead, x$variables$output_name)
  if (!name %in% known) {
    stop(sprintf("'%s' is not an option of this analysis; option names are in x$variables$output_name", name),
         call. = FALSE)
  }
  ex <- x$excludes
  alo <- x$atleastone
  set <- Filter(function(s) name %in% s, x$atomic)
  parts <- list(
    core = if (name %in% x$core) NA_character_,
    dead = if (name %in% x$dead) NA_character_,
    requires = x$requires$to[x$requires$from == name],
    required_by = x$requires$from[x$requires$to == name],
    excludes = c(ex$b[ex$a == name], ex$a[ex$b == name]),
    at_least_one = if (!is.null(alo)) c(alo$b[alo$a == name], alo$a[alo$b == name]),
    atomic_with = setdiff(unlist(set), name))
  n <- lengths(parts)
  data.frame(option = rep(name, sum(n)), relation = rep(names(parts), n),
             other = as.character(unlist(parts, use.names = FALSE)), stringsAsFactors = FALSE)
}
