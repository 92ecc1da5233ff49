#!/usr/bin/env bash
# Builds the page (dist/) and the native host (build/). Set QUARN_SANITIZE=1 for an ASan+UBSan build.
set -euo pipefail
cd "$(dirname "$0")/.."
# A page build rewrites dist/, which makes the host re-embed it: skip both when no source changed.
page_sources=(web locales public package-lock.json vite.config.ts tsconfig.json panda.config.ts scripts/face-models.mjs scripts/static-styles.mjs scripts/start-chunks.mjs scripts/prerender.mjs tests/e2e/harness)
stale() { [ ! -f "$1" ] || [ -n "$(find "${page_sources[@]}" -newer "$1" -not -path 'public/models/*' -not -path 'public/wasm/*' -print -quit 2>/dev/null)" ]; }
# The generated style system comes first: the page, its tests and the lint step import it.
scripts/styles-codegen.sh
if [ -f web/app/index.html ] && stale dist/.built; then
  npm run --silent build
  touch dist/.built
fi
# The controls' test harness page, served only by the end-to-end tests (dist-harness/, never shipped).
if [ -f tests/e2e/harness/vite.config.ts ] && stale dist-harness/.built; then
  node node_modules/vite/bin/vite.js build --logLevel warn --config tests/e2e/harness/vite.config.ts
  touch dist-harness/.built
fi
dir=build; flags=()
if [ "${QUARN_SANITIZE:-0}" = 1 ]; then dir=build-sanitize; flags+=(-DQUARN_SANITIZE=ON); fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$dir" --parallel
