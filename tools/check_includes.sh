#!/bin/sh
# Fails when an include breaks the direction of the house, following every
# header a file reaches through other headers, not only its own includes.
# The rooms, from the bottom up; each may include only itself and the rooms
# below it:
#   game/      the rules over the deal alone;
#   contract/  evaluation, auction, dog and discard, handful, scoring;
#   ai/        tracking, the card choice and its rules, Expert, learning;
#   ui/        the Qt-free window records, texts, layout, settings table;
#   partie/    the top room of the core, which holds TJeu and writes windows;
#   qt/        the Qt host over all of it;
# and no Qt header enters the core (every room but qt/).
# Usage: tools/check_includes.sh [checkout]   (default: this checkout)
set -u
cd "${1:-$(dirname "$0")/..}" || exit 2
ROOMS="game contract ai ui partie qt"

# Every source file of the rooms and the direct project includes of each, as
# "file included" pairs; awk then closes them transitively and checks each
# room's reach.
find $ROOMS -type f \( -name '*.h' -o -name '*.cpp' \) 2>/dev/null | sort | while read -r f; do
        echo "F $f"
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f" | while read -r i; do
            echo "I $f $i"
        done
        case "$f" in qt/*) continue ;; esac
        sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]\(Q[A-Za-z]*\|qt[^>"]*\)[>"].*/\1/p' "$f" | while read -r q; do
            echo "Q $f $q"
        done
    done | awk -v rooms="$ROOMS" '
    BEGIN { n = split(rooms, r, " "); for (k = 1; k <= n; k++) rank[r[k]] = k }
    $1 == "F" { files[$2] = 1; next }
    $1 == "I" { inc[$2] = inc[$2] " " $3; next }
    $1 == "Q" { print "no Qt header may enter the core: " $2 " includes " $3; bad = 1; next }
    function room(p) { n = index(p, "/"); return n ? substr(p, 1, n - 1) : p }
    function allowed(from, to) { return (to in rank) && rank[to] <= rank[from] }
    END {
        for (f in files) {
            # Breadth-first walk of what f reaches, with the path that got there.
            delete seen; delete via
            q[0] = f; head = 0; tail = 1; seen[f] = 1
            while (head < tail) {
                cur = q[head++]
                m = split(inc[cur], parts, " ")
                for (k = 1; k <= m; k++) {
                    to = parts[k]
                    if (to in seen) continue
                    seen[to] = 1; via[to] = cur; q[tail++] = to
                    if (!allowed(room(f), room(to))) {
                        path = to; p = cur
                        while (p != f) { path = p " -> " path; p = via[p] }
                        print room(f) "/ must not reach " room(to) "/: " f " -> " path
                        bad = 1
                    }
                }
            }
            delete q
        }
        exit bad
    }'
