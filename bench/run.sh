#!/usr/bin/env bash
# Builds the benchmarks, creates the large sample company once (100 000
# debtors, 1 000 000 notes, 250 000 collections) and runs them. The window
# benchmarks leave the company as they found it.
#   bench/run.sh [DATA_FOLDER]      (default: build-bench/data)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
build=${SENET_BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target senet-arac bench_datasets bench_mainwindow bench_notes bench_login bench_due_window bench_instalments bench_report_engine \
    bench_report_preview bench_template_reader bench_backup bench_reports bench_add_company bench_numbering_desks -j"$(nproc)"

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
# The window benchmarks need no display.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
/usr/bin/time -f "bench_mainwindow: %e s wall, %M KB peak resident" \
    "$build/bench/bench_mainwindow" "$company"
"$build/bench/bench_notes" "$company" --tekrar 30
echo bench | "$build/bench/bench_login" "$data" --firma BENCH --kullanici BENCH --tekrar 5
"$build/bench/bench_due_window" "$company" --tekrar 5
"$build/bench/bench_instalments" "$company" --tekrar 5
"$build/bench/bench_report_engine" --tekrar 5
"$build/bench/bench_report_preview" --tekrar 5
/usr/bin/time -f "bench_reports: %e s wall, %M KB peak resident" \
    "$build/bench/bench_reports" "$company" --tekrar 1
"$build/bench/bench_template_reader" --tekrar 5
"$build/bench/bench_spreadsheet_export" --tekrar 3
bench/note_print.sh "$build" 5
# The backup benchmark backs up and restores beside its file: a copy, removed after.
backup_copy=$(mktemp -d)
cp "$company" "$backup_copy/company.fdb"
"$build/bench/bench_backup" "$backup_copy/company.fdb" --tekrar 3
rm -rf "$backup_copy"
"$build/bench/bench_add_company" --tekrar 20
# Four desks numbering notes at once through a private server of its own.
"$build/bench/bench_numbering_desks" --sure 60 --masa 4
