#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the nine level files assets/Data/morvLevel11 .. morvLevel33 from the drawings below.

Needs only the Debian package python3. Each drawing is a grid of cells: '.' is empty and the
digits are colour codes (1 violet, 2 green, 3 yellow, 4 red). A level file holds one brick a
line, "Top,Left,code" in twips, with CR LF line ends.
"""

import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "assets" / "Data"

BRICK_WIDTH, BRICK_HEIGHT = 450, 225
# Cells are a little larger than a brick so neighbours never touch.
CELL_WIDTH, CELL_HEIGHT = 480, 270
COLUMNS = 23
# 23 cells of 480 centred on the 12000-twip screen: the first brick's left edge is 495 and
# the last one's right edge 11505, both clear of the margins the biggest ball needs.
FIRST_LEFT = (12000 - (COLUMNS - 1) * CELL_WIDTH - BRICK_WIDTH) // 2
# The top row keeps 480 twips from the top edge, for the same reason.
FIRST_TOP = 480
# Bricks stay above 5400 twips so the ball has room to turn before the paddle at 6840.
LOWEST_BOTTOM = 5400

LEVELS = {
    # Series 1: few bricks with open space between them.
    "morvLevel11": """
        4.4.4.4.4.4.4
        .............
        .3.3.3.3.3.3.
        .............
        2.2.2.2.2.2.2
        .............
        .1.1.1.1.1.1.
    """,
    "morvLevel12": """
        .....4.....
        ....444....
        ...33333...
        ..3333333..
        .222222222.
        11111111111
    """,
    "morvLevel13": """
        44444...44444
        4...........4
        4..3.....3..4
        ...3..2..3...
        .....212.....
        ...3..2..3...
        4..3.....3..4
        4...........4
        44444...44444
    """,
    # Series 2: closer patterns, more bricks.
    "morvLevel21": """
        44.......4.......44
        4.......434.......4
        .......43234.......
        ......4321234......
        .....432111234.....
        ......4321234......
        .......43234.......
        4.......434.......4
        44.......4.......44
    """,
    "morvLevel22": """
        11...11...33...33
        11..11....33...33
        11.11.....33...33
        1111......33...33
        11.11......33.33.
        11..11.....33.33.
        11...11.....333..
        .............3...
        .....4242424.....
    """,
    "morvLevel23": """
        4.4.4.4.4.4.4.4.4.4
        .3.3.3.3.3.3.3.3.3.
        2.2.2.2.2.2.2.2.2.2
        .1.1.1.1.1.1.1.1.1.
        4.4.4.4.4.4.4.4.4.4
        .3.3.3.3.3.3.3.3.3.
        2.2.2.2.2.2.2.2.2.2
        .1.1.1.1.1.1.1.1.1.
    """,
    # Series 3: dense walls that take a long time to clear.
    "morvLevel31": """
        444444444444444444444
        333333333333333333333
        .....................
        222222222222222222222
        111111111111111111111
    """,
    "morvLevel32": """
        444444444.....444444444
        4..........1..........4
        4.........111.........4
        4........11211........4
        4.......1122211.......4
        4......112232211......4
        ......11223332211......
        .....1122334332211.....
        ......11223332211......
        4......112232211......4
        4.......1122211.......4
        4........11211........4
        4.........111.........4
        4..........1..........4
        444444444.....444444444
    """,
    "morvLevel33": """
        11.111111111111111.11
        222.2222222222222.222
        3333.33333333333.3333
        44444.444444444.44444
        111111.1111111.111111
        2222222.22222.2222222
        33333333.333.33333333
        444444444.4.444444444
        .....................
        4.3.2.1.4.3.2.1.4.3.2
    """,
}


def bricks(drawing):
    rows = [line.strip() for line in drawing.strip("\n").splitlines()]
    width = max(len(row) for row in rows)
    if width > COLUMNS:
        raise ValueError(f"drawing is {width} cells wide, the screen holds {COLUMNS}")
    # Narrower drawings are centred on the screen.
    offset = (COLUMNS - width) // 2
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            if cell == ".":
                continue
            if cell not in "1234":
                raise ValueError(f"unknown cell {cell!r}")
            top = FIRST_TOP + r * CELL_HEIGHT
            left = FIRST_LEFT + (offset + c) * CELL_WIDTH
            if top + BRICK_HEIGHT > LOWEST_BOTTOM:
                raise ValueError("drawing reaches too far down")
            yield top, left, int(cell)


def main():
    DATA.mkdir(parents=True, exist_ok=True)
    for name, drawing in LEVELS.items():
        lines = [f"{top},{left},{code}\r\n" for top, left, code in bricks(drawing)]
        (DATA / name).write_bytes("".join(lines).encode("ascii"))
        codes = sorted({int(line.rstrip().split(",")[2]) for line in lines})
        print(f"{name}: {len(lines)} bricks, codes {codes}")


if __name__ == "__main__":
    main()
