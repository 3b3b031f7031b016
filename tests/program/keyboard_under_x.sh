#!/usr/bin/env bash
# Under a window manager on the X server in DISPLAY, works the program in
# German with the keyboard alone: the count, the unit, Start and Pause in
# the window, then the Default Settings dialog through the window's menu.
# The window never has an action chosen, and counts in hours: nothing is
# ever reached at zero.
set -euo pipefail
source "$(dirname "$0")/window_manager.sh"
program=$1
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
conf=$scratch/Quillfern/noctavo2.conf # the store, with $scratch as XDG_CONFIG_HOME
mkdir -p "${conf%/*}"
printf '[Settings]\nTimeValue=60\nTimeUnits=2\nShutdownMode=0\nForceClose=0\nBeep=0\nTransparency=255\n' >"$conf"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY LC_ALL LANGUAGE
export LANG=de_DE.UTF-8
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-session-bus

start_window_manager --config-file /dev/null
XDG_CONFIG_HOME=$scratch "$program" 2>"$scratch/stderr" &
pid=$!
pids+=($pid)

# Waits until the program's top window is named $1; prints its id.
window_named() {
  for _ in $(seq 1 100); do
    if id=$(xdotool search --all --pid "$pid" --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  echo "no window named '$1'; the program's: $(xdotool search --pid "$pid" --name . getwindowname %@ 2>/dev/null | tr '\n' '|')" >&2
  cat "$scratch/stderr" >&2
  return 1
}
keys() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  shift
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.2 # a button's key clicks it after a short press
  done
}

main=$(window_named 'Noctavo 2')
keys "$main" alt+i 5 alt+u alt+s       # the count, Minuten to Stunden, Start
window_named '5 Stunden' >/dev/null
keys "$main" alt+p                     # Pause
window_named 'Noctavo 2' >/dev/null

keys "$main" shift+F10 Up Up Return    # the menu's last item but one: Vorgaben festlegen
defaults=$(window_named 'Vorgaben')
keys "$defaults" alt+k alt+w 7 alt+b Return # Sekunden, Wert 7, Bereitschaft, Speichern
for _ in $(seq 1 50); do
  grep -q '^TimeUnits=1$' "$conf" && break
  sleep 0.1
done
for line in TimeUnits=1 TimeValue=7 ShutdownMode=1; do
  grep -q "^$line\$" "$conf" || { echo "settings lack $line:"; cat "$conf"; exit 1; }
done

keys "$main" Escape                    # Close ends the program
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "Escape did not end the program"
  exit 1
fi
echo "worked by keys alone, in German: count, unit, Start, Pause, defaults saved, closed"
