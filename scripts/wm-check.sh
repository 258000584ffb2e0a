#!/usr/bin/env bash
# Checks what only a real window manager shows: window stacking, content
# sizes and size limits, the keyboard focus leaving the terms text, and the
# converter's results read off a screenshot. For people with X: it needs
# Xvfb (when DISPLAY is unset), openbox, xdotool, x11-utils and imagemagick
# (apt-get install xvfb openbox xdotool x11-utils imagemagick). It is not part
# of scripts/test.sh.
#
# It builds the application in build-wmcheck with the update list at
# http://www.localhost/vantrel/vantrelupdates.txt and, where it may listen on
# port 80, serves a newer list there so the update window opens; otherwise
# the update window's checks are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in openbox xdotool xprop xwininfo xmessage import convert compare python3; do
  command -v "$tool" >/dev/null || { echo "wm-check: $tool is missing" >&2; exit 2; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "wm-check: no DISPLAY and no Xvfb" >&2; exit 2; }
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

cmake -S . -B build-wmcheck -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF \
  -DVANTREL_UPDATE_LIST_ADDRESS=http://www.localhost/vantrel/vantrelupdates.txt >/dev/null
cmake --build build-wmcheck --target vantrel -j"$(nproc)" >/dev/null

serving=0
mkdir -p "$work/www/vantrel"
printf '====\r9.9.9\rhttp://www.localhost/get\rA newer version\r' >"$work/www/vantrel/vantrelupdates.txt"
if python3 -c 'import socket; s=socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1); s.bind(("127.0.0.1", 80))' 2>/dev/null; then
  (cd "$work/www" && exec python3 -m http.server 80 --bind 127.0.0.1 >/dev/null 2>&1) &
  pids+=($!)
  serving=1
  sleep 1
fi

failures=0
pass() { echo "PASS  $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
check() { if eval "$2"; then pass "$1"; else fail "$1"; fi; }

# The shown window of that title (Qt's hidden group leader has one too).
window() {
  local w
  for w in $(xdotool search --name "^$1\$" 2>/dev/null); do
    xwininfo -id "$w" | grep -q IsViewable && { echo "$w"; return 0; }
  done
  return 0
}
wait_window() {
  local i w
  for i in $(seq 1 100); do
    w=$(window "$1")
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
wait_gone() {
  local i
  for i in $(seq 1 100); do
    [ -z "$(window "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}
size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w" "h}'; }
origin_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x" "y}'; }
hint() { xprop -id "$1" WM_NORMAL_HINTS | awk -v what="$2" '$0 ~ what {print $(NF-2)" by "$NF}'; }
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
# True when window $1 lies above window $2.
above() {
  local order i=0 a=-1 b=-1
  order=$(stacking)
  for w in $order; do
    [ $((w)) -eq $(($1)) ] && a=$i
    [ $((w)) -eq $(($2)) ] && b=$i
    i=$((i + 1))
  done
  [ "$a" -gt "$b" ] && [ "$b" -ge 0 ]
}
# Clicks at (x, y) of the window's client area (the menu bar included).
click_in() {
  local x y
  read -r x y < <(origin_of "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  sleep 0.3
}
# The client area is the design's content plus the menu bar; the limits too.
check_size() {
  local name=$1 w=$2 h=$3 minw=$4 minh=$5 maxw=$6 maxh=$7 bar=$8 id
  id=$(window "$name")
  check "$name opens ${w}x${h} below its menu bar" "[ \"$(size_of "$id")\" = \"$w $((h + bar))\" ]"
  check "$name is at least ${minw}x${minh}" "[ \"$(hint "$id" minimum)\" = \"$minw by $((minh + bar))\" ]"
  check "$name is at most ${maxw}x${maxh}" "[ \"$(hint "$id" maximum)\" = \"$maxw by $((maxh + bar))\" ]"
}

export XDG_CONFIG_HOME="$work/config"
build-wmcheck/vantrel >"$work/vantrel.log" 2>&1 &
app=$!
pids+=($app)

terms=$(wait_window "Terms and Conditions") || { echo "wm-check: the terms window did not show" >&2; exit 1; }
read -r _ th < <(size_of "$terms")
bar=$((th - 318))
check "the menu bar is a plausible height ($bar)" "[ $bar -ge 10 ] && [ $bar -le 40 ]"
check_size "Terms and Conditions" 475 318 64 64 32000 32000 "$bar"

# A floating window stays above the application's document windows.
xdotool key ctrl+f
chart=$(wait_window "CB Channel Frequencies")
check_size "CB Channel Frequencies" 248 460 248 438 411 650 "$bar"
click_in "$chart" 30 $((bar + 200))
check "Terms stays above the chart the user clicked" "above $terms $chart"
xdotool windowactivate --sync "$chart" key alt+F4
wait_gone "CB Channel Frequencies" || true

# Tab leaves the terms text: the focus goes on to "Agree", which Space presses.
click_in "$terms" 200 $((bar + 100))
xdotool key Tab
sleep 0.2
xdotool key space
check "Tab moves the focus out of the terms text (Space then pressed Agree)" "wait_gone 'Terms and Conditions'"
# Otherwise "Agree" by a click, so the other checks still run.
[ -z "$(window "Terms and Conditions")" ] || click_in "$terms" 420 $((bar + 288))

# The splash: no menu bar, fixed at its design size.
for i in $(seq 1 30); do
  splash=$(xdotool search --class vantrel 2>/dev/null | while read -r w; do
    [ "$(size_of "$w")" = "423 241" ] && xwininfo -id "$w" | grep -q IsViewable && echo "$w"; done | head -n 1)
  [ -n "$splash" ] && break
  sleep 0.1
done
check "the splash shows at 423x241" "[ -n \"$splash\" ]"

simulator=$(wait_window "Simulators") || { echo "wm-check: the simulator did not show" >&2; exit 1; }
check_size "Simulators" 600 568 600 568 700 768 "$bar"

if [ "$serving" = 1 ]; then
  update=$(wait_window "Check for Update") || true
  check "the start-up check opens the update window" "[ -n \"$update\" ]"
  if [ -n "$update" ]; then
    check_size "Check for Update" 450 360 350 350 1000 1000 "$bar"
    # A later check finds the window open behind the simulator: it comes to the front.
    click_in "$simulator" 300 $((bar + 300))
    xdotool key ctrl+u
    sleep 1.5
    check "a second check brings the update window above the simulator" "above $update $simulator"
    check "and makes it the active window" "[ \"\$(xdotool getactivewindow)\" = \"\$((update))\" ]"
  fi
else
  echo "SKIP  the update window (cannot serve the list on 127.0.0.1:80)"
  box=$(wait_window "Vantrel") && xdotool windowactivate --sync "$box" key Return || true
fi

xdotool key ctrl+i
about=$(wait_window "About")
check_size "About" 493 285 64 64 32000 32000 "$bar"
click_in "$simulator" 300 $((bar + 560))
check "About stays above the simulator the user clicked" "above $about $simulator"
xdotool key ctrl+d
database=$(wait_window "P.L.L. Database")
check_size "P.L.L. Database" 362 550 362 550 590 1200 "$bar"
check "About stays above a new document window" "above $about $database"

xmessage -name other "another program" &
other_pid=$!
pids+=($other_pid)
other=$(wait_window "other" || wait_window "xmessage")
xdotool windowactivate --sync "$other" 2>/dev/null || click_in "$other" 5 5
sleep 0.3
check "About does not stay above another program" "above $other $about"
kill "$other_pid" 2>/dev/null || true

# The converter's results, read off a screenshot.
xdotool key ctrl+n
converter=$(wait_window '"N" Code Converter')
check_size '"N" Code Converter' 450 220 450 220 450 220 "$bar"
click_in "$converter" 150 $((bar + 45))
xdotool type 99999
xdotool key Return
sleep 0.5
read -r cx cy < <(origin_of "$converter")
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "86x16+$((cx + 114))+$((cy + bar + 97))" +repage "$work/binary.png"
cp "$work/binary.png" /tmp/wm-check-binary-field.png 2>/dev/null || true
contrast=$(convert "$work/binary.png" txt:- | python3 -c '
import sys, re, collections
def lum(r, g, b):
    def c(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * c(r) + 0.7152 * c(g) + 0.0722 * c(b)
pixels = [tuple(int(v) for v in m.groups()) for m in
          (re.search(r"\((\d+),(\d+),(\d+)", line) for line in sys.stdin) if m]
bg = collections.Counter(pixels).most_common(1)[0][0]
lb = lum(*bg)
print("%.1f" % max((max(lb, lum(*p)) + 0.05) / (min(lb, lum(*p)) + 0.05) for p in pixels))')
check "the binary result reads at contrast $contrast:1 (at least 4.5)" "python3 -c 'import sys; sys.exit(0 if $contrast >= 4.5 else 1)'"

# Ctrl+U from the decimal field runs "Check for Update" and leaves the field alone.
crop_decimal() { import -window root "$1"; convert "$1" -crop "90x20+$((cx + 112))+$((cy + bar + 35))" +repage "$1"; }
click_in "$converter" 150 $((bar + 45))
crop_decimal "$work/decimal-before.png"
xdotool key ctrl+u
sleep 1.5
if [ "$serving" = 1 ]; then
  check "Ctrl+U in the converter's field brings the update window up" "above $(window 'Check for Update') $converter"
  xdotool windowactivate --sync "$converter"
  sleep 0.3
else
  box=$(wait_window "Vantrel") && check "Ctrl+U in the converter's field runs the check" "true" && xdotool windowactivate --sync "$box" key Return
fi
crop_decimal "$work/decimal-after.png"
# The text cursor may blink between the two pictures: a cleared field differs
# in hundreds of pixels, the cursor in a few.
check "and the field keeps its text" "[ \"\$(compare -metric AE $work/decimal-before.png $work/decimal-after.png null: 2>&1)\" -le 25 ]"

xdotool key ctrl+q
for i in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
check "Quit ends the application" "! kill -0 $app 2>/dev/null"

echo "wm-check: $failures failure(s)"
((failures == 0))
