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

test_that("files lists what this run wrote, whatever the folder holds and however -o is given", {
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  small <- fixture("pipeline", "small.dimacs")
  first <- suppressWarnings(generate(small, args = c("-o", out), quiet = TRUE, or_graph = TRUE, kernel = TRUE))
  expect_true(all(file.exists(first$files)))
  expect_identical(dirname(first$files), rep(out, length(first$files)))
  expect_true(file.path(out, "small__kernel_classes.txt") %in% first$files)

  lean <- suppressWarnings(generate(small, args = c(paste0("--output=", out), "--minimal", "off"), quiet = TRUE))
  expect_identical(lean$files, file.path(out, paste0("small__", c("requires.net", "excludes.net", "core.txt",
                                                                  "dead.txt", "atomic.txt", "variables.csv",
                                                                  "summary.json"))))
  expect_true(file.exists(file.path(out, "small__kernel_classes.txt")))  # stale, not this run's

  expect_identical(generate(small, threads = -1)$files, character())
  expect_identical(generate(help = TRUE)$files, character())
})

test_that("a gzip-compressed formula gives the same files as the plain one", {
  dir <- tempfile("corvane-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  small <- fixture("pipeline", "small.dimacs")
  bytes <- readBin(small, "raw", file.size(small))
  for (name in c("small.dimacs.gz", "packed.dimacs")) {
    con <- gzfile(file.path(dir, name), "wb")
    writeBin(bytes, con)
    close(con)
  }
  plain <- suppressWarnings(generate(small, output = file.path(dir, "plain"), quiet = TRUE))
  gz <- suppressWarnings(generate(file.path(dir, "small.dimacs.gz"), output = file.path(dir, "gz"), quiet = TRUE))
  expect_identical(gz$exit_code, 0L)
  expect_identical(basename(gz$files), basename(plain$files))
  for (f in setdiff(basename(plain$files), "small__summary.json")) {
    expect_identical(readBin(file.path(dir, "gz", f), "raw", 1e6), readBin(file.path(dir, "plain", f), "raw", 1e6),
                     info = f)
  }
  # Told by the content, not by the name.
  named <- suppressWarnings(generate(file.path(dir, "packed.dimacs"), output = file.path(dir, "named"), quiet = TRUE))
  expect_identical(readLines(file.path(dir, "named", "packed__requires.net")),
                   readLines(file.path(dir, "plain", "small__requires.net")))

  cut <- file.path(dir, "cut.dimacs.gz")
  packed <- readBin(file.path(dir, "small.dimacs.gz"), "raw", 1e6)
  writeBin(packed[seq_len(length(packed) - 12L)], cut)
  r <- generate(cut, output = file.path(dir, "cut"))
  expect_identical(r$exit_code, 2L)
  expect_match(r$error, paste0("'", cut, "' is gzip-compressed"), fixed = TRUE)
  expect_identical(r$files, character())
})
