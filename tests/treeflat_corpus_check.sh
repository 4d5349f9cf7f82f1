#!/bin/sh
# Converts every UVL model under a folder (default ../shared/data/uvl) in both modes and
# prints one line per model and mode: status, counts, seconds, and the error message.
# Fails when a conversion crashes or hangs, or when a model under faulty/ converts
# without any warning.
# Usage: tests/treeflat_corpus_check.sh BUILD_DIR [UVL_DIR]
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: $0 BUILD_DIR [UVL_DIR]}
data=${2:-$here/../shared/data/uvl}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/driver.cpp" <<'CPP'
#include <chrono>
#include <cstdio>
#include "treeflat/treeflat.h"
int main(int argc, char** argv) {
    treeflat::TreeFlat tf(false);
    auto mode = std::string(argv[3]) == "tseitin" ? treeflat::ConversionMode::TSEITIN
                                                  : treeflat::ConversionMode::STRAIGHTFORWARD;
    auto t0 = std::chrono::steady_clock::now();
    auto r = tf.convert_report(argv[1], argv[2], mode);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    size_t warnings = r.skipped_constraints.size() + r.feature_cardinalities.size() + r.duplicate_names.size() +
                      (r.typed_features > 0);
    std::printf("%s\t%s\tfeatures=%d\tvariables=%d\tclauses=%d\tskipped=%d\twarnings=%zu\t%.3fs\t%s\n",
                r.success ? "ok" : "FAIL", argv[3], r.features, r.variables, r.clause_count, r.skipped_count, warnings,
                s, r.error_message.c_str());
    return r.success ? 0 : 1;
}
CPP
g++ -O2 -std=c++17 -I"$here/src" -I/usr/include/antlr4-runtime "$work/driver.cpp" \
    "$build/libtreeflat.a" "$build/libkeelscan.a" "$build/libglucose.a" "$build/libcv_console.a" \
    "$build/librshim.a" -lantlr4-runtime -lz -lpthread -o "$work/driver" 2>/dev/null || { echo "driver build failed" >&2; exit 2; }
status=0
for f in $(find "$data" -name '*.uvl' | sort); do
    for mode in straightforward tseitin; do
        line=$(timeout 120 "$work/driver" "$f" "$work/out.dimacs" $mode 2>/dev/null)
        rc=$?
        rel=${f#$data/}
        if [ $rc -gt 1 ]; then
            echo "CRASH or HANG (exit $rc)	$rel	$mode"
            status=1
        else
            echo "$rel	$line"
            # A faulty model must fail, or at least convert with warnings.
            case "$rel" in */faulty/*)
                if [ $rc -eq 0 ] && echo "$line" | grep -q 'warnings=0'; then
                    echo "  ^ faulty model converted without a warning"; status=1
                fi ;;
            esac
        fi
    done
done
exit $status
