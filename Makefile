# make test   install what is missing, build from nothing if needed, run every test
# make asan   the same with address and undefined-behaviour sanitizers
# make bench  build and run the benchmarks
# make demo   build, then open the host with the module and the simulated LC; without a display, run
#             the scripted session offscreen (pictures and logs in build/default/demo, exit 0 only when
#             every step showed what it must). DEMO_ARGS passes options on (see orvantis --help).
# make fuzz   build the fuzz targets (clang) and run each for FUZZ_SECONDS (60) with its seeds
# make fuzz-smoke  the same for a few seconds each, as CI runs it

FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 5

.PHONY: all deps test asan bench demo fuzz fuzz-build fuzz-smoke clean

all: test

deps:
	bash scripts/install-deps.sh

test: deps
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset asan

bench: deps
	cmake --preset default
	cmake --build --preset default
	for b in build/default/bin/bench_*; do $$b; done

demo: deps
	cmake --preset default
	cmake --build --preset default
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		QT_QPA_PLATFORM=offscreen build/default/bin/orvantis --demo $(DEMO_ARGS); \
	else \
		build/default/bin/orvantis $(DEMO_ARGS); \
	fi

fuzz-build: deps
	cmake --preset fuzz
	cmake --build --preset fuzz

fuzz: fuzz-build
	bash fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

fuzz-smoke: fuzz-build
	bash fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SMOKE_SECONDS) --smoke

clean:
	rm -rf build
