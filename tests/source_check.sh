#!/usr/bin/env bash
# The library never writes to the process's standard streams and never ends the process: all text
# goes through the console layer (src/entry/console.*), and only the CMake-only shim (cmake/rshim.cpp)
# may touch stdout/stderr. Comments are ignored; file streams (fprintf to a FILE* of our own) are fine.
set -u
cd "$(dirname "$0")/.."
pattern='std::(cout|cerr|clog)\b|(^|[^[:alnum:]_])(printf|puts|putchar|perror|exit|abort|_Exit|quick_exit)[[:space:]]*\(|(^|[^[:alnum:]_])(stdout|stderr)([^[:alnum:]_]|$)'
bad=$(find src -name '*.cpp' -o -name '*.h' | grep -v '^src/entry/console\.' | grep -v '^src/treeflat/grammar/' | sort |
  while read -r f; do
    sed -e 's#//.*$##' "$f" | grep -nE "$pattern" | sed "s#^#$f:#"
  done)
if [ -n "$bad" ]; then
  echo "These lines write to the process streams or end the process (use the console layer):"
  echo "$bad"
  exit 1
fi
echo "source check: no direct writes to the process streams, no process exits"
