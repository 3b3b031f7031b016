#!/bin/sh
# The module's dynamic symbol table defines the six entry points and the
# question after them, LastRequestResult, and nothing else, and it does not depend on Qt.
set -eu
module="$1"
expected="Hibernate Hibernate_Force LastRequestResult Shutdown Shutdown_Force Suspend Suspend_Force"
defined=$(nm -D --defined-only "$module" | awk '{ print $NF }' | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$defined" != "$expected" ]; then
  echo "defined: $defined"
  echo "wanted:  $expected"
  exit 1
fi
functions=$(nm -D --defined-only "$module" | awk '$2 == "T" || $2 == "W" || $2 == "i" { n++ } END { print n + 0 }')
if [ "$functions" -ne 7 ]; then
  echo "$functions functions where seven were wanted"
  exit 1
fi
if readelf -d "$module" | grep -i 'NEEDED.*libQt'; then
  echo "the module links Qt"
  exit 1
fi
