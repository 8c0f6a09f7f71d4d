#!/usr/bin/python3
"""Quilto asset generator: writes every built-in file under assets/ and the contact sheet
docs/assets.png.  Deterministic: running it again gives the same bytes.

Usage: tools/assets/generate.sh            (everything)
       tools/assets/generate.sh pictures   (one group: pictures pause icons butterflies sounds music manual appicon contact)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402


def main(argv):
    common.ensure_dirs()
    import pictures, pause, icons, butterflies, sounds, music, manual, appicon, contact  # noqa: E401
    groups = [("pictures", pictures), ("pause", pause), ("icons", icons), ("butterflies", butterflies),
              ("sounds", sounds), ("music", music), ("manual", manual), ("appicon", appicon),
              ("contact", contact)]
    wanted = argv[1:] or [g for g, _ in groups]
    for name, mod in groups:
        if name in wanted:
            print("generating", name, flush=True)
            mod.make_all()


if __name__ == "__main__":
    main(sys.argv)
