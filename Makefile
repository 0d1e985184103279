# The two commands a new machine needs: `make run` and `make test`.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test sanitize bench clean format check-format

all: build

deps:
	@scripts/install-deps

# Clang where it is installed (the set-up installs it): it compiles the test
# programs in about half the time GCC takes. Ninja where it is installed: it
# finds a new file's target by name (`cmake --build build --target tst_new`),
# where make knows only the targets of the last configure. The choices are
# made when a build folder is first configured, after the set-up has run.
CONFIGURE = cxx=$$(command -v clang++ || true); gen=$$(command -v ninja >/dev/null && echo Ninja || true); \
	cmake -S . $${cxx:+-DCMAKE_CXX_COMPILER=$$cxx} $${gen:+-G $$gen}

# CMake's options for a build folder's first configure, e.g.
# CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON
CMAKE_ARGS ?=

$(BUILD_DIR)/CMakeCache.txt:
	$(CONFIGURE) -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/corvane

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

# The suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a Debug
# build of its own: run it before landing a change to storage or memory
# handling. Each test's time limit there is the build's own (1200 s, set in
# tests/CMakeLists.txt), not the 300 s of `make test`.
sanitize: deps
	$(CONFIGURE) -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	$(CONFIGURE) -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BENCH_DIR)/bench/corvane_bench

# The planted trees of the source checks have a .clang-format of their own
# that turns formatting off: they keep the forms they plant.
format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails, naming each file, where a source differs from the project's format.
check-format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(SANITIZE_DIR)
