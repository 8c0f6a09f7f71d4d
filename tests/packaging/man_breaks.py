#!/usr/bin/python3
"""Every manual page as man sets it at 60, 80 and 100 columns: no command, option, key, file or
variable broken across lines, no hyphenation at all in a language whose patterns groff lacks, and
no warning from man.

The names are taken from the page itself, set once so wide that nothing breaks: every word it sets
in bold or italic must again be set whole, as often, at every width, and so must every word that
looks like a path, a variable or an option.

Usage: man_breaks.py MAN_DIR   (the build's configured pages: quilto.6 and <code>/quilto.6)
"""
import collections
import glob
import os
import re
import subprocess
import sys

WIDTHS = (60, 80, 100)
WIDE = 2000  # no line that long: nothing breaks
# The languages groff 1.22.4 has hyphenation patterns for.
HYPHENATED = {"en", "de", "fr"}
HYPHEN = "\u2010"   # what groff sets at the end of a hyphenated line
# A word that names something: a path, a variable, an option.
NAMELIKE = re.compile(r"[/~$_]|^-|^[A-Z][A-Z0-9_]+$")
EDGE = ".,;:()[]\"'«»“”„"


def render(page, width, keep_formatting):
    env = dict(os.environ, MANWIDTH=str(width), LC_ALL="C.UTF-8", MAN_DISABLE_SECCOMP="1")
    env.pop("MANPAGER", None)
    env.pop("PAGER", None)
    if keep_formatting:
        env["MAN_KEEP_FORMATTING"] = "1"
    run = subprocess.run(["man", "--warnings", "-l", page], env=env, capture_output=True, text=True, timeout=30)
    if run.returncode != 0 or run.stderr.strip():
        raise SystemExit("man -l %s at %d columns: exit %d, %s" % (page, width, run.returncode, run.stderr.strip()))
    return run.stdout


def plain(text):
    return re.sub(".\x08", "", text)


def fonted(formatted):
    """The words set in bold or italic (overstruck: bold X\\bX, italic _\\bX), each counted."""
    words = collections.Counter()
    for line in formatted.splitlines():
        for run in re.findall("(?:.\x08.)+", line):
            words.update(w.strip(EDGE) for w in plain(run).split())
    return words


def namelike(text):
    """The words that look like a path, a variable or an option, wherever they stand."""
    return {w.strip(EDGE) for w in text.split() if NAMELIKE.search(w.strip(EDGE)) and len(w.strip(EDGE)) > 1}


def counts(text, words):
    """How often each word stands whole in text (not inside a longer name)."""
    tally = collections.Counter()
    for w in words:
        tally[w] = len(re.findall(r"(?<![\w~/$.\-%s])%s(?![\w/\-%s])" % (HYPHEN, re.escape(w), HYPHEN), text))
    return tally


def main(folder):
    pages = sorted(glob.glob(os.path.join(folder, "quilto.6")) + glob.glob(os.path.join(folder, "*", "quilto.6")))
    if len(pages) < 2:
        raise SystemExit("no manual pages under %s" % folder)
    failures = []
    for page in pages:
        code = os.path.basename(os.path.dirname(page)) if os.path.dirname(page) != folder.rstrip("/") else "en"
        wide = render(page, WIDE, True)
        want_fonted = fonted(wide)
        words = namelike(plain(wide))
        want = counts(plain(wide), words)
        failed = len(failures)
        for width in WIDTHS:
            formatted = render(page, width, True)
            text = plain(formatted)
            lines = text.splitlines()
            got_fonted = fonted(formatted)
            got = counts(text, words)
            broken = sorted({w for w in want_fonted if got_fonted[w] != want_fonted[w]} |
                            {w for w in words if got[w] != want[w]})
            for w in broken:
                at = [i for i, line in enumerate(lines) if line.rstrip().endswith((HYPHEN, "-")) and
                      line.split()[-1].strip(EDGE + HYPHEN + "-") in w]
                failures.append("%s at %d columns: %r broken across lines%s" % (
                    code, width, w, "".join("\n    %s\n    %s" % (lines[i].rstrip(), lines[i + 1].strip())
                                           for i in at[:2] if i + 1 < len(lines))))
            if code not in HYPHENATED:
                for i, line in enumerate(lines):
                    if line.rstrip().endswith(HYPHEN):
                        failures.append("%s at %d columns: hyphenated without patterns: %r / %r" % (
                            code, width, line.strip(), lines[i + 1].strip() if i + 1 < len(lines) else ""))
        if len(failures) == failed:
            print("ok    %-5s %d names whole at %s columns" % (
                code, len(set(want_fonted) | words), ", ".join(map(str, WIDTHS))))
    for f in failures:
        print("FAIL  " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
