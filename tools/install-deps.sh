#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang llvm libclang-rt-14-dev clang-format clang-tidy
  qt6-base-dev libjpeg62-turbo-dev libsdl2-mixer-dev timgm6mb-soundfont libvorbis-dev libcdio-dev libx11-dev libxss-dev libxinerama-dev libxrandr-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev libxdamage-dev libxfixes-dev fonts-dejavu-core
  libpng-dev libwebp-dev libheif-dev libtiff-dev libjxl-dev desktop-file-utils appstream-util man-db
  qt6-base-private-dev libwayland-dev wayland-protocols
  xvfb xauth x11-utils openbox xdotool imagemagick feh weston sway qt6-wayland xscreensaver
  dbus-daemon libglib2.0-bin gsettings-desktop-schemas xfconf libxfconf-0-3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
