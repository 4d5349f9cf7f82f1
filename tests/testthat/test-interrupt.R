# Twelve pigeons in eleven holes, each clause with the way out "y or not a" (y = variable 1,
# a = the last variable): every job of the analysis is quick but that of a, which must refute
# the pigeonhole formula and takes minutes.
slow_formula <- function(path) {
  pigeons <- 12L
  holes <- 11L
  a <- 2L + pigeons * holes
  x <- function(p, h) 2L + p * holes + h
  way_out <- paste("1", -a, "0")
  clauses <- character()
  for (p in seq_len(pigeons) - 1L) clauses <- c(clauses, paste(c(x(p, seq_len(holes) - 1L), way_out), collapse = " "))
  for (h in seq_len(holes) - 1L) {
    for (p in seq_len(pigeons - 1L) - 1L) {
      for (q in (p + 1L):(pigeons - 1L)) clauses <- c(clauses, paste(-x(p, h), -x(q, h), way_out))
    }
  }
  writeLines(c(sprintf("c %d v%d", seq_len(a), seq_len(a)), sprintf("p cnf %d %d", a, length(clauses)), clauses),
             path)
}

test_that("an interrupt stops a long analysis and the session goes on", {
  skip_if_not_installed("callr")
  skip_on_os("windows")
  dir <- tempfile("corvane-interrupt-")
  dir.create(dir)
  on.exit(unlink(dir, recursive = TRUE))
  slow_formula(file.path(dir, "slow.dimacs"))
  writeLines("earlier run", file.path(dir, "slow__summary.json"))

  child <- callr::r_bg(function(dir) {
    cat("started\n")
    got <- tryCatch({
      corvane::generate(file.path(dir, "slow.dimacs"), output = dir, quiet = TRUE)
      "finished"
    }, interrupt = function(c) paste("caught", paste(class(c), collapse = "/")))
    cat(got, "\n")
    writeLines(c("c 1 a", "c 2 b", "p cnf 2 1", "-1 2 0"), file.path(dir, "small.dimacs"))
    small <- suppressWarnings(corvane::generate(file.path(dir, "small.dimacs"), output = dir, quiet = TRUE))
    cat("second analysis exit code", small$exit_code, "\n")
  }, args = list(dir = dir), stdout = "|", stderr = "|")
  on.exit(child$kill(), add = TRUE)

  out <- ""
  deadline <- Sys.time() + 30
  while (!grepl("started", out) && Sys.time() < deadline) {
    child$poll_io(200)
    out <- paste0(out, child$read_output())
  }
  Sys.sleep(1.5)
  expect_true(child$is_alive())  # still analysing
  child$interrupt()
  child$wait(30000)
  out <- paste0(out, child$read_all_output())

  expect_false(child$is_alive())
  expect_identical(child$get_exit_status(), 0L)
  expect_match(out, "caught interrupt/condition", fixed = TRUE)
  expect_match(out, "second analysis exit code 0", fixed = TRUE)
  expect_identical(readLines(file.path(dir, "slow__summary.json")), "earlier run")
  files <- list.files(dir)
  expect_false(any(grepl("\\.tmp$", files)))
  expect_false(any(startsWith(files, "slow__") & files != "slow__summary.json"))
})
