fixture <- function(...) normalizePath(file.path("..", "fixtures", ...), mustWork = TRUE)

test_that("a DIMACS run writes its files and returns warnings as R warnings", {
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  r <- NULL
  w <- capture_warnings(r <- generate(fixture("pipeline", "small.dimacs"), output = out, quiet = TRUE))
  expect_identical(r$exit_code, 0L)
  expect_identical(r$error, "")
  expect_identical(w, r$warnings)
  expected <- paste0("small__", c("requires.net", "excludes.net", "core.txt", "dead.txt", "atomic.txt",
                                  "variables.csv", "summary.json"))
  expect_true(all(expected %in% basename(r$files)))
  req <- readLines(file.path(out, "small__requires.net"))
  expect_identical(req[1], "*Vertices 4")
  expect_true("1 2" %in% req)
})

test_that("warnings reach the caller, not the error console", {
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  console <- capture.output({
    r <- suppressWarnings(generate(fixture("pipeline", "small.dimacs"), output = out, quiet = TRUE))
    message("probe")
  }, type = "message")
  expect_gt(length(r$warnings), 0L)
  expect_identical(console, "probe")
})

test_that("an unsatisfiable formula is a void model", {
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  r <- suppressWarnings(generate(fixture("pipeline", "unsat.dimacs"), output = out, quiet = TRUE))
  expect_identical(r$exit_code, 3L)
  expect_match(r$error, "unsatisfiable (void model)", fixed = TRUE)
  expect_identical(basename(r$files), "unsat__summary.json")
  err <- tryCatch(suppressWarnings(generate(fixture("pipeline", "unsat.dimacs"), output = out, quiet = TRUE,
                                            stop_on_error = TRUE)), error = function(e) e)
  expect_identical(err$exit_code, 3L)
})

test_that("a UVL model is converted and analysed; the converted file is removed", {
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  r <- generate(fixture("pipeline", "car.uvl"), output = out, quiet = TRUE)
  expect_identical(r$exit_code, 0L)
  expect_false(file.exists(file.path(out, "car.dimacs")))
  core <- readLines(file.path(out, "car__core.txt"))
  expect_true(any(grepl('"Engine"', core, fixed = TRUE)))
  # A file the user already has under the converted file's name survives a run without keep_dimacs.
  writeLines("c mine", file.path(out, "car.dimacs"))
  r <- generate(fixture("pipeline", "car.uvl"), output = out, quiet = TRUE)
  expect_identical(r$exit_code, 0L)
  expect_identical(readLines(file.path(out, "car.dimacs")), "c mine")
  expect_identical(sort(list.files(out, pattern = "dimacs|XXX|^car\\.[^_]")), "car.dimacs")
  r <- generate(fixture("pipeline", "car.uvl"), output = out, quiet = TRUE, keep_dimacs = TRUE)
  expect_true(any(grepl("p cnf", readLines(file.path(out, "car.dimacs")), fixed = TRUE)))
})
