#!/bin/sh
# Regenerates the UVL recognizers into a scratch folder and fails when they differ
# from the committed ones in src/treeflat/grammar/.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
grammar="$here/src/treeflat/grammar"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$grammar/UVLLexer.g4" "$grammar/UVLParser.g4" "$scratch/"
if ! (cd "$scratch" && antlr4 -Dlanguage=Cpp -listener -no-visitor UVLLexer.g4 UVLParser.g4 2>/dev/null); then
    echo "treeflat grammar: antlr4 could not generate the recognizers" >&2
    exit 1
fi
status=0
for f in "$scratch"/* "$grammar"/*; do
    name=$(basename "$f")
    case "$name" in *.g4) continue ;; esac
    if [ ! -f "$scratch/$name" ] || [ ! -f "$grammar/$name" ] || ! cmp -s "$scratch/$name" "$grammar/$name"; then
        echo "treeflat grammar: $name differs from the generated recognizer; regenerate it in src/treeflat/grammar/" >&2
        status=1
    fi
done
exit $status
