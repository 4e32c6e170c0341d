# make test   install what is missing, build from nothing if needed, run every test
# make asan   the same with address and undefined-behaviour sanitizers
# make bench  build and run the benchmarks

.PHONY: all deps test asan bench clean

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

clean:
	rm -rf build
