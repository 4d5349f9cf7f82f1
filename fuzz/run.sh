#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) over the project's
# sources and runs each for a given number of seconds, one after the other.
#
#   fuzz/run.sh [SECONDS] [TARGET...]      default: 60 seconds, every target
#
# Environment: FUZZ_BUILD (CMake build folder, default build-fuzz in the repository),
# FUZZ_WORK (scratch folder with corpora, binaries and crash files, default /tmp/corvane-fuzz),
# FUZZ_JOBS (parallel compile jobs, default 2), FUZZ_BUILD_ONLY=1 to stop after building.
# Crashing inputs are written to $FUZZ_WORK/artifacts/<target>/; the run ends with status 1
# when any target found one.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${FUZZ_BUILD:-$ROOT/build-fuzz}
WORK=${FUZZ_WORK:-/tmp/corvane-fuzz}
JOBS=${FUZZ_JOBS:-2}
SECONDS_EACH=${1:-60}
[ $# -gt 0 ] && shift
ALL="dimacs uvl json pajek csv renames cli_args keelscan_reader generate"
TARGETS=${*:-$ALL}
SHARED=${CORVANE_SHARED_DATA:-$ROOT/../shared/data}

SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
LIBS="entry kestrel_fe gw_core gw_filter gw_solve gw_graph gw_commands treeflat keelscan glucose cv_console rshim"

command -v clang++ >/dev/null || { echo "clang++ is missing: apt-get install -y clang" >&2; exit 2; }

# One build at a time: several runs of this script may share the build folder.
mkdir -p "$WORK"
exec 9>"$WORK/build.lock"
flock 9

# Clang refuses one constructor of the ANTLR 4.9 runtime headers that g++ accepts, so the
# build uses a copy of them with that constructor deleted, swapped in by a compiler launcher.
mkdir -p "$WORK"
ANTLR_INC="$WORK/antlr4-include"
if [ ! -f "$ANTLR_INC/antlr4-runtime.h" ]; then
    rm -rf "$ANTLR_INC"
    cp -r /usr/include/antlr4-runtime "$ANTLR_INC"
    sed -i 's|InterpreterData() {};|InterpreterData() = delete;|' "$ANTLR_INC/misc/InterpreterDataReader.h"
fi
LAUNCHER="$WORK/cxx-launcher"
cat >"$LAUNCHER" <<LAUNCH
#!/bin/sh
for a do
    shift
    case \$a in
    -I/usr/include/antlr4-runtime) set -- "\$@" "-I$ANTLR_INC" ;;
    /usr/include/antlr4-runtime) set -- "\$@" "$ANTLR_INC" ;;  # after -isystem
    *) set -- "\$@" "\$a" ;;
    esac
done
exec "\$@"
LAUNCH
chmod +x "$LAUNCHER"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER_LAUNCHER="$LAUNCHER" \
    -DCMAKE_CXX_FLAGS_FUZZ="-O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer-no-link $SAN" \
    -DCMAKE_C_FLAGS_FUZZ="-O1 -g -fsanitize=fuzzer-no-link $SAN" >/dev/null
# shellcheck disable=SC2086
cmake --build "$BUILD" -j"$JOBS" --target $LIBS

ARCHIVES=""
for l in $LIBS; do ARCHIVES="$ARCHIVES $BUILD/lib$l.a"; done

mkdir -p "$WORK/bin"
for t in $TARGETS; do
    src="$ROOT/fuzz/fuzz_$t.cpp"
    [ -f "$src" ] || { echo "no fuzz target '$t' (known: $ALL)" >&2; exit 2; }
    out="$WORK/bin/fuzz_$t"
    if [ ! -x "$out" ] || [ -n "$(find "$src" "$ROOT/fuzz/fuzz_util.h" $ARCHIVES -newer "$out" 2>/dev/null)" ]; then
        echo "building fuzz_$t"
        # shellcheck disable=SC2086
        clang++ -std=c++17 -O1 -g -fno-omit-frame-pointer -fsanitize=fuzzer $SAN \
            -I"$ROOT/src" -I"$ANTLR_INC" "$src" -o "$out" \
            -Wl,--start-group $ARCHIVES -Wl,--end-group -lantlr4-runtime -lz -lpthread
    fi
done
flock -u 9
[ "${FUZZ_BUILD_ONLY:-0}" = 1 ] && exit 0

# Seeds: small files of the fixtures and of the shared models, copied so nothing is committed.
seed() {  # seed TARGET FIND-ARGS...
    dir="$WORK/corpus/$1"
    shift
    mkdir -p "$dir"
    for base in "$ROOT/tests/fixtures" "$SHARED"; do
        [ -d "$base" ] || continue
        find "$base" -type f -size -64k "$@" -exec cp -f {} "$dir/" \; 2>/dev/null || true
    done
}
seed_text() {  # seed_text TARGET NAME TEXT
    mkdir -p "$WORK/corpus/$1"
    printf '%b' "$3" >"$WORK/corpus/$1/$2"
}

for t in $TARGETS; do
    case $t in
    dimacs) seed dimacs \( -name '*.dimacs' -o -name '*.cnf' \) ;;
    generate) seed generate -size -4k \( -name '*.dimacs' -o -name '*.cnf' \) ;;
    keelscan_reader) seed keelscan_reader \( -name '*.dimacs' -o -name '*.cnf' -o -name '*.gz' \) ;;
    uvl) seed uvl -name '*.uvl' ;;
    json) seed json -name '*.json'
          seed_text json nested '{"a": [1, 2.5e3, -0, true, null, "x\\\\u00e9\\\\ud83d\\\\ude00"], "b": {}}' ;;
    pajek) seed pajek \( -name '*.net' -o -name '*__core.txt' -o -name '*__dead.txt' \) ;;
    csv) seed csv -name '*.csv'
         seed_text csv table 'variable,name,class\n1,"a ""quoted"", name",core\n2,b,\n' ;;
    renames) seed renames -name '*renam*'
             seed_text renames pairs 'OldName NewName\nwith space\tnew name\n# comment\n\nA B\n' ;;
    cli_args) seed_text cli_args basic 'model.dimacs\n-o\nout\n--threads\n2\n--translator=kmax\n--quiet'
              seed_text cli_args help '--help' ;;
    esac
done

# Option names as a dictionary for the argument parser.
DICT="$WORK/cli_args.dict"
if [ -f "$ROOT/tests/fixtures/kestrel/help.txt" ]; then
    grep -o -- '--[a-z0-9-]*' "$ROOT/tests/fixtures/kestrel/help.txt" | sort -u | sed 's/.*/"&"/' >"$DICT"
fi

status=0
for t in $TARGETS; do
    mkdir -p "$WORK/artifacts/$t"
    # Short inputs keep the runs fast; the seeds are cut to this length.
    max_len=16384
    extra=""
    case $t in
    uvl) max_len=8192 ;;
    generate) max_len=4096 ;;
    cli_args) max_len=1024; [ -s "$DICT" ] && extra="-dict=$DICT" ;;
    esac
    echo "== fuzz_$t for ${SECONDS_EACH}s"
    # shellcheck disable=SC2086
    if ! "$WORK/bin/fuzz_$t" -max_total_time="$SECONDS_EACH" -max_len=$max_len -timeout=20 \
        -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$WORK/artifacts/$t/" $extra \
        "$WORK/corpus/$t" >"$WORK/fuzz_$t.log" 2>&1; then
        status=1
        echo "fuzz_$t found a fault: see $WORK/fuzz_$t.log and $WORK/artifacts/$t/"
    fi
    grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)' "$WORK/fuzz_$t.log" | tail -2 || true
done
exit $status
