#!/usr/bin/env bash
# Runs the program counting under Xvfb beside a real panel on a private
# session bus: its item shows on the panel, and Pause from the item's menu,
# chosen as a person would (right-click, the second entry), pauses the
# countdown and takes the item away; a countdown ended by SIGTERM leaves
# nothing on the panel either.
set -euo pipefail
source "$(dirname "$0")/panel.sh"
program=$1
scratch=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No action is ever reached here; even so, no login manager is either.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus

start_panel "$scratch/panel"
conf=$scratch/program/Quillfern/noctavo2.conf
mkdir -p "${conf%/*}"
printf '[Settings]\nTimeValue=30\nTimeUnits=2\nShutdownMode=0\nBeep=0\nMinimize=0\nWarnBefore=0\n' >"$conf"
XDG_CONFIG_HOME=$scratch/program "$program" --go 2>"$scratch/stderr" &
pids+=($!)

for _ in $(seq 1 200); do
  [ -n "$(panel_items)" ] && break
  sleep 0.05
done
[ -n "$(panel_items)" ] || { echo "the item never reached the panel"; cat "$scratch/stderr"; exit 1; }
xdotool search --sync --name '^30 Minutes$' >/dev/null

# The menu the panel draws from the item's; the panel may still be reading it.
for _ in $(seq 1 50); do
  xdotool mousemove 16 16 click 3
  sleep 0.3
  xdotool key Down Down Return
  sleep 0.3
  [ -z "$(panel_items)" ] && break
done
[ -z "$(panel_items)" ] || { echo "the item is still on the panel"; exit 1; }
xdotool search --sync --name '^Noctavo 2$' >/dev/null

XDG_CONFIG_HOME=$scratch/program "$program" --go 2>>"$scratch/stderr" &
ended=$!
pids+=($ended)
for _ in $(seq 1 200); do
  [ -n "$(panel_items)" ] && break
  sleep 0.05
done
[ -n "$(panel_items)" ] || { echo "the second countdown's item never reached the panel"; exit 1; }
kill -TERM "$ended"
wait "$ended" || true
for _ in $(seq 1 100); do
  [ -z "$(panel_items)" ] && break
  sleep 0.05
done
[ -z "$(panel_items)" ] || { echo "an item outlived its program"; exit 1; }
echo "shown on the panel, paused from its menu, gone with a program ended"
