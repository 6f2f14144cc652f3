#!/usr/bin/env bash
# make-clip.sh NAME FOLDER: NAME.svg bobs in front of NAME-scene.svg, which scrolls round once in the clip's
# four seconds. Writes FOLDER/NAME.mp4, and its first picture as FOLDER/NAME.png.
set -euo pipefail
here=$(dirname "$0")
out=$2/$1
trap 'rm -f "$out-scene.png" "$out-hero.png"' EXIT

rsvg-convert -o "$out-scene.png" "$here/$1-scene.svg"
rsvg-convert -o "$out-hero.png" "$here/$1.svg"
ffmpeg -nostdin -v error -y -i "$out-scene.png" -i "$out-hero.png" -filter_complex \
    "[0]split[a][b]; [a][b]hstack,loop=119:1,settb=1/30,setpts=N,crop=960:540:8*n:0[scene];
     [scene][1]overlay=x=(W-w)/2+60*sin(PI*t/2):y=(H-h)/2-30+30*sin(PI*t)" \
    -r 30 -frames:v 120 -c:v libx264 -preset veryfast -pix_fmt yuv420p -movflags +faststart "$out.mp4"
ffmpeg -nostdin -v error -y -i "$out.mp4" -frames:v 1 "$out.png"
