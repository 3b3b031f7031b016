#!/usr/bin/env bash
# A test's stand-ins survive the group of whoever started the test losing its
# last tie to the session while one of them is stopped: the kernel hangs up
# such a group, and a stand-in in it would die mid-test (the name then has
# no owner). Runs the given test binary's freezing rows in a group of its own
# whose leader ends as soon as the test has stopped a stand-in.
set -euo pipefail
test_binary=$1
rows=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Whether a child of the given process is stopped, read from /proc.
has_stopped_child() {
  local stat rest
  for stat in /proc/[0-9]*/stat; do
    read -r rest <"$stat" 2>/dev/null || continue
    rest=${rest##*) } # state, parent, ...: after the name, which may hold anything
    [ "${rest%% *}" = T ] && [ "$(cut -d' ' -f2 <<<"$rest")" = "$1" ] && return 0
  done
  return 1
}

set -m
(
  "$test_binary" "$rows" >"$log" 2>&1 &
  tester=$!
  for _ in $(seq 1 400); do
    has_stopped_child "$tester" && exit 0
    sleep 0.05
  done
  echo "the test stopped no stand-in within 20 s"
  exit 1
)
# The test now runs on without its parent; its log says how it ended.
for _ in $(seq 1 1200); do
  grep -q '^\*\*\*\*\*\*\*\*\* Finished testing' "$log" && break
  sleep 0.05
done
cat "$log"
grep -q '^Totals: .* 0 failed' "$log"
