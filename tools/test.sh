#!/bin/bash
# Set up, build (warnings are errors) and run the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --test build-test
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
