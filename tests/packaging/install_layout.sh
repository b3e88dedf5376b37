#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs the build tree into a fresh prefix, as "cmake --install" does, and
# checks that every file lands where the freedesktop conventions and Debian
# put it, and that the files are usable there: icon sizes, compressed man
# pages that render without warnings and say what the programs' --help says,
# a desktop entry whose command and icon exist, AppStream data that fits the
# desktop entry, and the same version and publisher everywhere.
#
# Arguments: CMAKE BUILD_DIR WORK_DIR VERSION_TEXT PUBLISHER
set -euo pipefail
cmake=$1 build=$2 work=$3 version=$4 publisher=$5
source "$(dirname "$0")/common.sh"
need appstreamcli appstream
need man man-db

prefix=$work/prefix
rm -rf "$prefix"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.log"

# --- the files, no more and no fewer ---------------------------------------
actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(expected_files)" ]; then
    problem "installierte Dateien weichen ab (< erwartet, > installiert):"
    diff <(expected_files) <(echo "$actual") >&2 || true
fi

for program in brisko brisko-cli; do
    [ -x "$prefix/bin/$program" ] || problem "bin/$program ist nicht ausführbar"
done

# --- icons: the size in the PNG header matches the folder ------------------
app_id=de.kalmora.Brisko
for size in 16 24 32 48 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || continue
    # Width and height: big-endian 32-bit numbers at bytes 16 and 20.
    read -r -a header <<< "$(od -An -tu1 -N24 "$png" | tr "\n" " ")"
    width=$(( (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19] ))
    height=$(( (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23] ))
    [ "${header[1]} ${header[2]} ${header[3]}" = "80 78 71" ] || problem "$png ist kein PNG"
    [ "$width x $height" = "$size x $size" ] || problem "$png ist ${width}x$height, nicht ${size}x$size"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
if [ -f "$svg" ] && ! grep -q '<svg' "$svg"; then
    problem "$svg ist kein SVG"
fi

# --- gzip -9n: intact, no file name, no time stamp, best compression -------
while IFS= read -r gz; do
    gzip -t "$gz" || problem "$gz ist beschädigt"
    read -r -a h <<< "$(od -An -tu1 -N10 "$gz" | tr "\n" " ")"
    [ $(( h[3] & 8 )) -eq 0 ] || problem "$gz enthält den Dateinamen (gzip ohne -n)"
    [ "${h[4]}${h[5]}${h[6]}${h[7]}" = "0000" ] || problem "$gz enthält einen Zeitstempel (gzip ohne -n)"
    [ "${h[8]}" -eq 2 ] || problem "$gz ist nicht mit gzip -9 gepackt"
done < <(find "$prefix" -name '*.gz')

# --- man pages --------------------------------------------------------------
# help2man writes them when the programs are built, from their --help, in a
# German locale: German section names, and the synopsis from the help's
# "Aufruf:" and "oder:" lines.
for page in brisko brisko-cli; do
    file=$prefix/share/man/man1/$page.1.gz
    [ -f "$file" ] || continue
    if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" \
        > "$work/$page.txt" 2> "$work/$page.warnings" || [ -s "$work/$page.warnings" ]; then
        problem "man meldet für $page.1:"
        cat "$work/$page.warnings" >&2
    fi
    zcat "$file" | grep -q "^\.TH .*\"Brisko $version\"" ||
        problem "$page.1 nennt nicht die Version $version"
    for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG "SIEHE AUCH"; do
        grep -qx "$heading" "$work/$page.txt" || problem "$page.1 hat keinen Abschnitt $heading"
    done

    "$prefix/bin/$page" --help > "$work/$page.help"
    synopsis=$(sed -n '/^ÜBERSICHT$/,/^[^ ]/{/^  */s///p}' "$work/$page.txt")
    usage=$(sed -n 's/^\(Aufruf\|  oder\): //p' "$work/$page.help")
    [ -n "$usage" ] || problem "$page --help hat keine Zeile \"Aufruf:\""
    if [ "$synopsis" != "$usage" ]; then
        problem "die ÜBERSICHT in $page.1 ist nicht der Aufruf aus $page --help:"
        diff <(echo "$usage") <(echo "$synopsis") >&2 || true
    fi
    # Every word of the help stands in the page, which only reflows the
    # text; the words help2man reads as markers are the exception.
    missing=$(comm -23 \
        <(tr -s '[:space:]' '\n' < "$work/$page.help" | grep -vx 'Aufruf:\|oder:\|Optionen:' |
            LC_ALL=C sort -u) \
        <(tr -s '[:space:]' '\n' < "$work/$page.txt" | LC_ALL=C sort -u))
    [ -z "$missing" ] || problem "in $page.1 fehlt aus $page --help:" $missing
    # Every option the help lists has its place in the page.
    options=$(grep -oE -- '--[a-z][a-z0-9-]*' "$work/$page.help" | LC_ALL=C sort -u)
    [ -n "$options" ] || problem "$page --help nennt keine Optionen"
    for option in $options; do
        grep -qF -- "$option" "$work/$page.txt" ||
            problem "die Handbuchseite $page.1 beschreibt $option nicht"
    done
done

# --- desktop entry: its command and its icon are installed ------------------
desktop=$prefix/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -x "$prefix/bin/${exec_line%% *}" ] || problem "Exec=$exec_line: kein Programm in bin/"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    for size in 16x16 32x32 48x48; do
        [ -f "$prefix/share/icons/hicolor/$size/apps/$icon.png" ] || problem "Icon=$icon fehlt in $size"
    done
    [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || problem "Icon=$icon fehlt als SVG"
fi

# --- AppStream data, read together with the desktop entry it names ----------
appstreamcli validate-tree --no-net "$prefix" || problem "appstreamcli validate-tree lehnt ab"

# --- the newest changelog entry and release are this version ----------------
changelog=$prefix/share/doc/brisko/changelog.gz
[ "$(zcat "$changelog" | head -n 1 | sed -n 's/^brisko (\([^)]*\)).*/\1/p')" = "$version" ] ||
    problem "der neueste Eintrag in changelog ist nicht $version"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
[ "$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)" = "<release version=\"$version\"" ] ||
    problem "die neueste <release> in $app_id.metainfo.xml ist nicht $version"

# --- the publisher: the one the timer window's caption names ----------------
[ "$(sed -n 's|^ *<developer_name>\(.*\)</developer_name>$|\1|p' "$metainfo")" = "$publisher" ] ||
    problem "<developer_name> in $app_id.metainfo.xml ist nicht $publisher"
copyright=$prefix/share/doc/brisko/copyright
grep -qx "Copyright: [0-9]* $publisher" "$copyright" ||
    problem "copyright nennt nicht $publisher als Rechteinhaber:" "$(grep '^Copyright:' "$copyright")"
grep -qx "Upstream-Contact: $publisher <.*>" "$copyright" ||
    problem "copyright nennt nicht $publisher als Kontakt:" "$(grep '^Upstream-Contact:' "$copyright")"
zcat "$changelog" | grep -q "^ -- $publisher <" ||
    problem "der Eintrag in changelog ist nicht von $publisher"

finish
