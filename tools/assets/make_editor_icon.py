#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the level editor's icon: three bricks on a dark field and a pencil laying a fourth.

The SVG below is the master; the desktop icon theme sizes are rendered from it.
Needs the Debian package librsvg2-bin (rsvg-convert).
"""

from make_icons import write_theme_icon

APP_ID = "example.telvex.Korvelin.Editor"

# Drawn on a 256-unit grid, in the bricks' own colours, bold enough to read at 16 px.
SVG = """\
<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 Korvelin developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="8" y="8" width="240" height="240" rx="28" fill="#16161c" stroke="#50505a"
        stroke-width="6"/>
  <!-- three bricks laid, a fourth only outlined where the pencil is drawing it -->
  <rect x="30" y="40" width="92" height="46" rx="10" fill="#d63152" stroke="#5a1020"
        stroke-width="5"/>
  <rect x="134" y="40" width="92" height="46" rx="10" fill="#fef143" stroke="#7a6400"
        stroke-width="5"/>
  <rect x="30" y="100" width="92" height="46" rx="10" fill="#a448c5" stroke="#3a0c4c"
        stroke-width="5"/>
  <rect x="134" y="100" width="92" height="46" rx="10" fill="none" stroke="#40e040"
        stroke-width="6" stroke-dasharray="14 9"/>
  <!-- the red line under the field -->
  <rect x="30" y="204" width="196" height="10" fill="#ff0000"/>
  <!-- the pencil, its point on the open brick's corner -->
  <g transform="translate(134 146) rotate(45)">
    <polygon points="0,0 -14,34 14,34" fill="#f0d0a0" stroke="#403020" stroke-width="4"
             stroke-linejoin="round"/>
    <polygon points="0,0 -5,12 5,12" fill="#303030"/>
    <rect x="-14" y="34" width="28" height="80" fill="#ffb000" stroke="#403020"
          stroke-width="4"/>
    <rect x="-14" y="114" width="28" height="18" rx="4" fill="#e06080" stroke="#403020"
          stroke-width="4"/>
  </g>
</svg>
"""


def main():
    write_theme_icon(APP_ID, SVG)


if __name__ == "__main__":
    main()
