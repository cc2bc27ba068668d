#!/bin/sh
# The game installed into a temporary prefix: exactly the expected files in
# the usual layout, a valid desktop entry and metainfo, icons of the right
# sizes; the installed game starts, loads its settings and finds its help.
# usage: installation.sh BUILD-FOLDER CMAKE BINDIR
set -u
build=$1 cmake=$2 bindir=$3
t=$(mktemp -d)
jeu_pid=""
trap '[ -n "$jeu_pid" ] && kill "$jeu_pid" 2>/dev/null; rm -rf "$t"' EXIT
prefix=$t/prefix
id=fr.mervane.quarvel
echecs=0
echec() { echo "FAIL $*"; echecs=$((echecs + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >"$t/install.log" 2>&1 || { cat "$t/install.log"; exit 1; }

# 1. The layout, and nothing else.
tailles="16 22 24 32 48 64 128 256"
captures="table score statistiques"
{
    echo "$bindir/quarvel"
    echo "$bindir/quarvel-sim"
    echo "share/applications/$id.desktop"
    for n in $tailles; do echo "share/icons/hicolor/${n}x$n/apps/$id.png"; done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/quarvel/quarvelfr.html"
    echo "share/quarvel/quarvelus.html"
    for c in $captures; do echo "share/quarvel/screenshots/$c.png"; done
} | LC_ALL=C sort >"$t/attendus"
(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$t/installes"
diff -u "$t/attendus" "$t/installes" || echec "installed files differ from the layout"
for p in quarvel quarvel-sim; do [ -x "$prefix/$bindir/$p" ] || echec "$p is not executable"; done

# 2. Each PNG is a square picture of its size (width and height at bytes 16..23).
for n in $tailles; do
    png=$prefix/share/icons/hicolor/${n}x$n/apps/$id.png
    dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | tr -s ' \n' ' ')
    set -- $dims
    if [ $# -ne 8 ]; then echec "$png is not a PNG"; continue; fi
    l=$(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 ))
    h=$(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))
    [ "$l" -eq "$n" ] && [ "$h" -eq "$n" ] || echec "$png is $l x $h, not $n x $n"
done

# The screenshots: pictures of some size, each named by the metainfo.
for c in $captures; do
    png=$prefix/share/quarvel/screenshots/$c.png
    dims=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | tr -s ' \n' ' ')
    set -- $dims
    if [ $# -ne 8 ] || [ $(( ($3 << 8) | $4 )) -lt 600 ]; then echec "$png is not a screenshot"; fi
    grep -q "<image>https://.*/screenshots/$c.png</image>" "$prefix/share/metainfo/$id.metainfo.xml" ||
        echec "the metainfo does not name $c.png"
done

# 3. The desktop's own checks.
desktop-file-validate "$prefix/share/applications/$id.desktop" || echec "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$t/appstream.log" 2>&1 ||
    { cat "$t/appstream.log"; echec "appstreamcli validate"; }
grep -q "^Categories=.*Game;.*CardGame;" "$prefix/share/applications/$id.desktop" || echec "categories"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop" || echec "icon name"

# 4. The installed game finds the installed help, not the build folder's.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/$bindir/quarvel" --help >"$t/aide" 2>&1
for f in quarvelfr.html quarvelus.html; do
    grep -qxF "  $prefix/share/quarvel/$f" "$t/aide" || { cat "$t/aide"; echec "installed help $f not found"; }
done
# A game without its help says so.
mkdir "$t/seul" && cp "$prefix/$bindir/quarvel" "$t/seul/"
"$t/seul/quarvel" --help | grep -q "quarvelfr.html: not found" || echec "missing help not told"

# 5. The installed game starts offscreen with a fresh configuration folder,
#    writes its default settings and keeps running.
mkdir -p "$t/config" "$t/runtime" && chmod 700 "$t/runtime"
env XDG_CONFIG_HOME="$t/config" XDG_RUNTIME_DIR="$t/runtime" QT_QPA_PLATFORM=offscreen \
    "$prefix/$bindir/quarvel" >"$t/jeu.log" 2>&1 &
jeu_pid=$!
reglages="$t/config/Mervane/QUARVEL 99.ini"
i=0
while [ ! -s "$reglages" ] && [ $i -lt 200 ] && kill -0 "$jeu_pid" 2>/dev/null; do
    sleep 0.1
    i=$((i + 1))
done
sleep 1
if ! kill -0 "$jeu_pid" 2>/dev/null; then
    cat "$t/jeu.log"
    echec "the installed game stopped"
fi
grep -q "verif" "$reglages" 2>/dev/null || echec "no settings written in $reglages"
kill "$jeu_pid" 2>/dev/null
wait "$jeu_pid" 2>/dev/null
jeu_pid=""

[ "$echecs" -eq 0 ] && echo "installed and checked in $prefix"
[ "$echecs" -eq 0 ]
