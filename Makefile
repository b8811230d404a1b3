# Thin wrapper over CMake: every target installs what is missing, then builds.
PACKAGES := cmake ninja-build g++ pkg-config ccache qt6-base-dev libicu-dev libpcre2-dev \
            zlib1g-dev libxml2-dev libssl-dev libcurl4-openssl-dev libgtest-dev libbenchmark-dev

DEV_DIR   := build/dev
BENCH_DIR := build/bench
JOBS      ?= $(shell nproc)

export CCACHE_DIR ?= $(CURDIR)/.cache/ccache
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE ?= 5G

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

$(DEV_DIR)/build.ninja:
	cmake -S . -B $(DEV_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_WERROR=ON \
	      -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"

configure: deps $(DEV_DIR)/build.ninja

build: configure
	cmake --build $(DEV_DIR) -j $(JOBS)

test: build
	cd $(DEV_DIR) && ctest --output-on-failure -j $(JOBS)

run: build
	$(DEV_DIR)/src/app/tav $(ARGS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAV_TESTS=OFF -DTAV_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $$(find $(BENCH_DIR)/bench -type f -executable -name 'bench_*'); do $$b; done

clean:
	rm -rf build
