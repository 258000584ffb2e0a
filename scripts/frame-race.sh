# Tells a test program that Qt 6.4.2's Wayland plugin aborted from one that
# failed. That plugin destroys a window's frame callback on two threads
# without a common lock (the callback's listener on Qt's Wayland event
# thread, QWaylandWindow::reset() on the main thread as a window hides or
# goes): now and then the two meet, and libwayland aborts the process. The
# test programs report an abort with its thread and stack (see
# tests/support/qt_test_main.cpp). Sourced by scripts/test.sh.

# The output of the one test program that the ctest log $1 ran (ctest prints
# it on a failure between the program's result line and its summary).
ctest_program_output() {
  sed -n '/^ *[0-9]*\/[0-9]* Test *#[0-9]*: /,/^[0-9]*% tests passed/p' "$1" | sed '1d;$d'
}

# Whether the test program of the ctest log $1 was aborted by Qt's
# frame-callback race and nothing else: no test of it failed, and its own
# output ends with libwayland's assertion and the report of the abort that
# followed, on Qt's Wayland event thread or in QWaylandWindow::reset().
aborted_only_by_qts_frame_race() {
  local output report
  output=$(ctest_program_output "$1")
  grep -qE '^\[  FAILED  \]|: Failure$' <<<"$output" && return 1
  # From the last assertion on: the report, and nothing after it.
  report=$(awk '/wl_proxy_unref: Assertion `proxy->refcount > 0'"'"' failed/ { n = NR; text = "" } n { text = text $0 "\n" } END { printf "%s", text }' <<<"$output")
  [ -n "$report" ] || return 1
  [ "$(grep -v '^[[:space:]]*$' <<<"$report" | tail -n 1)" = "vantrel-test abort end" ] || return 1
  [ "$(grep -c '^vantrel-test abort on thread ' <<<"$report")" = 1 ] || return 1
  grep -q 'libwayland-client\.so[^ ]*(wl_proxy_destroy+' <<<"$report" || return 1
  grep -q '^vantrel-test abort on thread WaylandEventThr' <<<"$report" ||
    grep -q 'libQt6WaylandClient\.so[^ ]*(_ZN15QtWaylandClient14QWaylandWindow5resetEv+' <<<"$report"
}
