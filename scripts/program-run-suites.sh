#!/usr/bin/env bash
# Prints the test suites that run the real programs (those of tests/e2e and
# tests/packaging), one a line; the others are unit tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
grep -rhoE '^(TEST|TEST_F|TEST_P)\([A-Za-z0-9_]+' "$root/tests/e2e" "$root/tests/packaging" | sed -E 's/.*\(//' | sort -u
