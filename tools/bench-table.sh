#!/usr/bin/env bash
# Prints the table of docs/performance.md. Run it on an idle machine.
# usage: tools/bench-table.sh [DRIVER OPTIONS...]
set -euo pipefail
drive=$(dirname "$0")/../build/release/brenvale-drive
keys=(step_us_mean step_us_p99 frame_ms_p50 frame_ms_p99 reference_ms draw_calls_max preload_ms load_ms rss_mb)

printf '| game |'
printf ' `%s` |' "${keys[@]}"
printf '\n|---|'
printf -- '--:|%.0s' "${keys[@]}"
printf '\n'
# The drive lists the game that the build makes from new-game.sh's template too; it is no part of the table.
for id in $("$drive" list | grep -vx fresh-game); do
    line=$("$drive" bench "$id" "$@")
    printf '| %s |' "$id"
    for key in "${keys[@]}"; do printf ' %s |' "$(sed -E "s/.*\"$key\":([0-9]+(\.[0-9])?).*/\1/" <<<"$line")"; done
    printf '\n'
done
