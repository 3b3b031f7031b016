#!/bin/sh
# The manual page's FILES section opens with the settings file as a tagged
# paragraph, and EXIT STATUS is a section of its own, not a part of FILES.
set -eu
page=$(zcat "$1")
files=$(printf '%s\n' "$page" | grep -x -A2 '.SH FILES')
expected=$(printf '%s\n' '.SH FILES' '.TP' '~/.config/Quillfern/noctavo2.conf')
[ "$files" = "$expected" ] || { printf 'FILES begins:\n%s\n' "$files"; exit 1; }
printf '%s\n' "$page" | grep -qx '.SH "EXIT STATUS"' || { echo "no EXIT STATUS section"; exit 1; }
if printf '%s\n' "$page" | grep -q '^\.SS "Exit status:"'; then echo "exit status is a part of another section"; exit 1; fi
