#!/usr/bin/env bash
# cross-armhf.sh [--no-tests] [--seeds "N..."] [--games "ID..."] [CTEST-ARGUMENT...]
# Builds the release preset for 32-bit ARM in build/armhf with Debian's armhf cross compiler, runs the tests under
# qemu-user (the arguments go to ctest: try -R engine), then plays matches on both processors and compares each
# one's score and hash. CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL limit the cores.
# The libraries are Debian's armhf packages, fetched and unpacked into build/armhf/sysroot: nothing is installed
# for armhf on this machine. The content is baked by the baker of build/release, a program of this machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
cross=$root/build/armhf
sysroot=$cross/sysroot

# What the game and its tests link or load on the target: the libraries of packages.txt, without the baker's.
sysroot_packages=(
    libc6-dev libstdc++-12-dev
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev libpng-dev
    libbox2d-dev libbullet-dev nlohmann-json3-dev
    libcurl4-openssl-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
    libcpp-httplib-dev libssl-dev
    libgtest-dev libgmock-dev
)

# Tests that fail under emulation only for want of speed, each with the reason: the programs run right under
# qemu, but tens of times slower than here.
emulation_skips=(
    # Under qemu the real program shows its loading cover for minutes, logging nothing amiss, before its menu
    # comes up in the window; the test waits a minute for each step.
    'Window\.ClicksIntoAMatchAndLeaves'
    # It plays paint's match twice, and one takes some twenty minutes under qemu, so the two outlast the time
    # that a test is given. The matches at the end play it once and compare it with this machine's.
    'EveryGame\.ABotMatchAgainstTheComputerEndsAndRepeatsExactly/paint$'
)

run_tests=1
seeds=(1)
games=()
while (($# > 0)); do
    case $1 in
        --no-tests) run_tests=0 ;;
        --seeds) read -ra seeds <<<"${2:?--seeds needs a list}" && shift ;;
        --games) read -ra games <<<"${2:?--games needs a list}" && shift ;;
        *) break ;;
    esac
    shift
done

step() { printf '\n== %s (at %d s)\n' "$1" "$SECONDS"; }

# Fetches the packages and all that they depend on with a private package state, in which nothing is installed
# and armhf is the only architecture, and unpacks them. The sources and settings are the machine's own.
make_sysroot() {
    local state=$cross/apt wanted="${sysroot_packages[*]}"
    [[ -f $sysroot/.packages && $(<"$sysroot/.packages") == "$wanted" ]] && return
    rm -rf "$sysroot" "$state"
    mkdir -p "$state/lists/partial" "$state/archives/partial" "$state/cache" "$sysroot"
    : >"$state/status"
    local apt=(apt-get -q -o APT::Architecture=armhf -o APT::Architectures::=armhf
        -o Dir::State="$state" -o Dir::State::lists="$state/lists" -o Dir::State::status="$state/status"
        -o Dir::Cache="$state/cache" -o Dir::Cache::archives="$state/archives")
    # One unreachable source fails the update, though the rest may hold all that is needed.
    "${apt[@]}" update || true
    "${apt[@]}" install --download-only --yes --no-install-recommends "${sysroot_packages[@]}"
    local deb
    for deb in "$state"/archives/*.deb; do
        dpkg-deb --extract "$deb" "$sysroot"
    done
    # An absolute link would lead out of the sysroot, to this machine's own files.
    local link target
    while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -ms --relative-to="$(dirname "$link")" "$sysroot$target")" "$link"
    done < <(find "$sysroot" -type l -lname '/*' -print0)
    rm -rf "$state/archives"
    echo "$wanted" >"$sysroot/.packages"
}

# Prints the score and hash of one match, of the words that run the driver, or "no result".
match() {
    local result
    result=$("$@" 2>/dev/null) || true
    if [[ $result =~ \"score\":(\[[^]]*\]).*\"hash\":\"([0-9a-f]+)\" ]]; then
        echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    else
        echo "no result"
    fi
}

step "Packages"
tools/scripts/install-packages.sh armhf

step "This machine's baker and driver"
tools/scripts/build.sh release baker brenvale-drive

step "The armhf sysroot"
make_sysroot
du -sh "$sysroot"

step "The armhf build"
[[ -f $cross/build.ninja ]] || cmake --preset armhf -DBRENVALE_HOST_BAKER="$root/build/release/baker"
cmake --build "$cross"

failed=0
if ((run_tests)); then
    step "The tests, under qemu-arm"
    skips=$(IFS='|' && echo "${emulation_skips[*]}")
    ctest --preset armhf -E "$skips" "$@" || failed=1
fi

step "Matches on both processors"
host=("$root/build/release/brenvale-drive")
# As the tests run: see cmake/ArmhfToolchain.cmake.
target=(env GALLIUM_DRIVER=softpipe qemu-arm -L "$sysroot" "$cross/brenvale-drive")
((${#games[@]} > 0)) || mapfile -t games < <("${host[@]}" list)
same=0
differ=0
for game in "${games[@]}"; do
    for seed in "${seeds[@]}"; do
        here=$(match "${host[@]}" match "$game" --seed "$seed")
        there=$(match "${target[@]}" match "$game" --seed "$seed")
        if [[ $here == "$there" && $here != "no result" ]]; then
            ((++same))
            printf '%-20s seed %-4s same     %s\n' "$game" "$seed" "$here"
        else
            ((++differ))
            printf '%-20s seed %-4s DIFFERS  x86-64: %s  armhf: %s\n' "$game" "$seed" "$here" "$there"
        fi
    done
done
echo "$same matches the same, $differ different"
((differ == 0)) || failed=1

step "Done"
exit $failed
