#!/usr/bin/env bash
# CPU the windowed game takes, under Xvfb: 20 s idle on the level map, then 20 s of level 76 in play
# (the countdown running, nothing touched). Prints both as a share of one core.
#
#   bench/window_cpu.sh [BUILD_DIR]     (default build-rel; build it with scripts/build.sh build-rel Release)
#
# QV_BENCH_SHOTS=DIR keeps a screenshot of each of the two (needs imagemagick's import), to see that the
# taps landed. Needs xvfb and xdotool (installed with apt-get when missing). The game starts from a copy of a save
# in which the second world is open, in a fresh data folder, with the sound going nowhere.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" != "--inside" ]; then
    build="${1:-$root/build-rel}"
    game="$build/bin/quorvane"
    [ -x "$game" ] || { echo "no $game: build it first (scripts/build.sh $build Release)" >&2; exit 1; }
    missing=()
    command -v xvfb-run >/dev/null || missing+=(xvfb)
    command -v xdotool >/dev/null || missing+=(xdotool)
    if [ ${#missing[@]} -gt 0 ]; then
        sudo=""
        [ "$(id -u)" = 0 ] || sudo=sudo
        $sudo apt-get install -y "${missing[@]}" >/dev/null
    fi
    exec xvfb-run -a -s "-screen 0 1280x768x24" "$0" --inside "$game"
fi
game="$2"
seconds="${QV_BENCH_SECONDS:-20}"

data="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
cp "$root/tests/scenarios/level76_spots_and_completion/seed/Quorvane.conf" "$data/"
SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
window="$(xdotool search --sync --name '^Quorvane$' | head -n1)"

tick="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Percent of one core the game used over the next $seconds seconds.
sample() {
    local t0 w0 t1 w1
    t0=$(cpu_ticks)
    w0=$(date +%s.%N)
    sleep "$seconds"
    t1=$(cpu_ticks)
    w1=$(date +%s.%N)
    awk -v d=$((t1 - t0)) -v hz="$tick" -v a="$w0" -v b="$w1" 'BEGIN { printf "%.1f", 100 * d / hz / (b - a) }'
}
# A tap at a stage point: the window is the stage's size, so the points are the stage's.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mouseup 1
}
shot() { if [ -n "${QV_BENCH_SHOTS:-}" ]; then import -window root "$QV_BENCH_SHOTS/$1.png"; fi; }

sleep 10  # the start-up chain: loading, the story's first launch pages, the title
tap 640 430 # Play
sleep 2
tap 910 370 # the second world
sleep 3     # the level map settles
idle=$(sample)
shot map
tap 260 320 # its first level, level 76
sleep 8     # loading and the opening panel
play=$(sample)
shot play
kill -0 "$pid" 2>/dev/null || { echo "the game ended early" >&2; exit 1; }

echo "window CPU over ${seconds} s each (percent of one core):"
echo "  idle on the level map: $idle %"
echo "  level 76 in play:      $play %"
