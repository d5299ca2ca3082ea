# Thin wrapper over CMake: `make run` starts the demo, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# More CMake settings for every build, e.g. -DLUMAVIST_WERROR=ON.
CMAKE_FLAGS ?=
# The interleaved repetitions of each timed benchmark in `make bench`.
REPETITIONS ?= 5

.PHONY: deps build run test sanitize bench fuzz clean

deps:
	@tools/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	tools/run-demo.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again, built by clang with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DLUMAVIST_SANITIZE=ON -DLUMAVIST_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	tools/sanitized-tests.sh $(BUILD)-sanitize $(JOBS)

bench: build
	@bench/report.py $(BUILD) $(REPETITIONS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -DLUMAVIST_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	cmake --build $(BUILD)-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-fuzz $(BUILD)-sanitize
