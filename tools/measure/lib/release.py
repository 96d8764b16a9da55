# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game the measuring commands take when they are given none."""

import pathlib
import subprocess


def release_game():
    """Builds the game with the release preset and returns the program's path."""
    command = pathlib.Path(__file__).resolve().parents[1] / "release_game"
    return subprocess.run([command], check=True, stdout=subprocess.PIPE, text=True).stdout.strip()
