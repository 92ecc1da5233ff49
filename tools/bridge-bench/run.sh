#!/usr/bin/env bash
# The bridge benchmark: greet round trips from a page in the real window (build/quarn-test-host,
# the host built to show a test page) against the same page over a bare WebKitGTK script-message
# handler (build/bench-bare-webkit), in one run. Prints median, p99 and the ratio; goal: ratio <= 1.2. Expects a built tree (./bench.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ -z "${QUARN_BENCH_INNER:-}" ]; then
  # One virtual display for both sides.
  exec env QUARN_BENCH_INNER=1 xvfb-run -a "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page="$PWD/tools/bridge-bench/greet_round_trip.html"

# measure <name> <command...>: runs the page, waits for its BENCH line, ends the program.
measure() {
  local log="$work/$1.log"
  shift
  "$@" >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 1200); do
    grep -q 'BENCH ' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -o 'BENCH {.*}' "$log" | head -n1 | cut -c7- || true
}

# Rounds alternate between the two sides so that a busy moment of the machine hits both.
rounds=${QUARN_BENCH_ROUNDS:-4}
results=()
for round in $(seq "$rounds"); do
  results+=("bare$round=$(measure "bare$round" build/bench-bare-webkit "$page")")
  results+=("quarn$round=$(LOCALAPPDATA="$work/home" QUARN_TEST_PAGE="$page" measure "quarn$round" build/quarn-test-host)")
done

node - "${results[@]}" <<'JS'
const runs = Object.fromEntries(process.argv.slice(2).map((a) => {
  const i = a.indexOf('=');
  return [a.slice(0, i), a.slice(i + 1) ? JSON.parse(a.slice(i + 1)) : null];
}));
if (Object.values(runs).some((r) => r === null)) {
  console.error('a benchmark run gave no result');
  process.exit(1);
}
// Samples of all rounds of a side, pooled.
const pooled = (side) => Object.entries(runs).filter(([k]) => k.startsWith(side)).flatMap(([, r]) => r.samplesMs)
  .sort((a, b) => a - b);
const at = (s, q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
const stats = (side) => {
  const s = pooled(side);
  return { calls: Object.keys(runs).filter((k) => k.startsWith(side)).length * runs[side + '1'].calls,
           medianMs: at(s, 0.5), p99Ms: at(s, 0.99) };
};
const bare = stats('bare'), quarn = stats('quarn');
const us = (ms) => (ms * 1000).toFixed(1).padStart(8) + ' us';
console.log('greet round trip (' + quarn.calls + ' calls each)   median        p99');
console.log('  bare WebKitGTK handler       ' + us(bare.medianMs) + '  ' + us(bare.p99Ms));
console.log('  quarn bridge                 ' + us(quarn.medianMs) + '  ' + us(quarn.p99Ms));
console.log('  ratio (quarn / bare)         ' + (quarn.medianMs / bare.medianMs).toFixed(2).padStart(8) +
            '     ' + (quarn.p99Ms / bare.p99Ms).toFixed(2).padStart(8) + '   (goal <= 1.2)');
JS
