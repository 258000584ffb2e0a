#!/usr/bin/env bash
# The Wayland test run gives a test program one more run only when Qt's own
# frame-callback race aborted it and nothing else went wrong: checked on
# small ctest logs of one program each.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/frame-race.sh"

# log, whether the program runs once more
cases=(
  "race_in_reset.log yes"
  "race_on_the_event_thread.log yes"
  "failed_test_then_race.log no"
  "failure_in_the_test_the_race_ended.log no"
  "own_abort_after_a_childs_race.log no"
  "same_assertion_from_the_programs_own_code.log no"
  "output_after_the_report.log no"
  "timed_out.log no"
)
failures=0
for c in "${cases[@]}"; do
  read -r log expected <<<"$c"
  if aborted_only_by_qts_frame_race "$here/frame_race/$log"; then got=yes; else got=no; fi
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $log: runs once more: $got, expected $expected"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every log judged as expected"
exit "$((failures > 0))"
