#!/usr/bin/python3
"""web_first_frame.py SITE_DIR [SHOTS_DIR]

What the page fetches before its first frame, in German and English at
device pixel ratio 1 and 2: each a cold visit in a fresh headless Chromium
(1280 x 1000 window) of SITE_DIR served plainly on the loopback interface.
Prints the bytes as sent and what gzip -9 makes of the same files. With
SHOTS_DIR, keeps the first frame itself (the canvas read in the same turn
as it is drawn, so nothing animates into it) as first-LANG-RATIO.png, to
compare two builds pixel for pixel.
"""
import base64
import functools
import gzip
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

SITE = os.path.abspath(sys.argv[1])
SHOTS = sys.argv[2] if len(sys.argv) > 2 else None


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=SITE))
threading.Thread(target=server.serve_forever, daemon=True).start()
URL = f'http://127.0.0.1:{server.server_address[1]}/index.html'

# Keeps the canvas as it is when the page marks its first frame (its WebGL
# context keeping the drawing buffer, which the page cannot read otherwise).
KEEP_FIRST_FRAME = '''
const getContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
  return getContext.call(this, kind, Object.assign({}, attributes, { preserveDrawingBuffer: true }));
};
const mark = performance.mark.bind(performance);
performance.mark = function (name) {
  if (name === "quilto-first-frame") {
    const canvas = document.getElementById("canvas");
    window.quiltoFirstFrame = canvas.toDataURL("image/png");
  }
  return mark.apply(null, arguments);
};
'''


def visit(language, ratio):
    profile = tempfile.mkdtemp(prefix='quilto-bench-')
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for argument in ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                     '--window-size=1280,1000', f'--force-device-scale-factor={ratio}', f'--lang={language}',
                     f'--user-data-dir={profile}', '--no-first-run', '--disable-gpu-sandbox']:
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': language})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    try:
        driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': KEEP_FIRST_FRAME})
        driver.get(URL)
        end = time.monotonic() + 30
        while time.monotonic() < end and not driver.execute_script('return !!window.quiltoFirstFrame;'):
            time.sleep(0.1)
        names, shot = driver.execute_script(
            'const mark = performance.getEntriesByName("quilto-first-frame")[0];'
            'const all = performance.getEntriesByType("navigation").concat(performance.getEntriesByType("resource"));'
            'return [all.filter(e => mark && e.responseEnd <= mark.startTime).map(e => e.name),'
            '        window.quiltoFirstFrame || null];')
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)
    if shot is None:
        raise SystemExit(f'{language} at {ratio}: no first frame')
    plain = packed = 0
    for name in names:
        path = urllib.parse.urlparse(name).path.lstrip('/')
        with open(os.path.join(SITE, path), 'rb') as f:
            body = f.read()
        plain += len(body)
        packed += len(gzip.compress(body, 9))
    print(f'{language} at ratio {ratio}: {plain} bytes before the first frame, {packed} gzip -9, {len(names)} files')
    if os.environ.get('BENCH_DEBUG'):
        for name in names:
            print('  ', name)
    if SHOTS:
        os.makedirs(SHOTS, exist_ok=True)
        with open(os.path.join(SHOTS, f'first-{language}-{ratio}.png'), 'wb') as f:
            f.write(base64.b64decode(shot.split(',', 1)[1]))


try:
    for language in ('de-DE', 'en-GB'):
        for ratio in (1, 2):
            visit(language, ratio)
finally:
    server.shutdown()
