#!/usr/bin/env bash
# The embedded page's benchmarks: start-up of quarn to its page loaded against a bare WebKitGTK
# window serving the same built page from memory (alternating runs on one virtual display), and
# the time to serve the page's script from the table. Expects a built tree (./bench.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${QUARN_BENCH_INNER:-}" ]; then
  exec env QUARN_BENCH_INNER=1 xvfb-run -a "$0" "$@"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One kiosk home for every quarn run: the steady state of a kiosk, website data included.
LOCALAPPDATA="$work/home" build/bench-context-startup build/quarn build/bench-context-bare-window \
  "${QUARN_BENCH_ROUNDS:-10}"
build/bench-context-serve 50 build/quarn
