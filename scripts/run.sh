#!/usr/bin/env bash
# Builds the app and its data (no tests, tools or benchmarks) and starts it;
# arguments go to woodenfish (e.g. --headless --script FILE).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only the packages the app needs; the tests' own come with scripts/test.sh.
DEPS=app TARGETS=woodenfish "$root/scripts/build.sh"
exec "${BUILD_DIR:-$root/build}/woodenfish" "$@"
