#!/usr/bin/env bash
# Renders the drawings in host/art/ to the image files that are committed. Run it after changing a drawing.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh librsvg2-bin imagemagick

# render SHEET FOLDER: each group with an id becomes FOLDER/<id>.png.
render() {
    sed -n 's/^ *<g id="\([^"]*\)".*/\1/p' "$1" | while read -r id; do
        rsvg-convert --export-id "$id" --output "$2/$id.png" "$1"
    done
}

render host/art/controls.svg Trellis/res
render host/art/host.svg host/res
convert host/res/windowIcon.png -define icon:auto-resize=48,32,16 host/Resources/windowIcon.ico
rm host/res/windowIcon.png
