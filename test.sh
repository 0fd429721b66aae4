#!/usr/bin/env bash
# Sets up, builds and runs the tests. Options go to ctest: -R BigValue runs the tests with that in their name.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

tools/setup.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"
