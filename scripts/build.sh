#!/usr/bin/env bash
# Builds the page (dist/) and the native host (build/). Set QUARN_SANITIZE=1 for an ASan+UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
# The page is built once it has its entry.
if [ -f web/foundation/index.html ]; then npm run --silent build; fi
# The controls' test harness page, served only by the end-to-end tests (dist-harness/, never shipped).
if [ -f tests/e2e/harness/vite.config.ts ]; then node node_modules/vite/bin/vite.js build --logLevel warn --config tests/e2e/harness/vite.config.ts; fi
dir=build; flags=()
if [ "${QUARN_SANITIZE:-0}" = 1 ]; then dir=build-sanitize; flags+=(-DQUARN_SANITIZE=ON); fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$dir" --parallel
