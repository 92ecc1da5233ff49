#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ (clang, ASan + UBSan) in build-fuzz/ and runs each:
# first its regression inputs and seeds one by one, then fuzzing from its seeds for a while with
# a fixed seed, as many targets at once as there are processors. A crash, a leak, a time-out or an
# undefined behaviour fails the target; its input is kept as test-results/fuzz/<target>-crash-*.
# Ends with "N passed, N failed" (one per target) and exits non-zero when any failed.
#
#   scripts/fuzz.sh             # about 20 s per target (./test.sh runs this)
#   scripts/fuzz.sh 1800        # 30 min per target; new inputs are kept in build-fuzz/corpus/
#
# QUARN_FUZZ_SEED picks the fuzzer's seed (default 1; 0 for a new one each run).
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
seed=${QUARN_FUZZ_SEED:-1}
out=test-results/fuzz
mkdir -p "$out"

# Debian's clang 16 (the libFuzzer runtime comes with it).
if ! CC=clang-16 CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE= \
     "-DCMAKE_C_FLAGS=-O1 -gline-tables-only" "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" -DQUARN_FUZZ=ON \
     >"$out/configure.log" 2>&1 ||
   ! cmake --build build-fuzz --target quarn_fuzz --parallel >"$out/build.log" 2>&1; then
  tail -30 "$out/configure.log" "$out/build.log" 2>/dev/null
  echo "0 passed, 1 failed"
  exit 1
fi

targets=()
for dir in tests/fuzz/*/; do
  name=$(basename "$dir")
  [ -x "build-fuzz/fuzz_$name" ] && targets+=("$name")
done

# Largest input the fuzzer makes up, per target (a scale reply is one 100-byte read).
max_len() {
  case "$1" in
    scale_reply) echo 256 ;;
    picture | update_feed) echo 16384 ;;
    *) echo 65536 ;;
  esac
}

run_target() {
  local name=$1 program="build-fuzz/fuzz_$1" log="$out/$1.log" corpus
  local flags=(-timeout=25 -rss_limit_mb=2048 "-artifact_prefix=$out/$name-")
  # A long run keeps what it finds for the next one; a short one starts afresh each time.
  if [ "$seconds" -gt 60 ]; then corpus="build-fuzz/corpus/$name"; else corpus="$out/corpus/$name"; rm -rf "$corpus"; fi
  mkdir -p "$corpus" "$out/tmp/$name"
  export TMPDIR="$PWD/$out/tmp/$name"
  {
    local inputs=(tests/fuzz/"$name"/regressions/* tests/fuzz/"$name"/seeds/*)
    local existing=()
    for f in "${inputs[@]}"; do [ -f "$f" ] && existing+=("$f"); done
    "$program" "${flags[@]}" "${existing[@]}" &&
      "$program" "${flags[@]}" -seed="$seed" -max_total_time="$seconds" -max_len="$(max_len "$name")" \
        -print_final_stats=1 "$corpus" "tests/fuzz/$name/seeds"
  } >"$log" 2>&1
  local rc=$?
  if [ $rc -eq 0 ]; then
    echo "fuzz $name: passed ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}') runs)"
  else
    echo "fuzz $name: FAILED (exit $rc), see $log"
    grep -E -A12 '^==[0-9]+==ERROR|runtime error|Test unit written|ALARM|out-of-memory' "$log" | head -40
  fi
  return $rc
}

jobs=$(nproc)
passed=0
failed=0
running=0
for name in "${targets[@]}"; do
  run_target "$name" &

  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    if wait -n; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  if wait -n; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  running=$((running - 1))
done
[ ${#targets[@]} -eq 0 ] && failed=1
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
