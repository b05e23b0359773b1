#!/usr/bin/env bash
# Sets up, builds and starts the studio with the plug-in on the bundled sample content.
# Extra arguments go to the studio (see: scripts/run-studio.sh --help). Without a display the
# studio runs offscreen by itself and prints where its screenshot went.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target tarnwick tarnwick-studio
exec build/bin/tarnwick-studio "$@"
