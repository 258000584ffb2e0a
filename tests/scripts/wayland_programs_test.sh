#!/usr/bin/env bash
# The Wayland test run passes only where every widget test program ran:
# checked with a fake ctest on a small tree of test folders.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/frame-race.sh"
source "$here/../../scripts/wayland-programs.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Two programs: qt/app, and qt/tools/pictures (a folder at some depth).
mkdir -p "$work/root/tests/qt/app" "$work/root/tests/qt/tools/pictures" "$work/root/tests/core/form"
touch "$work/root/tests/qt/app/a_test.cpp" "$work/root/tests/qt/tools/pictures/b_test.cpp" \
  "$work/root/tests/core/form/c_test.cpp"

listing_of() {
  echo "Test project /build"
  local n=1 name
  for name in "$@"; do printf '  Test #%d: %s\n' "$n" "$name"; n=$((n + 1)); done
  printf '\nTotal Tests: %d\n' "$#"
}

# What the fake ctest answers, per case: "pass", "fail", "none" (no test
# matches, which ctest answers with success: a changed label), or "race" (the first run ends in Qt's race, the
# next passes).
answer=pass
wayland_ctest() {
  local name=${2#^}
  name=${name%\$}
  case "$answer" in
    none) echo "No tests were found!!!"; return 0 ;;
    race)
      if [ ! -e "$work/raced.$name" ]; then
        touch "$work/raced.$name"
        sed "s/qt_qtui/$name/g" "$here/frame_race/race_in_reset.log"
        return 8
      fi ;;
  esac
  echo "    Start 1: $name"
  if [ "$answer" = fail ]; then
    echo "1/1 Test #1: $name ....................***Failed    1.00 sec"
    return 8
  fi
  echo "1/1 Test #1: $name ....................   Passed    1.00 sec"
  echo
  echo "100% tests passed, 0 tests failed out of 1"
}
after_each_program() { :; }

# name, what ctest lists, what it answers, whether the run passes
cases=(
  "every_program_runs|qt_app qt_tools_pictures|pass|yes"
  "a_program_fails|qt_app qt_tools_pictures|fail|no"
  "the_race_then_a_pass|qt_app qt_tools_pictures|race|yes"
  "the_listing_names_none|-|pass|no"
  "the_listing_misses_one|qt_app|pass|no"
  "the_label_matches_none|-|none|no"
  "the_runs_match_none|qt_app qt_tools_pictures|none|no"
  "the_listing_names_another|qt_app qt_tools_pictures qt_other|pass|no"
)
failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r name listed answer expected <<<"$c"
  [ "$listed" = - ] && listed=""
  # shellcheck disable=SC2086
  listing_of $listed >"$work/listing"
  mkdir -p "$work/logs.$name"
  rm -f "$work"/raced.*
  if run_each_widget_program "$work/root" "$work/logs.$name" "$work/listing" >"$work/out.$name" 2>&1; then
    got=yes
  else
    got=no
  fi
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $name: the run passes: $got, expected $expected"
    cat "$work/out.$name"
    failures=$((failures + 1))
  fi
done
# With no test folders at all, nothing ran.
rm -rf "$work/root/tests/qt"
listing_of >"$work/listing"
answer=pass
if run_each_widget_program "$work/root" "$work/logs.every_program_runs" "$work/listing" >/dev/null 2>&1; then
  echo "FAILED: no_test_folders: the run passes"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "every run judged as expected"
exit "$((failures > 0))"
