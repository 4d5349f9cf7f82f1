fixture <- function(...) normalizePath(file.path("..", "fixtures", ...), mustWork = TRUE)

# Two folders: four models and a damaged file in one, a second model named small.dimacs in the other.
model_folders <- function() {
  root <- tempfile("corvane-many-")
  a <- file.path(root, "a")
  b <- file.path(root, "b")
  dir.create(a, recursive = TRUE)
  dir.create(b)
  file.copy(fixture("pipeline", c("small.dimacs", "tristate.dimacs", "unsat.dimacs", "car.uvl")), a)
  writeLines(c("p cnf 2 1", "1 x 0"), file.path(a, "broken.dimacs"))
  writeLines("not a model", file.path(a, "notes.txt"))
  writeLines(c("c 1 A", "c 2 B", "p cnf 2 1", "-1 2 0"), file.path(b, "small.dimacs"))
  list(root = root, a = normalizePath(a), b = normalizePath(b))
}

with_plan <- function(strategy, workers = NULL, code) {
  old <- if (is.null(workers)) future::plan(strategy) else future::plan(strategy, workers = workers)
  on.exit(future::plan(old))
  code
}

model_files <- function(dir) {
  files <- sort(list.files(dir))
  files <- files[!grepl("__summary\\.json$", files)]
  stats::setNames(unname(tools::md5sum(file.path(dir, files))), files)
}

for (plan_case in list(list(name = "sequential", strategy = future::sequential, workers = NULL),
                       list(name = "multisession", strategy = future::multisession, workers = 2L))) {
  test_that(paste("each model gets its own row and its own files:", plan_case$name), {
    m <- model_folders()
    on.exit(unlink(m$root, recursive = TRUE))
    out <- file.path(m$root, "out")
    res <- with_plan(plan_case$strategy, workers = plan_case$workers,
                     code = generate_many(c(m$a, m$b), out))
    expected <- c("a/broken.dimacs" = 2L, "a/car.uvl" = 0L, "a/small.dimacs" = 0L, "a/tristate.dimacs" = 0L,
                  "a/unsat.dimacs" = 3L, "b/small.dimacs" = 0L)
    expect_identical(res$input, file.path(m$root, names(expected)))
    expect_identical(res$exit_code, unname(expected))
    expect_false(any(res$skipped))
    expect_true(all(nzchar(res$error[res$exit_code != 0L])))
    expect_true(all(res$checks_passed[res$exit_code == 0L]))
    # Same stem in two folders: two prefixes, and the second small model has its own graph.
    smalls <- res$prefix[basename(res$input) == "small.dimacs"]
    expect_false(anyDuplicated(smalls) > 0L)
    expect_false(identical(readLines(paste0(smalls[1], "__requires.net")),
                           readLines(paste0(smalls[2], "__requires.net"))))
    ok <- res[res$exit_code == 0L, ]
    for (i in seq_len(nrow(ok))) {
      ref <- file.path(m$root, "ref", i)
      r <- suppressWarnings(generate(ok$input[i], output = ref, quiet = TRUE))
      expect_identical(r$exit_code, 0L)
      expect_identical(model_files(dirname(ok$prefix[i])), model_files(ref))
      pajek <- readLines(paste0(ok$prefix[i], "__requires.net"), n = 1L)
      expect_identical(pajek, paste("*Vertices", ok$vertices[i]))
    }
  })
}

test_that("resume skips finished models with the same options and analyses the rest again", {
  m <- model_folders()
  on.exit(unlink(m$root, recursive = TRUE))
  out <- file.path(m$root, "out")
  first <- generate_many(m$a, out)
  done <- first$exit_code == 0L
  summaries <- paste0(first$prefix[done], "__summary.json")
  before <- lapply(summaries, readLines)

  # Threads do not change the results, so they do not count as a change.
  again <- generate_many(m$a, out, threads = 2)
  expect_identical(again$skipped, done)
  expect_identical(again$exit_code, first$exit_code)
  expect_identical(again[done, c("prefix", "vertices", "requires", "excludes", "core", "dead")],
                   first[done, c("prefix", "vertices", "requires", "excludes", "core", "dead")])
  expect_identical(lapply(summaries, readLines), before)

  # A missing summary means the run did not finish: that model only is analysed again.
  unlink(summaries[1])
  again <- generate_many(m$a, out)
  expect_identical(again$skipped, done & seq_along(done) != which(done)[1])
  expect_true(file.exists(summaries[1]))

  changed <- generate_many(m$a, out, or_graph = TRUE)
  expect_false(any(changed$skipped))
  expect_true(all(file.exists(paste0(changed$prefix[done], "__atleastone.net"))))

  fresh <- generate_many(m$a, out, or_graph = TRUE, resume = FALSE)
  expect_false(any(fresh$skipped))
})

test_that("a usage error stops the call before any model is analysed; no models give no rows", {
  out <- tempfile("corvane-many-")
  expect_error(generate_many(fixture("pipeline", "small.dimacs"), out, no_such_option = TRUE),
               "no-such-option")
  expect_false(dir.exists(out))
  empty <- generate_many(character(), out)
  expect_identical(dim(empty), c(0L, 16L))
  expect_identical(empty$exit_code, integer())
})

test_that("an R error or a dead worker fills its own row only", {
  f <- function(x) {
    if (x == "stop") stop("bad model")
    if (x == "die") tools::pskill(Sys.getpid(), tools::SIGKILL)
    toupper(x)
  }
  rows <- with_plan(future::multisession, workers = 2L,
                    code = corvane:::future_rows(list("a", "stop", "die", "b", "c"), f, list(),
                                                 on_error = function(x, message) paste(x, "failed:", message)))
  expect_identical(rows[c(1, 4, 5)], list("A", "B", "C"))
  expect_identical(rows[[2]], "stop failed: bad model")
  expect_match(rows[[3]], "^die failed: .+")
})

test_that("threads are cut so that concurrent models fit the cores", {
  cores <- as.integer(future::availableCores())
  with_plan(future::multisession, workers = 2L, code = {
    expect_identical(corvane:::fit_threads(1L, 10L), 1L)
    expect_warning(t <- corvane:::fit_threads(cores + 1L, 10L), "exceed")
    expect_identical(t, max(1L, as.integer(cores %/% 2L)))
    # One model runs alone, so it may use every core.
    expect_identical(corvane:::fit_threads(cores, 1L), cores)
  })
})

test_that("progress ticks once per analysed model", {
  skip_if_not_installed("progressr")
  m <- model_folders()
  on.exit(unlink(m$root, recursive = TRUE))
  old <- options(progressr.enable = TRUE)
  on.exit(options(old), add = TRUE)
  ticks <- 0
  count <- function(c) if (identical(c$type, "update")) ticks <<- ticks + c$amount
  withCallingHandlers(generate_many(m$b, file.path(m$root, "out")), progression = count)
  expect_equal(ticks, 1)
  ticks <- 0
  withCallingHandlers(generate_many(m$a, file.path(m$root, "out")), progression = count)
  expect_equal(ticks, 5)
})
