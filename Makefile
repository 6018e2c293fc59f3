# The two set-up commands: `make run` builds and starts the REPL,
# `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all run test build clean

all: build

build:
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/interp/toval

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)

# Benchmarks. `make bench-setup` installs the peer interpreters, hyperfine and
# the Google Benchmark library (for -DTOVAL_BENCH=ON) from Debian's archive
# (as root, once per machine); `make bench` builds and runs the suite against
# them. Neither is part of the ordinary build or test.
.PHONY: bench-setup bench

bench-setup:
	apt-get update
	apt-get install -y tinyscheme elk scheme9 picolisp newlisp lua5.4 clisp emacs-nox hyperfine libbenchmark-dev

bench: build
	bench/run.sh --toval $(BUILD)/interp/toval

# `make install PREFIX=/some/where` installs the programs, man pages,
# manuals and examples below PREFIX (default /usr/local).
PREFIX ?= /usr/local
.PHONY: install
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)
