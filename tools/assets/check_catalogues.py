#!/usr/bin/python3
"""What msgfmt --check cannot see in po/<code>.po: the manual's and man page's markup and the
manual's file name. Every translated HTML or roff mark (<b>, <kbd>, <code>, <sup>, <i>) must
appear as often as in the English text, the manual's name must be a plain ASCII .html name of
its own, and the desktop entry's search words must end in a semicolon.

Usage: check_catalogues.py po/de.po [po/fr.po ...]   (exit status 1 on any fault)
"""
import collections
import re
import sys

import polib

TAG = re.compile(r"</?(?:b|i|kbd|code|sup)>")
FILE_NAME = re.compile(r"[A-Za-z0-9-]+\.html")


def marks(text):
    return collections.Counter(TAG.findall(text))


def check(path, names):
    faults = []
    for entry in polib.pofile(path):
        if entry.obsolete or not entry.translated():
            continue
        forms = list(entry.msgstr_plural.values()) if entry.msgid_plural else [entry.msgstr]
        where = "%s: [%s] %r" % (path, entry.msgctxt or "", entry.msgid[:50])
        for form in forms:
            if marks(form) != marks(entry.msgid):
                faults.append("%s: marks %s, English has %s" % (where, sorted(marks(form).elements()),
                                                                sorted(marks(entry.msgid).elements())))
        if entry.msgctxt == "manual file name":
            if not FILE_NAME.fullmatch(entry.msgstr):
                faults.append("%s: %r is not a name of ASCII letters, digits and hyphens ending in .html"
                              % (where, entry.msgstr))
            names.setdefault(entry.msgstr, []).append(path)
        if entry.msgid.endswith(";") and not entry.msgstr.endswith(";"):
            faults.append("%s: the list must end in ';' as the English one does" % where)
    return faults


def main(paths):
    names = {"Quilto-Reference.html": ["English"]}
    faults = []
    for path in paths:
        faults += check(path, names)
    faults += ["the manual name %s is taken by %s" % (name, " and ".join(users))
               for name, users in names.items() if len(users) > 1]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
