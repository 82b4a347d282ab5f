# The README's two commands: `make run` and `make test`. Build settings live in CMakePresets.json;
# each preset builds in its own folder: default in build, the others in build-PRESET.
PRESETS := dev asan fuzz bench release
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)
# NO_SETUP=1 when scripts/setup has just run (scripts/run, scripts/test).
SETUP := $(if $(NO_SETUP),,setup)

.PHONY: setup build run test test-main test-asan fuzz format-check tidy bench package clean

setup:
	./scripts/setup

build: $(SETUP)
	cmake --preset default
	cmake --build --preset default -j$(JOBS)

# Only the window and the modules it opens, not the tests and benchmarks.
run: $(SETUP)
	cmake --preset default
	cmake --build --preset default -j$(JOBS) --target armilo
	./build/src/app/armilo

# Every test: the formatting, the normal build, a short fuzz, and the same tree under
# AddressSanitizer and UBSan.
test: format-check test-main fuzz test-asan

test-main: build
	ctest --preset default -j$(JOBS)

test-asan: $(SETUP)
	cmake --preset asan
	cmake --build --preset asan -j$(JOBS)
	ctest --preset asan -j$(JOBS)

fuzz: $(SETUP)
	cmake --preset fuzz
	cmake --build --preset fuzz -j$(JOBS)
	./scripts/fuzz build-fuzz $(FUZZ_SECONDS)

format-check: $(SETUP)
	./scripts/check-format

# clang-tidy (.clang-tidy) over src/, with the normal build's compile commands.
tidy: build
	run-clang-tidy -quiet -p build -j$(JOBS) -extra-arg=-Wno-unknown-warning-option \
		'$(CURDIR)/src/.*\.cpp$$'

bench: $(SETUP)
	./bench/run

# The Debian package, from the Release preset's tree: build-release/armilo_VERSION_ARCH.deb.
package: $(SETUP)
	cmake --preset release
	cmake --build --preset release -j$(JOBS)
	cd build-release && cpack -G DEB

clean:
	rm -rf build $(addprefix build-,$(PRESETS))
