#!/usr/bin/env bash
# Style and static checks of the tree.
#   tools/lint.sh format          lists the files clang-format (.clang-format) would change; fails if any
#   tools/lint.sh includes        lists every include that reaches up a folder ("../"); fails if any:
#                                 a header is named from its layer's include root, so the build's
#                                 wall between the layers cannot be stepped round
#   tools/lint.sh tidy [BUILD]    runs clang-tidy (.clang-tidy) on every source of BUILD's compile
#                                 database (default: build); fails on any finding
#   tools/lint.sh [BUILD]         both
# Needs clang-format and clang-tidy (tools/install-deps.sh installs them); `clang-format -i FILE`
# applies the style to a file.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/require.sh

check_format() {
  require clang-format clang-format git git
  local changed=0
  while IFS= read -r file; do
    if ! clang-format --style=file "$file" | cmp -s - "$file"; then
      echo "$file"
      changed=1
    fi
  done < <(git ls-files '*.cpp' '*.h')
  return $changed
}

check_includes() {
  require git git
  ! git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\./' -- '*.cpp' '*.h'
}

check_tidy() {
  require run-clang-tidy clang-tidy clang-tidy clang-tidy
  local build=${1:-build}
  if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint: no $build/compile_commands.json; configure the build first" >&2
    return 2
  fi
  local folders='platform|settings|decode|media|display|windows|dialogs|resources|app|tests|tools|bench|fuzz'
  local out
  out=$(mktemp)
  # run-clang-tidy always asks for colour: its escapes would hide the end of every finding.
  run-clang-tidy -p "$build" -j "${JOBS:-4}" -quiet "^$PWD/($folders)/" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >"$out" || true
  if grep -E '(warning|error): .*\[[a-z-]+(,[a-z.-]+)*\]$' "$out"; then
    rm -f "$out"
    return 1
  fi
  rm -f "$out"
}

case "${1:-}" in
  format) check_format ;;
  includes) check_includes ;;
  tidy) check_tidy "${2:-build}" ;;
  *)
    status=0
    check_format || status=1
    check_includes || status=1
    check_tidy "${1:-build}" || status=1
    exit $status
    ;;
esac
