#!/usr/bin/env bash
# Set-up, build and start of the program on a fresh Debian machine.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELOS_TESTS=OFF -DTARVELOS_BENCH=OFF
cmake --build build --target tarvelos
exec ./build/src/tarvelos "$@"
