"""The manuals assets/Quilto-Referenz.html (German) and assets/Quilto-Reference.html (English): one
self-contained page each, with the same sections and tables (CSS inline, pictures as data URIs cut
from the generated icon sheet)."""
import base64
import io
import os

from PIL import Image

from common import ASSETS, IMAGES

from pictures import LEVELS, LEVELS_EN


def time_text(ms):
    s = ms // 1000
    m, s = divmod(s, 60)
    if m == 0:
        return "%d Sekunden" % s
    if s == 0:
        return "%d Minuten" % m if m > 1 else "1 Minute"
    return "%d min %d s" % (m, s)


def time_text_en(ms):
    s = ms // 1000
    m, s = divmod(s, 60)
    if m == 0:
        return "%d seconds" % s
    if s == 0:
        return "%d minutes" % m if m > 1 else "1 minute"
    return "%d min %d s" % (m, s)


def icon_uri(frame, size=56):
    sheet = Image.open(os.path.join(IMAGES, "NewMenuSymbols.png")).convert("RGBA")
    r, c = divmod(frame, 3)
    cell = sheet.crop((c * 166, r * 166, (c + 1) * 166, (r + 1) * 166)).crop((20, 22, 146, 152))
    cell = cell.resize((size, size * 130 // 126), Image.LANCZOS)
    buf = io.BytesIO()
    cell.save(buf, "PNG", optimize=True)
    return "data:image/png;base64," + base64.b64encode(buf.getvalue()).decode("ascii")


def level_rows(levels, thousands, time_words):
    rows = []
    for i, (name, n) in enumerate(levels):
        ms = 8000 + 7000 * 2 ** (n - 2)
        rows.append("<tr><td class=\"num\">%d</td><td>%s</td><td class=\"num\">%d</td>"
                    "<td class=\"num\">%s ms</td><td>%s</td></tr>"
                    % (i + 1, name, n, format(ms, ",").replace(",", thousands), time_words(ms)))
    return rows


def icon_rows(icons):
    """icons: (frame, name, text[, second frame]) for each row of the icon table."""
    rows = []
    for entry in icons:
        imgs = '<img alt="" src="%s">' % icon_uri(entry[0])
        if len(entry) > 3:
            imgs += ' <img alt="" src="%s">' % icon_uri(entry[3])
        rows.append("<tr><td>%s</td><td><b>%s</b></td><td>%s</td></tr>" % (imgs, entry[1], entry[2]))
    return rows


CSS = """
:root { --ink:#222a3a; --soft:#5a6478; --accent:#6a3fd0; --gold:#d99a12; --paper:#fbfaf7; }
* { box-sizing: border-box; }
body { margin:0; background:#1b1e2e; color:var(--ink);
       font-family: "Cantarell", "Segoe UI", "Helvetica Neue", Arial, sans-serif; line-height:1.55; }
header { background: linear-gradient(135deg,#2a1f5c 0%,#183a6b 55%,#0f5c5a 100%); color:#fff;
         padding: 2.2rem 1rem 2.6rem; text-align:center; }
header h1 { margin:0; font-size:3.2rem; letter-spacing:.02em; font-style:italic;
            font-family: "Lobster Two", "Georgia", serif;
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
td.num { text-align:right; font-variant-numeric: tabular-nums; }
kbd { display:inline-block; padding:.05rem .45rem; border:1px solid #b9b4c8; border-bottom-width:3px;
      border-radius:5px; background:#fff; font-family:inherit; font-size:.9em; }
.icons td img { width:48px; height:auto; vertical-align:middle; }
.note { background:#fff7e0; border-left:4px solid var(--gold); padding:.6rem .9rem; border-radius:6px; }
code { background:#eeecf4; padding:.05rem .3rem; border-radius:4px; }
footer { text-align:center; color:#9aa3b8; font-size:.85rem; padding-bottom:2rem; }
"""


def build():
    lv_rows = level_rows(LEVELS, ".", time_text)
    icons = [
        (0, "Neuanfang", "Beginnt wieder mit der ersten Stufe (Anfänger, 2 Teile)."),
        (1, "Musik aus / Musik an", "Schaltet die Hintergrundmusik aus oder wieder ein. "
            "Das Symbol zeigt immer, was ein Klick bewirkt.", 6),
        (2, "Klänge aus / Klänge an", "Schaltet die Geräusche (Aufnehmen, Ablegen, Drehen, "
            "Fanfare, Applaus) aus oder wieder ein.", 7),
        (3, "Kleiner / Größer", "Verkleinert oder vergrößert das Fenster um eine Stufe.", 8),
        (4, "Hilfe/Infos", "Öffnet diese Anleitung im Standardprogramm des Systems."),
        (5, "Beenden", "Beendet das Spiel; die Einstellungen werden gespeichert."),
    ]

    html = """<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quilto – Anleitung</title>
<style>%(css)s</style>
</head>
<body>
<header>
<h1>Quilto</h1>
<p>Das Legespiel mit bunten Teilen – Anleitung und Referenz</p>
</header>
<main>

<h2>Die Idee</h2>
<p>Auf einem Spielfeld aus 20 × 20 Feldern ist eine Zielform aus hellen, leeren Kästchen zu sehen.
Daneben liegen bunte Teile, jedes aus drei bis sieben Quadraten, die Kante an Kante zusammenhängen.
Ziehen Sie die Teile mit der Maus in die Zielform und drehen Sie sie passend, bis jedes helle
Kästchen bedeckt ist – dann ist das Rätsel gelöst. Form und Teile werden für jedes Rätsel neu gewürfelt: Die Teile wachsen dabei
gemeinsam zu einer kompakten Form zusammen, deshalb hat jedes Rätsel eine Lösung.</p>

<h2>Der Titelbildschirm</h2>
<p>Vor jedem Rätsel steht der Titelbildschirm. Er zeigt den Namen des Spiels, die aktuelle Stufe,
die Zeitleiste des letzten Rätsels und die Belohnungen. Klicken Sie auf den Namen der Stufe
(er leuchtet gelb, sobald die Maus darüber steht) oder drücken Sie <kbd>Enter</kbd>: Das Rätsel
beginnt, und erst jetzt läuft die Uhr. Mit <kbd>Esc</kbd> fragt das Spiel
„Wollen Sie das Programm beenden?“ und beendet sich, wenn Sie zustimmen.</p>

<h2>Stufen und Zeitlimits</h2>
<p>Die Stufe ist die Zahl der Teile, von 2 Teilen (erste Stufe) bis zu 10 Teilen (neunte und letzte
Stufe). Jedes Rätsel hat ein Zeitlimit von 8000 + 7000 × 2<sup>(Teile − 2)</sup> Millisekunden.
Die senkrechte Zeitleiste rechts neben dem Spielfeld füllt sich von unten und wechselt von Grün über
Gelb nach Rot.</p>
<table>
<tr><th>Stufe</th><th>Name</th><th>Teile</th><th>Zeitlimit</th><th>etwa</th></tr>
%(levels)s
</table>
<ul>
<li><b>Rechtzeitig gelöst:</b> Sie steigen eine Stufe auf, und ein Sternenregen feiert den Erfolg.
Wer auf der letzten Stufe (Gott, 10 Teile) rechtzeitig löst, bekommt Applaus und drei
Schmetterlinge, jedes Mal von einer anderen der dreizehn Arten.</li>
<li><b>Zu spät gelöst:</b> Die Zeitleiste steht rot und voll; Sie bleiben auf Ihrer Stufe.</li>
<li><b>Aufgegeben:</b> siehe unten – die Stufe sinkt um eins, aber nie unter die erste.</li>
</ul>

<h2>Steuerung</h2>
<table>
<tr><th>Aktion</th><th>So geht es</th></tr>
<tr><td>Teil bewegen</td><td>Mit der linken oder rechten Maustaste auf ein Teil drücken, mit gedrückter
Taste ziehen und loslassen. Das Teil rastet auf dem nächsten Feld ein.</td></tr>
<tr><td>Teil drehen</td><td>Maus auf das Teil stellen, dann Mausrad oder <kbd>Leertaste</kbd>: Das Teil dreht sich um eine
Vierteldrehung, und zwar um das Quadrat, auf dem der Mauszeiger steht. Rad nach oben und Leertaste drehen
gegen den Uhrzeigersinn, Rad nach unten im Uhrzeigersinn. Eine Raddrehung wirkt einmal; für die nächste
die Maus kurz ruhen lassen. Die Leertaste dreht bei jedem Druck.</td></tr>
<tr><td>Unmöglicher Zug</td><td>Ein Ablegen oder Drehen, bei dem das Teil das Spielfeld verlassen oder ein
anderes Teil überdecken würde, wird mit einem kurzen Ton abgelehnt; das Teil bleibt, wo es war.</td></tr>
<tr><td>Aufgeben</td><td><kbd>Esc</kbd> während des Spiels</td></tr>
<tr><td>Starten</td><td>Auf dem Titelbildschirm auf den Stufennamen klicken oder <kbd>Enter</kbd></td></tr>
<tr><td>Beenden</td><td>Fenster schließen, auf dem Titelbildschirm <kbd>Esc</kbd> oder das Symbol „Beenden“</td></tr>
</table>

<h2>Aufgeben und die Lösung</h2>
<p>Kommen Sie nicht weiter, drücken Sie <kbd>Esc</kbd>. Alle Teile springen an ihren Platz in der Lösung,
darüber erscheint „Die Lösung“. Mit dem Knopf „Zurück zum Menü“, mit <kbd>Esc</kbd> oder
<kbd>Enter</kbd> geht es zum Titelbildschirm zurück. Aufgeben kostet eine Stufe.</p>

<h2>Die Symbolleiste und die Einstellungen</h2>
<p>Führen Sie auf dem Titelbildschirm die Maus an den unteren Rand des Fensters: Eine Symbolleiste
gleitet herauf. Die Symbole unter der Maus werden vergrößert, und über dem gewählten Symbol erscheint
seine Beschriftung. Ein Klick (drücken und über dem Symbol loslassen) löst es aus.</p>
<table class="icons">
<tr><th>Symbol</th><th>Name</th><th>Wirkung</th></tr>
%(icons)s
</table>
<p>Die Fenstergröße richtet sich nach der Höhe des Bildschirms; es gibt sechs Größen von
1008 × 960 bis 84 × 80 Pixel. „Kleiner“ und „Größer“ wechseln zwischen den beiden Größen, die für
Ihren Bildschirm angeboten werden.</p>

<h2>Die Einstellungsdatei</h2>
<p>Beim Beenden schreibt Quilto seine Einstellungen in die Datei <code>$HOME/.Quilto.ini</code>:
fünf einzelne Bytes, nämlich Musik an/aus, Klänge an/aus, Fenstergröße (groß/klein), die erreichte
Stufe (Zahl der Teile) und die Nummer des Schmetterlingsbilds. Beim nächsten Start geht es dort
weiter. Fehlt die Datei, beginnt das Spiel mit Musik und Klängen, dem großen Fenster und der ersten
Stufe. Wer von vorn beginnen möchte, löscht die Datei oder wählt „Neuanfang“.</p>
<p class="note">Diese Anleitung ist in das Spiel eingebaut. „Hilfe/Infos“ legt sie als
<code>Quilto-Referenz.html</code> in ein temporäres Verzeichnis und öffnet sie dort.</p>

<h2>Autor und Nutzungsbedingungen</h2>
<p>Autor: <b>das Quilto-Team</b>. Das Spiel ist kostenlos; Sie dürfen es spielen,
unverändert weitergeben und vorführen.</p>
<p>Alle Bilder, Klänge, die Musik und dieser Text wurden vom Quilto-Team mit einem eigenen Programm
erzeugt und stehen unter der Lizenz <b>Creative Commons Namensnennung 4.0 International (CC BY 4.0)</b>:
Sie dürfen sie mit Nennung „das Quilto-Team“ frei verwenden, verändern und weitergeben.
Die in den Bildern verwendeten Schriften (Lobster Two, Dosis) stehen unter der SIL Open Font License 1.1;
die Instrumentenklänge stammen aus dem Soundfont FluidR3_GM (MIT-Lizenz), die Stimme aus flite
(freie BSD-artige Lizenz).</p>
</main>
<footer>Quilto · Anleitung · das Quilto-Team</footer>
</body>
</html>
""" % {"css": CSS, "levels": "\n".join(lv_rows), "icons": "\n".join(icon_rows(icons))}
    with open(os.path.join(ASSETS, "Quilto-Referenz.html"), "w", encoding="utf-8", newline="\n") as f:
        f.write(html)


def build_en():
    lv_rows = level_rows(LEVELS_EN, ",", time_text_en)
    icons = [
        (0, "Start over", "Starts again at the first level (Rookie, 2 pieces)."),
        (1, "Music off / Music on", "Switches the background music off or back on. "
            "The icon always shows what a click will do.", 6),
        (2, "Sounds off / Sounds on", "Switches the sound effects (picking up, dropping, turning, "
            "fanfare, applause) off or back on.", 7),
        (3, "Smaller / Bigger", "Makes the window one size smaller or bigger.", 8),
        (4, "Help/Info", "Opens this manual in the system's default application."),
        (5, "Quit", "Ends the game; the settings are saved."),
    ]

    html = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Quilto – Manual</title>
<style>%(css)s</style>
</head>
<body>
<header>
<h1>Quilto</h1>
<p>The puzzle of colourful pieces – manual and reference</p>
</header>
<main>

<h2>The idea</h2>
<p>A field of 20 × 20 cells shows a target shape made of light, empty squares. Beside it lie
colourful pieces, each made of three to seven squares joined edge to edge. Drag the pieces into the
target shape with the mouse and turn them to fit until every light square is covered – then the
puzzle is solved. Shape and pieces are rolled anew for every puzzle: the pieces grow together into
one compact shape, so every puzzle has a solution.</p>

<h2>The title screen</h2>
<p>The title screen comes before every puzzle. It shows the name of the game, the current level,
the time bar of the last puzzle and the rewards. Click the name of the level (it glows yellow as soon
as the mouse is over it) or press <kbd>Enter</kbd>: the puzzle begins, and only now does the clock
run. With <kbd>Esc</kbd> the game asks “Do you want to quit the program?” and ends if you
agree.</p>

<h2>Levels and time limits</h2>
<p>The level is the number of pieces, from 2 pieces (first level) to 10 pieces (ninth and last
level). Every puzzle has a time limit of 8000 + 7000 × 2<sup>(pieces − 2)</sup> milliseconds.
The vertical time bar to the right of the field fills from the bottom and turns from green through
yellow to red.</p>
<table>
<tr><th>Level</th><th>Name</th><th>Pieces</th><th>Time limit</th><th>about</th></tr>
%(levels)s
</table>
<ul>
<li><b>Solved in time:</b> you go up one level, and a star shower celebrates. Whoever solves the last
level (God, 10 pieces) in time gets applause and three butterflies, each time of another of the
thirteen kinds.</li>
<li><b>Solved too late:</b> the time bar stands full and red; you stay on your level.</li>
<li><b>Given up:</b> see below – the level drops by one, but never below the first.</li>
</ul>

<h2>Controls</h2>
<table>
<tr><th>Action</th><th>How</th></tr>
<tr><td>Move a piece</td><td>Press the left or right mouse button on a piece, drag it with the button
held and let go. The piece snaps to the nearest cell.</td></tr>
<tr><td>Turn a piece</td><td>Put the mouse on the piece, then use the mouse wheel or the <kbd>Space</kbd> bar:
the piece turns a quarter turn about the square under the mouse pointer. Wheel up and the space bar
turn anticlockwise, wheel down clockwise. One wheel turn acts once; let the mouse rest a moment
before the next. The space bar turns at every press.</td></tr>
<tr><td>Impossible move</td><td>A drop or turn that would take the piece off the field or onto
another piece is refused with a short sound; the piece stays where it was.</td></tr>
<tr><td>Give up</td><td><kbd>Esc</kbd> while playing</td></tr>
<tr><td>Start</td><td>On the title screen, click the level name or press <kbd>Enter</kbd></td></tr>
<tr><td>Quit</td><td>Close the window, press <kbd>Esc</kbd> on the title screen or use the “Quit” icon</td></tr>
</table>

<h2>Giving up and the solution</h2>
<p>If you are stuck, press <kbd>Esc</kbd>. All pieces jump to their places in the solution, and
“The Solution” appears above them. The “Back to the Menu” button, <kbd>Esc</kbd> or
<kbd>Enter</kbd> take you back to the title screen. Giving up costs one level.</p>

<h2>The icon bar and the settings</h2>
<p>On the title screen, move the mouse to the bottom edge of the window: an icon bar slides up.
The icons under the mouse grow, and the chosen icon shows its caption above it. A click (press and
let go over the icon) sets it off.</p>
<table class="icons">
<tr><th>Icon</th><th>Name</th><th>Effect</th></tr>
%(icons)s
</table>
<p>The window size follows the height of the screen; there are six sizes from 1008 × 960 down to
84 × 80 pixels. “Smaller” and “Bigger” switch between the two sizes offered for your screen.</p>

<h2>The settings file</h2>
<p>When it ends, Quilto writes its settings to the file <code>$HOME/.Quilto.ini</code>: five single
bytes, namely music on/off, sounds on/off, window size (big/small), the level reached (the number of
pieces) and the number of the butterfly picture. The next start carries on from there. Without the
file the game starts with music and sounds, the big window and the first level. To begin afresh,
delete the file or choose “Start over”.</p>
<p class="note">This manual is built into the game. “Help/Info” puts it into a temporary directory as
<code>Quilto-Reference.html</code> and opens it there.</p>

<h2>Author and terms of use</h2>
<p>Author: <b>the Quilto team</b>. The game is free; you may play it, pass it on unchanged and
show it.</p>
<p>All pictures, sounds, the music and this text were made by the Quilto team with a program of
its own and are licensed under <b>Creative Commons Attribution 4.0 International (CC BY 4.0)</b>:
you may use, change and pass them on freely, crediting “the Quilto team”.
The fonts used in the pictures (Lobster Two, Dosis) are licensed under the SIL Open Font License 1.1;
the instrument sounds come from the FluidR3_GM soundfont (MIT licence), the voice from flite
(a free BSD-style licence).</p>
</main>
<footer>Quilto · Manual · the Quilto team</footer>
</body>
</html>
""" % {"css": CSS, "levels": "\n".join(lv_rows), "icons": "\n".join(icon_rows(icons))}
    with open(os.path.join(ASSETS, "Quilto-Reference.html"), "w", encoding="utf-8", newline="\n") as f:
        f.write(html)


def make_all():
    build()
    build_en()
