# Quillet Desktop — the front door. See README.md.
SHELL := /bin/bash
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build build-ui build-cpp run test bench clean

setup:
	@bash scripts/setup.sh

build: setup
	@$(MAKE) --no-print-directory build-ui build-cpp

# The interface is built first: the desktop host embeds ui/dist.
build-ui:
	@if [[ -f package.json ]]; then npm run --silent build; fi

build-cpp:
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh

test: build
	@bash scripts/test.sh

bench: build
	@bash scripts/bench.sh

clean:
	rm -rf $(BUILD_DIR) build-asan ui/dist
