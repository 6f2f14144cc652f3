#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/scripts/install-packages.sh"
"$root/tools/scripts/build.sh" release brenvale
exec "$root/build/release/brenvale" "$@"
