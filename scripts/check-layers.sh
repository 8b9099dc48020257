#!/usr/bin/env bash
# Fails on any include against the layer ladder drawn in ARCHITECTURE.md: a folder of src/
# may include its own headers and those of the layers listed for it, all of them below it,
# and the model layers include no Qt.
set -euo pipefail
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../src" && pwd)"

declare -A below=(
    [raster]=""
    [platform]="raster"
    [platform/qt]="platform raster"
    [document]="platform raster"
    [colours]="raster"
    [selection]="document platform raster"
    [canvas]="selection colours document platform raster"
    [widgets]="platform/qt colours document platform raster"
    [canvas/ui]="widgets canvas selection colours document platform/qt platform raster"
    [colours/ui]="widgets colours document platform/qt platform raster"
    [selection/ui]="widgets selection document platform/qt platform raster"
    [document/ui]="canvas/ui selection/ui widgets canvas selection colours document platform/qt
                   platform raster"
    [app/cli]="document platform raster"
    [app]="app/cli document/ui colours/ui canvas/ui selection/ui widgets canvas selection colours document
           platform/qt platform raster"
)
models=" raster platform document colours selection canvas "

faults=0
fault() {
    echo "$1" >&2
    faults=$((faults + 1))
}

while IFS=: read -r file line text; do
    rel="${file#"$src"/}"
    layer="$(dirname "$rel")"
    if [[ ! -v below[$layer] ]]; then
        fault "$rel: the folder $layer is not on the ladder"
        continue
    fi
    if [[ "$text" =~ ^#include\ \"([a-z_/]+)/[a-z_]+\.h\" ]]; then
        target="${BASH_REMATCH[1]}"
        allowed=" $(echo ${below[$layer]}) "
        [[ "$target" == "$layer" || "$allowed" == *" $target "* ]] ||
            fault "$rel:$line: $layer may not include $target"
    elif [[ "$text" =~ ^#include\ \"  ]]; then
        fault "$rel:$line: includes name their folder from src/"
    elif [[ "$text" =~ ^#include\ \<Q && "$models" == *" $layer "* ]]; then
        fault "$rel:$line: the $layer layer includes no Qt"
    fi
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort | xargs grep -Hn '^#include')

if ((faults > 0)); then
    echo "$faults include(s) against the layers" >&2
    exit 1
fi
echo "Every include follows the layers."
