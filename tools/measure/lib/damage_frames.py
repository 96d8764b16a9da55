# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Watches everything drawn on the screen for a while and prints when each frame reached the
X server, in milliseconds from the start, one a line.

    python3 damage_frames.py SECONDS

Every rectangle drawn anywhere comes as a DAMAGE event on the root window, timed on arrival;
the rectangles of one frame come within a few milliseconds of each other, so a frame is a run
of them with no gap of GAP_MS or more.
"""

import sys
import time

from x11 import Connection

GAP_MS = 3
connection = Connection()
damage = connection.watch_damage()
start = time.monotonic_ns()
deadline = start + int(float(sys.argv[1]) * 1e9)
last = None
while (event := connection.next_event(deadline)) is not None:
    if event != damage:
        continue
    now = (time.monotonic_ns() - start) / 1e6
    if last is None or now - last >= GAP_MS:
        print(f"{now:.3f}")
    last = now
