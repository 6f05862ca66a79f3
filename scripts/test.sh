#!/usr/bin/env bash
# Checks that every source is formatted and that every include keeps to the layout table of
# README.md, then builds everything and runs every test (windows run on Qt's offscreen
# platform): once in the normal build in build/, then once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-asan/. Arguments are passed to both ctest runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
python3 scripts/check-layers.py
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)" "$@"

if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRAVA_WERROR=ON \
    -DKOLDRAVA_SANITIZE=ON
fi
cmake --build build-asan --parallel "$(nproc)"
# Slow unwinding gives the leak reports whole stacks through Qt (built without frame
# pointers), which the suppressions of Qt's own leaks need; ten frames are enough for them.
export ASAN_OPTIONS=fast_unwind_on_malloc=0:malloc_context_size=10:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" "$@"
