#!/bin/bash
# Builds the web edition (warnings as errors) into build-web/site and plays it
# in Debian's headless Chromium (tests/web/page_test.py). Installs the browser,
# its driver and Selenium when they are missing.
# Usage: tools/web/test.sh [SHOTS_DIR]   (SHOTS_DIR keeps screenshots of the page)
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/source-packages.sh
install_missing chromium chromium-driver python3-selenium python3-pil
tools/web/build.sh build-web/site >/dev/null
# The browser and its driver end with the test; a hung one fails in minutes.
timeout --kill-after=10 300 /usr/bin/python3 tests/web/page_test.py build-web/site "$@"
