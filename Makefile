# Front door: every target installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
SUPPRESSIONS := $(CURDIR)/tests/sanitizer-suppressions.txt

.PHONY: all bootstrap build run test bench sanitize screenshot clean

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

screenshot: build
	@scripts/bootstrap.sh xvfb xauth imagemagick openbox
	@scripts/screenshot.sh $(BUILD_DIR)/ondulor docs/screenshot.png

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)

# The core (model/ and chart/) and its tests cross-built as Windows programs and run under Wine.
WINDOWS_DIR := build-windows
.PHONY: windows-test
windows-test:
	@scripts/bootstrap.sh g++-mingw-w64-x86-64-posix wine64 wine
	@cmake -S windows -B $(WINDOWS_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake >/dev/null
	@cmake --build $(WINDOWS_DIR) -j $(JOBS)
	cd $(WINDOWS_DIR) && ctest --output-on-failure -j $(JOBS)
clean: windows-clean
.PHONY: windows-clean
windows-clean:
	rm -rf $(WINDOWS_DIR)

# Installs the program for the desktop's menu; `make uninstall` with the same PREFIX removes it.
PREFIX ?= $(HOME)/.local
INSTALL_PREFIX = $(shell realpath -m "$(PREFIX)")
.PHONY: install uninstall
install: build
	@cmake --install $(BUILD_DIR) --prefix "$(INSTALL_PREFIX)" >/dev/null
	@echo "Ondulor installed in $(INSTALL_PREFIX)"
uninstall: build
	@scripts/uninstall.sh $(BUILD_DIR) "$(INSTALL_PREFIX)"
	@echo "Ondulor removed from $(INSTALL_PREFIX)"
