"""The piece marks: the brick tile with one mark engraved in its face per colour row.

`BrickMarks.png`, ten 48-pixel frames in a row, grey like the tile (the game
tints both by the piece's colour). Each mark is cut into the face as a shallow
groove lit from the top-left like the tile's bevel: its upper-left wall in
shade, its lower-right wall catching the light, its floor a little darker than
the face. The shapes differ in outline, not only in size, and are drawn bold
enough (strokes of about five pixels on a 48-pixel tile) to read at half scale.
"""
import math

import cairo
import numpy as np

from common import blur, premul_downsample

S = 48
C = S / 2


def _dot(ctx):
    ctx.arc(C, C, 7.5, 0, 2 * math.pi)
    ctx.fill()


def _ring(ctx):
    ctx.arc(C, C, 10.0, 0, 2 * math.pi)
    ctx.stroke()


def _bar(ctx):
    ctx.rectangle(C - 12, C - 3.5, 24, 7)
    ctx.fill()


def _cross(ctx):
    ctx.rectangle(C - 12, C - 3, 24, 6)
    ctx.rectangle(C - 3, C - 12, 6, 24)
    ctx.fill()


def _triangle(ctx):
    ctx.move_to(C, C - 12)
    ctx.line_to(C + 12.5, C + 10)
    ctx.line_to(C - 12.5, C + 10)
    ctx.close_path()
    ctx.fill()


def _diamond(ctx):
    ctx.move_to(C, C - 13)
    ctx.line_to(C + 11, C)
    ctx.line_to(C, C + 13)
    ctx.line_to(C - 11, C)
    ctx.close_path()
    ctx.fill()


def _square(ctx):
    ctx.rectangle(C - 9.5, C - 9.5, 19, 19)
    ctx.stroke()


def _star(ctx):
    for k in range(10):
        r = 13.5 if k % 2 == 0 else 5.8
        a = math.radians(-90 + 36 * k)
        (ctx.move_to if k == 0 else ctx.line_to)(C + r * math.cos(a), C + 1.5 + r * math.sin(a))
    ctx.close_path()
    ctx.fill()


def _chevron(ctx):
    ctx.move_to(C - 11, C + 6)
    ctx.line_to(C, C - 6)
    ctx.line_to(C + 11, C + 6)
    ctx.stroke()


def _wave(ctx):
    for k in range(41):
        x = C - 13 + 26 * k / 40
        y = C + 5.5 * math.sin(2 * math.pi * k / 40 * 1.5)
        (ctx.move_to if k == 0 else ctx.line_to)(x, y)
    ctx.stroke()


# One per colour row, in row order.
SHAPES = [_dot, _ring, _bar, _cross, _triangle, _diamond, _square, _star, _chevron, _wave]


def mark_mask(shape, d, ss):
    surf = cairo.ImageSurface(cairo.FORMAT_A8, S * ss * d, S * ss * d)
    ctx = cairo.Context(surf)
    ctx.scale(ss * d, ss * d)
    ctx.set_line_width(5.0)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    shape(ctx)
    surf.flush()
    w = surf.get_width()
    buf = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(surf.get_height(), surf.get_stride())[:, :w]
    return buf.astype(np.float64) / 255.0


def engraved(tile, mask, px):
    """The tile (premultiplied RGBA) with the mask cut into it; px: array pixels per tile pixel."""
    depth = blur(mask, 0.9 * px)  # the groove's walls slope over about two tile pixels
    gy, gx = np.gradient(-depth)
    # Light from the top-left: a wall falling away towards the bottom-right is in shade.
    slope = (gx + gy) * px
    shade = np.clip(1.0 - 0.3 * depth + 1.4 * slope, 0.3, 1.4)
    out = tile.copy()
    out[..., :3] = np.minimum(tile[..., :3] * shade[..., None], tile[..., 3:4])
    return out


def make_brick_marks(tile_of, out_path, save_png_rgba, d=1):
    ss = 8
    tile = tile_of(d, ss)
    frames = [premul_downsample(engraved(tile, mark_mask(shape, d, ss), ss * d), ss) for shape in SHAPES]
    save_png_rgba(np.hstack(frames), out_path("BrickMarks.png", d), d)
