#!/usr/bin/python3
"""page_test.py SITE_DIR [SHOTS_DIR]

Plays the web edition in Debian's headless Chromium, served from SITE_DIR on
the loopback interface: the title appears; a click starts a puzzle and the
sound; a piece is dragged and turned; the puzzle is solved and the level
rises; the game's full-screen key asks the browser, and the game follows
the browser out of it; help opens the manual in a new tab; the quit
question shows as a dialog in the page, with the buttons in the browser's
language (German here), and quitting shows the title again; a setting stays
after a reload; with a finger (emulated touch), two taps at the bottom
reach the icon bar, a tap starts a puzzle, a drag moves a piece, a tap turns
it and a long press turns it the other way; a page resized or zoomed during
that puzzle resizes the game, which plays on; and the console shows no
error. Every wait gives up after a bounded time. Prints the bytes the page
fetched before its first frame and in all. With SHOTS_DIR, keeps
screenshots of the page at a desktop size and at a phone's.
"""
import functools
import http.server
import io
import os
import shutil
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from field_parts import side_connected  # noqa: E402
import icon_bar  # noqa: E402

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

SITE = os.path.abspath(sys.argv[1])
SHOTS = sys.argv[2] if len(sys.argv) > 2 else None
HOME_FILE = '/home/web_user/.Quilto.ini'
COUNT = 20


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


# ---- the server: plain static files, as python3 -m http.server sends them

served = []  # (time, path, bytes) of every answer


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def send_head(self):
        answer = super().send_head()
        if answer is not None:
            path = self.translate_path(self.path)
            if os.path.isfile(path):
                served.append((time.monotonic(), self.path, os.path.getsize(path)))
        return answer


server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=SITE))
threading.Thread(target=server.serve_forever, daemon=True).start()
URL = f'http://127.0.0.1:{server.server_address[1]}/index.html'

# ---- the browser

profile = tempfile.mkdtemp(prefix='quilto-chromium-')
options = webdriver.ChromeOptions()
options.binary_location = '/usr/bin/chromium'
for argument in ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--window-size=1100,1000', '--force-device-scale-factor=1', '--lang=de-DE',
                 f'--user-data-dir={profile}', '--no-first-run', '--disable-gpu-sandbox']:
    options.add_argument(argument)
options.add_experimental_option('prefs', {'intl.accept_languages': 'de-DE,de'})
options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
driver.set_page_load_timeout(30)
driver.set_script_timeout(30)
console = []


def take_console():
    for entry in driver.get_log('browser'):
        console.append(entry)


def wait_for(what, test, seconds=30.0, state=None):
    """With `state`, a timeout also tells what it read last."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f'timed out waiting for {what}' + (f' (last read: {state()})' if state else ''))


# ---- reading the canvas

def canvas_box():
    """The canvas's place in the viewport and its pixels per CSS pixel."""
    r = driver.execute_script(
        'const c = document.getElementById("canvas"); const b = c.getBoundingClientRect();'
        'return [b.left, b.top, b.width, b.height, c.width, c.height];')
    return {'x': r[0], 'y': r[1], 'w': r[2], 'h': r[3], 'pw': r[4], 'ph': r[5]}


shot_scale = [1]  # device pixels per CSS pixel, while the test emulates a denser screen


def frame():
    """The canvas as the screen shows it, at the canvas's own pixel size."""
    box = canvas_box()
    shot = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert('RGB')
    # The screenshot is in device pixels, the box in CSS pixels.
    k = shot_scale[0]
    crop = shot.crop((round(box['x'] * k), round(box['y'] * k), round((box['x'] + box['w']) * k),
                      round((box['y'] + box['h']) * k)))
    return crop.resize((box['pw'], box['ph'])), box


def shows_title(image):
    """The rainbow title: many strongly coloured pixels of several hues."""
    w, h = image.size
    part = image.crop((int(w * 0.19), int(h * 0.29), int(w * 0.8), int(h * 0.49)))
    hues = set()
    for r, g, b in part.getdata():
        if max(r, g, b) > 200 and max(r, g, b) - min(r, g, b) > 120:
            hues.add((r > 160, g > 160, b > 160))
    return len(hues) >= 3


def read_field(colours=False):
    """The shape's empty cells and the pieces (a list of cell sets); with
    colours=True each piece as (colour, cells), which follows it as it turns."""
    image, box = frame()
    cell = box['ph'] / COUNT
    px = image.load()
    empty, by_colour = set(), {}
    for y in range(COUNT):
        for x in range(COUNT):
            r, g, b = px[int((x + 0.4) * cell), int((y + 0.4) * cell)]
            if min(r, g, b) > 180 and max(r, g, b) - min(r, g, b) < 30:
                empty.add((x, y))
            elif max(r, g, b) - min(r, g, b) > 40:
                by_colour.setdefault((r // 24, g // 24, b // 24), set()).add((x, y))
    pieces = []
    for colour, cells in by_colour.items():
        for part in side_connected(cells):
            if len(part) >= 3:
                pieces.append((colour, frozenset(part)) if colours else frozenset(part))
    return empty, pieces


def at_cell(cell, box):
    """The viewport point at the centre of a field cell."""
    size = box['h'] / COUNT
    return box['x'] + (cell[0] + 0.5) * size, box['y'] + (cell[1] + 0.5) * size


def normal(cells):
    mx, my = min(x for x, _ in cells), min(y for _, y in cells)
    return frozenset((x - mx, y - my) for x, y in cells)


def turned(cells):
    return normal({(-y, x) for x, y in cells})


def mouse_drag(start, end):
    actions = ActionBuilder(driver, duration=30)
    p = actions.pointer_action
    p.move_to_location(int(start[0]), int(start[1]))
    p.pause(0.15)
    p.pointer_down()
    p.pause(0.2)
    for i in range(1, 9):
        p.move_to_location(int(start[0] + (end[0] - start[0]) * i / 8), int(start[1] + (end[1] - start[1]) * i / 8))
        p.pause(0.05)
    p.pause(0.2)
    p.pointer_up()
    actions.perform()
    time.sleep(0.4)


def touch_drag(start, end):
    def touch(kind, point):
        points = [] if kind == 'touchEnd' else [{'x': point[0], 'y': point[1], 'id': 1}]
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
    touch('touchStart', start)
    time.sleep(0.2)
    for i in range(1, 9):
        touch('touchMove', (start[0] + (end[0] - start[0]) * i / 8, start[1] + (end[1] - start[1]) * i / 8))
        time.sleep(0.05)
    time.sleep(0.2)
    touch('touchEnd', end)
    time.sleep(0.4)


def touch_tap(point, hold=0.05):
    driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                           {'type': 'touchStart', 'touchPoints': [{'x': point[0], 'y': point[1], 'id': 1}]})
    time.sleep(hold)
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    time.sleep(0.6)


def tap_turn(hold):
    """Taps (held `hold` seconds) on a piece that looks different turned
    either way; the quarter turns clockwise it made (1 or 3)."""
    _, pieces = read_field()
    for piece in pieces:
        once, thrice = turned(piece), turned(turned(turned(piece)))
        if once == thrice:
            continue
        touch_tap(at_cell(min(piece), canvas_box()), hold)
        _, after = read_field()
        new = [p for p in after if p not in pieces]
        if not new:
            continue  # blocked by another piece or the field's edge
        check(normal(new[0]) in (once, thrice), f'a tap changed {sorted(piece)} into {sorted(new[0])}')
        return 1 if normal(new[0]) == once else 3
    raise Failure(f'no piece turned under a tap held {hold} s')


def free_move(piece, pieces, inwards=False):
    """A shift by whole cells that keeps the piece on the field and off the
    others; with inwards=True the one that brings it nearest the middle,
    where it has room to turn."""
    others = set().union(*[p for p in pieces if p != piece])
    shifts = [(0, 3), (0, -3), (3, 0), (-3, 0), (2, 2), (-2, -2), (2, -2), (-2, 2)]
    if inwards:
        cx = sum(x for x, _ in piece) / len(piece)
        cy = sum(y for _, y in piece) / len(piece)
        shifts = sorted(((dx, dy) for dx in range(-6, 7) for dy in range(-6, 7) if dx or dy),
                        key=lambda d: (cx + d[0] - COUNT / 2) ** 2 + (cy + d[1] - COUNT / 2) ** 2)
    for dx, dy in shifts:
        moved = {(x + dx, y + dy) for x, y in piece}
        if all(0 <= x < COUNT and 0 <= y < COUNT for x, y in moved) and not moved & others:
            return dx, dy, frozenset(moved)
    return None


def middle_cell(piece):
    """The piece's cell nearest its centre: a turn about it stays compact."""
    cx = sum(x for x, _ in piece) / len(piece)
    cy = sum(y for _, y in piece) / len(piece)
    return min(piece, key=lambda c: ((c[0] - cx) ** 2 + (c[1] - cy) ** 2, c))


def drag_some_piece(drag):
    """Drags one piece by a free shift; returns after checking it arrived."""
    _, pieces = read_field()
    check(pieces, 'no pieces on the field')
    for piece in pieces:
        move = free_move(piece, pieces)
        if move is None:
            continue
        dx, dy, moved = move
        box = canvas_box()
        grip = min(piece)
        drag(at_cell(grip, box), at_cell((grip[0] + dx, grip[1] + dy), box))
        _, after = read_field()
        check(moved in after, f'the piece at {sorted(piece)} did not move by {dx},{dy}')
        return
    raise Failure('no piece had room to move')


def wheel_over(cell, steps):
    box = canvas_box()
    x, y = at_cell(cell, box)
    # The game turns the piece under the pointer, which a wheel event does not move.
    actions = ActionBuilder(driver, duration=30)
    actions.pointer_action.move_to_location(int(x), int(y))
    actions.pointer_action.pause(0.15)
    actions.perform()
    ActionChains(driver).scroll_from_origin(ScrollOrigin.from_viewport(int(x), int(y)), 0, -120 * steps).perform()
    time.sleep(0.4)


def turn_some_piece():
    _, pieces = read_field()
    for piece in pieces:
        if normal(piece) == turned(piece):
            continue  # looks the same turned
        wheel_over(min(piece), 1)
        _, after = read_field()
        new = [p for p in after if p not in pieces]
        if new and len(new[0]) == len(piece) and normal(new[0]) in (turned(piece), turned(turned(turned(piece)))):
            return
    raise Failure('no piece turned under the wheel')


def solve(shape):
    """Places every piece into the shape (its cells as the puzzle began, when
    no piece lay on it): finds a tiling, then turns and drags."""
    _, coloured = read_field(colours=True)
    check(shape and coloured, 'no puzzle to solve')
    pieces = [cells for _, cells in coloured]
    colour_of = {cells: colour for colour, cells in coloured}

    def shapes(piece):
        out, s = [], normal(piece)
        for _ in range(4):
            if s not in out:
                out.append(s)
            s = turned(s)
        return out

    def tile(left, rest):
        if not rest:
            return [] if not left else None
        first = min(left)
        for i, piece in enumerate(rest):
            for s in shapes(piece):
                anchor = min(s)
                placed = frozenset((x - anchor[0] + first[0], y - anchor[1] + first[1]) for x, y in s)
                if placed <= left:
                    more = tile(left - placed, rest[:i] + rest[i + 1:])
                    if more is not None:
                        return [(piece, placed)] + more
        return None

    plan = tile(frozenset(shape), pieces)
    check(plan is not None, 'found no way to fill the shape with the pieces')
    for step, (original, target) in enumerate(plan):
        current, colour = original, colour_of[original]

        def now_of():
            _, now = read_field(colours=True)
            return next((p for c, p in now if c == colour and len(p) == len(original)), None), now

        for _ in range(8):
            if normal(current) == normal(target):
                break
            before = current
            wheel_over(middle_cell(current), 1)
            # A turn shows within a few frames; none comes while the last one
            # cools down, or when the turned piece would not fit where it is.
            end = time.monotonic() + 2
            while time.monotonic() < end and current == before:
                current = now_of()[0] or current
            if current == before:
                _, now = now_of()
                move = free_move(current, [p for _, p in now], inwards=True)
                if move:
                    box = canvas_box()
                    mouse_drag(at_cell(min(current), box), at_cell((min(current)[0] + move[0], min(current)[1] + move[1]), box))
                    current = now_of()[0] or current
            if os.environ.get('PAGE_TEST_DEBUG'):
                print('turn', colour, sorted(before), '->', sorted(current))
        check(normal(current) == normal(target), f'could not turn {sorted(original)} to fit')
        box = canvas_box()
        grip = min(current)
        mouse_drag(at_cell(grip, box), at_cell(min(target), box))
        empty_now, now = read_field()
        if os.environ.get('PAGE_TEST_DEBUG'):
            print('dragged', sorted(current), 'to', sorted(target), 'now', [sorted(p) for p in now])
        # The last piece ends the puzzle: the level rising shows it landed.
        check(target in now or step == len(plan) - 1, f'the piece did not land on {sorted(target)}')


def table_size(height):
    """The frame the game picks for a page `height` device pixels high (the
    larger of its two sizes, the one the test plays at)."""
    rows = [(1920, 2.0), (1440, 1.5), (960, 1.0), (720, 0.75), (480, 0.5)]
    scale = next((s for limit, s in rows if height > limit), 0.35)
    cell = int(48 * scale)
    return [21 * cell, 20 * cell]


def fetched_2x():
    return driver.execute_script(
        'return performance.getEntriesByType("resource").filter(e => e.name.includes("/files/2x/")).length;')


def resize_during_play():
    """The page made lower, then twice as dense, then as it was, with a
    puzzle in play: each time the canvas takes the size the table gives for
    the new height, the pieces stay where they were, and at ratio 2 the 2x
    pictures arrive. At the lower size a piece is dragged: the game plays on."""
    _, pieces = read_field()
    check(fetched_2x() == 0, 'the 2x pictures were fetched at ratio 1')

    def follows(what):
        seen = []

        def sized():
            w, h, ratio, canvas = driver.execute_script(
                'return [innerWidth, innerHeight, devicePixelRatio,'
                ' [document.getElementById("canvas").width, document.getElementById("canvas").height]];')
            seen[:] = [w, h, ratio, canvas]
            return canvas == table_size(int(min(h, w * 20 / 21) * ratio)) and canvas
        try:
            size = wait_for(f'the canvas sized for {what}', sized, 15)
        except Failure as failure:
            raise Failure(f'{failure}: the page {seen[0]} x {seen[1]} at ratio {seen[2]}, the canvas {seen[3]}')
        time.sleep(0.5)
        check(set(read_field()[1]) == set(pieces), f'the pieces moved when the page was {what}')
        return size

    start = canvas_box()
    start = [start['pw'], start['ph']]
    size = driver.get_window_size()
    # 300 CSS pixels lower and twice the density each cross a row of the table.
    driver.set_window_size(size['width'], size['height'] - 300)
    lower = follows('made lower')
    check(lower[1] < start[1], f'the frame stayed {lower} in a lower page')
    drag_some_piece(mouse_drag)
    _, pieces = read_field()
    driver.set_window_size(size['width'], size['height'])
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': 0, 'height': 0, 'deviceScaleFactor': 2, 'mobile': False})
    shot_scale[0] = 2
    dense = follows('twice as dense')
    check(dense[1] > start[1], f'the frame stayed {dense} at ratio 2')
    wait_for('the 2x pictures at ratio 2', lambda: fetched_2x() > 0, 10)
    driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    shot_scale[0] = 1
    check(follows('as it was') == start, 'the frame did not come back to its first size')
    if SHOTS:
        driver.save_screenshot(os.path.join(SHOTS, 'desktop-after-resize.png'))


def dock():
    """The band of the title where the icon bar comes up, in grey."""
    image, _ = frame()
    w, h = image.size
    return image.crop((int(w * 148 / 1008), int(h * 771 / 960), int(w * 812 / 1008), h)).convert('L')


def difference(a, b):
    """Mean difference of two grey pictures of one size, 0..255."""
    pixels = list(zip(a.getdata(), b.getdata()))
    return sum(abs(p - q) for p, q in pixels) / len(pixels)


def stored_settings():
    return driver.execute_script(
        'try { return Array.from(FS.readFile(arguments[0])); } catch (e) { return null; }', HOME_FILE)


def press_ctrl_q():
    canvas = driver.find_element(By.ID, 'canvas')
    ActionChains(driver).move_to_element_with_offset(canvas, 0, -canvas.size['height'] // 2 + 20).perform()
    ActionChains(driver).key_down(Keys.CONTROL).send_keys('q').key_up(Keys.CONTROL).perform()
    return wait_for('the quit dialog', lambda: driver.find_elements(By.CSS_SELECTOR, '.quilto-box button'), 10)


def main():
    driver.get(URL)
    wait_for('the title', lambda: canvas_box()['pw'] > 0 and shows_title(frame()[0]))
    # The page marks its first frame; what it had fetched by then, by the
    # browser's own timeline (bodies as sent: the server compresses nothing).
    first, before, fetched = driver.execute_script(
        'const mark = performance.getEntriesByName("quilto-first-frame")[0];'
        'const all = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"));'
        'const size = e => e.encodedBodySize || 0;'
        'return [mark ? mark.startTime : -1,'
        '        all.filter(e => mark && e.responseEnd <= mark.startTime).reduce((n, e) => n + size(e), 0),'
        '        all.map(e => [e.name.replace(/^.*\\/\\/[^\\/]*\\//, ""), size(e), e.responseEnd])];')
    check(first >= 0, 'the page marked no first frame')
    print(f'page: first frame {first:.0f} ms after the page was asked for, {before} bytes fetched by then')
    check(before <= 4 * 1024 * 1024, f'{before} bytes fetched before the first frame, more than 4 MB')
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        driver.save_screenshot(os.path.join(SHOTS, 'desktop-title.png'))

    # A click on the level title starts a puzzle.
    box = canvas_box()
    x, y = box['x'] + 500 * box['w'] / 1008, box['y'] + 616 * box['h'] / 960
    mouse_drag((x, y), (x, y))
    wait_for('a puzzle', lambda: all(read_field()), 15)
    # Browsers hold the sound until the first click; the page lets it go then.
    wait_for('the sound to start', lambda: driver.execute_script(
        'return Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state;') == 'running', 5)
    time.sleep(0.5)
    shape, _ = read_field()
    take_console()

    drag_some_piece(mouse_drag)
    turn_some_piece()
    solve(shape)
    wait_for('the level to rise in the stored settings', lambda: (stored_settings() or [0] * 5)[3] == 3, 30)
    wait_for('the title after the puzzle', lambda: shows_title(frame()[0]), 30)
    if SHOTS:
        driver.save_screenshot(os.path.join(SHOTS, 'desktop-after.png'))
    take_console()

    # Full screen: the game's key asks the page, and leaving it in the
    # browser (its Escape) takes the game back to the window too.
    windowed = canvas_box()
    screen_size = driver.execute_script('return [screen.width, screen.height];')
    state = 'return [!!document.fullscreenElement, document.getElementById("canvas").width];'
    read_state = functools.partial(driver.execute_script, state)
    for leave in ('key', 'browser'):
        ActionChains(driver).send_keys(Keys.F11).perform()
        wait_for('full screen', lambda: read_state() == [True, screen_size[0]], 10, read_state)
        if leave == 'key':
            ActionChains(driver).send_keys(Keys.F11).perform()
        else:
            driver.execute_script('document.exitFullscreen();')
        # This press may come in the very frame after the one that entered:
        # the game must still take it for a new press.
        wait_for(f'the window again after leaving by the {leave}',
                 lambda: read_state() == [False, windowed['pw']], 10, read_state)
    wait_for('the title after full screen', lambda: shows_title(frame()[0]), 10)
    take_console()

    # Help: the manual opens in a new tab, in the player's language.
    ActionChains(driver).send_keys(Keys.F1).perform()
    wait_for('the manual in a new tab', lambda: len(driver.window_handles) == 2, 10)
    game = driver.current_window_handle
    driver.switch_to.window([h for h in driver.window_handles if h != game][0])
    wait_for('the manual to load', lambda: driver.execute_script('return document.readyState') == 'complete', 10)
    manual = driver.execute_script('return document.documentElement.lang + " " + document.title')
    driver.close()
    driver.switch_to.window(game)
    check(manual.startswith('de'), f'the manual is not the German one: {manual}')
    take_console()

    # The quit question: No goes on, Yes shows the title again.
    buttons = press_ctrl_q()
    labels = [b.text for b in buttons]
    check(labels == ['Ja', 'Nein'], f'the dialog offers {labels}, not Ja and Nein')
    if SHOTS:
        driver.save_screenshot(os.path.join(SHOTS, 'desktop-quit-question.png'))
    buttons[1].click()
    wait_for('the dialog to close', lambda: not driver.find_elements(By.CSS_SELECTOR, '.quilto-box'), 5)
    time.sleep(0.5)
    check(shows_title(frame()[0]), 'the title is gone after No')
    driver.execute_script('window.quiltoBeforeQuit = true;')
    press_ctrl_q()[0].click()
    wait_for('the page to start again', lambda: driver.execute_script('return window.quiltoBeforeQuit !== true;'), 15)
    wait_for('the title after quitting', lambda: canvas_box()['pw'] > 0 and shows_title(frame()[0]))
    take_console()

    # A setting changed now is there after a reload.
    before = stored_settings()
    check(before is not None and before[3] == 3, f'the level is not kept across the restart: {before}')
    ActionChains(driver).send_keys('m').perform()
    wait_for('the music setting stored', lambda: (stored_settings() or [1])[0] == 0, 10)
    driver.refresh()
    wait_for('the title after the reload', lambda: canvas_box()['pw'] > 0 and shows_title(frame()[0]))
    after = stored_settings()
    check(after is not None and after[0] == 0 and after[3] == 3, f'the settings after the reload are {after}')
    take_console()

    # A finger. A tap at the bottom brings the icon bar up, a second tap in
    # the same place is a click on its music icon.
    box = canvas_box()
    at = lambda x, y: (box['x'] + x * box['w'] / 1008, box['y'] + y * box['h'] / 960)
    hidden = dock()
    music = icon_bar.icon_x(icon_bar.MUSIC)
    touch_tap(at(music, 900))
    wait_for('the icon bar to come up', lambda: difference(hidden, dock()) > 8, 10)
    # Up once it stands still: two looks a moment apart that agree.
    last = [dock()]

    def still():
        time.sleep(0.3)
        now = dock()
        settled = difference(last[0], now) < 1.5
        last[0] = now
        return settled
    wait_for('the icon bar to stop', still, 10)
    touch_tap(at(music, 900))
    wait_for('music on again by two taps', lambda: (stored_settings() or [0])[0] == 1, 10)
    # Away from the bar, then a tap on the level title starts a puzzle.
    touch_tap(at(500, 200))
    time.sleep(2.5)
    touch_tap(at(500, 616))
    wait_for('a puzzle after a tap', lambda: all(read_field()), 15)
    time.sleep(0.5)
    drag_some_piece(touch_drag)
    # A tap turns a piece one way, a long press the other.
    short, long = tap_turn(0.05), tap_turn(0.8)
    check(short + long == 4, 'a tap and a long press turned the same way')
    take_console()

    # Late in this puzzle, where its time no longer matters.
    resize_during_play()
    take_console()

    if SHOTS:
        driver.set_window_size(412, 915)
        driver.refresh()
        wait_for('the title on a phone', lambda: canvas_box()['pw'] > 0 and shows_title(frame()[0]))
        driver.save_screenshot(os.path.join(SHOTS, 'phone-title.png'))

    total = sum(size for _, _, size in served)
    print(f'page: {total} bytes served in all ({len(served)} answers, over three visits)')
    if os.environ.get('PAGE_TEST_DEBUG'):
        for name, size, end in fetched:
            print(f'page: first visit fetched {name} {size} bytes by {end:.0f} ms')
    errors = [e for e in console if e['level'] == 'SEVERE']
    check(not errors, f'console errors: {errors}')
    print('page: all checks passed')


try:
    main()
except Failure as failure:
    take_console()
    for entry in console:
        print('console:', entry['level'], entry['message'])
    print(f'page test FAILED: {failure}')
    sys.exit(1)
finally:
    driver.quit()
    server.shutdown()
    shutil.rmtree(profile, ignore_errors=True)
