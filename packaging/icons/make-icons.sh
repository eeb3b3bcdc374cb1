#!/usr/bin/env bash
# Draws the program's icon (a reinforced-concrete section: the concrete, its stirrup and
# four bars, on the blue of a drawing sheet) with ImageMagick and writes the Windows icon
# (16 to 256 pixels) and the PNG of the Linux desktop entry beside this script.
# The results are kept in the repository; run this again after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 256x256 xc:none \
    -fill '#1f4e79' -stroke none -draw 'roundrectangle 8,8 247,247 36,36' \
    -fill '#c9c6bf' -stroke '#8e8a80' -strokewidth 6 -draw 'rectangle 58,40 197,215' \
    -fill none -stroke '#2f2f2f' -strokewidth 9 -draw 'roundrectangle 78,60 177,195 14,14' \
    -fill '#b3261e' -stroke '#5e120e' -strokewidth 4 \
    -draw 'circle 98,80 98,96' -draw 'circle 157,80 157,96' \
    -draw 'circle 98,175 98,191' -draw 'circle 157,175 157,191' \
    "$work/256.png"
for size in 16 24 32 48 64 128; do
    convert "$work/256.png" -resize "${size}x${size}" "$work/$size.png"
done
convert "$work/16.png" "$work/24.png" "$work/32.png" "$work/48.png" "$work/64.png" "$work/128.png" \
    "$work/256.png" -depth 8 zarvel-vars.ico
convert "$work/256.png" -depth 8 -define png:format=png32 zarvel-vars.png
identify zarvel-vars.ico zarvel-vars.png
