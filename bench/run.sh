#!/usr/bin/env bash
# Runs the kestrel program over the bundled examples and, when present, every model of
# ../shared/data, with 1 and 2 threads; prints one line per run and writes bench/results.tsv.
# Measures only: a failing model is reported with its exit code, never fails the build.
set -u
KESTREL=${1:?usage: bench/run.sh path/to/kestrel [extra generate options]}
shift
EXTRA=("$@")
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DATA=${CORVANE_BENCH_DATA:-$ROOT/../shared/data}
WORK=$(mktemp -d /tmp/corvane-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
OUT="$ROOT/bench/results.tsv"

models=("$ROOT"/inst/extdata/*.dimacs "$ROOT"/inst/extdata/*.uvl)
if [ -d "$DATA/dimacs" ]; then
  for f in "$DATA"/dimacs/*; do
    case "$f" in
      *.gz) gzip -dc "$f" > "$WORK/$(basename "${f%.gz}")"; models+=("$WORK/$(basename "${f%.gz}")") ;;
      *) models+=("$f") ;;
    esac
  done
fi
if [ -d "$DATA/uvl/fmb" ]; then models+=("$DATA"/uvl/fmb/*.uvl); fi

header="model\tthreads\texit\tvariables\tclauses\tqueried\tsolver_calls\tparse\tclassify\tbackbone\tmain_loop\tatomic\tpost_processing\twrite\tchecks\twall_s\tpeak_mb"
printf "$header\n" > "$OUT"
printf "$header\n"
for m in "${models[@]}"; do
  [ -f "$m" ] || continue
  name=$(basename "$m")
  for t in 1 2; do
    dir="$WORK/out-$t"
    rm -rf "$dir"; mkdir -p "$dir"
    start=$(date +%s%N)
    /usr/bin/time -f "%M" -o "$WORK/mem" "$KESTREL" "$m" -o "$dir" -t "$t" -q "${EXTRA[@]}" > /dev/null 2> "$WORK/err"
    code=$?
    end=$(date +%s%N)
    wall=$(printf "%d.%03d" $(( (end - start) / 1000000000 )) $(( (end - start) / 1000000 % 1000 )))
    peak=$(( $(tail -1 "$WORK/mem" 2>/dev/null || echo 0) / 1024 ))
    summary=$(ls "$dir"/*__summary.json 2>/dev/null | head -1)
    line=$(python3 - "$summary" <<'PY'
import json, sys
try:
    s = json.load(open(sys.argv[1]))
except Exception:
    print("\t".join(["-"] * 12)); sys.exit()
i, c, t = s.get("input", {}), s.get("counts", {}), s.get("timings", {})
keys = ["parse", "classify", "backbone", "main_loop", "atomic", "post_processing", "write", "checks"]
vals = [i.get("variables", "-"), i.get("clauses", "-"), c.get("queried_variables", "-"), c.get("solver_calls", "-")]
vals += ["%.3f" % t[k] if k in t else "-" for k in keys]
print("\t".join(str(v) for v in vals))
PY
)
    row="$name\t$t\t$code\t$line\t$wall\t$peak"
    printf "$row\n" >> "$OUT"
    printf "$row\n"
  done
done
echo "Results: $OUT"
