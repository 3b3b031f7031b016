#!/usr/bin/env bash
# Runs the program on the X server in DISPLAY with auto-start, 3 seconds and
# no action, and checks that its window appears on top and translucent, and
# that its caption counts down; its WM_CLASS is the desktop entry's (given
# second) StartupWMClass, so that docks find its icon and name.
set -euo pipefail
program=$1
wm_class=$(sed -n 's/^StartupWMClass=//p' "$2")
[ -n "$wm_class" ] || { echo "the desktop entry names no StartupWMClass"; exit 1; }
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
conf=$scratch/Quillfern/noctavo2.conf # the store, with $scratch as XDG_CONFIG_HOME
mkdir -p "${conf%/*}"
printf '[Settings]\nAutoStart=1\nTimeValue=3\nTimeUnits=1\nShutdownMode=0\nBeep=0\nTransparency=170\n' >"$conf"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# No action is ever reached here; even so, no login manager is either.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-session-bus
XDG_CONFIG_HOME=$scratch "$program" &
pid=$!

seen=()
for _ in $(seq 1 100); do
  names=$(xwininfo -root -tree 2>/dev/null | grep -o '"[0-9]* Seconds"' || true)
  caption=$(printf '%s\n' "$names" | tail -n 1 | tr -d '"')
  if [ -n "$caption" ] && { [ ${#seen[@]} -eq 0 ] || [ "${seen[-1]}" != "$caption" ]; }; then
    seen+=("$caption")
  fi
  [ "$caption" = "0 Seconds" ] && break
  sleep 0.1
done
window=$(xwininfo -root -tree | grep '"0 Seconds"' | awk '{print $1}')
properties=$(xprop -id "$window")
grep -q '_NET_WM_STATE_ABOVE' <<<"$properties" || { echo "not on top: $properties"; exit 1; }
# 170 of 255, on the window manager's 32-bit scale
grep -q '_NET_WM_WINDOW_OPACITY(CARDINAL) = 2863311530' <<<"$properties" || { echo "opacity: $properties"; exit 1; }
grep -q "^WM_CLASS(STRING) = \"noctavo2\", \"$wm_class\"$" <<<"$properties" || { echo "class: $properties"; exit 1; }
got=$(IFS=,; echo "${seen[*]}")
if [ "$got" != "3 Seconds,2 Seconds,1 Seconds,0 Seconds" ]; then
  echo "captions seen: $got"
  exit 1
fi
kill -0 "$pid" || { echo "the program ended with no action chosen"; exit 1; }
echo "window counted: $got"
