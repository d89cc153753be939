#!/usr/bin/env bash
# When the game cannot run, it says why in one line and ends with a status other than 0.
#   refusals.sh GAME ASSETS
set -u
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$1" "$scratch/brix"
cp -r "$2" "$scratch/assets"
export XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none
status=0

# refuses WORDS COMMAND...
refuses() {
    local words=$1 said
    shift
    if said=$(timeout 30 "$@" 2>&1) || [[ $said != *"$words"* || $said == *$'\n'* ]]; then
        echo "expected one line with '$words' from '$*', got: $said"
        status=1
    fi
}

game=("$scratch/brix" --offline)
refuses --fast "${game[@]}" --fast
refuses "data folder" "${game[@]}" --data-dir /dev/null/saves
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${game[@]}"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "${game[@]}"
for asset in art/logo/logo.svg art/logo/app.svg shaders/shadow.vert settings.json; do
    rm "$scratch/assets/$asset"
    refuses "$asset" "${game[@]}"
done
exit $status
