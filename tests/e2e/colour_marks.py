#!/usr/bin/python3
"""colour_marks.py SCREENSHOT.png PIECES [--simulated OUT_PREFIX]

Reads a puzzle screenshot of the game's window at scale 1 (cells of 48
pixels on a 20 x 20 field) and finds its pieces: the cells whose tile is
coloured, grouped by their exact colour at one point of the face that no
mark reaches (every cell of a piece is the same tile in the same colour) and
by touching sides. Requires PIECES pieces.

Prints one line per vision (normal, protanopia, deuteranopia, tritanopia):
the smallest CIEDE2000 difference between two pieces' face colours as that
eye sees them, and the pair; then "marks N": how many pairs of pieces have
marks of the same outline (the shade pattern of the face, the tile's own
gradient taken out), which with marks on must be 0.

With --simulated, writes OUT_PREFIX-<vision>.png: the screenshot as each
dichromat sees it.
"""
import argparse
import os
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "colours"))
import colour_science as cs  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from field_parts import side_connected  # noqa: E402

CELL, COUNT = 48, 20
FACE_POINT = (39, 9)  # (row, column) in a cell: on the face, below the gloss, beside every mark
INNER = slice(9, 39)  # the face where the marks lie


def cells_of(rgb):
    """(x, y) -> the cell's pixels, for cells showing a coloured tile."""
    out = {}
    for y in range(COUNT):
        for x in range(COUNT):
            tile = rgb[y * CELL:(y + 1) * CELL, x * CELL:(x + 1) * CELL].astype(int)
            face = tile[FACE_POINT]
            # The empty target cells are pale grey, the marble between is dim: a piece is saturated.
            if face.max() - face.min() > 40:
                out[(x, y)] = tile
    return out


def pieces_of(cells):
    """Lists of cells: one colour at the face point and connected by sides."""
    by_colour = {}
    for cell, tile in cells.items():
        by_colour.setdefault(tuple(tile[FACE_POINT]), set()).add(cell)
    pieces = []
    for colour, cells_of_colour in by_colour.items():
        pieces.extend((colour, sorted(part)) for part in side_connected(cells_of_colour))
    return pieces


def mark_outline(tile):
    """Where the face departs from the plain tile's shading: the mark's groove and walls."""
    lum = tile[INNER, INNER].astype(float).mean(axis=2)
    # The plain face shades only from top to bottom: each row's median is the face there.
    plain = np.median(lum, axis=1, keepdims=True)
    return np.abs(lum - plain) > 0.12 * np.maximum(plain, 1)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("screenshot")
    ap.add_argument("pieces", type=int)
    ap.add_argument("--simulated")
    args = ap.parse_args()
    rgb = np.asarray(Image.open(args.screenshot).convert("RGB"))
    if rgb.shape[:2] != (COUNT * CELL, 1008):
        print("the screenshot is %dx%d, not 1008x960" % (rgb.shape[1], rgb.shape[0]))
        return 1
    cells = cells_of(rgb)
    pieces = pieces_of(cells)
    if len(pieces) != args.pieces:
        print("found %d pieces, not %d" % (len(pieces), args.pieces))
        return 1
    colours = np.array([c for c, _ in pieces], float)
    for vision in cs.SIMULATIONS:
        d, i, j = cs.closest(colours, vision)
        print("%s %.2f %s %s" % (vision, d, tuple(int(v) for v in colours[i]), tuple(int(v) for v in colours[j])))
    outlines = [mark_outline(cells[part[0]]) for _, part in pieces]
    same = 0
    for a in range(len(outlines)):
        for b in range(a):
            union = (outlines[a] | outlines[b]).sum()
            overlap = (outlines[a] & outlines[b]).sum() / union if union else 1.0
            same += overlap > 0.75
    print("marks %d" % same)
    print("marked %d" % sum(o.sum() > 30 for o in outlines))
    if args.simulated:
        for vision in ("protanopia", "deuteranopia", "tritanopia"):
            seen = cs.simulate(rgb.astype(float), vision)
            Image.fromarray(np.round(seen).astype(np.uint8)).save("%s-%s.png" % (args.simulated, vision))
    return 0


if __name__ == "__main__":
    sys.exit(main())
