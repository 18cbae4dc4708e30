#!/usr/bin/env bash
# Installs what is missing, builds, writes the stand-in data and starts the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup-deps.sh"
"$root/scripts/build.sh" "$root/build"
exec "$root/build/bin/skyvault" "$@"
