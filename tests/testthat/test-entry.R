call_generate <- function(args, command_line = "") {
  .Call("_corvane_cv_generate_cpp", args, command_line, PACKAGE = "corvane")
}

test_that("the version routine answers the engine version", {
  expect_identical(engine_version(), "2.0.0")
  expect_identical(.Call("_corvane_cv_engine_version", PACKAGE = "corvane"), "2.0.0")
})

test_that("the result record has its named elements in order", {
  r <- call_generate(character())
  expect_identical(names(r), c("exit_code", "error", "warnings", "help", "files"))
  expect_identical(r$exit_code, 1L)
  expect_identical(r$error, "no input file given")
  expect_identical(r$warnings, character())
  expect_identical(r$help, "")
  expect_identical(r$files, character())
})

test_that("only the registered routines are reachable", {
  expect_error(.Call("cv_engine_version", PACKAGE = "corvane"))
  routines <- getDLLRegisteredRoutines("corvane")$.Call
  expect_setequal(names(routines), c("_corvane_cv_generate_cpp", "_corvane_cv_engine_version"))
})

test_that("a command-line text that is not one string is refused before the driver runs", {
  expect_error(call_generate(character(), c("a", "b")))
})

test_that("help wins over the other arguments and analyses nothing", {
  dir <- tempfile()
  r <- call_generate(c("--help", file.path(dir, "missing.dimacs"), "--threads", "2"))
  expect_identical(r$exit_code, 0L)
  expect_match(r$help, "kestrel", fixed = TRUE)
  expect_identical(r$error, "")
  expect_false(dir.exists(dir))
})

test_that("parse failures return their message with exit code 1", {
  cases <- list(
    list(c("-x"), "unknown option '-x'. Run 'kestrel --help' for the list of options."),
    list(c("--kernel=on", "m.dimacs"), "option --kernel takes no value; write it without '=on'."),
    list(c("m.dimacs", "--threads"), "option --threads needs a value (N)."),
    list(c("m.dimacs", "--mig=yes"), "invalid value 'yes' for --mig; accepted values: on, off."),
    list(c("a.dimacs", "b.dimacs"),
         "more than one input file given ('a.dimacs' and 'b.dimacs'). Give exactly one input file."),
    list(c("-h", "--bogus"), "unknown option '--bogus'. Run 'kestrel --help' for the list of options.")
  )
  for (case in cases) {
    r <- call_generate(case[[1]])
    expect_identical(r$exit_code, 1L, info = paste(case[[1]], collapse = " "))
    expect_identical(r$error, case[[2]])
  }
})

test_that("R arguments become command-line words", {
  expect_identical(
    generate_args("m.dimacs", threads = 2, or_graph = TRUE, kernel = FALSE, output = "out",
                  keep_pattern = c("^A", "^B")),
    c("m.dimacs", "--threads", "2", "--or-graph", "--output", "out",
      "--keep-pattern", "^A", "--keep-pattern", "^B"))
  expect_error(generate_args("m.dimacs", 2), "must be named")
})

test_that("stop_on_error raises a condition that carries the exit code", {
  err <- tryCatch(generate(args = "--no-such-option", stop_on_error = TRUE), error = function(e) e)
  expect_s3_class(err, "corvane_error")
  expect_identical(err$exit_code, 1L)
  r <- generate(args = "--no-such-option")
  expect_s3_class(r, "corvane_result")
  expect_output(print(r), "exit code 1")
})

test_that("a missing input file is an input error", {
  r <- generate(file.path(tempdir(), "does-not-exist.dimacs"))
  expect_identical(r$exit_code, 2L)
  expect_match(r$error, "does-not-exist.dimacs", fixed = TRUE)
})
