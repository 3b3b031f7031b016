#!/usr/bin/env bash
# Under a window manager on the X server in DISPLAY, with 5000 in the count:
# Go pressed by Enter in the count and by a click gives the range message,
# and once it is dismissed (by Enter, by a click on OK) the countdown starts
# with 5000 and no message follows. No action is chosen and the count is in
# hours: nothing is ever reached at zero.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LANGUAGE
export LANG=C.UTF-8
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-session-bus

openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)

# The program's shown windows, by name, one line.
shown() { xdotool search --all --pid "$pid" --onlyvisible --name . getwindowname %@ 2>/dev/null | sort | tr '\n' '|'; }
# Waits until the program shows exactly these windows (sorted, each followed by |).
wait_shown() {
  for _ in $(seq 1 100); do
    [ "$(shown)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "$2: shown '$(shown)', not '$1'"
  exit 1
}
window_named() { xdotool search --all --pid "$pid" --onlyvisible --name "^$1\$" | head -n 1; }

for way in enter click; do
  conf=$scratch/$way/Quillfern/noctavo2.conf # the store, with $scratch/$way as XDG_CONFIG_HOME
  mkdir -p "${conf%/*}"
  printf '[Settings]\nTimeValue=5000\nTimeUnits=3\nShutdownMode=0\nBeep=0\nTransparency=255\n' >"$conf"
  XDG_CONFIG_HOME=$scratch/$way "$program" 2>"$scratch/$way.stderr" &
  pid=$!
  pids+=("$pid")
  wait_shown "Noctavo 2|" "$way: at start"
  main=$(window_named 'Noctavo 2')
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  if [ "$way" = enter ]; then
    xdotool key --clearmodifiers alt+i
    sleep 0.2
    xdotool key Return # in the count: Go
  else
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --window "$main" $((WIDTH / 2)) $((HEIGHT * 128 / 145)) click 1 # Go
  fi
  wait_shown "Noctavo 2|noctavo2|" "$way: the range message"
  box=$(window_named noctavo2)
  if [ "$way" = enter ]; then
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
  else
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove --window "$box" $((WIDTH - 50)) $((HEIGHT - 25)) click 1 # OK
  fi
  wait_shown "5000 Hours|" "$way: started after the message"
  sleep 0.5
  wait_shown "5000 Hours|" "$way: nothing after the start"
  kill "$pid"
  echo "$way: the message once, then 5000 Hours"
done
