#!/bin/bash
# Set up, build and start the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build
exec build/quilto
