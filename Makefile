# Front door: every target installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
SUPPRESSIONS := $(CURDIR)/tests/sanitizer-suppressions.txt

.PHONY: all bootstrap build run test bench sanitize fuzz screenshot clean

all: build

bootstrap:
	@scripts/bootstrap.sh

build: bootstrap
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/ondulor

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/bench.sh $(BUILD_DIR)

sanitize: bootstrap
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DONDULOR_SANITIZE=ON -DONDULOR_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(SUPPRESSIONS):print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The settings file's rules under libFuzzer for FUZZ_SECONDS; new finds go to the corpus.
fuzz:
	@scripts/bootstrap.sh clang libclang-rt-14-dev
	@CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDULOR_FUZZ=ON -DONDULOR_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_DIR) --target ini_fuzz -j $(JOBS)
	@mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/ini_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	  $(FUZZ_DIR)/corpus fuzz/seeds

screenshot: build
	@scripts/bootstrap.sh xvfb xauth imagemagick openbox
	@scripts/screenshot.sh $(BUILD_DIR)/ondulor docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
