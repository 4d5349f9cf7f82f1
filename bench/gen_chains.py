#!/usr/bin/env python3
"""Writes a named DIMACS formula with huge graphs for output measurements: two implication
chains a1 -> ... -> aN and b1 -> ... -> bN whose last options exclude each other, so that every
a requires every later a (likewise b) and every a excludes every b: N(N-1) requires arcs and
N*N excludes edges. --free K adds K options in pairs (x or y) that take part in no requires or
excludes relation, so that the graphs get as many vertices as a large model.

    bench/gen_chains.py --length 4000 --out chains.dimacs   # 16 million requires, 16 million excludes
    bench/gen_chains.py --length 5500 --free 20000 --out chains.dimacs   # 31,000 vertices
"""
import argparse


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--length", type=int, default=4000)
    ap.add_argument("--free", type=int, default=0)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    n = a.length
    free = a.free // 2 * 2
    with open(a.out, "w") as f:
        for i in range(1, n + 1):
            f.write("c %d a%d\nc %d b%d\n" % (i, i, n + i, i))
        for i in range(2 * n + 1, 2 * n + free + 1):
            f.write("c %d x%d\n" % (i, i - 2 * n))
        f.write("p cnf %d %d\n" % (2 * n + free, 2 * (n - 1) + 1 + free // 2))
        for base in (0, n):
            f.write("".join("-%d %d 0\n" % (base + i, base + i + 1) for i in range(1, n)))
        f.write("-%d -%d 0\n" % (n, 2 * n))
        f.write("".join("%d %d 0\n" % (i, i + 1) for i in range(2 * n + 1, 2 * n + free + 1, 2)))


if __name__ == "__main__":
    main()
