#!/usr/bin/env bash
# Formats every C++ source in place. With --check it changes nothing, and fails if a file needs formatting.
set -euo pipefail
cd "$(dirname "$0")/../.."

mode=(-i)
[[ ${1:-} == --check ]] && mode=(--dry-run --Werror)
find . \( -name build -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format-19 "${mode[@]}"
