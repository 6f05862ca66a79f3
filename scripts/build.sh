#!/usr/bin/env bash
# Configures (once) and builds the project incrementally in build/: every target, or only
# the targets named as arguments (scripts/build.sh koldrava).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLDRAVA_WERROR=ON
fi
cmake --build build --parallel "$(nproc)" ${1:+--target "$@"}
