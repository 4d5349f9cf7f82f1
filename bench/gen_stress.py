#!/usr/bin/env python3
"""Writes a large named DIMACS formula for memory measurements: variables in blocks of BLOCK,
each block with IMPL random implications a -> b between two of its own variables.

    bench/gen_stress.py --variables 2000000 --block 10 --implications 50 --out stress.dimacs

The default is the 10-million-clause formula (2,000,000 variables, 200,000 blocks)."""
import argparse
import random


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--variables", type=int, default=2_000_000)
    ap.add_argument("--block", type=int, default=10)
    ap.add_argument("--implications", type=int, default=50)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    blocks = a.variables // a.block
    with open(a.out, "w") as f:
        f.write("".join("c %d opt%d\n" % (v, v) for v in range(1, blocks * a.block + 1)))
        f.write("p cnf %d %d\n" % (blocks * a.block, blocks * a.implications))
        lines = []
        for b in range(blocks):
            base = b * a.block + 1
            for _ in range(a.implications):
                x, y = rng.sample(range(a.block), 2)
                lines.append("-%d %d 0\n" % (base + x, base + y))
            if len(lines) > 100_000:
                f.write("".join(lines))
                lines.clear()
        f.write("".join(lines))


if __name__ == "__main__":
    main()
