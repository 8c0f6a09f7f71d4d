"""Shared helpers of the Quilto asset generator: paths, fonts, rendering and deterministic saving."""
import concurrent.futures
import io
import os
import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Where the generated files go: the source tree, or (for the generator's own tests) a tree of the
# same layout elsewhere.
OUT = os.environ.get("QUILTO_OUTPUT_ROOT", ROOT)
ASSETS = os.path.join(OUT, "assets")
IMAGES = os.path.join(ASSETS, "Images")
AUDIO = os.path.join(ASSETS, "Audio")
DOCS = os.path.join(OUT, "docs")
BUILD = os.environ.get("QUILTO_ASSET_TMP", os.path.join(ROOT, "build-assets"))

FONTS = {
    "lobster": "/usr/share/fonts/opentype/lobster/lobster.otf",          # Lobster Two Bold Italic, OFL 1.1
    "dosis_xb": "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",   # Dosis ExtraBold, OFL 1.1
    "dejavu_b": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",  # contact-sheet labels only
}


def ensure_dirs():
    for d in (IMAGES, os.path.join(IMAGES, "Butterflies"), AUDIO, DOCS, BUILD):
        os.makedirs(d, exist_ok=True)


def font(name, size):
    return ImageFont.truetype(FONTS[name], size)


def text_mask(text, fontname, size, pad=0):
    """Antialiased text coverage (float 0..1) cropped to its ink box plus pad."""
    f = font(fontname, size)
    l, t, r, b = f.getbbox(text)
    w, h = r - l + 2 * pad, b - t + 2 * pad
    im = Image.new("L", (w, h), 0)
    ImageDraw.Draw(im).text((pad - l, pad - t), text, font=f, fill=255)
    return np.asarray(im, dtype=np.float64) / 255.0


def fit_size(text, fontname, max_w, max_h, ss=4, start=200):
    """Largest font size (at ss times) at which the ink box of text fits max_w x max_h."""
    size = start * ss
    while True:
        f = font(fontname, size)
        l, t, r, b = f.getbbox(text)
        if (r - l) <= max_w * ss and (b - t) <= max_h * ss:
            return size
        size -= 2


def fit_text_mask(text, fontname, max_w, max_h, ss=4, start=200, like=None):
    """Largest text mask (rendered at ss times, downsampled) whose ink box fits max_w x max_h;
    with `like`, never larger than that text would be (a translation keeps its original's size)."""
    size = fit_size(text, fontname, max_w, max_h, ss, start)
    if like is not None:
        size = min(size, fit_size(like, fontname, max_w, max_h, ss, start))
    m = text_mask(text, fontname, size, pad=ss * 2)
    return downsample(m, ss)


def downsample(a, ss):
    """Box-filter downsample of a 2D or 3D float array by integer factor ss (pads to a multiple)."""
    h, w = a.shape[:2]
    H, W = -(-h // ss) * ss, -(-w // ss) * ss
    if (H, W) != (h, w):
        pad = [(0, H - h), (0, W - w)] + [(0, 0)] * (a.ndim - 2)
        a = np.pad(a, pad)
    sh = (H // ss, ss, W // ss, ss) + a.shape[2:]
    return a.reshape(sh).mean(axis=(1, 3))


def blur(a, sigma):
    return ndimage.gaussian_filter(a, sigma, mode="constant")


def paste_center(dst, src, cx, cy):
    """Add src (2D) into dst (2D) centred at (cx, cy), clipped."""
    h, w = src.shape
    x0 = int(round(cx - w / 2.0))
    y0 = int(round(cy - h / 2.0))
    out = np.zeros_like(dst)
    sx0, sy0 = max(0, -x0), max(0, -y0)
    dx0, dy0 = max(0, x0), max(0, y0)
    dx1, dy1 = min(dst.shape[1], x0 + w), min(dst.shape[0], y0 + h)
    if dx1 > dx0 and dy1 > dy0:
        out[dy0:dy1, dx0:dx1] = src[sy0:sy0 + dy1 - dy0, sx0:sx0 + dx1 - dx0]
    return out


def edge_fade(h, w, margin, ramp):
    """Window that is 0 within `margin` px of the edge and rises to 1 over `ramp` px (smoothstep)."""
    def axis(n):
        i = np.arange(n) + 0.5
        d = np.minimum(i, n - i) - margin
        t = np.clip(d / ramp, 0, 1)
        return t * t * (3 - 2 * t)
    return np.outer(axis(h), axis(w))


def marble_under(H, W, px, py, d, rows=1):
    """The marble the game shows under a picture H x W at d times the detail whose top-left stands
    at (px, py) (positions at scale 1): the saved background of the same set, drawn at twice the
    scale, sampled bilinearly at each picture pixel's centre as the renderer samples it at scale 1.
    `rows` frames stacked in one column all stand at the same place."""
    b = 1 if d == 1 else 2 * d
    path = os.path.join(images_folder(d), "Background-504x480.jpg")
    bg = np.asarray(Image.open(path).convert("RGB"), dtype=np.float64) / 255.0
    fh = H // rows
    v = ((py + (np.arange(fh) + 0.5) / d) / 2.0) * b - 0.5
    u = ((px + (np.arange(W) + 0.5) / d) / 2.0) * b - 0.5
    V, U = np.meshgrid(v, u, indexing="ij")
    one = np.dstack([ndimage.map_coordinates(bg[..., c], [V, U], order=1, mode="nearest") for c in range(3)])
    return np.vstack([one] * rows)


def on_marble(rgb, px, py, d, rows=1):
    """A glowing picture over black laid on the marble it always stands on, as light (screen
    blend): where the glow has faded to nothing it is the marble itself, so no dark fringe is left
    to show, and no pixel is pure black for the game's black key to cut away."""
    H, W = rgb.shape[:2]
    marble = marble_under(H, W, px, py, d, rows)
    return 1.0 - (1.0 - marble) * (1.0 - np.clip(rgb, 0, 1))


def to_u8(rgb):
    return np.clip(np.rint(rgb * 255.0), 0, 255).astype(np.uint8)


def images_folder(d):
    """The plain set's folder at d = 1, else the one of the set drawn at d times the detail, made
    when missing."""
    folder = IMAGES if d == 1 else os.path.join(ASSETS, "%dx" % d, "Images")
    os.makedirs(folder, exist_ok=True)
    return folder


def save_jpeg(rgb, path, quality=92, detail=1, thin_colour_lines=False):
    """At detail 1 full colour (4:4:4) at `quality`. At more detail a pixel is half as wide on the
    screen: quality 88 there shows nothing that 92 does not, and colour at half the resolution
    (4:2:0) is as fine on the screen as the plain set's full colour, except that thin saturated
    lines pale (the plates' gold frames), so those keep full colour."""
    a = to_u8(rgb)
    subsampling = 0
    if detail > 1:
        quality, subsampling = 88, 0 if thin_colour_lines else 2
    # Progressive scans hold the same coefficients (the same pixels once decoded) in 2 % fewer bytes.
    Image.fromarray(a, "RGB").save(path, "JPEG", quality=quality, subsampling=subsampling, optimize=True,
                                   progressive=True)


# zopflipng makes the PNGs at more detail 8 % smaller than optipng alone, at several seconds a
# picture (six minutes of processor time for the set), so they run side by side while the
# generator goes on; wait_for_pictures() waits for them. The plain set keeps optipng alone: the
# language test makes its pictures with text anew in every run.
_squeezing = []
_squeezer = concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 1)


def _squeeze(path):
    subprocess.run(["zopflipng", "-y", "--filters=0meb", path, path + ".tmp"], check=True,
                   stdout=subprocess.DEVNULL)
    os.replace(path + ".tmp", path)


def save_png_rgba(rgba, path, detail=1):
    """rgba float HxWx4 0..1, straight (not premultiplied) alpha. Fully transparent pixels are zeroed."""
    a = to_u8(rgba)
    a[a[:, :, 3] == 0] = 0
    Image.fromarray(a, "RGBA").save(path, "PNG", optimize=True)
    squeeze_png(path, detail)


def squeeze_png(path, detail):
    """optipng at once; zopflipng too for the set at more detail, in the background."""
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", path], check=True)
    if detail > 1:
        _squeezing.append(_squeezer.submit(_squeeze, path))


def wait_for_pictures():
    """Waits for the PNGs still being recompressed; raises the first failure."""
    while _squeezing:
        _squeezing.pop(0).result()


def premul_to_straight(rgb_p, alpha):
    """Convert premultiplied colour to straight colour."""
    al = np.clip(alpha, 0, 1)
    out = np.where(al[..., None] > 1e-6, rgb_p / np.maximum(al[..., None], 1e-6), 0.0)
    return np.clip(out, 0, 1)


def cairo_to_rgba(surface):
    """cairo ARGB32 (premultiplied) surface -> straight float RGBA array."""
    w, h = surface.get_width(), surface.get_height()
    stride = surface.get_stride()
    buf = np.frombuffer(surface.get_data(), dtype=np.uint8).reshape(h, stride)[:, :w * 4]
    buf = buf.reshape(h, w, 4).astype(np.float64) / 255.0
    b, g, r, a = buf[..., 0], buf[..., 1], buf[..., 2], buf[..., 3]
    return np.dstack([r, g, b, a])  # premultiplied


def premul_downsample(rgba_p, ss):
    """Downsample a premultiplied RGBA array and return straight RGBA."""
    d = downsample(rgba_p, ss)
    rgb = premul_to_straight(d[..., :3], d[..., 3])
    return np.dstack([rgb, d[..., 3]])
