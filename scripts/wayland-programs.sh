# Runs the widget test programs one at a time under the Wayland run's
# compositor, and fails unless every one of them ran: a listing that names
# none (a changed label, ctest output that reads differently) must not make
# a run that tested nothing pass. Sourced by scripts/test.sh, after
# scripts/frame-race.sh.

# The widget test programs the source tree holds: every folder below
# tests/qt with .cpp files is one program, named after its path
# (tests/CMakeLists.txt), e.g. qt/tools -> qt_tools. $1 is the project's root.
widget_test_programs() {
  (cd "$1/tests" && find qt -name '*.cpp' -printf '%h\n') | sort -u | tr / _
}

# The test names that the `ctest -N` listing in the file $1 gives.
listed_tests() {
  sed -nE 's/^ *Test +#[0-9]+: +([^ ]+)$/\1/p' "$1" | sort
}

# Whether the ctest log $2 holds the result line of the program $1: it ran,
# whatever its result.
program_ran() {
  grep -qE "^ *[0-9]+/[0-9]+ Test +#[0-9]+: $1 " "$2"
}

# Runs `wayland_ctest` (the caller's) with the arguments after $1, its
# output shown as it comes and kept in the log $1.
logged_wayland_ctest() {
  local log=$1
  shift
  wayland_ctest "$@" 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}

# Runs each widget test program of the project at $1 through
# `wayland_ctest -R ^NAME$` (the caller's), with its log in the folder $2,
# and `after_each_program` (the caller's) after each. $3 is the file with
# `ctest -N -L qt`'s listing, which must name exactly those programs. A
# program that Qt's frame-callback race aborted, and that failed no other
# way, runs once more; any other failure fails the run, and so does a
# program that did not run.
run_each_widget_program() {
  local root=$1 logs=$2 listing=$3 expected name log status=0 ran=0 count=0
  expected=$(widget_test_programs "$root")
  if [ "$(listed_tests "$listing")" != "$expected" ]; then
    echo "ctest lists other widget test programs than the test folders hold:" >&2
    diff <(listed_tests "$listing") <(printf '%s\n' "$expected") >&2
    status=1
  fi
  for name in $expected; do
    count=$((count + 1))
    log="$logs/$name.log"
    if ! logged_wayland_ctest "$log" -R "^$name\$"; then
      if aborted_only_by_qts_frame_race "$log"; then
        echo "Qt's frame-callback race aborted $name: it runs once more"
        after_each_program
        log="$logs/$name.again.log"
        logged_wayland_ctest "$log" -R "^$name\$" || status=1
      else
        status=1
      fi
    fi
    program_ran "$name" "$log" && ran=$((ran + 1))
    after_each_program
  done
  if ((count == 0 || ran != count)); then
    echo "$ran of $count widget test programs ran under the compositor" >&2
    status=1
  fi
  return "$status"
}
