#!/usr/bin/env bash
# Configures and builds: scripts/build.sh [DIR [BUILD_TYPE [extra cmake options...]]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
type="${2:-RelWithDebInfo}"
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${@:3}" >/dev/null
cmake --build "$dir"
