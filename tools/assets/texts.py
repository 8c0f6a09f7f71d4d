"""The texts of the generated files and the catalogues that translate them.

Every text a player reads is written here (or in manual.py / manpage.py) in English, marked with
msg() or msg_plural(); `tools/catalogues.sh update` extracts the marks into po/quilto.pot, and each
language of po/LINGUAS translates them in po/<code>.po. A Language compiles its .po with msgfmt and
looks texts up with Python's gettext module; a text without a translation is noted and fails the
run at the end, so a shipped language never falls back to English unnoticed.
"""
import gettext
import os
import subprocess
import sys
from typing import NamedTuple

from common import BUILD, ROOT

PO = os.environ.get("QUILTO_PO_DIR", os.path.join(ROOT, "po"))
# The language whose pictures set the sizes: no translation is drawn larger than its German text.
REFERENCE = "de"
SOURCE = "en"


class Msg(NamedTuple):
    context: str
    text: str
    plural: object = None


def msg(context, text):
    """A text to translate, with the context translators see beside it (xgettext keyword)."""
    return Msg(context, text)


def msg_plural(context, text, plural):
    return Msg(context, text, plural)


# ---------------------------------------------------------------- texts drawn into pictures
LEVEL_NAMES = [
    # Translators: the nine level names, from the first level (2 pieces) to the last (10 pieces).
    # They rise from honest skill through fame to the supernatural. Each is drawn as
    # "NAME (N pieces)" into a frame of 522 x 104 px in Lobster Two Bold Italic, all nine at one
    # size, never larger than the German ones; the generator's fit check reports the size.
    msg("level name", "Rookie"),
    msg("level name", "Adept"),
    msg("level name", "Pro"),
    msg("level name", "Master"),
    msg("level name", "Star"),
    msg("level name", "Psychic"),
    msg("level name", "Sorcerer"),
    msg("level name", "Titan"),
    msg("level name", "God"),
]
# Translators: the start button on the title screen: a level name and its number of pieces
# (2 to 10), in 522 x 104 px.
LEVEL_TITLE = msg_plural("level title", "%(name)s (%(count)d piece)", "%(name)s (%(count)d pieces)")
# Translators: the plate above the solved puzzle after giving up; 305 x 68 px, Lobster Two.
SOLUTION = msg("picture", "The solution")
# Translators: the button under the shown solution; 512 x 84 px, Dosis ExtraBold.
BACK_TO_MENU = msg("picture", "Back to the menu")
CAPTIONS = [
    # Translators: the captions of the icon bar, in this order: start over at the first level,
    # music off, sounds off, smaller window, help (opens the manual), quit, music on, sounds on,
    # bigger window. Drawn 154 px wide at most in Dosis ExtraBold, all nine at one size, never
    # larger than the German ones; one capitalisation style for every caption and button.
    msg("icon caption", "Start over"),
    msg("icon caption", "Music off"),
    msg("icon caption", "Sounds off"),
    msg("icon caption", "Smaller"),
    msg("icon caption", "Help"),
    msg("icon caption", "Quit"),
    msg("icon caption", "Music on"),
    msg("icon caption", "Sounds on"),
    msg("icon caption", "Bigger"),
    # Translators: the caption of the icon that opens the options screen (after the nine above).
    msg("icon caption", "Options"),
    # Translators: the caption of the icon that opens the records screen (after the options).
    msg("icon caption", "Records"),
]
PIECES_PER_LEVEL = list(range(2, 11))


# ---------------------------------------------------------------- languages
def linguas():
    """The translated languages, in the order of po/LINGUAS."""
    codes = []
    with open(os.path.join(PO, "LINGUAS"), encoding="utf-8") as f:
        for line in f:
            codes += line.split("#", 1)[0].split()
    return codes


def all_codes():
    return [SOURCE] + linguas()


def languages_chosen():
    """Whether this run writes only the files of the languages named with --language (see
    generate.py), and none of the pictures without text."""
    return bool(os.environ.get("QUILTO_LANGUAGES", "").split())


def wanted_codes():
    """The languages this run writes: all, or those named with --language."""
    chosen = os.environ.get("QUILTO_LANGUAGES", "").split()
    return [c for c in all_codes() if c in chosen] if chosen else all_codes()


def picture_suffix(code):
    """Pictures and files of a language carry its code before the extension; the German ones keep
    the game's original names."""
    return "" if code == REFERENCE else "-" + code


def html_lang(code):
    return code.replace("_", "-")


class Missing(gettext.NullTranslations):
    """Fallback of a catalogue: notes every text it had to answer in English."""

    def __init__(self, code):
        super().__init__()
        self.code = code
        self.texts = []

    def _note(self, context, text):
        if (context, text) not in self.texts:
            self.texts.append((context, text))

    def pgettext(self, context, message):
        self._note(context, message)
        return message

    def npgettext(self, context, msgid1, msgid2, n):
        self._note(context, msgid1)
        return msgid1 if n == 1 else msgid2


class Language:
    """One language's texts: English itself, or a catalogue compiled from po/<code>.po."""

    def __init__(self, code):
        self.code = code
        self.missing = Missing(code)
        if code == SOURCE:
            self.translations = gettext.NullTranslations()
            return
        po = os.path.join(PO, code + ".po")
        mo = os.path.join(BUILD, "locale", code + ".mo")
        os.makedirs(os.path.dirname(mo), exist_ok=True)
        subprocess.run(["msgfmt", "--check", "-o", mo, po], check=True)
        with open(mo, "rb") as f:
            self.translations = gettext.GNUTranslations(f)
        self.translations.add_fallback(self.missing)

    def __call__(self, m, **values):
        text = self.translations.pgettext(m.context, m.text)
        return text % values if values else text

    def n(self, m, count, **values):
        text = self.translations.npgettext(m.context, m.text, m.plural, count)
        return text % dict(values, count=count)

    @property
    def suffix(self):
        return picture_suffix(self.code)

    def level_titles(self):
        return [self.n(LEVEL_TITLE, n, name=self(name)) for name, n in zip(LEVEL_NAMES, PIECES_PER_LEVEL)]

    def level_names(self):
        return [self(name) for name in LEVEL_NAMES]

    def captions(self):
        return [self(c) for c in CAPTIONS]


_languages = {}


def language(code):
    if code not in _languages:
        _languages[code] = Language(code)
    return _languages[code]


def wanted():
    return [language(c) for c in wanted_codes()]


def fail_on_missing():
    """Ends the run with the list of untranslated texts, if any language lacked one."""
    gaps = [(lang.code, ctx, text) for lang in _languages.values() for ctx, text in lang.missing.texts]
    if not gaps:
        return
    for code, ctx, text in gaps:
        print("untranslated in po/%s.po: [%s] %r" % (code, ctx, text), file=sys.stderr)
    sys.exit("generate: %d untranslated texts (run tools/catalogues.sh update, then translate)" % len(gaps))
