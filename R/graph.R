# Graphs of an analysis as igraph objects, and a picture of the neighbourhood of one option.

need_igraph <- function() {
  if (!requireNamespace("igraph", quietly = TRUE)) {
    stop("this needs the R package 'igraph': install it (Debian: apt-get install r-cran-igraph; ",
         "otherwise install.packages(\"igraph\")) and try again", call. = FALSE)
  }
}

# One row per graph vertex: its name, the atomic set it belongs to (named by the set's first
# member, as in the minimal form; a vertex in no listed set names its own), its variable class
# and its status.
vertex_table <- function(x) {
  v <- x$nodes
  set_name <- v
  members <- unlist(x$atomic, use.names = FALSE)
  firsts <- rep(vapply(x$atomic, `[`, "", 1L), lengths(x$atomic))
  hit <- match(v, members)
  set_name[!is.na(hit)] <- firsts[hit[!is.na(hit)]]
  row <- match(v, x$variables$output_name)
  status <- ifelse(v %in% x$core, "core", ifelse(v %in% x$dead, "dead", "variable"))
  data.frame(name = v, atomic = set_name, class = x$variables$class[row], status = status,
             stringsAsFactors = FALSE)
}

as_igraph <- function(x, which = c("requires", "excludes", "atleastone")) {
  if (!inherits(x, "corvane_analysis")) stop("'x' must be a corvane_analysis (see read_analysis())", call. = FALSE)
  which <- match.arg(which)
  need_igraph()
  links <- x[[which]]
  if (is.null(links)) {
    stop(sprintf("this run has no %s graph; run generate() with or_graph = TRUE to get one", which), call. = FALSE)
  }
  igraph::graph_from_data_frame(links, directed = which == "requires", vertices = vertex_table(x))
}

plot.corvane_analysis <- function(x, around = NULL, depth = 1L, ...) {
  need_igraph()
  links <- rbind(data.frame(from = x$requires$from, to = x$requires$to, type = rep("requires", nrow(x$requires)),
                            stringsAsFactors = FALSE),
                 data.frame(from = x$excludes$a, to = x$excludes$b, type = rep("excludes", nrow(x$excludes)),
                            stringsAsFactors = FALSE))
  g <- igraph::graph_from_data_frame(links, directed = TRUE, vertices = vertex_table(x))
  title <- basename(x$prefix)
  if (!is.null(around)) {
    if (!is.character(around) || length(around) != 1L || is.na(around)) {
      stop("'around' must be one option name", call. = FALSE)
    }
    if (!around %in% x$nodes) {
      # Core and dead options are no vertices unless the run kept them (fixed_nodes = "keep").
      known <- around %in% c(x$core, x$dead)
      stop(sprintf("'%s' is %s", around,
                   if (known) "core or dead and no vertex of the graphs; run generate() with fixed_nodes = \"keep\" to see it"
                   else "not a vertex of the graphs; option names are in x$nodes"), call. = FALSE)
    }
    keep <- igraph::ego(g, order = depth, nodes = around, mode = "all")[[1L]]
    g <- igraph::induced_subgraph(g, keep)
    title <- sprintf("%s: %s, depth %d", title, around, as.integer(depth))
  } else if (igraph::vcount(g) > 200L) {
    stop(sprintf("the graphs have %d vertices, too many for one picture: choose an option with around = \"NAME\"",
                 igraph::vcount(g)), call. = FALSE)
  }
  status <- igraph::V(g)$status
  fill <- c(core = "#4daf4a", dead = "#999999", variable = "#ffffff")[status]
  if (!is.null(around)) fill[igraph::V(g)$name == around] <- "#ffd92f"
  requires <- igraph::E(g)$type == "requires"
  igraph::plot.igraph(
    g,
    vertex.color = fill, vertex.shape = ifelse(status == "dead", "square", "circle"),
    vertex.label = gsub("[[:cntrl:]]", " ", igraph::V(g)$name), vertex.label.color = "black",
    vertex.label.cex = 0.8, vertex.size = 10, vertex.label.dist = 1.6, vertex.label.degree = pi / 2,
    vertex.label.family = "sans",
    edge.color = ifelse(requires, "#377eb8", "#e41a1c"), edge.lty = ifelse(requires, 1, 2),
    edge.arrow.mode = ifelse(requires, 2, 0), edge.arrow.size = 0.4,
    main = title, ...)
  # The legend names only what the picture shows.
  shown <- c(requires = any(requires), excludes = any(!requires), core = any(status == "core"),
             dead = any(status == "dead"), focus = !is.null(around))
  graphics::legend("bottom", horiz = TRUE, inset = -0.12, xpd = TRUE, bty = "n", cex = 0.8,
                   legend = c("requires", "excludes", "core", "dead", if (is.null(around)) "" else around)[shown],
                   col = c("#377eb8", "#e41a1c", "black", "black", "black")[shown],
                   lty = c(1, 2, 0, 0, 0)[shown], pch = c(NA, NA, 21, 22, 21)[shown],
                   pt.bg = c(NA, NA, "#4daf4a", "#999999", "#ffd92f")[shown])
  invisible(g)
}
