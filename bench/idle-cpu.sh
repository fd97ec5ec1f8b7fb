#!/bin/sh
# Idle CPU of the main screen in a real window: signs in once in a fresh data
# folder, opens the app on a virtual X display, lets it settle on the main
# screen, then reads the process's utime + stime over a span and prints the
# share of one core. With several binaries (before and after) the runs
# alternate, and each binary's median is printed beside the first one's.
#   bench/idle-cpu.sh [-r ROUNDS] [-s SECONDS] BINARY [BINARY...]
set -eu
rounds=3
span=20
while getopts r:s: option; do
    case $option in
    r) rounds=$OPTARG ;;
    s) span=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] || { echo "usage: $0 [-r ROUNDS] [-s SECONDS] BINARY [BINARY...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One windowed run of $1 on the data folder $2: the share of a core, in per cent.
measure() {
    "$1" --data-dir "$2" >/dev/null 2>&1 &
    app=$!
    sleep 8   # start-up and the bar's walk to the main screen
    before=$(cpu_ticks $app)
    sleep "$span"
    after=$(cpu_ticks $app)
    kill $app
    wait $app 2>/dev/null || true
    echo "$before $after" | awk -v t="$ticks" -v s="$span" '{ printf "%.2f\n", ($2 - $1) / t / s * 100 }'
}

i=0
for binary in "$@"; do
    i=$((i + 1))
    mkdir -p "$work/data$i"
    printf 'wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\n' >"$work/signin.txt"
    "$binary" --headless --data-dir "$work/data$i" --script "$work/signin.txt" >/dev/null 2>&1
done

round=1
while [ $round -le "$rounds" ]; do
    i=0
    for binary in "$@"; do
        i=$((i + 1))
        measure "$binary" "$work/data$i" >>"$work/runs$i"
    done
    round=$((round + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
first=$(median "$work/runs1")
i=0
for binary in "$@"; do
    i=$((i + 1))
    m=$(median "$work/runs$i")
    echo "$binary: idle main screen $(tr '\n' ' ' <"$work/runs$i")-> median $m % of a core" \
         "($(echo "$m $first" | awk '{ if ($2 > 0) printf "%.2f", $1 / $2; else print "-" }') x the first)"
done
