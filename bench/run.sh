#!/usr/bin/env bash
# Builds the benchmarks, creates the large sample company once (100 000
# debtors, 1 000 000 notes, 250 000 collections) and runs them.
#   bench/run.sh [DATA_FOLDER]      (default: build-bench/data)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
build=${SENET_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target senet-arac bench_datasets -j"$(nproc)"

data=$(realpath -m "${1:-$build/data}")
if [[ ! -e $data/FIRMA.FDB ]]; then
    echo "Creating the sample company in $data (takes a few minutes)"
    echo bench | "$build/bin/senet-arac" kurulum "$data" --firma BENCH --kullanici BENCH
    /usr/bin/time -f "sample data: %e s wall, %M KB peak" \
        "$build/bin/senet-arac" ornek-veri "$data" --firma BENCH \
            --borclu 100000 --senet 1000000 --tahsilat 250000 --tohum 1
fi
# The company database is the one beside the registry (DATA_YOL + ".Fdb").
company=$(ls "$data"/*.Fdb | head -n 1)
/usr/bin/time -f "bench_datasets: %e s wall, %M KB peak resident" \
    "$build/bench/bench_datasets" "$company" --tekrar 5
