#!/usr/bin/env python3
"""Writes the demo history shipped in data/: invented draws, not real results.

600 Saturday draws from a fixed seed, each six distinct winning numbers 1..49
in ascending order and a supplementary number different from all six, in the
evaluation-file line format ("## " per number, CR LF). The date file holds the
date of the last invented Saturday. Run it again to get the same bytes.
"""
import datetime
import os
import random

DRAWS = 600
SEED = 49006
LAST_DRAW = datetime.date(2026, 12, 19)  # a Saturday


def main():
    rng = random.Random(SEED)
    lines = []
    for _ in range(DRAWS):
        numbers = rng.sample(range(1, 50), 7)
        winning, extra = sorted(numbers[:6]), numbers[6]
        lines.append("".join("%2d " % n for n in winning + [extra]) + "\r\n")
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.join(here, "..", "data")
    os.makedirs(data, exist_ok=True)
    with open(os.path.join(data, "fsa49.ini"), "wb") as f:
        f.write("".join(lines).encode("ascii"))
    with open(os.path.join(data, "datum.ini"), "wb") as f:
        f.write(LAST_DRAW.strftime("%d-%m-%Y").encode("ascii") + b"\r\n")


if __name__ == "__main__":
    main()
