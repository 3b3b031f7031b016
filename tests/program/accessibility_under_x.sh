#!/usr/bin/env bash
# Runs the program with its accessibility bridge on, in a private session
# bus under the X server in DISPLAY, and operates it over AT-SPI.
set -euo pipefail
program=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
conf=$scratch/Quillfern/noctavo2.conf # the store, with $scratch as XDG_CONFIG_HOME
mkdir -p "${conf%/*}"
printf '[Settings]\nTimeValue=60\nTimeUnits=2\nShutdownMode=3\nForceClose=0\nBeep=0\n' >"$conf"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# No action is ever reached here; even so, no login manager is either.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/noctavo2-test-system-bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
XDG_CONFIG_HOME=$scratch "$program" &
pid=$!
/usr/bin/python3 "$here/accessibility_check.py"
