#!/usr/bin/python3
"""Quilto asset generator: writes every built-in file under assets/, the manual pages under
packaging/man/ and the contact sheet docs/assets.png.  Deterministic: running it again gives the
same bytes.

Usage: tools/assets/generate.sh            (everything)
       tools/assets/generate.sh pictures   (one group: pictures pause icons records butterflies sounds music manual
                                            manpage appicon contact)
       tools/assets/generate.sh --language fr [GROUP...]
                                           (only the files of one language, by default all of them:
                                            its pictures with text, manual and manual page, with the
                                            fit check; repeat --language for more)
"""
import importlib
import importlib.util
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402

GROUPS = ["pictures", "pause", "icons", "options", "records", "butterflies", "sounds", "music", "manual", "manpage",
          "appicon", "contact"]
TEXT_GROUPS = ["pictures", "pause", "icons", "options", "records", "manual", "manpage"]

# What every run needs, and what only some groups need: a run of the pictures with text (as the
# language test does) must not ask for the sound tools.
NEEDS = {"tools": ["optipng", "zopflipng", "msgfmt"], "modules": ["fontTools"],
         "files": ["/usr/share/fonts/opentype/lobster/lobster.otf",
                   "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"]}
GROUP_NEEDS = {
    "sounds": {"tools": ["oggenc", "flite", "fluidsynth"], "files": ["/usr/share/sounds/sf2/FluidR3_GM.sf2"]},
    "music": {"tools": ["oggenc", "fluidsynth"], "files": ["/usr/share/sounds/sf2/FluidR3_GM.sf2"]},
    "contact": {"files": ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]},
}


def missing_for(groups):
    needs = [NEEDS] + [GROUP_NEEDS[g] for g in groups if g in GROUP_NEEDS]
    missing = []
    for need in needs:
        missing += [t for t in need.get("tools", []) if shutil.which(t) is None]
        missing += ["python3-" + m.lower() for m in need.get("modules", []) if importlib.util.find_spec(m) is None]
        missing += [f for f in need.get("files", []) if not os.path.isfile(f)]
    return sorted(set(missing))


def main(argv):
    args = argv[1:]
    languages = []
    while "--language" in args:
        i = args.index("--language")
        if i + 1 >= len(args):
            sys.exit("generate: --language needs a code from po/LINGUAS")
        languages.append(args[i + 1])
        del args[i:i + 2]
    if languages:
        import texts
        unknown = [c for c in languages if c not in texts.all_codes()]
        if unknown:
            sys.exit("generate: %s not in po/LINGUAS (add the code there first)" % " ".join(unknown))
        os.environ["QUILTO_LANGUAGES"] = " ".join(languages)
    wanted = args or (TEXT_GROUPS if languages else GROUPS)
    missing = missing_for(wanted)
    if missing:
        sys.exit("generate: %s missing (see tools/assets/README.md)" % ", ".join(missing))
    common.ensure_dirs()
    for name in GROUPS:
        if name in wanted:
            print("generating", name, flush=True)
            importlib.import_module(name).make_all()
    common.wait_for_pictures()


if __name__ == "__main__":
    main(sys.argv)
