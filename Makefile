# The README's two commands: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
JOBS ?= $(shell nproc)
GENERATOR ?= -G Ninja

.PHONY: setup build run test test-main test-asan fuzz bench clean

setup:
	./scripts/setup

build: setup
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARMILO_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/src/app/armilo

# Every test: the normal build, a short fuzz, and the same tree under AddressSanitizer and UBSan.
test: test-main fuzz test-asan

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DARMILO_SANITIZE=ON \
	  -DARMILO_BUILD_BENCHMARKS=OFF -DARMILO_WARNINGS_AS_ERRORS=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS) -LE no-sanitizer

fuzz: setup
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DARMILO_FUZZ=ON -DARMILO_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DARMILO_BUILD_BENCHMARKS=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	./scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: setup
	./bench/run

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) build-bench
