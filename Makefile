# make test   install what is missing, build from nothing if needed, run every test
# make asan   the same with address and undefined-behaviour sanitizers
# make bench  build and run the benchmarks
# make demo   build, then open the host with the module and the simulated LC; without a display, run
#             the scripted session offscreen (pictures and logs in build/default/demo, exit 0 only when
#             every step showed what it must). DEMO_ARGS passes options on (see orvantis --help).

.PHONY: all deps test asan bench demo clean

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

clean:
	rm -rf build
