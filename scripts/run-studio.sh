#!/usr/bin/env bash
# Sets up, builds and starts the studio with the plug-in on the bundled sample content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/bin/tarnwick-studio ]; then
  exec build/bin/tarnwick-studio "$@"
fi
echo "The studio is not built yet; the build finished." >&2
