# corvane: `make run` installs what is missing, builds, and analyses a bundled example;
# `make test` runs the whole test suite (what CI runs).
SHELL := /bin/bash
ROOT := $(abspath .)
BUILD ?= $(ROOT)/build
RLIB := $(ROOT)/.Rlib
JOBS ?= $(shell nproc)
DEBS := r-base-dev r-cran-rcpp r-cran-testthat antlr4 libantlr4-runtime-dev zlib1g-dev \
        libgtest-dev libbenchmark-dev cmake uuid-dev g++ make time default-jre-headless \
        r-cran-jsonlite r-cran-igraph r-cran-future r-cran-progressr \
        r-cran-callr r-cran-processx r-cran-future.batchtools
EXAMPLE ?= inst/extdata/car.uvl

.PHONY: deps build rpkg run test cpp-test sanitize r-test grammar-check source-check bench fuzz clean

deps:
	@missing=$$(for p in $(DEBS); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get update -qq && apt-get install -y -qq --no-install-recommends $$missing >/dev/null; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j$(JOBS)

# The R package, installed into a project-local library.
rpkg: deps
	@mkdir -p $(RLIB) $(BUILD)/rpkg
	cd $(BUILD)/rpkg && R CMD build --no-build-vignettes --no-manual $(ROOT) >/dev/null
	MAKEFLAGS=-j$(JOBS) R CMD INSTALL --no-test-load -l $(RLIB) $(BUILD)/rpkg/corvane_2.0.0.tar.gz >$(BUILD)/rpkg/install.log 2>&1 \
	  || { tail -50 $(BUILD)/rpkg/install.log; exit 1; }

run: rpkg
	@mkdir -p out
	R_LIBS=$(RLIB) Rscript -e 'library(corvane); r <- generate("$(EXAMPLE)", output = "out"); print(r); if (r$$exit_code != 0) quit(status = r$$exit_code)'
	@echo "Outputs are in $(ROOT)/out/"

cpp-test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

r-test: rpkg
	cd tests/testthat && R_LIBS=$(RLIB) Rscript -e 'library(testthat); library(corvane); res <- test_dir(".", package = "corvane", load_package = "installed", reporter = "summary", stop_on_failure = TRUE)'

# Unit tests under AddressSanitizer + UBSan, and the threaded tests under ThreadSanitizer.
sanitize: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Asan >/dev/null
	cmake --build $(BUILD)-asan -j$(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)
	cmake -S . -B $(BUILD)-tsan -DCMAKE_BUILD_TYPE=Tsan >/dev/null
	cmake --build $(BUILD)-tsan -j$(JOBS) --target test_solve test_keelscan test_glucose
	cd $(BUILD)-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -R '^(solve|keelscan|glucose)$$'

grammar-check: deps
	bash tests/treeflat_grammar_check.sh

source-check:
	bash tests/source_check.sh

test: deps source-check grammar-check cpp-test r-test sanitize
	@echo "All tests passed."

# The reference checker is built from a private copy (shared/ may be read-only) against
# Debian's CaDiCaL, which only the benchmarks need.
ORACLE_SRC ?= $(ROOT)/../shared/tools/oracle
ORACLE_DIR ?= /tmp/corvane-oracle
bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j$(JOBS) --target kestrel
	@if [ -d $(ORACLE_SRC) ]; then \
	  dpkg-query -W -f='$${Status}\n' libcadical-dev 2>/dev/null | grep -q '^install ok installed' || \
	    { export DEBIAN_FRONTEND=noninteractive; apt-get update -qq && apt-get install -y -qq libcadical-dev >/dev/null; }; \
	  rm -rf $(ORACLE_DIR) && cp -r $(ORACLE_SRC) $(ORACLE_DIR) && $(MAKE) -s -C $(ORACLE_DIR) oracle || true; \
	fi
	ORACLE=$$([ -x $(ORACLE_DIR)/oracle ] && echo $(ORACLE_DIR)/oracle) bash bench/run.sh $(BUILD)/kestrel

# Fuzzing is not part of `make test`: FUZZ_SECONDS per target (default 60), FUZZ_TARGETS to choose.
FUZZ_SECONDS ?= 60
fuzz: deps
	@command -v clang++ >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get update -qq && apt-get install -y -qq clang >/dev/null; }
	sh fuzz/run.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-tsan $(RLIB) out
