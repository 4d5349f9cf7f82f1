#!/usr/bin/env bash
# Runs the kestrel program over the bundled examples and, when present, every model of
# ../shared/data, with 1 and 2 threads; prints one line per run and writes bench/results.tsv.
# With a reference checker (ORACLE=path/to/oracle) it also runs that on every DIMACS model with
# 2 threads and ends with the side-by-side table, also in bench/side_by_side.tsv: our time
# against the reference in the same run, their ratio, the candidates our main loop sent to the
# solver, the size of the minimal form (skeleton arcs + primitive conflicts) and both peaks.
# BENCH_GEN="2000 4000" adds formulas of that many features made by gen_fm.py (next to the
# reference), one per seed of BENCH_SEEDS (default "1 2"). BENCH_TIMEOUT (seconds, default
# 1200) ends a run that takes longer. BENCH_CHAINS="5500" adds the huge-output formula of
# bench/gen_chains.py of that length (2 x 5500 options, 60.5 million relations): the results table
# gives its write and check times and peak memory; it has no reference run, since the reference
# would print every relation; BENCH_CHAINS_FREE=20000 adds that many options outside the chains, as
# many vertices as a large model has. BENCH_MODELS (an extended regular expression) keeps only the
# models whose file name matches, e.g. BENCH_MODELS='^(fiasco|gen-fm)'. BENCH_THREAD_TURNS=3 runs
# every model whose main loop took over 5 s on one thread that many more times with 1 and 2
# threads in turns and writes bench/threads.tsv: the fastest main loop of each and their ratio,
# as one pair of runs on a shared machine can be 10-20 % off. Measures only: a failing model is
# reported with its exit code, never fails the build.
set -u
KESTREL=${1:?usage: bench/run.sh path/to/kestrel [extra generate options]}
shift
EXTRA=("$@")
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DATA=${CORVANE_BENCH_DATA:-$ROOT/../shared/data}
ORACLE=${ORACLE:-}
TIMEOUT=${BENCH_TIMEOUT:-1200}
WORK=$(mktemp -d /tmp/corvane-bench.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
OUT="$ROOT/bench/results.tsv"
SIDE="$ROOT/bench/side_by_side.tsv"
THREADS="$ROOT/bench/threads.tsv"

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
if [ -n "${BENCH_GEN:-}" ] && [ -n "$ORACLE" ]; then
  for size in $BENCH_GEN; do
    for seed in ${BENCH_SEEDS:-1 2}; do
      f="$WORK/gen-fm-$size-s$seed.dimacs"
      python3 "$(dirname "$ORACLE")/gen_fm.py" --features "$size" --seed "$seed" --out "$f" > /dev/null &&
        models+=("$f")
    done
  done
fi

for length in ${BENCH_CHAINS:-}; do
  f="$WORK/chains-$length.dimacs"
  python3 "$ROOT/bench/gen_chains.py" --length "$length" --free "${BENCH_CHAINS_FREE:-0}" --out "$f" &&
    models+=("$f")
done

# Seconds and peak megabytes of one timed command: "wall peak exit", timed around the command
# alone (see bench/timed.py).
timed() {
  python3 "$ROOT/bench/timed.py" "$TIMEOUT" "$WORK/stdout" "$WORK/err" "$@"
}

# The commands of the arrays named, in turn, and for runs under a second up to five times each,
# keeping each one's fastest: there, process start and the machine's noise would decide the
# ratio. Taking turns, a burst of noise on this shared machine hits the repeats of every command
# instead of one's. Prints "wall peak exit" for each command, on one line.
timed_turns() {
  local -a best peak code
  local i round wall p c
  for round in 1 2 3 4 5; do
    for ((i = 1; i <= $#; i++)); do
      local -n command=${!i}
      read -r wall p c < <(timed "${command[@]}")
      if [ "$round" = 1 ]; then
        best[i]=$wall; peak[i]=$p; code[i]=$c
      else
        code[i]=$c
        [ "$c" = 0 ] || break 2
        best[i]=$(python3 -c "import sys; print(min(sys.argv[1:], key=float))" "${best[i]}" "$wall")
        [ "$p" -gt "${peak[i]}" ] && peak[i]=$p
      fi
    done
    for ((i = 1; i <= $#; i++)); do
      [ "${code[i]}" = 0 ] && python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) < 1 else 1)" "${best[i]}" ||
        break 2
    done
  done
  for ((i = 1; i <= $#; i++)); do printf "%s %d %d " "${best[i]}" "${peak[i]}" "${code[i]}"; done
}

header="model\tthreads\texit\tvariables\tclauses\tqueried\tsolver_calls\tcandidates_to_solver\tminimal_form\tparse\tclassify\tbackbone\tmain_loop\tatomic\tpost_processing\twrite\tchecks\twall_s\tpeak_mb"
printf "$header\n" > "$OUT"
printf "$header\n"
side="model\tvariables\treference_s\tkestrel_s\tratio\tcandidates_to_solver\tminimal_form\treference_mb\tkestrel_mb"
printf "$side\n" > "$SIDE"
printf "model\tone_thread_s\ttwo_threads_s\tspeed_up\tone_thread_runs\ttwo_threads_runs\n" > "$THREADS"

# Main-loop seconds of a summary.
main_loop() {
  python3 -c "import json, sys; print(json.load(open(sys.argv[1]))['timings']['main_loop'])" "$1" 2>/dev/null || echo -
}
for m in "${models[@]}"; do
  [ -f "$m" ] || continue
  name=$(basename "$m")
  [ -z "${BENCH_MODELS:-}" ] || [[ "$name" =~ $BENCH_MODELS ]] || continue
  compare=false
  [ -n "$ORACLE" ] && [[ "$name" != *.uvl ]] && [[ "$name" != chains-* ]] && compare=true
  reference=("$ORACLE" --threads 2 "$m")
  for t in 1 2; do
    dir="$WORK/out-$t"
    rm -rf "$dir"; mkdir -p "$dir"
    ours=("$KESTREL" "$m" -o "$dir" -t "$t" -q "${EXTRA[@]}")
    if [ "$t" = 2 ] && $compare; then
      read -r wall peak code ref_wall ref_peak ref_code < <(timed_turns ours reference)
    else
      read -r wall peak code < <(timed_turns ours)
    fi
    summary=$(ls "$dir"/*__summary.json 2>/dev/null | head -1)
    line=$(python3 - "$summary" <<'PY'
import json, sys
try:
    s = json.load(open(sys.argv[1]))
except Exception:
    print("\t".join(["-"] * 14)); sys.exit()
i, c, t, g = s.get("input", {}), s.get("counts", {}), s.get("timings", {}), s.get("mig", {})
keys = ["parse", "classify", "backbone", "main_loop", "atomic", "post_processing", "write", "checks"]
minimal = c["skeleton_arcs"] + c["primitive_conflicts"] if "skeleton_arcs" in c else "-"
vals = [i.get("variables", "-"), i.get("clauses", "-"), c.get("queried_variables", "-"), c.get("solver_calls", "-"),
        g.get("candidates_to_solver", "-"), minimal]
vals += ["%.3f" % t[k] if k in t else "-" for k in keys]
print("\t".join(str(v) for v in vals))
PY
)
    row="$name\t$t\t$code\t$line\t$wall\t$peak"
    printf "$row\n" >> "$OUT"
    printf "$row\n"
    if [ "$t" = 2 ]; then ours_wall=$wall; ours_peak=$peak; ours_code=$code; ours_line=$line; fi
    runs[t]=$(main_loop "$summary")
  done
  if [ "${BENCH_THREAD_TURNS:-0}" -gt 0 ] &&
     python3 -c "import sys; sys.exit(0 if float(sys.argv[1]) > 5 else 1)" "${runs[1]}" 2>/dev/null; then
    for ((turn = 0; turn < BENCH_THREAD_TURNS; turn++)); do
      for t in 1 2; do
        dir="$WORK/turn-$t"
        rm -rf "$dir"; mkdir -p "$dir"
        timeout "$TIMEOUT" "$KESTREL" "$m" -o "$dir" -t "$t" -q "${EXTRA[@]}" >/dev/null 2>&1
        runs[t]="${runs[t]} $(main_loop "$(ls "$dir"/*__summary.json 2>/dev/null | head -1)")"
      done
    done
    python3 - "$name" "${runs[1]}" "${runs[2]}" >> "$THREADS" <<'PY'
import sys
name, one, two = sys.argv[1], sys.argv[2].split(), sys.argv[3].split()
def best(xs):
    v = [float(x) for x in xs if x != "-"]
    return min(v) if v else None
b1, b2 = best(one), best(two)
ratio = "%.2f" % (b1 / b2) if b1 and b2 else "-"
fmt = lambda b: "%.2f" % b if b else "-"
print("\t".join([name, fmt(b1), fmt(b2), ratio, " ".join(one), " ".join(two)]))
PY
  fi
  if $compare; then
    [ "$ref_code" = 0 ] || ref_wall="failed($ref_code)"
    [ "$ours_code" = 0 ] || ours_wall="failed($ours_code)"
    IFS=$'\t' read -r -a f <<< "$ours_line"
    ratio=$(python3 -c "import sys
try: print('%.2f' % (float(sys.argv[1]) / float(sys.argv[2])))
except Exception: print('-')" "$ours_wall" "$ref_wall")
    printf "$name\t${f[0]}\t$ref_wall\t$ours_wall\t$ratio\t${f[4]}\t${f[5]}\t$ref_peak\t$ours_peak\n" >> "$SIDE"
  fi
done
echo "Results: $OUT"
if [ "$(wc -l < "$THREADS")" -gt 1 ]; then
  echo
  echo "Threads (fastest main loop of each, 1 and 2 threads in turns):"
  column -t -s $'\t' "$THREADS"
fi
if [ -n "$ORACLE" ]; then
  echo
  echo "Side by side with the reference checker (2 threads each, same run):"
  column -t -s $'\t' "$SIDE"
  echo "Side by side: $SIDE"
fi
