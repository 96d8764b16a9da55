#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's pictures: paddle, ball, the four bricks and the logo as SVG drawings, and
the farewell clown as a GIF.

Needs the Debian packages python3-pil, python3-fonttools and fonts-liberation2 (the logo's
lettering becomes outlines, so the drawing needs no font at run time).
Run from anywhere: tools/assets/make_pictures.py writes into assets/pictures and assets/Beeld.
"""

import math
import pathlib

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
PICTURES = ROOT / "assets" / "pictures"
BEELD = ROOT / "assets" / "Beeld"

BOLD_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


def save_gif(rgba, path, colours=256, fixed=None):
    """Writes an RGBA picture as a GIF with at most `colours` entries.

    Pixels under half opacity become the one transparent entry (index 0); the rest are
    mapped onto a palette chosen from the opaque pixels only, so the see-through parts
    never waste a colour. A `fixed` list of colours replaces the chosen palette: with only
    16 entries, a hand-picked set of inks and their blends keeps the edges clean.
    """
    rgba = rgba.convert("RGBA")
    width, height = rgba.size
    alpha = rgba.getchannel("A")
    has_clear = any(a < 128 for a in alpha.getdata())
    rgb = rgba.convert("RGB")
    opaque = [p for p, a in zip(rgb.getdata(), alpha.getdata()) if a >= 128]
    sample = Image.new("RGB", (len(opaque), 1))
    sample.putdata(opaque)
    budget = colours - 1 if has_clear else colours
    if fixed:
        palette_image = Image.new("P", (1, 1))
        palette_image.putpalette([c for colour in fixed for c in colour]
                                 + [0] * (3 * (256 - len(fixed))))
        budget = len(fixed)
    else:
        palette_image = sample.quantize(colors=budget, method=Image.Quantize.MEDIANCUT,
                                        dither=Image.Dither.NONE)
    mapped = rgb.quantize(palette=palette_image, dither=Image.Dither.NONE)
    used = palette_image.getpalette()[: 3 * budget]
    shift = 1 if has_clear else 0
    indices = [
        0 if (has_clear and a < 128) else i + shift
        for i, a in zip(mapped.getdata(), alpha.getdata())
    ]
    # The transparent entry gets a colour that no opaque pixel of the game's pictures uses.
    palette = ([255, 0, 255] if has_clear else []) + used
    bits = max(1, math.ceil(math.log2(max(2, colours))))
    palette += [0] * (3 * 2**bits - len(palette))
    out = Image.new("P", (width, height))
    out.putpalette(palette)
    out.putdata(indices)
    path.parent.mkdir(parents=True, exist_ok=True)
    extra = {"transparency": 0} if has_clear else {}
    out.save(path, format="GIF", optimize=False, bits=bits, **extra)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# --- drawings ---------------------------------------------------------------------------
# The game's pictures are SVG drawings on a grid of their design pixels, so that they can be
# rendered sharp at whatever size they are drawn. Only what Qt SVG (SVG Tiny 1.2) draws is
# used: no clip paths, masks or filters.

HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 Korvelin developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
"""


def rgb(colour):
    return "#%02x%02x%02x" % tuple(colour)


def svg(width, height, body):
    return (HEADER + f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


def vertical(name, stops):
    """A top-to-bottom gradient from (offset, colour) pairs."""
    inner = "".join(f'<stop offset="{o:g}" stop-color="{rgb(c)}"/>' for o, c in stops)
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{inner}</linearGradient>\n'


def polygon(points, fill):
    return f'<polygon points="{" ".join(f"{x:g},{y:g}" for x, y in points)}" fill="{rgb(fill)}"/>\n'


def cylinder(dark, light):
    # Light falls from above, so the top is brightest and the bottom fades to dark.
    return [(0, mix(light, dark, 0.38 / 0.62)), (0.38, light), (1, dark)]


def paddle():
    width, height, cap = 344, 64, 52
    body = "<defs>" + vertical("gold", cylinder((120, 82, 10), (255, 226, 110)))
    body += vertical("grey", cylinder((70, 70, 76), (200, 200, 206))) + "</defs>\n"
    body += f'<rect width="{width}" height="{height}" rx="32" fill="url(#gold)"/>\n'
    body += f'<rect x="{cap}" y="3" width="{width - 2 * cap}" height="{height - 6}" fill="url(#grey)"/>\n'
    # Thin dark seams where the gold ends meet the grey bar.
    for x in (cap, width - cap):
        body += f'<rect x="{x - 1}" y="3" width="2" height="{height - 6}" fill="#322814"/>\n'
    # The white highlight stripe along the middle of the bar.
    body += f'<rect x="{cap + 6}" y="28" width="{width - 2 * cap - 12}" height="7" rx="3" fill="#ffffff"/>\n'
    # A glint on each gold end so they read as round.
    for cx in (24, width - 28):
        body += f'<ellipse cx="{cx}" cy="14" rx="7" ry="5" fill="#fff6c8"/>\n'
    return svg(width, height, body)


def ball():
    # Lit from the upper left and a little in front: the focus of the shading sits there.
    stops = [(0, (255, 170, 50)), (0.4, (238, 122, 15)), (0.72, (140, 70, 8)), (1, (40, 20, 3))]
    inner = "".join(f'<stop offset="{o:g}" stop-color="{rgb(c)}"/>' for o, c in stops)
    body = ('<defs><radialGradient id="shade" gradientUnits="userSpaceOnUse" cx="40" cy="38" '
            f'r="66" fx="36" fy="33">{inner}</radialGradient></defs>\n')
    body += '<circle cx="50" cy="50" r="47" fill="url(#shade)"/>\n'
    # The small bright spot where the light is mirrored.
    body += ('<defs><radialGradient id="glint" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fffce0" '
             'stop-opacity="1"/><stop offset="1" stop-color="#ffe080" stop-opacity="0"/>'
             '</radialGradient></defs>\n')
    body += '<ellipse cx="37" cy="35" rx="13" ry="12" fill="url(#glint)"/>\n'
    return svg(100, 100, body)


def bevel(x0, y0, x1, y1, depth, light, dark):
    """A raised frame: light on the top and left, dark on the bottom and right."""
    ix0, iy0, ix1, iy1 = x0 + depth, y0 + depth, x1 - depth, y1 - depth
    return (polygon([(x0, y0), (x1, y0), (ix1, iy0), (ix0, iy0), (ix0, iy1), (x0, y1)], light)
            + polygon([(x1, y0), (x1, y1), (x0, y1), (ix0, iy1), (ix1, iy1), (ix1, iy0)], dark))


def brick_green():
    width, height = 72, 49
    # One clear pixel all round, then a light grey bevelled rim.
    body = bevel(1, 1, width - 1, height - 1, 4, (236, 236, 236), (128, 128, 128))
    body += f'<rect x="5" y="5" width="{width - 10}" height="{height - 10}" fill="#006400"/>\n'
    x0, y0, x1, y1 = 7, 7, width - 7, height - 7
    body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="#42ff42"/>\n'
    # Eight rays from the centre to the corners and edge middles make the star.
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ends = [(x0, y0), (cx, y0), (x1, y0), (x1, cy), (x1, y1), (cx, y1), (x0, y1), (x0, cy)]
    for ex, ey in ends:
        body += (f'<line x1="{cx:g}" y1="{cy:g}" x2="{ex:g}" y2="{ey:g}" stroke="#006e00" '
                 'stroke-width="1.3"/>\n')
    # A small star around the centre joins the rays.
    points = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        r = 10 if k % 2 == 0 else 4.5
        points.append(f"{cx + r * math.cos(angle) * 1.25:.2f},{cy + r * math.sin(angle):.2f}")
    body += (f'<polygon points="{" ".join(points)}" fill="#96ff96" stroke="#006e00" '
             'stroke-width="1.3"/>\n')
    return svg(width, height, body)


def brick_yellow():
    width, height, c, d = 59, 40, 3, 6
    w, h = width, height
    # Cut corners: an octagon whose bevelled faces meet along the diagonals.
    light, dark = (255, 240, 70), (176, 150, 0)
    body = polygon([(0, c), (c, 0), (w - c, 0), (w - c / 2, c / 2), (w - d, d), (d, d)], light)
    body += polygon([(0, c), (d, d), (d, h - d), (c / 2, h - c / 2), (0, h - c)], light)
    body += polygon([(c / 2, h - c / 2), (c, h), (w - c, h), (w, h - c), (w - d, h - d),
                     (d, h - d)], dark)
    body += polygon([(w - c / 2, c / 2), (w, c), (w, h - c), (w - d, h - d), (w - d, d)], dark)
    body += f'<rect x="{d}" y="{d}" width="{w - 2 * d}" height="{h - 2 * d}" fill="#f7e700"/>\n'
    # Corner seams of the bevel, where light and dark faces meet.
    for x1, y1, x2, y2 in ((w - d, d, w - 2, 2), (d, h - d, 2, h - 2)):
        body += f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#cdb400" stroke-width="1"/>\n'
    body += (f'<rect x="8.5" y="8.5" width="{w - 17}" height="{h - 17}" fill="#fff896" '
             'stroke="#d6c400" stroke-width="1"/>\n')
    return svg(width, height, body)


def brick_red():
    width, height = 79, 42
    # Brighter across the upper third, deeper towards the bottom: a rounded body.
    body = "<defs>" + vertical("body", [(0, (240, 120, 145)), (0.35, (214, 49, 82)),
                                        (1, (120, 20, 45))]) + "</defs>\n"
    body += (f'<rect x="1.5" y="2.5" width="{width - 3}" height="{height - 5}" rx="18.5" '
             'fill="url(#body)" stroke="#6e1228" stroke-width="1"/>\n')
    # A soft glint along the top.
    body += f'<rect x="12" y="7" width="{width - 24}" height="4" rx="2" fill="#f8aaba"/>\n'
    cy = height / 2 + 1
    for cx in (width * 0.30, width * 0.70):
        glint = 4.2 * 0.55
        body += f'<circle cx="{cx:g}" cy="{cy:g}" r="5.5" fill="#0096aa"/>\n'
        body += f'<circle cx="{cx:g}" cy="{cy:g}" r="4.2" fill="#00f0ff"/>\n'
        body += f'<circle cx="{cx - glint:g}" cy="{cy - glint:g}" r="1.6" fill="#d2ffff"/>\n'
    return svg(width, height, body)


def brick_violet():
    size = 47
    body = "<defs>" + vertical("ring", [(0, (205, 140, 230)), (1, (105, 35, 135))]) + "</defs>\n"
    body += (f'<rect x="1.5" y="1.5" width="{size - 3}" height="{size - 3}" rx="10" '
             'fill="url(#ring)" stroke="#501969" stroke-width="1"/>\n')
    # The flat face of the ring in the named violet.
    body += f'<rect x="4" y="4" width="{size - 8}" height="{size - 8}" rx="8" fill="#a54ac6"/>\n'
    # The sunken centre: shadow on its upper left edge, light on its lower right.
    hole = size - 24
    body += f'<rect x="12" y="12" width="{hole}" height="{hole}" rx="5" fill="#d7a0ec"/>\n'
    body += f'<rect x="12" y="12" width="{hole - 2}" height="{hole - 2}" rx="5" fill="#3a0e4e"/>\n'
    body += f'<rect x="14" y="14" width="{hole - 4}" height="{hole - 4}" rx="4" fill="#240832"/>\n'
    return svg(size, size, body)


LOGO_GROUND = (214, 214, 247)
LOGO_SHADOW = (150, 150, 196)
LOGO_RED = (222, 16, 16)
LOGO_DARK_RED = (120, 0, 0)
LOGO_YELLOW = (255, 214, 0)
LOGO_STREAK = (255, 240, 140)
LOGO_BROWN = (150, 100, 0)


def key_shapes(grow, colour):
    """A horizontal key: round bow on the left, shaft, and a bit with two teeth."""
    bx, by, bow_r, shaft_x1 = 60, 48, 30, 330
    boxes = [(bx, by - 7, shaft_x1, by + 7), (shaft_x1 - 26, by + 7, shaft_x1, by + 37),
             (shaft_x1 - 64, by + 7, shaft_x1 - 44, by + 29),
             (bx + bow_r + 6, by - 13, bx + bow_r + 14, by + 13)]
    fill = rgb(colour)
    out = f'<circle cx="{bx}" cy="{by}" r="{bow_r + grow}" fill="{fill}"/>\n'
    for x0, y0, x1, y1 in boxes:
        out += (f'<rect x="{x0 - grow}" y="{y0 - grow}" width="{x1 - x0 + 2 * grow}" '
                f'height="{y1 - y0 + 2 * grow}" fill="{fill}"/>\n')
    return out


def letter_paths(text, size, gap, centre_x, top):
    """The letters of `text` in Liberation Sans Bold as outlines, `gap` apart beyond their
    advances, centred on `centre_x` with the tallest letter's top at `top`."""
    font = TTFont(BOLD_FONT)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    scale = size / font["head"].unitsPerEm
    shapes = []
    for letter in text:
        glyph = glyphs[cmap[ord(letter)]]
        bounds = BoundsPen(glyphs)
        glyph.draw(bounds)
        pen = SVGPathPen(glyphs)
        glyph.draw(pen)
        shapes.append((glyph.width, bounds.bounds[3], pen.getCommands()))
    total = sum(advance * scale for advance, _, _ in shapes) + gap * (len(text) - 1)
    highest = max(y_max for _, y_max, _ in shapes)
    x = centre_x - total / 2
    placed = []
    for advance, _, commands in shapes:
        # Font units run upwards; the picture's run downwards.
        transform = (f"matrix({scale:.5f} 0 0 {-scale:.5f} {x:.3f} "
                     f"{top + highest * scale:.3f})")
        placed.append((transform, commands))
        x += advance * scale + gap
    return placed, scale


def logo():
    width, height = 360, 204
    body = f'<rect width="{width}" height="{height}" fill="{rgb(LOGO_GROUND)}"/>\n'
    body += key_shapes(3, LOGO_BROWN) + key_shapes(0, LOGO_YELLOW)
    # The hole in the bow shows the ground again.
    body += f'<circle cx="60" cy="48" r="12" fill="{rgb(LOGO_GROUND)}" stroke="{rgb(LOGO_BROWN)}" stroke-width="3"/>\n'
    # A paler streak along the shaft makes the key look like metal.
    body += f'<rect x="92" y="44" width="208" height="2" fill="{rgb(LOGO_STREAK)}"/>\n'
    letters, scale = letter_paths("TELVEX", 76, 6, width / 2, 104)
    for transform, commands in letters:
        body += (f'<path transform="translate(4 4) {transform}" d="{commands}" '
                 f'fill="{rgb(LOGO_SHADOW)}"/>\n')
    # A dark rim: the outline stroked twice as wide as it shows, then the letter over it.
    for transform, commands in letters:
        body += (f'<path transform="{transform}" d="{commands}" fill="{rgb(LOGO_DARK_RED)}" '
                 f'stroke="{rgb(LOGO_DARK_RED)}" stroke-width="{4 / scale:.1f}"/>\n')
    for transform, commands in letters:
        body += f'<path transform="{transform}" d="{commands}" fill="{rgb(LOGO_RED)}"/>\n'
    return svg(width, height, body)

# --- farewell clown ---------------------------------------------------------------------


def clown():
    width, height = 425, 417
    s = 2
    img = Image.new("RGBA", (width * s, height * s), (255, 224, 192, 255))
    d = ImageDraw.Draw(img)

    def E(cx, cy, rx, ry, **kw):
        d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], **kw)

    ink = (60, 30, 20, 255)
    cx, cy = 212, 248
    # Curly orange hair on both sides, a ring of round tufts.
    for side in (-1, 1):
        for k, (dx, dy, r) in enumerate([(118, -40, 36), (140, 0, 38), (132, 44, 36),
                                         (108, 78, 30), (100, -78, 30)]):
            E(cx + side * dx, cy + dy, r, r, fill=(255, 120, 0, 255), outline=(190, 70, 0, 255),
              width=2 * s)
    # Face.
    E(cx, cy, 120, 132, fill=(255, 250, 244, 255), outline=ink, width=3 * s)
    # Hat: a striped cone with a pompom.
    base_y, apex = cy - 104, (cx + 8, cy - 210)
    hat = [(cx - 78, base_y), (cx + 78, base_y), apex]
    d.polygon([(x * s, y * s) for x, y in hat], fill=(40, 110, 230, 255), outline=ink)

    def along(edge_x, t):
        return (edge_x + (apex[0] - edge_x) * t, base_y + (apex[1] - base_y) * t)

    # Stripes follow the slanted sides so they never stick out of the cone.
    for t0, t1 in ((0.26, 0.34), (0.56, 0.64)):
        band = [along(cx - 78, t0), along(cx + 78, t0), along(cx + 78, t1), along(cx - 78, t1)]
        d.polygon([(x * s, y * s) for x, y in band], fill=(255, 230, 0, 255))
    d.rounded_rectangle([(cx - 92) * s, (cy - 114) * s, (cx + 92) * s, (cy - 94) * s],
                        radius=10 * s, fill=(240, 40, 60, 255), outline=ink, width=2 * s)
    E(apex[0], apex[1] - 4, 17, 17, fill=(255, 60, 140, 255), outline=ink, width=2 * s)
    # Cheeks.
    for side in (-1, 1):
        E(cx + side * 72, cy + 30, 22, 16, fill=(255, 170, 170, 255))
    # Eyes: white patches with arched brows, kind blue eyes and a glint.
    for side in (-1, 1):
        ex, ey = cx + side * 46, cy - 34
        d.polygon([((ex - 26) * s, ey * s), (ex * s, (ey - 40) * s), ((ex + 26) * s, ey * s),
                   (ex * s, (ey + 30) * s)], fill=(120, 190, 255, 255))
        E(ex, ey, 17, 20, fill=(255, 255, 255, 255), outline=ink, width=2 * s)
        E(ex + 2, ey + 4, 9, 10, fill=(30, 90, 200, 255))
        E(ex + 2, ey + 4, 4, 5, fill=(10, 10, 30, 255))
        E(ex + 5, ey, 2.5, 2.5, fill=(255, 255, 255, 255))
        d.arc([(ex - 24) * s, (ey - 52) * s, (ex + 24) * s, (ey - 14) * s], 200, 340, fill=ink,
              width=4 * s)
    # Big smiling mouth: red lips around a dark mouth with a tongue.
    d.chord([(cx - 78) * s, (cy + 4) * s, (cx + 78) * s, (cy + 106) * s], 0, 180,
            fill=(230, 30, 50, 255), outline=ink, width=3 * s)
    d.chord([(cx - 58) * s, (cy + 22) * s, (cx + 58) * s, (cy + 88) * s], 0, 180,
            fill=(110, 10, 30, 255))
    d.chord([(cx - 28) * s, (cy + 62) * s, (cx + 28) * s, (cy + 102) * s], 180, 360,
            fill=(255, 120, 140, 255))
    # Round red nose with a shine.
    E(cx, cy + 8, 26, 26, fill=(235, 20, 30, 255), outline=(140, 0, 0, 255), width=2 * s)
    E(cx - 8, cy, 8, 6, fill=(255, 170, 170, 255))
    # A bow tie under the chin.
    ty = cy + 142
    d.polygon([((cx - 70) * s, (ty - 24) * s), (cx * s, ty * s), ((cx - 70) * s, (ty + 24) * s)],
              fill=(250, 200, 0, 255), outline=ink)
    d.polygon([((cx + 70) * s, (ty - 24) * s), (cx * s, ty * s), ((cx + 70) * s, (ty + 24) * s)],
              fill=(250, 200, 0, 255), outline=ink)
    for px, py in ((-48, -6), (-30, 8), (48, -6), (30, 8)):
        E(cx + px, ty + py, 5, 5, fill=(40, 110, 230, 255))
    E(cx, ty, 12, 12, fill=(240, 40, 60, 255), outline=ink, width=2 * s)
    return img.resize((width, height), Image.Resampling.LANCZOS)


def main():
    for name, svg in (("paddle", paddle()), ("ball", ball()), ("brick_green", brick_green()),
                      ("brick_yellow", brick_yellow()), ("brick_red", brick_red()),
                      ("brick_violet", brick_violet()), ("logo", logo())):
        (PICTURES / f"{name}.svg").write_text(svg, encoding="utf-8")
    save_gif(clown(), BEELD / "clown.gif")


if __name__ == "__main__":
    main()
