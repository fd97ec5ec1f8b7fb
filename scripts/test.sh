#!/usr/bin/env bash
# Builds everything and runs the whole test suite; then builds it again with
# AddressSanitizer, UBSan and LeakSanitizer in a folder of its own (build-sanitize/,
# or $SANITIZE_BUILD_DIR) and runs the suite there too; last, every fuzz target runs
# for FUZZ_SECONDS (default 20), JOBS at a time (scripts/fuzz.sh, build-fuzz/).
# Between the first two passes the web build's tests run in Chromium
# (scripts/test-web.sh). WEB=0, SANITIZE=0 and FUZZ=0 skip those passes; JOBS
# sets the parallelism (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${JOBS:-$(nproc)}

JOBS=$jobs "$root/scripts/build.sh"
(cd "${BUILD_DIR:-$root/build}" && ctest --output-on-failure -j"$jobs" --timeout 600)

if [ "${WEB:-1}" != 0 ]; then
  JOBS=$jobs "$root/scripts/test-web.sh"
fi

if [ "${SANITIZE:-1}" != 0 ]; then
  sanitize=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
  # Unoptimised with line tables only: exact stacks in the reports, a third less
  # build time than full debug information. The benchmarks are not tests.
  BUILD_DIR=$sanitize JOBS=$jobs "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DWOODENFISH_SANITIZE=ON -DWOODENFISH_BENCH=OFF
  # The window test uses SDL's dummy video driver here: the offscreen one loads
  # Mesa's EGL, whose own leaks are not ours to fix.
  (cd "$sanitize" && SDL_VIDEODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs" --timeout 900)
fi

if [ "${FUZZ:-1}" != 0 ]; then
  FUZZ_PARALLEL=$jobs JOBS=$jobs "$root/scripts/fuzz.sh" "${FUZZ_SECONDS:-20}"
fi
