#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests and the scenario scripts.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build" RelWithDebInfo
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
