#!/usr/bin/env bash
# Fails when any of the 78 card pictures is missing, empty or not an SVG file.
# Usage: tools/check_cards.sh [cards_dir]   (default: resources/cards of this checkout)
set -u

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dir="${1:-$here/../resources/cards}"

names=()
for i in $(seq 1 22); do names+=("ATOUT$i"); done
for suit in PIQUE COEUR TREFLE CARREAU; do
    for rank in $(seq 1 14); do names+=("$suit$rank"); done
done

missing=0
for name in "${names[@]}"; do
    f="$dir/$name.svg"
    if [ ! -s "$f" ]; then
        echo "missing card picture: $f" >&2
        missing=$((missing + 1))
    elif ! grep -q "<svg" "$f"; then
        echo "not an SVG file: $f" >&2
        missing=$((missing + 1))
    fi
done

if [ "$missing" -ne 0 ]; then
    echo "check_cards: $missing of ${#names[@]} card pictures are missing or broken" >&2
    exit 1
fi
echo "check_cards: all ${#names[@]} card pictures present"
