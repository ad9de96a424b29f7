#!/usr/bin/env bash
# Set-up, build and every test, as CI runs them: the suite in a normal build
# (g++), the suite again under the address and undefined-behaviour sanitizers
# (clang++), and a timed run of the interpreter's fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
fuzz_seconds=${TARVELOS_FUZZ_SECONDS:-60}

# The fuzzer works on one core for its whole time: it is built first and runs
# beside the two builds and their suites, which keep the other cores busy.
echo "== fuzzer build"
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTARVELOS_GUI=OFF -DTARVELOS_TESTS=OFF -DTARVELOS_BENCH=OFF -DTARVELOS_FUZZ=ON
cmake --build build-fuzz --target fuzz_interpreter -j "$jobs"
corpus=$(mktemp -d)
fuzz_log=$(mktemp)
./build-fuzz/tests/interpreter/fuzz/fuzz_interpreter "$corpus" tests/interpreter/fuzz/corpus \
  -max_total_time="$fuzz_seconds" -max_len=256 -timeout=5 -print_final_stats=1 >"$fuzz_log" 2>&1 &
fuzz_pid=$!
trap 'kill "$fuzz_pid" 2>/dev/null || true; rm -rf "$corpus" "$fuzz_log"' EXIT
build_jobs=$((jobs > 2 ? jobs - 1 : jobs))

# The suite builds without debug information: it halves the compile time, and a
# failing test is rerun by hand in a build of one's own.
echo "== build and tests"
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DTARVELOS_TESTS=ON
cmake --build build-tests -j "$build_jobs"
ctest --test-dir build-tests --output-on-failure -j "$jobs"

# The sanitizer build is clang's, the other g++'s: so both compilers that
# Debian ships build the whole suite at every run, at no extra cost.
echo "== sanitizer build (address, undefined; clang++) and tests"
CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
  -DTARVELOS_TESTS=ON -DTARVELOS_SANITIZE=ON -DTARVELOS_BENCH=OFF
cmake --build build-asan -j "$build_jobs"
# The first report ends its test, with the report last in the log (the monkey
# adds its seed and last actions after it); an abort rather than an exit code,
# so that CTest shows the test as killed, as for any other crash.
ASAN_OPTIONS=detect_leaks=0:halt_on_error=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:abort_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing the interpreter (${fuzz_seconds} s)"
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
exit "$fuzz_status"
