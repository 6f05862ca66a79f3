#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks) and starts it in the working folder
# pracovni/, which holds the empty table templates in pracovni/zaloha.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh koldrava
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Koldrava needs a graphical display, and none is set (DISPLAY is empty)." >&2
  echo "Start it on a desktop, or under a virtual display:  xvfb-run -a scripts/run.sh" >&2
  exit 1
fi
mkdir -p pracovni
rm -rf pracovni/zaloha
cp -r build/zaloha pracovni/zaloha
cd pracovni
exec ../build/shell/koldrava
