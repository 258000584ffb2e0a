#!/usr/bin/env bash
# Sets up, builds and runs every test headless: the full build with the Qt
# tests and benchmark smoke runs, the Qt tests again with each of four
# default fonts at four scales and once more under a Wayland compositor, the
# core and Qt tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a GCC release and a clang debug build of
# everything, and a short run of each fuzz target. Every build treats a
# warning in the project's own code as an error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The widget tests again with each default font that common desktops have,
# each at the scales desktops set (whole and fractional): a test that holds
# only with this machine's font or at one device pixel per point fails here,
# not on a user's machine.
mkdir -p build/fonts
for family in "DejaVu Sans" "Noto Sans" "Liberation Sans" "Cantarell"; do
  conf="$PWD/build/fonts/${family// /-}.conf"
  printf '%s\n' '<?xml version="1.0"?>' '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">' \
    '<fontconfig><include>/etc/fonts/fonts.conf</include>' \
    "<alias binding=\"strong\"><family>sans-serif</family><prefer><family>$family</family></prefer></alias></fontconfig>" \
    >"$conf"
  used=$(FONTCONFIG_FILE="$conf" fc-match -f '%{family[0]}' sans-serif)
  [ "$used" = "$family" ] || { echo "the default font should be $family; fontconfig gives $used" >&2; exit 1; }
  for scale in 1 1.25 1.5 2; do
    echo "Widget tests with $family as the default font at scale $scale"
    FONTCONFIG_FILE="$conf" QT_SCALE_FACTOR="$scale" ctest --test-dir build -L qt --output-on-failure -j"$jobs"
  done
done

source scripts/frame-race.sh
source scripts/wayland-programs.sh

# Waits until the command after the process $1 holds, as long as that process
# runs (at most ten minutes): a busy machine may take long to start it.
while_starting() {
  local pid=$1 tries=6000
  shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null && ((tries-- > 0)) || return 0
    sleep 0.1
  done
}

# The widget tests once more as native clients of a Wayland compositor, as
# on the GNOME and KDE desktops: weston on a virtual X screen, which gives it
# a seat with a keyboard as a desktop has (its headless backend has none).
# One compositor runs one test program at a time: windows of programs run
# side by side would take each other's keyboard focus.
wayland_run() {
  local runtime display_file display status=0
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-wayland.XXXXXX")
  display_file="$runtime/display"
  Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$display_file" >"$runtime/xvfb.log" 2>&1 &
  local xvfb=$!
  while_starting "$xvfb" test -s "$display_file"
  display=$(cat "$display_file")
  if [ -z "$display" ]; then
    echo "Xvfb did not start" >&2; cat "$runtime/xvfb.log" >&2; kill "$xvfb" 2>/dev/null; return 1
  fi
  mkdir -m 0700 "$runtime/xdg"
  # Its pixman renderer holds a window's last buffer until the window
  # attaches the next, as the program on a busy machine now and then hears
  # of a buffer's release only after the frame's answer: a window that Qt
  # took as hidden and then shown again must draw anew to be answered again.
  DISPLAY=":$display" XDG_RUNTIME_DIR="$runtime/xdg" weston --backend=x11-backend.so --use-pixman \
    --socket=vantrel-tests --idle-time=0 --width=1800 --height=1100 >"$runtime/weston.log" 2>&1 &
  local weston=$!
  while_starting "$weston" test -S "$runtime/xdg/vantrel-tests"
  if [ ! -S "$runtime/xdg/vantrel-tests" ]; then
    echo "weston did not start" >&2; cat "$runtime/weston.log" >&2; status=1
  else
    echo "Widget tests as Wayland clients of weston"
    # The tests press weston's own keys (a maximise the compositor starts)
    # through the X screen it takes its keyboard from, and stop weston for a
    # moment as a busy machine does.
    wayland_ctest() {
      env -u DISPLAY VANTREL_TEST_PLATFORM=wayland WAYLAND_DISPLAY=vantrel-tests XDG_RUNTIME_DIR="$runtime/xdg" \
        VANTREL_TEST_COMPOSITOR_DISPLAY=":$display" VANTREL_TEST_COMPOSITOR_PID="$weston" \
        ctest --test-dir build -L qt --output-on-failure -j1 "$@"
    }
    # One test program at a time, each with a log of its own; a program that
    # ended while it held weston stopped leaves it going after it.
    after_each_program() { kill -CONT "$weston" 2>/dev/null || true; }
    ctest --test-dir build -N -L qt >"$runtime/listing"
    run_each_widget_program "$PWD" "$runtime" "$runtime/listing" || status=1
  fi
  kill "$weston" "$xvfb" 2>/dev/null || true
  wait "$weston" "$xvfb" 2>/dev/null || true
  rm -rf "$runtime"
  return "$status"
}
wayland_run

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTREL_BENCH=OFF -DVANTREL_SANITIZE=ON -DVANTREL_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
# Every sanitizer report goes to a file of its own, so one from a test that
# still passed fails the run too.
reports="$PWD/build-asan/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
status=0
ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:log_path=$reports/asan" \
  UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  cat "$reports"/*
  echo "sanitizer reports above" >&2
  status=1
fi
((status == 0))

# Built, not run: some warnings show only when GCC optimises fully, others only
# with clang.
cmake -S . -B build-release-gcc -DCMAKE_BUILD_TYPE=Release -DVANTREL_WERROR=ON >/dev/null
cmake --build build-release-gcc -j"$jobs"
CXX=clang++ cmake -S . -B build-debug-clang -DCMAKE_BUILD_TYPE=Debug -DVANTREL_FUZZ=ON -DVANTREL_WERROR=ON >/dev/null
cmake --build build-debug-clang -j"$jobs"

VANTREL_WERROR=ON scripts/fuzz.sh 10
