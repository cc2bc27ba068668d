#!/bin/sh
# Installs what is missing, builds the game into build/ and starts it.
set -e
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec ./build/quarvel
