#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the given files and folders: src and tools by default.
# Usage: [JOBS=N] tools/lint.sh [PATH...]
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")
(($# > 0)) || set -- "$root/src" "$root/tools"

if ! command -v clang-tidy >/dev/null; then
    echo "clang-tidy is not installed; on Debian: apt-get install clang-tidy" >&2
    exit 1
fi

# Clang cannot read GCC's precompiled headers, so it gets compile commands of its own. Nothing is built there.
cmake -S "$root" --preset dev -B "$root/build/lint" -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON --log-level=ERROR >/dev/null

find "$@" -name '*.cpp' -print0 |
    xargs -0 -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p "$root/build/lint" --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error --extra-arg=-fno-caret-diagnostics
