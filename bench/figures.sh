#!/usr/bin/env bash
# The app's performance figures beside the floor of its own stack
# (bench/floor/floor.cpp: SDL, SDL_ttf and SDL_image doing the least each
# figure needs). Builds what it runs, prepares a signed-in data folder, then
# for each figure runs the app and its anchor alternately and prints the
# minimum, median and maximum of both and of their ratio, with the goal.
#
#   bench/figures.sh
#
# RUNS (default 3) sets the runs of each side per figure, STRIKE_SECONDS
# (default 10) the striking run, DRAW_SECONDS (default 10) the stroke on the
# copying board, IDLE_SECONDS (default 10) the idle window's
# measured time; BUILD_DIR and JOBS as for scripts/build.sh. The exit code is 1
# when a step fails (it is named), else 0, whether or not the goals are reached.
set -Eeuo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
runs=${RUNS:-3}
strike_seconds=${STRIKE_SECONDS:-10}
draw_seconds=${DRAW_SECONDS:-10}
idle_seconds=${IDLE_SECONDS:-10}
# On the build's disk, not a memory-backed /tmp: the durable writes must reach a disk.
work=$build/figures
step=""

fail() {
  echo "figures: failed at: $step" >&2
  [ -n "${1:-}" ] && tail -n 20 "$1" >&2
  exit 1
}
# Once, in the script's own shell (a failing command substitution ends its subshell too).
trap '[ "$BASHPID" = "$$" ] && fail' ERR
begin() { step=$1; echo "... $step" >&2; }

# Runs a command, its output into $work/out (and on the screen when it fails).
run() {
  if ! "$@" >"$work/out" 2>&1; then
    fail "$work/out"
  fi
}
# The value of KEY=VALUE in $work/out.
value() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p" "$work/out" | tail -n 1; }

begin "installing xvfb and xauth (the idle window's display)"
"$root/scripts/install-deps.sh" xvfb xauth
begin "building"
mkdir -p "$build"
TARGETS="woodenfish woodenfish_floor figure_probe bench_main_screen bench_strike_write bench_downloads bench_copy_board bench_seed_history bench_screens_memory bench_screens" \
  "$root/scripts/build.sh" -DWOODENFISH_BENCH=ON >"$build/figures-build.log" 2>&1 || fail "$build/figures-build.log"
app=$build/woodenfish
floor=$build/bench/floor/woodenfish_floor
probe=$build/bench/floor/figure_probe

rm -rf "$work"
mkdir -p "$work/figures"
begin "finding the app's font (fontconfig, Chinese) and the floor's picture"
font=$(fc-match -f '%{file}' ':lang=zh-cn')
svg=$root/assets/resources/Background/temple_dawn.svg
[ -f "$font" ] && [ -f "$svg" ]

begin "signing in once, for a data folder the app reopens"
printf 'wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\nquit\n' >"$work/sign-in.txt"
run "$app" --headless --data-dir "$work/signed-in" --script "$work/sign-in.txt"
fresh_data() { rm -rf "$work/data"; cp -a "$work/signed-in" "$work/data"; }

# Each figure's values, one a line: $work/figures/<figure>.<app|anchor>.
keep() {
  [[ $3 =~ ^[0-9.e+-]+$ ]] || { echo "figures: no number for $1 ($2)" >&2; fail "$work/out"; }
  echo "$3" >>"$work/figures/$1.$2"
}

# Runs `measure_app` and `measure_anchor` RUNS times, alternately, the one that
# goes first changing every round so that a drift of the machine weighs on both.
alternate() {
  for ((i = 1; i <= runs; ++i)); do
    if ((i % 2)); then measure_app; measure_anchor; else measure_anchor; measure_app; fi
  done
}

begin "1. start to first drawn frame"
measure_app() {
  fresh_data
  run "$probe" "First frame drawn" --log "$work/app.log" -- "$app" --headless --verbose --data-dir "$work/data"
  keep start app "$(value marker_ms)"
}
measure_anchor() {
  run "$probe" "pixels read" -- "$floor" pixels "$font" "$svg" --hold
  keep start anchor "$(value marker_ms)"
}
alternate

begin "1b. start to first drawn frame over fifty years of history"
cp -a "$work/signed-in" "$work/fifty-years"
run "$build/bench/bench_seed_history" "$work/fifty-years" 50
measure_app() {
  rm -rf "$work/data"; cp -a "$work/fifty-years" "$work/data"
  run "$probe" "First frame drawn" --log "$work/app.log" -- "$app" --headless --verbose --data-dir "$work/data"
  keep startfifty app "$(value marker_ms)"
}
measure_anchor() {
  run "$probe" "pixels read" -- "$floor" pixels "$font" "$svg" --hold
  keep startfifty anchor "$(value marker_ms)"
}
alternate

begin "1c. start to exit, headless (a script that quits at once)"
printf 'quit\n' >"$work/quit.txt"
# Milliseconds a command takes from its start to its end.
elapsed_ms() {
  local start end
  start=$(date +%s%N)
  run "$@"
  end=$(date +%s%N)
  awk -v ns="$((end - start))" 'BEGIN { print ns / 1e6 }'
}
measure_app() {
  fresh_data
  keep exit app "$(elapsed_ms "$app" --headless --data-dir "$work/data" --script "$work/quit.txt")"
}
measure_anchor() { keep exit anchor "$(elapsed_ms "$floor" pixels "$font" "$svg")"; }
alternate

xvfb() { xvfb-run -a -s "-screen 0 1024x1024x24 -nolisten tcp" "$@"; }
# Frame work while striking: $1 the figure's prefix, $2 strikes a second, $3
# what runs the bench (env, or xvfb for a window), the rest the bench's options.
strike_figures() {
  local figure=$1 rate=$2 runner=$3
  shift 3
  measure_app() {
    run "$runner" "$build/bench/bench_main_screen" --idle-seconds 0 --strike-seconds "$strike_seconds" \
      --strike-rate "$rate" "$@"
    read -r p50 p99 worst < <(sed -n 's|.*median / p99 / worst: *\([0-9.]*\) / \([0-9.]*\) / \([0-9.]*\) ms.*|\1 \2 \3|p' "$work/out")
    keep "${figure}p50" app "$p50"
    keep "${figure}p99" app "$p99"
    keep "${figure}worst" app "$worst"
    keep "${figure}over" app "$(sed -n 's/.*frames over 11.1 ms[^:]*: *\([0-9]*\).*/\1/p' "$work/out")"
  }
  measure_anchor() {
    run "$floor" frames "$font" "$svg" "$((strike_seconds * 90))"
    keep "${figure}p99" anchor "$(value frame_p99_ms)"
    keep "${figure}worst" anchor "$(value frame_max_ms)"
  }
  alternate
}
begin "2. frame work while striking 20 and 45 times a second for $strike_seconds s, headless and in a window (xvfb)"
strike_figures "" 20 env
strike_figures "fast" 45 env
strike_figures "window" 20 xvfb --window
strike_figures "windowfast" 45 xvfb --window

begin "3. a strike's bookkeeping on the main thread, with 1, 100 and 1000 offerings lit"
for offerings in 1 100 1000; do
  record_bytes=0
  measure_app() {
    rm -rf "$work/store"; mkdir -p "$work/store"
    # 50 ms apart: 20 strikes a second, as in the frame figure.
    run "$build/bench/bench_strike_write" "$work/store" 100 50 1000 "$offerings"
    keep "strike$offerings" app "$(value strike_us)"
    record_bytes=$(value record_bytes)
  }
  measure_anchor() {
    rm -rf "$work/raw"; mkdir -p "$work/raw"
    run "$floor" durable "$work/raw" "${record_bytes:-0}" 100 10
    keep "strike$offerings" anchor "$(value write_us)"
  }
  # The raw write writes as many bytes as the record holds: the app's run goes first once.
  measure_app
  : >"$work/figures/strike$offerings.app"
  alternate
done

begin "4. idle main screen in a window (xvfb), $idle_seconds s"
measure_app() {
  fresh_data
  run xvfb "$probe" "Opened MainPanel" --settle 3 --cpu-seconds "$idle_seconds" --log "$work/app.log" -- \
    "$app" --verbose --data-dir "$work/data"
  keep idle app "$(awk -v s="$(value cpu_share)" 'BEGIN { print 100 * s }')"
}
measure_anchor() {
  run xvfb "$probe" "waiting for events" --settle 3 --cpu-seconds "$idle_seconds" -- "$floor" idle
  keep idle anchor "$(awk -v s="$(value cpu_share)" 'BEGIN { print 100 * s }')"
}
alternate

# CPU of a screen in a window (xvfb) once a script has set it going and left
# it ("stay"): $1 the figure, $2 the script's lines, $3 the text it prints last.
window_cpu_figure() {
  local figure=$1 script=$2 marker=$3
  printf '%s\nstay\n' "$script" >"$work/$figure.txt"
  measure_app() {
    fresh_data
    run xvfb "$probe" "$marker" --settle 2 --cpu-seconds "$idle_seconds" --log "$work/app.log" -- \
      "$app" --data-dir "$work/data" --script "$work/$figure.txt"
    keep "$figure" app "$(awk -v s="$(value cpu_share)" 'BEGIN { print 100 * s }')"
  }
  measure_anchor() {
    run xvfb "$probe" "waiting for events" --settle 2 --cpu-seconds "$idle_seconds" -- "$floor" idle
    keep "$figure" anchor "$(awk -v s="$(value cpu_share)" 'BEGIN { print 100 * s }')"
  }
  alternate
}
begin "4b. three offerings burning in a window (xvfb), $idle_seconds s"
window_cpu_figure burning $'wait 4\nclick PrayBtn\nwait 0.5\nclick LeftADBtn\nclick MiddleADBtn\nclick RightADBtn\nwait 1\nprint LeftTime' "00:59:5"
begin "4c. a recording playing in a window (xvfb), $idle_seconds s"
window_cpu_figure playing $'wait 4\nclick ConfucianBtn\nwait 0.5\nclick PlayBtn\nwait 2\nprint FrameTime' "00:00:0"

begin "5. resident memory on the main screen, headless"
measure_app() {
  fresh_data
  run "$probe" "Opened MainPanel" --settle 1 --log "$work/app.log" -- "$app" --headless --verbose --data-dir "$work/data"
  keep memory app "$(awk -v kb="$(value rss_kb)" 'BEGIN { print kb / 1024 }')"
}
measure_anchor() {
  run "$probe" "pixels read" --settle 1 -- "$floor" pixels "$font" "$svg" --hold
  keep memory anchor "$(awk -v kb="$(value rss_kb)" 'BEGIN { print kb / 1024 }')"
}
alternate

begin "6. 10 MB over loopback HTTPS"
run "$build/bench/bench_downloads" --figure-rounds "$runs"
# Throughput in MB/s of the app's way and of the curl program.
sed -n 's/.*polled_ms=\([0-9.]*\).*/\1/p' "$work/out" | awk '{ print 10.48576 / ($1 / 1000) }' >"$work/figures/downloads.app"
sed -n 's/.*curl_ms=\([0-9.]*\).*/\1/p' "$work/out" | awk '{ print 10.48576 / ($1 / 1000) }' >"$work/figures/downloads.anchor"

begin "7. the copying board while one long stroke is drawn for $draw_seconds s"
measure_app() {
  run "$build/bench/bench_copy_board" --draw-seconds "$draw_seconds"
  keep boardp99 app "$(value board_p99_ms)"
  keep boardmemory app "$(value board_rss_mb)"
}
measure_anchor() {
  run "$floor" frames "$font" "$svg" "$((draw_seconds * 90))"
  keep boardp99 anchor "$(value frame_p99_ms)"
  run "$probe" "pixels read" --settle 1 -- "$floor" pixels "$font" "$svg" --hold
  keep boardmemory anchor "$(awk -v kb="$(value rss_kb)" 'BEGIN { print kb / 1024 }')"
}
alternate

begin "8. resident memory screen by screen, and after a visit of all of them, headless"
screens="pray music scene text settings feedback history scripture player board"
measure_app() {
  local most=0 name
  # Each screen on its own, opened from the main screen of a new run.
  for name in $screens; do
    run "$build/bench/bench_screens_memory" --only "$name"
    most=$(awk -v a="$most" -v b="$(value worst_screen_mb)" 'BEGIN { print (b > a ? b : a) }')
  done
  keep screenmemory app "$most"
  # All of them, one after another, in one run.
  run "$build/bench/bench_screens_memory"
  keep allpeak app "$(value peak_mb)"
  keep allback app "$(awk -v after="$(value after_all_mb)" -v main="$(value main_mb)" 'BEGIN { print after - main }')"
}
measure_anchor() {
  run "$probe" "pixels read" --settle 1 -- "$floor" pixels "$font" "$svg" --hold
  keep screenmemory anchor "$(awk -v kb="$(value rss_kb)" 'BEGIN { print kb / 1024 }')"
}
alternate


begin "9. the copying board's stroke in a window (xvfb), $draw_seconds s"
measure_app() {
  run xvfb "$build/bench/bench_copy_board" --draw-seconds "$draw_seconds" --window
  keep windowboardp50 app "$(value board_p50_ms)"
  keep windowboardp99 app "$(value board_p99_ms)"
  keep windowboardover app "$(value board_over)"
}
measure_anchor() {
  run "$floor" frames "$font" "$svg" "$((draw_seconds * 90))"
  keep windowboardp99 anchor "$(value frame_p99_ms)"
}
alternate

# Frame work of a screen's motion (bench_screens --fling or --paging): $1 the
# figure's prefix, $2 the motion, $3 env or xvfb, the rest the bench's options.
motion_figures() {
  local figure=$1 motion=$2 runner=$3
  shift 3
  measure_app() {
    run "$runner" "$build/bench/bench_screens" "--$motion" "$@"
    keep "${figure}p50" app "$(value "${motion}_p50_ms")"
    keep "${figure}p99" app "$(value "${motion}_p99_ms")"
    keep "${figure}over" app "$(value "${motion}_over")"
  }
  measure_anchor() {
    run "$floor" frames "$font" "$svg" 900
    keep "${figure}p99" anchor "$(value frame_p99_ms)"
  }
  alternate
}
begin "10. the scene list dragged and flung, the history (ten years) paged, headless and in a window (xvfb)"
motion_figures fling fling env --times 6
motion_figures windowfling fling xvfb --times 6 --window
motion_figures paging paging env --times 1
motion_figures windowpaging paging xvfb --times 1 --window

begin "11. every screen's first opening to its first drawn frame, headless and in a window (xvfb)"
open_screens="feedback history scenes music scriptures prayer scripture settings board"
first_openings() {
  local prefix=$1 runner=$2
  shift 2
  measure_app() {
    run "$runner" "$build/bench/bench_screens" --first-open "$@"
    for screen in $open_screens; do
      keep "$prefix$screen" app "$(sed -n "s/.*first_open screen=$screen ms=\([0-9.]*\).*/\1/p" "$work/out")"
    done
  }
  measure_anchor() { :; }
  alternate
}
first_openings open env
first_openings windowopen xvfb --window

begin "printing"
# "min median max" of a file of numbers.
spread() {
  sort -g "$1" | awk '
    function f(x) { return x >= 1000 ? sprintf("%.0f", x) : sprintf("%.4g", x) }
    { v[NR] = $1 }
    END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%s %s %s", f(v[1]), f(m), f(v[NR]) }'
}
# The ratio app / anchor of each pair (pairs whose anchor is 0 have none).
ratios() { paste "$1" "$2" | awk '$2 > 0 { print $1 / $2 }'; }
# $1 figure, $2 name, $3 unit, $4 goal text, $5 awk test of the app's or the ratio's median.
reached=0 rows=0
row() {
  local figure=$1 name=$2 unit=$3 goal=$4 test=$5
  local app_file=$work/figures/$figure.app anchor_file=$work/figures/$figure.anchor ratio_file=$work/figures/$figure.ratio
  local app_spread anchor_spread="-" ratio_spread="-" app_median ratio_median="" verdict
  [ -s "$app_file" ] || fail
  app_spread=$(spread "$app_file")
  app_median=$(awk '{ print $2 }' <<<"$app_spread")
  if [ -s "$anchor_file" ]; then
    anchor_spread=$(spread "$anchor_file")
    ratios "$app_file" "$anchor_file" >"$ratio_file"
    if [ -s "$ratio_file" ]; then
      ratio_spread=$(spread "$ratio_file")
      ratio_median=$(awk '{ print $2 }' <<<"$ratio_spread")
    fi
  fi
  local app_max
  app_max=$(awk '{ print $3 }' <<<"$app_spread")
  if [ "$goal" = "-" ]; then
    verdict="-"
  elif awk -v app="$app_median" -v max="$app_max" -v ratio="${ratio_median:-0}" "BEGIN { exit !($test) }"; then
    verdict=reached
    reached=$((reached + 1))
  else
    verdict=missed
  fi
  [ "$verdict" = "-" ] || rows=$((rows + 1))
  printf '%-38s %-7s %-20s %-20s %-20s %-14s %s\n' "$name" "$unit" "$app_spread" "$anchor_spread" "$ratio_spread" "$goal" "$verdict"
}

echo
echo "Figures, $runs alternating runs each (min median max), $(date -u '+%Y-%m-%d %H:%M UTC'), $(git -C "$root" rev-parse --short HEAD)"
printf '%-38s %-7s %-20s %-20s %-20s %-14s %s\n' figure unit app anchor "ratio app/anchor" goal result
row start "start to first drawn frame" ms "ratio <= 1.5" "ratio <= 1.5"
row startfifty "start, fifty years of history" ms "ratio <= 1.3" "ratio <= 1.3"
row exit "start to exit, headless" ms "ratio <= 1.3" "ratio <= 1.3"
for kind in "" fast window windowfast; do
  case $kind in
    "") what="striking 20/s" ;;
    fast) what="striking 45/s" ;;
    window) what="striking 20/s, window" ;;
    windowfast) what="striking 45/s, window" ;;
  esac
  row "${kind}p50" "frame work p50, $what" ms "-" "app >= 0"
  row "${kind}p99" "frame work p99, $what" ms "p99 <= 2 ms" "app <= 2"
  row "${kind}worst" "frame work worst, $what" ms "<= 11.1 ms" "max <= 11.1"
  row "${kind}over" "frames over 11.1 ms, $what" frames "none" "max == 0"
done
for offerings in 1 100 1000; do
  row "strike$offerings" "a strike's bookkeeping, $offerings offering$([ "$offerings" = 1 ] || echo s)" us "ratio <= 0.1" "ratio <= 0.1"
done
row idle "idle main screen in a window" "% core" "<= 1 %" "app <= 1"
row burning "three offerings burning, window" "% core" "<= 3 %" "app <= 3"
row playing "a recording playing, window" "% core" "<= 2 %" "app <= 2"
row memory "resident memory, main screen" MB "<= 30 MB" "app <= 30"
row downloads "10 MB over loopback HTTPS" "MB/s" "ratio >= 0.9" "ratio >= 0.9"
row boardp99 "frame work p99, drawing on the board" ms "p99 <= 2 ms" "app <= 2"
row boardmemory "resident memory, drawing on the board" MB "<= 40 MB" "app <= 40"
row screenmemory "resident memory, the most on one screen" MB "<= 35 MB" "app <= 35"
row allpeak "resident memory, peak over all screens" MB "<= 40 MB" "app <= 40"
row allback "main screen after all screens, over before" MB "<= 0.5 MB" "app <= 0.5"
row windowboardp50 "frame work p50, board stroke, window" ms "-" "app >= 0"
row windowboardp99 "frame work p99, board stroke, window" ms "p99 <= 2 ms" "app <= 2"
row windowboardover "frames over 11.1 ms, board, window" frames "none" "max == 0"
for kind in fling windowfling paging windowpaging; do
  case $kind in
    fling) what="list fling" ;;
    windowfling) what="list fling, window" ;;
    paging) what="history paging" ;;
    windowpaging) what="history paging, window" ;;
  esac
  row "${kind}p50" "frame work p50, $what" ms "-" "app >= 0"
  row "${kind}p99" "frame work p99, $what" ms "<= 11.1 ms" "app <= 11.1"
  row "${kind}over" "frames over 11.1 ms, $what" frames "none" "max == 0"
done
for screen in $open_screens; do
  row "open$screen" "first opening, $screen" ms "<= 11.1 ms" "max <= 11.1"
  row "windowopen$screen" "first opening, $screen, window" ms "<= 11.1 ms" "max <= 11.1"
done
echo
echo "anchors: the floor program (start: process start to pixels read; exit: its whole run; frames, also"
echo "beside the board's stroke, the list's fling and the history's paging: a full redraw of its picture at 90 Hz, headless; idle, burning, playing: a window in"
echo "SDL_WaitEvent; memory: after drawing), a raw durable write"
echo "of the record's bytes (temporary file, write, fsync, rename, fsync of the folder), the curl"
echo "program (MB/s). Idle has no ratio: the floor uses no measurable CPU. A strike's bookkeeping is"
echo "the call, plus the wait before showing the frame (after 1 ms of the frame's work on the thread)."
echo "Memory by screen (bench_screens_memory): each screen opened by its buttons from the main screen"
echo "of a new run (the player playing, the board over it), and a run through all of them; after them"
echo "the recording started on the player plays on."
echo "$reached of $rows figures reach their goal (the app's median; for ratios the ratio's median;"
echo "the worst frame and the frames over budget in every run)."
