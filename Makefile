# The README's two commands: `make run` and `make test`. Build settings live in CMakePresets.json;
# each preset builds in its own folder (default: build, asan: build-asan, fuzz: build-fuzz).
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)

.PHONY: setup build run test test-main test-asan fuzz format-check bench package clean

setup:
	./scripts/setup

build: setup
	cmake --preset default
	cmake --build --preset default -j$(JOBS)

run: build
	./build/src/app/armilo

# Every test: the formatting, the normal build, a short fuzz, and the same tree under
# AddressSanitizer and UBSan.
test: format-check test-main fuzz test-asan

test-main: build
	ctest --preset default -j$(JOBS)

test-asan: setup
	cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)

fuzz: setup
	cmake --preset fuzz
	cmake --build --preset fuzz -j$(JOBS)
	./scripts/fuzz build-fuzz $(FUZZ_SECONDS)

format-check: setup
	./scripts/check-format

bench: setup
	./bench/run

# The Debian package, from the Release preset's tree: build-release/armilo_VERSION_ARCH.deb.
package: setup
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	cd build-release && cpack -G DEB

clean:
	rm -rf build build-asan build-fuzz build-bench build-release
