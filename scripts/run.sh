#!/usr/bin/env bash
# Sets up, builds and starts Vantrel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_BENCH=OFF >/dev/null
cmake --build build --target vantrel -j"$(nproc)"
exec build/vantrel
