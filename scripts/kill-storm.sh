#!/usr/bin/env bash
# Kills the real binary at random moments, start-up and striking alike, and
# checks after every kill that the record still reads, that the total never
# goes backwards and that every count the run printed was kept; and that the
# merit history still exports, its sum never going backwards, and that at the
# end (a start catches the day's row up with a record written just before a
# kill) it holds every merit of the record. While a copy runs, a second copy
# started on the same folder must be refused and change nothing.
#   scripts/kill-storm.sh [CYCLES] [SEED]      (default 100 cycles, seed 1)
# WOODENFISH_BINARY names the binary (default build/woodenfish).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
binary=${WOODENFISH_BINARY:-$root/build/woodenfish}
cycles=${1:-100}
RANDOM=${2:-1}
work=$(mktemp -d /tmp/woodenfish-storm-XXXXXX)
trap 'rm -rf "$work"' EXIT
data=$work/data

fail() { echo "kill storm: cycle $1: $2" >&2; echo "--- output of the run:" >&2; cat "$work/out" >&2; exit 1; }

# The merit of every day of the history, summed; fails the cycle when it does not export.
history_sum() {
  "$binary" --data-dir "$data" --export-history "$work/days.csv" >"$work/out" 2>&1 || fail "$1" "the history did not export"
  head -1 "$work/days.csv" | grep -qx 'date,merit,strikes,automatic,granted' || fail "$1" "the history's CSV has no header"
  awk -F, 'NR > 1 { sum += $2 } END { print sum + 0 }' "$work/days.csv"
}

run() { "$binary" --headless --data-dir "$data" --script "$1" >"$work/out" 2>&1; }

printf 'wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\nquit\n' >"$work/sign-in.txt"
run "$work/sign-in.txt" || fail 0 "the sign-in run failed"

# Each run first prints the total it read, then strikes, printing each count.
{
  printf 'wait 4\nprint TotalValue\n'
  for _ in $(seq 400); do printf 'press Mask\nwait 0.12\nprint TotalValue\n'; done
  printf 'quit\n'
} >"$work/strike.txt"

kept=0          # the highest count any run printed, so stored
history=0       # the history's sum after the last kill
startup_kills=0 # kills before the run had printed what it read
refused=0       # second copies refused while the first ran
for cycle in $(seq "$cycles"); do
  "$binary" --headless --data-dir "$data" --script "$work/strike.txt" >"$work/out" 2>&1 &
  pid=$!
  # Start-up takes about 0.8 s, then a strike every 30 ms or so.
  ms=$((RANDOM % 1600))
  sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
  # By 0.3 s the first copy holds the folder; a second one must go at once.
  if ((ms >= 300)) && kill -0 "$pid" 2>/dev/null; then
    if "$binary" --headless --data-dir "$data" --script "$work/strike.txt" >"$work/second" 2>&1; then
      cat "$work/second" >>"$work/out"
      fail "$cycle" "a second copy ran on the same data folder"
    fi
    grep -q 'woodenfish is already open on the data folder' "$work/second" ||
      { cat "$work/second" >>"$work/out"; fail "$cycle" "the second copy was not refused as already open"; }
    refused=$((refused + 1))
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  # Whole lines of digits only: the kill may cut the last one.
  mapfile -t counts < <(grep -aE '^[0-9]+$' "$work/out" || true)
  if ((${#counts[@]} == 0)); then
    startup_kills=$((startup_kills + 1))
  else
    ((counts[0] >= kept)) || fail "$cycle" "the run read ${counts[0]} after ${kept} had been shown as counted"
    for count in "${counts[@]}"; do ((count > kept)) && kept=$count; done
  fi
  if grep -aq 'cannot be read\|does not decode' "$work/out"; then fail "$cycle" "the record did not read"; fi
  if compgen -G "$data/json/*.unreadable-*" >/dev/null; then fail "$cycle" "a record was kept aside as unreadable"; fi
  sum=$(history_sum "$cycle")
  ((sum >= history)) || fail "$cycle" "the history went back from $history to $sum"
  history=$sum
done

printf 'wait 4\nprint TotalValue\nquit\n' >"$work/check.txt"
run "$work/check.txt" || fail end "the last run did not read the record"
total=$(grep -aE '^[0-9]+$' "$work/out" | head -1)
((total >= kept)) || fail end "the record holds $total after $kept had been shown as counted"
history=$(history_sum end)
striking_kills=$((cycles - startup_kills))
((history == total)) || fail end "the history holds $history for a record of $total"
echo "kill storm: $cycles kills ($startup_kills during start-up, $striking_kills while striking), total $total, nothing lost; history $history; $refused second copies refused"
