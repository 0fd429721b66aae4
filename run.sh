#!/usr/bin/env bash
# Sets up, builds and opens the game. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

"$root/tools/setup.sh" release twinforge playtest packages
exec "$root/build/release/bin/twinforge" "$@"
