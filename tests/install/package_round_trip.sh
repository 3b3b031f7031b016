#!/usr/bin/env bash
# Builds the .deb from the build tree (given first, with the project version
# second) and checks it as Debian does: its files and fields, lintian, the
# changelog's version, that this system could install it, and an install,
# run and removal (which tells how to remove schedules) in a scratch root.
# The machine's own root is never touched: the maintainer scripts run outside
# a chroot, with a stand-in ldconfig.
set -euo pipefail
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)
fail() { echo "$*"; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/noctavo2 usr/share/doc/noctavo2/copyright usr/share/doc/noctavo2/changelog.gz \
            usr/share/man/man1/noctavo2.1.gz usr/share/help/C/noctavo2/index.page \
            usr/share/noctavo2/help/C/index.html usr/share/applications/org.quillfern.noctavo2.desktop; do
  grep -qx "./$path" <<<"$contents" || fail "not in the package: $path"
done
grep -q '/Shutdown.dll$' <<<"$contents" || fail "no module in the package"
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || fail "does not recommend qt6-wayland"
dpkg-deb -f "$deb" Recommends | grep -qw libxss1 || fail "does not recommend libxss1, which the idle trigger opens"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/noctavo2/changelog.gz | gunzip >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] || fail "changelog is not at $version"

# What lintian finds and the package's override explains is fine; any other
# error or warning fails, and so does an override that is no longer needed.
lintian "$deb" >"$scratch/lintian.log" 2>/dev/null || true
if grep -E '^(E|W):|unused-override' "$scratch/lintian.log"; then exit 1; fi

apt-get install -s -q "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "this system could not install it"; }

root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$scratch/bin"
touch "$root/var/lib/dpkg/status"
printf '#!/bin/sh\n' >"$scratch/bin/ldconfig"
chmod +x "$scratch/bin/ldconfig"
dpkg_scratch() {
  PATH=$scratch/bin:$PATH dpkg --root="$root" --log=/dev/null --force-not-root --force-script-chrootless \
    --force-depends "$@" >>"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg $*"; }
}
dpkg_scratch --install "$deb"
[ "$("$root/usr/bin/noctavo2" --version)" = "noctavo2 $version" ] || fail "the installed program does not run"
# Stripped for the package, it still holds its languages.
usage=$(LANGUAGE=de LC_ALL=C.UTF-8 "$root/usr/bin/noctavo2" --help)
[[ $usage == "Aufruf: noctavo2 "* ]] || fail "the installed program does not speak German"
: >"$scratch/dpkg.log"
dpkg_scratch --purge noctavo2
grep -q 'noctavo2 --unschedule NAME' "$scratch/dpkg.log" || fail "the removal does not say how to remove schedules"
left=$(find "$root" -path "$root/var" -prune -o -mindepth 1 -print)
[ -z "$left" ] || fail "left behind: $left"
echo "package $version: contents, fields, lintian, install, run and removal"
