#!/usr/bin/env bash
# demo.sh [ARGUMENT...]: runs the built game against the stand-in server, as a player of long standing, so that
# the promotion and the rating prompt are due. The data folder is a temporary one.
set -euo pipefail
build=$(dirname "$(readlink -f "$0")")/../../build/release

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo '{"accensioni": 20, "ValutaApp_accensioni": 20, "ValutaApp_dataPrimoAccesso": "0"}' >"$data/preferences.json"
BRENVALE_DATA_DIR=$data "$build/stand-in-server" "$build/brenvale" "$@"
