#!/usr/bin/env bash
# Builds Senet and starts it. On first use it creates a demo installation
# (a company "DEMO" with sample debtors and a user "DEMO" whose login is
# remembered) and points the program's settings at it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
build=${SENET_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target senet senet-arac -j"$(nproc)"

bin=$build/bin
demo=$(realpath -m "$bin/Demo")
if [[ ! -e $demo ]]; then
    "$bin/senet-arac" demo "$demo"
fi
exec "$bin/senet"
