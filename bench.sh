#!/usr/bin/env bash
# Benchmarks, each against its floor in the same run (ratios, since a shared machine drifts).
# Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh >/dev/null
scripts/build.sh >/dev/null
echo "== Bridge: greet round trip from a page in the real window against a bare WebKitGTK handler"
tools/bridge-bench/run.sh
echo "== Embedded page: start-up against a bare window serving from memory; script serve time"
tools/context-bench/run.sh
echo "== Serial scale: one weight exchange against the bare protocol"
build/quarn-scale-bench
echo "== Label printing and the data logger"
build/quarn-bench-devices
echo "== Page: script size and first screen"
node scripts/bench-page.mjs
echo "== Face detection: engine passes on a still picture, the face screen's first hint, the oval's processor time"
tools/face-bench/run.sh
