#!/usr/bin/env bash
# Builds the app, its tools and the test suite (no benchmarks: no test runs
# them) and runs the whole suite; then the web build's tests in Chromium
# (scripts/test-web.sh); then builds the suite again with AddressSanitizer,
# UBSan and LeakSanitizer in a folder of its own (build-sanitize/, or
# $SANITIZE_BUILD_DIR), only the test program and what it runs, and runs it
# there too; last, every fuzz target runs for FUZZ_SECONDS (default 20), JOBS
# at a time (scripts/fuzz.sh, build-fuzz/). WEB=0, SANITIZE=0 and FUZZ=0 skip
# those passes; JOBS sets the parallelism (default: every core).
# Each pass says how long it took.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}

started=$SECONDS
phase() { echo "test.sh: $1 took $((SECONDS - started)) s"; started=$SECONDS; }

JOBS=$jobs "$root/scripts/build.sh" -DWOODENFISH_BENCH=OFF
phase "the build"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j"$jobs" --timeout 600)
phase "the tests"

if [ "${WEB:-1}" != 0 ]; then
  JOBS=$jobs "$root/scripts/test-web.sh"
  phase "the web build and its browser tests"
fi

if [ "${SANITIZE:-1}" != 0 ]; then
  sanitize=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
  # Unoptimised with line tables only: exact stacks in the reports, a third less
  # build time than full debug information.
  # Not position-independent: the sanitizers' data would need millions of
  # relocations at every start, and every test is a start of its own.
  BUILD_DIR=$sanitize JOBS=$jobs TARGETS=woodenfish_tests "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_EXE_LINKER_FLAGS=-no-pie -DWOODENFISH_SANITIZE=ON -DWOODENFISH_BENCH=OFF
  phase "the sanitizer build"
  # The window test uses SDL's dummy video driver here: the offscreen one loads
  # Mesa's EGL, whose own leaks are not ours to fix.
  # The unit tests run here only in the four shuffled one-process parts
  # (OneProcess.*), not a second time a process each: starting a sanitized
  # program costs more than most tests. The runs of the real programs, the
  # layer and suite-name checks and the kill storm keep their own processes.
  runs=$("$root/scripts/program-run-suites.sh" | paste -sd'|')
  (cd "$sanitize" && SDL_VIDEODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt ctest --output-on-failure -j"$jobs" --timeout 900 \
    -R "^(OneProcess|Layers|SuiteNames|KillStorm)\\.|^($runs)\\.|/($runs)\\.")
  phase "the sanitizer tests"
fi

if [ "${FUZZ:-1}" != 0 ]; then
  FUZZ_PARALLEL=$jobs JOBS=$jobs "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
  phase "the fuzzing"
fi
