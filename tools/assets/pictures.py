"""Pictures of Quilto: title, level titles, star, background, time track, tiles, solution plates."""
import math
import os

import cairo
import numpy as np
from scipy import ndimage

import fitcheck
import marks
import texts
from common import (IMAGES, ASSETS, blur, downsample, edge_fade, fit_size, fit_text_mask, images_folder, on_marble,
                    paste_center, save_jpeg, save_png_rgba, cairo_to_rgba, premul_downsample, font, text_mask)


def out_path(name, d=1):
    """Where a picture drawn at d times the detail goes: the plain set under Images/, the others
    under <d>x/Images/ with the same name, d times as many pixels along each side."""
    return os.path.join(images_folder(d), name)


def detailed_text_mask(text, fontname, max_w, max_h, d, ss=4, like=None):
    """fit_text_mask at d times the detail: the font size chosen at detail 1, the glyphs drawn
    d times as large, so both versions show the same letters at the same place."""
    if d == 1:
        return fit_text_mask(text, fontname, max_w, max_h, like=like)
    size = fit_size(text, fontname, max_w, max_h, ss, 200)
    if like is not None:
        size = min(size, fit_size(like, fontname, max_w, max_h, ss, 200))
    return downsample(text_mask(text, fontname, size * d, pad=ss * 2 * d), ss)


# the piece colours of the game, used for accents
PIECE_RGB = [(200, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 255, 255),
             (255, 0, 255), (255, 128, 0), (128, 0, 255), (255, 128, 128), (160, 160, 255)]


def lerp_colors(stops, t):
    """stops: list of (pos, (r,g,b)) with pos ascending 0..1; t array -> HxWx3."""
    t = np.clip(t, 0, 1)
    out = np.zeros(t.shape + (3,))
    for c in range(3):
        out[..., c] = np.interp(t, [p for p, _ in stops], [col[c] for _, col in stops])
    return out


# ---------------------------------------------------------------- title
def make_title(d=1):
    W, H = 693 * d, 190 * d
    m = detailed_text_mask("Quilto", "lobster", 693 - 80, 190 - 56, d)
    M = paste_center(np.zeros((H, W)), m, W / 2, H / 2 + 2 * d)
    ys, xs = np.nonzero(M > 0.02)
    x0, x1 = xs.min(), xs.max()
    y0, y1 = ys.min(), ys.max()
    X = np.tile(np.arange(W, dtype=float), (H, 1))
    Y = np.tile(np.arange(H, dtype=float)[:, None], (1, W))
    tx = (X - x0) / max(1, x1 - x0)
    ty = (Y - y0) / max(1, y1 - y0)
    # a rainbow of the piece colours across the word
    hue = lerp_colors([(0.0, (1.0, 0.25, 0.25)), (0.2, (1.0, 0.6, 0.1)), (0.4, (1.0, 0.92, 0.2)),
                       (0.6, (0.3, 0.95, 0.4)), (0.8, (0.2, 0.8, 1.0)), (1.0, (0.7, 0.4, 1.0))], tx)
    glow = np.clip(blur(M, 14 * d) * 1.25 + blur(M, 5 * d) * 0.7, 0, 1.2)
    rgb = hue * glow[..., None] * 0.95
    # letters: colour with a glossy white top half, thin bright rim
    gloss = np.clip(1.0 - ty * 1.6, 0, 1) ** 1.5 * 0.75
    fill = hue * (1 - gloss[..., None]) + gloss[..., None]
    fill = fill * (0.85 + 0.15 * (1 - ty[..., None]))
    inner = np.clip(M - blur(M, 1.6) * 0.0, 0, 1)
    rim = np.clip(M - np.clip(blur(M, 2.0 * d) * 1.9 - 0.9, 0, 1), 0, 1) * M
    fill = fill * (1 - rim[..., None] * 0.4) + rim[..., None] * 0.4
    rgb = rgb * (1 - inner[..., None]) + fill * inner[..., None]
    rgb = rgb * edge_fade(H, W, 4 * d, 16 * d)[..., None]
    save_jpeg(on_marble(rgb, 143, 280, d), out_path("NewTitle.jpg", d), detail=d)


# ---------------------------------------------------------------- level titles
LEVEL_BORDER = 17  # the frames' edge fade: 5 px black, then a 12 px ramp


def level_title_ink(f, t, W, FH, ss):
    """Where text t lands in its frame (frame pixels): centred across, and set on the line that
    centres "Ag(ä)", so that every name sits at the same height."""
    asc = f.getbbox("Ag(ä)")
    l, tp, r, b = f.getbbox(t)
    x0 = (W * ss - (r - l)) / 2
    oy = (FH * ss - (asc[3] - asc[1])) / 2 - asc[1]
    return (x0 / ss, (oy + tp) / ss, (x0 + r - l) / ss, (oy + b) / ss)


def level_title_size(titles, limit=None):
    """One font size for all nine (at 4x): the largest at which the widest fits and every accent
    stays clear of the faded border, never above limit."""
    W, FH, ss = 522, 104, 4
    size = limit or 80 * ss
    while True:
        f = font("lobster", size)
        ok = True
        for t in titles:
            l, tp, r, b = f.getbbox(t)
            if r - l > (W - 70) * ss:
                ok = False
            _, top, _, bottom = level_title_ink(f, t, W, FH, ss)
            if top < LEVEL_BORDER or bottom > FH - LEVEL_BORDER:
                ok = False
        fa = f.getbbox("Ag(ä)")
        if fa[3] - fa[1] > (FH - 40) * ss:
            ok = False
        if ok:
            return size
        size -= 2


def make_level_titles(lang, german, d=1):
    """Both nine-frame sheets of a language, at one size for all nine, never larger than the
    German ones so that every language looks alike; at d > 1 the same sheets at d times the detail."""
    W, FH = 522, 104
    titles = lang.level_titles()
    suffix = lang.suffix
    ss = 4
    fn = "lobster"
    reference = level_title_size(german.level_titles())
    size = level_title_size(titles, reference)
    f = font(fn, size)
    if d == 1:
        fitcheck.note(lang.code, "NewLevelTitles%s.jpg" % suffix, fn, titles, size, reference,
                      [level_title_ink(f, t, W, FH, ss) for t in titles], (W, FH), LEVEL_BORDER)
    asc = f.getbbox("Ag(ä)")
    if d > 1:
        f = font(fn, size * d)
        asc = f.getbbox("Ag(ä)")
        W, FH = W * d, FH * d
    plain = np.zeros((FH * 9, W, 3))
    hover = np.zeros((FH * 9, W, 3))
    win = edge_fade(FH, W, 5 * d, 12 * d)[..., None]
    for k, t in enumerate(titles):
        l, tp, r, b = f.getbbox(t)
        from PIL import Image as _I, ImageDraw as _D
        cw, ch = W * ss, FH * ss
        im = _I.new("L", (cw, ch), 0)
        ox = (cw - (r - l)) / 2 - l
        oy = (ch - (asc[3] - asc[1])) / 2 - asc[1]
        _D.Draw(im).text((ox, oy), t, font=f, fill=255)
        M = downsample(np.asarray(im, dtype=float) / 255.0, ss)
        Y = np.tile(np.arange(FH, dtype=float)[:, None], (1, W))
        ys = np.nonzero(M.max(axis=1) > 0.05)[0]
        ty = (Y - ys.min()) / max(1, ys.max() - ys.min())
        # plain: pearly white letters, cool blue glow
        glow = np.clip(blur(M, 7 * d) * 1.1 + blur(M, 2.5 * d) * 0.5, 0, 1)
        g_rgb = np.array([0.25, 0.45, 1.0]) * glow[..., None] * 0.85
        top = np.array([1.0, 1.0, 1.0])
        bot = np.array([0.72, 0.82, 1.0])
        fill = top * (1 - ty[..., None]) + bot * ty[..., None]
        rgb = g_rgb * (1 - M[..., None]) + fill * M[..., None]
        plain[k * FH:(k + 1) * FH] = rgb * win
        # hover: warm white letters in a strong yellow glow
        glow = np.clip(blur(M, 9 * d) * 1.6 + blur(M, 3 * d) * 0.9, 0, 1.3)
        g_rgb = np.array([1.0, 0.85, 0.15]) * glow[..., None] * 0.95
        fill = np.array([1.0, 1.0, 0.85]) * (1 - ty[..., None]) + np.array([1.0, 0.93, 0.45]) * ty[..., None]
        rgb = np.clip(g_rgb, 0, 1) * (1 - M[..., None]) + fill * M[..., None]
        hover[k * FH:(k + 1) * FH] = rgb * win
    save_jpeg(on_marble(plain, 239, 564, d, 9), out_path("NewLevelTitles%s.jpg" % suffix, d), detail=d)
    save_jpeg(on_marble(hover, 239, 564, d, 9), out_path("NewLevelTitlesGlow%s.jpg" % suffix, d), detail=d)
    return size


# ---------------------------------------------------------------- star
def star_path(ctx, cx, cy, ro, ri, rot=-90.0):
    for i in range(10):
        a = math.radians(rot + i * 36)
        r = ro if i % 2 == 0 else ri
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        if i == 0:
            ctx.move_to(x, y)
        else:
            ctx.line_to(x, y)
    ctx.close_path()


def make_star(d=1):
    S, ss = 107, 4
    N = S * ss * d
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, N, N)
    ctx = cairo.Context(surf)
    ctx.scale(ss * d, ss * d)
    c = S / 2.0
    # soft halo
    g = cairo.RadialGradient(c, c, 0, c, c, c)
    for p, a in [(0.0, 0.85), (0.22, 0.55), (0.45, 0.26), (0.7, 0.08), (0.97, 0.0), (1.0, 0.0)]:
        g.add_color_stop_rgba(p, 1.0, 0.85, 0.35, a)
    ctx.set_source(g)
    ctx.paint()
    # faint rays between the points
    for i in range(10):
        a = math.radians(-90 + 18 + i * 36 + (0 if i % 2 else 0))
        L = 50 if i % 2 == 0 else 40
        ctx.move_to(c, c)
        ctx.line_to(c + L * math.cos(a - 0.05), c + L * math.sin(a - 0.05))
        ctx.line_to(c + L * math.cos(a + 0.05), c + L * math.sin(a + 0.05))
        ctx.close_path()
        rg = cairo.RadialGradient(c, c, 0, c, c, L)
        rg.add_color_stop_rgba(0, 1, 0.95, 0.7, 0.55)
        rg.add_color_stop_rgba(1, 1, 0.9, 0.5, 0.0)
        ctx.set_source(rg)
        ctx.fill()
    ro, ri = 41.0, 17.5
    # bevelled star: every point split into a light and a dark facet
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = ro if i % 2 == 0 else ri
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    for i in range(10):
        p1, p2 = pts[i], pts[(i + 1) % 10]
        ctx.move_to(c, c)
        ctx.line_to(*p1)
        ctx.line_to(*p2)
        ctx.close_path()
        # light from the top-left
        mx, my = (p1[0] + p2[0]) / 2 - c, (p1[1] + p2[1]) / 2 - c
        lum = 0.5 + 0.5 * (-(mx * 0.6 + my * 0.8) / math.hypot(mx, my))
        lum = lum * 0.7 + (0.3 if i % 2 == 0 else 0.0)
        r = 1.0
        gg = 0.62 + 0.33 * lum
        b = 0.05 + 0.45 * lum ** 2
        ctx.set_source_rgb(r, gg, b)
        ctx.fill()
    star_path(ctx, c, c, ro, ri)
    ctx.set_line_width(1.2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgba(0.75, 0.42, 0.0, 0.9)
    ctx.stroke()
    # central sparkle
    g = cairo.RadialGradient(c - 3, c - 4, 0, c - 3, c - 4, 12)
    g.add_color_stop_rgba(0, 1, 1, 0.95, 0.9)
    g.add_color_stop_rgba(1, 1, 1, 0.8, 0.0)
    ctx.set_source(g)
    ctx.arc(c - 3, c - 4, 12, 0, 2 * math.pi)
    ctx.fill()
    surf.flush()
    rgba = premul_downsample(cairo_to_rgba(surf), ss)
    save_png_rgba(rgba, out_path("Star.png", d), d)


# ---------------------------------------------------------------- background
def make_background(d=1, folder=""):
    """Dark marble: a cloudy violet-grey ground with soft, domain-warped veins (zero crossings of
    warped fractal noise), a few bright, most faint; drawn at twice its size it fills the window.
    At d > 1 the same noise fields, smoothly enlarged, give the veins d times the detail."""
    H, W = 480, 504
    rng = np.random.default_rng(20261218)

    def field(sigma, pad=80):
        n = rng.standard_normal((H + 2 * pad, W + 2 * pad))
        f = ndimage.gaussian_filter(n, sigma, mode="wrap")[pad:pad + H, pad:pad + W]
        return f / f.std()

    def fbm(sigmas, weights):
        return sum(w * field(s) for s, w in zip(sigmas, weights)) / sum(weights)

    Y, X = np.mgrid[0:H, 0:W].astype(float)
    wx = fbm([70, 30, 12], [1, .5, .25]) * 40
    wy = fbm([70, 30, 12], [1, .5, .25]) * 40

    def warp(f):
        return ndimage.map_coordinates(f, [np.clip(Y + wy, 0, H - 1), np.clip(X + wx, 0, W - 1)],
                                       order=1, mode="nearest")

    cloud = fbm([110, 45, 18, 7], [1, .6, .3, .15])
    n1 = warp(fbm([80, 35, 14, 5, 2], [1, .5, .25, .1, .03]))
    n2 = warp(fbm([40, 16, 6, 2.5], [1, .5, .22, .06]))
    n3 = warp(fbm([30, 12, 4], [1, .5, .2]))
    mod1 = np.clip(0.7 + 0.6 * fbm([60, 20], [1, .4]), 0, 1)
    mod2 = np.clip(0.45 + 0.6 * fbm([50, 20], [1, .4]), 0, 1)
    grain = ndimage.gaussian_filter(rng.standard_normal((H, W)), 0.7)
    if d > 1:
        def up(f):
            return ndimage.zoom(f, d, order=3, mode="nearest", grid_mode=True)
        cloud, n1, n2, n3, mod1, mod2, grain = (up(f) for f in (cloud, n1, n2, n3, mod1, mod2, grain))
        H, W = H * d, W * d
        Y, X = (np.mgrid[0:H, 0:W].astype(float) + 0.5) / d - 0.5
    v1 = np.exp(-(n1 / 0.05) ** 2) * mod1
    h1 = np.exp(-(n1 / 0.28) ** 2) * mod1
    v2 = np.exp(-(n2 / 0.04) ** 2) * mod2
    v3 = np.exp(-((n3 - 0.6) / 0.05) ** 2) * 0.5
    c = (cloud - cloud.min()) / (cloud.max() - cloud.min())
    rgb = lerp_colors([(0.0, (0.028, 0.030, 0.058)), (0.55, (0.075, 0.07, 0.135)),
                       (1.0, (0.14, 0.125, 0.22))], c)
    rgb = rgb + np.array([0.20, 0.21, 0.33]) * h1[..., None] * 0.38
    rgb = rgb + np.array([0.62, 0.64, 0.78]) * v1[..., None] * 0.42
    rgb = rgb + np.array([0.42, 0.38, 0.58]) * v2[..., None] * 0.27
    rgb = rgb + np.array([0.3, 0.3, 0.45]) * v3[..., None] * 0.2
    rgb = rgb * (1 + 0.045 * grain[..., None])
    w0, h0 = W / d, H / d
    r = np.hypot((X - w0 / 2) / w0, (Y - h0 / 2) / h0)
    rgb = rgb * (1 - 0.4 * r[..., None] ** 2)
    out = os.path.join(ASSETS, folder, "Images") if folder else IMAGES
    os.makedirs(out, exist_ok=True)
    save_jpeg(np.clip(rgb, 0, 1), os.path.join(out, "Background-504x480.jpg"), quality=90, detail=d)


# ---------------------------------------------------------------- time track
def rounded_rect(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def make_time_track(d=1):
    W, H, ss = 48, 960, 4
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W * ss * d, H * ss * d)
    ctx = cairo.Context(surf)
    ctx.scale(ss * d, ss * d)
    # brushed metal body
    g = cairo.LinearGradient(0, 0, W, 0)
    for p, v in [(0, 0.30), (0.08, 0.62), (0.25, 0.55), (0.5, 0.48), (0.75, 0.42), (0.92, 0.36), (1, 0.2)]:
        g.add_color_stop_rgb(p, v, v, v * 1.05)
    ctx.set_source(g)
    ctx.rectangle(0, 0, W, H)
    ctx.fill()
    # outer bevel lines
    ctx.set_line_width(1)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.move_to(1.5, 0)
    ctx.line_to(1.5, H)
    ctx.stroke()
    ctx.set_source_rgba(0, 0, 0, 0.5)
    ctx.move_to(W - 0.5, 0)
    ctx.line_to(W - 0.5, H)
    ctx.stroke()
    # slot rim: dark groove around the slot
    sx, sy, sw, sh, r = 14, 14, 20, 928, 8
    rounded_rect(ctx, sx - 3, sy - 3, sw + 6, sh + 6, r + 3)
    gr = cairo.LinearGradient(sx - 3, 0, sx + sw + 3, 0)
    gr.add_color_stop_rgb(0, 0.12, 0.12, 0.14)
    gr.add_color_stop_rgb(1, 0.78, 0.78, 0.82)
    ctx.set_source(gr)
    ctx.fill()
    rounded_rect(ctx, sx - 1.2, sy - 1.2, sw + 2.4, sh + 2.4, r + 1.2)
    ctx.set_source_rgb(0.08, 0.08, 0.1)
    ctx.fill()
    # rivets at the ends
    for yy in (6.5, H - 6.5):
        ctx.arc(W / 2, yy, 3.2, 0, 2 * math.pi)
        rg = cairo.RadialGradient(W / 2 - 1, yy - 1, 0.3, W / 2, yy, 3.2)
        rg.add_color_stop_rgb(0, 0.95, 0.95, 0.95)
        rg.add_color_stop_rgb(1, 0.3, 0.3, 0.32)
        ctx.set_source(rg)
        ctx.fill()
    # the transparent slot
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    rounded_rect(ctx, sx, sy, sw, sh, r)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    # glass sheen inside the slot edge (semi-transparent)
    rounded_rect(ctx, sx, sy, sw, sh, r)
    gs = cairo.LinearGradient(sx, 0, sx + sw, 0)
    gs.add_color_stop_rgba(0, 0, 0, 0, 0.55)
    gs.add_color_stop_rgba(0.18, 0, 0, 0, 0.0)
    gs.add_color_stop_rgba(0.3, 1, 1, 1, 0.18)
    gs.add_color_stop_rgba(0.42, 1, 1, 1, 0.0)
    gs.add_color_stop_rgba(0.85, 0, 0, 0, 0.0)
    gs.add_color_stop_rgba(1, 0, 0, 0, 0.4)
    ctx.set_source(gs)
    ctx.fill()
    surf.flush()
    rgba = premul_downsample(cairo_to_rgba(surf), ss)
    save_png_rgba(rgba, out_path("TimeTrack.png", d), d)


# ---------------------------------------------------------------- tiles
def brick_tile(d=1, ss=8):
    """The piece's tile, grey (the game tints it), as a premultiplied array at ss times the detail."""
    S = 48
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, S * ss * d, S * ss * d)
    ctx = cairo.Context(surf)
    ctx.scale(ss * d, ss * d)
    r, b = 4.5, 5.0
    rounded_rect(ctx, 0.5, 0.5, S - 1, S - 1, r)
    ctx.set_source_rgb(0.32, 0.32, 0.32)
    ctx.fill()
    # bevel: top/left light, bottom/right dark (drawn as four trapezoids)
    o, i = 1.5, 1.5 + b
    for pts, v in [([(o, o), (S - o, o), (S - i, i), (i, i)], 1.0),
                   ([(o, o), (i, i), (i, S - i), (o, S - o)], 0.93),
                   ([(S - o, o), (S - o, S - o), (S - i, S - i), (S - i, i)], 0.58),
                   ([(o, S - o), (i, S - i), (S - i, S - i), (S - o, S - o)], 0.5)]:
        ctx.move_to(*pts[0])
        for p in pts[1:]:
            ctx.line_to(*p)
        ctx.close_path()
        ctx.set_source_rgb(v, v, v)
        ctx.fill()
    # face with a soft gradient
    g = cairo.LinearGradient(0, i, 0, S - i)
    g.add_color_stop_rgb(0, 0.88, 0.88, 0.88)
    g.add_color_stop_rgb(1, 0.74, 0.74, 0.74)
    ctx.rectangle(i, i, S - 2 * i, S - 2 * i)
    ctx.set_source(g)
    ctx.fill()
    # small gloss spot
    rg = cairo.RadialGradient(14, 13, 0, 14, 13, 14)
    rg.add_color_stop_rgba(0, 1, 1, 1, 0.45)
    rg.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.rectangle(i, i, S - 2 * i, S - 2 * i)
    ctx.set_source(rg)
    ctx.fill()
    surf.flush()
    return cairo_to_rgba(surf)


def make_brick(d=1):
    save_png_rgba(premul_downsample(brick_tile(d), 8), out_path("Brick-2.png", d), d)


def make_empty(d=1):
    S, ss = 48, 8
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, S * ss * d, S * ss * d)
    ctx = cairo.Context(surf)
    ctx.scale(ss * d, ss * d)
    rounded_rect(ctx, 1, 1, S - 2, S - 2, 3.5)
    ctx.set_source_rgba(0.6, 0.63, 0.7, 0.95)
    ctx.fill()
    rounded_rect(ctx, 2, 2, S - 4, S - 4, 2.8)
    g = cairo.LinearGradient(0, 2, 0, S - 2)
    g.add_color_stop_rgba(0, 0.9, 0.92, 0.96, 0.92)
    g.add_color_stop_rgba(1, 0.82, 0.84, 0.9, 0.92)
    ctx.set_source(g)
    ctx.fill()
    surf.flush()
    save_png_rgba(premul_downsample(cairo_to_rgba(surf), ss), out_path("Empty.png", d), d)


# ---------------------------------------------------------------- plates (JPEG, full rectangles)
def plate(W, H, ss, glow, d=1):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, W * ss * d, H * ss * d)
    ctx = cairo.Context(surf)
    ctx.scale(ss * d, ss * d)
    g = cairo.LinearGradient(0, 0, 0, H)
    if glow:
        stops = [(0, (0.30, 0.22, 0.48)), (0.5, (0.20, 0.14, 0.36)), (1, (0.12, 0.08, 0.24))]
    else:
        stops = [(0, (0.16, 0.18, 0.30)), (0.5, (0.10, 0.11, 0.20)), (1, (0.06, 0.06, 0.12))]
    for p, c in stops:
        g.add_color_stop_rgb(p, *c)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(g)
    ctx.fill()
    # gold frame
    for inset, lw, col in [(1.5, 3.0, (0.55, 0.38, 0.08)), (2.2, 1.2, (1.0, 0.85, 0.4)),
                           (6.5, 1.0, (0.85, 0.65, 0.2))]:
        ctx.rectangle(inset, inset, W - 2 * inset, H - 2 * inset)
        ctx.set_line_width(lw)
        ctx.set_source_rgb(*col)
        ctx.stroke()
    # top gloss
    gl = cairo.LinearGradient(0, 7, 0, H * 0.5)
    gl.add_color_stop_rgba(0, 1, 1, 1, 0.16 if not glow else 0.24)
    gl.add_color_stop_rgba(1, 1, 1, 1, 0.0)
    ctx.rectangle(7, 7, W - 14, H * 0.5 - 7)
    ctx.set_source(gl)
    ctx.fill()
    surf.flush()
    return premul_downsample(cairo_to_rgba(surf), ss)[..., :3]


PLATE_BORDER = 7  # inside the gold frame


def text_layer(text, fontname, W, H, max_w, max_h, cy_off=0, like=None, code=None, picture=None, d=1):
    m = detailed_text_mask(text, fontname, max_w, max_h, d, like=like)
    layer = paste_center(np.zeros((H * d, W * d)), m, W * d / 2, (H / 2 + cy_off) * d)
    if picture and d == 1:
        # ink cut off at the edge would end there, inside the border the check demands
        ys, xs = np.nonzero(layer > 0.02)
        reference = fit_size(like, fontname, max_w, max_h)
        fitcheck.note(code, picture, fontname, [text], min(fit_size(text, fontname, max_w, max_h), reference),
                      reference, [(xs.min(), ys.min(), xs.max() + 1, ys.max() + 1)], (W, H), PLATE_BORDER)
    return layer


def compose_text(rgb, M, fill_top, fill_bot, glow_col=None, glow_amt=0.0, shadow=0.7, d=1):
    H, W = M.shape
    sh = np.roll(np.roll(blur(M, 1.5 * d), 2 * d, axis=0), 1 * d, axis=1) * shadow
    rgb = rgb * (1 - sh[..., None])
    if glow_col is not None:
        gl = np.clip(blur(M, 6 * d) * glow_amt + blur(M, 2 * d) * glow_amt * 0.5, 0, 1)
        rgb = rgb * (1 - gl[..., None]) + np.array(glow_col) * gl[..., None]
    ys = np.nonzero(M.max(axis=1) > 0.05)[0]
    Y = np.tile(np.arange(H, dtype=float)[:, None], (1, W))
    ty = np.clip((Y - ys.min()) / max(1, ys.max() - ys.min()), 0, 1)
    fill = np.array(fill_top) * (1 - ty[..., None]) + np.array(fill_bot) * ty[..., None]
    return rgb * (1 - M[..., None]) + fill * M[..., None]


def make_show_solution(lang, german, d=1):
    W, H = 305, 68
    suffix = lang.suffix
    rgb = plate(W, H, 4, False, d)
    M = text_layer(lang(texts.SOLUTION), "lobster", W, H, W - 60, H - 26, 1, like=german(texts.SOLUTION),
                   code=lang.code, picture="NewShowSolution%s.jpg" % suffix, d=d)
    rgb = compose_text(rgb, M, (1.0, 0.95, 0.7), (1.0, 0.72, 0.2), (1.0, 0.7, 0.2), 0.35, d=d)
    save_jpeg(rgb, out_path("NewShowSolution%s.jpg" % suffix, d), quality=93, detail=d, thin_colour_lines=True)


def make_back_to_menu(lang, german, d=1):
    W, H = 512, 84
    suffix = lang.suffix
    out = []
    for glow in (False, True):
        rgb = plate(W, H, 4, glow, d)
        M = text_layer(lang(texts.BACK_TO_MENU), "dosis_xb", W, H, W - 110, H - 36, 0,
                       like=german(texts.BACK_TO_MENU), code=lang.code,
                       picture=None if glow else "Back_to_Menu%s.jpg" % suffix, d=d)
        if glow:
            rgb = compose_text(rgb, M, (1.0, 1.0, 0.9), (1.0, 0.9, 0.45), (1.0, 0.85, 0.2), 0.9, d=d)
        else:
            rgb = compose_text(rgb, M, (1.0, 1.0, 1.0), (0.75, 0.8, 0.95), d=d)
        out.append(rgb)
    save_jpeg(np.vstack(out), out_path("Back_to_Menu%s.jpg" % suffix, d), quality=93, detail=d,
              thin_colour_lines=True)


def make_texted(lang, d=1):
    """The pictures with text of one language, none of its texts larger than the German."""
    german = texts.language(texts.REFERENCE)
    make_level_titles(lang, german, d)
    make_show_solution(lang, german, d)
    make_back_to_menu(lang, german, d)


def make_all():
    # The plain set, then the set at twice the detail for scales above 1 (its background at
    # four times: the game draws the background at twice the scale).
    for d in (1, 2):
        if not texts.languages_chosen():
            make_background(1 if d == 1 else 2 * d, "" if d == 1 else "%dx" % d)  # first: the others stand on it
            make_title(d)
            make_star(d)
            make_time_track(d)
            make_brick(d)
            marks.make_brick_marks(brick_tile, out_path, save_png_rgba, d)
            make_empty(d)
        for lang in texts.wanted():
            make_texted(lang, d)
    texts.fail_on_missing()
    fitcheck.report()
