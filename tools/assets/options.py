"""The options screen's pictures: its heading in the glowing script of the level names
(OptionsHeading.png), its texts in the captions' Dosis (OptionTexts.png: 400 x 64 cells, one
under the other, white: the game draws the values in gold), each language under its own name
(OptionLanguages.png, the same cells, shared), the gold frame round the row in focus (OptionFrame.png) and the gold arrows
either side of a value (OptionArrows.png). The heading and the texts in every language."""
import math
import os

import cairo
import numpy as np
from PIL import Image, ImageDraw

import fitcheck
import texts
from common import blur, cairo_to_rgba, downsample, font, images_folder, premul_downsample, save_png_rgba, squeeze_png

msg = texts.msg

# Translators: the heading of the options screen (Lobster Two, 600 x 110 px; the German sets the size).
HEADING = msg("options screen", "Options")
# Translators: the rows of the options screen, then the words their values show, each drawn into
# 400 x 64 px in Dosis ExtraBold, all at one size, never larger than the German ones. "Piece
# marks": a symbol on every square of a piece, for players who tell colours apart badly. "Calm
# play": puzzles without the time limit. "Motion": the animations (falling stars, butterflies).
LABELS = [
    msg("options screen", "Piece marks"),
    msg("options screen", "Colours"),
    msg("options screen", "Calm play"),
    msg("options screen", "Music volume"),
    msg("options screen", "Sounds volume"),
    msg("options screen", "Motion"),
    msg("options screen", "Language"),
]
VALUES = [
    # Translators: a switch of the options screen.
    msg("option value", "Off"),
    msg("option value", "On"),
    # Translators: the colours of the pieces: the game's own set or the one for colour-blind eyes.
    msg("option value", "The game's"),
    msg("option value", "Colour-blind"),
    # Translators: the motion: all animations, or none that fly or slide.
    msg("option value", "Full"),
    msg("option value", "Reduced"),
    # Translators: the language: the one the system is set to.
    msg("option value", "The system's"),
]
# Each language under its own name, in the game's order of languages ("en", then the codes sorted).
OWN_NAMES = {"en": "English", "de": "Deutsch", "es": "Español", "fr": "Français", "it": "Italiano",
             "nl": "Nederlands", "pl": "Polski", "pt_BR": "Português (Brasil)"}

CELL_W, CELL_H = 400, 64
HEAD_W, HEAD_H = 600, 110
FRAME_W, FRAME_H = 920, 76
ARROW_W, ARROW_H = 48, 64
SS = 4



def shipped_order():
    return ["en"] + sorted(texts.linguas())


def cell_texts(lang):
    return [lang(m) for m in LABELS] + [lang(m) for m in VALUES]


def own_names():
    return [OWN_NAMES[c] for c in shipped_order()]


def fitting(fontname, strings, start, max_w, max_h):
    """The largest size (at SS times) at which every string fits max_w x max_h, never above start."""
    size = start
    while size > 2:
        f = font(fontname, size)
        asc = f.getbbox("ÄÖgß")
        if asc[3] - asc[1] <= max_h * SS and all(f.getbbox(t)[2] - f.getbbox(t)[0] <= max_w * SS for t in strings):
            return size
        size -= 2
    return size


def line(text, f, w, h, left, d):
    """Coverage of one line in a w x h box (detail d): from the left margin or centred."""
    im = Image.new("L", (w * SS * d, h * SS * d), 0)
    l, t, r, b = f.getbbox(text)
    asc = f.getbbox("ÄÖgß")
    x = 12 * SS * d - l if left else (w * SS * d - (r - l)) / 2 - l
    y = (h * SS * d - (asc[3] - asc[1])) / 2 - asc[1]
    ImageDraw.Draw(im).text((x, y), text, font=f, fill=255)
    return downsample(np.asarray(im, dtype=float) / 255.0, SS)


def ink(M):
    ys, xs = np.nonzero(M > 0.02)
    return (xs.min(), ys.min(), xs.max() + 1, ys.max() + 1)


def german_size(german):
    return fitting("dosis_xb", cell_texts(german), 40 * SS, CELL_W - 24, CELL_H - 20)


def make_texts(lang, german, d):
    """OptionTexts<suffix>.png; for lang None the shared sheet of the languages' own names."""
    strings = cell_texts(lang) if lang else own_names()
    reference = german_size(german)
    size = fitting("dosis_xb", strings, reference, CELL_W - 24, CELL_H - 20)
    name = "OptionTexts%s.png" % lang.suffix if lang else "OptionLanguages.png"
    f = font("dosis_xb", size * d)
    D_W, D_H = CELL_W * d, CELL_H * d
    sheet = np.zeros((D_H * len(strings), D_W, 4))
    inks = []
    for i, text in enumerate(strings):
        M = line(text, f, CELL_W, CELL_H, lang is not None and i < len(LABELS), d)
        inks.append(tuple(v / d for v in ink(M)))
        # white letters over a soft dark shadow, as the icon captions
        sh = np.clip(blur(np.roll(M, 2 * d, axis=0), 2.2 * d) * 1.6, 0, 1) * 0.8
        alpha = M + sh * (1 - M)
        # grey only (the file keeps one channel and alpha): the game tints the values gold
        col = np.where(alpha > 1e-6, M / np.maximum(alpha, 1e-6), 0)
        sheet[i * D_H:(i + 1) * D_H] = np.dstack([col, col, col, alpha])
    if d == 1:
        fitcheck.note(lang.code if lang else "all", name, "dosis_xb", strings, size, reference, inks, (CELL_W, CELL_H), 4)
    save_grey_sheet(sheet, os.path.join(images_folder(d), name), d)


# The text sheets are one grey and an alpha, so a palette of 16 greys by 16 alphas holds them
# within 12 of 255 over any background (43-51 dB), at 40 % of the bytes of a full grey-alpha PNG:
# the sheets of eight languages at two details would otherwise grow the program by 2.3 MB.
GREY_LEVELS = 16


def save_grey_sheet(rgba, path, detail):
    n = GREY_LEVELS
    grey = np.clip(np.rint(rgba[:, :, 0] * (n - 1)), 0, n - 1).astype(np.uint8)
    alpha = np.clip(np.rint(rgba[:, :, 3] * (n - 1)), 0, n - 1).astype(np.uint8)
    grey[alpha == 0] = 0
    levels = [round(i * 255 / (n - 1)) for i in range(n)]
    palette = [v for g in levels for _ in range(n) for v in (g, g, g)]
    picture = Image.fromarray(grey * n + alpha, "P")
    picture.putpalette(palette)
    picture.save(path, "PNG", transparency=bytes(levels * n), optimize=True)
    squeeze_png(path, detail)


def make_heading(lang, german, d):
    reference = fitting("lobster", [german(HEADING)], 96 * SS, HEAD_W - 80, HEAD_H - 40)
    size = fitting("lobster", [lang(HEADING)], reference, HEAD_W - 80, HEAD_H - 40)
    f = font("lobster", size * d)
    M = line(lang(HEADING), f, HEAD_W, HEAD_H, False, d)
    if d == 1:
        fitcheck.note(lang.code, "OptionsHeading%s.png" % lang.suffix, "lobster", [lang(HEADING)], size, reference,
                      [ink(M)], (HEAD_W, HEAD_H), 17)
    # the level names' look: pearly letters in a blue glow, here on a transparent ground
    glow = np.clip(blur(M, 7 * d) * 1.1 + blur(M, 2.5 * d) * 0.5, 0, 1) * 0.85
    h, w = M.shape
    Y = np.tile(np.arange(h, dtype=float)[:, None], (1, w))
    ys = np.nonzero(M.max(axis=1) > 0.05)[0]
    ty = np.clip((Y - ys.min()) / max(1, ys.max() - ys.min()), 0, 1)[..., None]
    fill = np.array([1.0, 1.0, 1.0]) * (1 - ty) + np.array([0.72, 0.82, 1.0]) * ty
    alpha = M + glow * (1 - M)
    rgb = (fill * M[..., None] + np.array([0.25, 0.45, 1.0]) * (glow * (1 - M))[..., None]) / \
        np.maximum(alpha[..., None], 1e-6)
    save_png_rgba(np.dstack([np.clip(rgb, 0, 1), alpha]), os.path.join(images_folder(d), "OptionsHeading%s.png" % lang.suffix),
                  d)


def gold(ctx, y0, y1):
    g = cairo.LinearGradient(0, y0, 0, y1)
    g.add_color_stop_rgb(0, 1.0, 0.9, 0.55)
    g.add_color_stop_rgb(0.5, 0.85, 0.62, 0.18)
    g.add_color_stop_rgb(1, 1.0, 0.84, 0.4)
    return g


def render(w, h, d, paint):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * SS * d, h * SS * d)
    ctx = cairo.Context(surf)
    ctx.scale(SS * d, SS * d)
    paint(ctx)
    surf.flush()
    return premul_downsample(cairo_to_rgba(surf), SS)


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def paint_frame(ctx):
    # a veil that lifts the row off the marble, then a double gold line
    rounded(ctx, 4, 4, FRAME_W - 8, FRAME_H - 8, 16)
    ctx.set_source_rgba(0.05, 0.03, 0.0, 0.28)
    ctx.fill()
    for inset, width in ((4, 3.0), (9, 1.2)):
        rounded(ctx, inset, inset, FRAME_W - 2 * inset, FRAME_H - 2 * inset, 18 - inset)
        ctx.set_line_width(width)
        ctx.set_source(gold(ctx, inset, FRAME_H - inset))
        ctx.stroke()


def paint_arrows(ctx):
    for k, sign in enumerate((-1, 1)):
        cx, cy = ARROW_W * k + ARROW_W / 2, ARROW_H / 2
        ctx.move_to(cx + sign * 12, cy)
        ctx.line_to(cx - sign * 9, cy - 16)
        ctx.line_to(cx - sign * 9, cy + 16)
        ctx.close_path()
        ctx.set_source(gold(ctx, cy - 16, cy + 16))
        ctx.fill_preserve()
        ctx.set_line_width(1.2)
        ctx.set_source_rgba(0.35, 0.2, 0.0, 0.7)
        ctx.stroke()


def make_all():
    german = texts.language(texts.REFERENCE)
    for d in (1, 2):  # the plain set and the one at twice the detail
        if not texts.languages_chosen():
            save_png_rgba(render(FRAME_W, FRAME_H, d, paint_frame), os.path.join(images_folder(d), "OptionFrame.png"), d)
            save_png_rgba(render(2 * ARROW_W, ARROW_H, d, paint_arrows), os.path.join(images_folder(d), "OptionArrows.png"), d)
            make_texts(None, german, d)
        for lang in texts.wanted():
            make_heading(lang, german, d)
            make_texts(lang, german, d)
    texts.fail_on_missing()
    fitcheck.report()
