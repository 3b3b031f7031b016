#!/usr/bin/env bash
# Runs the program beside a headless Wayland compositor, with the X server in
# DISPLAY (Xvfb) available or not, and checks which one its window goes to:
# X when both are there and no platform was chosen, Wayland otherwise, and on
# Wayland one line saying what is lost there, and only that, with the window named after the
# desktop entry (its file, given second) so that docks find its icon.
set -euo pipefail
program=$1
desktop_id=$(basename "$2" .desktop)
notice='noctavo2: on Wayland the window can neither stay on top nor be translucent'
scratch=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$scratch"' EXIT

export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=noctavo2-test --idle-time=0 >"$scratch/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do
  [ -S "$XDG_RUNTIME_DIR/noctavo2-test" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/noctavo2-test" ] || { echo "no compositor:"; cat "$scratch/weston.log"; exit 1; }

# One second and no action: the window reaches zero and stays open.
conf=$scratch/config/Quillfern/noctavo2.conf # the store, with $scratch/config as XDG_CONFIG_HOME
mkdir -p "${conf%/*}"
printf '[Settings]\nAutoStart=1\nTimeValue=1\nTimeUnits=1\nShutdownMode=0\nBeep=0\n' >"$conf"
export XDG_CONFIG_HOME=$scratch/config
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-session-bus
x_display=$DISPLAY

# run NAME ENV...: starts the program in a Wayland session with those variables, leaves its stderr in $scratch/NAME
run() {
  local name=$1
  shift
  env -u QT_QPA_PLATFORM -u DISPLAY XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=noctavo2-test "$@" "$program" 2>"$scratch/$name" &
  pids+=($!)
  running=$!
}

on_x() { DISPLAY=$x_display xwininfo -root -tree 2>/dev/null | grep -q '"0 Seconds"'; }

# expect NAME x|wayland: waits for the window to reach zero where it should
expect() {
  local name=$1 where=$2
  for _ in $(seq 1 100); do
    if [ "$where" = x ]; then on_x && break; else grep -q "$notice" "$scratch/$name" && break; fi
    sleep 0.1
  done
  sleep 1.5 # past zero: anything more it had to say, it has said
  kill -0 "$running" || { echo "$name: the program ended:"; cat "$scratch/$name"; exit 1; }
  if [ "$where" = x ]; then
    on_x || { echo "$name: no window on X"; exit 1; }
    if grep -q "$notice" "$scratch/$name"; then echo "$name: said Wayland on X"; exit 1; fi
  else
    if on_x; then echo "$name: window went to X"; exit 1; fi
    # That one line and nothing else of the program's or the toolkit's.
    [ "$(grep -c "$notice" "$scratch/$name")" = 1 ] && [ "$(grep -c '^noctavo2:' "$scratch/$name")" = 1 ] ||
      { echo "$name: said:"; grep -v '^\[' "$scratch/$name"; exit 1; }
  fi
  kill "$running"
  wait "$running" 2>/dev/null || true
  echo "$name: on $where"
}

run wayland-and-x DISPLAY="$x_display"
expect wayland-and-x x
run wayland-only WAYLAND_DEBUG=client
expect wayland-only wayland
grep -q "set_app_id(\"$desktop_id\")" "$scratch/wayland-only" || { echo "app id is not $desktop_id"; exit 1; }
run wayland-chosen DISPLAY="$x_display" QT_QPA_PLATFORM=wayland
expect wayland-chosen wayland
