# Front door: every target installs what is missing, configures and builds first, and says
# nothing about the build when nothing changed.
JOBS ?= $(shell nproc)
BUILD_DIR := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
# WERROR=ON makes every warning an error, as CI builds.
WERROR ?= OFF
SUPPRESSIONS := $(CURDIR)/tests/sanitizer-suppressions.txt
SHELL := /bin/bash
.SHELLFLAGS := -eo pipefail -c

# $(call ninja,<folder>[,<cmake --build options>]): a build with work to do shows Ninja's progress
# (one line that counts the steps on a terminal, a line per step otherwise) and the compilers'
# messages; an up-to-date tree builds in silence. The build files are brought up to date first,
# quietly, so that a dry run can tell: it names them by absolute path, which keeps Ninja from
# checking them again (a dry run cannot, with globbed sources). A dry run that fails builds, so
# that the failure is shown.
ninja = cmake --build $(1) --target build.ninja -- --quiet && \
  if ! cmake --build $(1) $(2) -- -n -f $(abspath $(1))/build.ninja | \
    grep -q '^ninja: no work to do\.$$'; then cmake --build $(1) -j $(JOBS) $(2); fi

.PHONY: all bootstrap configure build program run test bench sanitize fuzz screenshot package clean \
  format check-format tidy

all: build

bootstrap:
	@scripts/bootstrap.sh

configure: bootstrap
	@scripts/configure.sh $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDULOR_WERROR=$(WERROR)

build: configure
	@$(call ninja,$(BUILD_DIR))

program: configure
	@$(call ninja,$(BUILD_DIR),--target ondulor)

run: program
	./$(BUILD_DIR)/ondulor

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@scripts/bootstrap.sh xauth
	@scripts/bench.sh $(BUILD_DIR)

sanitize: bootstrap
	@scripts/configure.sh $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DONDULOR_SANITIZE=ON -DONDULOR_BENCH=OFF \
	  -DONDULOR_WERROR=$(WERROR)
	@$(call ninja,$(SANITIZE_DIR))
	cd $(SANITIZE_DIR) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(SUPPRESSIONS):print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# The settings file's rules under libFuzzer for FUZZ_SECONDS; new finds go to the corpus.
fuzz:
	@scripts/bootstrap.sh clang libclang-rt-14-dev
	@CXX=clang++ scripts/configure.sh $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDULOR_FUZZ=ON \
	  -DONDULOR_BENCH=OFF -DONDULOR_WERROR=$(WERROR)
	@$(call ninja,$(FUZZ_DIR),--target ini_fuzz)
	@mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/ini_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	  $(FUZZ_DIR)/corpus fuzz/seeds

# The Debian package, $(BUILD_DIR)/ondulor_<version>_<arch>.deb; dpkg-shlibdeps finds the
# libraries it needs, and the check reads the package back (.ci/run runs it).
package: program
	@scripts/bootstrap.sh dpkg-dev appstream lintian
	@$(call ninja,$(BUILD_DIR),--target ondulor_icons)
	@rm -f $(BUILD_DIR)/ondulor_*.deb
	@cd $(BUILD_DIR) && log=$$(cpack -G DEB 2>&1) || { echo "$$log" >&2; exit 1; }
	@echo "Package: $$(ls $(BUILD_DIR)/ondulor_*.deb)"
	@packaging/check-package.sh $(BUILD_DIR)/ondulor_*.deb

screenshot: program
	@scripts/bootstrap.sh xvfb xauth imagemagick openbox
	@scripts/screenshot.sh $(BUILD_DIR)/ondulor docs/screenshot.png

# Lays out every C++ file as .clang-format says; check-format only says which differ (CI runs it).
format:
	@scripts/bootstrap.sh clang-format
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
check-format:
	@scripts/bootstrap.sh clang-format
	@scripts/check-format.sh

# clang-tidy with the checks .clang-tidy names, over the built tree's compile commands (CI runs it).
tidy: build
	@scripts/bootstrap.sh clang-tidy
	@scripts/tidy.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)

# Windows programs cross-built with MinGW-w64 and run under Wine. The core (model/ and chart/)
# needs no Qt; the whole program needs Qt built for Windows once per machine into QT_WINDOWS
# (scripts/windows-qt.sh, well over an hour and a half on two shared cores).
WINDOWS_DIR := build-windows
WINDOWS_FULL_DIR := build-windows-full
QT_WINDOWS = $(shell scripts/windows-qt.sh --where)
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix wine64 wine
# What the start of the whole program on a virtual screen needs besides.
WINDOWS_SCREEN_PACKAGES := xvfb xauth openbox imagemagick xdotool
VERSION = $(shell sed -n 's/^set(ONDULOR_VERSION \(.*\))$$/\1/p' cmake/OndulorVersion.cmake)
.PHONY: windows windows-zip windows-installer windows-test windows-core-test windows-clean

windows-core-test:
	@scripts/bootstrap.sh $(WINDOWS_PACKAGES)
	@cmake -S windows -B $(WINDOWS_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDULOR_WERROR=$(WERROR) \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake >/dev/null
	@cmake --build $(WINDOWS_DIR) -j $(JOBS)
	cd $(WINDOWS_DIR) && ctest --output-on-failure -j $(JOBS)

# Builds Qt for Windows first when this machine has none yet.
windows:
	@scripts/bootstrap.sh $(WINDOWS_PACKAGES) $(WINDOWS_SCREEN_PACKAGES)
	@scripts/windows-qt.sh
	@scripts/configure.sh $(WINDOWS_FULL_DIR) -DCMAKE_BUILD_TYPE=Release -DONDULOR_BENCH=OFF \
	  -DONDULOR_WERROR=$(WERROR) \
	  -DCMAKE_TOOLCHAIN_FILE=$(QT_WINDOWS)/lib/cmake/Qt6/qt.toolchain.cmake \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(shell gcc -dumpmachine)/cmake
	@$(call ninja,$(WINDOWS_FULL_DIR))

windows-zip: windows
	@rm -f $(WINDOWS_FULL_DIR)/ondulor-*-win64.zip
	@cmake --install $(WINDOWS_FULL_DIR) --prefix $(WINDOWS_FULL_DIR)/zip/ondulor-$(VERSION) >/dev/null
	@cd $(WINDOWS_FULL_DIR)/zip && cmake -E tar cf ../ondulor-$(VERSION)-win64.zip --format=zip \
	  ondulor-$(VERSION)
	@rm -rf $(WINDOWS_FULL_DIR)/zip
	@echo "Zip: $(WINDOWS_FULL_DIR)/ondulor-$(VERSION)-win64.zip"

# The setup program, $(WINDOWS_FULL_DIR)/ondulor-<version>-setup.exe, made with NSIS.
windows-installer: windows
	@scripts/bootstrap.sh nsis
	@scripts/windows-installer.sh $(WINDOWS_FULL_DIR)

# The core always; the whole program, its tests, a start on a virtual screen and the setup
# program installed, run and uninstalled when this machine has Qt for Windows. Building Qt takes
# longer than CI may, so CI skips that part.
windows-test: windows-core-test
	@if [ -f "$(QT_WINDOWS)/lib/cmake/Qt6/Qt6Config.cmake" ]; then \
	  $(MAKE) --no-print-directory windows-installer program && \
	  (cd $(WINDOWS_FULL_DIR) && ctest --output-on-failure -j $(JOBS)) && \
	  scripts/windows-start.sh $(WINDOWS_FULL_DIR) $(BUILD_DIR)/ondulor && \
	  scripts/windows-setup-test.sh $(WINDOWS_FULL_DIR) $(WINDOWS_FULL_DIR)/linux-start.png; \
	else \
	  echo "windows-test: no Qt for Windows in $(QT_WINDOWS): whole program not tested; build it once with scripts/windows-qt.sh"; \
	fi

clean: windows-clean
windows-clean:
	rm -rf $(WINDOWS_DIR) $(WINDOWS_FULL_DIR)

# Installs the program for the desktop's menu; `make uninstall` with the same PREFIX removes it.
PREFIX ?= $(HOME)/.local
INSTALL_PREFIX = $(shell realpath -m "$(PREFIX)")
.PHONY: install uninstall
install: build
	@$(call ninja,$(BUILD_DIR),--target ondulor_icons)
	@cmake --install $(BUILD_DIR) --prefix "$(INSTALL_PREFIX)" >/dev/null
	@echo "Ondulor installed in $(INSTALL_PREFIX)"
uninstall: build
	@packaging/uninstall.sh $(BUILD_DIR) "$(INSTALL_PREFIX)"
	@echo "Ondulor removed from $(INSTALL_PREFIX)"
