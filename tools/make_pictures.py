#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Korvelin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's GIF pictures: paddle, ball, the four bricks, the logo and the clown.

Needs the Debian packages python3-pil and fonts-liberation2 (for the logo's lettering).
Run from anywhere: tools/make_pictures.py writes into assets/pictures and assets/Beeld.
The program icon comes from tools/make_icons.py, which shares save_gif() with this file.
"""

import math
import pathlib

from PIL import Image, ImageChops, ImageDraw, ImageFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
PICTURES = ROOT / "assets" / "pictures"
BEELD = ROOT / "assets" / "Beeld"

# Every shape is drawn this many times larger and then shrunk, which smooths the edges
# without needing partial transparency (GIF has none).
SS = 4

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


def canvas(width, height, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (width * SS, height * SS), fill)


def shrink(image, width, height):
    return image.resize((width, height), Image.Resampling.LANCZOS)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def shade_rows(image, mask, colour_at):
    """Fills the pixels of `mask` row by row with colour_at(y fraction)."""
    width, height = image.size
    fill = Image.new("RGBA", image.size)
    draw = ImageDraw.Draw(fill)
    for y in range(height):
        draw.line([(0, y), (width, y)], fill=colour_at(y / (height - 1)) + (255,))
    image.paste(fill, (0, 0), mask)


# --- paddle -----------------------------------------------------------------------------


def paddle():
    width, height = 344, 64
    img = canvas(width, height)
    s = SS
    radius = height * s // 2
    cap = 52 * s  # length of each gold end, rounded part included

    def cylinder(dark, light):
        # Light falls from above, so the top is brightest and the bottom fades to dark.
        def colour(t):
            return mix(light, dark, abs(t - 0.38) / 0.62)

        return colour

    gold_mask = Image.new("L", img.size, 0)
    gd = ImageDraw.Draw(gold_mask)
    gd.rounded_rectangle([0, 0, width * s - 1, height * s - 1], radius=radius, fill=255)
    shade_rows(img, gold_mask, cylinder((120, 82, 10), (255, 226, 110)))

    bar_mask = Image.new("L", img.size, 0)
    bd = ImageDraw.Draw(bar_mask)
    bd.rectangle([cap, 3 * s, width * s - cap - 1, height * s - 3 * s - 1], fill=255)
    shade_rows(img, bar_mask, cylinder((70, 70, 76), (200, 200, 206)))

    draw = ImageDraw.Draw(img)
    # Thin dark seams where the gold ends meet the grey bar.
    for x in (cap, width * s - cap - 1):
        draw.line([(x, 3 * s), (x, height * s - 3 * s)], fill=(50, 40, 20, 255), width=2 * s)
    # The white highlight stripe along the middle of the bar.
    mid = height * s // 2
    draw.rounded_rectangle([cap + 6 * s, mid - 4 * s, width * s - cap - 6 * s, mid + 3 * s],
                           radius=3 * s, fill=(255, 255, 255, 255))
    # A glint on each gold end so they read as round.
    for cx in (26 * s, width * s - 26 * s):
        draw.ellipse([cx - 9 * s, 9 * s, cx + 5 * s, 19 * s], fill=(255, 246, 200, 255))
    return shrink(img, width, height)


# --- ball -------------------------------------------------------------------------------


def ball():
    size = 100
    n = size * SS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 255))
    px = img.load()
    centre = (n - 1) / 2
    radius = 47 * SS
    # Light from the upper left, slightly in front of the ball.
    lx, ly, lz = -0.45, -0.55, 0.70
    norm = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / norm, ly / norm, lz / norm
    for y in range(n):
        for x in range(n):
            dx = (x - centre) / radius
            dy = (y - centre) / radius
            d2 = dx * dx + dy * dy
            if d2 > 1.0:
                continue
            dz = math.sqrt(1.0 - d2)
            diffuse = max(0.0, dx * lx + dy * ly + dz * lz)
            # Half-vector towards the viewer gives a small bright spot.
            hx, hy, hz = lx, ly, lz + 1.0
            hn = math.sqrt(hx * hx + hy * hy + hz * hz)
            glint = max(0.0, (dx * hx + dy * hy + dz * hz) / hn) ** 40
            base = (255, 132, 16)
            shade = 0.22 + 0.85 * diffuse
            r = base[0] * shade + 255 * glint * 0.9
            g = base[1] * shade + 255 * glint * 0.9
            b = base[2] * shade + 255 * glint * 0.9
            px[x, y] = (min(255, round(r)), min(255, round(g)), min(255, round(b)), 255)
    return shrink(img, size, size)


# --- bricks -----------------------------------------------------------------------------


def bevel(draw, box, depth, light, dark, s):
    """Draws a raised frame: light on the top and left, dark on the bottom and right."""
    x0, y0, x1, y1 = box
    for i in range(depth * s):
        draw.line([(x0 + i, y0 + i), (x1 - i, y0 + i)], fill=light)
        draw.line([(x0 + i, y0 + i), (x0 + i, y1 - i)], fill=light)
        draw.line([(x0 + i, y1 - i), (x1 - i, y1 - i)], fill=dark)
        draw.line([(x1 - i, y0 + i), (x1 - i, y1 - i)], fill=dark)


def brick_green():
    width, height = 72, 49
    s = SS
    img = canvas(width, height)
    draw = ImageDraw.Draw(img)
    # One clear pixel all round, then a light grey bevelled rim.
    rim = [1 * s, 1 * s, (width - 1) * s - 1, (height - 1) * s - 1]
    draw.rectangle(rim, fill=(200, 200, 200, 255))
    bevel(draw, rim, 4, (236, 236, 236, 255), (128, 128, 128, 255), s)
    border = [5 * s, 5 * s, (width - 5) * s - 1, (height - 5) * s - 1]
    draw.rectangle(border, fill=(0, 100, 0, 255))
    tile = [7 * s, 7 * s, (width - 7) * s - 1, (height - 7) * s - 1]
    draw.rectangle(tile, fill=(66, 255, 66, 255))
    # Eight rays from the centre to the corners and edge middles make the star.
    x0, y0, x1, y1 = tile
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    line = (0, 110, 0, 255)
    ends = [(x0, y0), (cx, y0), (x1, y0), (x1, cy), (x1, y1), (cx, y1), (x0, y1), (x0, cy)]
    for ex, ey in ends:
        draw.line([(cx, cy), (ex, ey)], fill=line, width=int(1.3 * s))
    # A small star outline around the centre joins the rays.
    points = []
    for k in range(10):
        angle = -math.pi / 2 + k * math.pi / 5
        r = (10 if k % 2 == 0 else 4.5) * s
        points.append((cx + r * math.cos(angle) * 1.25, cy + r * math.sin(angle)))
    draw.polygon(points, fill=(150, 255, 150, 255), outline=line, width=int(1.3 * s))
    return shrink(img, width, height)


def brick_yellow():
    width, height = 59, 40
    s = SS
    img = canvas(width, height)
    draw = ImageDraw.Draw(img)
    outer = [0, 0, width * s - 1, height * s - 1]
    # Cut corners: an octagon keeps the four corner pixels clear.
    c = 3 * s
    x0, y0, x1, y1 = outer
    octagon = [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c),
               (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]
    draw.polygon(octagon, fill=(247, 231, 0, 255))
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).polygon(octagon, fill=255)
    frame = Image.new("RGBA", img.size, (0, 0, 0, 0))
    bevel(ImageDraw.Draw(frame), outer, 6, (255, 240, 70, 255), (176, 150, 0, 255), s)
    img.paste(frame, (0, 0), ImageChops.multiply(frame.getchannel("A"), mask))
    # Corner seams of the bevel, where light and dark faces meet.
    seam = (205, 180, 0, 255)
    draw.line([(x1 - 6 * s, y0 + 6 * s), (x1 - 2 * s, y0 + 2 * s)], fill=seam, width=s)
    draw.line([(x0 + 6 * s, y1 - 6 * s), (x0 + 2 * s, y1 - 2 * s)], fill=seam, width=s)
    panel = [8 * s, 8 * s, (width - 8) * s - 1, (height - 8) * s - 1]
    draw.rectangle(panel, fill=(255, 248, 150, 255), outline=(214, 196, 0, 255), width=s)
    return shrink(img, width, height)


def brick_red():
    width, height = 79, 42
    s = SS
    img = canvas(width, height)
    draw = ImageDraw.Draw(img)
    box = [1 * s, 2 * s, (width - 1) * s - 1, (height - 2) * s - 1]
    radius = (box[3] - box[1]) // 2
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius, fill=255)
    base = (214, 49, 82)

    def colour(t):
        # Brighter across the upper third, deeper towards the bottom: a rounded body.
        if t < 0.35:
            return mix((240, 120, 145), base, t / 0.35)
        return mix(base, (120, 20, 45), (t - 0.35) / 0.65)

    shade_rows(img, mask, colour)
    draw.rounded_rectangle(box, radius=radius, outline=(110, 18, 40, 255), width=s)
    # A soft glint along the top.
    draw.rounded_rectangle([12 * s, 7 * s, (width - 12) * s, 11 * s], radius=2 * s,
                           fill=(248, 170, 186, 255))
    cy = height * s / 2 + s
    for cx in (width * s * 0.30, width * s * 0.70):
        r = 5.5 * s
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(0, 150, 170, 255))
        r2 = 4.2 * s
        draw.ellipse([cx - r2, cy - r2, cx + r2, cy + r2], fill=(0, 240, 255, 255))
        r3 = 1.6 * s
        draw.ellipse([cx - r2 * 0.55 - r3, cy - r2 * 0.55 - r3, cx - r2 * 0.55 + r3,
                      cy - r2 * 0.55 + r3], fill=(210, 255, 255, 255))
    return shrink(img, width, height)


def brick_violet():
    size = 47
    s = SS
    img = canvas(size, size)
    draw = ImageDraw.Draw(img)
    outer = [1 * s, 1 * s, (size - 1) * s - 1, (size - 1) * s - 1]
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(outer, radius=10 * s, fill=255)

    def colour(t):
        return mix((205, 140, 230), (105, 35, 135), t)

    shade_rows(img, mask, colour)
    draw.rounded_rectangle(outer, radius=10 * s, outline=(80, 25, 105, 255), width=s)
    # The flat face of the ring in the named violet.
    face = [4 * s, 4 * s, (size - 4) * s - 1, (size - 4) * s - 1]
    draw.rounded_rectangle(face, radius=8 * s, fill=(165, 74, 198, 255))
    # The sunken centre: shadow on its upper left edge, light on its lower right.
    hole = [12 * s, 12 * s, (size - 12) * s - 1, (size - 12) * s - 1]
    draw.rounded_rectangle(hole, radius=5 * s, fill=(215, 160, 236, 255))
    draw.rounded_rectangle([hole[0], hole[1], hole[2] - 2 * s, hole[3] - 2 * s], radius=5 * s,
                           fill=(58, 14, 78, 255))
    draw.rounded_rectangle([hole[0] + 2 * s, hole[1] + 2 * s, hole[2] - 2 * s, hole[3] - 2 * s],
                           radius=4 * s, fill=(36, 8, 50, 255))
    return shrink(img, size, size)


# --- logo -------------------------------------------------------------------------------


def key_shape(draw, s, ox, oy, fill, outline):
    """A horizontal key: round bow on the left, shaft, and a bit with two teeth."""
    bow_r = 30 * s
    bx, by = ox + bow_r, oy + bow_r
    shaft_y0, shaft_y1 = by - 7 * s, by + 7 * s
    shaft_x1 = ox + 300 * s
    w = 3 * s
    # Outline first, drawn a little larger, then the yellow body over it.
    for grow, colour in ((w, outline), (0, fill)):
        draw.ellipse([bx - bow_r - grow, by - bow_r - grow, bx + bow_r + grow, by + bow_r + grow],
                     fill=colour)
        draw.rectangle([bx, shaft_y0 - grow, shaft_x1 + grow, shaft_y1 + grow], fill=colour)
        draw.rectangle([shaft_x1 - 26 * s - grow, shaft_y1, shaft_x1 + grow, shaft_y1 + 30 * s + grow],
                       fill=colour)
        draw.rectangle([shaft_x1 - 64 * s - grow, shaft_y1, shaft_x1 - 44 * s + grow,
                        shaft_y1 + 22 * s + grow], fill=colour)
        draw.rectangle([bx + bow_r + 6 * s - grow, shaft_y0 - 6 * s - grow,
                        bx + bow_r + 14 * s + grow, shaft_y1 + 6 * s + grow], fill=colour)
    # The hole in the bow shows the ground again.
    hole = 12 * s
    draw.ellipse([bx - hole - w, by - hole - w, bx + hole + w, by + hole + w], fill=outline)
    return (bx, by, hole)


LOGO_GROUND = (214, 214, 247)
LOGO_SHADOW = (150, 150, 196)
LOGO_RED = (222, 16, 16)
LOGO_DARK_RED = (120, 0, 0)
LOGO_YELLOW = (255, 214, 0)
LOGO_STREAK = (255, 240, 140)
LOGO_BROWN = (150, 100, 0)


def logo():
    width, height = 360, 204
    s = SS
    ground = LOGO_GROUND
    img = canvas(width, height, ground + (255,))
    draw = ImageDraw.Draw(img)
    yellow, deep = LOGO_YELLOW + (255,), LOGO_BROWN + (255,)
    bx, by, hole = key_shape(draw, s, 30 * s, 18 * s, yellow, deep)
    draw.ellipse([bx - hole, by - hole, bx + hole, by + hole], fill=ground + (255,))
    # A paler streak along the shaft makes the key look like metal.
    draw.rectangle([bx + 32 * s, by - 4 * s, 300 * s, by - 2 * s], fill=LOGO_STREAK + (255,))
    font = ImageFont.truetype(BOLD_FONT, 76 * s)
    text = "TELVEX"
    gap = 6 * s  # letters of the bold face touch without a little extra room
    boxes = [draw.textbbox((0, 0), letter, font=font) for letter in text]
    total = sum(b[2] - b[0] for b in boxes) + gap * (len(text) - 1)
    x = (width * s - total) / 2
    top = min(b[1] for b in boxes)
    y = 104 * s - top
    for letter, box in zip(text, boxes):
        lx = x - box[0]
        draw.text((lx + 4 * s, y + 4 * s), letter, font=font, fill=LOGO_SHADOW + (255,))
        draw.text((lx, y), letter, font=font, fill=LOGO_RED + (255,), stroke_width=2 * s,
                  stroke_fill=LOGO_DARK_RED + (255,))
        x += box[2] - box[0] + gap
    return shrink(img, width, height)


def logo_palette():
    """The logo's 16 colours: its inks and the blends its smoothed edges need."""
    inks = [LOGO_GROUND, LOGO_SHADOW, LOGO_RED, LOGO_DARK_RED, LOGO_YELLOW, LOGO_STREAK,
            LOGO_BROWN]
    pairs = [(LOGO_GROUND, LOGO_DARK_RED, 1 / 3), (LOGO_GROUND, LOGO_DARK_RED, 2 / 3),
             (LOGO_SHADOW, LOGO_DARK_RED, 0.5), (LOGO_GROUND, LOGO_SHADOW, 0.5),
             (LOGO_RED, LOGO_DARK_RED, 0.5), (LOGO_YELLOW, LOGO_BROWN, 0.5),
             (LOGO_GROUND, LOGO_BROWN, 0.5), (LOGO_YELLOW, LOGO_STREAK, 0.5),
             (LOGO_GROUND, LOGO_SHADOW, 0.25)]
    return inks + [mix(a, b, t) for a, b, t in pairs]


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
    save_gif(paddle(), PICTURES / "paddle.gif")
    save_gif(ball(), PICTURES / "ball.gif")
    save_gif(brick_green(), PICTURES / "brick_green.gif")
    save_gif(brick_yellow(), PICTURES / "brick_yellow.gif")
    save_gif(brick_red(), PICTURES / "brick_red.gif")
    save_gif(brick_violet(), PICTURES / "brick_violet.gif")
    save_gif(logo(), PICTURES / "logo.gif", colours=16, fixed=logo_palette())
    save_gif(clown(), BEELD / "clown.gif")


if __name__ == "__main__":
    main()
