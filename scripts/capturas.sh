#!/usr/bin/env bash
# Makes again every picture of the program's own windows that the books and the
# start page show (assets/capturas/*.png). Run it whenever a page changes, then
# commit the pictures. Names given: only those scenes.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
cmake -S . -B build-capturas -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELOS_TESTS=OFF -DTARVELOS_BENCH=OFF \
  -DTARVELOS_CAPTURAS=ON
cmake --build build-capturas --target capturas
QT_QPA_PLATFORM=offscreen ./build-capturas/tools/capturas/capturas assets/capturas "$@"
