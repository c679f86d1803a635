#!/bin/sh
# Runs a program built for the browser under node: the one argument is the
# program's .js file, the rest its arguments. This node fetches by default and
# would not read the .wasm from a file; Debian's node modules are on the path.
NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export NODE_PATH
exec node --no-experimental-fetch "$@"
