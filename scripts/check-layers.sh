#!/usr/bin/env bash
# Fails when a file of app/ or engine/ includes a header from a layer above its
# own, or from a peer room of its own layer. The layers are listed top first;
# a line with several folders (or "dir/*": each subfolder) holds peer rooms that
# do not see each other. Because every include points strictly down the list,
# the folder-to-folder include graph has no cycle. The app includes no SDL header.
# A project header is included by its path from the root, in quotes
# ("app/ui/BasePanel.h"): a relative path ("../ui/BasePanel.h", "BasePanel.h")
# or angle brackets (<app/ui/BasePanel.h>) would slip past the check above.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(
  "app"                          # main.cpp only
  "app/startup"                  # wires everything together; only main.cpp includes it
  "app/screens/*"                # one room per screen: main, pray, scripture, lists, settings, tip, loading, history
  "app/paint app/diagnostics"    # the drawing board and its copying board; the overlay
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

ranks=$(for room in "${!rank[@]}"; do echo "$room ${rank[$room]}"; done)

# One pass over every include line ("file:line:#include "header"").
report=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"(app|engine)/' app engine \
           --include='*.h' --include='*.cpp' --include='*.in' |
  awk -v ranks="$ranks" -v list="$0" '
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    BEGIN { n = split(ranks, rows, "\n"); for (i = 1; i <= n; i++) { split(rows[i], f, " "); rank[f[1]] = f[2] } }
    {
      split($0, parts, ":"); file = parts[1]; line = parts[2]
      header = $0; sub(/^[^"]*"/, "", header); sub(/".*$/, "", header)
      from = folder(file); to = folder(header)
      if (from == to) next
      if (!(from in rank)) print file ": the folder " from " is not in the layer list of " list
      else if (!(to in rank)) print file ":" line ": " header " is in " to ", which is not in the layer list of " list
      else if (rank[to] + 0 < rank[from] + 0) print file ":" line ": " from " includes " header " from " to ", a layer above it"
      else if (rank[to] == rank[from]) print file ":" line ": " from " includes " header " from its peer " to
    }')
failures=0
if [[ -n $report ]]; then
  echo "$report"
  failures=$(wc -l <<<"$report")
fi

# Project headers by their path from the root, in quotes, and nothing else.
sources=(app engine --include='*.h' --include='*.cpp' --include='*.in')
quoted='^[[:space:]]*#[[:space:]]*include[[:space:]]*"'
while IFS= read -r hit; do
  echo "${hit%%:*}:$(cut -d: -f2 <<<"$hit"): a header named by a relative path; write it from the root (\"app/...\" or \"engine/...\")"
  failures=$((failures + 1))
done < <({ grep -rnE "$quoted" "${sources[@]}" | grep -vE ':[[:space:]]*#[[:space:]]*include[[:space:]]*"(app|engine)/'
           grep -rnE "$quoted([^\"]*/)?\.\.?/" "${sources[@]}"; } || true)
while IFS= read -r hit; do
  echo "${hit%%:*}:$(cut -d: -f2 <<<"$hit"): a project header in angle brackets; write it in quotes"
  failures=$((failures + 1))
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(app|engine)/' "${sources[@]}" || true)

# The app reaches SDL only through the engine.
while IFS= read -r hit; do
  echo "${hit%%:*}: the app includes SDL directly; give the engine the operation instead"; failures=$((failures + 1))
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+<SDL' app --include='*.h' --include='*.cpp' || true)

if (( failures > 0 )); then
  echo "$failures include(s) against the layers (docs/ARCHITECTURE.md says how they stack)"
  exit 1
fi
echo "layers: every include of app/ and engine/ points down"
