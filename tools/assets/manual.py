"""The manuals: one self-contained page per language (CSS inline, pictures as data URIs cut from the
generated icon sheet), all with the same sections and tables, under each language's own file name
(assets/Quilto-Reference.html in English, assets/Quilto-Referenz.html in German)."""
import base64
import functools
import os
import subprocess

from PIL import Image

import options
import texts
from common import ASSETS, IMAGES
from texts import msg, msg_plural

# Translators: the manual's file name, under which the game also saves it for the browser. Only
# ASCII letters, digits and hyphens before ".html", and no other language's name.
FILE_NAME = msg("manual file name", "Quilto-Reference.html")
# Translators: also in the manual (the text the title screen asks on Esc); keep the quotes out.
QUIT_QUESTION = msg("quit question", "Do you want to quit Quilto?")
# Translators: the thousands separator of the millisecond figures in the manual's level table.
THOUSANDS = msg("manual", ",")
SECONDS = msg_plural("manual time", "%(count)d second", "%(count)d seconds")
MINUTES = msg_plural("manual time", "%(count)d minute", "%(count)d minutes")
# Translators: a time of minutes and seconds in the manual's level table, e.g. 3 min 52 s.
MIN_SEC = msg("manual time", "%(minutes)d min %(seconds)d s")

# Translators: the manual is HTML. Keep every tag (<b>, <kbd>, <code>, <sup>) and every
# %(name)s placeholder; lines may break wherever you like; quote with your language's marks.
TITLE = msg("manual", "Quilto – Manual")
TAGLINE = msg("manual", "The puzzle game of colourful pieces – manual and reference")
IDEA_H = msg("manual", "The idea")
IDEA = msg("manual", "The field of 20 × 20 cells shows a target shape of light, empty squares. Beside it lie\n"
                     "colourful pieces, each made of three to seven squares joined edge to edge. Drag the pieces\n"
                     "into the shape with the mouse and turn them until every light square is covered: then the\n"
                     "puzzle is solved. Every puzzle has a new shape and new pieces, which are grown together\n"
                     "into one compact shape, so every puzzle can be solved.")
TITLE_SCREEN_H = msg("manual", "The title screen")
TITLE_SCREEN = msg("manual", "The title screen appears before every puzzle. It shows the name of the game, your\n"
                             "current level, the time bar of the last puzzle and your rewards. Click the name of the\n"
                             "level (it glows yellow while the mouse is over it) or press <kbd>Enter</kbd> to begin the\n"
                             "puzzle; the clock starts at that moment. Press <kbd>Esc</kbd> and the game asks\n"
                             "“%(question)s”; answer yes to quit.")
LEVELS_H = msg("manual", "Levels and time limits")
LEVELS = msg("manual", "There are nine levels: level 1 has 2 pieces, and each level adds one, up to 10 pieces\n"
                       "at level 9. Every puzzle has a time limit of 8000 + 7000 × 2<sup>(pieces − 2)</sup>\n"
                       "milliseconds. The time bar to the right of the field fills from the bottom and changes\n"
                       "from green through yellow to red.")
LEVEL_COLUMNS = [msg("manual", "Level"), msg("manual", "Name"), msg("manual", "Pieces"),
                 msg("manual", "Time limit"),
                 # Translators: the column of the time limits in minutes and seconds.
                 msg("manual", "About")]
IN_TIME = msg("manual", "<b>Solved in time:</b> you go up a level, and a shower of stars celebrates. Solve the\n"
                        "last level (%(last)s, 10 pieces) in time and you get applause and three butterflies, of\n"
                        "a different one of the thirteen kinds each time.")
LATE = msg("manual", "<b>Solved too late:</b> the time bar is full and red, and you stay at your level.")
GIVEN_UP = msg("manual", "<b>Given up:</b> see below; you go down a level, but never below level 1.")
CONTROLS_H = msg("manual", "Controls")
CONTROL_COLUMNS = [msg("manual", "Action"), msg("manual", "How")]
CONTROLS = [
    (msg("manual", "Move a piece"),
     msg("manual", "Press the left or right mouse button on a piece, drag it and let go. The piece\n"
                   "snaps to the nearest cell.")),
    (msg("manual", "Turn a piece"),
     msg("manual", "Point at the piece and turn the mouse wheel or press <kbd>Space</kbd>: the piece makes a\n"
                   "quarter turn about the square under the pointer. Wheel up and the space bar turn it\n"
                   "anticlockwise, wheel down clockwise. Each turn of the wheel counts once; let the mouse\n"
                   "rest for a moment before the next. The space bar turns the piece at every press.")),
    (msg("manual", "Turn the other way"),
     msg("manual", "<kbd>Shift</kbd>+<kbd>Space</kbd> or <kbd>R</kbd> turns the piece clockwise. From the keyboard a\n"
                   "piece you hold turns too, about the square under the pointer.")),
    (msg("manual", "Impossible move"),
     msg("manual", "A drop or turn that would take the piece off the field or onto another piece is\n"
                   "refused with a short sound, and the piece stays where it was.")),
    (msg("manual", "Give up"), msg("manual", "<kbd>Esc</kbd> during a puzzle")),
    (msg("manual", "Start"), msg("manual", "Click the level name on the title screen or press <kbd>Enter</kbd>")),
    (msg("manual", "Quit"),
     msg("manual", "Close the window, press <kbd>Esc</kbd> on the title screen or click the “%(quit)s” icon")),
]
KEYS_H = msg("manual", "Keyboard and game controller")
KEYS = msg("manual", "The whole game can also be played without a mouse, from the keyboard or a game controller,\n"
                     "which you may plug in or pull out at any time. The keys move the mouse pointer itself, so\n"
                     "mouse and keys can take turns, even within one drag; a white frame shows the cell they\n"
                     "point at.")
# Translators: the columns of the table of keys and controller buttons.
KEY_COLUMNS = [msg("manual", "Key"), msg("manual", "Controller"), msg("manual", "What it does")]
# Translators: (key, controller button, what it does). Name the keys as the keyboards of your
# language label them, each inside <kbd>; A, B, X, Y, Start and Back are printed on the controller.
KEY_ROWS = [
    (msg("manual", "<kbd>Enter</kbd>"), msg("controller", "A"),
     msg("manual", "Start the puzzle; pick up or drop the piece under the pointer; leave the solution")),
    (msg("manual", "<kbd>Tab</kbd>, <kbd>Shift</kbd>+<kbd>Tab</kbd>"),
     msg("controller", "right, left shoulder button"),
     msg("manual", "Put the pointer on the next or the previous piece")),
    (msg("manual", "arrow keys"), msg("controller", "left stick, d-pad"),
     msg("manual", "Move the pointer (and a piece you hold) by one cell; on the title screen the stick moves\n"
                   "the pointer smoothly")),
    (msg("manual", "<kbd>Space</kbd>"), msg("controller", "X (Y turns the other way)"),
     msg("manual", "Turn the piece under the pointer")),
    (msg("manual", "<kbd>Shift</kbd>+<kbd>Space</kbd>, <kbd>R</kbd>"), msg("controller", "Y"),
     msg("manual", "Turn the piece the other way, clockwise")),
    (msg("manual", "<kbd>Esc</kbd>"), msg("controller", "B"),
     msg("manual", "Give up and see the solution; on the title screen, ask whether to quit")),
    (msg("manual", "<kbd>P</kbd>, <kbd>Pause</kbd>"), msg("controller", "Start"), msg("manual", "Pause the puzzle")),
    (msg("manual", "<kbd>F1</kbd>"), msg("controller", "Back"), msg("manual", "Open this manual")),
    (msg("manual", "<kbd>M</kbd>, <kbd>S</kbd>"), "", msg("manual", "Music on or off, sounds on or off")),
    (msg("manual", "<kbd>F11</kbd>, <kbd>Alt</kbd>+<kbd>Enter</kbd>"), "",
     msg("manual", "Full screen on or off")),
    (msg("manual", "<kbd>+</kbd>, <kbd>−</kbd>"), "", msg("manual", "Bigger or smaller window")),
    (msg("manual", "<kbd>Ctrl</kbd>+<kbd>N</kbd>"), "", msg("manual", "Start again at level 1")),
    (msg("manual", "<kbd>Ctrl</kbd>+<kbd>Q</kbd>"), "", msg("manual", "Quit (asks first)")),
]
KEYS_WHERE = msg("manual", "Help, music, sounds and quitting work during a puzzle too; the window size and starting\n"
                           "again at level 1 only on the title screen and the solution, where they do what their\n"
                           "icons do.")
PAUSE_H = msg("manual", "Pausing")
PAUSE_STARTS = msg("manual", "Press <kbd>P</kbd> or <kbd>Pause</kbd> during a puzzle to pause it. It also pauses by\n"
                             "itself when its window loses the keyboard focus or is minimised, and after more than a\n"
                             "second in which the game did not run, as when the computer sleeps or the game is\n"
                             "stopped from a terminal; that time is not counted.")
PAUSE_DOES = msg("manual", "While the game is paused, the clock stands still and the time bar stays where it was. A\n"
                           "picture covers the field, so the pause cannot be used to study the pieces, and the\n"
                           "music waits. A piece you were dragging stays where it was.")
PAUSE_ENDS = msg("manual", "To play on, click in the window or press <kbd>P</kbd>, <kbd>Pause</kbd>, <kbd>Enter</kbd>\n"
                           "or <kbd>Space</kbd>; coming back to the window alone does not start the clock again.\n"
                           "<kbd>Esc</kbd> gives up, as it does during play.")
SOLUTION_H = msg("manual", "Giving up and the solution")
SOLUTION = msg("manual", "If you are stuck, press <kbd>Esc</kbd>. Every piece jumps to its place in the solution,\n"
                         "and “%(solution)s” appears above them. The “%(back)s” button, <kbd>Esc</kbd> or\n"
                         "<kbd>Enter</kbd> take you back to the title screen. Giving up costs you a level.")
ICONS_H = msg("manual", "The icon bar and the settings")
ICONS = msg("manual", "On the title screen, move the mouse to the bottom edge of the window and an icon bar\n"
                      "slides up. The icons under the mouse grow, and the one you point at shows its caption.\n"
                      "Click an icon (press and release the button over it) to use it.")
ICONS_KEYS = msg("manual", "From the keyboard, <kbd>Tab</kbd>, <kbd>Shift</kbd>+<kbd>Tab</kbd> and the arrow keys go along the bar\n"
                           "and <kbd>Enter</kbd> chooses the icon. A key that changes an icon, such as <kbd>M</kbd>,\n"
                           "shows the bar for a moment.")
ICON_COLUMNS = [msg("manual", "Icon"), msg("manual", "Name"), msg("manual", "What it does")]
# (frames of the icon sheet, what the icon does)
ICON_ROWS = [
    ((0,), msg("manual", "Starts again at level 1 (%(first)s, 2 pieces).")),
    ((1, 6), msg("manual", "Turns the background music off or back on. The icon always shows what a click\n"
                           "will do.")),
    ((2, 7), msg("manual", "Turns the sound effects (picking up, dropping, turning, fanfare, applause) off or\n"
                           "back on.")),
    ((3, 8), msg("manual", "Makes the window one size smaller or bigger.")),
    ((4,), msg("manual", "Opens this manual in the program your system uses for web pages.")),
    ((5,), msg("manual", "Quits the game and saves your settings.")),
    ((9,), msg("manual", "Opens the options screen (also the <kbd>O</kbd> key, or <b>Start</b> on a game\n"
                         "controller).")),
    ((10,), msg("manual", "Opens the records screen: best times, counts and today's puzzles (also the\n"
                          "<kbd>R</kbd> key, or <b>Y</b> on a game controller).")),
]
SIZES = msg("manual", "The window size depends on the height of your screen; there are six sizes, from\n"
                      "1008 × 960 down to 84 × 80 pixels. “%(smaller)s” and “%(bigger)s” switch between the two\n"
                      "sizes offered for your screen.")
FULL_SCREEN = msg("manual", "<kbd>F11</kbd> or <kbd>Alt</kbd>+<kbd>Enter</kbd> switches between the window and full\n"
                            "screen. In full screen the game fills the height of the display, with black to its\n"
                            "sides, and the size icon (“%(smaller)s” or “%(bigger)s”) takes you back to the window\n"
                            "as it was. On a desktop taller than 1440 pixels the window grows further, up to\n"
                            "2016 × 1920 pixels on a 4K screen, and the pictures are drawn at twice the detail.")
OPTIONS_H = msg("manual", "The options")
OPTIONS = msg("manual", "Click a row of the options screen to change it, or its left arrow to go back a step; or\n"
                        "choose a row with the arrow keys or <kbd>Tab</kbd> and change it with the left and right\n"
                        "arrows or <kbd>Enter</kbd>. <kbd>Esc</kbd> or “%(back)s” takes you back to the title.\n"
                        "Every change counts at once and is kept for the next game.")
OPTION_ITEMS = [
    msg("manual", "<b>%(marks)s</b>: every square of a piece carries the mark of its colour, ten marks of\n"
                  "clearly different shape, for eyes that tell colours apart badly."),
    msg("manual", "<b>%(colours)s</b>: the game's colours, or a set chosen so that the pieces stay apart for\n"
                  "colour-blind eyes."),
    msg("manual", "<b>%(calm)s</b>: no time limit. The time bar stays empty and every solved puzzle counts as\n"
                  "solved in time; giving up still costs a level."),
    msg("manual", "<b>%(music_volume)s</b> and <b>%(sounds_volume)s</b>: from 0 to 100 in steps of 10. The icons\n"
                  "and the <kbd>M</kbd> and <kbd>S</kbd> keys still turn them off and on."),
    msg("manual", "<b>%(motion)s</b>: reduced shows still stars instead of falling ones and no butterflies, and\n"
                  "the icon bar appears without sliding. When your desktop asks for fewer animations, the game\n"
                  "starts with reduced motion until you choose."),
    msg("manual", "<b>%(language)s</b>: the system's, or one of the game's eight languages. Every text changes\n"
                  "at once, this manual too."),
]
RECORDS_H = msg("manual", "Records, puzzle codes and today's puzzle")
RECORDS = msg("manual", "Quilto keeps your records of every level: the best time solved in time, how many puzzles\n"
                        "you solved in time, late or in calm play and how many you gave up, and your last twenty\n"
                        "times. After a puzzle solved in time the title screen shows its time, and “New best!”\n"
                        "when it beats your best. Press <kbd>R</kbd> on the title screen to see them all: each\n"
                        "level's best time as a bar against its time limit, and the last times as small bars,\n"
                        "green in time and red late. <kbd>Esc</kbd>, <kbd>R</kbd> or a click takes you back.")
CODES = msg("manual", "Every puzzle has a short code such as <code>4-7KQX-M2PA</code>: its level, then eight\n"
                      "letters and digits, the last of which checks the others, so a mistyped code is refused.\n"
                      "<kbd>Ctrl</kbd>+<kbd>C</kbd> on the solution or the records screen copies the code of\n"
                      "the last puzzle; <kbd>Ctrl</kbd>+<kbd>V</kbd> on the title screen makes the copied code\n"
                      "your next puzzle, exactly the same pieces in the same places on every computer. You can\n"
                      "also start the game with <code>quilto --puzzle CODE</code>. A puzzle from a code counts\n"
                      "in the records, marked as replayed, and never changes your level.")
TODAY = msg("manual", "Each level also has a puzzle of the day, the same for everyone on the same date (in\n"
                      "UTC). On the records screen, choose a level with the arrow keys and press\n"
                      "<kbd>Enter</kbd> to play its puzzle of the day; your time is kept for that day.")
RECORDS_PLACE = msg("manual", "The records are kept in <code>$XDG_DATA_HOME/quilto/records</code>\n"
                              "(<code>~/.local/share/quilto/records</code> when that variable is not set); a damaged\n"
                              "file is kept beside it as <code>records.damaged</code> and new records begin.")
# Translators: the same as the text before it, for Windows, where the file has no variable to move it.
RECORDS_PLACE_WINDOWS = msg("manual", "The records are kept in <code>%APPDATA%\\quilto\\records</code>; a damaged file\n"
                                      "is kept beside it as <code>records.damaged</code> and new records begin.")
SETTINGS_H = msg("manual", "The settings file")
SETTINGS = msg("manual", "When you quit, Quilto saves its settings in the file <code>$HOME/.Quilto.ini</code>:\n"
                         "five single bytes for music on or off, sounds on or off, the window size (big or small),\n"
                         "the level reached (as its number of pieces) and the number of the butterfly picture. The\n"
                         "next game carries on from there. Without the file, the game starts with music and sounds\n"
                         "on, the big window and level 1. To start from scratch, delete the file or choose\n"
                         "“%(start_over)s”.")
SETTINGS_FULL_SCREEN = msg("manual", "Whether you left the game in full screen is kept in a file of its own,\n"
                                     "<code>$XDG_CONFIG_HOME/quilto/settings.conf</code>, which is\n"
                                     "<code>~/.config/quilto/settings.conf</code> when that variable is not set. The\n"
                                     "next game starts in full screen if the last one ended there.")
SETTINGS_OPTIONS = msg("manual", "The options are kept in the same file, one line each, and you may write\n"
                                 "them by hand: <code>marks=0</code> or <code>1</code>, <code>colours=game</code> or\n"
                                 "<code>colour-blind</code>, <code>calm=0</code> or <code>1</code>,\n"
                                 "<code>music_volume</code> and <code>sounds_volume</code> from <code>0</code> to\n"
                                 "<code>100</code>, <code>motion=full</code> or <code>reduced</code>,\n"
                                 "<code>language=system</code> or a language code such as <code>de</code>,\n"
                                 "<code>en</code> or <code>pt_BR</code>. A value the game cannot read counts as the\n"
                                 "default; lines it does not know stay as they are.")
# Translators: the same as the text before it, for Windows, where the file has no variable to move it.
SETTINGS_FULL_SCREEN_WINDOWS = msg("manual", "Whether you left the game in full screen is kept in a file of its own,\n"
                                             "<code>%APPDATA%\\quilto\\settings.conf</code>. The next game starts in full\n"
                                             "screen if the last one ended there.")
NOTE = msg("manual", "This manual is built into the game. “%(help)s” saves it as <code>%(file)s</code>\n"
                     "in a temporary folder and opens it from there.")
AUTHOR_H = msg("manual", "Author and licence")
# Translators: what the MIT licence of the program allows; the wording of the licence itself is in
# English only, so say it in your own words.
LICENCE_CODE = msg("manual", "Author: <b>the Quilto team</b>. The program is free software under the MIT licence:\n"
                             "you may use, copy, change, merge, publish, distribute, sublicense and sell it, as long\n"
                             "as the copyright and licence notice goes with every copy. It comes without any\n"
                             "warranty.")
LICENCE_ART = msg("manual", "All pictures, sounds, the music and this text were made by the Quilto team with the\n"
                            "game's own generator and are licensed under <b>Creative Commons Attribution 4.0\n"
                            "International (CC BY 4.0)</b>: you may share and adapt them for any purpose, even\n"
                            "commercially, as long as you credit “the Quilto team”, link to the licence and say\n"
                            "whether you made changes. The fonts drawn into the pictures (Lobster Two, Dosis) are\n"
                            "licensed under the SIL Open Font License 1.1; the instrument sounds come from the\n"
                            "FluidR3_GM soundfont (MIT licence) and the voice from flite (a free BSD-style licence).")
FOOTER = msg("manual", "Quilto · Manual · the Quilto team")


def time_text(lang, ms):
    s = ms // 1000
    m, s = divmod(s, 60)
    if m == 0:
        return lang.n(SECONDS, s)
    if s == 0:
        return lang.n(MINUTES, m)
    return lang(MIN_SEC, minutes=m, seconds=s)


@functools.lru_cache(maxsize=None)
def icon_uri(frame, size=56):
    """An icon of the bar as the manual shows it. In 128 colours with their alpha (within 32 of 255
    over any ground, 40 dB), as every manual carries all of them: 20 of the program's kilobytes a
    manual instead of 60."""
    sheet = Image.open(os.path.join(IMAGES, "NewMenuSymbols.png")).convert("RGBA")
    r, c = divmod(frame, 3)
    cell = sheet.crop((c * 166, r * 166, (c + 1) * 166, (r + 1) * 166)).crop((20, 22, 146, 152))
    cell = cell.resize((size, size * 130 // 126), Image.LANCZOS)
    path = os.path.join(os.environ["QUILTO_ASSET_TMP"], "manual-icon-%d.png" % frame)
    cell.quantize(128, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE).save(path, "PNG", optimize=True)
    subprocess.run(["zopflipng", "-y", "--filters=0meb", path, path + ".z"], check=True, stdout=subprocess.DEVNULL)
    with open(path + ".z", "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")


def level_rows(lang):
    rows = []
    for i, (name, n) in enumerate(zip(lang.level_names(), texts.PIECES_PER_LEVEL)):
        ms = 8000 + 7000 * 2 ** (n - 2)
        rows.append("<tr><td class=\"num\">%d</td><td>%s</td><td class=\"num\">%d</td>"
                    "<td class=\"num\">%s\u00a0ms</td><td>%s</td></tr>"
                    % (i + 1, name, n, format(ms, ",").replace(",", lang(THOUSANDS)), time_text(lang, ms)))
    return rows


def icon_rows(lang, values):
    captions = lang.captions()
    rows = []
    for frames, effect in ICON_ROWS:
        imgs = " ".join('<img alt="" src="%s">' % icon_uri(f) for f in frames)
        name = " / ".join(captions[f] for f in frames)
        rows.append("<tr><td>%s</td><td><b>%s</b></td><td>%s</td></tr>" % (imgs, name, lang(effect, **values)))
    return rows


def key_rows(lang):
    return ["<tr><td>%s</td><td>%s</td><td>%s</td></tr>" % tuple(lang(m) if m else "" for m in row)
            for row in KEY_ROWS]


def header_row(lang, columns):
    return "<tr>%s</tr>" % "".join("<th>%s</th>" % lang(c) for c in columns)


CSS = """
:root { --ink:#222a3a; --soft:#5a6478; --accent:#6a3fd0; --gold:#d99a12; --paper:#fbfaf7; }
* { box-sizing: border-box; }
body { margin:0; background:#1b1e2e; color:var(--ink);
       font-family: "Cantarell", "Segoe UI", "Helvetica Neue", Arial, sans-serif; line-height:1.55; }
header { background: linear-gradient(135deg,#2a1f5c 0%,#183a6b 55%,#0f5c5a 100%); color:#fff;
         padding: 2.2rem 1rem 2.6rem; text-align:center; }
header h1 { display:inline-block; margin:0; padding:0 .15em; font-size:3.2rem; letter-spacing:.02em;
            font-style:italic; font-family: "Lobster Two", "Georgia", serif;
            background: linear-gradient(90deg,#ff5a5a,#ffb02e,#ffe54a,#58e07a,#42c8ff,#b98bff);
            -webkit-background-clip:text; background-clip:text; color:transparent; }
header p { margin:.4rem 0 0; opacity:.85; font-size:1.1rem; }
main { max-width: 52rem; margin: -1.4rem auto 2rem; background:var(--paper); border-radius:14px;
       padding: 1.6rem 2.2rem 2rem; box-shadow: 0 10px 40px rgba(0,0,0,.45); }
h2 { color:var(--accent); border-bottom:2px solid #e6e0f5; padding-bottom:.2rem; margin-top:2rem; }
h2:first-child { margin-top:.4rem; }
table { border-collapse: collapse; width:100%; margin:.6rem 0 1rem; }
th, td { padding:.38rem .7rem; text-align:left; border-bottom:1px solid #e4e2dc; }
th { background:#efeaf9; color:#3b2a78; }
tr:nth-child(even) td { background:#f6f4ef; }
td.num { text-align:right; font-variant-numeric: tabular-nums; white-space: nowrap; }
kbd { display:inline-block; padding:.05rem .45rem; border:1px solid #b9b4c8; border-bottom-width:3px;
      border-radius:5px; background:#fff; font-family:inherit; font-size:.9em; }
.icons td img { width:48px; height:auto; vertical-align:middle; }
.note { background:#fff7e0; border-left:4px solid var(--gold); padding:.6rem .9rem; border-radius:6px; }
code { background:#eeecf4; padding:.05rem .3rem; border-radius:4px; }
footer { text-align:center; color:#9aa3b8; font-size:.85rem; padding-bottom:2rem; }
"""

PAGE = """<!DOCTYPE html>
<html lang="%(lang)s">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%(title)s</title>
<style>%(css)s</style>
</head>
<body>
<header>
<h1>Quilto</h1>
<p>%(tagline)s</p>
</header>
<main>

<h2>%(idea_h)s</h2>
<p>%(idea)s</p>

<h2>%(title_screen_h)s</h2>
<p>%(title_screen)s</p>

<h2>%(levels_h)s</h2>
<p>%(levels)s</p>
<table>
%(level_columns)s
%(level_rows)s
</table>
<ul>
<li>%(in_time)s</li>
<li>%(late)s</li>
<li>%(given_up)s</li>
</ul>

<h2>%(controls_h)s</h2>
<table>
%(control_columns)s
%(controls)s
</table>

<h2>%(keys_h)s</h2>
<p>%(keys)s</p>
<table>
%(key_columns)s
%(key_rows)s
</table>
<p>%(keys_where)s</p>

<h2>%(pause_h)s</h2>
<p>%(pause_starts)s</p>
<p>%(pause_does)s</p>
<p>%(pause_ends)s</p>

<h2>%(solution_h)s</h2>
<p>%(solution)s</p>

<h2>%(icons_h)s</h2>
<p>%(icons)s</p>
<p>%(icons_keys)s</p>
<table class="icons">
%(icon_columns)s
%(icon_rows)s
</table>
<p>%(sizes)s</p>
<p>%(full_screen)s</p>

<h2>%(options_h)s</h2>
<p>%(options)s</p>
<ul>
%(option_items)s
</ul>

<h2>%(records_h)s</h2>
<p>%(records)s</p>
<p>%(codes)s</p>
<p>%(today)s</p>
<p data-system="posix">%(records_place)s</p>
<p data-system="windows">%(records_place_windows)s</p>

<h2>%(settings_h)s</h2>
<p data-system="posix">%(settings)s</p>
<p data-system="posix">%(settings_full_screen)s</p>
<p data-system="windows">%(settings_windows)s</p>
<p data-system="windows">%(settings_full_screen_windows)s</p>
<p>%(settings_options)s</p>
<p class="note">%(note)s</p>

<h2>%(author_h)s</h2>
<p>%(licence_code)s</p>
<p>%(licence_art)s</p>
</main>
<footer>%(footer)s</footer>
</body>
</html>
"""


def file_name(lang):
    return lang(FILE_NAME)


def build(lang):
    captions = lang.captions()
    names = lang.level_names()
    values = {
        "question": lang(QUIT_QUESTION), "first": names[0], "last": names[-1],
        "start_over": captions[0], "smaller": captions[3], "help": captions[4], "quit": captions[5],
        "bigger": captions[8], "solution": lang(texts.SOLUTION), "back": lang(texts.BACK_TO_MENU),
        "file": file_name(lang),
    }
    values.update(zip(["marks", "colours", "calm", "music_volume", "sounds_volume", "motion", "language"],
                      (lang(m) for m in options.LABELS)))
    page = {
        "lang": texts.html_lang(lang.code), "css": CSS,
        "level_rows": "\n".join(level_rows(lang)), "icon_rows": "\n".join(icon_rows(lang, values)),
        "level_columns": header_row(lang, LEVEL_COLUMNS), "control_columns": header_row(lang, CONTROL_COLUMNS),
        "icon_columns": header_row(lang, ICON_COLUMNS), "key_columns": header_row(lang, KEY_COLUMNS),
        "key_rows": "\n".join(key_rows(lang)),
        "option_items": "\n".join("<li>%s</li>" % lang(m, **values) for m in OPTION_ITEMS),
        "controls": "\n".join("<tr><td>%s</td><td>%s</td></tr>" % (lang(a), lang(h, **values))
                              for a, h in CONTROLS),
    }
    for key, m in [("title", TITLE), ("tagline", TAGLINE), ("idea_h", IDEA_H), ("idea", IDEA),
                   ("title_screen_h", TITLE_SCREEN_H), ("title_screen", TITLE_SCREEN),
                   ("levels_h", LEVELS_H), ("levels", LEVELS), ("in_time", IN_TIME), ("late", LATE),
                   ("given_up", GIVEN_UP), ("controls_h", CONTROLS_H), ("keys_h", KEYS_H), ("keys", KEYS),
                   ("keys_where", KEYS_WHERE), ("pause_h", PAUSE_H), ("pause_starts", PAUSE_STARTS),
                   ("pause_does", PAUSE_DOES), ("pause_ends", PAUSE_ENDS),
                   ("full_screen", FULL_SCREEN), ("settings_full_screen", SETTINGS_FULL_SCREEN),
                   ("solution_h", SOLUTION_H),
                   ("solution", SOLUTION), ("icons_h", ICONS_H), ("icons", ICONS), ("icons_keys", ICONS_KEYS), ("sizes", SIZES),
                   ("records_h", RECORDS_H), ("records", RECORDS), ("codes", CODES), ("today", TODAY),
                   ("records_place", RECORDS_PLACE), ("records_place_windows", RECORDS_PLACE_WINDOWS),
                   ("settings_h", SETTINGS_H), ("settings", SETTINGS), ("note", NOTE),
                   ("options_h", OPTIONS_H), ("options", OPTIONS), ("settings_options", SETTINGS_OPTIONS),
                   ("author_h", AUTHOR_H), ("licence_code", LICENCE_CODE),
                   ("licence_art", LICENCE_ART), ("footer", FOOTER)]:
        page[key] = lang(m, **values) if "%(" in m.text else lang(m)
    page["settings_full_screen_windows"] = lang(SETTINGS_FULL_SCREEN_WINDOWS)
    # The game keeps the paragraphs of the system it runs on when it saves the
    # manual. The settings file's place is the one thing Windows changes in
    # that text, and every translation names it as it stands.
    posix_file, windows_file = "<code>$HOME/.Quilto.ini</code>", "<code>%USERPROFILE%\\.Quilto.ini</code>"
    if page["settings"].count(posix_file) != 1:
        raise SystemExit("manual: the %s settings text must name %s once" % (lang.code, posix_file))
    page["settings_windows"] = page["settings"].replace(posix_file, windows_file)
    with open(os.path.join(ASSETS, file_name(lang)), "w", encoding="utf-8", newline="\n") as f:
        f.write(PAGE % page)


def make_all():
    for lang in texts.wanted():
        build(lang)
    texts.fail_on_missing()
