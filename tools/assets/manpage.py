"""The manual pages packaging/man/quilto.6.in (English) and quilto.<code>.6.in (every language of
po/LINGUAS). The build fills in @PROJECT_VERSION@ and @QUILTO_RELEASE_DATE@, the install
@QUILTO_COPYRIGHT_FILE@ (the copyright file under its prefix), and installs each under
man/<code>/man6. Texts carry <b>bold</b> and <i>italic</i> marks that become roff fonts;
option and file names inside them get roff's minus signs."""
import os
import re

import manual
import texts
from common import OUT
from texts import msg

MAN = os.path.join(OUT, "packaging", "man")

# Translators: the manual page (man quilto). Keep <b>…</b> and <i>…</i> around commands, options,
# files and variables, and keep those names as they are. Section headings are in capitals.
SECTION = msg("man page", "Games")
NAME_H = msg("man page", "NAME")
SUMMARY = msg("man page", "puzzle game: fit coloured pieces into a shape against the clock")
SYNOPSIS_H = msg("man page", "SYNOPSIS")
DESCRIPTION_H = msg("man page", "DESCRIPTION")
DESCRIPTION = [
    msg("man page", "Each puzzle shows a target shape of empty cells on a 20×20 field and, around it,\n"
                    "coloured pieces of three to seven squares. Drag the pieces into the shape and turn them\n"
                    "until every cell is covered, before the time bar on the right runs from green to red.\n"
                    "Nine levels lead from level 1 (2 pieces, 15 seconds) to level 9 (10 pieces, 30 minutes).\n"
                    "Every puzzle is generated anew and can always be solved."),
    msg("man page", "Solve in time and you go up a level; solve late and you stay. Giving up shows the\n"
                    "solution and takes you down a level."),
    msg("man page", "Without options <b>quilto</b> opens the game window."),
]
OPTIONS_H = msg("man page", "OPTIONS")
HELP = msg("man page", "Print a short usage and exit.")
VERSION = msg("man page", "Print the version and exit.")
PUZZLE = msg("man page", "Start on the title screen with the puzzle of that code as the next one (codes look\n"
                         "like 4-7KQX-M2PA). A code that names no puzzle is refused at once, before any window,\n"
                         "with the reason and exit status 2.")
RECORDS_KEYS = msg("man page", "On the title screen: the records of every level, today's puzzle of each level\n"
                               "(Enter plays it) and the code of the last puzzle; paste a copied puzzle code to\n"
                               "play it next. On the solution and the records: copy the puzzle's code.")
RECORDS_FILE = msg("man page", "The records: best times, counts and last times of every level, and today's\n"
                               "times. Written after every puzzle; a damaged file is kept as\n"
                               "<i>records.damaged</i> beside it.")
OPTIONS = msg("man page", "Neither option needs a display. Any other argument is refused with exit status 2.")
CONTROLS_H = msg("man page", "CONTROLS")
CONTROLS = [
    (msg("man page", "<b>Enter</b> or a click on the level name"),
     msg("man page", "Start the puzzle on the title screen; the clock starts then.")),
    (msg("man page", "<b>Left or right mouse button</b>"),
     msg("man page", "Drag a piece. A move that would leave the field or overlap another piece is refused\n"
                     "with a sound.")),
    (msg("man page", "<b>Mouse wheel</b> or <b>Space</b>"),
     msg("man page", "Turn the piece under the mouse a quarter turn about the square under the mouse.")),
    (msg("man page", "<b>Shift+Space</b> or <b>R</b>"),
     msg("man page", "Turn the piece the other way (clockwise). From the keyboard a piece you hold turns too,\n"
                     "about the square under the pointer.")),
    (msg("man page", "<b>Escape</b>"),
     msg("man page", "During a puzzle: give up and see the solution. On the title screen: ask whether to\n"
                     "quit.")),
    (msg("man page", "<b>Icon bar</b>"),
     msg("man page", "Move the mouse to the bottom of the title screen: start again at level 1, music on\n"
                     "or off, sounds on or off, window size, the manual, quit.")),
    (msg("man page", "<b>Tab</b>, arrow keys, <b>Enter</b> on the title screen"),
     msg("man page", "Go along the icon bar and choose an icon.")),
    (msg("man page", "<b>P</b> or <b>Pause</b>"),
     msg("man page", "Pause the puzzle: the clock stops, a picture covers the field and the music waits. A\n"
                     "puzzle also pauses by itself when its window loses the focus or is minimised, and after\n"
                     "more than a second without running (the computer slept, the game was stopped), which\n"
                     "is not counted. A click, <b>P</b>, <b>Pause</b>, <b>Enter</b> or <b>Space</b> plays on;\n"
                     "<b>Escape</b> gives up.")),
    (msg("man page", "<b>Tab</b>, <b>Shift+Tab</b>, arrow keys, <b>Enter</b>"),
     msg("man page", "Play without a mouse: put the pointer on the next or previous piece, move it one cell,\n"
                     "pick up and drop the piece under it.")),
    (msg("man page", "<b>F1</b>, <b>M</b>, <b>S</b>"),
     msg("man page", "The manual; music on or off; sounds on or off.")),
    (msg("man page", "<b>+</b>, <b>-</b>, <b>Ctrl+N</b>"),
     msg("man page", "On the title screen and the solution: a bigger or smaller window; start again at\n"
                     "level 1.")),
    (msg("man page", "<b>F11</b> or <b>Alt+Enter</b>"),
     msg("man page", "Switch between the window and full screen. In full screen the window-size icon goes\n"
                     "back to the window.")),
    (msg("man page", "<b>Ctrl+Q</b>"), msg("man page", "Quit (asks first).")),
    (msg("man page", "<b>O</b>"),
     msg("man page", "On the title screen: the options (also <b>Start</b> on a game controller). The arrows\n"
                     "or <b>Tab</b> choose a row, the left and right arrows or <b>Enter</b> change it,\n"
                     "<b>Escape</b> goes back.")),
    (msg("man page", "<b>Game controller</b>"),
     msg("man page", "The left stick or the d-pad moves the pointer, <b>A</b> is Enter, <b>B</b> Escape, <b>X</b>\n"
                     "and <b>Y</b> turn, the shoulder buttons choose the previous or next piece, <b>Start</b>\n"
                     "pauses and <b>Back</b> opens the manual.")),
]
FILES_H = msg("man page", "FILES")
SETTINGS = msg("man page", "The settings: music, sounds, window size, level and butterfly picture. Written\n"
                           "when the game ends.")
FULL_SCREEN_FILE = msg("man page", "Whether the game was in full screen when it ended; read at the next start.\n"
                                   "Without <b>XDG_CONFIG_HOME</b> it is <i>~/.config/quilto/settings.conf</i>.")
OPTIONS_FILE = msg("man page", "Also the options, one <i>key</i>=<i>value</i> a line, which may be written by\n"
                               "hand: <b>marks</b>=0|1, <b>colours</b>=game|colour-blind, <b>calm</b>=0|1,\n"
                               "<b>music_volume</b> and <b>sounds_volume</b> from 0 to 100, <b>motion</b>=full|reduced,\n"
                               "<b>language</b>=system or a language code (<b>de</b>, <b>en</b>, <b>pt_BR</b>, ...). A\n"
                               "value the game cannot read counts as the default; other lines are kept.")
MANUAL = msg("man page", "The manual, in the language of the game's texts under that language's own file name,\n"
                         "written when the help icon is clicked and opened with <b>xdg-open</b>(1). Without a\n"
                         "program to open it the game shows where it is.")
ENVIRONMENT_H = msg("man page", "ENVIRONMENT")
HOME = msg("man page", "The folder that holds the settings file.")
XDG_CONFIG_HOME = msg("man page", "The folder under which <i>quilto/settings.conf</i> is kept; <i>~/.config</i>\n"
                                  "when it is unset.")
TMPDIR = msg("man page", "Where the manual is written; when it is unset or cannot be written, <i>/tmp</i>,\n"
                         "<i>/var/tmp</i>, <b>HOME</b> and the current folder are tried in that order.")
LANGUAGE = msg("man page", "The language of the game's texts, chosen as in GNU programs. The first of <b>LC_ALL</b>,\n"
                           "<b>LC_MESSAGES</b> and <b>LANG</b> that is set and not empty names the messages locale.\n"
                           "Unless that is <b>C</b> or <b>POSIX</b>, <b>LANGUAGE</b>, a list of languages separated\n"
                           "by colons, takes precedence; its first entry that the game has a translation for wins.\n"
                           "A name matches a translation by its language (<b>de_AT.UTF-8</b> gives German) and,\n"
                           "where there is one, by its region (<b>pt_BR</b>). Without a match, under <b>C</b> or\n"
                           "<b>POSIX</b>, or with none of these set, the game speaks English.")
EXIT_H = msg("man page", "EXIT STATUS")
EXIT = msg("man page", "0 when the game ends normally or after <b>--help</b> or <b>--version</b>; 1 when no\n"
                       "window can be opened; 2 for an unknown argument.")
COPYRIGHT_H = msg("man page", "COPYRIGHT")
COPYRIGHT = msg("man page", "The program is under the MIT licence; its pictures, sounds, music and manual are\n"
                            "under CC BY 4.0. See <i>/usr/share/doc/quilto/copyright</i>.")
# The path translators see; a home install has the file under its own prefix.
COPYRIGHT_FILE = "/usr/share/doc/quilto/copyright"


# groff 1.22.4 has hyphenation patterns for English, German (den: the reformed spelling) and French
# only; the other languages are set without hyphenation, as English patterns break their words in
# the wrong places.
HYPHENATION = {"en": [], "de": [".mso den.tmac"], "fr": [".mso fr.tmac"]}


def hyphenation(code):
    return HYPHENATION.get(code, [".nh"])


def literal(text):
    """A command, option, key, file or variable: never hyphenated (\\% before each word), its
    minus signs kept as such."""
    return re.sub(r"(^|\s)(?=\S)", r"\1\\%", text.replace("-", "\\-"))


def roff(text):
    """A text with <b>/<i> marks as roff input lines."""
    text = text.replace("\\", "\\e")

    def font(match):
        return "\\f%s%s\\fR" % ("B" if match.group(1) == "b" else "I", literal(match.group(2)))
    text = re.sub(r"<(b|i)>(.*?)</\1>", font, text, flags=re.S)
    # \% keeps a word whole only at its start; inside it ("(\fB\%de_AT") it is a break point.
    text = re.sub(r"(?<!\S)(\S+)", lambda m: "\\%" + m.group(1).replace("\\%", "")
                  if "\\%" in m.group(1)[2:] else m.group(1), text)
    lines = []
    for line in text.split("\n"):
        line = line.strip()
        if line.startswith((".", "'")):
            line = "\\&" + line
        if line:
            lines.append(line)
    return "\n".join(lines)


def copyright_text(lang):
    text = roff(lang(COPYRIGHT))
    if COPYRIGHT_FILE not in text:
        raise SystemExit("manpage: the %s copyright text lost the path %s" % (lang.code, COPYRIGHT_FILE))
    return text.replace(COPYRIGHT_FILE, "@QUILTO_COPYRIGHT_FILE@")


def heading(lang, m):
    return ".SH " + lang(m).replace("\\", "\\e")


def build(lang):
    out = ['.TH QUILTO 6 @QUILTO_RELEASE_DATE@ "Quilto @PROJECT_VERSION@" "%s"' % lang(SECTION)]
    out += hyphenation(lang.code)
    out += [heading(lang, NAME_H), "\\%quilto \\- " + roff(lang(SUMMARY)),
            heading(lang, SYNOPSIS_H), ".B \\%quilto",
            '.RB [ \\%\\-\\-help " | " \\%\\-\\-version " | " \\%\\-\\-puzzle\\ \\fICODE\\fR ]',
            heading(lang, DESCRIPTION_H)]
    for i, m in enumerate(DESCRIPTION):
        if i:
            out.append(".PP")
        out.append(roff(lang(m)))
    out += [heading(lang, OPTIONS_H), ".TP", ".B " + literal("--help"), roff(lang(HELP)),
            ".TP", ".B " + literal("--version"), roff(lang(VERSION)),
            ".TP", ".BI " + literal("--puzzle") + " \" CODE\"", roff(lang(PUZZLE)), ".PP", roff(lang(OPTIONS)),
            heading(lang, CONTROLS_H)]
    for tag, text in CONTROLS:
        out += [".TP", roff(lang(tag)), roff(lang(text))]
    out += [".TP", roff("<b>R</b>, <b>Ctrl+V</b>, <b>Ctrl+C</b>"), roff(lang(RECORDS_KEYS))]
    out += [heading(lang, FILES_H), ".TP", ".I " + literal("~/.Quilto.ini"), roff(lang(SETTINGS)),
            ".TP", ".I " + literal("$XDG_CONFIG_HOME/quilto/settings.conf"), roff(lang(FULL_SCREEN_FILE)),
            roff(lang(OPTIONS_FILE)),
            ".TP", ".I " + literal("$XDG_DATA_HOME/quilto/records"), roff(lang(RECORDS_FILE)),
            ".TP", ".I " + literal("$TMPDIR/" + manual.file_name(lang)), roff(lang(MANUAL)),
            heading(lang, ENVIRONMENT_H), ".TP", ".B " + literal("HOME"), roff(lang(HOME)),
            ".TP", ".B " + literal("XDG_CONFIG_HOME"), roff(lang(XDG_CONFIG_HOME)),
            ".TP", ".B " + literal("TMPDIR"), roff(lang(TMPDIR)),
            ".TP", ".B " + literal("LANGUAGE"), ".TQ", ".B " + literal("LC_ALL"), ".TQ", ".B " + literal("LC_MESSAGES"),
            ".TQ", ".B " + literal("LANG"),
            roff(lang(LANGUAGE)),
            heading(lang, EXIT_H), roff(lang(EXIT)),
            heading(lang, COPYRIGHT_H), copyright_text(lang)]
    name = "quilto.6.in" if lang.code == texts.SOURCE else "quilto.%s.6.in" % lang.code
    with open(os.path.join(MAN, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def make_all():
    os.makedirs(MAN, exist_ok=True)
    for lang in texts.wanted():
        build(lang)
    texts.fail_on_missing()
