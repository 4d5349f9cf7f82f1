fixture <- function(...) normalizePath(file.path("..", "fixtures", ...), mustWork = TRUE)

quirky <- function(out, ...) {
  suppressWarnings(generate(fixture("read", "quirky.dimacs"), output = out, quiet = TRUE, load = TRUE, ...))
}

test_that("as_igraph holds the arcs of __requires.net by name, with the vertex attributes", {
  skip_if_not_installed("igraph")
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  x <- quirky(out)
  lines <- readLines(file.path(out, "quirky__requires.net"))
  sec <- match("*Arcs", lines)
  v <- gsub('\\"', '"', sub('^[0-9]+ "(.*)"$', "\\1", lines[2:(sec - 1L)]), fixed = TRUE)
  ends <- matrix(as.integer(unlist(strsplit(lines[-seq_len(sec)], " "))), ncol = 2L, byrow = TRUE)
  file_arcs <- sort(paste(v[ends[, 1L]], v[ends[, 2L]], sep = " -> "))

  g <- as_igraph(x)
  expect_true(igraph::is_directed(g))
  expect_identical(igraph::V(g)$name, v)
  el <- igraph::as_edgelist(g, names = TRUE)
  expect_identical(sort(paste(el[, 1L], el[, 2L], sep = " -> ")), file_arcs)
  expect_identical(igraph::V(g)$atomic, c('A"q', 'A"q', "C\\d", "D", "E", "t\tab", "t\tab"))
  expect_identical(unique(igraph::V(g)$class), "OPTION")

  e <- as_igraph(x, "excludes")
  expect_false(igraph::is_directed(e))
  expect_identical(igraph::ecount(e), 3)
  expect_error(as_igraph(x, "atleastone"), "or_graph = TRUE")
})

test_that("plot draws the neighbourhood of an option up to the depth asked for", {
  skip_if_not_installed("igraph")
  out <- tempfile("corvane-")
  on.exit(unlink(out, recursive = TRUE))
  x <- quirky(out, fixed_nodes = "keep")
  grDevices::pdf(NULL)
  on.exit(grDevices::dev.off(), add = TRUE)
  cases <- list(
    list("E", 1L, c("C\\d", "E", "t\tab", "F[tristate]")),
    list("E", 2L, c("C\\d", "D", "E", "t\tab", "F[tristate]")),
    list('A"q', 3L, c('A"q', "B,c")),
    list("Core", 1L, "Core"))
  for (case in cases) {
    g <- plot(x, around = case[[1L]], depth = case[[2L]])
    expect_setequal(igraph::V(g)$name, case[[3L]])
  }
  g <- plot(x)
  expect_identical(igraph::V(g)[igraph::V(g)$name == "Core"]$status, "core")
  expect_identical(igraph::ecount(g), 12)
  expect_error(plot(x, around = "Nope"), "not a vertex")
  y <- quirky(out)
  expect_error(plot(y, around = "Core"), "fixed_nodes")
})
