#!/bin/sh
# Runs clang-tidy (.clang-tidy: the bug and performance checks) over the
# core and the Qt host, several files at a time. Fails on any finding.
# Usage: tools/check_tidy.sh [build folder]   (default: build)
# The build folder must be configured with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
# and built (the host's sources read files that moc writes).
# QUARVEL_JOBS=N runs N at a time (default: every CPU).
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd) || exit 2
command -v clang-tidy >/dev/null || { echo "clang-tidy is missing (packages.txt)"; exit 2; }
[ -f "$build/compile_commands.json" ] || {
    echo "no $build/compile_commands.json: configure with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON"
    exit 2
}
jobs=${QUARVEL_JOBS:-$(nproc)}
rooms='(game|contract|ai|ui|partie|qt)'
# The sources of the rooms, as the build compiles them; their headers are
# checked as they are included, those of the system and of moc are not.
files=$(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    grep -E "^$here/$rooms/.*\.cpp\$" | sort -u)
[ -n "$files" ] || { echo "no source of the core or the host in $build/compile_commands.json"; exit 2; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# GCC's own warning options (-Wno-restrict) are unknown to clang.
printf '%s\n' "$files" |
    xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option \
        --header-filter="^$here/$rooms/.*\\.h\$" >"$out" 2>&1
status=$?
grep -v -E '^[0-9]+ warnings( and [0-9]+ errors?)? generated\.$' "$out"
[ "$status" -eq 0 ] || { echo "clang-tidy: findings above"; exit 1; }
echo "clang-tidy: $(printf '%s\n' "$files" | wc -l) files clean"
