# make run | make test | make bench | make fuzz | make screenshot | make package | make clean
BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
SAN_DIR    ?= $(BUILD_DIR)/sanitize
FUZZ_TIME  ?= 60
SMOKE_TIME ?= 5
SUDO       := $(if $(filter 0,$(shell id -u)),,sudo)
DEPS       := cmake ninja-build g++ clang libclang-rt-14-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools \
              qt6-translations-l10n libgl-dev libgtest-dev help2man lintian \
              libbenchmark-dev fonts-ipafont-gothic fonts-noto-cjk xvfb xauth xdotool x11-utils \
              imagemagick desktop-file-utils appstream dpkg-dev file libxcb1-dev \
              libfluidsynth-dev libasound2-dev libpulse-dev timgm6mb-soundfont \
              pipewire pipewire-pulse wireplumber pulseaudio-utils dbus-daemon
CMAKE      := cmake -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

all: build

deps:
	@missing=$$(for p in $(DEPS); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/CMakeCache.txt: | deps
	$(CMAKE) -S . -B $(BUILD_DIR)

$(SAN_DIR)/CMakeCache.txt: | deps
	CC=clang CXX=clang++ $(CMAKE) -S . -B $(SAN_DIR) -DTONVISTA_SANITIZE=ON -DTONVISTA_FUZZ=ON

build: $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR)

run: build
	cd $(BUILD_DIR)/app && ./tonvista

test: build sanitize
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j4
	ctest --test-dir $(SAN_DIR) --output-on-failure -j4 -L unit
	$(MAKE) --no-print-directory fuzz FUZZ_TIME=$(SMOKE_TIME)

sanitize: $(SAN_DIR)/CMakeCache.txt
	cmake --build $(SAN_DIR)

fuzz: sanitize
	fuzz/run $(SAN_DIR)/fuzz $(FUZZ_TIME)

bench: build
	$(BUILD_DIR)/bench/tonvista_bench
	cd $(BUILD_DIR)/bench/ui && QT_QPA_PLATFORM=offscreen ./tst_TForm1_bench
	bench/command_line $(BUILD_DIR)/app/tonvista Scale.txt
	bench/sound/run $(BUILD_DIR)/bench/sound/tonvista_sound_bench
	bench/startup/run $(BUILD_DIR)/bench/startup/tonvista_first_frame
	cd $(BUILD_DIR)/bench/ui && QT_QPA_PLATFORM=offscreen ./tst_Theory_bench

screenshot: build
	tests/e2e/screenshot $(BUILD_DIR)/app/tonvista docs/screenshot.png

package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)

.PHONY: all deps build run test sanitize fuzz bench screenshot package clean
