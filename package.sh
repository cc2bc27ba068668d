#!/bin/sh
# Builds the Debian package build-package/quarvel_*.deb: the game and the
# simulator in /usr/games, their files under /usr/share. Install it with
#   sudo apt-get install ./build-package/quarvel_*.deb
set -e
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DQUARVEL_TESTS=OFF
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/quarvel_*.deb
