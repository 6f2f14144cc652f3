#!/usr/bin/env bash
# new-game.sh ID [SOURCE_TREE]: makes games/ID from the template in tools/new-game/template, a small game that
# builds, plays a whole match with its bot and passes its test, and adds ID to games/catalogue.txt. The tree is
# this repository unless another is given. See docs/adding-a-game.md.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
id=${1:?usage: new-game.sh ID [SOURCE_TREE]}
root=${2:-$here}
template=$here/tools/new-game/template

fail() {
    echo "new-game.sh: $1" >&2
    exit 1
}

[[ $id =~ ^[a-z][a-z0-9]*(-[a-z0-9]+)*$ ]] || fail "\"$id\" is not an id: lower case words joined by dashes"
folder=$root/games/$id
catalogue=$root/games/catalogue.txt
[[ -e $folder ]] && fail "games/$id is there already"
[[ -f $catalogue ]] && grep -qx -- "$id" "$catalogue" && fail "games/catalogue.txt lists $id already"

# air-hockey gives the namespace air_hockey, the class names ...AirHockey and the title "Air hockey".
name=${id//-/_}
class=$(sed -E 's/(^|-)([a-z])/\U\2/g' <<<"$id")
title=$(sed -E 's/-/ /g; s/^./\U&/' <<<"$id")

mkdir -p "$folder"
(cd "$template" && find . -type f) | while read -r file; do
    target=$folder/${file//SampleGame/$class}
    mkdir -p "$(dirname "$target")"
    sed -e "s/sample-game/$id/g" -e "s/sample_game/$name/g" -e "s/SampleGame/$class/g" -e "s/Sample game/$title/g" \
        "$template/$file" >"$target"
done

# A longer name than the template's may push a line past the column limit.
if command -v clang-format-19 >/dev/null; then
    find "$folder" \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 clang-format-19 -i --style="file:$here/.clang-format"
fi

[[ ! -s $catalogue || -z $(tail -c 1 "$catalogue") ]] || echo >>"$catalogue"
echo "$id" >>"$catalogue"

echo "Made games/$id and added it to games/catalogue.txt. Build and play it alone:"
echo "  cmake --preset release -DBRENVALE_GAMES=$id"
echo "  ninja -C build/release brenvale brenvale-drive games_${name}_test"
echo "  build/release/brenvale-drive match $id --sheet /tmp/$id.png"
