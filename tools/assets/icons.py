"""The dock icons (NewMenuSymbols.png) and their captions (NewMenuTitles.png): cells of 166 px, three
a row, as many rows as the icons need."""
import math
import os

import cairo
import numpy as np

from PIL import Image, ImageDraw

import fitcheck
import texts
from common import blur, cairo_to_rgba, downsample, font, images_folder, premul_downsample, save_png_rgba
from pictures import rounded_rect, star_path

C = 166          # cell size
SS = 4           # supersampling
TILE = 112       # icon tile size
CAPTION_H = 30   # the strip at the top of each cell that holds its caption


def tile(ctx, top, bottom, shape="square"):
    """Glossy app tile centred in the cell, with a drop shadow."""
    x = (C - TILE) / 2.0
    y = (C - TILE) / 2.0 + 2
    # shadow
    for i in range(6):
        a = 0.05
        if shape == "round":
            ctx.arc(C / 2, y + TILE / 2 + 3, TILE / 2 + 1 + i * 0.8, 0, 2 * math.pi)
        else:
            rounded_rect(ctx, x - i * 0.8, y + 3 - i * 0.8, TILE + i * 1.6, TILE + i * 1.6, 24 + i * 0.8)
        ctx.set_source_rgba(0, 0, 0, a)
        ctx.fill()
    if shape == "round":
        ctx.arc(C / 2, y + TILE / 2, TILE / 2, 0, 2 * math.pi)
    else:
        rounded_rect(ctx, x, y, TILE, TILE, 24)
    g = cairo.LinearGradient(0, y, 0, y + TILE)
    g.add_color_stop_rgb(0, *top)
    g.add_color_stop_rgb(1, *bottom)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.stroke()
    # gloss on the upper half
    ctx.save()
    if shape == "round":
        ctx.arc(C / 2, y + TILE / 2, TILE / 2 - 3, 0, 2 * math.pi)
    else:
        rounded_rect(ctx, x + 3, y + 3, TILE - 6, TILE - 6, 21)
    ctx.clip()
    ctx.new_path()
    ctx.save()
    ctx.translate(C / 2, y - TILE * 0.55)
    ctx.scale(1.0, 0.9)
    ctx.arc(0, 0, TILE * 0.95, 0, 2 * math.pi)
    ctx.restore()
    gl = cairo.LinearGradient(0, y, 0, y + TILE * 0.45)
    gl.add_color_stop_rgba(0, 1, 1, 1, 0.5)
    gl.add_color_stop_rgba(1, 1, 1, 1, 0.08)
    ctx.set_source(gl)
    ctx.fill()
    ctx.restore()
    return x, y


def white(ctx, a=1.0):
    ctx.set_source_rgba(1, 1, 1, a)


def shadowed(ctx, draw, dx=0, dy=2.5, alpha=0.35):
    """Draw a shape twice: a soft dark shadow offset, then the shape itself."""
    ctx.save()
    ctx.translate(dx, dy)
    draw(ctx, shadow=True, alpha=alpha)
    ctx.restore()
    draw(ctx, shadow=False, alpha=1.0)


def cross_out(ctx, cx, cy, r):
    """A red prohibition slash with a white outline."""
    for lw, col in [(13, (1, 1, 1)), (8, (0.9, 0.1, 0.12))]:
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.set_line_width(lw)
        ctx.set_source_rgb(*col)
        ctx.move_to(cx - r, cy - r)
        ctx.line_to(cx + r, cy + r)
        ctx.stroke()


# ------------------------------------------------------------- icon contents
def icon_restart(ctx):
    x, y = tile(ctx, (0.25, 0.8, 0.55), (0.05, 0.45, 0.3))
    # two small pieces
    def cells(ox, oy, cl, col, s=13):
        for cx, cy in cl:
            px, py = ox + cx * s, oy + cy * s
            ctx.rectangle(px + 0.8, py + 0.8, s - 1.6, s - 1.6)
            ctx.set_source_rgb(*col)
            ctx.fill_preserve()
            ctx.set_line_width(1.2)
            ctx.set_source_rgba(0, 0, 0, 0.45)
            ctx.stroke()
            ctx.rectangle(px + 2, py + 2, s - 4, 3)
            ctx.set_source_rgba(1, 1, 1, 0.45)
            ctx.fill()
    cells(x + 14, y + 68, [(0, 0), (1, 0), (0, 1), (0, 2)], (1.0, 0.35, 0.3))
    cells(x + 62, y + 68, [(0, 1), (1, 1), (2, 1), (1, 0)], (0.35, 0.55, 1.0))
    # the numeral 2
    ctx.select_font_face("Dosis", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(78)
    ext = ctx.text_extents("2")
    tx = C / 2 - ext.width / 2 - ext.x_bearing
    ty = y + 70
    ctx.move_to(tx + 1.5, ty + 3)
    ctx.text_path("2")
    ctx.set_source_rgba(0, 0.15, 0.05, 0.4)
    ctx.fill()
    ctx.move_to(tx, ty)
    ctx.text_path("2")
    white(ctx)
    ctx.fill()
    # star
    star_path(ctx, x + 88, y + 24, 16, 7)
    ctx.set_source_rgb(1.0, 0.82, 0.15)
    ctx.fill_preserve()
    ctx.set_line_width(1.5)
    ctx.set_source_rgb(0.75, 0.45, 0.0)
    ctx.stroke()


def note(ctx, ox, oy, col=(1, 1, 1)):
    """Two beamed eighth notes, origin at the left note head."""
    ctx.set_source_rgb(*col)
    for hx, hy in [(ox, oy), (ox + 36, oy - 8)]:
        ctx.save()
        ctx.translate(hx, hy)
        ctx.rotate(-0.4)
        ctx.scale(1.0, 0.72)
        ctx.arc(0, 0, 11, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()
    ctx.set_line_width(5)
    ctx.move_to(ox + 8.5, oy - 2)
    ctx.line_to(ox + 8.5, oy - 52)
    ctx.move_to(ox + 44.5, oy - 10)
    ctx.line_to(ox + 44.5, oy - 60)
    ctx.stroke()
    ctx.move_to(ox + 6, oy - 50)
    ctx.line_to(ox + 47, oy - 60)
    ctx.line_to(ox + 47, oy - 48)
    ctx.line_to(ox + 6, oy - 38)
    ctx.close_path()
    ctx.fill()


def icon_music(ctx, off):
    x, y = tile(ctx, (0.55, 0.45, 1.0), (0.25, 0.12, 0.6))
    note(ctx, x + 33.5, y + 84.5, (0.1, 0.05, 0.3))
    note(ctx, x + 32, y + 82)
    if off:
        cross_out(ctx, C / 2, y + TILE / 2, 36)


def speaker(ctx, ox, oy, waves):
    ctx.move_to(ox, oy - 12)
    ctx.line_to(ox + 16, oy - 12)
    ctx.line_to(ox + 36, oy - 30)
    ctx.line_to(ox + 36, oy + 30)
    ctx.line_to(ox + 16, oy + 12)
    ctx.line_to(ox, oy + 12)
    ctx.close_path()
    ctx.fill()
    if waves:
        ctx.set_line_width(6)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for r in (16, 30):
            ctx.arc(ox + 38, oy, r, -0.8, 0.8)
            ctx.stroke()


def icon_sound(ctx, off):
    x, y = tile(ctx, (1.0, 0.7, 0.25), (0.85, 0.35, 0.05))
    ctx.set_source_rgba(0.4, 0.15, 0.0, 0.45)
    speaker(ctx, x + 27.5, y + 58.5, not off)
    white(ctx)
    speaker(ctx, x + 26, y + 56, not off)
    if off:
        cross_out(ctx, C / 2, y + TILE / 2, 36)


def arrow(ctx, x0, y0, x1, y1, shaft=6.0, head_w=18.0, head_l=13.0):
    """A filled arrow polygon from (x0, y0) to its tip at (x1, y1)."""
    ang = math.atan2(y1 - y0, x1 - x0)
    L = math.hypot(x1 - x0, y1 - y0)
    ctx.save()
    ctx.translate(x0, y0)
    ctx.rotate(ang)
    ctx.move_to(0, -shaft / 2)
    ctx.line_to(L - head_l, -shaft / 2)
    ctx.line_to(L - head_l, -head_w / 2)
    ctx.line_to(L, 0)
    ctx.line_to(L - head_l, head_w / 2)
    ctx.line_to(L - head_l, shaft / 2)
    ctx.line_to(0, shaft / 2)
    ctx.close_path()
    ctx.restore()
    ctx.fill()


def icon_window(ctx, inward):
    x, y = tile(ctx, (0.45, 0.75, 0.95), (0.12, 0.35, 0.65))
    cx, cy = C / 2, y + TILE / 2
    ww, wh = 46, 36
    wx, wy = cx - ww / 2, cy - wh / 2
    rounded_rect(ctx, wx + 1.5, wy + 2.5, ww, wh, 4)
    ctx.set_source_rgba(0, 0.1, 0.3, 0.4)
    ctx.fill()
    rounded_rect(ctx, wx, wy, ww, wh, 4)
    white(ctx)
    ctx.fill()
    ctx.rectangle(wx + 3, wy + 10, ww - 6, wh - 13)
    ctx.set_source_rgb(0.2, 0.45, 0.8)
    ctx.fill()
    for i, col in enumerate([(1, 0.35, 0.3), (1, 0.8, 0.2), (0.3, 0.85, 0.35)]):
        ctx.arc(wx + 6 + i * 6, wy + 5, 2.2, 0, 2 * math.pi)
        ctx.set_source_rgb(*col)
        ctx.fill()
    near = (ww / 2 + 4, wh / 2 + 4)
    far = (46, 44)
    for sx, sy in [(-1, -1), (1, -1), (1, 1), (-1, 1)]:
        a = (cx + sx * far[0], cy + sy * far[1])
        b = (cx + sx * near[0], cy + sy * near[1])
        p, q = (a, b) if inward else (b, a)
        for off, col in [(2.0, (0, 0.1, 0.3, 0.4)), (0.0, (1, 1, 1, 1))]:
            ctx.set_source_rgba(*col)
            arrow(ctx, p[0] + off * 0.6, p[1] + off, q[0] + off * 0.6, q[1] + off)


def icon_help(ctx):
    x, y = tile(ctx, (0.98, 0.9, 0.55), (0.9, 0.62, 0.2))
    # document
    dx, dy, dw, dh = x + 26, y + 12, 58, 80
    ctx.move_to(dx + 2, dy + 3)
    ctx.rel_line_to(dw - 16, 0)
    ctx.rel_line_to(16, 16)
    ctx.rel_line_to(0, dh - 16)
    ctx.rel_line_to(-dw, 0)
    ctx.close_path()
    ctx.set_source_rgba(0.4, 0.25, 0, 0.35)
    ctx.fill()
    ctx.move_to(dx, dy)
    ctx.rel_line_to(dw - 16, 0)
    ctx.rel_line_to(16, 16)
    ctx.rel_line_to(0, dh - 16)
    ctx.rel_line_to(-dw, 0)
    ctx.close_path()
    white(ctx)
    ctx.fill()
    ctx.move_to(dx + dw - 16, dy)
    ctx.rel_line_to(0, 16)
    ctx.rel_line_to(16, 0)
    ctx.close_path()
    ctx.set_source_rgb(0.82, 0.82, 0.86)
    ctx.fill()
    ctx.set_source_rgb(0.55, 0.6, 0.7)
    ctx.set_line_width(3)
    for i in range(5):
        ly = dy + 26 + i * 10
        ctx.move_to(dx + 8, ly)
        ctx.line_to(dx + dw - 8 - (14 if i == 4 else 0), ly)
        ctx.stroke()
    # spectacles
    cy = y + 74
    for ex in (x + 38, x + 74):
        ctx.arc(ex, cy, 14, 0, 2 * math.pi)
        ctx.set_source_rgba(0.75, 0.9, 1.0, 0.45)
        ctx.fill_preserve()
        ctx.set_line_width(5)
        ctx.set_source_rgb(0.12, 0.1, 0.15)
        ctx.stroke()
        ctx.arc(ex - 4, cy - 5, 4, 0, 2 * math.pi)
        ctx.set_source_rgba(1, 1, 1, 0.7)
        ctx.fill()
    ctx.set_source_rgb(0.12, 0.1, 0.15)
    ctx.set_line_width(4)
    ctx.arc(x + 56, cy - 2, 6, math.pi * 1.1, math.pi * 1.9)
    ctx.stroke()
    ctx.move_to(x + 24, cy - 4)
    ctx.line_to(x + 13, cy - 12)
    ctx.move_to(x + 88, cy - 4)
    ctx.line_to(x + 99, cy - 12)
    ctx.stroke()


def icon_quit(ctx):
    x, y = tile(ctx, (1.0, 0.35, 0.3), (0.6, 0.02, 0.05), shape="round")
    cx, cy = C / 2, y + TILE / 2
    ctx.arc(cx, cy, TILE / 2 - 9, 0, 2 * math.pi)
    ctx.set_line_width(2.5)
    ctx.set_source_rgba(0.35, 0, 0, 0.5)
    ctx.stroke()
    for off, col in [(2.5, (0.35, 0.0, 0.0, 0.45)), (0, (1, 1, 1, 1))]:
        ctx.set_source_rgba(*col)
        ctx.set_line_width(9)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        ctx.arc(cx, cy + 4 + off, 28, -math.pi / 2 + 0.75, -math.pi / 2 - 0.75 + 2 * math.pi)
        ctx.stroke()
        ctx.move_to(cx, cy - 30 + off)
        ctx.line_to(cx, cy + 2 + off)
        ctx.stroke()


def icon_options(ctx):
    """A gold cog on a deep blue tile: the options."""
    x, y = tile(ctx, (0.3, 0.42, 0.85), (0.08, 0.14, 0.45))
    cx, cy = C / 2, y + TILE / 2
    teeth, outer, inner = 8, 40, 31

    def cog(c, shadow, alpha):
        for k in range(teeth * 2):
            a = math.pi * k / teeth
            r = outer if k % 2 == 0 else inner
            for da in (-0.2, 0.2):
                px, py = cx + r * math.cos(a + da), cy + r * math.sin(a + da)
                if k == 0 and da < 0:
                    c.move_to(px, py)
                else:
                    c.line_to(px, py)
        c.close_path()
        c.new_sub_path()
        c.arc_negative(cx, cy, 13, 2 * math.pi, 0)
        if shadow:
            c.set_source_rgba(0, 0.02, 0.15, alpha)
        else:
            g = cairo.LinearGradient(0, cy - outer, 0, cy + outer)
            g.add_color_stop_rgb(0, 1.0, 0.9, 0.55)
            g.add_color_stop_rgb(0.55, 0.88, 0.62, 0.16)
            g.add_color_stop_rgb(1, 1.0, 0.82, 0.35)
            c.set_source(g)
        c.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        c.fill()
        c.set_fill_rule(cairo.FILL_RULE_WINDING)

    shadowed(ctx, cog)


def icon_records(ctx):
    """Three rising gold bars and a star over the tallest on a teal tile: the records."""
    x, y = tile(ctx, (0.22, 0.78, 0.82), (0.02, 0.36, 0.44))
    base = y + 92
    bars = [(x + 20, 22), (x + 45, 38), (x + 70, 54)]

    def chart(c, shadow, alpha):
        for bx, h in bars:
            rounded_rect(c, bx, base - h, 20, h, 4)
        star_path(c, x + 80, y + 21, 14, 6)
        if shadow:
            c.set_source_rgba(0.0, 0.1, 0.14, alpha)
        else:
            g = cairo.LinearGradient(0, y + 4, 0, base)
            g.add_color_stop_rgb(0, 1.0, 0.92, 0.6)
            g.add_color_stop_rgb(0.6, 0.92, 0.66, 0.18)
            g.add_color_stop_rgb(1, 1.0, 0.84, 0.4)
            c.set_source(g)
        c.fill()

    shadowed(ctx, chart)
    # the floor the bars stand on
    ctx.set_source_rgba(1, 1, 1, 0.85)
    rounded_rect(ctx, x + 14, base + 2, 82, 5, 2.5)
    ctx.fill()


def sheet_rows(cells):
    return (cells + 2) // 3


def render_cell(fn, d=1):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, C * SS * d, C * SS * d)
    ctx = cairo.Context(surf)
    ctx.scale(SS * d, SS * d)
    fn(ctx)
    surf.flush()
    return premul_downsample(cairo_to_rgba(surf), SS)


def make_icons(d=1):
    fns = [icon_restart, lambda c: icon_music(c, True), lambda c: icon_sound(c, True),
           lambda c: icon_window(c, True), icon_help, icon_quit,
           lambda c: icon_music(c, False), lambda c: icon_sound(c, False),
           lambda c: icon_window(c, False), icon_options, icon_records]
    D = C * d
    sheet = np.zeros((sheet_rows(len(fns)) * D, 3 * D, 4))
    for i, fn in enumerate(fns):
        r, c = divmod(i, 3)
        sheet[r * D:(r + 1) * D, c * D:(c + 1) * D] = render_cell(fn, d)
    save_png_rgba(sheet, os.path.join(images_folder(d), "NewMenuSymbols.png"), d)


def caption_ink(f, text):
    """Where a caption lands in its cell (cell pixels): centred across, its line set so that
    "ÄÖgß" starts 3 px below the top."""
    asc = f.getbbox("ÄÖgß")
    l, t, r, b = f.getbbox(text)
    x0 = (C * 4 - (r - l)) / 2
    return (x0 / 4, (3 * 4 - asc[1] + t) / 4, (x0 + r - l) / 4, (3 * 4 - asc[1] + b) / 4)


def caption_size(captions, size=40 * 4):
    """One font size for all nine captions: the largest at which the widest fits and none is cut
    off at the top or bottom of its strip, never above `size`."""
    while True:
        f = font("dosis_xb", size)
        if max(f.getbbox(t)[2] - f.getbbox(t)[0] for t in captions) <= (C - 12) * 4 and \
                f.getbbox("ÄÖgß")[3] - f.getbbox("ÄÖgß")[1] <= 24 * 4 and \
                all(0 <= caption_ink(f, t)[1] and caption_ink(f, t)[3] <= CAPTION_H for t in captions):
            return size
        size -= 2


def make_captions(lang, german, d=1):
    """The caption sheet of a language, never drawn larger than the German captions; at d > 1
    the same sheet at d times the detail."""
    captions = lang.captions()
    suffix = lang.suffix
    reference = caption_size(german.captions())
    size = caption_size(captions, reference)
    f = font("dosis_xb", size)
    if d == 1:
        fitcheck.note(lang.code, "NewMenuTitles%s.png" % suffix, "dosis_xb", captions, size, reference,
                      [caption_ink(f, t) for t in captions], (C, CAPTION_H), 0)
    else:
        f = font("dosis_xb", size * d)
    D = C * d
    sheet = np.zeros((sheet_rows(len(captions)) * D, 3 * D, 4))
    asc = f.getbbox("ÄÖgß")
    for i, text in enumerate(captions):
        r, c = divmod(i, 3)
        im = Image.new("L", (D * 4, CAPTION_H * 4 * d), 0)
        l, t, rr, b = f.getbbox(text)
        ImageDraw.Draw(im).text(((D * 4 - (rr - l)) / 2 - l, 3 * 4 * d - asc[1]), text, font=f, fill=255)
        m = downsample(np.asarray(im, dtype=float) / 255.0, 4)
        M = np.zeros((D, D))
        M[:m.shape[0], :m.shape[1]] = m
        sh = np.clip(blur(np.roll(M, d, axis=0), 1.8 * d) * 1.6, 0, 1) * 0.85
        alpha = M + sh * (1 - M)
        col = np.where(alpha > 1e-6, M / np.maximum(alpha, 1e-6), 0)
        cell = np.dstack([col, col, col, alpha])
        sheet[r * D:(r + 1) * D, c * D:(c + 1) * D] = cell
    save_png_rgba(sheet, os.path.join(images_folder(d), "NewMenuTitles%s.png" % suffix), d)


def make_all():
    german = texts.language(texts.REFERENCE)
    for d in (1, 2):  # the plain set and the one at twice the detail
        if not texts.languages_chosen():
            make_icons(d)
        for lang in texts.wanted():
            make_captions(lang, german, d)
    texts.fail_on_missing()
    fitcheck.report()
