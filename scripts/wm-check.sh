#!/usr/bin/env bash
# Checks what only a real window manager or compositor shows, in two halves:
# scripts/wm-check.sh runs both, scripts/wm-check.sh x11 or
# scripts/wm-check.sh wayland one of them; the Wayland half has two parts,
# scripts/wm-check.sh sway or scripts/wm-check.sh weston runs one of them.
# It is not part of scripts/test.sh.
#
# The X11 half: window stacking, content sizes and size limits, minimised
# windows that their commands bring back, the print dialog coming back with
# the simulator from minimised (and from being minimised itself), the
# keyboard focus leaving the terms text, the keys of an open popup list, and
# the converter's results read off a screenshot. It needs Xvfb (when DISPLAY
# is unset), openbox, xdotool, x11-utils, imagemagick and iproute2
# (apt-get install xvfb openbox xdotool x11-utils imagemagick iproute2).
#
# The Wayland half runs the application as a native Wayland client and reads
# screenshots. Under a headless sway, with floating windows as on a desktop:
# each menu opened from each window's bar shows on that window; Return in
# the open version list of the update window presses no button; after a
# raise that the compositor refuses (About only marked urgent), Ctrl+P in the
# focused simulator opens the print dialog, which stays over the simulator
# after a click on it; a box over the splash stands over the simulator once
# the splash has handed over to it. It needs sway, grim, wtype, qt6-wayland,
# imagemagick and iproute2 (apt-get install sway grim wtype qt6-wayland
# imagemagick iproute2). sway refuses to run as root: run by root, sway and
# the application run as nobody (setpriv), with a private runtime folder.
# Under weston on a virtual X screen of its own (a compositor that keeps a
# dialog above its window and leaves the title bars to Qt), driven through
# that X server, with the windows' places from weston's debug scene graph:
# the print dialog, dragged over the simulator's edge, keeps its place on
# top after quick, 30 ms and 200 ms clicks on the simulator, a click on
# About (another window it blocks) and a drag of the simulator, and Escape
# closes it; weston's maximise key (Super+Shift+M) on each window (the
# terms window, the update window, the simulator, the chart, the database,
# the converter, About and a message box) fills the screen with the program
# still running, and pressed again brings the window back as it was. It
# needs weston, xvfb, xdotool, qt6-wayland, imagemagick and iproute2
# (apt-get install weston xvfb xdotool qt6-wayland imagemagick iproute2).
# Where a part's programs are missing, its checks print SKIP.
#
# Each part builds the application in build-wmcheck with the update list at
# http://www.localhost/vantrel/vantrelupdates.txt and runs it together with
# a server for that list in a network namespace of their own (unshare -n, or
# unshare -rn without the right to the first), where no other program can
# answer the application or reach the server. Where no such namespace can be
# made, every check that needs the server is skipped. The browser is a
# stand-in that notes each address it is asked to open, or none at all where
# a check wants the box that says so. Everything a part writes stays in one
# temporary folder (screenshots, logs), named at the end and left for a look.
# A check that cannot run says SKIP or FAIL with the reason; none is left
# out without a word.
set -euo pipefail
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "$(dirname "$0")/.."

half=${1:-both}
name_of() {
  case $1 in
  x11) echo "the X11 half" ;;
  sway) echo "the Wayland half under sway" ;;
  weston) echo "the Wayland half under weston" ;;
  esac
}
case "$half" in
x11 | sway | weston) ;;
both | wayland)
  # Each part in a process of its own, with its own folder and cleanup: a
  # part that stops early leaves the others to run.
  parts=(x11 sway weston)
  [ "$half" = wayland ] && parts=(sway weston)
  result=0
  summary=()
  for one in "${parts[@]}"; do
    echo "wm-check: $(name_of "$one")"
    status=0
    bash "$self" "$one" || status=$?
    case $status in
    0) summary+=("$(name_of "$one") passed") ;;
    2) summary+=("$(name_of "$one") could not run") ;;
    *) summary+=("$(name_of "$one") FAILED") ;;
    esac
    ((status == 0)) || result=1
    echo
  done
  printf 'wm-check: %s\n' "${summary[@]}"
  exit "$result"
  ;;
*)
  echo "usage: $0 [x11|wayland|sway|weston]" >&2
  exit 2
  ;;
esac

# The groups of checks of this part, in order, as "key:what they check". A
# part that cannot go on says SKIP for each group it leaves out.
case "$half" in
x11)
  groups=(
    "terms:the terms window's size, menu bar and limits, its stacking over the chart, Tab out of its text"
    "splash:the splash's size"
    "simulator:the simulator's size and limits"
    "update:the update window: opened at start-up, brought to the front and back from minimised by a later check, the keys of its version list"
    "about:About's size, its stacking over the simulator, Ctrl+I bringing it back from minimised"
    "database:the database's size, About over it and under another program"
    "converter:the converter's size, the contrast of its results, Ctrl+U from its field"
    "print:the print dialog coming back with the simulator from minimised, and from being minimised itself"
    "quit:Quit, and the list server's answers"
    "handover:the splash's web-site line opening a box that stands centred over the simulator after the hand-over, and Quit"
  )
  ;;
sway)
  groups=(
    "terms:under sway, each menu from the terms window's bar, and the keyboard focus reaching Agree"
    "simulator:under sway, each menu from the simulator's bar"
    "update:under sway, the start-up check's update window: its menus and the keys of its version list"
    "print:under sway, About's menus, Ctrl+P after a refused raise opening the print dialog over the simulator, and a click on the simulator leaving it there"
    "windows:under sway, each menu from the bars of the database, the chart and the converter, and Quit"
    "splash:under sway, the splash's web-site line opening a box that stands over the simulator after the hand-over, and Quit"
  )
  ;;
weston)
  groups=(
    "terms:under weston, Super+Shift+M on the terms window"
    "update:under weston, Super+Shift+M on the update window"
    "print:under weston, the print dialog keeping its place on top when the simulator or another window it blocks is clicked, or the simulator dragged, and Escape closing it"
    "maximise:under weston, Super+Shift+M on the simulator, the chart, the database, the converter, About and a message box"
  )
  ;;
esac
under_way=-1
# The group the checks that follow belong to.
begin() {
  local i
  for i in "${!groups[@]}"; do
    [ "${groups[$i]%%:*}" = "$1" ] && { under_way=$i; return 0; }
  done
  echo "wm-check: no group of checks $1" >&2
  return 1
}
# SKIP for the group under way and each one after it, with the reason.
left_out() {
  local i
  ((under_way < 0)) || echo "SKIP  the rest of ${groups[$under_way]#*:} ($1)"
  for ((i = under_way + 1; i < ${#groups[@]}; i++)); do echo "SKIP  ${groups[$i]#*:} ($1)"; done
}
# Set where the part ends as meant; any other end is reported at exit.
finished=0
failed_at=
set -E
trap 'failed_at="line $LINENO: $BASH_COMMAND"' ERR

# The programs a part cannot do without: where one is missing it says which
# checks that leaves out, and that is no failure of the application.
missing=()
need() { local tool; for tool; do command -v "$tool" >/dev/null || missing+=("$tool"); done; }
case "$half" in
x11)
  need openbox xdotool xprop xwininfo xmessage import convert compare python3
  [ -n "${DISPLAY:-}" ] || need Xvfb
  install="apt-get install xvfb openbox xdotool x11-utils imagemagick iproute2"
  ;;
sway)
  need sway swaymsg grim wtype convert compare python3
  install="apt-get install sway grim wtype qt6-wayland imagemagick iproute2"
  ;;
weston)
  need weston weston-debug Xvfb xdotool import convert compare python3
  install="apt-get install weston xvfb xdotool qt6-wayland imagemagick iproute2"
  ;;
esac
if [ "$half" != x11 ]; then
  compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null || missing+=("qt6-wayland")
fi
if [ "$half" = sway ] && [ "$(id -u)" = 0 ] && { ! command -v setpriv >/dev/null || ! getent passwd 65534 >/dev/null; }; then
  missing+=("setpriv and a user 65534 to run sway as (sway refuses root)")
fi
if ((${#missing[@]})); then
  left_out "needs ${missing[*]}: $install"
  echo "wm-check: $(name_of "$half") did not run"
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/wm-check.XXXXXX")
mkdir -p "$work/shots"
# The processes the part started that live to its end; a part that starts
# the program more than once ends each start itself (stop_apps).
pids=()
stop_apps() { :; }
cleanup() {
  local status=$? i p
  if ((!finished)); then
    echo "FAIL  the checks ran to their end (the script stopped at ${failed_at:-an unknown place}, status $status)"
    left_out "could not run: the script stopped"
  fi
  stop_apps
  [ -s "$work/server.pid" ] && pids+=("$(cat "$work/server.pid")")
  # The last started first, each gone before the next: the program before
  # its compositor, the compositor before its X server (weston left without
  # its X server spins and no longer hears the signal).
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[$i]}
    kill "$p" 2>/dev/null || continue
    for _ in $(seq 1 20); do
      case $(ps -o stat= -p "$p" 2>/dev/null) in '' | Z*) break ;; esac
      sleep 0.1
    done
    kill -KILL "$p" 2>/dev/null || true
  done
  echo "wm-check: screenshots and logs are in $work"
}
trap cleanup EXIT

failures=0
pass() { echo "PASS  $*"; }
fail() { echo "FAIL  $*"; failures=$((failures + 1)); }
check() { if eval "$2"; then pass "$1"; else fail "$1"; fi; }
# A step the remaining checks cannot do without.
stop() {
  fail "$1"
  left_out "could not run: that failed"
  echo "wm-check: $failures failure(s); the remaining checks could not run"
  finished=1
  exit 1
}
# The end of a part that ran.
finish() {
  echo "wm-check: $failures failure(s)"
  finished=1
  ((failures == 0)) && exit 0
  exit 1
}
skip_server() { echo "SKIP  $* (needs the list server in a private network namespace)"; }

if [ "$half" = x11 ] && [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
if [ "$half" = x11 ] && ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

if ! { cmake -S . -B build-wmcheck -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=OFF -DVANTREL_BENCH=OFF \
  -DVANTREL_UPDATE_LIST_ADDRESS=http://www.localhost/vantrel/vantrelupdates.txt &&
  cmake --build build-wmcheck --target vantrel -j"$(nproc)"; } >"$work/build.log" 2>&1; then
  stop "the application builds (see $work/build.log)"
fi

# A network namespace with nothing but its own loopback, for the application
# and its list server; the X or Wayland connection is a file socket and still works.
isolate=()
if command -v unshare >/dev/null && command -v ip >/dev/null; then
  for way in "unshare -n" "unshare -rn"; do
    if $way ip link set lo up 2>/dev/null; then
      read -r -a isolate <<<"$way"
      break
    fi
  done
fi
isolated=0
((${#isolate[@]})) && isolated=1

# The lists the server hands out; serve puts one in place whole.
mkdir -p "$work/www/vantrel" "$work/bin" "$work/no-browser"
newer=$'====\r9.9.9\rhttp://www.localhost/get/9.9.9\rA newer version\r'
newest=$'====\r9.9.10\rhttp://www.localhost/get/9.9.10\rThe newest version\r----\r9.9.9\rhttp://www.localhost/get/9.9.9\rA newer version\r'
serve() {
  printf '%s' "$1" >"$work/www/vantrel/vantrelupdates.txt.part"
  mv "$work/www/vantrel/vantrelupdates.txt.part" "$work/www/vantrel/vantrelupdates.txt"
}
serve "$newer"

# The browser: Qt asks xdg-open first; the stand-in notes the address.
cat >"$work/bin/xdg-open" <<'STANDIN'
#!/bin/sh
printf '%s\n' "$*" >>"$(dirname "$0")/../browser.log"
STANDIN
chmod +x "$work/bin/xdg-open"
: >"$work/browser.log"
browser_calls() { wc -l <"$work/browser.log"; }
# Preferences as a later start finds them: terms agreed, no update check at start-up.
write_prefs() {
  mkdir -p "$work/config/Vantrel"
  printf '\0\0\6VORLEX\0\0\0051.3.3\0\0\013\0\0\1\1\0\0\4\0\0\1\0' >"$work/config/Vantrel/VantrelPrefs.dat"
}

# Runs the command in the private network namespace after the list server
# there listens; both see only the namespace's loopback.
run_with_server() {
  "${isolate[@]}" bash -c '
    ip link set lo up
    (cd "$1/www" && exec python3 -m http.server 80 --bind 127.0.0.1 >"$1/server.log" 2>&1) &
    echo $! >"$1/server.pid"
    for i in $(seq 1 50); do (exec 3<>/dev/tcp/127.0.0.1/80) 2>/dev/null && break; sleep 0.1; done
    shift
    exec "$@"' wm-check "$work" "$@"
}
# Up to 10 s for the window named $2, found by the function $1: its id.
await_window() {
  local i w
  for i in $(seq 1 100); do
    w=$("$1" "$2")
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
# Up to 10 s for the window named $2, found by the function $1, to go.
await_gone() {
  local i
  for i in $(seq 1 100); do
    [ -z "$("$1" "$2")" ] && return 0
    sleep 0.1
  done
  return 1
}

# Screenshots and their parts, by name, in one folder of the part.
shots=$work/shots
[ "$half" = x11 ] && shots=$work
pixels_apart() { compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 || true; }
# Two pictures of one size that differ in at most a twentieth (or 1/$3) of their pixels.
alike() {
  local area apart
  area=$(identify -format '%[w]*%[h]' "$shots/$1.png" 2>/dev/null) || return 1
  apart=$(pixels_apart "$1" "$2")
  [[ $apart =~ ^[0-9]+$ ]] && ((apart <= area / ${3:-20}))
}
differ() { local apart; apart=$(pixels_apart "$1" "$2"); [[ $apart =~ ^[0-9]+$ ]] && ((apart > $3)); }
slug() { tr -cs 'A-Za-z0-9' '-' <<<"$1" | tr 'A-Z' 'a-z' | sed 's/^-//; s/-$//'; }

if [ "$half" = sway ]; then
  # sway and the application run as one user who is not root, and that user
  # needs the folders it reads and writes: its runtime folder (0700, sway's
  # sockets), a home, the preferences, the screenshots and the browser's log.
  mkdir -p "$work/run" "$work/home" "$work/config" "$work/shots"
  chmod 0700 "$work/run"
  chmod 0755 "$work"
  # A copy of the program: the build folder may lie where that user cannot go.
  install -m 0755 build-wmcheck/vantrel "$work/vantrel"
  as_user=()
  if [ "$(id -u)" = 0 ]; then
    chown 65534:65534 "$work/run" "$work/home" "$work/config" "$work/shots" "$work/browser.log"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  fi
  u() { "${as_user[@]}" "$@"; }
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" \
    PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open" QT_QPA_PLATFORM=wayland

  # Floating windows as on a desktop; a window that asks to be raised is only
  # marked urgent (sway's default, said here because a check relies on it).
  cat >"$work/sway.conf" <<'CONF'
xwayland disable
output HEADLESS-1 resolution 1600x1000
for_window [app_id=".*"] floating enable
focus_on_window_activation urgent
CONF
  # Started without a shell function in between, so that the id noted is
  # the program's own and the cleanup ends it.
  "${as_user[@]}" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
  pids+=($!)
  for i in $(seq 1 100); do
    [ -S "$work/run/wayland-1" ] && compgen -G "$work/run/sway-ipc.*.sock" >/dev/null && break
    sleep 0.1
  done
  [ -S "$work/run/wayland-1" ] || stop "headless sway starts (see $work/sway.log)"
  export WAYLAND_DISPLAY=wayland-1 SWAYSOCK
  SWAYSOCK=$(compgen -G "$work/run/sway-ipc.*.sock" | head -n 1)

  # Keys: each short wtype adds a virtual keyboard to the seat and removes it
  # when it ends. Once the last one is gone the seat has no keyboard, Qt
  # closes its open menu and the first keys of the next one may be lost. One
  # wtype that lives through the whole run keeps a keyboard on the seat; the
  # keys of each step go through a short one.
  "${as_user[@]}" wtype -s 3600000 -k Escape >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
  # press ctrl+i alt+f Right Return ...: the keys in that order, in one wtype.
  press() {
    local args=() k
    for k; do
      case $k in
      ctrl+* | alt+* | shift+*) args+=(-M "${k%%+*}" -k "${k#*+}" -m "${k%%+*}" -s 150) ;;
      *) args+=(-k "$k" -s 150) ;;
      esac
    done
    u wtype "${args[@]}"
    sleep 0.4
  }

  # The windows as sway has them: id, content rectangle (without title bar
  # and border), focused, urgent, title; one a line, tab-separated. One
  # watcher, started here, answers each question over sway's IPC: a poll
  # that started a program each time (python3 may take a second to start)
  # would find the splash too late to click its line.
  mkfifo "$work/views.ask" "$work/views.answer"
  python3 scripts/sway-views.py <"$work/views.ask" >"$work/views.answer" 2>"$work/views.log" &
  pids+=($!)
  exec 8>"$work/views.ask" 9<"$work/views.answer"
  # The whole answer is read before any of it is written out: a reader that
  # stops at the first line it wants must leave nothing behind for the next
  # question.
  views() {
    local line answer=
    echo >&8 || { echo "wm-check: the window watcher is gone (see $work/views.log)" >&2; return 1; }
    while IFS= read -r -t 10 line <&9; do
      [ "$line" = . ] && { printf '%s' "$answer"; return 0; }
      answer+=$line$'\n'
    done
    echo "wm-check: the window watcher did not answer (see $work/views.log)" >&2
    return 1
  }
  views >/dev/null || stop "the window watcher answers (see $work/views.log)"
  wl_window() { views | awk -F'\t' -v t="$1" '$8 == t {print $1; exit}'; }
  wl_wait() { await_window wl_window "$1"; }
  wl_wait_gone() { await_gone wl_window "$1"; }
  rect_of() { views | awk -F'\t' -v id="$1" '$1 == id {print $2, $3, $4, $5}'; }
  is_focused() { [ "$(views | awk -F'\t' -v id="$1" '$1 == id {print $6}')" = 1 ]; }
  is_urgent() { [ "$(views | awk -F'\t' -v id="$1" '$1 == id {print $7}')" = 1 ]; }
  # Focus as a click on the window would give it: sway's own command.
  focus() { u swaymsg "[con_id=$1] focus" >/dev/null; sleep 0.4; }
  # Clicks: sway's own cursor commands click nothing on a headless seat. One
  # virtual pointer lives through the whole run, so that a click costs no
  # start-up (the splash's line must be clicked within its three seconds);
  # click X Y clicks the left button there.
  mkfifo "$work/clicks"
  python3 scripts/wayland-click.py 1600 1000 <"$work/clicks" >"$work/clicks.log" 2>&1 &
  pids+=($!)
  exec 7>"$work/clicks"
  click() { echo "$1 $2" >&7; sleep 0.4; }
  # The window titled $1 that is not the window $2.
  other_window() { views | awk -F'\t' -v t="$1" -v not="$2" '$8 == t && $1 != not {print $1; exit}'; }
  # A box (titled as the program) beside the splash $1.
  box_beside() { other_window Vantrel "$1"; }
  title_of_focused() { views | awk -F'\t' '$6 == 1 {print $8}'; }
  shot() { u grim "$work/shots/$1.png"; }
  # crop SHOT OUT ID X Y W H: a part of a screenshot, in the window's content coordinates.
  crop() {
    local x y
    read -r x y _ < <(rect_of "$3")
    convert "$work/shots/$1.png" -crop "$6x$7+$((x + $4))+$((y + $5))" +repage "$work/shots/$2.png"
  }
  # crop_whole SHOT OUT ID: the window's content from a screenshot; says where it stands.
  crop_whole() {
    local x y w h
    read -r x y w h < <(rect_of "$3") || return 1
    convert "$work/shots/$1.png" -crop "${w}x${h}+$x+$y" +repage "$work/shots/$2.png"
    echo "${w}x${h}+$x+$y"
  }

  # Each menu of the window's bar, opened by the keyboard: Alt+F opens the
  # first, Right moves on to the next. The popup must show on this window:
  # the strip below the bar differs from what it showed with the menu closed.
  # A popup that stands on another window's surface leaves the strip as it
  # was (and still takes the keys until Escape).
  menu_names=(File Edit Windows Web Help)
  check_menus() {
    local title=$1 id s k keys before open where strip
    id=$(wl_window "$title")
    [ -n "$id" ] || { fail "the window $title is open for its menus"; return 0; }
    focus "$id"
    s=$(slug "$title")
    for k in "${!menu_names[@]}"; do
      keys=(alt+f)
      for ((i = 0; i < k; i++)); do keys+=(Right); done
      before="menu-$s-before-$k"
      open="menu-$s-${menu_names[$k],,}"
      shot "$before"
      press "${keys[@]}"
      sleep 0.3
      shot "$open"
      press Escape Escape
      # Below the bar, as wide as a menu: the window's own content until a
      # popup covers it.
      strip="0 $((bar + 2)) 300 60"
      crop "$before" "$before-strip" "$id" $strip
      crop "$open" "$open-strip" "$id" $strip
      # The smallest popup (Help) covers thousands of pixels of the strip; a
      # text field that loses its focus frame to the open menu changes a few
      # hundred, the bar's highlighted title about a thousand elsewhere.
      strip_apart=$(pixels_apart "$before-strip" "$open-strip")
      # Why not, for the reader: the bar's title of an open menu is
      # highlighted, so an unchanged bar means the keys opened nothing.
      crop "$before" "$before-bar" "$id" 0 0 300 "$bar"
      crop "$open" "$open-bar" "$id" 0 0 300 "$bar"
      if ! differ "$before-bar" "$open-bar" 50; then
        where="its title is not highlighted in the bar: the keys opened nothing"
      elif (($(pixels_apart "$before" "$open") - strip_apart > 2000)); then
        where="its title is highlighted in the bar and the screen changed elsewhere: the popup shows on another window"
      else
        where="its title is highlighted in the bar, but its popup shows nowhere on the screen"
      fi
      if ((strip_apart > 1000)); then
        pass "$title: ${menu_names[$k]} from its bar shows on the window ($open.png)"
      else
        fail "$title: ${menu_names[$k]} from its bar shows on the window ($open.png: $where)"
      fi
    done
    # The keyboard is back with the window, not with a menu.
    check "$title: Escape closed the menus (the screen is as before)" \
      "shot menu-$s-after; ! differ $before menu-$s-after 1000"
  }

  serve "$newest"
  if ((isolated)); then
    echo "wm-check: the application and its list server run in a private network namespace (${isolate[*]})"
    run_with_server "${as_user[@]}" "$work/vantrel" >"$work/vantrel.log" 2>&1 &
  else
    echo "wm-check: no private network namespace here: the checks that need the list server are skipped"
    "${as_user[@]}" "$work/vantrel" >"$work/vantrel.log" 2>&1 &
  fi
  app=$!
  pids+=("$app")

  begin terms
  terms=$(wl_wait "Terms and Conditions") || stop "the terms window shows"
  read -r _ _ _ th < <(rect_of "$terms")
  bar=$((th - 318))
  check "the menu bar is a plausible height ($bar)" "[ $bar -ge 10 ] && [ $bar -le 40 ]"
  check_menus "Terms and Conditions"
  # Agree by the keyboard: Tab until the screenshot shows Agree's focus
  # frame (Fusion draws it in the highlight colour; the window may open with
  # the focus there already), then Space.
  focus "$terms"
  for i in 1 2 3 4; do
    shot terms-focus
    crop terms-focus agree "$terms" 384 $((bar + 276)) 73 24
    framed=$(convert "$work/shots/agree.png" txt:- | python3 -c '
import re, sys
print(sum(1 for line in sys.stdin
          for m in [re.search(r"\((\d+),(\d+),(\d+)", line)] if m
          and int(m.group(3)) - int(m.group(1)) > 60))')
    ((framed > 20)) && break
    press Tab
  done
  check "the keyboard focus reaches Agree (its focus frame shows in agree.png)" "((framed > 20))"
  press space
  wl_wait_gone "Terms and Conditions" || stop "Tab and Space agree to the terms"
  begin simulator
  simulator=$(wl_wait "Simulators") || stop "the simulator shows"
  update=
  if ((isolated)); then
    update=$(wl_wait "Check for Update") || true
  fi
  check_menus "Simulators"

  begin update
  if ((isolated)); then
    check "the start-up check opens the update window" "[ -n \"$update\" ]"
  fi
  if [ -n "$update" ]; then
    check_menus "Check for Update"
    # Return in the open version list chooses the row and presses no button;
    # with the list closed, Return presses "Download" for the row chosen.
    # Without a pointer the list opens from the keyboard: Tab until the
    # version list has the focus, then F4 (which presses no button where
    # the focus is on one, as Space would).
    focus "$update"
    shot version-list-before
    crop version-list-before description-before "$update" 25 $((bar + 186)) 400 125
    opened=0
    for i in 1 2 3 4; do
      press Tab
      shot version-list-focus
      crop version-list-focus list-area-before "$update" 20 $((bar + 117)) 150 50
      press F4
      sleep 0.3
      shot version-list-open
      crop version-list-open list-area-open "$update" 20 $((bar + 117)) 150 50
      # The open list covers the field and a row below it; the focus frame
      # alone changes a few hundred pixels.
      differ list-area-before list-area-open 1000 && { opened=1; break; }
    done
    check "Tab and F4 open the version list (version-list-open.png)" "((opened))"
    if ((opened)); then
      press Down Return
      sleep 1.5
      shot version-list-closed
      crop version-list-closed description-after "$update" 25 $((bar + 186)) 400 125
      check "Down and Return in the open version list open no browser ($(browser_calls) request(s): $(tr '\n' ' ' <"$work/browser.log"))" \
        "[ \"\$(browser_calls)\" -eq 0 ]"
      check "and choose the next row (its description shows in version-list-closed.png)" \
        "differ description-before description-after 100"
      press Return
      sleep 1.5
      check "Return with the list closed presses Download for that row (browser: $(tr '\n' ' ' <"$work/browser.log"))" \
        "[ \"\$(tail -n 1 $work/browser.log)\" = http://www.localhost/get/9.9.9 ]"
    else
      echo "SKIP  Down and Return in the open version list, then Return with the list closed (the list did not open)"
    fi
  elif ((isolated)); then
    echo "SKIP  each menu from the update window's bar, and Return in its open version list (no update window)"
  else
    skip_server "each menu from the update window's bar, and Return in its open version list"
  fi

  # About behind the simulator; Ctrl+I asks to raise it and sway only marks
  # it urgent. The simulator keeps the focus, so Ctrl+P prints it: the print
  # dialog shows over the simulator.
  begin print
  focus "$simulator"
  press ctrl+i
  about=$(wl_wait "About") || stop "Ctrl+I opens About"
  check_menus "About"
  focus "$simulator"
  press ctrl+i
  sleep 1
  check "Ctrl+I with About behind the simulator: sway refuses the raise (About urgent, the simulator focused)" \
    "is_urgent $about && is_focused $simulator"
  shot print-before
  known=$(views | cut -f1 | tr '\n' ' ')
  press ctrl+p
  # The print dialog is a window that was not there before.
  dialog=
  for i in $(seq 1 30); do
    dialog=$(views | awk -F'\t' -v known=" $known" 'index(known, " " $1 " ") == 0 {print $1; exit}')
    [ -n "$dialog" ] && break
    sleep 0.1
  done
  sleep 0.5
  shot print-after
  shown="no new window"
  dx=0 dy=0 dw=0 dh=0 sx=0 sy=0 sw=0 sh=0
  if [ -n "$dialog" ]; then
    # Read off the screenshot: where the new window stands, the picture
    # changed (it is drawn, not an empty surface), and that place overlaps
    # the simulator.
    read -r dx dy dw dh < <(rect_of "$dialog")
    read -r sx sy sw sh < <(rect_of "$simulator")
    convert "$work/shots/print-before.png" -crop "${dw}x${dh}+$dx+$dy" +repage "$work/shots/print-dialog-before.png"
    convert "$work/shots/print-after.png" -crop "${dw}x${dh}+$dx+$dy" +repage "$work/shots/print-dialog.png"
    shown="\"$(views | awk -F'\t' -v id="$dialog" '$1 == id {print $8}')\" at ${dw}x${dh}+$dx+$dy"
  fi
  check "then Ctrl+P in the focused simulator opens the print dialog over it (print-after.png: $shown)" \
    "[ -n \"$dialog\" ] && differ print-dialog-before print-dialog $((dw * dh / 4)) &&
     [ $((dx < sx + sw && sx < dx + dw && dy < sy + sh && sy < dy + dh)) = 1 ]"
  if [ -n "$dialog" ]; then
    # A click on the simulator beside the dialog: sway brings the clicked
    # window over its dialogs, and the dialog must come back over it, with
    # the keyboard. It is then a new window to sway, found by its title.
    title=$(views | awk -F'\t' -v id="$dialog" '$1 == id {print $8}')
    cx=$((sx + 20)) cy=$((sy + sh - 20))
    if ((cx >= dx && cx < dx + dw && cy >= dy && cy < dy + dh)); then cx=$((sx + sw - 20)); fi
    click "$cx" "$cy"
    sleep 1
    shot print-clicked
    back=$(wl_window "$title")
    shown="no window titled \"$title\""
    [ -z "$back" ] || shown="at $(crop_whole print-clicked print-dialog-clicked "$back" || true)"
    check "a click on the simulator beside the print dialog leaves the dialog over it with the keyboard (print-clicked.png: $shown)" \
      "[ -n \"$back\" ] && is_focused $back && alike print-dialog print-dialog-clicked"
    dialog=${back:-$dialog}
    press Escape
    for i in $(seq 1 30); do [ -z "$(rect_of "$dialog")" ] && break; sleep 0.1; done
  else
    echo "SKIP  a click on the simulator beside the print dialog leaves the dialog over it (no print dialog)"
  fi

  # The other windows with a bar.
  begin windows
  for command in "ctrl+d P.L.L. Database" "ctrl+f CB Channel Frequencies" 'ctrl+n "N" Code Converter'; do
    focus "$simulator"
    press "${command%% *}"
    title=${command#* }
    if wl_wait "$title" >/dev/null; then
      check_menus "$title"
    else
      fail "${command%% *} opens $title"
    fi
  done

  focus "$simulator"
  press ctrl+q
  for i in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  check "Quit ends the application" "! kill -0 $app 2>/dev/null"

  # Started again with its preferences (no update check at start-up) and no
  # web browser: the splash's web-site line opens a box over the splash, and
  # three seconds later the splash hands over to the simulator. The box must
  # then stand over the simulator, in front and with the keyboard. Nothing
  # between the start and the click may start a program for each look at
  # the windows: the watcher answers instead.
  begin splash
  write_prefs
  if ((${#as_user[@]})); then chown -R 65534:65534 "$work/config"; fi
  "${as_user[@]}" env -u BROWSER PATH="$work/no-browser" "$work/vantrel" >"$work/vantrel-again.log" 2>&1 &
  app=$!
  pids+=("$app")
  splash=$(wl_wait "Vantrel") || stop "the splash shows on the second start"
  # Where sway has placed it for good: a click anywhere else on the splash
  # hands over at once.
  where=
  for i in $(seq 1 20); do
    now=$(rect_of "$splash")
    [ "$now" = "$where" ] && break
    where=$now
    sleep 0.05
  done
  read -r x y _ <<<"$where"
  click $((x + 211)) $((y + 113))
  box=$(await_window box_beside "$splash") || true
  check "a click on the splash's web-site line without a browser opens a box" "[ -n \"$box\" ]"
  simulator=$(wl_wait "Simulators") || stop "the splash hands over to the simulator"
  if [ -n "$box" ]; then
    await_gone rect_of "$splash" || true
    sleep 1
    # The box's place on the screen with the box and, once it is answered,
    # without it: it stood on top where the two differ.
    shot box-after-splash
    box=$(wl_window "Vantrel")
    at=
    focused=0
    if [ -n "$box" ]; then
      at=$(crop_whole box-after-splash box-after "$box") || at=
      ! is_focused "$box" || focused=1
    fi
    press Return
    [ -z "$box" ] || await_gone rect_of "$box" || true
    check "Return answers the box" "[ -z \"\$(wl_window Vantrel)\" ]"
    on_top=0
    if [ -n "$at" ]; then
      shot box-answered
      convert "$work/shots/box-answered.png" -crop "$at" +repage "$work/shots/box-gone.png"
      read -r bw bh _ <<<"$(tr 'x+' '  ' <<<"$at")"
      ! differ box-after box-gone $((bw * bh / 4)) || on_top=1
    fi
    check "after the splash had gone, the box was on top of the simulator with the keyboard (box-after-splash.png: ${at:-no box})" \
      "((focused && on_top))"
  else
    echo "SKIP  Return answers the box (no box opened)"
    echo "SKIP  after the splash had gone, the box was on top of the simulator with the keyboard (no box opened)"
  fi
  focus "$simulator"
  press ctrl+q
  for i in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  check "Quit ends the application again" "! kill -0 $app 2>/dev/null"
  echo "wm-check: the screenshots are in $work/shots"
  finish
fi

if [ "$half" = weston ]; then
  # weston draws into a window on a virtual X screen of its own and takes
  # its input from that X server: xdotool there clicks and types into
  # weston, and import there takes the screen as weston shows it. The
  # application is weston's Wayland client and sees no X server.
  mkdir -p "$work/run" "$work/home" "$work/config"
  chmod 0700 "$work/run"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for i in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || stop "Xvfb starts for weston (see $work/xvfb.log)"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
  # No panel, so that a maximised window covers the whole screen, and a
  # background of one colour that no window of the program has: where it
  # shows, no window covers the screen. No on-screen keyboard either: weston
  # shows one over the screen while a text field has the focus.
  background=406080
  printf '[shell]\npanel-position=none\nbackground-color=0xff%s\n[input-method]\npath=\n' "$background" >"$work/weston.ini"
  # --debug opens weston's debug stream, whose scene graph names each window
  # with its place and stacking: weston tells its clients nothing of them.
  weston --config="$work/weston.ini" --backend=x11-backend.so --socket=wm-check --idle-time=0 \
    --width=1600 --height=1000 --debug >"$work/weston.log" 2>&1 &
  pids+=($!)
  export WAYLAND_DISPLAY=wm-check
  for i in $(seq 1 100); do
    [ -S "$work/run/wm-check" ] && weston-debug scene-graph 2>/dev/null | grep -q 'background for output' && break
    sleep 0.1
  done
  weston-debug scene-graph 2>/dev/null | grep -q 'background for output' ||
    stop "weston starts on Xvfb with its desktop (see $work/weston.log)"

  # The program's windows as weston stacks them, the top one first: surface
  # id, x, y, width and height (with the title bar and frame, which Qt
  # draws), title; one a line, tab-separated.
  wx_views() {
    { weston-debug scene-graph 2>/dev/null || true; } | awk -v q="'" '
      /role xdg_toplevel/ && index($0, "top-level window " q) && index($0, q " of vantrel,") {
        id = $0; sub(/.*surface ID /, "", id); sub(/,.*/, "", id)
        title = substr($0, index($0, "top-level window " q) + 18)
        title = substr(title, 1, index(title, q " of vantrel,") - 1)
        want = 1
        next
      }
      want && /position:/ {
        gsub(/[(),]/, " ")
        print id "\t" $2 "\t" $3 "\t" $5 - $2 "\t" $6 - $3 "\t" title
        want = 0
      }'
  }
  wx_window() { wx_views | awk -F'\t' -v t="$1" '$6 == t {print $1; exit}'; }
  # x y width height of the window titled $1.
  wx_rect() { wx_views | awk -F'\t' -v t="$1" '$6 == t {print $2, $3, $4, $5; exit}'; }
  # True when the window titled $1 is stacked above the one titled $2.
  wx_above() { wx_views | awk -F'\t' -v a="$1" -v b="$2" '$6 == a && !seen {ok = 1} $6 == b {seen = 1} END {exit !ok}'; }
  wx_titles() { wx_views | cut -f6 | paste -sd, -; }
  # Up to 3 s for the windows that closed to fade out: weston keeps showing
  # a closed window for a moment, a view of no surface.
  wx_faded() {
    local i
    for i in $(seq 1 30); do
      weston-debug scene-graph 2>/dev/null | grep -q 'role xdg_toplevel, PID 0,' || return 0
      sleep 0.1
    done
    return 1
  }
  # Qt's title bar and frame around a window's content.
  frame_left=3 frame_top=30
  screen="0 0 1600 1000"
  shot() { import -window root "$shots/$1.png"; }
  # cut_shot SHOT OUT WxH+X+Y: a part of a screenshot.
  cut_shot() { convert "$shots/$1.png" -crop "$3" +repage "$shots/$2.png"; }
  # Where two screenshots differ, for the reader.
  changes() {
    local apart
    apart=$(pixels_apart "$1" "$2")
    if [ "$apart" = 0 ]; then
      echo "the screen as before"
    else
      echo "$apart pixels differ from before, within $(convert "$shots/$1.png" "$shots/$2.png" -compose difference \
        -composite -threshold 0 -trim -format '%wx%h+%X+%Y' info: 2>/dev/null)"
    fi
  }
  # wx_drag TITLE DX DY X Y: drags the window titled TITLE by the point
  # (DX, DY) of its title bar, in steps as a hand would, until its top left
  # stands at (X, Y).
  wx_drag() {
    local x y fx fy tx ty i steps=()
    read -r x y _ < <(wx_rect "$1") || return 1
    fx=$((x + $2)) fy=$((y + $3)) tx=$(($4 + $2)) ty=$(($5 + $3))
    for i in $(seq 1 10); do
      steps+=(mousemove $((fx + (tx - fx) * i / 10)) $((fy + (ty - fy) * i / 10)) sleep 0.03)
    done
    xdotool mousemove "$fx" "$fy" sleep 0.2 mousedown 1 sleep 0.1 "${steps[@]}" sleep 0.1 mouseup 1
    sleep 0.5
  }
  # A click on the window's title bar beside its title: weston makes the
  # window active (a press there that does not move moves nothing).
  wx_activate() {
    local x y
    read -r x y _ < <(wx_rect "$1") || return 1
    xdotool mousemove $((x + 40)) $((y + 15)) click 1
    sleep 0.5
  }

  # The program, with no web browser to find (the web-site command then
  # opens a box that says so) and beside the list server where there is a
  # private network namespace. "fresh": without preferences, so the terms
  # window comes first and the update check runs at start-up. Each start
  # has its own log.
  # The program notes its own process id: started through a shell
  # function in the background, it is not the job's. The job ends with it
  # and has its exit status.
  starts=0
  app=
  job=
  wx_start() {
    local i run=(sh -c 'echo $$ >"$0"; exec "$@"' "$work/app.pid"
      env -u DISPLAY -u BROWSER PATH="$work/no-browser" QT_QPA_PLATFORM=wayland "$PWD/build-wmcheck/vantrel")
    if [ -s "$work/server.pid" ]; then kill "$(cat "$work/server.pid")" 2>/dev/null || true; fi
    rm -f "$work/server.pid" "$work/app.pid"
    if [ "${1:-}" = fresh ]; then rm -rf "$work/config/Vantrel"; else write_prefs; fi
    starts=$((starts + 1))
    log="$work/vantrel-$starts.log"
    if ((isolated)); then
      run_with_server "${run[@]}" >"$log" 2>&1 &
    else
      "${run[@]}" >"$log" 2>&1 &
    fi
    job=$!
    for i in $(seq 1 100); do [ -s "$work/app.pid" ] && break; sleep 0.1; done
    app=$(cat "$work/app.pid" 2>/dev/null || true)
    ended=
  }
  wx_running() { [ -n "$app" ] && kill -0 "$app" 2>/dev/null; }
  # Why the program is no longer running, as its log has it.
  wx_ended() {
    local status=0 error
    if [ -z "$ended" ]; then
      wait "$job" 2>/dev/null || status=$?
      # Qt names the protocol error, or at least the broken connection.
      error=$(grep -m 1 -i 'error' "$log" || grep -m 1 -i 'wayland' "$log" || true)
      ended="the program ended with status $status${error:+: $error}"
    fi
    echo "$ended"
  }
  wx_stop_app() {
    if wx_running; then kill "$app" 2>/dev/null || true; fi
    [ -z "$job" ] || wait "$job" 2>/dev/null || true
    app='' job=''
  }
  stop_apps() { wx_stop_app; }
  # Started with its preferences: the simulator alone, active.
  wx_start_simulator() {
    wx_stop_app
    wx_start
    await_window wx_window Simulators >/dev/null || stop "the program starts under weston with the simulator (see $log)"
    await_gone wx_window Vantrel || true
    wx_faded || true
  }
  # With no window manager on that X screen the keyboard follows the
  # pointer: keys reach weston while the pointer is in its window (all of
  # the screen here), and are lost while it is anywhere else.
  xdotool mousemove 1590 990

  # Super+Shift+M, weston's key to maximise the active window, twice on the
  # window titled $1 (opened by the keys $2 where it is not open). The
  # first must leave the program running with the window over the whole
  # screen; the second must bring it back as it was, at its size and place,
  # the screen as before.
  wx_maximise() {
    local title=$1 opener=$2 s rect now i bg colours said x y w h
    s=max-$(slug "$title")
    wx_running || wx_start_simulator
    if [ -z "$(wx_window "$title")" ] && [ -n "$opener" ]; then
      xdotool key "$opener"
      await_window wx_window "$title" >/dev/null || true
    fi
    if [ -z "$(wx_window "$title")" ]; then
      fail "$title is open for weston's maximise key (${opener:-opened by the program}; windows: $(wx_titles))"
      echo "SKIP  a second Super+Shift+M brings $title back (no window)"
      return 0
    fi
    wx_activate "$title"
    wx_faded || true
    rect=$(wx_rect "$title")
    shot "$s-before"
    xdotool key super+shift+m
    for i in $(seq 1 50); do
      wx_running || break
      [ "$(wx_rect "$title")" = "$screen" ] && break
      sleep 0.1
    done
    sleep 0.7
    shot "$s-maximised"
    now=$(wx_rect "$title")
    bg=$(convert "$shots/$s-maximised.png" -fill black +opaque "#$background" -fill white -opaque "#$background" \
      -format '%[fx:round(mean*w*h)]' info:)
    colours=$(identify -format '%k' "$shots/$s-maximised.png")
    if wx_running; then
      said="the window at ${now:-nowhere}, $bg pixels of the background, $colours colours"
    else
      said=$(wx_ended)
    fi
    check "Super+Shift+M maximises $title: the program runs on and the window fills the screen ($s-maximised.png: $said)" \
      "wx_running && [ \"$now\" = \"$screen\" ] && ((bg <= 50 && colours > 16))"
    if ! wx_running; then
      echo "SKIP  a second Super+Shift+M brings $title back at its size (could not run: $(wx_ended))"
      return 0
    fi
    xdotool key super+shift+m
    for i in $(seq 1 50); do
      wx_running || break
      now=$(wx_rect "$title")
      [ -n "$now" ] && [ "$now" != "$screen" ] && break
      sleep 0.1
    done
    sleep 0.7
    shot "$s-restored"
    now=$(wx_rect "$title")
    if wx_running; then said="the window at ${now:-nowhere}, $(changes "$s-before" "$s-restored")"; else said=$(wx_ended); fi
    read -r x y w h <<<"$rect"
    check "a second Super+Shift+M brings $title back at ${w}x${h}+$x+$y as it was, the program running ($s-restored.png: $said)" \
      "wx_running && [ \"$now\" = \"$rect\" ] && ! differ $s-before $s-restored 200"
  }

  begin terms
  wx_start fresh
  await_window wx_window "Terms and Conditions" >/dev/null || stop "the terms window shows under weston (see $log)"
  wx_maximise "Terms and Conditions" ""
  # Agreed by a click on Agree, where the terms window is still open.
  if wx_running && [ -n "$(wx_window "Terms and Conditions")" ]; then
    read -r x y _ h < <(wx_rect "Terms and Conditions")
    bar=$((h - frame_top - 3 - 318))
    xdotool mousemove $((x + frame_left + 420)) $((y + frame_top + bar + 288)) click 1
    if ! await_gone wx_window "Terms and Conditions"; then
      echo "wm-check: the terms window stayed after a click on Agree; the program starts again with its preferences"
      wx_stop_app
    fi
  fi

  begin update
  if ((isolated)); then
    # The start-up check's window, or once the program has started again,
    # the one the Web menu's command opens.
    if wx_running; then await_window wx_window "Check for Update" >/dev/null || true; fi
    wx_maximise "Check for Update" ctrl+u
  else
    skip_server "under weston, Super+Shift+M on the update window"
  fi

  begin print
  wx_start_simulator
  # About at the bottom left, clear of the others: weston gives the keyboard
  # to a window the print dialog blocks only where it is not the dialog's
  # own (a click on the simulator goes to its last dialog).
  xdotool key ctrl+i
  await_window wx_window About >/dev/null && wx_drag About 60 15 50 600
  # The simulator where the dialog has room to stand over its left edge, its
  # right part free for the clicks.
  wx_drag Simulators 150 15 950 120
  read -r sx sy _ < <(wx_rect Simulators)
  check "the simulator dragged by its title bar goes where it is dragged (at $sx,$sy)" "[ \"$sx $sy\" = '950 120' ]"
  px=800 py=380
  cx=$((950 + 450)) cy=$((120 + 470))
  placed=
  # The dialog open and dragged into its place, and a picture of its
  # content there (the title bar aside: its colour follows the keyboard).
  place_print() {
    local dx dy dw dh
    if [ -z "$(wx_window Print)" ]; then
      wx_activate Simulators
      xdotool key ctrl+p
      await_window wx_window Print >/dev/null || return 1
    fi
    [ "$(wx_rect Print | cut -d' ' -f1,2)" = "$px $py" ] || wx_drag Print 60 15 "$px" "$py"
    read -r dx dy dw dh < <(wx_rect Print) || return 1
    [ "$dx $dy" = "$px $py" ] || return 1
    sleep 0.5
    placed="$dx $dy $dw $dh"
    content="${dw}x$((dh - frame_top))+$dx+$((dy + frame_top))"
    shot print-placed
    cut_shot print-placed print-dialog-placed "$content"
  }
  if [ "$sx $sy" != "950 120" ]; then
    echo "SKIP  the print dialog after clicks on the simulator and a drag of it, and Escape closing it (the simulator is not where the checks need it)"
  elif ! place_print; then
    fail "Ctrl+P opens the print dialog, which goes where it is dragged by its title bar (windows: $(wx_titles); print at $(wx_rect Print))"
    echo "SKIP  the print dialog after clicks on the simulator and a drag of it, and Escape closing it (no print dialog in its place)"
  else
    for step in "quick:a quick click on the simulator beside the print dialog" \
      "30ms:a 30 ms click on the simulator beside the print dialog" \
      "200ms:a 200 ms click on the simulator beside the print dialog" \
      "about:a click on About, another window the dialog blocks" \
      "drag:dragging the simulator 400 px by its title bar"; do
      key=${step%%:*} what=${step#*:}
      if [ "$key" = about ] && [ "$(wx_rect About | cut -d' ' -f1,2)" != "50 600" ]; then
        echo "SKIP  $what leaves the dialog where it was (About is not clear of the others: $(wx_rect About))"
        continue
      fi
      # A step before that moved the dialog: back in its place first.
      if [ "$(wx_rect Print)" != "$placed" ] && ! place_print; then
        echo "SKIP  $what leaves the dialog where it was (the dialog could not be put back in its place)"
        continue
      fi
      surface=$(wx_window Print)
      case $key in
      quick) xdotool mousemove "$cx" "$cy" click 1 ;;
      30ms) xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.03 mouseup 1 ;;
      200ms) xdotool mousemove "$cx" "$cy" mousedown 1 sleep 0.2 mouseup 1 ;;
      about) xdotool mousemove 90 615 mousedown 1 sleep 0.05 mouseup 1 ;;
      drag) wx_drag Simulators 150 15 550 120 ;;
      esac
      sleep 1
      shot "print-$key"
      cut_shot "print-$key" "print-dialog-$key" "$content"
      now=$(wx_rect Print)
      said="the dialog at ${now:-nowhere} (it was at $placed)"
      [ -z "$(wx_window Print)" ] || [ "$(wx_window Print)" = "$surface" ] || said+=", mapped anew"
      wx_above Print Simulators || said+=", not above the simulator"
      check "$what leaves the dialog where it was, on top (print-$key.png: $said)" \
        "alike print-dialog-placed print-dialog-$key 100 && wx_above Print Simulators"
    done
    xdotool key Escape
    await_gone wx_window Print || true
    wx_faded || true
    shot print-closed
    cut_shot print-closed print-dialog-closed "$content"
    check "Escape closes the print dialog (print-closed.png: windows $(wx_titles))" \
      "[ -z \"\$(wx_window Print)\" ] && differ print-dialog-placed print-dialog-closed 1000"
  fi

  begin maximise
  wx_start_simulator
  wx_maximise Simulators ""
  wx_maximise "CB Channel Frequencies" ctrl+f
  wx_maximise "P.L.L. Database" ctrl+d
  wx_maximise '"N" Code Converter' ctrl+n
  wx_maximise About ctrl+i
  # A message box: the web-site command finds no browser.
  wx_maximise Vantrel ctrl+w
  wx_stop_app
  echo "wm-check: the screenshots are in $shots"
  finish
fi

# The shown window of that title (Qt's hidden group leader has one too).
window() {
  local w
  for w in $(xdotool search --name "^$1\$" 2>/dev/null); do
    xwininfo -id "$w" | grep -q IsViewable && { echo "$w"; return 0; }
  done
  return 0
}
wait_window() { await_window window "$1"; }
wait_gone() { await_gone window "$1"; }
size_of() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w" "h}'; }
origin_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x" "y}'; }
# Up to $1 tenths of a second for the splash, found by its size (it has no
# title): its id.
x11_splash() {
  local i w found
  for i in $(seq 1 "$1"); do
    found=$(xdotool search --class vantrel 2>/dev/null | while read -r w; do
      [ "$(size_of "$w")" = "423 241" ] && xwininfo -id "$w" | grep -q IsViewable && echo "$w"; done | head -n 1) || true
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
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
topmost() { [ $(($(stacking | awk '{print $NF}'))) -eq $(($1)) ]; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }
# Normal or Iconic (minimised), as the window manager has it.
# Nothing for a window that is gone.
wm_state() { { xprop -id "$1" WM_STATE 2>/dev/null || true; } | awk '/window state:/{print $3}'; }
wait_state() {
  local i
  for i in $(seq 1 50); do
    [ "$(wm_state "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
minimise() { timeout 5 xdotool windowminimize --sync "$1" || true; wait_state "$1" Iconic || true; }
# Clicks at (x, y) of the window's client area (the menu bar included).
click_in() {
  local x y
  read -r x y < <(origin_of "$1")
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  sleep 0.3
}
# The screen as a picture in the work folder, and a part of it.
shot() { import -window root "$work/$1.png"; }
crop_in() {
  local x y
  read -r x y < <(origin_of "$2")
  import -window root "$work/$1.png"
  convert "$work/$1.png" -crop "$5x$6+$((x + $3))+$((y + $4))" +repage "$work/$1.png"
}
# The client area is the design's content plus the menu bar; the limits too.
check_size() {
  local name=$1 w=$2 h=$3 minw=$4 minh=$5 maxw=$6 maxh=$7 bar=$8 id
  id=$(window "$name")
  check "$name opens ${w}x${h} below its menu bar" "[ \"$(size_of "$id")\" = \"$w $((h + bar))\" ]"
  check "$name is at least ${minw}x${minh}" "[ \"$(hint "$id" minimum)\" = \"$minw by $((minh + bar))\" ]"
  check "$name is at most ${maxw}x${maxh}" "[ \"$(hint "$id" maximum)\" = \"$maxw by $((maxh + bar))\" ]"
}

export XDG_CONFIG_HOME="$work/config" PATH="$work/bin:$PATH" BROWSER="$work/bin/xdg-open"
if ((isolated)); then
  echo "wm-check: the application and its list server run in a private network namespace (${isolate[*]})"
  run_with_server "$PWD/build-wmcheck/vantrel" >"$work/vantrel.log" 2>&1 &
else
  echo "wm-check: no private network namespace here (unshare -n and unshare -rn fail, or ip is missing):"
  echo "          the checks that need the list server are skipped, and the application's own start-up"
  echo "          check may reach whatever listens on 127.0.0.1:80"
  build-wmcheck/vantrel >"$work/vantrel.log" 2>&1 &
fi
app=$!
pids+=("$app")

begin terms
terms=$(wait_window "Terms and Conditions") || stop "the terms window shows"
read -r _ th < <(size_of "$terms")
bar=$((th - 318))
check "the menu bar is a plausible height ($bar)" "[ $bar -ge 10 ] && [ $bar -le 40 ]"
check_size "Terms and Conditions" 475 318 64 64 32000 32000 "$bar"

# A floating window stays above the application's document windows.
xdotool key ctrl+f
chart=$(wait_window "CB Channel Frequencies") || stop "Ctrl+F opens the chart"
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
begin splash
splash=$(x11_splash 30) || true
check "the splash shows at 423x241" "[ -n \"$splash\" ]"

begin simulator
simulator=$(wait_window "Simulators") || stop "the simulator shows"
check_size "Simulators" 600 568 600 568 700 768 "$bar"

begin update
update=
if ((isolated)); then
  update=$(wait_window "Check for Update") || true
  check "the start-up check opens the update window" "[ -n \"$update\" ]"
fi
if [ -n "$update" ]; then
  check_size "Check for Update" 450 360 350 350 1000 1000 "$bar"
  # A later check finds the window open behind the simulator: it comes to the front.
  click_in "$simulator" 300 $((bar + 300))
  xdotool key ctrl+u
  sleep 1.5
  check "a second check brings the update window above the simulator" "above $update $simulator"
  check "and makes it the active window" "active $update"

  # Minimised, it comes back when a later check finds a newer list.
  minimise "$update"
  check "the update window is minimised (WM_STATE Iconic)" "[ \"\$(wm_state $update)\" = Iconic ]"
  serve "$newest"
  click_in "$simulator" 300 $((bar + 300))
  xdotool key ctrl+u
  check "a later Ctrl+U with a newer list brings the minimised update window back (WM_STATE Normal)" \
    "wait_state $update Normal"
  sleep 0.5
  check "above the simulator" "above $update $simulator"
  check "and active" "active $update"
  shot update-restored
  # Otherwise back by the window manager, so the other checks still run.
  [ "$(wm_state "$update")" = Normal ] || xdotool windowactivate --sync "$update"

  # Return in the open version list chooses the row and presses no button;
  # with the list closed, Return presses "Download" for the row chosen.
  # The description below the popup follows its row.
  crop_in description-before "$update" 25 $((bar + 186)) 400 125
  crop_in list-area-before "$update" 20 $((bar + 117)) 150 50
  click_in "$update" $((20 + 75)) $((bar + 117 + 11))
  sleep 0.5
  shot version-list-open
  crop_in list-area-open "$update" 20 $((bar + 117)) 150 50
  check "a click opens the version list" "differ list-area-before list-area-open 100"
  xdotool key Down Return
  sleep 1.5
  shot version-list-closed
  crop_in description-after "$update" 25 $((bar + 186)) 400 125
  check "Down and Return in the open version list open no browser ($(browser_calls) request(s))" \
    "[ \"\$(browser_calls)\" -eq 0 ]"
  check "and choose the next row (its description shows)" "differ description-before description-after 100"
  xdotool key Return
  sleep 1.5
  check "Return with the list closed presses Download for that row (browser: $(tr '\n' ' ' <"$work/browser.log"))" \
    "[ \"\$(cat $work/browser.log)\" = http://www.localhost/get/9.9.9 ]"
else
  if ((isolated)); then
    echo "SKIP  the update window: its size, brought to the front and back from minimised by a later check, the keys of its version list (no update window)"
  else
    skip_server "the update window: opened at start-up, brought to the front and back from minimised by a later check, the keys of its version list"
  fi
  # What the start-up check left without our server: its message, or a window of a foreign list.
  box=$(wait_window "Vantrel") && xdotool windowactivate --sync "$box" key Return || true
  stray=$(window "Check for Update")
  [ -z "$stray" ] || xdotool windowactivate --sync "$stray" key alt+F4
fi

begin about
click_in "$simulator" 300 $((bar + 560))
xdotool key ctrl+i
about=$(wait_window "About") || stop "Ctrl+I opens About"
check_size "About" 493 285 64 64 32000 32000 "$bar"
click_in "$simulator" 300 $((bar + 560))
check "About stays above the simulator the user clicked" "above $about $simulator"

# Minimised, About comes back with the About command.
minimise "$about"
check "About is minimised (WM_STATE Iconic)" "[ \"\$(wm_state $about)\" = Iconic ]"
click_in "$simulator" 300 $((bar + 560))
xdotool key ctrl+i
check "Ctrl+I brings the minimised About back (WM_STATE Normal)" "wait_state $about Normal"
sleep 0.5
check "on top of every window" "topmost $about"
check "and active" "active $about"
shot about-restored
[ "$(wm_state "$about")" = Normal ] || xdotool windowactivate --sync "$about"

begin database
xdotool key ctrl+d
database=$(wait_window "P.L.L. Database") || stop "Ctrl+D opens the database"
check_size "P.L.L. Database" 362 550 362 550 590 1200 "$bar"
check "About stays above a new document window" "above $about $database"

xmessage -name other "another program" &
other_pid=$!
pids+=("$other_pid")
other=$(wait_window "other" || wait_window "xmessage") || stop "another program's window shows"
xdotool windowactivate --sync "$other" 2>/dev/null || click_in "$other" 5 5
sleep 0.3
check "About does not stay above another program" "above $other $about"
kill "$other_pid" 2>/dev/null || true

# The converter's results, read off a screenshot.
begin converter
xdotool key ctrl+n
converter=$(wait_window '"N" Code Converter') || stop "Ctrl+N opens the converter"
check_size '"N" Code Converter' 450 220 450 220 450 220 "$bar"
click_in "$converter" 150 $((bar + 45))
xdotool type 99999
xdotool key Return
sleep 0.5
crop_in binary-field "$converter" 114 $((bar + 97)) 86 16
contrast=$(convert "$work/binary-field.png" txt:- | python3 -c '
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
if ((isolated)); then
  click_in "$converter" 150 $((bar + 45))
  crop_in decimal-before "$converter" 112 $((bar + 35)) 90 20
  xdotool key ctrl+u
  sleep 1.5
  check "Ctrl+U in the converter's field brings the update window up" "above $(window 'Check for Update') $converter"
  xdotool windowactivate --sync "$converter"
  sleep 0.3
  crop_in decimal-after "$converter" 112 $((bar + 35)) 90 20
  # The text cursor may blink between the two pictures: a cleared field
  # differs in hundreds of pixels, the cursor in a few.
  check "and the field keeps its text" "! differ decimal-before decimal-after 25"
else
  skip_server "Ctrl+U in the converter's field runs the check and leaves the field alone"
fi

# The print dialog stays with the simulator. Openbox minimises a dialog
# with the window it is transient for, and Qt tells the dialog it is hidden
# although it is still shown: the dialog must come back with the simulator.
# Minimised alone, it must come back when the simulator is brought up.
begin print
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR | grep -qi "window id # $(printf '0x%x' "$2")\$"; }
# The print dialog is over the simulator, its own window manager's way.
print_back() {
  local dialog
  dialog=$(window Print)
  [ -n "$dialog" ] && [ "$(wm_state "$dialog")" = Normal ] && transient_for "$dialog" "$simulator" && above "$dialog" "$simulator"
}
# What the window manager has of the print dialog, for the reader.
print_state() {
  local w map said=
  for w in $(xdotool search --name '^Print$' 2>/dev/null); do
    map=$(xwininfo -id "$w" 2>/dev/null | awk '/Map State/{print $3}') || true
    # Gone since the search, or never shown (Qt keeps windows it has not mapped).
    [ -n "$map" ] && [ "$map" != IsUnMapped ] || [ -n "$(wm_state "$w")" ] || continue
    said+="${said:+; }print dialog ${map:-gone} $(wm_state "$w")"
    if transient_for "$w" "$simulator"; then said+=", transient for the simulator"; else said+=", not transient for the simulator"; fi
    if above "$w" "$simulator"; then said+=", above it"; else said+=", not above it"; fi
  done
  echo "${said:-no print dialog}"
}
# Escape for the print dialog; otherwise it is closed as the user would, so
# that the keys of the checks after it reach the simulator.
close_print() {
  local dialog
  xdotool key Escape
  wait_gone Print && return 0
  dialog=$(window Print)
  [ -z "$dialog" ] || timeout 5 xdotool windowactivate --sync "$dialog" key Escape 2>/dev/null || true
  wait_gone Print || true
  return 1
}
for how in simulator dialog; do
  click_in "$simulator" 300 $((bar + 560))
  xdotool key ctrl+p
  dialog=$(wait_window Print) || true
  check "Ctrl+P opens the print dialog over the simulator, transient for it" \
    "[ -n \"$dialog\" ] && transient_for $dialog $simulator && above $dialog $simulator"
  if [ -z "$dialog" ]; then
    echo "SKIP  the print dialog back after a minimise of the $how, and Escape then (no print dialog)"
    continue
  fi
  if [ "$how" = simulator ]; then
    minimise "$simulator"
    then="the simulator minimised: $(print_state)"
  else
    minimise "$dialog"
    then="the dialog minimised: $(print_state), the simulator $(wm_state "$simulator")"
  fi
  sleep 0.5
  # Brought up as a taskbar would: the window manager unminimises it (and
  # may make its dialog the active window instead).
  timeout 5 xdotool windowactivate --sync "$simulator" 2>/dev/null || true
  sleep 1
  shot "print-back-$how"
  check "after a minimise of the $how, the simulator brought back brings the print dialog back over it ($then; now $(print_state), print-back-$how.png)" \
    "print_back"
  if [ -n "$(window Print)" ]; then
    check "and Escape closes it" "close_print"
  else
    echo "SKIP  and Escape closes it (no print dialog)"
  fi
done

begin quit
xdotool key ctrl+q
for i in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
check "Quit ends the application" "! kill -0 $app 2>/dev/null"
if ((isolated)); then
  check "our server answered every check ($(grep -c 'GET /vantrel/vantrelupdates.txt' "$work/server.log") list requests)" \
    "[ \"\$(grep -c 'GET /vantrel/vantrelupdates.txt' $work/server.log)\" -ge 4 ]"
fi

# Started again with its preferences (no update check at start-up) and no
# web browser: the splash's web-site line opens a box over the splash, and
# three seconds later the splash hands over to the simulator, which the
# window manager places only as it shows. The box must then stand centred
# over the simulator where it ended up.
begin handover
write_prefs
env -u BROWSER PATH="$work/no-browser" build-wmcheck/vantrel >"$work/vantrel-again.log" 2>&1 &
app=$!
pids+=("$app")
splash=$(x11_splash 50) || true
[ -n "$splash" ] || stop "the splash shows on the second start"
click_in "$splash" 211 113
simulator=$(wait_window "Simulators") || stop "the splash hands over to the simulator"
box=$(wait_window "Vantrel") || true
check "a click on the splash's web-site line without a browser opens a box that outlives the splash" "[ -n \"$box\" ]"
if [ -n "$box" ]; then
  sleep 1
  shot box-after-handover
  read -r bx by < <(origin_of "$box")
  read -r bw bh < <(size_of "$box")
  read -r sx sy < <(origin_of "$simulator")
  read -r sw sh < <(size_of "$simulator")
  # Centre against centre: the frames' few pixels of title bar aside.
  apart_x=$(((bx + bw / 2) - (sx + sw / 2))) apart_y=$(((by + bh / 2) - (sy + sh / 2)))
  check "the box stands centred over the simulator after the hand-over (box at $bx,$by ${bw}x$bh, simulator at $sx,$sy ${sw}x$sh; box-after-handover.png)" \
    "((apart_x * apart_x <= 400 && apart_y * apart_y <= 400))"
  check "the box is above the simulator" "above $box $simulator"
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
  check "Return answers the box" "wait_gone Vantrel"
else
  echo "SKIP  the box stands centred over the simulator after the hand-over, and Return answers it (no box opened)"
fi
click_in "$simulator" 300 $((bar + 300))
xdotool key ctrl+q
for i in $(seq 1 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
check "Quit ends the application again" "! kill -0 $app 2>/dev/null"

finish
