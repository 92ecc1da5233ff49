#!/usr/bin/env bash
# Benchmarks, each against its floor in the same run (ratios, since a shared machine drifts).
# Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel --target quarn-bench-devices >/dev/null
build/quarn-bench-devices
