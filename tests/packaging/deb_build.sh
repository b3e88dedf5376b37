#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Builds the Debian package with CPack from the build tree, as a maintainer
# would, and checks what dpkg and apt read from it: the control fields, the
# dependencies dpkg-shlibdeps found plus the two Qt run-time packages, the
# files under /usr and stripped programs.
#
# Arguments: CPACK BUILD_DIR OUT_DIR DEB_FILE VERSION_TEXT MAINTAINER
set -euo pipefail
cpack=$1 build=$2 out=$3 deb=$4 version=$5 maintainer=$6
source "$(dirname "$0")/common.sh"
need dpkg-shlibdeps dpkg-dev
need readelf binutils

rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out"
if [ ! -f "$deb" ]; then
    echo "FEHLER: CPack hat $deb nicht erzeugt:" >&2
    ls -l "$out" >&2
    exit 1
fi

# --- control fields ----------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = brisko ] || problem "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || problem "Version: $(field Version), erwartet $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || problem "Architecture: $(field Architecture)"
[ "$(field Maintainer)" = "$maintainer" ] ||
    problem "Maintainer: $(field Maintainer), erwartet $maintainer"
[ -n "$(field Section)" ] || problem "kein Section-Feld"
[ "$(field Description | wc -l)" -gt 1 ] || problem "die Beschreibung hat keinen ausführlichen Teil"

# Package names only, without version conditions.
depends=$(field Depends | tr ',' '\n' | sed 's/(.*//; s/ //g' | sort -u)
echo "Depends: $(field Depends)"
# The first is listed by hand (Qt loads it at run time), the others only
# dpkg-shlibdeps can have found.
for package in qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 \
    libstdc++6 libc6; do
    grep -qx "$package" <<< "$depends" || problem "Depends nennt $package nicht"
done

# --- contents ----------------------------------------------------------------
root=$out/root
dpkg-deb --extract "$deb" "$root"
actual=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(expected_files | sed 's|^|usr/|')" ]; then
    problem "Dateien im Paket weichen ab (< erwartet, > im Paket):"
    diff <(expected_files | sed 's|^|usr/|') <(echo "$actual") >&2 || true
fi
for program in "$root"/usr/bin/*; do
    sections=$(readelf --section-headers --wide "$program")
    if grep -qE '\.(symtab|debug_info) ' <<< "$sections"; then
        problem "${program#"$root"} ist nicht gestrippt"
    fi
done

finish
