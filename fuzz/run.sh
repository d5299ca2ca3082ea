#!/usr/bin/env bash
# Runs the reader harnesses side by side for SECONDS each, starting from generated
# seeds and, when present, the public test pictures. Fails when any harness finds a crash,
# a hang or a sanitizer report; the offending input is left in WORK/crashes. Once the fault is
# mended, keep that input in fuzz/regressions/READER/: the fuzz run starts from it and the tests
# (tests/fuzz) replay it.
# usage: fuzz/run.sh BUILD-FUZZ-DIR SECONDS [WORK]
set -euo pipefail
build=$1
seconds=$2
work=${3:-$build/fuzz-work}
source="$(cd "$(dirname "$0")/.." && pwd)"
testdata="$source/../shared/testdata"

mkdir -p "$work/crashes"
# The HEVC encoder behind the HEIF seeds keeps a few blocks to the end.
ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/fuzz_seeds" "$work/seeds"

declare -A extra=(
  [bmp]="bmpsuite/g bmpsuite/q bmpsuite/b"
  [gif]="gif-test-suite gif-imagetestsuite"
  [jpeg]="jpeg-imagetestsuite"
  [grid]="bmpsuite/g bmpsuite/q"
  [collage]="bmpsuite/g bmpsuite/q"
  [palette]="bmpsuite/g bmpsuite/q"
)
# libheif 1.15 allocates a grid tile at the size its header claims and decodes it before
# failing, so a crafted file of a few hundred bytes can take gigabytes and many seconds inside
# the library. The HEIF harness therefore runs its inputs in child processes that may run out
# of memory or time without failing the run; a crash or a sanitizer report still fails it.
declare -A mode=(
  [heif]="-fork=1 -ignore_ooms=1 -ignore_timeouts=1 -ignore_crashes=0"
)
# A forking run ends with the exit status of its last job, even when that job ran out of memory
# (71) or time (70) and the mode ignores it: those statuses are the ignored outcomes, not faults.
declare -A ignored_status=(
  [heif]="70 71"
)
declare -A asan=(
  [heif]="max_allocation_size_mb=8192"
)
readers=(bmp gif jpeg png webp heif tiff jxl grid collage palette settings help)
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tools/lsan.supp"
pids=()
for reader in "${readers[@]}"; do
  corpus="$work/corpus/$reader"
  mkdir -p "$corpus"
  dirs=("$corpus" "$work/seeds/$reader")
  [ -d "$source/fuzz/regressions/$reader" ] && dirs+=("$source/fuzz/regressions/$reader")
  for d in ${extra[$reader]:-}; do [ -d "$testdata/$d" ] && dirs+=("$testdata/$d"); done
  ASAN_OPTIONS="${asan[$reader]:-}" "$build/fuzz/fuzz_$reader" ${mode[$reader]:-} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/crashes/$reader-" -print_final_stats=1 "${dirs[@]}" >"$work/$reader.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!readers[@]}"; do
  reader=${readers[$i]}
  code=0
  wait "${pids[$i]}" || code=$?
  if [ $code -eq 0 ] || [[ " ${ignored_status[$reader]:-} " == *" $code "* ]]; then
    result=clean
  else
    result=FAILED
    status=1
  fi
  # The last progress line: "#RUNS: cov: EDGES ... exec/s SPEED" (a forking run) or
  # "#RUNS ... cov: EDGES ... exec/s: SPEED".
  last=$(grep -E '^#[0-9]+' "$work/$reader.log" | tail -1)
  runs=$(grep -oE '^#[0-9]+' <<<"$last" | tr -d '#' || echo '?')
  edges=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo '?')
  speed=$(grep -oE 'exec/s:? [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo '?')
  echo "fuzz_$reader: $result, $runs executions in ${seconds}s ($speed/s), $edges edges covered (log $work/$reader.log)"
  [ $result = clean ] || tail -40 "$work/$reader.log"
done
exit $status
