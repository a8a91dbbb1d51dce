# make run | make test | make check | make format | make bench | make fuzz | make screenshot | make package | make clean
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
SAN_DIR    ?= $(BUILD_DIR)/sanitize
FUZZ_TIME  ?= 60
SMOKE_TIME ?= 5
SUDO       := $(if $(filter 0,$(shell id -u)),,sudo)
# What building and running the program needs, and what the tests, benchmarks, fuzzing and the package add.
RUN_DEPS   := cmake ninja-build g++ qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libgl-dev \
              help2man fonts-ipafont-gothic fonts-noto-cjk libfluidsynth-dev libasound2-dev libpulse-dev \
              libpipewire-0.3-dev libfontconfig-dev timgm6mb-soundfont librtmidi-dev
TEST_DEPS  := $(RUN_DEPS) clang clang-format libclang-rt-14-dev libgtest-dev libbenchmark-dev lintian xvfb xauth xdotool \
              x11-utils imagemagick desktop-file-utils appstream dpkg-dev file libxcb1-dev \
              pipewire pipewire-pulse wireplumber pulseaudio-utils dbus-daemon pipewire-jack libjack-jackd2-dev
CMAKE      := cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

# The tree `make test` and `make check` use builds the tests and stops at any compiler warning; a tree
# that `make run` configured first is reconfigured for that.
TEST_FLAGS := -DTONVISTA_BUILD_TESTS=ON -DTONVISTA_WERROR=ON

all: build

# install PACKAGES: installs those of PACKAGES that are missing, from the machine's Debian archive.
define install
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call install,$(RUN_DEPS))

deps: deps-test
deps-test:
	$(call install,$(TEST_DEPS))

# A first `make run` configures without the tests, so that it needs none of the test tools.
configure-run: deps-run
	@test -f $(BUILD_DIR)/CMakeCache.txt || $(CMAKE) -S . -B $(BUILD_DIR) -DTONVISTA_BUILD_TESTS=OFF

configure-test: deps-test
	@grep -qx 'TONVISTA_BUILD_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt 2>/dev/null && \
	 grep -qx 'TONVISTA_WERROR:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || \
	 $(CMAKE) -S . -B $(BUILD_DIR) $(TEST_FLAGS)

$(SAN_DIR)/CMakeCache.txt: | deps-test
	CC=clang CXX=clang++ $(CMAKE) -S . -B $(SAN_DIR) $(TEST_FLAGS) -DTONVISTA_SANITIZE=ON -DTONVISTA_FUZZ=ON

build: configure-test
	cmake --build $(BUILD_DIR)

run: configure-run
	cmake --build $(BUILD_DIR)
	cd $(BUILD_DIR)/app && ./tonvista

# The quick loop: the unit tests (engine, window offscreen, sound offline) of the main tree only.
check: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j4 -L unit

test: build sanitize
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j4
	ctest --test-dir $(SAN_DIR) --output-on-failure -j4 -L unit
	$(MAKE) --no-print-directory fuzz FUZZ_TIME=$(SMOKE_TIME)

sanitize: $(SAN_DIR)/CMakeCache.txt
	cmake --build $(SAN_DIR)

fuzz: sanitize
	fuzz/run $(SAN_DIR)/fuzz $(FUZZ_TIME)

# The window benchmarks run on the same wide offscreen screen as the window tests, so that no bar
# length is narrowed to fit the screen.
BENCH_SCREEN := offscreen:configfile=$(CURDIR)/tests/ui/screen-1600x1200.json

bench: build
	$(BUILD_DIR)/bench/tonvista_bench
	cd $(BUILD_DIR)/bench/ui && QT_QPA_PLATFORM=$(BENCH_SCREEN) ./tst_TForm1_bench
	bench/command_line $(BUILD_DIR)/app/tonvista Scale.txt
	bench/sound/run $(BUILD_DIR)/bench/sound/tonvista_sound_bench
	bench/startup/run $(BUILD_DIR)/bench/startup/tonvista_first_frame
	bench/midi/run $(BUILD_DIR)/bench/midi/tonvista_midi_bench
	cd $(BUILD_DIR)/bench/ui && QT_QPA_PLATFORM=$(BENCH_SCREEN) ./tst_Theory_bench

screenshot: build
	tests/e2e/screenshot $(BUILD_DIR)/app/tonvista docs/screenshot.png

package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Lays out every C++ source as .clang-format says.
format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)

.PHONY: format all deps deps-run deps-test configure-run configure-test build run check test sanitize fuzz bench screenshot package clean
