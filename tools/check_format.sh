#!/bin/sh
# Fails when a C++ file of the repository strays from .clang-format.
# Usage: tools/check_format.sh [checkout]   (default: this checkout)
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2
command -v clang-format >/dev/null || { echo "clang-format is missing (packages.txt)"; exit 2; }
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
