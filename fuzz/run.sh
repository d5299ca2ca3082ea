#!/usr/bin/env bash
# Runs the reader harnesses side by side for SECONDS each, starting from generated
# seeds and, when present, the public test pictures. Fails when any harness finds a crash,
# a hang or a sanitizer report; the offending input is left in WORK/crashes.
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
)
readers=(bmp gif jpeg png webp heif)
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tools/lsan.supp"
pids=()
for reader in "${readers[@]}"; do
  corpus="$work/corpus/$reader"
  mkdir -p "$corpus"
  dirs=("$corpus" "$work/seeds/$reader")
  [ -d "$source/fuzz/regressions/$reader" ] && dirs+=("$source/fuzz/regressions/$reader")
  for d in ${extra[$reader]:-}; do [ -d "$testdata/$d" ] && dirs+=("$testdata/$d"); done
  "$build/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/crashes/$reader-" -print_final_stats=1 "${dirs[@]}" >"$work/$reader.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!readers[@]}"; do
  reader=${readers[$i]}
  if wait "${pids[$i]}"; then result=clean; else result=FAILED; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$reader.log" | grep -o '[0-9]*$' || echo '?')
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$work/$reader.log" | grep -o '[0-9]*$' || echo '?')
  edges=$(grep -o 'cov: [0-9]*' "$work/$reader.log" | tail -1 | grep -o '[0-9]*$' || echo '?')
  echo "fuzz_$reader: $result, $runs executions in ${seconds}s ($speed/s), $edges edges covered (log $work/$reader.log)"
done
exit $status
