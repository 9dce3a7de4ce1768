#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its window.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build" RelWithDebInfo
exec "$root/build/bin/quorvane" --content "$root/content" "$@"
