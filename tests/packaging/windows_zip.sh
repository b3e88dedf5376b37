#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Checks the portable zip for Windows without Windows: exactly the two
# programs and LIESMICH.txt at the top; both programs 64-bit, stripped, the
# windowed one without a console, and importing system DLLs only (nothing
# that would have to lie beside them), each with version data of its own and
# the application manifest (check_manifest);
# LIESMICH.txt as Notepad needs it, UTF-8 with a byte order mark and CR LF at
# every line end.
#
# Arguments: ZIP_FILE VERSION_TEXT PUBLISHER
set -euo pipefail
zip=$1 version=$2 publisher=$3
source "$(dirname "$0")/common.sh"

need unzip unzip
need x86_64-w64-mingw32-objdump binutils-mingw-w64-x86-64
need iconv libc-bin
need strings binutils
need wrestool icoutils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

entries=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
expected=$(printf '%s\n' Brisko.exe brisko-cli.exe LIESMICH.txt | LC_ALL=C sort | tr '\n' ' ')
[ "$entries" = "$expected" ] || problem "im Archiv liegen \"$entries\", erwartet: $expected"
unzip -q "$zip" -d "$work"

# program  subsystem as objdump names it
while read -r program subsystem; do
    file=$work/$program
    [ -f "$file" ] || continue
    headers=$(x86_64-w64-mingw32-objdump -p "$file")
    grep -q 'Magic.*020b' <<< "$headers" || problem "$program ist kein 64-Bit-Programm (PE32+)"
    grep -q "Subsystem.*($subsystem)" <<< "$headers" ||
        problem "$program: Subsystem $(grep Subsystem <<< "$headers"), erwartet $subsystem"
    dlls=$(sed -n 's/^\tDLL Name: //p' <<< "$headers" | tr '\n' ' ')
    # MinGW's runtime (libgcc_s, libstdc++, libwinpthread) and Qt would
    # have to be shipped beside the program.
    if grep -qiE '(^| )(lib|qt)[^ ]*\.dll' <<< "$dlls"; then
        problem "$program braucht DLLs, die Windows nicht mitbringt: $dlls"
    fi
    if x86_64-w64-mingw32-objdump -h "$file" | grep -q '\.debug_'; then
        problem "$program enthält noch Debug-Informationen"
    fi
done << 'EOF'
Brisko.exe Windows GUI
brisko-cli.exe Windows CUI
EOF

# program|internal name|description
while IFS='|' read -r program internal description; do
    file=$work/$program
    [ -f "$file" ] || continue
    check_version_data "$file" "$program" "ProductName=Brisko" "CompanyName=$publisher" \
        "ProductVersion=$version" "FileVersion=$version" "InternalName=$internal" \
        "OriginalFilename=$program" "FileDescription=$description"
    check_manifest "$file" "$program"
done << 'EOF'
Brisko.exe|Brisko|Rechner für AVR-Timer und Spannungsteiler
brisko-cli.exe|brisko-cli|Rechner für AVR-Timer und Spannungsteiler, für Terminal und Skripte
EOF

readme=$work/LIESMICH.txt
if [ -f "$readme" ]; then
    [ "$(head -c 3 "$readme" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
        problem "LIESMICH.txt beginnt nicht mit der UTF-8-Bytefolgemarke"
    iconv -f UTF-8 -t UTF-8 "$readme" > /dev/null 2>&1 || problem "LIESMICH.txt ist kein gültiges UTF-8"
    lines=$(tr -cd '\n' < "$readme" | wc -c)
    crlf=$(grep -c $'\r$' "$readme" || true)
    [ "$lines" -gt 0 ] && [ "$crlf" -eq "$lines" ] ||
        problem "LIESMICH.txt: $crlf von $lines Zeilen enden mit CR LF"
    [ "$(tail -c 2 "$readme" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
        problem "LIESMICH.txt endet nicht mit CR LF"
    head -n 1 "$readme" | tail -c +4 | grep -q "^Brisko $version " ||
        problem "LIESMICH.txt nennt in der ersten Zeile nicht Brisko $version"
    grep -q 'für' "$readme" || problem "LIESMICH.txt hat keine Umlaute als UTF-8"
fi

finish
