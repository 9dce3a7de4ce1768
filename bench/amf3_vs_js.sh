#!/usr/bin/env bash
# This program's save decoder against amf3-ts@1.1.0 (an independent AMF3 codec for node) on the same
# bytes: the main save record, a megabyte each of numbers, of long texts and of small objects with
# repeated member names, and a few megabytes shaped like saves.
#
#   bench/amf3_vs_js.sh [BUILD_DIR]     (default build-rel; build it with scripts/build.sh build-rel Release)
#
# Decoding: ours through the library (bin/amf3_files, no JSON), theirs in one node process after a
# warm-up; each the median of many runs. Then the whole job of turning the save-shaped file into JSON,
# process against process: `quorvane-save to-json` and node with amf3-ts and JSON.stringify, the median
# of five runs each. amf3-ts is installed with npm into BUILD_DIR/bench-js when it is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-rel}" && pwd)"
for tool in amf3_files quorvane-save; do
    [ -x "$build/bin/$tool" ] || { echo "no $build/bin/$tool: build first (scripts/build.sh $build Release)" >&2; exit 1; }
done
missing=()
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get install -y "${missing[@]}" >/dev/null
fi

js="$build/bench-js"
if [ ! -f "$js/node_modules/amf3-ts/package.json" ]; then
    mkdir -p "$js"
    npm install --silent --no-audit --no-fund --prefix "$js" amf3-ts@1.1.0 >/dev/null
fi
files="$js/files"
"$build/bin/amf3_files" write "$files"

shapes=(record numbers texts objects saves)
paths=()
for s in "${shapes[@]}"; do paths+=("$files/$s.amf3"); done
mapfile -t ours < <("$build/bin/amf3_files" time "${paths[@]}" | awk '{print $2}')
mapfile -t theirs < <(node "$root/bench/amf3_ts_decode.js" "$js" time "${paths[@]}" | awk '{print $2}')

echo "decoding, median microseconds (amf3-ts / ours):"
printf "  %-8s %10s %12s %10s %8s\n" shape bytes ours amf3-ts ratio
for i in "${!shapes[@]}"; do
    size=$(stat -c %s "${paths[$i]}")
    printf "  %-8s %10d %12.1f %10.1f %7.1fx\n" "${shapes[$i]}" "$size" "${ours[$i]}" "${theirs[$i]}" \
        "$(awk -v a="${theirs[$i]}" -v b="${ours[$i]}" 'BEGIN { print a / b }')"
done

# Milliseconds of one whole run of a command, its output thrown away; the median of five.
run_ms() {
    local runs=()
    for _ in 1 2 3 4 5; do
        local t0 t1
        t0=$(date +%s%N)
        "$@" >/dev/null
        t1=$(date +%s%N)
        runs+=($(((t1 - t0) / 1000)))
    done
    printf "%s\n" "${runs[@]}" | sort -n | awk 'NR == 3 { printf "%.1f", $1 / 1000 }'
}
save="$files/saves.amf3"
ours_json=$(run_ms "$build/bin/quorvane-save" to-json "$save")
theirs_json=$(run_ms node "$root/bench/amf3_ts_decode.js" "$js" json "$save")
echo "save-shaped file to JSON, whole process, median ms of five ($(stat -c %s "$save") bytes):"
printf "  quorvane-save to-json %8.1f\n  amf3-ts in node       %8.1f\n  ratio                 %7.1fx\n" \
    "$ours_json" "$theirs_json" "$(awk -v a="$theirs_json" -v b="$ours_json" 'BEGIN { print a / b }')"
