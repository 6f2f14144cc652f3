#!/usr/bin/env bash
# lint.sh [FOLDER|FILE...]: runs clang-tidy over the sources that the sanitize build compiles, or over those of
# them below the paths named, in parallel, and fails on any finding. JOBS limits the cores.
# Build the sanitize preset first: the linter needs its clang commands and its generated headers.
set -euo pipefail
cd "$(dirname "$0")/../.."
commands=build/sanitize/compile_commands.json
if [[ ! -f $commands ]]; then
    echo "lint.sh: no $commands; run tools/scripts/build.sh sanitize first" >&2
    exit 2
fi

# Our own sources, each once. Of what the build writes, only the game that new-game.sh makes: it is the
# template's code.
sources() {
    python3 - "$PWD" "$commands" "$@" <<'PYTHON'
import json, os, sys
root, commands, wanted = sys.argv[1], sys.argv[2], [os.path.abspath(p) for p in sys.argv[3:]]
build = os.path.join(root, "build") + os.sep
seen = set()
for entry in json.load(open(commands)):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path in seen or not path.startswith(root + os.sep):
        continue
    if path.startswith(build) and "/fresh-game/games/" not in path:
        continue
    if wanted and not any(path == w or path.startswith(w + os.sep) for w in wanted):
        continue
    seen.add(path)
    print(path, end="\0")
PYTHON
}

list=$(mktemp)
trap 'rm -f "$list"' EXIT
sources "$@" >"$list"
if [[ ! -s $list ]]; then
    echo "lint.sh: the sanitize build compiles nothing below ${*:-.}" >&2
    exit 2
fi
# Each file's findings come out in one piece, and any of them fails the run.
lint_one() {
    local out
    out=$(clang-tidy-19 -p build/sanitize --quiet "$1" 2>&1) && return 0
    sed '/ warnings\? generated\.$/d' <<<"$out"
    return 1
}
export -f lint_one
if ! xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'lint_one "$0"' <"$list"; then
    echo "lint.sh: clang-tidy has findings" >&2
    exit 1
fi
