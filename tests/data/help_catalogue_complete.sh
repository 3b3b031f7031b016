#!/bin/sh
# A language's catalogue of the guide against the English pages as they are
# now: every text translated, none fuzzy, none missing from the catalogue.
# Usage: help_catalogue_complete.sh LANG.po PAGE...
set -eu
po=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
itstool -o "$scratch/pages.pot" "$@"
msgmerge --quiet --no-fuzzy-matching -o "$scratch/merged.po" "$po" "$scratch/pages.pot"
stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$scratch/merged.po" 2>&1)
echo "$stats"
case $stats in
*untranslated* | *fuzzy* | *error*) exit 1 ;;
*" translated message"*) ;;
*) exit 1 ;;
esac
