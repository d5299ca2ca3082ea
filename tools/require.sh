# Sourced by the checking scripts: `require TOOL PACKAGE...` ends the script with status 127 and
# one line naming each tool that is not on PATH and the Debian package that has it.
# tools/install-deps.sh installs them all.
require() {
  local missing=0
  while [ $# -ge 2 ]; do
    if ! command -v "$1" >/dev/null 2>&1; then
      echo "$(basename "$0"): needs $1 (Debian package $2), which is not installed; tools/install-deps.sh installs it" >&2
      missing=1
    fi
    shift 2
  done
  [ $missing -eq 0 ] || exit 127
}
