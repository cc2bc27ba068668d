#!/bin/sh
# Checks the include directions, installs what is missing, checks the format,
# builds, runs clang-tidy over the core and the host, runs every test through
# CTest, then again under AddressSanitizer + UndefinedBehaviorSanitizer.
# Non-zero on any failure.
set -e
cd "$(dirname "$0")"
./tools/check_includes.sh
./tools/setup.sh
./tools/check_format.sh
jobs=${QUARVEL_JOBS:-$(nproc)}  # QUARVEL_JOBS=N builds and tests N at a time
export QT_QPA_PLATFORM=offscreen
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARVEL_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build -j"$jobs"
QUARVEL_JOBS=$jobs ./tools/check_tidy.sh build
(cd build && ctest --output-on-failure -j"$jobs")
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARVEL_WERROR=ON -DQUARVEL_SANITIZE=ON
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
echo "All tests passed."
