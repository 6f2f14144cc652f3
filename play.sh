#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
# With --demo first, it runs against a stand-in for a publisher's server: see docs/publisher.md.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/scripts/install-packages.sh"
if [[ ${1:-} == --demo ]]; then
    "$root/tools/scripts/build.sh" release brenvale stand-in-server
    exec "$root/tools/scripts/demo.sh" "${@:2}"
fi
"$root/tools/scripts/build.sh" release brenvale
exec "$root/build/release/brenvale" "$@"
