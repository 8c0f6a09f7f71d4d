#!/usr/bin/python3
"""Quilto asset generator: writes every built-in file under assets/, the manual pages under
packaging/man/ and the contact sheet docs/assets.png.  Deterministic: running it again gives the
same bytes.

Usage: tools/assets/generate.sh            (everything)
       tools/assets/generate.sh pictures   (one group: pictures pause icons butterflies sounds music manual
                                            manpage appicon contact)
       tools/assets/generate.sh --language fr [GROUP...]
                                           (only the files of one language, by default all of them:
                                            its pictures with text, manual and manual page, with the
                                            fit check; repeat --language for more)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402

TEXT_GROUPS = ["pictures", "pause", "icons", "manual", "manpage"]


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
    common.ensure_dirs()
    import pictures, pause, icons, butterflies, sounds, music, manual, manpage, appicon, contact  # noqa: E401
    groups = [("pictures", pictures), ("pause", pause), ("icons", icons), ("butterflies", butterflies),
              ("sounds", sounds), ("music", music), ("manual", manual), ("manpage", manpage),
              ("appicon", appicon), ("contact", contact)]
    wanted = args or (TEXT_GROUPS if languages else [g for g, _ in groups])
    for name, mod in groups:
        if name in wanted:
            print("generating", name, flush=True)
            mod.make_all()
    common.wait_for_pictures()


if __name__ == "__main__":
    main(sys.argv)
