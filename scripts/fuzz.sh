#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer on)
# in build-fuzz/ and runs each for a bounded time, starting from the kept inputs in
# tests/fuzz-corpus/<target>/. Not part of the CI run.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target ...]
#
# New inputs the fuzzer finds go to build-fuzz/korpus/<target>/; a crash, a hang (over 10 s
# for one input) or a sanitizer report stops that target and leaves the input as
# build-fuzz/nalezy/<target>/crash-*, timeout-* or leak-*. The script ends with status 1
# when any target found something. Interesting new inputs can be merged into the kept ones:
#   build-fuzz/fuzz/fuzz_<target> -merge=1 tests/fuzz-corpus/<target> build-fuzz/korpus/<target>
set -euo pipefail
cd "$(dirname "$0")/.."
sekund="${1:-60}"
shift || true
cile=("$@")
[ ${#cile[@]} -eq 0 ] && cile=(tabulka cislo volby zadani csv)

bash scripts/deps.sh
if [ ! -f build-fuzz/build.ninja ]; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DKOLDRAVA_SANITIZE=ON -DKOLDRAVA_FUZZ=ON
fi
cmake --build build-fuzz --parallel "$(nproc)" --target "${cile[@]/#/fuzz_}"

export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
nalez=0
for cil in "${cile[@]}"; do
  korpus="build-fuzz/korpus/$cil"
  nalezy="build-fuzz/nalezy/$cil"
  mkdir -p "$korpus" "$nalezy"
  echo "== fuzz_$cil: $sekund s"
  if ! "build-fuzz/fuzz/fuzz_$cil" -max_total_time="$sekund" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$nalezy/" "$korpus" "tests/fuzz-corpus/$cil" \
      2> "build-fuzz/fuzz_$cil.log"; then
    nalez=1
    echo "   FOUND a fault: see build-fuzz/fuzz_$cil.log and $nalezy/"
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "build-fuzz/fuzz_$cil.log" |
    sed 's/^/   /' || true
done
exit "$nalez"
