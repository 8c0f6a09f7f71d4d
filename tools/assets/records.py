"""The records' pictures: the glowing script of the hovered level names (Lobster Two, warm white in
a yellow glow) as single glyphs for times, counts and puzzle codes, shared by every language, and
the few words of the records screen and the title's "New best!" in every language. Transparent
PNGs, so the game draws them over the marble wherever they stand."""
import os

import numpy as np
from PIL import Image

import texts
from pause import fitting_size, line_mask

from common import blur, edge_fade, images_folder, squeeze_png, to_u8

# The glyphs in the order of their cells: digits, ":", ".", "-", "/", then the code letters.
GLYPHS = "0123456789:.-/ABCDEFGHJKMNPQRSTVWXYZ"
GLYPH_W, GLYPH_H, GLYPH_COLUMNS = 32, 48, 12
WORD_W, WORD_H = 300, 44

# Translators: the words of the records screen and the title, each drawn in Lobster Two into a
# frame of 300 x 44 px (the German ones set the size).
WORDS = [
    # Translators: under the level name on the title after a puzzle solved faster than ever.
    texts.msg("records", "New best!"),
    # Translators: the headline of the records screen.
    texts.msg("records", "Records"),
    # Translators: a column of the records screen: the level's best time.
    texts.msg("records", "Best time"),
    # Translators: a column of the records screen: solved in time / late / given up / in calm play.
    texts.msg("records", "Solved"),
    # Translators: a column of the records screen: the last times, as small bars.
    texts.msg("records", "Last times"),
    # Translators: the records screen: the code of today's puzzle of the chosen level.
    texts.msg("records", "Today's puzzle"),
    # Translators: the records screen: the code of the puzzle played last.
    texts.msg("records", "Last puzzle"),
    # Translators: the records screen's hint at its foot; keep the key names as keyboards label them.
    texts.msg("records", "Enter: play it"),
    texts.msg("records", "Ctrl+C: copy the code"),
]


def glow_rgba(M, d):
    """The hovered level names' look on a transparent ground: the letters opaque, the glow fading."""
    glow = np.clip(blur(M, 5 * d) * 1.6 + blur(M, 2 * d) * 0.9, 0, 1)
    alpha = np.clip(np.maximum(M, glow * 0.85), 0, 1)
    fill = np.array([1.0, 0.97, 0.85])
    gcol = np.array([1.0, 0.8, 0.1])
    rgb = (fill * M[..., None] + gcol * (glow * (1 - M))[..., None]) / np.maximum(alpha, 1e-6)[..., None]
    rgb = np.clip(rgb, 0, 1)
    return np.dstack([rgb, alpha])


def save_small_png(rgba, path, detail):
    """In 256 colours with their alpha: one yellow glow needs no more, at a third of the bytes."""
    a = to_u8(rgba)
    a[a[:, :, 3] == 0] = 0
    im = Image.fromarray(a, "RGBA").quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    im.save(path, "PNG", optimize=True)
    squeeze_png(path, detail)


def make_glyphs(d):
    ss, w, h = 4, GLYPH_W * d, GLYPH_H * d
    rows = (len(GLYPHS) + GLYPH_COLUMNS - 1) // GLYPH_COLUMNS
    size = fitting_size(list(GLYPHS), 34 * d, w - 8 * d, h - 14 * d, ss)
    sheet = np.zeros((rows * h, GLYPH_COLUMNS * w, 4))
    fade = edge_fade(h, w, 1 * d, 3 * d)
    for i, g in enumerate(GLYPHS):
        rgba = glow_rgba(line_mask(g, size, w, h, ss), d)
        rgba[..., 3] *= fade
        y, x = divmod(i, GLYPH_COLUMNS)
        sheet[y * h:(y + 1) * h, x * w:(x + 1) * w] = rgba
    save_small_png(sheet, os.path.join(images_folder(d), "RecordsGlyphs.png"), d)


def make_words(lang, german, d):
    ss, w, h = 4, WORD_W * d, WORD_H * d
    limit = fitting_size([german(m) for m in WORDS], 30 * d, w - 16 * d, h - 12 * d, ss)
    size = min(limit, fitting_size([lang(m) for m in WORDS], 30 * d, w - 16 * d, h - 12 * d, ss))
    sheet = np.zeros((len(WORDS) * h, w, 4))
    fade = edge_fade(h, w, 1 * d, 4 * d)
    for i, m in enumerate(WORDS):
        rgba = glow_rgba(line_mask(lang(m), size, w, h, ss), d)
        rgba[..., 3] *= fade
        sheet[i * h:(i + 1) * h] = rgba
    save_small_png(sheet, os.path.join(images_folder(d), "RecordsWords%s.png" % lang.suffix), d)


def make_all():
    german = texts.language(texts.REFERENCE)
    for d in (1, 2):
        if not texts.languages_chosen():
            make_glyphs(d)
        for lang in texts.wanted():
            make_words(lang, german, d)
    texts.fail_on_missing()
