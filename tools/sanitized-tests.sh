#!/usr/bin/env bash
# Runs every test of a sanitized build (LUMAVIST_SANITIZE). Each report of AddressSanitizer,
# LeakSanitizer or UndefinedBehaviorSanitizer, from a test or from a program a test starts, goes
# to a file of its own; any such file fails the run, after it is shown.
# usage: tools/sanitized-tests.sh BUILD-DIR [JOBS]
set -euo pipefail
source "$(dirname "$0")/require.sh"
# Reports name functions and lines, and the leak suppressions match function names.
require llvm-symbolizer llvm
build=$(cd "$1" && pwd)
jobs=${2:-4}
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"

status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs") || status=1
for report in "$reports"/*; do
  [ -e "$report" ] || continue
  echo "== sanitizer report $report"
  cat "$report"
  status=1
done
exit $status
