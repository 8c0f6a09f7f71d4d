"""The pause picture: what covers the field while a puzzle is paused, in the style of the level
names (Lobster Two, pearly white letters in a cool blue glow), painted on the marble it stands on."""
import os

import numpy as np
from PIL import Image, ImageDraw

import fitcheck
import texts
from common import blur, downsample, edge_fade, font, images_folder, on_marble, save_jpeg

# Translators: the headline of the picture that covers the field while a puzzle is paused
# (Lobster Two, 640 x 140 px; the German "Pause" sets the size).
HEADLINE = texts.msg("pause picture", "Paused")
# Translators: the line below the pause headline: how to go on (Lobster Two, 640 x 80 px; the
# German "Klicken oder P drücken" sets the size). The keys stay P.
HOW_TO_GO_ON = texts.msg("pause picture", "Click or press P")

# Size at detail 1, in the game's pixels at scale 1.
W, H = 640, 240
# Where the game draws it at scale 1: on the centre of the 960 × 960 field.
LEFT, TOP = (960 - W) // 2, (960 - H) // 2


# Pairs the font leaves apart, moved together by this share of the font size: Lobster's z has no
# entry stroke, so after u's exit stroke it stands off by a gap ("Pau ze").
KERNING = {"uz": -0.09}


def pieces(f, text, size):
    """The text as runs to draw at x offsets, split where a kerned pair meets."""
    runs, start, x = [], 0, 0.0
    for i in range(1, len(text)):
        kern = KERNING.get(text[i - 1:i + 1])
        if kern:
            runs.append((x, text[start:i]))
            x += f.getlength(text[start:i]) + kern * size
            start = i
    return runs + [(x, text[start:])]


def ink_box(f, text, size):
    boxes = [(x + l, t, x + r, b) for x, run in pieces(f, text, size) for l, t, r, b in [f.getbbox(run)]]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def line_mask(text, size, width, height, ss):
    """Coverage of one line of text centred in a width × height box (at ss times, downsampled)."""
    f = font("lobster", size)
    l, t, r, b = ink_box(f, text, size)
    asc = f.getbbox("Ag(ä)")
    im = Image.new("L", (width * ss, height * ss), 0)
    ox = (width * ss - (r - l)) / 2 - l
    oy = (height * ss - (asc[3] - asc[1])) / 2 - asc[1]
    draw = ImageDraw.Draw(im)
    for x, run in pieces(f, text, size):
        draw.text((ox + x, oy), run, font=f, fill=255)
    return downsample(np.asarray(im, dtype=float) / 255.0, ss)


def fitting_size(texts, start, max_w, max_h, ss):
    """The largest font size (at ss times) at which every text fits max_w × max_h."""
    size = start * ss
    while size > 2:
        f = font("lobster", size)
        asc = f.getbbox("Ag(ä)")
        if asc[3] - asc[1] <= max_h * ss and \
                all(ink_box(f, t, size)[2] - ink_box(f, t, size)[0] <= max_w * ss for t in texts):
            return size
        size -= 2
    return size


def make_pause(lang, german, detail=1):
    """Pause<suffix>.jpg, or at detail 2 the same name under 2x/Images/ at twice the size and sharpness.
    Every language shares the font sizes of the German text, so a translation is never larger."""
    ss = 4
    w, h = W * detail, H * detail
    head_h, foot_h = 140 * detail, 80 * detail
    margin = 40 * detail
    head, foot = lang(HEADLINE), lang(HOW_TO_GO_ON)
    german_head_size = fitting_size([german(HEADLINE)], 120 * detail, w - 2 * margin, head_h - 36 * detail, ss)
    german_foot_size = fitting_size([german(HOW_TO_GO_ON)], 60 * detail, w - 2 * margin, foot_h - 26 * detail, ss)
    head_size = min(german_head_size, fitting_size([head], 120 * detail, w - 2 * margin, head_h - 36 * detail, ss))
    foot_size = min(german_foot_size, fitting_size([foot], 60 * detail, w - 2 * margin, foot_h - 26 * detail, ss))
    top = (h - head_h - foot_h) // 2
    M = np.zeros((h, w))
    M[top:top + head_h] = line_mask(head, head_size, w, head_h, ss)
    M[top + head_h:top + head_h + foot_h] = line_mask(foot, foot_size, w, foot_h, ss)
    if detail == 1:
        inks = []
        for y0, y1 in ((top, top + head_h), (top + head_h, top + head_h + foot_h)):
            ys, xs = np.nonzero(M[y0:y1] > 0.02)
            inks.append((xs.min(), y0 + ys.min(), xs.max() + 1, y0 + ys.max() + 1))
        picture = "Pause%s.jpg" % lang.suffix
        fitcheck.note(lang.code, picture, "lobster", [head], head_size, german_head_size, inks[:1], (w, h), 17)
        fitcheck.note(lang.code, picture, "lobster", [foot], foot_size, german_foot_size, inks[1:], (w, h), 17)
    # the level names' plain look, its blur radii scaled with the detail
    glow = np.clip(blur(M, 7 * detail) * 1.1 + blur(M, 2.5 * detail) * 0.5, 0, 1)
    g_rgb = np.array([0.25, 0.45, 1.0]) * glow[..., None] * 0.85
    Y = np.tile(np.arange(h, dtype=float)[:, None], (1, w))
    ys = np.nonzero(M.max(axis=1) > 0.05)[0]
    ty = np.clip((Y - ys.min()) / max(1, ys.max() - ys.min()), 0, 1)
    fill = np.array([1.0, 1.0, 1.0]) * (1 - ty[..., None]) + np.array([0.72, 0.82, 1.0]) * ty[..., None]
    rgb = g_rgb * (1 - M[..., None]) + fill * M[..., None]
    rgb = rgb * edge_fade(h, w, 5 * detail, 12 * detail)[..., None]
    save_jpeg(on_marble(rgb, LEFT, TOP, detail), os.path.join(images_folder(detail), "Pause%s.jpg" % lang.suffix),
              detail=detail)


def make_all():
    german = texts.language(texts.REFERENCE)
    for detail in (1, 2):  # the plain set and the one at twice the detail
        for lang in texts.wanted():
            make_pause(lang, german, detail)
    texts.fail_on_missing()
    fitcheck.report()
