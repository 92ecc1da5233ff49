#!/usr/bin/env bash
# The face detection benchmark (face-bench.mjs) on one virtual display for the real window.
# Expects a built tree (./bench.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
exec xvfb-run -a node tools/face-bench/face-bench.mjs "$@"
