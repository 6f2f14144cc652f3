#!/usr/bin/env bash
# lint.sh [FOLDER|FILE...]: runs clang-tidy over the sources named, or over all of them. JOBS limits the cores.
# Build the sanitize preset first: the linter needs its clang commands and its generated headers.
set -euo pipefail
cd "$(dirname "$0")/../.."

find "${@:-.}" \( -name build -o -name '.?*' \) -prune -o -name '*.cpp' -print0 |
    xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" \
        clang-tidy-19 -p build/sanitize --quiet 2>&1 |
    sed '/ warnings\? generated\.$/d'
