#!/usr/bin/python3
"""The title's icon bar at scale 1 as app/IconBar.h builds it at start-up:
eight icons on a bar 664 * 8 / 6 pixels wide, centred over the 960-pixel field.

As a program, for the shell tests:  icon_bar.py width | left | x K [SCALE]
"""
import sys

# In IconIndex's order, left to right.
RESTART, MUSIC, SOUNDS, SIZE, HELP, QUIT, OPTIONS, RECORDS = range(8)
ICONS = 8
WIDTH = 664 * ICONS // 6
LEFT = (960 - WIDTH) // 2


def icon_x(k, scale=1.0):
    """The x of icon k's centre (0 the first) at the window's scale."""
    return int(scale * ((960 - WIDTH) / 2 + (k + 0.5) * WIDTH / ICONS))


if __name__ == '__main__':
    what = sys.argv[1:]
    if what == ['width']:
        print(WIDTH)
    elif what == ['left']:
        print(LEFT)
    elif len(what) in (2, 3) and what[0] == 'x':
        print(icon_x(int(what[1]), float(what[2]) if len(what) == 3 else 1.0))
    else:
        sys.exit('usage: icon_bar.py width | left | x K [SCALE]')
