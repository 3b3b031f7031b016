#!/usr/bin/env bash
# Runs the program on the X server in DISPLAY with auto-start and "Minimize"=1
# under a window manager, started before the window maps or after it
# (wm-first | wm-later), and checks that the window is iconic and on top.
set -euo pipefail
source "$(dirname "$0")/window_manager.sh"
program=$1
order=$2
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
conf=$scratch/Quillfern/noctavo2.conf # the store, with $scratch as XDG_CONFIG_HOME
mkdir -p "${conf%/*}" "$scratch/wm"
printf '[Settings]\nAutoStart=1\nTimeValue=30\nTimeUnits=1\nShutdownMode=0\nBeep=0\nMinimize=1\n' >"$conf"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# No action is ever reached here; even so, no login manager is either.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-session-bus

start_wm() {
  XDG_CONFIG_HOME=$scratch/wm start_window_manager
}

window_id() {
  { xwininfo -root -tree 2>/dev/null || true; } | grep '"[0-9]* Seconds"' | awk '{print $1}' | head -n 1 || true
}

[ "$order" = wm-first ] && start_wm
XDG_CONFIG_HOME=$scratch "$program" 2>"$scratch/stderr" &
pids+=($!)
window=""
for _ in $(seq 1 100); do
  window=$(window_id)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "no window appeared"; cat "$scratch/stderr"; exit 1; }
if [ "$order" = wm-later ]; then
  # Mapped with nobody to manage it: shown, not iconic.
  for _ in $(seq 1 200); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && break
    sleep 0.05
  done
  start_wm
fi

# The window manager may take a moment to apply what it was asked. The
# toolkit may have made and dropped a native window on the way: look at
# those the caption names now.
for _ in $(seq 1 200); do
  for current in $({ xwininfo -root -tree 2>/dev/null || true; } | grep '"[0-9]* Seconds"' | awk '{print $1}'); do
    state=$(xprop -id "$current" _NET_WM_STATE WM_STATE 2>/dev/null || true)
    if grep -q '_NET_WM_STATE_ABOVE' <<<"$state" && grep -q '_NET_WM_STATE_HIDDEN' <<<"$state" &&
       grep -q 'window state: Iconic' <<<"$state"; then
      echo "iconic and above ($order)"
      exit 0
    fi
  done
  sleep 0.05
done
echo "not iconic and above ($order):"
xwininfo -root -tree | grep 'Seconds' || true
for current in $({ xwininfo -root -tree 2>/dev/null || true; } | grep '"[0-9]* Seconds"' | awk '{print $1}'); do
  xprop -id "$current" _NET_WM_STATE WM_STATE || true
done
exit 1
