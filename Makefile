# Two entry points for a fresh Debian machine: `make run` and `make test`.
PRESET ?= dev
RUNDIR ?= run

.PHONY: deps build run test asan bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET)

# Starts the program in run/, seeded once with the shipped demo history.
run: build
	@bash scripts/seed-run-dir.sh $(RUNDIR)
	cd $(RUNDIR) && ../build/$(PRESET)/lotto49 $(ARGS)

test: build
	ctest --preset $(PRESET)

asan:
	@bash scripts/install-deps.sh
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	ctest --preset asan

bench:
	@bash scripts/install-deps.sh
	cmake --preset release >/dev/null
	cmake --build --preset release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b; done

clean:
	rm -rf build
