#!/bin/sh
# Fails when an include breaks the direction of the layers: nothing in game/,
# contract/ or ai/ reaches the wiring of the controls (ui/branchements.h) or
# the Qt host (ui/qt/), nothing in ai/ reaches ui/ at all, and no Qt header enters the core (game/, ai/,
# contract/ and the files directly under ui/).
# Usage: tools/check_includes.sh [checkout]   (default: this checkout)
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2

sources() { find "$@" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort; }

# shellcheck disable=SC2046
fenetres=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/(branchements\.h|qt/)' \
    $(sources game contract ai) /dev/null)
# The computer players read the game and the settings record, never a window.
# shellcheck disable=SC2046
ia=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ui/' $(sources ai) /dev/null)
# shellcheck disable=SC2046
qt=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](Q|qt)' $(sources game contract ai ui) /dev/null)

faute=0
if [ -n "$fenetres" ]; then
    echo "the game, the contract and the computer players must not include the wiring or the Qt host:" >&2
    echo "$fenetres" >&2
    faute=1
fi
if [ -n "$ia" ]; then
    echo "the computer players must not include anything of ui/:" >&2
    echo "$ia" >&2
    faute=1
fi
if [ -n "$qt" ]; then
    echo "no Qt header may enter the core:" >&2
    echo "$qt" >&2
    faute=1
fi
exit $faute
