# Thin wrapper over CMake: every target installs what is missing, then builds.
PACKAGES := cmake ninja-build g++ pkg-config ccache qt6-base-dev libicu-dev libpcre2-dev \
            zlib1g-dev libxml2-dev libssl-dev libcurl4-openssl-dev libgtest-dev libbenchmark-dev

# The fuzz targets' compiler and its libFuzzer runtime, installed by make fuzz only.
FUZZ_PACKAGES := clang libclang-rt-14-dev

# The formatter of make format and make format-check, installed by them only; the C++ files
# they read (a grep pattern over git's paths).
FORMAT_PACKAGES := clang-format
FORMAT_FILES    = ^(src|tests|bench)/.*\.(h|cpp)$$

DEV_DIR   := build/dev
BENCH_DIR := build/bench
FUZZ_DIR  := build/fuzz
JOBS      ?= $(shell nproc)
# Each fuzz target runs this long, this many at a time; FUZZ_TARGETS narrows the list.
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= 4
FUZZ_TARGETS ?=

export CCACHE_DIR ?= $(CURDIR)/.cache/ccache
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE ?= 5G
# On a miss, ccache takes the headers from the compiler's dependency file instead of running the
# preprocessor once more, which added a sixth to a batch's compile time.
export CCACHE_DEPEND ?= true

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps fuzz-deps format-deps configure build test run bench fuzz format format-check clean

all: build

# Installs the packages of $(1) that are missing.
define installer
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call installer,$(PACKAGES))

fuzz-deps:
	$(call installer,$(PACKAGES) $(FUZZ_PACKAGES))

format-deps:
	$(call installer,$(FORMAT_PACKAGES))

$(DEV_DIR)/build.ninja:
	cmake -S . -B $(DEV_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_WERROR=ON \
	      -DCMAKE_CXX_FLAGS_DEBUG="-g -O0"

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

# The libFuzzer targets of tests/fuzz, in a clang tree of their own; each target's seeds,
# corpus, faults and log go under $(FUZZ_DIR) (tests/fuzz/LancerFuzz.sh).
fuzz: fuzz-deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	      -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTAV_TESTS=OFF -DTAV_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target tav_fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_JOBS=$(FUZZ_JOBS) tests/fuzz/LancerFuzz.sh $(FUZZ_DIR) $(FUZZ_TARGETS)

# Formats the C++ files that this branch changes against main, committed or not, and that
# still exist.
format: format-deps
	@{ git diff --name-only main...HEAD; git diff --name-only HEAD; \
	   git ls-files --others --exclude-standard; } | sort -u | grep -E '$(FORMAT_FILES)' | \
	  while read -r f; do [ -f "$$f" ] && echo "$$f"; done | xargs -r clang-format -i

# Lists the tracked C++ files that do not match .clang-format; fails if there is any.
format-check: format-deps
	@faux=$$(git ls-files | grep -E '$(FORMAT_FILES)' | xargs -r -P $(JOBS) -I{} \
	  sh -c 'clang-format --dry-run -Werror "$$1" 2>/dev/null || echo "$$1"' sh {} | sort); \
	if [ -n "$$faux" ]; then echo "$$faux"; echo "Not formatted (make format):" \
	  $$(echo "$$faux" | wc -l) "files"; exit 1; fi

clean:
	rm -rf build
