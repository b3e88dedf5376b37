#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Builds a static Qt for 64-bit Windows from Debian's own qtbase source, with
# MinGW-w64, once per machine. The result goes into a cache folder outside the
# clone, named after the Qt version and a hash of the build flags, and is
# reused while it is there. Prints the install prefix on standard output;
# everything else, the build's progress and errors too, goes to standard
# error, so that a caller can take the prefix and still show the rest.
#
#   bash scripts/build-qt-windows.sh
#
# BRISKO_CACHE sets the cache folder (default /var/cache/brisko as root,
# otherwise $XDG_CACHE_HOME/brisko).
#
# BRISKO_QT_ARCHIVES may name a folder of prebuilt results: when it holds
# qt-<version>-mingw-static-<hash>.tar.xz for exactly these flags and this
# toolchain, with a .sha256 beside it (sha256sum's format) that matches, the
# cache folder is unpacked from there instead of built. Qt's CMake files find
# everything relative to themselves, so the folder may lie anywhere.
set -euo pipefail
exec 3>&1 1>&2
cd "$(dirname "$0")/.."
root=$PWD

if [ -z "${BRISKO_CACHE:-}" ]; then
    if [ "$(id -u)" -eq 0 ]; then BRISKO_CACHE=/var/cache/brisko
    else BRISKO_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/brisko; fi
fi

# Same Qt as the Linux build, whose tools (moc, rcc, uic) are the host tools.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+~-].*//')

# Only what Brisko uses. Debian's +dfsg source lacks wintab and
# iaccessible2: tablet events are off, and screen readers use UI Automation,
# which the windows platform plugin brings by itself.
qt_flags=(
    -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DFEATURE_static_runtime=ON
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_zstd=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_freetype=ON
    -DFEATURE_gif=ON -DFEATURE_ico=ON -DFEATURE_jpeg=ON
    -DFEATURE_accessibility=ON
    -DFEATURE_testlib=ON
)
# The toolchain file's licence header does not change what is built, so it is
# left out of the hash (the header and the blank line below it).
toolchain_without_licence() {
    sed -e '/^# SPDX-/d' cmake/mingw-w64-x86_64.cmake | sed -e '1{/^$/d}'
}
flags_hash=$(printf '%s\n' "${qt_flags[@]}" | cat - <(toolchain_without_licence) |
             sha256sum | cut -c1-12)
prefix=$BRISKO_CACHE/qt-$qt_version-mingw-static-$flags_hash
# The stamp is written last: a build that stopped half-way is done again.
stamp=$prefix/.brisko-complete
if [ -f "$stamp" ]; then
    echo "Qt für Windows liegt schon in $prefix"
    echo "$prefix" >&3
    exit 0
fi

# unpack_archive ARCHIVE: the cache folder from a prebuilt archive, after
# its checksum and its member names are checked; fails without touching the
# cache otherwise.
unpack_archive() {
    local archive=$1 name expected actual members unpack
    name=$(basename "$prefix")
    expected=$(awk -v file="$name.tar.xz" '$2 == file || $2 == "*" file {print $1; exit}' \
               "$archive.sha256" 2>/dev/null || true)
    if [ -z "$expected" ]; then
        echo "$archive.sha256 fehlt oder nennt $name.tar.xz nicht." >&2
        return 1
    fi
    actual=$(sha256sum "$archive" | cut -d' ' -f1)
    if [ "$actual" != "$expected" ]; then
        echo "$archive hat die Prüfsumme $actual, erwartet $expected." >&2
        return 1
    fi
    # Everything inside the one folder of that name, nothing beside it or
    # above it.
    members=$(tar -tJf "$archive")
    if grep -qv -e "^$name/" -e "^$name\$" <<<"$members" ||
        grep -Eq '(^|/)\.\.(/|$)' <<<"$members"; then
        echo "$archive enthält Dateien außerhalb von $name/." >&2
        return 1
    fi
    mkdir -p "$BRISKO_CACHE"
    unpack=$(mktemp -d "$BRISKO_CACHE/.unpack-XXXXXX")
    if ! tar -xJf "$archive" -C "$unpack" --no-same-owner ||
        [ ! -f "$unpack/$name/.brisko-complete" ]; then
        echo "$archive lässt sich nicht vollständig entpacken." >&2
        rm -rf "$unpack"
        return 1
    fi
    rm -rf "$prefix"
    mv "$unpack/$name" "$prefix"
    rm -rf "$unpack"
}
archive=${BRISKO_QT_ARCHIVES:+$BRISKO_QT_ARCHIVES/$(basename "$prefix").tar.xz}
if [ -n "$archive" ]; then
    if [ ! -f "$archive" ]; then
        echo "Kein vorgebautes Qt $archive für diese Einstellungen; Qt wird gebaut."
    elif unpack_archive "$archive"; then
        echo "Qt für Windows aus $archive entpackt nach $prefix"
        echo "$prefix" >&3
        exit 0
    else
        echo "Das vorgebaute Qt wird nicht verwendet; Qt wird gebaut."
    fi
fi

work=$BRISKO_CACHE/qt-$qt_version-source
mkdir -p "$work"

# apt-get source needs a deb-src entry for the archive the machine already
# uses; add one beside the existing sources if there is none.
if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    sources=/etc/apt/sources.list.d/debian.sources
    [ -f "$sources" ] || { echo "Keine deb-src-Quelle und keine $sources" >&2; exit 1; }
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
    sed 's/^Types: deb$/Types: deb-src/' "$sources" |
        "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/brisko-deb-src.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
fi

src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
if [ -z "$src" ]; then
    (cd "$work" && apt-get source qt6-base)
    src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n 1)
fi

build=$work/build-$flags_hash
rm -rf "$build" "$prefix"
start=$(date +%s)
cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${qt_flags[@]}"
cmake --build "$build" --parallel "$(nproc)"
cmake --install "$build"
rm -rf "$build"
touch "$stamp"
echo "Qt für Windows gebaut in $(( $(date +%s) - start )) s, $(du -sh "$prefix" | cut -f1) installiert"
echo "$prefix" >&3
