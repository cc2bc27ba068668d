#!/bin/sh
# The two programs' command lines: --help and --version print to standard
# output and exit 0 (the game's without any display); a bad argument prints
# the usage to standard error and exits 2.
# usage: options.sh QUARVEL QUARVEL-SIM VERSION
set -u
jeu=$1 sim=$2 version=$3
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
echecs=0

# cas NAME RC STDOUT-TEXT STDERR-TEXT COMMAND...: "-" for an empty output.
cas() {
    nom=$1 rc=$2 sortie=$3 erreur=$4
    shift 4
    "$@" >"$t/sortie" 2>"$t/erreur"
    obtenu=$?
    bon=1
    [ "$obtenu" -eq "$rc" ] || bon=0
    for flux in sortie erreur; do
        eval attendu=\$$flux
        if [ "$attendu" = "-" ]; then
            grep -q "usage" "$t/$flux" && bon=0
        else
            grep -qF -- "$attendu" "$t/$flux" || bon=0
        fi
    done
    if [ "$bon" -eq 0 ]; then
        echo "FAIL $nom: exit $obtenu (expected $rc)"
        echo "--- stdout"; cat "$t/sortie"; echo "--- stderr"; cat "$t/erreur"
        echecs=$((echecs + 1))
    else
        echo "ok   $nom"
    fi
}

sans_ecran="env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
cas "quarvel --help" 0 "usage: quarvel [--help]" - $sans_ecran "$jeu" --help
cas "quarvel --help names the help" 0 "quarvelus.html" - $sans_ecran "$jeu" --help
cas "quarvel --version" 0 "quarvel $version" - $sans_ecran "$jeu" --version
cas "quarvel --bogus" 2 - "usage: quarvel [--help]" env QT_QPA_PLATFORM=offscreen "$jeu" --bogus
cas "quarvel bogus" 2 - "unknown argument bogus" env QT_QPA_PLATFORM=offscreen "$jeu" bogus
cas "quarvel --help extra" 2 - "--help takes no other argument" $sans_ecran "$jeu" --help extra
cas "quarvel --version extra" 2 - "--version takes no other argument" $sans_ecran "$jeu" --version extra
cas "quarvel -h --version" 2 - "usage: quarvel [--help]" $sans_ecran "$jeu" -h --version
cas "quarvel, no such platform" 2 - "the window system could not be started" "$jeu" -platform nonexistent
cas "quarvel, no display" 2 - "usage: quarvel [--help]" $sans_ecran QT_QPA_PLATFORM=xcb "$jeu"
cas "quarvel-sim --help" 0 "usage: quarvel-sim --generer N" - "$sim" --help
cas "quarvel-sim --help lists the options" 0 "--au-moins-une-prise" - "$sim" --help
cas "quarvel-sim --version" 0 "quarvel-sim $version" - "$sim" --version
cas "quarvel-sim --bogus" 2 - "unknown argument --bogus" "$sim" --bogus
cas "quarvel-sim, no mode" 2 - "usage: quarvel-sim" "$sim"
cas "quarvel-sim, two modes" 2 - "two modes at once: --donnes and --generer" "$sim" --donnes 5 --generer 5
cas "quarvel-sim, foreign option" 2 - "--niveau does not apply to --generer" "$sim" --generer 5 --niveau 2
cas "quarvel-sim, bad value" 2 - "--force expects a number from 1 to 6" "$sim" --generer 5 --force 7
cas "quarvel-sim, a good line" 0 "resume: 3 donnes" - "$sim" --generer 3 --horloge 0
cas "quarvel-sim, an option twice" 2 - "--donnes given twice" "$sim" --donnes 5 --donnes 6
cas "quarvel-sim --help tells the budget" 0 "Expert's samples per choice (default 256)" - "$sim" --help

# A rate of a few deals a second keeps its decimals.
for format in "" --json; do
    "$sim" --donnes 2 --niveau 5 --budget 4 --horloge 0 $format >"$t/sortie" 2>&1
    if grep -Eq '(donnes par seconde: |"donnes_par_seconde": )[0-9]+\.[0-9]' "$t/sortie"; then
        echo "ok   quarvel-sim, deals per second with decimals $format"
    else
        echo "FAIL quarvel-sim, deals per second with decimals $format"; tail -3 "$t/sortie"
        echecs=$((echecs + 1))
    fi
done
[ "$echecs" -eq 0 ]
