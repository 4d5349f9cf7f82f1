#!/usr/bin/env bash
# Runs generate on every model of ../shared/data (UVL and DIMACS) with the default options and
# with --or-graph --kernel --fixed-nodes keep, then `check` on each run and `expand` to compare
# the rebuilt graphs with the written ones. Prints one line per run; exits 0 (it reports).
set -u
KESTREL=${1:?usage: bench/validate.sh path/to/kestrel}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DATA=${CORVANE_BENCH_DATA:-$ROOT/../shared/data}
WORK=$(mktemp -d /tmp/corvane-validate.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
THREADS=${THREADS:-2}

models=()
for f in "$DATA"/dimacs/*; do
  case "$f" in
    *.gz) gzip -dc "$f" > "$WORK/$(basename "${f%.gz}")"; models+=("$WORK/$(basename "${f%.gz}")") ;;
    *) models+=("$f") ;;
  esac
done
while IFS= read -r -d '' f; do models+=("$f"); done < <(find "$DATA/uvl" -name '*.uvl' -print0 | sort -z)

printf "model\tvariant\tgenerate\tcheck\texpand\tseconds\tmessage\n"
for m in "${models[@]}"; do
  name=$(basename "$m")
  for variant in default full; do
    out="$WORK/out/$variant"
    rm -rf "$out"; mkdir -p "$out"
    extra=()
    [ "$variant" = full ] && extra=(--or-graph --kernel --fixed-nodes keep)
    start=$(date +%s%N)
    timeout 1800 "$KESTREL" "$m" -o "$out" -t "$THREADS" -q "${extra[@]}" > "$WORK/log" 2>&1
    code=$?
    secs=$(( ($(date +%s%N) - start) / 1000000 ))
    msg=$(grep -m1 '^Error' "$WORK/log" | cut -c1-160)
    stem=${name%.*}
    chk=-; exp=-
    if [ -f "$out/${stem}__requires.net" ]; then
      "$KESTREL" check "$out/$stem" > /dev/null 2>&1; chk=$?
      mkdir -p "$out/expanded"
      if "$KESTREL" expand "$out/$stem" -o "$out/expanded" > /dev/null 2>&1; then
        exp=same
        for g in requires excludes atleastone; do
          [ -f "$out/${stem}__$g.net" ] || continue
          cmp -s "$out/${stem}__$g.net" "$out/expanded/${stem}__$g.net" || exp="differs:$g"
        done
      else
        exp=failed
      fi
    fi
    printf "%s\t%s\t%s\t%s\t%s\t%d.%03d\t%s\n" "$name" "$variant" "$code" "$chk" "$exp" $((secs / 1000)) $((secs % 1000)) "$msg"
  done
done
