#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every suite:
# native (CTest, the real window under Xvfb), the fuzz targets (scripts/fuzz.sh, about 20 s each),
# page unit (Vitest), end to end (Playwright + Chromium).
# Ends with one line "N passed, N failed". QUARN_SANITIZE=1 runs the native suites on an ASan+UBSan build.
set -uo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh || { echo "0 passed, 1 failed"; exit 1; }
scripts/build.sh || { echo "0 passed, 1 failed"; exit 1; }

out=test-results; rm -rf "$out"; mkdir -p "$out"
passed=0; failed=0; broken=()
add() { passed=$((passed + $1)); failed=$((failed + $2)); }

# Native suites.
dir=build; [ "${QUARN_SANITIZE:-0}" = 1 ] && dir=build-sanitize
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 120 \
  --output-junit "$PWD/$out/native.xml" ; native_rc=$?
if [ -f "$out/native.xml" ]; then
  read -r t f s < <(node scripts/junit-count.mjs "$out/native.xml")
  add $((t - f - s)) "$f"
fi
[ $native_rc -ne 0 ] && [ ! -f "$out/native.xml" ] && add 0 1

# Fuzz targets under ASan + UBSan: one test each, failed by a crash, a leak or a time-out.
scripts/fuzz.sh | tee "$out/fuzz.txt"
if read -r p _ f _ < <(tail -1 "$out/fuzz.txt") && [[ "$p" =~ ^[0-9]+$ && "$f" =~ ^[0-9]+$ ]]; then
  add "$p" "$f"
else
  add 0 1
fi

# Page unit tests.
if [ -f vitest.config.ts ]; then
  npx vitest run --reporter=default --reporter=json --outputFile.json="$out/unit.json"; unit_rc=$?
  if [ -f "$out/unit.json" ]; then
    read -r p f < <(node scripts/vitest-count.mjs "$out/unit.json")
    add "$p" "$f"
  elif [ $unit_rc -ne 0 ]; then add 0 1; fi
fi

# Every literal text key used by the page has a text.
if node scripts/check-text-keys.mjs; then add 1 0; else add 0 1; broken+=("text keys"); fi

# The page's layers, import cycles and formatting; the host's formatting.
if scripts/lint.sh; then add 1 0; else add 0 1; broken+=("lint"); fi

# End to end in Chromium.
if [ -f playwright.config.ts ]; then
  PLAYWRIGHT_JSON_OUTPUT_NAME="$out/e2e.json" npx playwright test --reporter=list,json; e2e_rc=$?
  if [ -f "$out/e2e.json" ]; then
    read -r p f < <(node -e 'const s=require(process.argv[1]).stats;console.log(s.expected + s.flaky, s.unexpected)' "$PWD/$out/e2e.json")
    add "$p" "$f"
  elif [ $e2e_rc -ne 0 ]; then add 0 1; fi
fi

# What failed, named last so that the end of the output says it.
node scripts/failed-tests.mjs "$out"
for name in "${broken[@]}"; do echo "failed: $name"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
