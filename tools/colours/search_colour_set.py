#!/usr/bin/python3
"""search_colour_set.py [--seeds N] [--steps N] [--jobs N]

How the pieces' colour set for colour-blind eyes was chosen. Ten colours,
one per colour row, so that the smallest CIEDE2000 difference between any two
of them is as large as it can be made under normal vision and under simulated
protanopia, deuteranopia and tritanopia (severity 1.0) at once.

So that the pieces still look like the game's, every colour stays a vivid
tile colour: its strongest channel at least 190 (the tile's shading darkens
it further; darker tiles hide the bevel and the marks) and its HSV saturation
at least 0.55 (no grey pieces, which would read as the empty target cells).
The found colours are then given to the rows so that the sum of their
differences from the game's colours of the same rows is least.

Search: simulated annealing on the thirty channel values from many random
starts; the score is a soft minimum of the 360 differences (45 pairs under
four visions at two shades), which rewards lifting the closest pairs without ignoring the
next ones. The colours count both as the table gives them and as the tile's
face shows them, darkened to three quarters. Prints the best set, its closest pair under each vision next to the
game's table, and the C++ table to paste. Deterministic for given arguments.
"""
import argparse
import itertools
import multiprocessing
import sys

import numpy as np

import colour_science as cs

GAME = np.array([(200, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 255, 255),
                 (255, 0, 255), (255, 128, 0), (128, 0, 255), (255, 128, 128), (160, 160, 255)], float)
VISIONS = list(cs.SIMULATIONS)
LIMITS = {"value": 190, "saturation": 0.55}
I, J = np.triu_indices(10, 1)


# The game tints a grey tile with the colour: most of the face shows it at
# three quarters (the face's darker half, where the real-window test samples).
SHADES = (1.0, 0.75)


def seen(c):
    """Lab of colours (..., 3) under each vision and shade: (8, ..., 3)."""
    return np.stack([cs.lab(cs.simulate(c * s, v)) for s in SHADES for v in VISIONS])


def labs(rgb):
    return seen(rgb)  # (8, 10, 3)


def differences(L):
    return cs.ciede2000(L[:, I], L[:, J])  # (4, 45)


def soft_min(d, t=0.7):
    m = d.min()
    return m - t * np.log(np.exp(-(d - m) / t).sum())


def allowed(c):
    hi, lo = c.max(), c.min()
    return hi >= LIMITS["value"] and (hi - lo) / hi >= LIMITS["saturation"]


def random_colour(rng):
    while True:
        c = rng.integers(0, 256, 3).astype(float)
        if allowed(c):
            return c


def anneal(rng, steps):
    rgb = np.stack([random_colour(rng) for _ in range(10)])
    L = labs(rgb)
    score = soft_min(differences(L))
    best, best_score = rgb.copy(), score
    for step in range(steps):
        temperature = 2.0 * (1 - step / steps) + 0.02
        k = rng.integers(10)
        c = rgb[k].copy()
        spread = 60 * (1 - step / steps) + 4
        c = np.clip(np.round(c + rng.normal(0, spread, 3)), 0, 255)
        if not allowed(c):
            continue
        trial = rgb.copy()
        trial[k] = c
        Lt = L.copy()
        Lt[:, k] = seen(c)
        s = soft_min(differences(Lt))
        if s > score or rng.random() < np.exp((s - score) / temperature):
            rgb, L, score = trial, Lt, s
            if s > best_score:
                best, best_score = trial.copy(), s
    return best


def one_start(seed, steps, limits):
    LIMITS.update(limits)  # the workers start without the parent's arguments where they are spawned
    rgb = anneal(np.random.default_rng(seed), steps)
    return differences(labs(rgb)).min(), seed, rgb


def match_rows(rgb):
    """The order of the found colours that keeps each row nearest the game's own (normal vision)."""
    Lg, Lf = cs.lab(GAME), cs.lab(rgb)
    cost = cs.ciede2000(Lg[:, None], Lf[None, :])
    # Ten rows: a greedy start, then swaps while any pair of rows gains.
    order = list(range(10))
    improved = True
    while improved:
        improved = False
        for a, b in itertools.combinations(range(10), 2):
            if cost[a, order[b]] + cost[b, order[a]] < cost[a, order[a]] + cost[b, order[b]] - 1e-9:
                order[a], order[b] = order[b], order[a]
                improved = True
    return rgb[order]


def report(name, rgb):
    print(name)
    for shade in SHADES:
        for v in VISIONS:
            d, i, j = cs.closest(rgb * shade, v)
            print("  %-13s at %.2f: smallest CIEDE2000 %5.1f  (rows %d and %d)" % (v, shade, d, i, j))
    print("  overall       %5.1f" % min(cs.closest(rgb * s, v)[0] for s in SHADES for v in VISIONS))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[2])
    ap.add_argument("--seeds", type=int, default=48)
    ap.add_argument("--steps", type=int, default=30000)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--min-value", type=int, default=LIMITS["value"])
    ap.add_argument("--min-saturation", type=float, default=LIMITS["saturation"])
    args = ap.parse_args()
    LIMITS.update(value=args.min_value, saturation=args.min_saturation)
    with multiprocessing.Pool(args.jobs) as pool:
        results = pool.starmap(one_start, [(seed, args.steps, LIMITS) for seed in range(args.seeds)])
    for m, seed, _ in results:
        print("seed %2d: smallest %.2f" % (seed, m), file=sys.stderr)
    m, seed, rgb = max(results, key=lambda r: r[0])
    rgb = match_rows(rgb).astype(int)
    print("best of %d starts (seed %d), %d steps each; strongest channel >= %d, saturation >= %.2f\n"
          % (args.seeds, seed, args.steps, LIMITS["value"], LIMITS["saturation"]))
    report("the game's table", GAME)
    report("the colour-blind set", rgb)
    print("\nC++ table:")
    print(",\n".join("    {%d, %d, %d}" % tuple(c) for c in rgb))


if __name__ == "__main__":
    main()
