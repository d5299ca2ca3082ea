#!/usr/bin/env bash
# Starts the application on the bundled demo library, in a settings directory of its own.
# The pictures are drawn afresh each time; the settings file is made once and then kept,
# so changes made in the dialogs survive between runs.
set -euo pipefail
build=${1:-build}
export LUMAVIST_HOME="$PWD/$build/demo-home"
mkdir -p "$LUMAVIST_HOME"
"$build/make-demo" "$LUMAVIST_HOME"
exec "$build/lumavist"
