#!/bin/bash
# The game as a screen reader meets it on the desktop's accessibility bus:
# starts a private bus and the game under Xvfb, opens the French table with
# a new deal, and prints the role and name of every accessible object.
# usage: dbus-run-session -- tools/arbre_accessible.sh BUILD-FOLDER
# (needs Xvfb, xdotool, at-spi2-core and gdbus)
set -u
build=$1
t=$(mktemp -d) && chmod 700 "$t"
Xvfb :58 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
trap 'kill $jeu $bus $xvfb 2>/dev/null; rm -rf "$t"' EXIT
export DISPLAY=:58
sleep 1
a11y=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
    sed "s/^('\(.*\)',)$/\1/")
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_HOME=$t XDG_RUNTIME_DIR=$t "$build/quarvel" >/dev/null 2>&1 & jeu=$!
sleep 2
xdotool mousemove 393 480 click 1; sleep 1     # Version française
xdotool mousemove 500 237 click 1; sleep 1     # the start button: a deal
appel() { gdbus call --address "$a11y" --dest "$appli" --object-path "$1" --method "${@:2}" 2>/dev/null; }
appli=$(gdbus call --address "$a11y" --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/accessible/root \
    --method org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tail -1 | tr -d "'")
parcourir() {
    echo "$2 $(appel "$1" org.a11y.atspi.Accessible.GetRoleName) $(appel "$1" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name)"
    [ "$2" -ge 6 ] && return
    for e in $(appel "$1" org.a11y.atspi.Accessible.GetChildren | grep -o "'/org/a11y/atspi/accessible/[0-9a-z]*'" | tr -d "'"); do
        parcourir "$e" $(($2 + 1))
    done
}
parcourir /org/a11y/atspi/accessible/root 0
