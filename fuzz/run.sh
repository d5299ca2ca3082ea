#!/usr/bin/env bash
# Runs the reader harnesses side by side for SECONDS each, starting from generated
# seeds and, when present, the public test pictures. Fails when any harness finds a crash,
# a hang or a sanitizer report; the offending input is left in WORK/crashes. Once the fault is
# mended, keep that input in fuzz/regressions/READER/: the fuzz run starts from it and the tests
# (tests/fuzz) replay it.
# usage: [LUMAVIST_TESTDATA=DIR] fuzz/run.sh BUILD-FUZZ-DIR SECONDS [WORK]
# (the test pictures are taken from LUMAVIST_TESTDATA, by default ../shared/testdata beside the
# source, which a worktree does not have)
set -euo pipefail
build=$1
seconds=$2
work=${3:-$build/fuzz-work}
source="$(cd "$(dirname "$0")/.." && pwd)"
testdata="${LUMAVIST_TESTDATA:-$source/../shared/testdata}"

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
# Every harness runs under the decode ceiling (decode/DecodeCeiling, 512 MB), without ignoring
# what runs out of memory: an input whose decode allocates past it, in one block or in all, fails
# the run as a crash does, and is kept as one. The resident limit leaves room for the harness
# itself with the sanitizers' bookkeeping (about 100 MB once their quarantine of freed blocks,
# 256 MB by default, is held to 32 MB); beside a large decode they keep about half as much again,
# for which the readers' estimates leave room under the sanitizers (EstimateCeiling).
ceiling_mb=512
export ASAN_OPTIONS=quarantine_size_mb=32
readers=(bmp gif jpeg png webp heif tiff jxl grid collage palette settings help)
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")/.." && pwd)/tools/lsan.supp"
pids=()
for reader in "${readers[@]}"; do
  corpus="$work/corpus/$reader"
  mkdir -p "$corpus"
  dirs=("$corpus" "$work/seeds/$reader")
  [ -d "$source/fuzz/regressions/$reader" ] && dirs+=("$source/fuzz/regressions/$reader")
  for d in ${extra[$reader]:-}; do [ -d "$testdata/$d" ] && dirs+=("$testdata/$d"); done
  "$build/fuzz/fuzz_$reader" -max_total_time="$seconds" -timeout=10 \
    -malloc_limit_mb=$ceiling_mb -rss_limit_mb=$((ceiling_mb + 128)) \
    -artifact_prefix="$work/crashes/$reader-" -print_final_stats=1 "${dirs[@]}" >"$work/$reader.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!readers[@]}"; do
  reader=${readers[$i]}
  code=0
  wait "${pids[$i]}" || code=$?
  if [ $code -eq 0 ]; then
    result=clean
  else
    result=FAILED
    status=1
  fi
  # The last progress line: "#RUNS ... cov: EDGES ... exec/s: SPEED".
  last=$(grep -E '^#[0-9]+' "$work/$reader.log" | tail -1 || true)
  runs=$(grep -oE '^#[0-9]+' <<<"$last" | tr -d '#' || echo '?')
  edges=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo '?')
  speed=$(grep -oE 'exec/s:? [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo '?')
  echo "fuzz_$reader: $result, $runs executions in ${seconds}s ($speed/s), $edges edges covered (log $work/$reader.log)"
  [ $result = clean ] || tail -40 "$work/$reader.log"
done
exit $status
