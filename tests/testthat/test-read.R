fixture <- function(...) normalizePath(file.path("..", "fixtures", ...), mustWork = TRUE)

run_into <- function(input, ...) {
  out <- tempfile("corvane-")
  r <- suppressWarnings(generate(input, output = out, quiet = TRUE, ...))
  expect_identical(r$exit_code, 0L, info = r$error)
  list(out = out, prefix = sub("__summary\\.json$", "", grep("__summary", r$files, value = TRUE)))
}

# An independent parse of the engine's files, line by line, for comparison with the reader.
unquote <- function(lines) gsub('\\"', '"', sub('^[0-9]+ "(.*)"$', "\\1", lines), fixed = TRUE)
pajek <- function(path) {
  lines <- readLines(path, encoding = "UTF-8")
  sec <- grep("^\\*(Arcs|Edges)$", lines)
  v <- unquote(lines[seq_len(sec - 2L) + 1L])
  pairs <- lines[-seq_len(sec)]
  ends <- matrix(as.integer(unlist(strsplit(pairs, " ", fixed = TRUE))), ncol = 2L, byrow = TRUE)
  list(names = v, from = v[ends[, 1L]], to = v[ends[, 2L]])
}
as_pairs <- function(df) list(df[[1L]], df[[2L]])

test_that("read_analysis gives what the files of a run say", {
  for (case in list(list(system.file("extdata", "busybox-mini.dimacs", package = "corvane")),
                    list(fixture("read", "quirky.dimacs")))) {
    run <- run_into(case[[1L]], or_graph = TRUE, kernel = TRUE)
    on.exit(unlink(run$out, recursive = TRUE), add = TRUE)
    p <- run$prefix
    x <- read_analysis(p)
    expect_s3_class(x, "corvane_analysis")
    for (g in list(list("requires", "requires.net"), list("excludes", "excludes.net"),
                   list("atleastone", "atleastone.net"))) {
      f <- pajek(paste0(p, "__", g[[2L]]))
      expect_identical(as_pairs(x[[g[[1L]]]]), list(f$from, f$to), info = g[[2L]])
      expect_identical(x$nodes, f$names)
    }
    expect_identical(names(x$requires), c("from", "to"))
    expect_identical(names(x$excludes), c("a", "b"))
    for (g in list(list("requires", "requires_skeleton.net"), list("excludes", "excludes_primitive.net"))) {
      f <- pajek(paste0(p, "__", g[[2L]]))
      expect_identical(as_pairs(x$minimal[[g[[1L]]]]), list(f$from, f$to), info = g[[2L]])
    }
    f <- pajek(paste0(p, "__kernel_requires.net"))
    expect_identical(as_pairs(x$kernel$requires), list(f$from, f$to))
    expect_identical(x$core, unquote(readLines(paste0(p, "__core.txt"))))
    expect_identical(x$dead, unquote(readLines(paste0(p, "__dead.txt"))))
    csv <- read.csv(paste0(p, "__variables.csv"), colClasses = "character", na.strings = character())
    expect_identical(x$variables$dimacs_var, as.integer(csv$dimacs_var))
    expect_identical(x$variables$node_id, suppressWarnings(as.integer(csv$node_id)))
    expect_identical(x$variables[c("name", "output_name", "class", "status", "decision", "rule")],
                     csv[c("name", "output_name", "class", "status", "decision", "rule")])
    expect_identical(x$summary$counts$arcs, nrow(x$requires))
    expect_identical(x$summary$options$or_graph, TRUE)
    expect_type(x$summary$timings$parse, "double")
  }

  # Quoted, escaped and marker-like names come back as the formula has them.
  expect_identical(x$nodes, c('A"q', "B,c", "C\\d", "D", "E", "t\tab", "F[tristate]"))
  expect_identical(x$core, "Core")
  expect_identical(x$atomic, list(c('A"q', "B,c"), c("t\tab", "F[tristate]")))
  # Options without any conflict behave alike; escaped names are decoded in the classes too.
  expect_identical(x$kernel$classes, list(c('A"q', "B,c", "D"), "C\\d", "E", c("t\tab", "F[tristate]")))
  expect_identical(x$variables$name[1:2], c('A"q', "B,c"))
})

test_that("atomic lines drop the merged names and undo the escapes", {
  cases <- list(
    list("a\tb\tc[tristate]", c("a", "b")),
    list("x\\\\y\tz[abstract\\]", c("x\\y", "z[abstract]")),
    list("t\\tab\t[tristate]\tq[abstract-group]\tw[abstract]", c("t\tab", "[tristate]")),
    list("back\\slash\tend\\", c("back\\slash", "end\\")))
  for (case in cases) {
    dir <- tempfile("corvane-")
    dir.create(dir)
    writeLines(case[[1L]], file.path(dir, "m__atomic.txt"))
    fields <- corvane:::read_tsv_lines(file.path(dir, "m__atomic.txt"))[[1L]]
    expect_identical(corvane:::tsv_unfield(fields[!corvane:::tsv_marked(fields)]), case[[2L]], info = case[[1L]])
    unlink(dir, recursive = TRUE)
  }
})

test_that("a missing or damaged file is an R error that names it", {
  run <- run_into(fixture("read", "quirky.dimacs"), or_graph = TRUE)
  on.exit(unlink(run$out, recursive = TRUE))
  cases <- list(
    list("requires.net", function(l) c(l, "1 99"), "outside 1..7"),
    list("requires.net", function(l) c(l, "1 x"), "damaged"),
    list("requires.net", function(l) c(l, "1 2 3"), "damaged"),
    list("excludes.net", function(l) l[-2], "damaged"),
    list("excludes.net", function(l) sub("B,c", "B", l, fixed = TRUE), "differs"),
    list("atleastone.net", function(l) sub("*Edges", "*Arcs", l, fixed = TRUE), "should be '*Edges'"),
    list("requires.net", function(l) l[-1], "'*Vertices N'"),
    list("core.txt", function(l) "0 Core", "line 1"),
    list("variables.csv", function(l) l[-1], "header"),
    list("variables.csv", function(l) sub("^4,", "four,", l), "damaged"),
    list("summary.json", function(l) l[1:5], "damaged"),
    list("atomic.txt", function(l) NULL, "is missing"),
    list("dead.txt", function(l) NULL, "is missing"))
  for (case in cases) {
    copy <- tempfile("corvane-")
    dir.create(copy)
    file.copy(list.files(run$out, full.names = TRUE), copy)
    path <- file.path(copy, paste0("quirky__", case[[1L]]))
    lines <- case[[2L]](readLines(path))
    if (is.null(lines)) unlink(path) else writeLines(lines, path)
    err <- tryCatch(read_analysis(file.path(copy, "quirky")), error = function(e) e)
    expect_s3_class(err, "corvane_file_error")
    expect_identical(err$path, path)
    expect_match(conditionMessage(err), paste0("'", path, "'"), fixed = TRUE)
    expect_match(conditionMessage(err), case[[3L]], fixed = TRUE, info = case[[1L]])
    unlink(copy, recursive = TRUE)
  }
})

test_that("relations() tells everything about one option", {
  run <- run_into(fixture("read", "quirky.dimacs"), or_graph = TRUE)
  on.exit(unlink(run$out, recursive = TRUE))
  x <- read_analysis(run$prefix)
  rel <- relations(x, "F[tristate]")
  expect_identical(rel$option, rep("F[tristate]", nrow(rel)))
  expect_identical(rel[c("relation", "other")], data.frame(
    relation = c("requires", "requires", "requires", "required_by", "excludes", "atomic_with"),
    other = c("C\\d", "D", "t\tab", "t\tab", "E", "t\tab"), stringsAsFactors = FALSE))
  expect_identical(relations(x, "D")[c("relation", "other")], data.frame(
    relation = c("required_by", "required_by", "required_by", "at_least_one"),
    other = c("C\\d", "t\tab", "F[tristate]", "E"), stringsAsFactors = FALSE))
  expect_identical(relations(x, "Core")$relation, "core")
  expect_error(relations(x, "Nope"), "'Nope' is not an option")
})

test_that("print and summary report input, counts, checks and time", {
  run <- run_into(fixture("read", "quirky.dimacs"))
  on.exit(unlink(run$out, recursive = TRUE))
  x <- read_analysis(run$prefix)
  out <- capture.output(print(x))
  expect_match(out[1], "quirky.dimacs' (profile generic)", fixed = TRUE)
  expect_match(out[2], "7 options in the graphs, 1 core, 0 dead", fixed = TRUE)
  expect_match(out[3], "9 requires arcs, 3 excludes edges, 2 atomic sets", fixed = TRUE)
  expect_match(out[4], "checks: all passed", fixed = TRUE)
  s <- summary(x)
  expect_identical(s$checks_passed, TRUE)
  expect_identical(s$counts[["arcs"]], 9)
  expect_output(print(s), "counts:   formula_variables 8, nodes 7, core 1, dead 0, arcs 9, edges 3", fixed = TRUE)
})

test_that("generate(load = TRUE) returns the analysis with the run record", {
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  x <- suppressWarnings(generate(fixture("read", "quirky.dimacs"), output = out, quiet = TRUE, load = TRUE))
  expect_s3_class(x, "corvane_analysis")
  expect_s3_class(x$run, "corvane_result")
  expect_identical(x$prefix, file.path(out, "quirky"))
  expect_identical(nrow(x$requires), 9L)
  # A void model wrote its summary only: it loads as a void analysis.
  v <- suppressWarnings(generate(fixture("pipeline", "unsat.dimacs"), output = out, quiet = TRUE, load = TRUE))
  expect_true(v$summary$void)
  expect_identical(v$run$exit_code, 3L)
  expect_output(print(v), "void model")
  err <- tryCatch(generate(file.path(out, "missing.dimacs"), load = TRUE), error = function(e) e)
  expect_s3_class(err, "corvane_error")
  expect_identical(err$exit_code, 2L)
})
