#!/usr/bin/env bash
# Holds the driver to the words, keys and exit codes of docs/driver.md.
# usage: driver-test.sh BUILD_FOLDER [EMULATOR...]
set -uo pipefail
drive=("${@:2}" "$1/brenvale-drive")
unset BRENVALE_PUBLISHER
game=$("${drive[@]}" list | head -n 1)
failed=0

# expect CODE PATTERN WORD...: all that the driver prints is one line that matches.
expect() {
    local code=$1 pattern=$2 output status
    shift 2
    output=$("${drive[@]}" "$@" 2>&1)
    status=$?
    [[ $status == "$code" && $output == $pattern && $output != *$'\n'* ]] && return
    echo "brenvale-drive $*: exit code $status, and: $output" >&2
    failed=1
}

expect 0 '{"id":*,"winner":null,"score":*,"seconds":*,"errors":0,"warnings":0,"sounds":*,"hash":*}' \
    match "$game" --limit 1 --seed 4000000000
expect 0 '{"matches":1,"errors":0,"stuck":0,"nodes":*,"rss_mb":*}' soak --matches 1
expect 0 '{"screen":"match","score":*,"tally":*,"errors":0,"texts":*"text":*"x":*"y":*}' \
    script - <<<"launch $game two"$'\nstate'

expect 2 '*"no-such-game"*' match no-such-game
expect 2 '*--colour*' match "$game" --colour red
expect 2 '*--fps*from 10 to 1000' match "$game" --fps 0
expect 2 '*line 2*"jump"*' script - <<<$'wait 0\njump'
expect 2 '*cannot read*' script /
exit $failed
