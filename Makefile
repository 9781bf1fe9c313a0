# Convenience wrapper around CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
# The make targets build without debug information, which nothing here reads and which costs a
# third more compile time. Under CI (CI set, as on the fresh machine's test command) warnings
# are errors too, so that the test command makes CI's warnings check; without CI the setting a
# build folder has is kept, so that `make run` after it rebuilds nothing, and a player's newer
# compiler never stops his build on a new warning. Extra CMake settings come after and win,
# e.g. CMAKE_ARGS=-DCORVANE_DEBUG_INFO=ON for a debugger.
BUILD_ARGS ?= -DCORVANE_DEBUG_INFO=OFF $(if $(CI),-DCORVANE_WERROR=ON)
CMAKE_ARGS ?=
SANITIZE_BUILD ?= build-sanitize
# Benchmarks are timed in a Release build of their own: the other builds, at -O2, leave some
# loops unvectorised.
BENCH_BUILD ?= build-bench
# Extra environment of the test run
TEST_ENV ?=
# The program folder `make run` starts the program in: the player's drawings, tickets, settings
# and projects live there. It lies outside the build tree, so no make target and no fresh build
# folder removes it; the first run sets it up from the build. Another: make run APPDIR=/a/folder
APPDIR ?= $(if $(HOME),$(HOME)/Corvane,$(error set APPDIR to the program folder to use))
# Where make install puts the program, its menu entry and icon: for you alone by default, for
# every account with sudo make install PREFIX=/usr/local.
PREFIX ?= $(if $(HOME),$(HOME)/.local,$(error set PREFIX to the folder to install into))

.PHONY: all configure build run test bench sanitize clean install uninstall

all: build

configure:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(BUILD_ARGS) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program only; `make test` and `make bench` build the rest. The program folder gets the
# program as built and the shipped files it lacks; nothing there is written over.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target corvane
	bash data/seed-program-folder.sh "$(BUILD)" "$(APPDIR)"
	cd "$(APPDIR)" && ./corvane

# The program (built alone, as `make run` builds it, and stripped of its debugging data) with
# its launcher, menu entry and icon. A build folder set up already is not set up again, so that
# `sudo make install` leaves it to its owner. The installation keeps its manifest in the prefix
# (CMake's own, in the build folder, is dropped): `make uninstall` follows it and removes what
# was installed and not changed since, never a player's program folder.
install: $(if $(wildcard $(BUILD)/build.ninja),,configure)
	cmake --build $(BUILD) -j $(JOBS) --target corvane
	cmake --install $(BUILD) --prefix "$$(realpath -ms -- "$(PREFIX)")" --strip
	rm -f $(BUILD)/install_manifest.txt

uninstall:
	bash data/uninstall.sh "$(PREFIX)"

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen $(TEST_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench:
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cd $(BENCH_BUILD) && for b in bench/bench_* bench/ui_bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done
# The windows again on the display when there is one: a window manager and the X server
# take their share of what the player waits for. The statistics and prediction benchmarks run
# themselves on it, at 100 % and 150 %, each command's first run and median against 100 ms.
	if [ -n "$$DISPLAY" ]; then cd $(BENCH_BUILD) && for b in bench/ui_bench_*; do \
	  case "$$b" in bench/ui_bench_statistics|bench/ui_bench_prediction) continue;; esac; \
	  [ -x "$$b" ] && QT_QPA_PLATFORM=xcb "$$b"; done; true; fi

# Every test again in a build with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer, in a folder of its own; but for the runs labelled "repeat", which
# make another run's checks of the same code at another scale or screen size. `make test`
# checks the warnings; this build only shows them, as GCC warns falsely of some instrumented code.
sanitize:
	$(MAKE) test BUILD=$(SANITIZE_BUILD) \
	  CMAKE_ARGS="-DCORVANE_SANITIZE=ON -DCORVANE_BUILD_BENCH=OFF -DCORVANE_WERROR=OFF $(CMAKE_ARGS)" \
	  TEST_ENV="ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1" CTEST_ARGS="-LE repeat"

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)
