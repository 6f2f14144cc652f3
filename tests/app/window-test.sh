#!/usr/bin/env bash
# Starts the real program in a window on a display of its own, clicks into a match, leaves it and quits; then
# starts it to fill the display, which has no window manager to help, and quits from the menu.
# usage: window-test.sh BUILD_FOLDER [EMULATOR...]
set -euo pipefail
build=$1
emulator=("${@:2}")
width=540
height=960
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "window test: $1" >&2
    cat "$scratch/log" >&2
    exit 1
}

# Runs a command until it succeeds, for a minute at most.
wait_for() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited in vain for $what"
        sleep 0.2
    done
}

# Places are percentages of the window, from its upper left corner. Xvfb keeps the screen in a file, after a
# header and a colour table.
header_word() { od -An -tu4 --endian=big -j "$1" -N 4 "$scratch/Xvfb_screen0"; }
shows() {
    local pixel=$(((top + height * $2 / 100) * $(header_word 48) + (left + width * $1 / 100) * 4))
    local start=$(($(header_word 0) + 12 * $(header_word 76)))
    [[ $(od -An -tx4 -j $((start + pixel)) -N 4 "$scratch/Xvfb_screen0") == *"$3" ]]
}
click() { xdotool mousemove $((left + width * $1 / 100)) $((top + height * $2 / 100)) sleep 0.1 click 1; }
click_for() { "$3" || { click "$1" "$2" && sleep 0.8 && "$3"; }; }

# The shell's own colours, whatever the game: the menu's red foot, the panel's cream foot and yellow button, and
# in a match the cream exit button, which a game puts at the top, the middle or the bottom of the right edge.
menu_shows() { shows 20 99 f0644e; }
panel_shows() { shows 2 98 fff6e5 && shows 50 80 ffc53d; }
find_exit() {
    for exit_at in 4 47 91; do shows 99 "$exit_at" fff6e5 && return; done
    false
}
match_shows() { ! menu_shows && ! panel_shows && find_exit; }
has_quit() { ! kill -0 "$app" 2>/dev/null || { xdotool key Escape 2>/dev/null && false; }; }

Xvfb -displayfd 3 -screen 0 800x1200x24 -fbdir "$scratch" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/log" &
wait_for "the display" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

start_app() {
    env -u BRENVALE_PUBLISHER BRENVALE_DATA_DIR="$scratch/data" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        "${emulator[@]}" "$build/brenvale" "$@" 2>"$scratch/log" &
    app=$!
    wait_for "the window" find_window
    geometry() { xdotool getwindowgeometry --shell "$window" | sed -n "s/^$1=//p"; }
    left=$(geometry X) top=$(geometry Y) width=$(geometry WIDTH) height=$(geometry HEIGHT)
    xdotool windowfocus "$window"
}
find_window() { window=$(xdotool search --onlyvisible --name Brenvale 2>/dev/null | tail -n 1); }

start_app --size "${width}x$height"

wait_for "the menu" menu_shows
wait_for "the first game's panel" click_for 25 25 panel_shows
open_match() { if panel_shows; then click 50 80; fi && match_shows; }
wait_for "the match" open_match
wait_for "the menu after the match" click_for 97 $((exit_at + 3)) menu_shows
wait_for "the app to quit" has_quit

wait "$app" || fail "the app ended with code $?"
if grep -q '^error' "$scratch/log"; then fail "the app logged an error"; fi

start_app --fullscreen
[[ "$left,$top,$width,$height" == 0,0,800,1200 ]] || fail "a full screen window lies at $left,$top, $width by $height"
wait_for "the menu on the full screen" menu_shows
wait_for "the app to quit from the full screen" has_quit
wait "$app" || fail "the app ended with code $?"
