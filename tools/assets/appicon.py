"""The application icon: three trominoes of the piece colours in a 3 x 3 quilt, each square a glossy
bevelled brick like Brick-2.png tinted in the game.  Drawn per size with the squares on whole pixels, so
it stays crisp down to 16 px.  Writes assets/Images/Icon.png (the window icon, 128 px), the menu icons
packaging/icons/quilto-<size>.png and the scalable packaging/icons/quilto.svg."""
import os
import re

import cairo

from common import IMAGES, OUT, cairo_to_rgba, premul_downsample, save_png_rgba
from pictures import rounded_rect

ICONS = os.path.join(OUT, "packaging", "icons")
SIZES = [16, 32, 48, 64, 128, 256, 512]
WINDOW_ICON = 128
SS = 4

# Rows of the puzzle's colour table (red, green, blue), one per piece, and the cells they cover.
RED, GREEN, BLUE = (200, 0, 0), (0, 255, 0), (0, 0, 255)
QUILT = [[RED, RED, GREEN],
         [RED, GREEN, GREEN],
         [BLUE, BLUE, BLUE]]


def tinted(colour, v):
    return tuple(c / 255.0 * v for c in colour)


def brick(ctx, x, y, s, colour):
    """One square at (x, y) of side s: dark rim, four bevel faces lit from the top left, a shaded face
    and a gloss spot.  Proportions follow the 48 px game brick; the rim and bevel never go below a
    pixel so the squares stay apart at 16 px."""
    k = s / 48.0
    rim = max(1.0, 1.5 * k)
    bevel = max(1.0, 5.0 * k)
    rounded_rect(ctx, x + 0.25, y + 0.25, s - 0.5, s - 0.5, max(0.8, 4.5 * k))
    ctx.set_source_rgb(*tinted(colour, 0.32))
    ctx.fill()
    o, i = rim, rim + bevel
    for pts, v in [([(o, o), (s - o, o), (s - i, i), (i, i)], 1.0),
                   ([(o, o), (i, i), (i, s - i), (o, s - o)], 0.93),
                   ([(s - o, o), (s - o, s - o), (s - i, s - i), (s - i, i)], 0.58),
                   ([(o, s - o), (i, s - i), (s - i, s - i), (s - o, s - o)], 0.5)]:
        ctx.move_to(x + pts[0][0], y + pts[0][1])
        for px, py in pts[1:]:
            ctx.line_to(x + px, y + py)
        ctx.close_path()
        # a touch of white in the lit faces: the game's colours at full strength would hide the bevel
        lit = 0.35 * max(0.0, v - 0.9)
        ctx.set_source_rgb(*[c + lit for c in tinted(colour, v)])
        ctx.fill()
    g = cairo.LinearGradient(0, y + i, 0, y + s - i)
    g.add_color_stop_rgb(0, *tinted(colour, 0.88))
    g.add_color_stop_rgb(1, *tinted(colour, 0.74))
    ctx.rectangle(x + i, y + i, s - 2 * i, s - 2 * i)
    ctx.set_source(g)
    ctx.fill()
    rg = cairo.RadialGradient(x + s * 0.3, y + s * 0.28, 0, x + s * 0.3, y + s * 0.28, s * 0.3)
    rg.add_color_stop_rgba(0, 1, 1, 1, 0.55)
    rg.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.rectangle(x + i, y + i, s - 2 * i, s - 2 * i)
    ctx.set_source(rg)
    ctx.fill()


SMALL = 32  # up to this size the pieces are drawn whole, apart and padded


def piece_of(row, col):
    return QUILT[row][col] if 0 <= row < 3 and 0 <= col < 3 else None


def draw_small(ctx, size):
    """Three pieces that read as three at 16 and 32 px: each drawn as one tile (its squares joined,
    no seam inside a piece), a clear gap between pieces, centred on whole pixels with a pixel of
    padding per 16 px, as desktop icons have."""
    pad = size // 16
    gap = max(1, size // 16)
    cell = (size - 2 * pad - 2 * gap) // 3
    origin = (size - (3 * cell + 2 * gap)) // 2
    pitch = cell + gap
    for colour in (RED, GREEN, BLUE):
        first = min((r, c) for r in range(3) for c in range(3) if QUILT[r][c] == colour)
        # The piece's squares and the gaps between two squares of the same piece.
        for row in range(3):
            for col in range(3):
                if piece_of(row, col) != colour:
                    continue
                x, y = origin + col * pitch, origin + row * pitch
                w = cell + (gap if piece_of(row, col + 1) == colour else 0)
                h = cell + (gap if piece_of(row + 1, col) == colour else 0)
                ctx.rectangle(x, y, w, cell)
                ctx.rectangle(x, y, cell, h)
                if w > cell and h > cell and piece_of(row + 1, col + 1) == colour:
                    ctx.rectangle(x, y, w, h)
        # The brick's light: bright at the top left, deeper at the bottom right.
        g = cairo.LinearGradient(0, origin, size, size - origin)
        g.add_color_stop_rgb(0, *[min(1.0, c + 0.18) for c in tinted(colour, 1.0)])
        g.add_color_stop_rgb(1, *tinted(colour, 0.62))
        ctx.set_source(g)
        ctx.fill_preserve()
        # and the brick's gloss spot on its first square
        gx, gy = origin + first[1] * pitch + cell * 0.35, origin + first[0] * pitch + cell * 0.3
        rg = cairo.RadialGradient(gx, gy, 0, gx, gy, cell * 0.9)
        rg.add_color_stop_rgba(0, 1, 1, 1, 0.5)
        rg.add_color_stop_rgba(1, 1, 1, 1, 0)
        ctx.set_source(rg)
        ctx.fill()


def draw(ctx, size):
    if size <= SMALL:
        draw_small(ctx, size)
        return
    cell = size // 3
    offset = (size - 3 * cell) // 2
    for row, colours in enumerate(QUILT):
        for col, colour in enumerate(colours):
            brick(ctx, offset + col * cell, offset + row * cell, cell, colour)


def png(size, path):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, size * SS, size * SS)
    ctx = cairo.Context(surf)
    ctx.scale(SS, SS)
    draw(ctx, size)
    surf.flush()
    save_png_rgba(premul_downsample(cairo_to_rgba(surf), SS), path)


def svg(path):
    size = 96  # a multiple of 3 and of 48: the squares and their bevels on whole units
    surf = cairo.SVGSurface(path, size, size)
    surf.set_document_unit(cairo.SVGUnit.PX)
    draw(cairo.Context(surf), size)
    surf.finish()
    # cairo names the drawing after a count of the surfaces this process made before it, which
    # depends on which groups ran: a fixed name keeps the file the same whatever ran first.
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(re.sub(r'id="surface\d+"', 'id="quilto-icon"', text))


def make_all():
    os.makedirs(ICONS, exist_ok=True)
    for size in SIZES:
        png(size, os.path.join(ICONS, "quilto-%d.png" % size))
    png(WINDOW_ICON, os.path.join(IMAGES, "Icon.png"))
    svg(os.path.join(ICONS, "quilto.svg"))
