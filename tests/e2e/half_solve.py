#!/usr/bin/python3
"""half_solve.py WINDOW_ID WORK_DIR [whole]

Solves about half of the puzzle shown in the game's window (scale 1: cells
of 48 pixels on a 20 x 20 field) the way a player does: reads the field from
a screenshot, finds where each piece goes, turns pieces with the mouse wheel
and drags them into the shape, until at least half of the shape is covered.
Each move is checked on a fresh screenshot. Exits 0 when done, 1 otherwise.
With "whole", every piece goes in: the last one wins the puzzle, and the
title that follows is not checked here.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from field_parts import side_connected  # noqa: E402

CELL = 48
COUNT = 20
WIDTH, HEIGHT = 1008, 960

wid, work = sys.argv[1], sys.argv[2]
whole = sys.argv[3:4] == ['whole']
shots = 0


def xdo(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True)


def read_field():
    """The shape's empty cells and the pieces (colour -> cells) as now drawn."""
    global shots
    shots += 1
    dump = f'{work}/solve-{shots}.xwd'
    subprocess.run(['xwd', '-silent', '-id', wid, '-out', dump], check=True)
    rgb = subprocess.run(['convert', f'xwd:{dump}', '-depth', '8', 'rgb:-'],
                         check=True, capture_output=True).stdout
    assert len(rgb) == WIDTH * HEIGHT * 3, 'the window is not 1008 x 960'
    empty, pieces = set(), {}
    for y in range(COUNT):
        for x in range(COUNT):
            # a few pixels off the centre, inside the cell's flat face
            i = ((y * CELL + CELL // 2 - 4) * WIDTH + x * CELL + CELL // 2 - 4) * 3
            r, g, b = rgb[i], rgb[i + 1], rgb[i + 2]
            if min(r, g, b) > 180 and max(r, g, b) - min(r, g, b) < 30:
                empty.add((x, y))
            elif max(r, g, b) - min(r, g, b) > 40:
                pieces.setdefault((r // 24, g // 24, b // 24), set()).add((x, y))
    return empty, split(pieces)


def split(by_colour):
    """Pieces of one colour that do not touch are two pieces."""
    out = {}
    for colour, cells in by_colour.items():
        for n, part in enumerate(side_connected(cells)):
            out[colour + (n,)] = part
    return out


def normal(cells):
    mx = min(x for x, _ in cells)
    my = min(y for _, y in cells)
    return frozenset((x - mx, y - my) for x, y in cells)


def turns(cells):
    """The piece's four quarter turns, each with its cells at the origin."""
    out, cur = [], normal(cells)
    for _ in range(4):
        out.append(cur)
        cur = normal({(-y, x) for x, y in cur})
    return set(out)


def solve(shape, pieces):
    """A placement (colour -> cells) of every piece covering the shape exactly."""
    order = sorted(pieces, key=lambda c: -len(pieces[c]))
    shapes = {c: turns(pieces[c]) for c in order}

    def place(left, todo):
        if not todo or not left:
            return {} if not left and not todo else None
        # the first free cell in reading order must be covered by some piece
        fx, fy = min(left, key=lambda p: (p[1], p[0]))
        for c in todo:
            for t in shapes[c]:
                for ax, ay in t:
                    cells = {(x - ax + fx, y - ay + fy) for x, y in t}
                    if cells <= left:
                        rest = place(left - cells, [d for d in todo if d != c])
                        if rest is not None:
                            rest[c] = cells
                            return rest
        return None

    return place(frozenset(shape), order)


def centre(cell):
    return cell[0] * CELL + CELL // 2, cell[1] * CELL + CELL // 2


def park_mouse(avoid):
    """Moves the mouse onto a cell that no piece or shape covers."""
    for y in range(COUNT):
        for x in range(COUNT):
            if (x, y) not in avoid:
                xdo('mousemove', '--window', wid, *centre((x, y)))
                time.sleep(0.15)
                return


def after_turn(colour, before):
    """The piece's cells once a wheel turn shows, or as they were if it was
    refused: a loaded machine draws the turn late, so the screen is read
    until it changes, for a second at most."""
    time.sleep(0.2)
    deadline = time.monotonic() + 1.0
    cells = before
    while True:
        cells = read_field()[1].get(colour, cells)
        if cells != before or time.monotonic() > deadline:
            break
        time.sleep(0.05)
    time.sleep(0.2)  # the game takes no wheel turn for ten frames after one
    return cells


def main():
    shape, pieces = read_field()
    if not shape or len(pieces) < 2:
        print(f'no puzzle seen: {len(shape)} empty cells, {len(pieces)} pieces')
        return 1
    solution = solve(shape, pieces)
    if solution is None:
        print('no placement of the pieces covers the shape:')
        print(f'  shape ({len(shape)} cells): {sorted(shape)}')
        for colour, cells in pieces.items():
            print(f'  piece {colour} ({len(cells)} cells): {sorted(cells)}')
        return 1
    total = len(shape)
    # Larger pieces first, until half the shape is covered.
    order = sorted(solution, key=lambda c: -len(solution[c]))
    for colour in order:
        empty, now = read_field()
        covered = total - len(empty)
        if covered * 2 >= total and not whole:
            break
        target = solution[colour]
        cells = now[colour]
        # Turn with the wheel until the piece has the target's orientation;
        # a refused turn (it would leave the field or overlap) tries the next square.
        for pivot_try in range(16):
            if normal(cells) == normal(target):
                break
            pivot = sorted(cells)[pivot_try % len(cells)]
            xdo('mousemove', '--window', wid, *centre(pivot))
            time.sleep(0.15)
            xdo('click', 4)
            cells = after_turn(colour, cells)
        if normal(cells) != normal(target):
            print(f'could not turn the piece {colour} into place')
            return 1
        dx = min(x for x, _ in target) - min(x for x, _ in cells)
        dy = min(y for _, y in target) - min(y for _, y in cells)
        grab = sorted(cells)[0]
        gx, gy = centre(grab)
        xdo('mousemove', '--window', wid, gx, gy)
        time.sleep(0.15)
        xdo('mousedown', 1)
        time.sleep(0.15)
        for step in range(1, 6):
            xdo('mousemove', '--window', wid, gx + dx * CELL * step // 5, gy + dy * CELL * step // 5)
            time.sleep(0.05)
        time.sleep(0.15)
        xdo('mouseup', 1)
        time.sleep(0.25)
        if whole and colour == order[-1]:
            print(f'solved: the last of {len(order)} pieces dropped in')
            return 0
        park_mouse(shape | set().union(*read_field()[1].values()))
        if read_field()[1].get(colour) != target:
            print(f'the piece {colour} did not land on {sorted(target)}')
            return 1
    empty, _ = read_field()
    print(f'half solved: {total - len(empty)} of {total} cells covered')
    return 0 if (total - len(empty)) * 2 >= total and empty else 1


sys.exit(main())
