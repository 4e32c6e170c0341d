#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each for a bounded time with its seeds, several at once.
#
#   fuzz/run-fuzzers.sh <build folder> <seconds per target> [--smoke] [target...]
#
# Inputs that find new paths are kept in <build>/corpus/<target> for the next run (not in a smoke,
# which starts from the seeds alone with a fixed random seed). Crashes, hangs and leaks are written
# to <build>/crashes/<target>/ and the run fails. FUZZ_JOBS targets run at once (default: the cores).
set -euo pipefail

build=$1
seconds=$2
shift 2
smoke=0
if [ "${1:-}" = "--smoke" ]; then
  smoke=1
  shift
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for list in "$build"/fuzz/*.seeds; do
    targets+=("$(basename "$list" .seeds)")
  done
fi

"$build/bin/fuzz_seeds" "$build/fuzz/seeds"

run_target() {
  local target=$1
  local crashes="$build/crashes/$target"
  local log="$build/logs/$target.log"
  local corpus="$build/corpus/$target"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$crashes/")
  if [ "$smoke" -eq 1 ]; then
    corpus="$build/smoke-corpus/$target"
    rm -rf "$corpus"
    options+=(-seed=1)
  fi
  # A target that crashes leaves its scratch files behind; they stay inside the build and go next run.
  local scratch="$build/scratch/$target"
  rm -rf "$scratch"
  mkdir -p "$crashes" "$corpus" "$(dirname "$log")" "$scratch"
  local seeds=()
  while IFS= read -r folder; do
    [ -d "$folder" ] && seeds+=("$folder")
  done <"$build/fuzz/$target.seeds"
  if TMPDIR="$scratch" "$build/bin/fuzz_$target" "${options[@]}" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz_$target: no crash, $(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | cut -d' ' -f2) runs in ${seconds}s"
  else
    echo "fuzz_$target: FAILED, see $log; inputs in $crashes/" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
}

jobs=${FUZZ_JOBS:-$(nproc)}
failed=0
running=0
for target in "${targets[@]}"; do
  run_target "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
