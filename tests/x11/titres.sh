#!/bin/sh
# The game under a real X server: every window it shows bears its title in
# both title properties, the ICCCM one (WM_NAME) and the newer one
# (_NET_WM_NAME), the start-up window and the main window alike.
# Skipped (77) where Xvfb, xdotool or xprop is missing.
# usage: titres.sh QUARVEL
set -u
jeu=$1
for outil in Xvfb xdotool xprop; do
    command -v $outil >/dev/null 2>&1 || { echo "SKIP: no $outil"; exit 77; }
done
t=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$t/ecran" >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$t"' EXIT
i=0
while [ ! -s "$t/ecran" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
DISPLAY=:$(cat "$t/ecran")
export DISPLAY
QT_QPA_PLATFORM=xcb HOME=$t XDG_CONFIG_HOME=$t/.config DBUS_SESSION_BUS_ADDRESS=disabled: "$jeu" >"$t/sortie" 2>&1 &
app=$!
echecs=0

# verifier STAGE COUNT: the COUNT windows shown bear a title in both properties.
verifier() {
    i=0
    while [ $i -lt 100 ]; do
        fenetres=$(xdotool search --onlyvisible --classname quarvel 2>/dev/null)
        [ "$(echo "$fenetres" | grep -c .)" -ge "$2" ] && break
        sleep 0.1; i=$((i + 1))
    done
    [ -n "$fenetres" ] || { echo "FAIL $1: no window shown"; echecs=$((echecs + 1)); return; }
    for w in $fenetres; do
        ancien=$(xprop -id "$w" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = //p')
        nouveau=$(xprop -id "$w" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = //p')
        if [ -z "$ancien" ] || [ "$ancien" = '""' ] || [ "$ancien" != "$nouveau" ]; then
            echo "FAIL $1: window $w has WM_NAME [$ancien], _NET_WM_NAME [$nouveau]"
            echecs=$((echecs + 1))
        fi
    done
}

verifier "start-up window" 1
# The French button of the start-up window, centred on the screen.
xdotool mousemove 393 480 click 1
i=0
while [ $i -lt 100 ] && ! xdotool search --onlyvisible --name '^QUARVEL 99$' >/dev/null 2>&1; do sleep 0.1; i=$((i + 1)); done
sleep 0.5
verifier "main window" 1
[ $echecs -eq 0 ] && echo "OK: titles in WM_NAME and _NET_WM_NAME"
exit $echecs
