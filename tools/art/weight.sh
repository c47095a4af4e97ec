#!/usr/bin/env bash
# The weight of the art as a browser would fetch it: each image's size on disk
# and gzipped (gzip -9n, as a web server would send it), and the total of the
# images the first screens draw. Those are the images the scenes and templates
# name (boot, menu with its help, level selection, play with its completion
# panel) and those the code names: the pieces' colours ("cube_" followed by a
# number) and the ad placeholders. The browser's whole first load must stay
# under 256 KB gzipped, of which the images are given 105 KB.
#   tools/art/weight.sh [ASSETS_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
assets="${1:-$root/assets}"
budget=$((105 * 1000))

# Resource paths the first screens may draw, one a line; a path ending in "_"
# stands for that prefix followed by a number.
named_paths() {
    grep -rhoE 'path=[A-Za-z0-9_/]+' "$assets" --include='*.scene' --include='*.tpl' |
        sed 's/^path=//'
    grep -rhoE '"(Ads|Level|Menu|Play|SpriteCubes|Ui)/[A-Za-z0-9_/]+"' "$root/src" | tr -d '"'
}
mapfile -t paths < <(named_paths | sort -u)

drawn_first() {
    local image="${1%.png}" path
    for path in "${paths[@]}"; do
        [ "$image" = "$path" ] && return 0
        [[ "$path" == *_ && "$image" =~ ^${path}[0-9]+$ ]] && return 0
    done
    return 1
}

raw_total=0 gzip_total=0 count=0 others=()
printf '%8s %8s  %s\n' raw gzip image
while read -r file; do
    image="${file#"$assets"/}"
    raw=$(stat -c %s "$file")
    gzipped=$(gzip -9n -c "$file" | wc -c)
    printf '%8d %8d  %s\n' "$raw" "$gzipped" "$image"
    if drawn_first "$image"; then
        raw_total=$((raw_total + raw)) gzip_total=$((gzip_total + gzipped)) count=$((count + 1))
    else
        others+=("$image")
    fi
done < <(find "$assets" -name '*.png' | sort)
printf '%8d %8d  the %d images the first screens draw (budget %d gzipped)\n' \
    "$raw_total" "$gzip_total" "$count" "$budget"
[ ${#others[@]} -eq 0 ] || echo "not drawn by the first screens: ${others[*]}"
[ "$gzip_total" -le "$budget" ] || { echo "over budget by $((gzip_total - budget)) bytes"; exit 1; }
