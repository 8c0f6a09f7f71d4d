"""The fit check of the pictures that carry text: every translation must be drawn by its font's
own glyphs, inside its frame (clear of the faded border, nothing cut off) and never larger than the
German text it replaces. The picture makers call note() for each text they draw; report() prints
one line per picture and language and ends the run when anything failed, so a translation that
does not fit cannot be committed by accident."""
import sys

from fontTools.ttLib import TTFont

from common import FONTS

# Below this share of the German size a translation still passes, but the report points it out.
SMALL = 85.0

_cmaps = {}
_rows = []
_failures = []


def missing_glyphs(fontname, text):
    """The characters of text that the font has no glyph for (spaces need none)."""
    if fontname not in _cmaps:
        _cmaps[fontname] = TTFont(FONTS[fontname]).getBestCmap()
    cmap = _cmaps[fontname]
    return sorted({ch for ch in text if not ch.isspace() and ord(ch) not in cmap})


def note(code, picture, fontname, texts, size, reference_size, ink, frame, margin):
    """texts drawn at font size `size` (the German ones at `reference_size`); ink: one box
    (left, top, right, bottom) per text in frame pixels; frame: (width, height); margin: how far
    ink must stay from every edge to be drawn at full strength."""
    w, h = frame
    problems = []
    for text, (l, t, r, b) in zip(texts, ink):
        gaps = missing_glyphs(fontname, text)
        if gaps:
            problems.append("%r: no glyph for %s in %s" % (text, " ".join(gaps), fontname))
        if l < margin or t < margin or r > w - margin or b > h - margin:
            problems.append("%r: ink %.1f,%.1f-%.1f,%.1f leaves the %dx%d frame less its %g px border"
                            % (text, l, t, r, b, w, h, margin))
    if size > reference_size:
        problems.append("drawn at size %d, larger than the German %d" % (size, reference_size))
    tightest = min(min(l, t, w - r, h - b) for l, t, r, b in ink)
    share = 100.0 * size / reference_size
    verdict = "  FAILED" if problems else "  (much smaller than German: shorter words?)" if share < SMALL else ""
    _rows.append("%-6s %-28s size %4d = %5.1f%% of German, tightest ink %5.1f px from the edge%s"
                 % (code, picture, size, share, tightest, verdict))
    _failures.extend("%s %s: %s" % (code, picture, p) for p in problems)


def report():
    if not _rows:
        return
    print("fit check:")
    for row in _rows:
        print("  " + row)
    rows = len(_rows)
    _rows.clear()
    if _failures:
        for failure in _failures:
            print("fit check FAILED: " + failure, file=sys.stderr)
        sys.exit("generate: the fit check failed %d times in %d pictures with text (see above)"
                 % (len(_failures), rows))
