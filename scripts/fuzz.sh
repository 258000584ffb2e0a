#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds:
#   scripts/fuzz.sh [seconds] [target...]
# Without target names every target runs. Undefined behaviour, a sanitizer
# report, a crash, a leak, a time-out or running out of memory fails the
# script, and the report is printed; the failing input is kept in
# build-fuzz/artifacts-<target>/. VANTREL_WERROR=ON in the environment makes
# a compiler warning fail the build (scripts/test.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift $(($# > 0 ? 1 : 0))
ls fuzz/*.cpp >/dev/null 2>&1 || exit 0
if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzz targets skipped"
  exit 0
fi
# The library code is instrumented as well, and its undefined behaviour is
# fatal too, not only the fuzz targets' own.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_QT=OFF -DVANTREL_BENCH=OFF \
  -DVANTREL_TESTS=OFF -DVANTREL_FUZZ=ON -DVANTREL_WERROR="${VANTREL_WERROR:-OFF}" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz -j"$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# What a failed run's log is searched for, to print the report rather than
# the statistics after it.
report='runtime error|ERROR: |WARNING: .*Sanitizer|deadly signal|ALARM:|out-of-memory|Test unit written'
failed=()
for src in fuzz/*.cpp; do
  name=$(basename "$src" .cpp)
  if [ $# -gt 0 ] && [[ " $* " != *" $name "* ]]; then
    continue
  fi
  # libFuzzer tries inputs of at most 4,096 bytes unless told otherwise; a
  # reader with a larger bound needs inputs that reach it and go past it.
  case $name in
  fuzz_prefs) max_len=65537 ;;          # a preference file of 64 KiB, and one byte more
  fuzz_update_socket) max_len=73728 ;;  # a reply past its 64 KiB, and the plan of events
  *) max_len= ;;
  esac
  corpus=build-fuzz/corpus-$name
  artifacts=build-fuzz/artifacts-$name
  log=build-fuzz/$name.log
  mkdir -p "$corpus" "$artifacts"
  [ -d "fuzz/seeds/$name" ] && cp -n fuzz/seeds/"$name"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $name for ${seconds}s"
  status=0
  # -timeout fails one input that runs too long; the outer timeout catches a
  # run that never gets back to checking its total time.
  timeout --kill-after=10 $((seconds + 120)) build-fuzz/fuzz/"$name" -max_total_time="$seconds" -timeout=20 \
    ${max_len:+-max_len="$max_len"} \
    -rss_limit_mb=2048 -artifact_prefix="$artifacts/" -print_final_stats=0 "$corpus" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ] && ! grep -qE "$report" "$log"; then
    tail -n 2 "$log"
    continue
  fi
  failed+=("$name")
  echo "FAILED: $name (exit status $status); full log in $log"
  first=$(grep -nE -m1 "$report" "$log" | cut -d: -f1 || true)
  if [ -n "$first" ]; then
    tail -n +"$((first > 5 ? first - 5 : 1))" "$log" | head -n 200
  else
    tail -n 60 "$log"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}"
  exit 1
fi
