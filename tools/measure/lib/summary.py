# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the measuring script's results as one table: each figure's median over the runs for
Korvelin and the programs measured beside it, with the spread (lowest to highest run) and the
number of runs, and the goal.

    python3 summary.py RESULTS

RESULTS holds one line a run and figure: "FIGURE PROGRAM VALUE", in the order measured; the
launches of the programs are interleaved, so the n-th launch of each was made at the same time
as the n-th of the bare label, and the ratios pair them so.
"""

import statistics
import sys
from collections import defaultdict

PROGRAMS = ["korvelin", "lbreakout2", "label"]
STRESS = "stress-ng --cpu 2: "
BIG = "32,766 bricks: "
ROWS = [
    ("launch-bus", "launch to first window mapped, session bus (ms)", ""),
    ("launch-bus/label", "  the same, to the bare label launched beside it", "<= 1.10"),
    ("launch", "launch to first window mapped, no session bus (ms)", ""),
    ("launch/label", "  the same, to the bare label launched beside it", "<= 1.10"),
    ("key-median", "key press to changed paddle pixels, median (ms)", "<= 8"),
    ("key-p90", "key press to changed paddle pixels, p90 (ms)", "<= 12"),
    ("key-max", "key press to changed paddle pixels, max (ms)", ""),
    ("key-misses", "key presses that moved nothing within 1 s", "0"),
    ("sound-median", "sound asked by a pass to the null sink, median (ms)", "<= 25"),
    ("sound-max", "sound asked by a pass to the null sink, max (ms)", "<= 40"),
    ("sound-count", "sounds told apart at the sink", ">= 20 in all"),
    ("idle-cpu", "game CPU, main window open, no game (%)", "nothing to speak of"),
    ("held-cpu", "game CPU, ball held on a still paddle (%)", ""),
    ("held-frames", "frames drawn over 2 s while nothing moves", "0"),
    ("cpu", "game CPU, ball in flight (% of a core)", "<= 2"),
    ("x-cpu", "X server CPU, ball in flight (% of a core)", "<= 1"),
    ("passes", "passes per second, ball in flight", "100 within 1 %"),
    ("frame-p50", "frame interval p50, DAMAGE on the root (ms)", ""),
    ("frame-p99", "frame interval p99, DAMAGE on the root (ms)", ""),
    ("frame-p99-refresh", "frame interval p99 (refresh intervals)", "<= 1.5"),
    ("game-frame-p99", "frame interval p99, the game's own report (refreshes)", "<= 1.5"),
    ("peak", "peak resident memory, shipped level (MiB)", "< 40"),
    ("stress:cpu", STRESS + "game CPU (%)", ""),
    ("stress:passes", STRESS + "passes per second", "100 within 1 %"),
    ("stress:frame-p50", STRESS + "frame interval p50 (ms)", ""),
    ("stress:frame-p99", STRESS + "frame interval p99 (ms)", ""),
    ("stress:frame-p99-refresh", STRESS + "frame interval p99 (refreshes)", "<= 1.5"),
    ("stress:game-frame-p99", STRESS + "frame p99, game's report (refreshes)", "<= 1.5"),
    ("big:passes", BIG + "passes per second", "100 within 1 %"),
    ("big:cpu", BIG + "game CPU (%)", "< 5"),
    ("big:x-cpu", BIG + "X server CPU (%)", ""),
    ("big:frame-p99-refresh", BIG + "frame interval p99 (refreshes)", "<= 1.5"),
    ("big:peak", BIG + "peak resident memory (MiB)", ""),
    ("long:rss-minute", "resident memory after the first minute (MiB)", ""),
    ("long:rss-end", "resident memory at the end of the long game (MiB)", "no growth"),
    ("long:peak", "peak resident memory over the long game (MiB)", "< 40"),
]


def read(path):
    values = defaultdict(list)
    with open(path) as lines:
        for line in lines:
            figure, program, value = line.split()
            values[figure, program].append(float(value))
    return values


def ratios(values, figure, program):
    """Each launch over the bare label's launch made beside it."""
    own, floor = values.get((figure, program), []), values.get((figure, "label"), [])
    return [a / b for a, b in zip(own, floor)]


def cell(numbers):
    if not numbers:
        return "-"
    median = statistics.median(numbers)
    if len(numbers) == 1:
        return f"{median:.2f}"
    return f"{median:.2f} ({min(numbers):.2f}-{max(numbers):.2f}, n={len(numbers)})"


def main():
    values = read(sys.argv[1])
    print(f"| {'Figure':<55} | " + " | ".join(f"{p:<28}" for p in PROGRAMS) + " | Goal |")
    print("|" + "|".join("-" * 57 if i == 0 else "-" * 30 for i in range(4)) + "|------|")
    for figure, title, goal in ROWS:
        if "/" in figure:
            launched = figure.split("/")[0]
            cells = [cell(ratios(values, launched, p)) for p in PROGRAMS]
        else:
            cells = [cell(values.get((figure, p), [])) for p in PROGRAMS]
        if all(c == "-" for c in cells):
            continue
        print(f"| {title:<55} | " + " | ".join(f"{c:<28}" for c in cells) + f" | {goal} |")


main()
