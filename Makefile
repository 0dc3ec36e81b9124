# Two commands for users: `make run` and `make test`. Both install the Debian
# packages the build needs when any is missing, and skip apt when all are present.
APT_PKGS := build-essential cmake ninja-build qt6-base-dev libqt6sql6-sqlite qt6-svg-dev \
            libqt6svg6 xvfb xauth x11-utils fonts-dejavu-core fonts-liberation2 libgl-dev \
            libfontconfig-dev libsqlite3-dev clang-format git
BENCH_PKGS := libbenchmark-dev libxcb1-dev openbox

RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
JOBS ?= $(shell nproc)
# `make test WERROR=ON` makes compiler warnings errors (CI does, for every target); passed on
# every configure, since the build folder remembers the last value.
WERROR ?= OFF
# What `make bench` gives each Google Benchmark program, and how many times the start-up
# benchmark starts each program; CI runs every benchmark once, briefly:
# `make bench BENCH_ARGS=--benchmark_min_time=0.01 STARTUP_RUNS=1`.
BENCH_ARGS ?=
STARTUP_RUNS ?= 31

.PHONY: run test bench deps bench-deps release clean

define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  sudo_cmd=""; [ "$$(id -u)" -ne 0 ] && sudo_cmd=sudo; \
	  $$sudo_cmd apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $$sudo_cmd apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(APT_PKGS))

bench-deps: deps
	$(call install_missing,$(BENCH_PKGS))

# The program's own target only: the tests are built by `make test`.
release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVASTER_WERROR=$(WERROR)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target tolvaster

run: release
	./$(RELEASE_DIR)/src/app/tolvaster

test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOLVASTER_WERROR=$(WERROR)
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: bench-deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVASTER_BENCH=ON \
	      -DTOLVASTER_WERROR=$(WERROR)
	cmake --build $(BENCH_DIR) -j $(JOBS) --target benchmarks
	@for b in $(BENCH_DIR)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then \
	    echo "== $$b"; \
	    case "$$b" in \
	      */bench_startup) "$$b" $(STARTUP_RUNS) || exit 1 ;; \
	      *) "$$b" $(BENCH_ARGS) || exit 1 ;; \
	    esac; \
	  fi; \
	done

clean:
	rm -rf build
