#!/usr/bin/env bash
# Installs every package that building, running and testing Vantrel needs,
# from Debian's archive: qt6-wayland lets it run as a native client of a
# Wayland desktop, weston and xvfb give the tests a compositor, xdotool
# presses the compositor's own keys, and the Wayland client library with the
# xdg-shell protocol and Qt's platform headers let the tests ask the
# compositor for what its own roads do. Quiet and quick when everything is
# already there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  qt6-wayland
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  python3
  fontconfig fonts-dejavu-core fonts-noto-core fonts-liberation2 fonts-cantarell
  weston xvfb xdotool
  libwayland-dev wayland-protocols qt6-base-private-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
