// quarvel-sim: repeatable runs of the game's core from the command line,
// for measurements and for checking deals against the rules.
#include <cstdio>

#include "commun.h"

int main(int argc, char** argv) {
    using namespace quarvel::sim;
    TLigneCommande l;
    std::string erreur;
    if (!LireLigneCommande(argc, argv, l, erreur)) {
        std::fprintf(stderr, "quarvel-sim: %s\n%s", erreur.c_str(), Usage().c_str());
        return 2;
    }
    if (l.mode == "generer") return ModeGenerer(l);
    if (l.mode == "donnes") return ModeDonnes(l);
    if (l.mode == "tournoi") return ModeTournoi(l);
    return 2;
}
