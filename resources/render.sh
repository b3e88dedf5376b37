#!/bin/sh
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
#   clock.svg          -> clock-32.png clock-48.png clock-256.png
#   clock-small.svg    -> clock-16.png
#   clock-32.png + clock-16.png -> clock.ico (32x32 and 16x16, 16 colours)
#   bulb.svg           -> bulb-32.png
#   bulb-small.svg     -> bulb-16.png
#   question-{red,green,bw}.svg       -> question-*-32.png
#   question-{red,green,bw}-small.svg -> question-*-16.png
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
png clock-small.svg 16 clock-16.png
for s in 32 48 256; do
    png clock.svg "$s" "clock-$s.png"
done

# clock.ico: 4 bits per pixel. Each frame gets a hard-edged transparency
# mask and is mapped to a fixed palette (so the face stays pure white), then
# reduced to a 16-colour palette image, which the ICO writer stores as 4 bpp.
"$CONVERT" xc:'#000000' xc:'#303030' xc:'#606060' xc:'#909090' xc:'#b0b0b0' \
    xc:'#d4d4d4' xc:'#ececec' xc:'#ffffff' xc:'#e01010' xc:'#a00c0c' \
    xc:'#600808' xc:'#f06060' xc:'#f8b0b0' +append "$tmp/palette.png"
frame() { # size: prints a parenthesised convert sub-command
    echo "( clock-$1.png -channel A -threshold 50% +channel" \
         "( +clone -alpha off +dither -remap $tmp/palette.png )" \
         "( -clone 0 -alpha extract ) -delete 0" \
         "-alpha off -compose copy_opacity -composite +dither -colors 16 )"
}
# shellcheck disable=SC2046
"$CONVERT" $(frame 32) $(frame 16) -depth 4 clock.ico

# --- start window icon --------------------------------------------------------
png bulb.svg 32 bulb-32.png
png bulb-small.svg 16 bulb-16.png

# --- divider window icons -----------------------------------------------------
for v in red green bw; do
    png "question-$v.svg" 32 "question-$v-32.png"
    png "question-$v-small.svg" 16 "question-$v-16.png"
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
