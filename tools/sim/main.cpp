// quarvel-sim: repeatable runs of the game's core from the command line,
// for measurements and for checking deals against the rules.
#include <cstdio>

#include "commun.h"

#ifndef QUARVEL_VERSION
#define QUARVEL_VERSION "99"
#endif

int main(int argc, char** argv) {
    using namespace quarvel::sim;
    TLigneCommande l;
    std::string erreur;
    if (!LireLigneCommande(argc, argv, l, erreur)) {
        std::fprintf(stderr, "quarvel-sim: %s\n%s", erreur.c_str(), Usage().c_str());
        return 2;
    }
    switch (l.mode) {
        case ModeAide: std::fputs(Aide().c_str(), stdout); return 0;
        case ModeVersion: std::puts("quarvel-sim " QUARVEL_VERSION); return 0;
        case ModeGenerer: return LancerGenerer(l);
        case ModeDonnes: return LancerDonnes(l);
        case ModeTournoi: return LancerTournoi(l);
        case ModeAucun: break;
    }
    return 2;
}
