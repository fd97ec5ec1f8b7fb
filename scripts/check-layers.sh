#!/usr/bin/env bash
# Fails when a file of app/ or engine/ includes a header from a layer above its
# own, or from a peer room of its own layer. The layers are listed top first;
# a line with several folders (or "dir/*": each subfolder) holds peer rooms that
# do not see each other. Because every include points strictly down the list,
# the folder-to-folder include graph has no cycle. The app includes no SDL header.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "app"                          # main.cpp only
  "app/startup"                  # wires everything together; only main.cpp includes it
  "app/screens/*"
  "app/ui"
  "app/ads"
  "app/audio"
  "app/config"
  "app/resources"
  "app/data"
  "app/core"
  "engine/app"
  "engine/gui"                   # the immediate-mode overlay (Dear ImGui)
  "engine/net"
  "engine/resources"
  "engine/sdk/house"             # the desktop stand-ins of the phone services
  "engine/sdk"                   # the phone services' interfaces
  "engine/fx"
  "engine/audio"
  "engine/widgets"               # UI components that move on frame time (the scroll area)
  "engine/time"
  "engine/ui"
  "engine/render"
  "engine/storage"
  "engine/platform"
  "engine/crypto engine/json"
  "engine/core"
)

declare -A rank
for index in "${!layers[@]}"; do
  for room in ${layers[$index]}; do
    if [[ $room == */\* ]]; then
      for sub in "${room%/\*}"/*/; do
        [[ -d $sub ]] && rank[${sub%/}]=$index
      done
    else
      rank[$room]=$index
    fi
  done
done

failures=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  header=$(sed -E 's/^[^"]*"([^"]+)".*$/\1/' <<<"${rest#*:}")
  from=$(dirname "$file")
  to=$(dirname "$header")
  [[ $from == "$to" ]] && continue
  if [[ -z ${rank[$from]+set} ]]; then
    echo "$file: the folder $from is not in the layer list of $0"; failures=$((failures + 1)); continue
  fi
  if [[ -z ${rank[$to]+set} ]]; then
    echo "$file:$line: $header is in $to, which is not in the layer list of $0"; failures=$((failures + 1)); continue
  fi
  if (( rank[$to] < rank[$from] )); then
    echo "$file:$line: $from includes $header from $to, a layer above it"; failures=$((failures + 1))
  elif (( rank[$to] == rank[$from] )); then
    echo "$file:$line: $from includes $header from its peer $to"; failures=$((failures + 1))
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"(app|engine)/' app engine --include='*.h' --include='*.cpp' --include='*.in')

# The app reaches SDL only through the engine.
while IFS= read -r hit; do
  echo "${hit%%:*}: the app includes SDL directly; give the engine the operation instead"; failures=$((failures + 1))
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+<SDL' app --include='*.h' --include='*.cpp' || true)

if (( failures > 0 )); then
  echo "$failures include(s) against the layers (docs/ARCHITECTURE.md says how they stack)"
  exit 1
fi
echo "layers: every include of app/ and engine/ points down"
