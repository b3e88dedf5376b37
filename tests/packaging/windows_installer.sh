#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Installs Brisko's Windows installer the way a user or an administrator's
# script would, in a fresh Wine prefix of its own, and removes it again:
#
# 0. the installer's version data: product, publisher, version, German text;
# 1. silent install (/S) into the default folder: the files, the Start-menu
#    link for all users, the uninstall entry in the 64-bit registry; the
#    uninstaller's version data name the uninstaller, not the installer;
#    brisko-cli.exe answers, Brisko.exe's start window maps and closes;
# 2. the same installer again over it: the same state;
# 3. again, into another folder (/D=): the first folder is gone, the entry
#    and the link follow;
# 4. the uninstall command that Apps & Features runs (QuietUninstallString):
#    files, folders, link and registry entry are gone.
#
# Wine's state stays in the test's temporary folder: the prefix, HOME and
# the XDG folders point there and winemenubuilder is off, so nothing reaches
# the user's menus or caches. The test starts its own Xvfb and stops it and
# the prefix's wineserver at the end.
#
# Arguments: SETUP_EXE VERSION_TEXT PUBLISHER
set -euo pipefail
# Wine without address randomisation, as everywhere else here
# (scripts/wine-layout.sh).
source "$(dirname "$0")/../../scripts/wine-layout.sh"
wine_fixed_layout "$0" "$@"
setup=$(realpath "$1") version=$2 publisher=$3
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../../scripts/xvfb.sh"

start_window_title=Kalmora-Berechnungstool
uninstaller=Deinstallieren.exe
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brisko'
key32='HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Brisko'

need wine wine
need wineserver wine
need Xvfb xvfb
need xwininfo x11-utils
need strings binutils
need iconv libc-bin
[ -f "$setup" ] || { echo "FEHLER: kein Installationsprogramm $setup" >&2; exit 1; }

# --- 0. the installer's own version data ------------------------------------------
check_version_data "$setup" "$(basename "$setup")" "ProductName=Brisko" "CompanyName=$publisher" \
    "ProductVersion=$version" "FileVersion=$version" "OriginalFilename=$(basename "$setup")" \
    "FileDescription=Installationsprogramm für Brisko"

work=$(mktemp -d)
cleanup() {
    # Every Wine process of the test's prefix, then the X server, then the
    # files. The prefix is named here, so that no other wineserver is hit.
    if [ -d "$work/prefix" ]; then
        WINEPREFIX=$work/prefix wineserver -k 2> /dev/null || true
        WINEPREFIX=$work/prefix timeout 30 wineserver -w 2> /dev/null || true
    fi
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No menu entries or file associations in the home folder, and no offer to
# download Mono or Gecko into a new prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export HOME=$work/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Wine needs the display from the start: without one the windows of the
# installer and of Brisko hang.
xvfb_start 1024x768x24 "$work/xvfb.log" || exit 1

started=$SECONDS
wine wineboot --init > "$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log" >&2; exit 1; }
timeout 120 wineserver -w || true
echo "Wine-Präfix angelegt ($((SECONDS - started)) s)"

drive_c=$WINEPREFIX/drive_c
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
link="$start_menu/Brisko.lnk"
default_dir='C:\Program Files\Brisko'
other_dir='C:\Werkzeuge\Brisko'

unix_path() { winepath -u "$1" 2> /dev/null | tr -d '\r'; }

# One value of the uninstall entry, as reg.exe prints it; empty if missing.
reg_value() {
    wine reg query "$key" /v "$1" 2> /dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p" || true
}

# Runs a Windows program and gives its exit status; its output goes to a log.
run() {
    local status=0
    wine "$@" > "$work/run.log" 2>&1 || status=$?
    return "$status"
}

# The installed state for the folder $1 (Windows form).
check_installed() {
    local dir=$1 where
    where=$(unix_path "$dir")
    local files expected
    files=$(cd "$where" 2> /dev/null && LC_ALL=C ls -A | tr '\n' ' ' || true)
    expected=$(printf '%s\n' Brisko.exe brisko-cli.exe LIESMICH.txt "$uninstaller" | LC_ALL=C sort |
        tr '\n' ' ')
    [ "$files" = "$expected" ] || problem "in $dir liegen \"$files\", erwartet: $expected"

    if [ ! -f "$link" ]; then
        problem "kein Startmenü-Eintrag $link"
    else
        # The link names its target, and its icon is the program's own (the
        # clock, built into Brisko.exe): both as UTF-16 and in the ANSI part.
        local texts
        texts=$( (strings -a "$link"; strings -a -el "$link") | tr -d '\r')
        grep -qiF "$dir\\Brisko.exe" <<< "$texts" ||
            problem "der Startmenü-Eintrag zeigt nicht auf $dir\\Brisko.exe:" $texts
    fi
    local others
    others=$(cd "$start_menu" && ls -A | grep -vx 'Brisko.lnk' || true)
    # Wine's own entries (Wine/…) may be there; nothing else of Brisko.
    grep -qi brisko <<< "$others" && problem "weitere Startmenü-Einträge: $others"

    local value
    value=$(reg_value DisplayName)
    [ "$value" = Brisko ] || problem "DisplayName \"$value\""
    value=$(reg_value DisplayVersion)
    [ "$value" = "$version" ] || problem "DisplayVersion \"$value\", erwartet $version"
    value=$(reg_value Publisher)
    [ "$value" = "$publisher" ] || problem "Publisher \"$value\", erwartet $publisher"
    value=$(reg_value DisplayIcon)
    [ "$value" = "$dir\\Brisko.exe,0" ] || problem "DisplayIcon \"$value\""
    value=$(reg_value InstallLocation)
    [ "$value" = "$dir" ] || problem "InstallLocation \"$value\", erwartet $dir"
    value=$(reg_value UninstallString)
    [ "$value" = "\"$dir\\$uninstaller\"" ] || problem "UninstallString \"$value\""
    value=$(reg_value QuietUninstallString)
    [ "$value" = "\"$dir\\$uninstaller\" /S" ] || problem "QuietUninstallString \"$value\""
    # In KiB: the sum of the installed files, rounded either way.
    value=$(reg_value EstimatedSize)
    local kib
    kib=$(($(cat "$where"/* 2> /dev/null | wc -c) / 1024))
    if [[ ! "$value" =~ ^0x[0-9a-f]+$ ]] || [ $((value)) -lt $((kib - 4)) ] ||
        [ $((value)) -gt $((kib + 4)) ]; then
        problem "EstimatedSize \"$value\", die Dateien haben $kib KiB"
    fi
    # A 64-bit program's entry, not in the 32-bit view.
    if wine reg query "$key32" > /dev/null 2>&1; then
        problem "der Eintrag steht auch unter $key32"
    fi
}

check_gone() {
    local dir
    for dir in "$@"; do
        [ ! -e "$(unix_path "$dir")" ] || problem "$dir ist noch da:" "$(ls -A "$(unix_path "$dir")")"
    done
    [ ! -e "$link" ] || problem "der Startmenü-Eintrag ist noch da"
    if wine reg query "$key" > /dev/null 2>&1; then
        problem "der Registrierungsschlüssel $key ist noch da"
    fi
}

# --- 1. silent install --------------------------------------------------------
run "$setup" /S || problem "Installation mit /S endet mit Status $?"
check_installed "$default_dir"
# The uninstaller names itself: it was written by a program of its own, not
# by the installer, whose data it would carry otherwise.
check_version_data "$(unix_path "$default_dir")/$uninstaller" "$uninstaller" \
    "ProductName=Brisko" "CompanyName=$publisher" "ProductVersion=$version" "FileVersion=$version" \
    "FileDescription=Brisko deinstallieren" "OriginalFilename=$uninstaller"
echo "1. installiert in $default_dir"

answer=$(wine "$(unix_path "$default_dir")/brisko-cli.exe" --version 2> /dev/null | tr -d '\r')
[ "$answer" = "Brisko $version" ] || problem "brisko-cli.exe --version: \"$answer\""

# Brisko.exe from the installed folder: its start window must map. Closed the
# way a user closes it (taskkill without /F sends WM_CLOSE), it ends with 0.
wine "$(unix_path "$default_dir")/Brisko.exe" > "$work/brisko.log" 2>&1 &
brisko=$!
window=$(wait_for_window "$start_window_title" "$brisko" 30)
if [ -z "$window" ]; then
    problem "kein sichtbares Fenster \"$start_window_title\" innerhalb von 30 s; Fenster:"
    xwininfo -root -tree >&2
    cat "$work/brisko.log" >&2
else
    echo "Brisko.exe: Startfenster $window \"$start_window_title\" sichtbar"
fi
if kill -0 "$brisko" 2> /dev/null; then
    wine taskkill /IM Brisko.exe > /dev/null 2>&1 || true
    for _ in $(seq 100); do
        kill -0 "$brisko" 2> /dev/null || break
        sleep 0.1
    done
    if kill -0 "$brisko" 2> /dev/null; then
        problem "Brisko.exe endet nicht nach WM_CLOSE"
        kill "$brisko" 2> /dev/null || true
    fi
    status=0
    wait "$brisko" || status=$?
    [ "$status" -eq 0 ] || problem "Brisko.exe endet mit Status $status"
else
    problem "Brisko.exe hat sich vorzeitig beendet"
    cat "$work/brisko.log" >&2
fi

# --- 2. the same installer over it ----------------------------------------------
run "$setup" /S || problem "erneute Installation endet mit Status $?"
check_installed "$default_dir"
echo "2. erneut installiert in $default_dir"

# --- 3. over it, into another folder ----------------------------------------------
# /D= comes last and without quotes, even with blanks in the path.
run "$setup" /S "/D=$other_dir" || problem "Installation mit /D= endet mit Status $?"
check_installed "$other_dir"
[ ! -e "$(unix_path "$default_dir")" ] || problem "$default_dir ist nach dem Umzug noch da"
echo "3. umgezogen nach $other_dir"

# --- 4. uninstall as Apps & Features does -----------------------------------------
quiet=$(reg_value QuietUninstallString)
program=$(sed -n 's/^"\([^"]*\)" *\(.*\)$/\1/p' <<< "$quiet")
options=$(sed -n 's/^"\([^"]*\)" *\(.*\)$/\2/p' <<< "$quiet")
if [ -z "$program" ]; then
    problem "QuietUninstallString \"$quiet\" nennt kein Programm"
else
    # The uninstaller copies itself into the temporary folder, starts the copy
    # and returns at once; wineserver -w waits until every program in the
    # prefix has ended, the copy included.
    # shellcheck disable=SC2086 # the options are separate words
    run "$program" $options || problem "Deinstallation endet mit Status $?"
    timeout 120 wineserver -w || problem "die Deinstallation endet nicht innerhalb von 120 s"
fi
check_gone "$other_dir" "$default_dir"
echo "4. deinstalliert"

finish
