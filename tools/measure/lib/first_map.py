# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Launches a program and prints the milliseconds until the X server maps its first window
(the MapNotify a client watching the root window sees).

    python3 first_map.py PROGRAM [ARGUMENTS...]
"""

import subprocess
import sys
import time

from x11 import MAP_NOTIFY, Connection

connection = Connection()
connection.watch_maps()
launched = time.monotonic_ns()
program = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
deadline = launched + 20 * 10**9
while (event := connection.next_event(deadline)) not in (MAP_NOTIFY, None):
    pass
mapped = time.monotonic_ns()
program.kill()
program.wait()
if event is None:
    sys.exit(f"{sys.argv[1]} mapped no window within 20 s")
print((mapped - launched) / 1e6)
