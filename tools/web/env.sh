# Sourced by the web scripts: what Debian's emscripten needs from the shell.
# emcc's JavaScript tools require modules Debian installs for its own node;
# a node from elsewhere does not look there.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs${NODE_PATH:+:$NODE_PATH}
# node's fetch would read the wasm file's path as a URL in configure checks.
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
