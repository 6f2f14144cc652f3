#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Arguments go to ctest: try -R Audio (ctest matches case).
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/scripts/install-packages.sh"
"$root/tools/scripts/build.sh" release
exec ctest --test-dir "$root/build/release" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
