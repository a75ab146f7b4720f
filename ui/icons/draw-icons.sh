#!/usr/bin/env bash
# Redraws Slotmark's icons (needs ImageMagick). Each is drawn on a 4x canvas, then scaled to its size and to
# twice its size (@2x) for high-DPI screens. The PNGs are committed; the build only embeds them.
set -euo pipefail
cd "$(dirname "$0")"

ink='#37474F'; blue='#1E88E5'; gold='#F6C343'; goldDark='#D9A21B'; green='#43A047'; red='#E4572E'

# draw NAME SIZE CANVAS DRAW-ARGS...: CANVAS is 96 (for 24 px icons) or 88 (for 22 px) or 128 (window icon).
draw() {
  local name=$1 size=$2 canvas=$3; shift 3
  convert -size "${canvas}x${canvas}" xc:none "$@" -strip /tmp/slotmark-icon.png
  convert /tmp/slotmark-icon.png -filter Lanczos -resize "${size}x${size}" -strip "PNG32:${name}.png"
  if [ "$size" -ne 16 ] && [ "$size" -ne 32 ]; then
    convert /tmp/slotmark-icon.png -filter Lanczos -resize "$((size * 2))x$((size * 2))" -strip "PNG32:${name}@2x.png"
  fi
}

floppy=(-fill "$blue" -stroke "$ink" -strokewidth 4 -draw 'roundrectangle 8,8 80,80 8,8'
        -stroke none -fill '#CFD8DC' -draw 'rectangle 24,10 62,34' -fill "$ink" -draw 'rectangle 48,14 56,30'
        -fill white -draw 'roundrectangle 18,48 70,78 3,3'
        -stroke '#90A4AE' -strokewidth 3 -draw 'line 26,58 62,58' -draw 'line 26,68 62,68')

draw open 24 96 \
  -fill "$goldDark" -stroke "$ink" -strokewidth 4 -draw 'polygon 8,18 36,18 44,28 88,28 88,80 8,80' \
  -fill "$gold" -draw 'polygon 8,40 90,40 84,80 8,80'

draw reload 24 96 \
  -fill none -stroke "$blue" -strokewidth 11 -draw 'arc 18,18 78,78 30,300' \
  -stroke none -fill "$blue" -draw 'polygon 84,40 52,30 76,6'

draw tools 24 96 \
  -fill none -stroke "$ink" -strokewidth 7 -draw 'roundrectangle 34,12 62,32 5,5' \
  -fill "$red" -strokewidth 4 -draw 'roundrectangle 8,28 88,82 8,8' \
  -fill "$ink" -stroke none -draw 'rectangle 8,48 88,54' -fill '#CFD8DC' -draw 'roundrectangle 40,44 56,60 3,3'

draw changexname 24 96 \
  -fill "$gold" -stroke "$ink" -strokewidth 4 -draw 'polygon 22,62 64,20 78,34 36,76' \
  -fill "$red" -draw 'polygon 64,20 70,14 84,28 78,34' \
  -fill '#F5DEB3' -draw 'polygon 22,62 36,76 14,84' \
  -fill "$ink" -stroke none -draw 'polygon 14,84 17,75 23,81'

draw about 24 96 \
  -fill "$blue" -stroke "$ink" -strokewidth 4 -draw 'circle 48,48 48,8' \
  -stroke none -fill white -draw 'circle 48,28 48,21' -draw 'roundrectangle 41,40 55,76 4,4'

draw save 22 88 "${floppy[@]}"

draw saveas 22 88 "${floppy[@]}" \
  -fill "$gold" -stroke "$ink" -strokewidth 4 -draw 'polygon 46,72 74,44 84,54 56,82' \
  -fill '#F5DEB3' -draw 'polygon 46,72 56,82 40,88'

draw import 22 88 \
  -fill none -stroke "$ink" -strokewidth 8 -draw 'line 10,48 10,78' -draw 'line 10,78 78,78' -draw 'line 78,78 78,48' \
  -stroke "$green" -strokewidth 12 -draw 'line 44,8 44,46' \
  -stroke none -fill "$green" -draw 'polygon 22,40 66,40 44,66'

draw restore 22 88 \
  -fill white -stroke "$ink" -strokewidth 6 -draw 'circle 50,46 50,16' \
  -stroke "$ink" -strokewidth 6 -draw 'line 50,46 50,28' -draw 'line 50,46 64,54' \
  -fill none -stroke "$green" -strokewidth 8 -draw "path 'M 11,46 A 39,39 0 0,1 50,7'" \
  -stroke none -fill "$green" -draw 'polygon 0,42 22,42 11,62'

appIcon=(-fill '#263238' -stroke none -draw 'roundrectangle 4,4 124,124 20,20'
         -fill "$blue" -draw 'roundrectangle 18,20 110,44 6,6'
         -fill '#B0BEC5' -draw 'roundrectangle 18,52 110,76 6,6' -draw 'roundrectangle 18,84 110,108 6,6'
         -fill "$gold" -draw 'circle 32,32 32,25')
for size in 16 32; do
  draw "slotmark-$size" "$size" 128 "${appIcon[@]}"
done

# The application icon for desktop menus (hicolor theme sizes), drawn on a canvas four times as large.
for size in 16 32 48 64 128 256; do
  convert -size 512x512 xc:none -affine 4,0,0,4,0,0 "${appIcon[@]}" -strip /tmp/slotmark-icon.png
  convert /tmp/slotmark-icon.png -filter Lanczos -resize "${size}x${size}" -strip \
    "PNG32:../../packaging/linux/icons/slotmark-$size.png"
done
# The same icon in one multi-size file, for the Windows program.
convert ../../packaging/linux/icons/slotmark-{16,32,48,64,128,256}.png ../../packaging/windows/slotmark.ico
rm -f /tmp/slotmark-icon.png
