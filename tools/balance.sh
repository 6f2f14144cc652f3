#!/usr/bin/env bash
# Plays a game's bot against each level and against another bot, and sums the matches up.
# usage: tools/balance.sh ID [SEEDS [DRIVER OPTIONS...]]
set -euo pipefail
id=${1:?usage: tools/balance.sh ID [SEEDS [DRIVER OPTIONS...]]}
seeds=${2:-20}
shift $(($# < 2 ? $# : 2))
drive=$(dirname "$0")/../build/release/brenvale-drive

for blue in easy medium hard bot; do
    results=$(for seed in $(seq "$seeds"); do "$drive" match "$id" --blue "$blue" --seed "$seed" "$@" || true; done)
    count() { grep -c "$1" <<<"$results" || true; }
    median=$(grep -o '"seconds":[0-9]*' <<<"$results" | cut -d: -f2 | sort -n | sed -n "$(((seeds + 1) / 2))p")
    red=$(count '"winner":"red"')
    blue_wins=$(count '"winner":"blue"')
    printf '%s against %-6s  red %2d  blue %2d  unfinished %d  with errors or warnings %d  median %s s\n' \
        "$id" "$blue" "$red" "$blue_wins" $((seeds - red - blue_wins)) \
        $((seeds - $(count '"errors":0,"warnings":0'))) "$median"
done
