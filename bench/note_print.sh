#!/usr/bin/env bash
# Times the batch print of 100 selected notes on "Senet A4 Üçlü" to PDF, the
# way a script archiving notes runs it: one whole senet-arac process per run.
#   bench/note_print.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(realpath "$1")
runs=${2:-5}
tool=$build/bin/senet-arac
work=$build/note-print
if [[ ! -e $work/FIRMA.FDB ]]; then
    echo bench | "$tool" kurulum "$work" --firma NOTLAR --kullanici BENCH >/dev/null
    "$tool" ornek-veri "$work" --firma NOTLAR --borclu 1 --senet 100 --tahsilat 0 --tohum 1 >/dev/null
    # Sample notes are stored unselected; select all of the debtor's notes.
    company=$(ls "$work"/*.Fdb | head -n 1)
    echo "update SENET_TUTAR set YAZDIR='True'; commit;" |
        isql-fb -q -user SYSDBA "$company" >/dev/null
fi
times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$tool" yazdir "$work" --firma NOTLAR --borclu 1 --komut "Senet A4 Üçlü" --pdf "$work/notlar.pdf" >/dev/null
    end=$(date +%s%N)
    times+=("$(( (end - start) / 1000000 ))")
done
pages=$(pdfinfo "$work/notlar.pdf" | awk '/^Pages:/ {print $2}')
printf '%s\n' "${times[@]}" | sort -n | awk -v runs="$runs" -v pages="$pages" '
    { t[NR] = $1 }
    END { printf "note print, 100 notes on \"Senet A4 Üçlü\" (%d pages): median %d ms, min %d ms, max %d ms over %d runs\n",
                 pages, t[int((NR + 1) / 2)], t[1], t[NR], runs }'
