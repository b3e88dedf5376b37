#!/bin/sh
# SPDX-FileCopyrightText: 2026 Brisko-Projekt
# SPDX-License-Identifier: MIT

# Renders Brisko's pictures and icons from the SVG sources in this folder.
# The rendered files are committed, so building the program does not need
# this script; run it after changing an SVG and commit the results.
#
# Needs (Debian 12 packages): librsvg2-bin (rsvg-convert), imagemagick
# (convert, version 6) and fonts-dejavu-core (DejaVu Sans for the texts).
#
#   sh resources/render.sh
#
# Sources -> results:
#   clock.svg          -> clock-24.png clock-32.png clock-48.png clock-256.png
#   clock-small.svg    -> clock-16.png
#   bulb.svg           -> bulb-32.png
#   bulb-small.svg     -> bulb-16.png
#   question-{red,green,bw}.svg       -> question-*-32.png
#   question-{red,green,bw}-small.svg -> question-*-16.png
#                                        (the bw ones in two colours)
#   board-background.svg -> board-background.jpg (806x742)
#   board.svg          -> board.jpg (300x237)
#   divider.svg        -> divider.jpg (100x220)
set -eu

cd "$(dirname "$0")"
CONVERT=${CONVERT:-convert}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

png() { # svg size out.png
    rsvg-convert -w "$2" -h "$2" "$1" -o "$3"
}

# --- program icon -----------------------------------------------------------
# The sizes Windows shows a program's icon in; the Linux icon theme takes the
# same files. The build packs them into the Windows icon, clock.ico
# (cmake/WindowsResource.cmake).
png clock-small.svg 16 clock-16.png
for s in 24 32 48 256; do
    png clock.svg "$s" "clock-$s.png"
done

# --- start window icon --------------------------------------------------------
png bulb.svg 32 bulb-32.png
png bulb-small.svg 16 bulb-16.png

# --- divider window icons -----------------------------------------------------
for v in red green bw; do
    png "question-$v.svg" 32 "question-$v-32.png"
    png "question-$v-small.svg" 16 "question-$v-16.png"
done
# The black-and-white one has two colours and no half-transparent edge: the
# rendering's grey edge pixels become black or white, clear or opaque.
for s in 32 16; do
    "$CONVERT" "question-bw-$s.png" -channel RGB -threshold 50% -channel A -threshold 50% \
        +channel "question-bw-$s.png"
done

# --- pictures (JPEG, 24-bit colour, no metadata) ----------------------------
jpg() { # svg out.jpg quality
    rsvg-convert "$1" -o "$tmp/picture.png"
    "$CONVERT" "$tmp/picture.png" -background white -flatten -strip \
        -type TrueColor -sampling-factor 1x1 -quality "$3" "$2"
}
jpg board-background.svg board-background.jpg 90
jpg board.svg board.jpg 95
jpg divider.svg divider.jpg 97

echo "rendered into $(pwd)"
