# The two commands a new machine needs: `make run` and `make test`.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test bench clean format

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

$(BUILD_DIR)/CMakeCache.txt:
	$(CONFIGURE) -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/corvane

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

bench: deps
	$(CONFIGURE) -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ./$(BENCH_DIR)/bench/corvane_bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
