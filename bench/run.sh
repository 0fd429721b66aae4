#!/usr/bin/env bash
# Builds the benchmarks and prints their table; it takes some five minutes and wants a quiet machine. They run on a
# display of their own with Mesa's software driver, so that the figures of two machines compare.
# Usage: bench/run.sh [launch|tour|logic|draw|window|pacing]...
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

tools/setup.sh release bench
(($# > 0)) || set -- launch tour logic draw window pacing
export LIBGL_ALWAYS_SOFTWARE=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
echo "$(nproc) processors, load $(cut -d' ' -f1 /proc/loadavg)"
for name; do
    log=build/release/${name}_bench.log
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -noreset" \
        sh -c 'exec "$0" 2>"$1"' "build/release/bin/${name}_bench" "$log" || { tail "$log" >&2 && exit 1; }
done
