# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads numbers, one a line (words that are not numbers are counted apart as misses), and
prints the statistics asked for on one line.

    python3 stats.py [--intervals MAX] [--scale DIVISOR] STATISTIC... < numbers

STATISTIC is median, max, count, misses or pNN (the NN-th percentile, nearest rank).
--intervals takes the numbers as moments and works on the intervals between them, leaving out
those over MAX (a rest in the motion, not a late frame); --scale divides every value.
"""

import argparse
import math
import sys

parser = argparse.ArgumentParser()
parser.add_argument("--intervals", type=float)
parser.add_argument("--scale", type=float, default=1.0)
parser.add_argument("statistics", nargs="+")
arguments = parser.parse_args()

values, misses = [], 0
for word in sys.stdin.read().split():
    try:
        values.append(float(word))
    except ValueError:
        misses += 1
if arguments.intervals is not None:
    values = [b - a for a, b in zip(values, values[1:]) if b - a <= arguments.intervals]
values = sorted(v / arguments.scale for v in values)


def statistic(name):
    if name == "count":
        return len(values)
    if name == "misses":
        return misses
    if not values:
        return math.nan
    if name == "max":
        return values[-1]
    quantile = 0.5 if name == "median" else float(name[1:]) / 100
    return values[max(0, math.ceil(len(values) * quantile) - 1)]


print(" ".join(f"{statistic(name):.3f}" for name in arguments.statistics))
