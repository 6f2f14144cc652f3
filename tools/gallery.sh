#!/usr/bin/env bash
# Makes docs/games.jpg, the README's picture. It needs ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
drive=build/release/brenvale-drive
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf 'wait 4\nshot %s\n' "$scratch/menu.png" | "$drive" script -
pictures=("$scratch/menu.png")
# The catalogue, not the driver's list, which also holds the template that a full build makes.
for id in $(<games/catalogue.txt); do
    "$drive" match "$id" --blue bot --sheet "$scratch/$id.png" >/dev/null
    pictures+=("$scratch/$id.png[540x960+548+968]") # The sheet's sixth frame, from the middle of the match.
done
montage "${pictures[@]}" -resize 216x384 -tile 8x -geometry +4+4 -background '#26233A' -quality 88 -sampling-factor 1x1 docs/games.jpg
