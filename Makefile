# Two entry points for a fresh Debian machine: `make run` and `make test`.
PRESET ?= dev
RUNDIR ?= run

.PHONY: deps test-deps program build run test asan bench package format clean

deps:
	@bash scripts/install-deps.sh

test-deps:
	@bash scripts/install-deps.sh test

# The programs alone, optimised and hardened (build/program): what `make run`
# needs, without a test or a benchmark.
program: deps
	cmake --preset program >/dev/null
	cmake --build --preset program --target lotto49 lotto49-import

build: test-deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET)

# Starts the program in run/, seeded once with the shipped real Saturday draws.
run: program
	@bash scripts/seed-run-dir.sh $(RUNDIR)
	cd $(RUNDIR) && ../build/program/lotto49 $(ARGS)

# ctest marks skipped tests only; skip-reasons.sh then says why each was skipped.
test: test-deps build
	@status=0; ctest --preset $(PRESET) || status=$$?; \
	  bash scripts/skip-reasons.sh build/$(PRESET); exit $$status

asan:
	@bash scripts/install-deps.sh test
	cmake --preset asan >/dev/null
	cmake --build --preset asan
	@status=0; ctest --preset asan || status=$$?; \
	  bash scripts/skip-reasons.sh build/asan; exit $$status

bench:
	@bash scripts/install-deps.sh test
	cmake --preset release >/dev/null
	cmake --build --preset release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b; done

# The Debian package from the program build (g++ with dpkg-buildflags,
# hardened), checked by lintian and hardening-check:
# build/program/lotto49_VERSION-REVISION_ARCH.deb (the revision from
# packaging/changelog). The maintainer field is set with
# MAINTAINER="Name <address>".
package:
	@bash scripts/install-deps.sh package
	cmake --preset program $(if $(MAINTAINER),"-DLOTTO49_MAINTAINER=$(MAINTAINER)") >/dev/null
	cmake --build --preset program
	rm -f build/program/lotto49_*.deb
	cd build/program && cpack -G DEB
	bash scripts/check-package.sh build/program/lotto49_*.deb

# The house format: every C and C++ file formatted with .clang-format
# (`bash scripts/format.sh --check` only checks, as CI does).
format:
	@bash scripts/install-deps.sh format
	@bash scripts/format.sh

clean:
	rm -rf build
