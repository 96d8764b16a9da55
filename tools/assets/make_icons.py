#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the program icon: a red and yellow ball above a grey paddle.

The SVG below is the master. The desktop icon theme sizes are rendered from it; the game's
window icon is made of those same renderings, so they can never drift apart.
Needs the Debian package librsvg2-bin (rsvg-convert).
"""

import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
HICOLOR = ROOT / "assets" / "icons" / "hicolor"
APP_ID = "example.telvex.Korvelin"
SIZES = (16, 32, 48, 64, 128, 256)

# Drawn on a 256-unit grid. The shapes are bold and few so the icon still reads at 16 px.
SVG = """\
<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 Korvelin developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <clipPath id="ball">
      <circle cx="128" cy="98" r="78"/>
    </clipPath>
    <linearGradient id="metal" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#d8d8de"/>
      <stop offset="0.45" stop-color="#a4a4ac"/>
      <stop offset="1" stop-color="#4c4c54"/>
    </linearGradient>
    <radialGradient id="gloss" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>
      <stop offset="1" stop-color="#ffffff" stop-opacity="0"/>
    </radialGradient>
  </defs>
  <!-- the ball: red upper left, yellow lower right, split along a diagonal -->
  <g clip-path="url(#ball)">
    <rect x="40" y="10" width="180" height="180" fill="#e02020"/>
    <polygon points="220,10 220,190 40,190" fill="#ffd000"/>
  </g>
  <circle cx="128" cy="98" r="78" fill="none" stroke="#5a1000" stroke-width="8"/>
  <ellipse cx="98" cy="66" rx="28" ry="20" fill="url(#gloss)"/>
  <!-- the paddle: a grey bar with a white stripe -->
  <rect x="16" y="198" width="224" height="44" rx="22" fill="url(#metal)"
        stroke="#303036" stroke-width="6"/>
  <rect x="44" y="214" width="168" height="9" rx="4.5" fill="#ffffff"/>
</svg>
"""


def render(svg_path, size, out_path):
    out_path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out_path),
                    str(svg_path)], check=True)


def write_theme_icon(app_id, svg):
    """Writes the SVG master into the icon theme and every size rendered from it."""
    svg_path = HICOLOR / "scalable" / "apps" / f"{app_id}.svg"
    svg_path.parent.mkdir(parents=True, exist_ok=True)
    svg_path.write_text(svg, encoding="utf-8")
    for size in SIZES:
        render(svg_path, size, HICOLOR / f"{size}x{size}" / "apps" / f"{app_id}.png")


def main():
    write_theme_icon(APP_ID, SVG)


if __name__ == "__main__":
    main()
