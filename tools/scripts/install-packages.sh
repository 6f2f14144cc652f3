#!/usr/bin/env bash
# Installs whatever packages.txt lists and this machine lacks. With "ci", the packages marked so as well.
set -euo pipefail
cd "$(dirname "$0")/../.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the counterparts of the packages in packages.txt yourself." >&2
    exit 0
fi

missing=()
while read -r package group; do
    [[ -z $package || (-n $group && $group != "${1:-}") ]] && continue
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    # A package whose triggers wait on another apt run is configured and usable already.
    [[ $status == installed || $status == triggers-* ]] || missing+=("$package")
done < <(sed 's/#.*//' packages.txt; echo)
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "sudo is missing: install these packages as root first." >&2; exit 1; }
    as_root=(sudo)
fi
# Another apt run, such as the system's own updates after a start, may hold the lock for minutes: wait for it
# rather than fail at once.
lock_wait=(-o DPkg::Lock::Timeout=600)
# One unreachable source fails the update, though the rest may hold all that is needed.
"${as_root[@]}" apt-get update -qq "${lock_wait[@]}" || true
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${lock_wait[@]}" --no-install-recommends \
    "${missing[@]}"
