#!/usr/bin/env bash
# The benchmarks; each compares the kiosk with its floor side by side in one run. Not part of ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh >/dev/null
node scripts/bench-page.mjs
