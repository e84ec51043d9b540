#!/usr/bin/env bash
# Plays a scene in the real window with SDL's software drawing and prints, as one JSON line: the time from start-up to
# the first picture, pictures a second and processor share over a stretch of play, and resident memory.
#
#   tools/benchmark/window.sh [SCENE] [SECONDS]     # no SCENE: start as a player does, at the first screen
#   FULLSCREEN=1 tools/benchmark/window.sh ...      # the window fills the display, as at 1680x720
#
# Needs an X display in DISPLAY (`Xvfb :9 -screen 0 1280x720x24 &` and DISPLAY=:9 will do), perf, and root or
# perf_event_paranoid at -1 for the probe that counts the pictures. The hero walks up the level (W held) while measured.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

# Tools that only this measurement needs, so ./check does not install them.
for tool in perf xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "$0 needs $tool: on Debian, apt-get install linux-perf xdotool xvfb" >&2
    exit 1
  fi
done

scene=${1:-}
seconds=${2:-10}
game=${KORDO:-build/release/kordo}
sdl=$(ldd "$game" | awk '/libSDL2-2.0.so/ { print $3 }')
probe=probe_libSDL2:SDL_UpdateWindowSurface
perf probe --quiet --exec "$sdl" SDL_UpdateWindowSurface 2>/dev/null || true

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
arguments=(--data-dir "$work/player")
[[ -n $scene ]] && arguments+=(--scene "$scene")
[[ -n ${FULLSCREEN:-} ]] && arguments+=(--fullscreen)

SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  perf record --quiet -k CLOCK_MONOTONIC --output "$work/frames.data" -e "$probe" -e sched:sched_process_exec -- \
  "$game" "${arguments[@]}" 2>"$work/stderr" &
recorder=$!
# On a busy machine perf may take a while to start the game. Whatever goes wrong, the game does not outlive this.
pid=
for _ in {1..100}; do
  sleep 0.1
  pid=$(pgrep --parent "$recorder" --newest) && break
done
trap 'kill -TERM "$recorder" ${pid:+"$pid"} 2>/dev/null; rm -rf "$work"' EXIT
[[ -n $pid ]] || { echo "$0: the game did not start" >&2; exit 1; }

sleep 3  # Past the first picture and the scene's opening.
window=$(xdotool search --sync --pid "$pid" --onlyvisible | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool keydown --window "$window" w

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
start=$(awk '{ print $1 }' /proc/uptime)
sleep "$seconds"
after=$(ticks)
end=$(awk '{ print $1 }' /proc/uptime)
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status")
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
xdotool keyup --window "$window" w
kill -TERM "$pid"
wait "$recorder" || true

perf script --input "$work/frames.data" -F event,time 2>/dev/null |
  awk -v start="$start" -v end="$end" -v used=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    -v rss="$rss" -v peak="$peak" -v scene="$scene" '
    /sched_process_exec/ { launched = $1 + 0 }
    /SDL_UpdateWindowSurface/ {
      t = $1 + 0
      if (!first) first = t
      if (t >= start && t < end) ++shown
    }
    END {
      span = end - start
      printf "{\"scene\": \"%s\", \"first_picture_s\": %.3f, \"pictures_a_second\": %.1f, \"cpu_share\": %.2f, " \
             "\"rss_mib\": %.1f, \"peak_rss_mib\": %.1f}\n",
             scene, first - launched, shown / span, used / hz / span, rss / 1024, peak / 1024
    }'
