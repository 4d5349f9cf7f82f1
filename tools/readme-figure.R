# Draws the picture of the README from a bundled example:
#   R_LIBS=.Rlib Rscript tools/readme-figure.R
library(corvane)
set.seed(1)  # the layout is random
out <- file.path(tempdir(), "readme-figure")
x <- generate(system.file("extdata", "busybox-mini.dimacs", package = "corvane"), output = out,
              quiet = TRUE, load = TRUE)
grDevices::png("man/figures/neighbourhood.png", width = 640, height = 480, res = 96)
plot(x, around = "CONFIG_ASH", depth = 2)
invisible(grDevices::dev.off())
unlink(out, recursive = TRUE)
