#!/usr/bin/env bash
# Holds the build to refusing, with one line, a catalogue that would lose or confuse a game.
# usage: catalogue-test.sh
set -uo pipefail
check=$(dirname "$0")/../../cmake/CheckCatalogue.cmake
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/games/pool" "$scratch/games/chess" "$scratch/games/half-made"
touch "$scratch/games/pool/"{tree,entry}.cpp "$scratch/games/chess/"{tree,entry}.cpp "$scratch/games/half-made/tree.cpp"
failed=0

# expect LINES PATTERN: the check of a catalogue of those lines fails with a message that matches, or passes
# when the pattern is empty.
expect() {
    printf '%b' "$1" >"$scratch/catalogue.txt"
    local output status
    output=$(cmake -DROOT="$scratch" -DCATALOGUE="$scratch/catalogue.txt" -P "$check" 2>&1)
    status=$?
    output=$(tr -s "[:space:]" " " <<<"$output")
    if [[ -z $2 ]]; then
        ((status == 0)) && return
    elif ((status != 0)) && [[ $output == *"$2"* ]]; then
        return
    fi
    echo "catalogue \"$1\": exit code $status, and: $output" >&2
    failed=1
}

expect 'pool\nchess\n' ''
expect 'pool\nchess\npool\n' 'lists pool twice'
expect 'pool\ngolf\n' 'lists golf, but there is no folder games/golf'
expect 'pool\nhalf-made\n' 'games/half-made has no tree.cpp and entry.cpp'
expect 'pool\n\nchess\n' 'has an empty line'
expect 'pool\nAir_Hockey\n' '"Air_Hockey": an id is'
exit $failed
