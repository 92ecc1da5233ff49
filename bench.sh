#!/usr/bin/env bash
# Benchmarks, each against its floor in the same run (ratios, since a shared machine drifts).
# Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh >/dev/null
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel >/dev/null
# The serial scale exchange, when its benchmark is built.
if [ -x build/quarn-bench-devices ]; then build/quarn-bench-devices; fi
# The bridge round trip against a bare WebKitGTK handler.
tools/bridge-bench/run.sh
