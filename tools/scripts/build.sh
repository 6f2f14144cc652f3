#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures build/PRESET if need be, then builds the targets, or everything.
set -euo pipefail
cd "$(dirname "$0")/../.."

preset=${1:?usage: build.sh PRESET [TARGET...]}
shift
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
