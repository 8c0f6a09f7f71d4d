"""Thirteen butterfly kinds, each a 480 x 420 sheet of 12 frames (4 x 3 cells of 120 x 140):
frame 0 wings fully open ... frame 11 wings edge-on.  Drawn as vectors with cairo."""
import math
import os

import cairo
import numpy as np

from common import cairo_to_rgba, images_folder, premul_downsample, save_png_rgba

FW, FH, SS = 120, 140, 4
CX, CY = 60.0, 71.0
SCALE = 0.86      # wingspan about 94 px of the 120 px cell


# ------------------------------------------------------------------ wing outlines (right wing)
SHAPES = {
    # forewing: tip, outer-edge end (rear corner), bulges; hindwing: outer point, bottom, tail
    "nymph": dict(tip=(52, -44), rear=(40, -2), hind_out=(46, 10), hind_bot=(24, 44), tail=0),
    "broad": dict(tip=(54, -46), rear=(46, -2), hind_out=(50, 14), hind_bot=(26, 46), tail=0),
    "round": dict(tip=(46, -42), rear=(40, -4), hind_out=(42, 12), hind_bot=(22, 40), tail=0),
    "swallow": dict(tip=(54, -46), rear=(36, -4), hind_out=(40, 10), hind_bot=(22, 40), tail=18),
    "long": dict(tip=(56, -36), rear=(30, -4), hind_out=(38, 6), hind_bot=(18, 30), tail=0),
    "bird": dict(tip=(56, -40), rear=(34, -4), hind_out=(40, 12), hind_bot=(22, 36), tail=0),
    "pointed": dict(tip=(50, -46), rear=(42, -2), hind_out=(46, 16), hind_bot=(24, 42), tail=0),
}


def fore_path(ctx, s):
    tx, ty = s["tip"]
    rx, ry = s["rear"]
    ctx.move_to(2, -8)
    ctx.curve_to(10, -30, tx * 0.55, ty * 1.05, tx, ty)
    ctx.curve_to(tx + 4, ty + 12, rx + 10, ry - 16, rx, ry)
    ctx.curve_to(rx * 0.6, ry + 3, 10, 1, 2, 0)
    ctx.close_path()


def hind_path(ctx, s):
    ox, oy = s["hind_out"]
    bx, by = s["hind_bot"]
    t = s["tail"]
    ctx.move_to(2, -4)
    ctx.curve_to(16, -10, ox - 6, oy - 16, ox, oy)
    if t:
        ctx.curve_to(ox + 2, oy + 14, bx + 12, by - 4, bx + 6, by)
        ctx.curve_to(bx + 7, by + t * 0.6, bx + 4, by + t, bx + 1, by + t)
        ctx.curve_to(bx - 2, by + t, bx - 2, by + t * 0.5, bx - 3, by + 2)
        ctx.curve_to(bx - 10, by + 2, 6, by - 8, 2, 8)
    else:
        ctx.curve_to(ox + 3, oy + 16, bx + 12, by + 2, bx, by)
        ctx.curve_to(bx - 10, by - 2, 4, by - 14, 2, 8)
    ctx.close_path()


# ------------------------------------------------------------------ pattern primitives
def fill_grad(ctx, inner, outer, r=60, cx=0, cy=-4):
    g = cairo.RadialGradient(cx, cy, 2, cx, cy, r)
    g.add_color_stop_rgb(0, *inner)
    g.add_color_stop_rgb(1, *outer)
    ctx.set_source(g)
    ctx.paint()


def disc(ctx, x, y, r, col, a=1.0):
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.set_source_rgba(col[0], col[1], col[2], a)
    ctx.fill()


def eyespot(ctx, x, y, r, rings):
    """rings: list of (fraction of r, colour) from outside in."""
    for f, col in rings:
        disc(ctx, x, y, r * f, col)


def band(ctx, pts, width, col, a=1.0):
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.move_to(*pts[0])
    if len(pts) == 4:
        ctx.curve_to(*pts[1], *pts[2], *pts[3])
    else:
        for p in pts[1:]:
            ctx.line_to(*p)
    ctx.set_source_rgba(col[0], col[1], col[2], a)
    ctx.stroke()


def edge(ctx, path_fn, s, width, col):
    path_fn(ctx, s)
    ctx.set_line_width(width * 2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(*col)
    ctx.stroke()


def veins(ctx, ends, col, width=1.0, a=0.8, origin=(2, -3)):
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for ex, ey in ends:
        ox, oy = origin
        ctx.move_to(ox, oy)
        ctx.curve_to(ox + (ex - ox) * 0.4, oy + (ey - oy) * 0.2, ex * 0.8, ey * 0.9, ex, ey)
    ctx.set_source_rgba(col[0], col[1], col[2], a)
    ctx.stroke()


def lerp(p, q, t):
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def fore_edge_points(s, n, inset):
    """Points along the forewing's outer edge (tip to rear), moved inwards by inset px."""
    tip, rear = s["tip"], s["rear"]
    pts = []
    for i in range(n):
        t = (i + 0.5) / n
        x, y = lerp(tip, rear, t)
        x += 4 * math.sin(math.pi * t)  # the edge bulges out a little
        # move towards the wing root
        d = math.hypot(x - 4, y + 6)
        pts.append((x - (x - 4) / d * inset, y - (y + 6) / d * inset))
    return pts


def hind_edge_points(s, n, inset):
    ox, oy = s["hind_out"]
    bx, by = s["hind_bot"]
    pts = []
    for i in range(n):
        t = (i + 0.5) / n
        x, y = lerp((ox, oy), (bx, by), t)
        x += 6 * math.sin(math.pi * t)
        y += 6 * math.sin(math.pi * t)
        d = math.hypot(x - 4, y - 4)
        pts.append((x - (x - 4) / d * inset, y - (y - 4) / d * inset))
    return pts


BLACK = (0.06, 0.05, 0.06)
WHITE = (1.0, 1.0, 0.97)


# ------------------------------------------------------------------ the thirteen kinds
def k_monarch(ctx, wing, s):
    if wing == "fore":
        fill_grad(ctx, (1.0, 0.62, 0.12), (0.93, 0.38, 0.02))
        veins(ctx, [(30, -40), (44, -34), (48, -22), (42, -10), (30, -2)], BLACK, 1.8, 0.95)
        edge(ctx, fore_path, s, 6, BLACK)
        disc(ctx, s["tip"][0] - 4, s["tip"][1] + 6, 12, BLACK)
        for p in fore_edge_points(s, 7, 3):
            disc(ctx, *p, 1.4, WHITE)
        for p in [(40, -36), (44, -30), (36, -34)]:
            disc(ctx, *p, 1.6, (1, 0.85, 0.5))
    else:
        fill_grad(ctx, (1.0, 0.6, 0.1), (0.92, 0.4, 0.02))
        veins(ctx, [(40, 8), (40, 22), (30, 36), (18, 40)], BLACK, 1.8, 0.95, (2, 0))
        edge(ctx, hind_path, s, 6, BLACK)
        for p in hind_edge_points(s, 6, 3):
            disc(ctx, *p, 1.4, WHITE)


def k_morpho(ctx, wing, s):
    fill_grad(ctx, (0.45, 0.95, 1.0), (0.02, 0.35, 0.95), 55)
    # iridescent sheen
    g = cairo.LinearGradient(0, -40, 40, 30)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.0)
    g.add_color_stop_rgba(0.45, 0.8, 1, 1, 0.35)
    g.add_color_stop_rgba(0.6, 1, 1, 1, 0.0)
    ctx.set_source(g)
    ctx.paint()
    if wing == "fore":
        edge(ctx, fore_path, s, 8, (0.03, 0.05, 0.15))
        disc(ctx, s["tip"][0] - 6, s["tip"][1] + 4, 10, (0.03, 0.05, 0.15))
        for p in fore_edge_points(s, 5, 4):
            disc(ctx, *p, 1.7, WHITE)
    else:
        edge(ctx, hind_path, s, 7, (0.03, 0.05, 0.15))
        for p in hind_edge_points(s, 5, 4):
            disc(ctx, *p, 1.5, WHITE)
    veins(ctx, [(40, -30), (44, -12), (40, 10), (30, 30)], (0.0, 0.2, 0.6), 0.8, 0.5)


def k_swallowtail(ctx, wing, s):
    fill_grad(ctx, (1.0, 0.96, 0.55), (1.0, 0.85, 0.25))
    if wing == "fore":
        for x0, w in [(8, 4), (18, 5), (30, 4)]:
            band(ctx, [(x0, -4), (x0 + 8, -40)], w, BLACK)
        band(ctx, [(2, -6), (26, -50)], 7, BLACK)
        edge(ctx, fore_path, s, 7, BLACK)
        for p in fore_edge_points(s, 6, 3.5):
            disc(ctx, *p, 2.0, (1.0, 0.9, 0.4))
    else:
        band(ctx, [(4, 2), (16, 26)], 4, BLACK)
        edge(ctx, hind_path, s, 6.5, BLACK)
        for p in hind_edge_points(s, 5, 5):
            disc(ctx, *p, 2.4, (0.3, 0.55, 1.0))
        for p in hind_edge_points(s, 5, 1.5):
            disc(ctx, *p, 1.6, (1.0, 0.9, 0.4))
        eyespot(ctx, s["hind_bot"][0] + 2, s["hind_bot"][1] - 5, 5,
                [(1, (1.0, 0.45, 0.1)), (0.5, BLACK)])


def k_peacock(ctx, wing, s):
    fill_grad(ctx, (0.55, 0.12, 0.1), (0.8, 0.15, 0.12), 55)
    if wing == "fore":
        edge(ctx, fore_path, s, 3.5, (0.3, 0.15, 0.1))
        band(ctx, [(16, -22), (30, -36)], 6, (0.15, 0.05, 0.05), 0.7)
        tx, ty = s["tip"]
        eyespot(ctx, tx - 12, ty + 12, 12, [(1, (0.95, 0.85, 0.5)), (0.8, BLACK), (0.62, (0.2, 0.35, 0.9)),
                                             (0.4, (0.6, 0.75, 1.0)), (0.2, WHITE)])
        disc(ctx, 24, -36, 4, (0.95, 0.85, 0.5))
    else:
        edge(ctx, hind_path, s, 4, (0.25, 0.12, 0.08))
        ox, oy = s["hind_out"]
        eyespot(ctx, ox - 14, oy + 6, 11, [(1, (0.85, 0.82, 0.8)), (0.85, BLACK), (0.6, (0.15, 0.3, 0.85)),
                                            (0.35, BLACK), (0.18, (0.6, 0.8, 1.0))])


def k_white(ctx, wing, s):
    fill_grad(ctx, (0.82, 0.84, 0.8), (0.99, 0.99, 0.94), 26)
    if wing == "fore":
        tx, ty = s["tip"]
        ctx.save()
        ctx.translate(tx - 2, ty + 4)
        ctx.scale(1.0, 1.3)
        disc(ctx, 0, 0, 14, (0.15, 0.15, 0.18))
        ctx.restore()
        disc(ctx, 28, -22, 4.5, (0.15, 0.15, 0.18))
        disc(ctx, 22, -10, 3.5, (0.15, 0.15, 0.18))
        veins(ctx, [(36, -36), (42, -20), (34, -6)], (0.6, 0.62, 0.6), 0.7, 0.6)
    else:
        disc(ctx, 34, 6, 3.5, (0.2, 0.2, 0.22))
        veins(ctx, [(38, 12), (30, 30), (16, 36)], (0.6, 0.62, 0.6), 0.7, 0.6, (2, 0))
        g = cairo.LinearGradient(0, 0, 40, 40)
        g.add_color_stop_rgba(0, 1, 1, 0.7, 0.0)
        g.add_color_stop_rgba(1, 1, 0.95, 0.6, 0.35)
        ctx.set_source(g)
        ctx.paint()


def k_birdwing(ctx, wing, s):
    if wing == "fore":
        fill_grad(ctx, (0.08, 0.08, 0.06), (0.02, 0.02, 0.02))
        band(ctx, [(4, -10), (20, -30), (34, -38), (50, -38)], 8, (0.1, 0.9, 0.45))
        band(ctx, [(8, -4), (22, -8), (32, -6), (38, -4)], 5, (0.1, 0.8, 0.4))
        veins(ctx, [(44, -30), (44, -18), (36, -6)], (0.0, 0.0, 0.0), 1.3, 0.9)
    else:
        fill_grad(ctx, (1.0, 0.85, 0.2), (0.1, 0.85, 0.45), 40)
        veins(ctx, [(38, 10), (34, 24), (22, 34), (10, 32)], BLACK, 1.5, 0.95, (2, 0))
        for p in hind_edge_points(s, 4, 8):
            disc(ctx, *p, 3.2, BLACK)
        edge(ctx, hind_path, s, 3.5, BLACK)


def k_rose(ctx, wing, s):
    fill_grad(ctx, (1.0, 0.6, 0.85), (0.9, 0.15, 0.55), 55)
    col = (0.3, 0.05, 0.25)
    if wing == "fore":
        edge(ctx, fore_path, s, 7, col)
        for p in fore_edge_points(s, 6, 3.5):
            disc(ctx, *p, 1.5, WHITE)
        for p in [(30, -30), (36, -24), (24, -24)]:
            disc(ctx, *p, 2.6, WHITE)
        veins(ctx, [(40, -34), (44, -20), (34, -6)], col, 1.0, 0.6)
    else:
        edge(ctx, hind_path, s, 7, col)
        for p in hind_edge_points(s, 5, 3.5):
            disc(ctx, *p, 1.5, WHITE)
        veins(ctx, [(40, 10), (30, 30), (16, 36)], col, 1.0, 0.6, (2, 0))


def k_brimstone(ctx, wing, s):
    fill_grad(ctx, (0.78, 0.95, 0.3), (1.0, 0.97, 0.35), 40)
    if wing == "fore":
        disc(ctx, 26, -22, 3.4, (1.0, 0.5, 0.05))
        veins(ctx, [(40, -38), (46, -24), (40, -8), (28, -2)], (0.75, 0.75, 0.2), 0.9, 0.7)
        edge(ctx, fore_path, s, 1.2, (0.8, 0.55, 0.2))
    else:
        disc(ctx, 26, 16, 3.8, (1.0, 0.5, 0.05))
        veins(ctx, [(40, 12), (32, 30), (18, 36)], (0.75, 0.75, 0.2), 0.9, 0.7, (2, 0))
        edge(ctx, hind_path, s, 1.2, (0.8, 0.55, 0.2))


def k_admiral(ctx, wing, s):
    fill_grad(ctx, (0.22, 0.16, 0.14), (0.08, 0.06, 0.07), 50)
    red = (0.95, 0.2, 0.1)
    if wing == "fore":
        band(ctx, [(14, -8), (24, -22), (32, -32), (42, -34)], 7, red)
        tx, ty = s["tip"]
        for p in [(tx - 8, ty + 6), (tx - 14, ty + 12), (tx - 4, ty + 14), (tx - 18, ty + 4)]:
            disc(ctx, *p, 2.5, WHITE)
        disc(ctx, 36, -20, 2, (0.5, 0.6, 1.0))
    else:
        hind_path(ctx, s)
        ctx.set_line_width(10)
        ctx.set_source_rgb(*red)
        ctx.stroke()
        for p in hind_edge_points(s, 4, 5):
            disc(ctx, *p, 1.6, BLACK)
        edge(ctx, hind_path, s, 1.2, BLACK)


def k_emperor(ctx, wing, s):
    fill_grad(ctx, (0.55, 0.3, 0.95), (0.22, 0.08, 0.45), 55)
    g = cairo.LinearGradient(40, -40, 0, 20)
    g.add_color_stop_rgba(0, 0.4, 0.8, 1, 0.0)
    g.add_color_stop_rgba(0.5, 0.6, 0.9, 1, 0.3)
    g.add_color_stop_rgba(1, 0.4, 0.8, 1, 0.0)
    ctx.set_source(g)
    ctx.paint()
    if wing == "fore":
        for p in [(22, -16), (28, -22), (34, -28), (30, -36), (40, -36)]:
            disc(ctx, *p, 3.6, WHITE)
        edge(ctx, fore_path, s, 3, (0.12, 0.04, 0.2))
    else:
        band(ctx, [(6, 4), (20, 10), (30, 14)], 6, WHITE)
        eyespot(ctx, 30, 28, 5, [(1, (1.0, 0.55, 0.1)), (0.6, BLACK), (0.25, (0.5, 0.6, 1.0))])
        edge(ctx, hind_path, s, 3, (0.12, 0.04, 0.2))


def k_glasswing(ctx, wing, s):
    """Glasswing: clear panes framed by dark brown borders with a rust edge and white tip spots."""
    ctx.set_source_rgba(0.85, 0.92, 1.0, 0.2)
    ctx.paint()
    g = cairo.LinearGradient(-10, -40, 40, 30)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.0)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.22)
    g.add_color_stop_rgba(0.62, 1, 1, 1, 0.0)
    ctx.set_source(g)
    ctx.paint()
    brown = (0.24, 0.12, 0.07)
    rust = (0.85, 0.38, 0.12)
    if wing == "fore":
        veins(ctx, [(34, -36), (44, -28), (46, -16), (38, -6)], brown, 1.3, 0.95)
        band(ctx, [(14, -10), (24, -24)], 4, brown)
        edge(ctx, fore_path, s, 6, brown)
        ctx.save()
        fore_path(ctx, s)
        ctx.set_line_width(3)
        ctx.set_source_rgb(*rust)
        ctx.stroke()
        ctx.restore()
        tx, ty = s["tip"]
        for p in [(tx - 9, ty + 6), (tx - 14, ty + 10), (tx - 5, ty + 12)]:
            disc(ctx, *p, 1.9, WHITE)
    else:
        veins(ctx, [(34, 8), (30, 22), (20, 28), (10, 28)], brown, 1.3, 0.95, (2, 0))
        edge(ctx, hind_path, s, 5, brown)
        for p in hind_edge_points(s, 4, 2.2):
            disc(ctx, *p, 1.3, WHITE)


def k_graphium(ctx, wing, s):
    fill_grad(ctx, (0.1, 0.1, 0.12), (0.03, 0.03, 0.05))
    cy = (0.25, 0.95, 0.9)
    if wing == "fore":
        for i, p in enumerate([(10, -8), (17, -15), (24, -22), (31, -29), (38, -36)]):
            ctx.save()
            ctx.translate(*p)
            ctx.rotate(-0.7)
            ctx.scale(1, 1.7)
            disc(ctx, 0, 0, 3.4 - i * 0.25, cy)
            ctx.restore()
        for p in fore_edge_points(s, 5, 4):
            disc(ctx, *p, 1.2, cy)
    else:
        band(ctx, [(6, 2), (18, 8), (26, 18)], 8, cy)
        for p in hind_edge_points(s, 4, 4):
            disc(ctx, *p, 1.6, cy)
        disc(ctx, s["hind_bot"][0] + 1, s["hind_bot"][1] - 2, 2.5, (1.0, 0.3, 0.3))


def k_sunset(ctx, wing, s):
    if wing == "fore":
        fill_grad(ctx, (0.1, 0.12, 0.1), (0.04, 0.05, 0.04))
        for i, w in enumerate([3.5, 3, 2.5, 2]):
            x0 = 6 + i * 9
            band(ctx, [(x0, -2), (x0 + 6, -24), (x0 + 14, -40)], w, (0.2, 1.0, 0.55))
        edge(ctx, fore_path, s, 2, (0.1, 0.6, 0.4))
    else:
        g = cairo.LinearGradient(0, -4, 30, 44)
        for p, c in [(0, (0.1, 0.8, 0.5)), (0.35, (0.2, 0.6, 1.0)), (0.6, (1.0, 0.3, 0.2)),
                     (0.85, (1.0, 0.7, 0.1)), (1, (0.1, 0.1, 0.1))]:
            g.add_color_stop_rgb(p, *c)
        ctx.set_source(g)
        ctx.paint()
        veins(ctx, [(38, 10), (30, 28), (18, 36)], BLACK, 1.4, 0.9, (2, 0))
        edge(ctx, hind_path, s, 4, BLACK)
        for p in hind_edge_points(s, 5, 2):
            disc(ctx, *p, 1.6, WHITE)


KINDS = [
    ("Monarch", k_monarch, "nymph", (0.12, 0.08, 0.05)),
    ("Morpho", k_morpho, "broad", (0.05, 0.06, 0.12)),
    ("Schwalbenschwanz", k_swallowtail, "swallow", (0.08, 0.07, 0.05)),
    ("Tagpfauenauge", k_peacock, "nymph", (0.15, 0.08, 0.06)),
    ("Kohlweißling", k_white, "round", (0.25, 0.25, 0.24)),
    ("Vogelfalter", k_birdwing, "bird", (0.1, 0.08, 0.02)),
    ("Rosenfalter", k_rose, "nymph", (0.2, 0.05, 0.15)),
    ("Zitronenfalter", k_brimstone, "pointed", (0.3, 0.32, 0.1)),
    ("Admiral", k_admiral, "nymph", (0.08, 0.06, 0.06)),
    ("Schillerfalter", k_emperor, "nymph", (0.1, 0.06, 0.15)),
    ("Glasflügler", k_glasswing, "long", (0.16, 0.09, 0.06)),
    ("Türkisfalter", k_graphium, "swallow", (0.04, 0.04, 0.05)),
    ("Uraniafalter", k_sunset, "swallow", (0.05, 0.05, 0.05)),
]


def draw_wings(ctx, pattern, shape, open_frac, side):
    s = SHAPES[shape]
    # hindwing first, forewing overlapping it
    for wing, path in (("hind", hind_path), ("fore", fore_path)):
        ctx.save()
        ctx.scale(side * open_frac, 1.0)
        path(ctx, s)
        ctx.save()
        ctx.clip()
        pattern(ctx, wing, s)
        root = cairo.RadialGradient(0, -3, 1, 0, -3, 17)
        root.add_color_stop_rgba(0, 0.12, 0.09, 0.07, 0.55)
        root.add_color_stop_rgba(1, 0.12, 0.09, 0.07, 0.0)
        ctx.set_source(root)
        ctx.paint()
        ctx.restore()
        path(ctx, s)
        ctx.restore()
        ctx.set_line_width(0.9)
        ctx.set_source_rgba(0, 0, 0, 0.6)
        ctx.stroke_preserve()
        ctx.new_path()
        # the fringe of fine scales along the wing edge, light dashes
        ctx.save()
        ctx.scale(side * open_frac, 1.0)
        path(ctx, s)
        ctx.restore()
        ctx.set_dash([1.6, 1.6])
        ctx.set_line_width(1.1)
        ctx.set_source_rgba(1.0, 0.97, 0.88, 0.55 * open_frac ** 0.7)
        ctx.stroke()
        ctx.set_dash([])


def draw_body(ctx, col):
    # abdomen
    ctx.save()
    ctx.translate(0, 14)
    ctx.scale(3.0, 17)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    g = cairo.LinearGradient(-3, 0, 3, 0)
    g.add_color_stop_rgb(0, *col)
    g.add_color_stop_rgb(0.4, *(min(1, c + 0.35) for c in col))
    g.add_color_stop_rgb(1, *(c * 0.5 for c in col))
    ctx.set_source(g)
    ctx.fill()
    # thorax
    ctx.save()
    ctx.translate(0, -6)
    ctx.scale(4.2, 9)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source(g)
    ctx.fill()
    # head
    ctx.arc(0, -16.5, 3.6, 0, 2 * math.pi)
    ctx.set_source(g)
    ctx.fill()
    # antennae with clubs
    ctx.set_line_width(1.1)
    ctx.set_source_rgb(*(c * 0.7 for c in col))
    for sx in (-1, 1):
        ctx.move_to(sx * 1.2, -19)
        ctx.curve_to(sx * 3, -30, sx * 8, -38, sx * 12, -44)
        ctx.stroke()
        ctx.arc(sx * 12, -44, 1.8, 0, 2 * math.pi)
        ctx.fill()


def make_sheet(n, d=1):
    """Kind n's twelve frames; at d > 1 the same sheet at d times the detail."""
    name, pattern, shape, body = KINDS[n]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, 4 * FW * SS * d, 3 * FH * SS * d)
    ctx = cairo.Context(surf)
    ctx.scale(SS * d, SS * d)
    for f in range(12):
        r, c = divmod(f, 4)
        theta = math.radians(90.0 * f / 11.0)
        open_frac = max(0.045, math.cos(theta))
        ctx.save()
        ctx.rectangle(c * FW, r * FH, FW, FH)
        ctx.clip()
        ctx.translate(c * FW + CX, r * FH + CY)
        ctx.scale(SCALE, SCALE)
        # soft contact shadow gives depth on the field
        for side in (1, -1):
            ctx.save()
            draw_wings(ctx, pattern, shape, open_frac, side)
            ctx.restore()
        # wings darken slightly as they turn away from the light
        if f:
            shade = 0.35 * (1 - math.cos(theta))
            for side in (1, -1):
                s = SHAPES[shape]
                for path in (hind_path, fore_path):
                    ctx.save()
                    ctx.scale(side * open_frac, 1.0)
                    path(ctx, s)
                    ctx.restore()
                    ctx.set_source_rgba(0, 0, 0, shade)
                    ctx.fill()
        draw_body(ctx, body)
        ctx.restore()
    surf.flush()
    rgba = premul_downsample(cairo_to_rgba(surf), SS)
    folder = os.path.join(images_folder(d), "Butterflies")
    os.makedirs(folder, exist_ok=True)
    save_png_rgba(rgba, os.path.join(folder, "%d.png" % n), d)


def make_all():
    for d in (1, 2):  # the plain set and the one at twice the detail
        for n in range(len(KINDS)):
            make_sheet(n, d)
