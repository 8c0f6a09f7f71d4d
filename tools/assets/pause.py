"""The pause picture: what covers the field while a puzzle is paused, in the style of the level
names (Lobster Two, pearly white letters in a cool blue glow, keyed on black)."""
import os

import numpy as np
from PIL import Image, ImageDraw

from common import IMAGES, blur, downsample, edge_fade, font, save_black_keyed_jpeg

# The texts, by file-name suffix ("" German, "-en" English): a headline and, after the line
# break, how to go on.
TEXTS = {
    "": "Pause\nKlicken oder P drücken",
    "-en": "Paused\nClick or press P",
}

# Size at detail 1, in the game's pixels at scale 1; the field is 960 × 960.
W, H = 640, 240


def line_mask(text, size, width, height, ss):
    """Coverage of one line of text centred in a width × height box (at ss times, downsampled)."""
    f = font("lobster", size)
    l, t, r, b = f.getbbox(text)
    asc = f.getbbox("Ag(ä)")
    im = Image.new("L", (width * ss, height * ss), 0)
    ox = (width * ss - (r - l)) / 2 - l
    oy = (height * ss - (asc[3] - asc[1])) / 2 - asc[1]
    ImageDraw.Draw(im).text((ox, oy), text, font=f, fill=255)
    return downsample(np.asarray(im, dtype=float) / 255.0, ss)


def fitting_size(texts, start, max_w, max_h, ss):
    """The largest font size (at ss times) at which every text fits max_w × max_h."""
    size = start * ss
    while size > 2:
        f = font("lobster", size)
        asc = f.getbbox("Ag(ä)")
        if asc[3] - asc[1] <= max_h * ss and all(f.getbbox(t)[2] - f.getbbox(t)[0] <= max_w * ss for t in texts):
            return size
        size -= 2
    return size


def make_pause(suffix="", detail=1):
    """Pause<suffix>.jpg, or at detail 2 Pause<suffix>@2x.jpg at twice the size and sharpness.
    Both languages share the font sizes of the German text, so a translation is never larger."""
    ss = 4
    w, h = W * detail, H * detail
    head_h, foot_h = 140 * detail, 80 * detail
    margin = 40 * detail
    heads = [TEXTS[s].split("\n")[0] for s in ("", suffix)]
    feet = [TEXTS[s].split("\n")[1] for s in ("", suffix)]
    head_size = fitting_size(heads, 120 * detail, w - 2 * margin, head_h - 36 * detail, ss)
    foot_size = fitting_size(feet, 60 * detail, w - 2 * margin, foot_h - 26 * detail, ss)
    head, foot = TEXTS[suffix].split("\n")
    top = (h - head_h - foot_h) // 2
    M = np.zeros((h, w))
    M[top:top + head_h] = line_mask(head, head_size, w, head_h, ss)
    M[top + head_h:top + head_h + foot_h] = line_mask(foot, foot_size, w, foot_h, ss)
    # the level names' plain look, its blur radii scaled with the detail
    glow = np.clip(blur(M, 7 * detail) * 1.1 + blur(M, 2.5 * detail) * 0.5, 0, 1)
    g_rgb = np.array([0.25, 0.45, 1.0]) * glow[..., None] * 0.85
    Y = np.tile(np.arange(h, dtype=float)[:, None], (1, w))
    ys = np.nonzero(M.max(axis=1) > 0.05)[0]
    ty = np.clip((Y - ys.min()) / max(1, ys.max() - ys.min()), 0, 1)
    fill = np.array([1.0, 1.0, 1.0]) * (1 - ty[..., None]) + np.array([0.72, 0.82, 1.0]) * ty[..., None]
    rgb = g_rgb * (1 - M[..., None]) + fill * M[..., None]
    rgb = rgb * edge_fade(h, w, 5 * detail, 12 * detail)[..., None]
    name = "Pause%s%s.jpg" % (suffix, "@2x" if detail == 2 else "" if detail == 1 else "@%dx" % detail)
    save_black_keyed_jpeg(rgb, os.path.join(IMAGES, name))


def make_all():
    for suffix in TEXTS:
        make_pause(suffix)
