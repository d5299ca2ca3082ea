#!/usr/bin/env bash
# Starts the application on the bundled demo library, in a settings directory of its own.
set -euo pipefail
build=${1:-build}
export LUMAVIST_HOME="$PWD/$build/demo-home"
mkdir -p "$LUMAVIST_HOME"
exec "$build/lumavist"
