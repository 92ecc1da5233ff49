#!/usr/bin/env bash
# Benchmarks, each against its floor in the same run (ratios, since a shared machine drifts).
# Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh >/dev/null
scripts/build.sh >/dev/null
echo "== Bridge: greet round trip from a page in the real window against a bare WebKitGTK handler"
tools/bridge-bench/run.sh
echo "== Embedded page: start-up and memory against a bare window serving from memory; script serve time, executable size, resident memory"
tools/context-bench/run.sh
echo "== Serial scale: one weight exchange against the bare protocol"
build/quarn-scale-bench
echo "== Label printing: a kit tag to ZPL against the PNG decode alone"
build/quarn-bench-devices
echo "== Data logger: the newest reading of a 50 MB log against a plain read of the file"
build/quarn-logger-bench
echo "== Page: script size and first screen"
node scripts/bench-page.mjs
echo "== Face detection: engine passes on a still picture, the face screen's first hint, the oval's processor time"
tools/face-bench/run.sh
echo "== Schedule calendar: the month view's first events with 500 surgeries in the month against 10"
node scripts/bench-calendar.mjs
echo "== Page speed with a hospital's records (2,015 kits, 2,011 surgeries in the month), at 1x and 4x processor slow-down, against minimal React floors"
node tools/speed-bench/bench.mjs
