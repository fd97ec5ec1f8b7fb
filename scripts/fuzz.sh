#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, into build-fuzz/ or $FUZZ_BUILD_DIR) and
# runs each for SECONDS, seeded from the project's own files and from what the
# normal build's app and bundle packer write (build/ or $BUILD_DIR):
#   scripts/fuzz.sh SECONDS [TARGET...]      (default: every target in fuzz/)
# Targets run one after another, or FUZZ_PARALLEL at a time; each keeps its
# corpus in build-fuzz/corpus/TARGET and its output in build-fuzz/TARGET.log.
# Every target runs; the script fails at the end naming those that crashed,
# whose inputs are kept in build-fuzz/artifacts/. JOBS sets the build's parallelism.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?"usage: scripts/fuzz.sh SECONDS [TARGET...]"}
shift
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
# The seeds are made by the app and the bundle packer of the normal build.
tools=${BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh" clang libclang-rt-dev
# -O1 with line tables: two fifths less build time than -O2 -g, a fifth fewer runs
# a second, and crash stacks keep their lines.
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DWOODENFISH_FUZZ=ON -DWOODENFISH_TESTS=OFF -DWOODENFISH_BENCH=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target fuzz
BUILD_DIR=$tools TARGETS="woodenfish woodenfish_bundle_packer" "$root/scripts/build.sh"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

# A record as the app stores it, its JSON, and a bundle made by the packer.
seeds=$build/seeds
rm -rf "$seeds" && mkdir -p "$seeds"/{record_text,record_json,bundle,manifest}
record_json='{"totalValue": 12, "dayValue": 3, "woodenFishId": 2, "playGameCount": 0, "vibrate": 1, "sound": 1,
 "musicId": 1, "lastTimestamp": 1777982400, "prayId": 1, "textId": 1, "sceneId": 1, "showTip": 0,
 "prayDataList": [{"id": 7, "leftEndTime": 1777986000, "rightEndTime": 1777982400, "middleTime": 1777982400}]}'
printf '%s' "$record_json" >"$seeds/record_json/record.json"
printf '{"file":4,"mirror":5}' >"$seeds/record_json/versions.json"
printf 'frames 3\nquit\n' >"$seeds/start.txt"
"$tools/woodenfish" --headless --data-dir "$seeds/app" --script "$seeds/start.txt" >/dev/null 2>&1
cp "$seeds/app/json/woodenfish.tavvel" "$seeds/record_text/"
mkdir -p "$seeds/source/ui/Panel" "$seeds/source/common"
cp "$root/assets/resources/Panel/TipPanel.json" "$seeds/source/ui/Panel/"
printf 'shared\n' >"$seeds/source/common/note.txt"
printf '{"bundles": [{"name": "ui", "dependencies": ["common"]}, {"name": "common", "dependencies": []}]}' \
  >"$seeds/source/bundles.json"
"$tools/tools/woodenfish_bundle_packer" "$seeds/source" "$seeds/bundle" >/dev/null
cp "$seeds/source/bundles.json" "$seeds/manifest/"

seed_dirs() {
  case $1 in
    fuzz_record_text) echo "$seeds/record_text" ;;
    fuzz_record_json) echo "$seeds/record_json" ;;
    fuzz_template) echo "$root/assets/resources/Panel" "$root/assets/resources/Scenes" ;;
    fuzz_settings) echo "$root/assets" ;;
    fuzz_script) echo "$root/scripts" ;;
    fuzz_bundle) echo "$seeds/bundle" ;;
    fuzz_manifest) echo "$seeds/manifest" ;;
    fuzz_table_file) echo "$tools/install/Configs" ;;
    fuzz_csv_*) echo "$root/assets/tables" ;;
  esac
}

# Runs one target and prints its figures; a crash leaves TARGET.failed beside its log.
run_target() {
  local target=$1 log=$build/$1.log runs coverage
  mkdir -p "$build/corpus/$target"
  # shellcheck disable=SC2046
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" $(seed_dirs "$target") >"$log" 2>&1; then
    touch "$build/$target.failed"
    tail -n 40 "$log" >&2
    echo "fuzz: $target failed; its input is in $build/artifacts/" >&2
    return
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
  echo "fuzz: $target: $runs runs in $seconds s, $coverage, no failure"
}

mkdir -p "$build/artifacts"
rm -f "$build"/*.failed
parallel=${FUZZ_PARALLEL:-1}
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  run_target "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  [ -e "$build/$target.failed" ] && failed+=("$target")
done
if ((${#failed[@]} > 0)); then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
