#!/usr/bin/env bash
# Runs the unit tests in one process, in a shuffled order: a case that leans on
# what another left behind fails here, while ctest's one process a case hides
# it. The suites of tests/e2e and tests/packaging (runs of the real programs)
# are left out.
#   one-process.sh TEST_BINARY SEED [SHARDS INDEX]
# SHARDS and INDEX run one of SHARDS equal parts of the shuffled run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=$1
seed=$2
if (( $# >= 4 )); then
  export GTEST_TOTAL_SHARDS=$3 GTEST_SHARD_INDEX=$4
fi
suites=$("$root/scripts/program-run-suites.sh")
filter=-$(for suite in $suites; do printf '%s.*:*/%s.*:' "$suite" "$suite"; done)
exec "$binary" --gtest_shuffle --gtest_random_seed="$seed" --gtest_filter="${filter%:}" --gtest_brief=1
