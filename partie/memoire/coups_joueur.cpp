#include "partie/memoire/coups_joueur.h"

#include "partie/jeu.h"
#include "partie/table/jeu_carte_partie.h"

namespace quarvel {

TEtatJoueur EtatJoueur(const TJeu& jeu) {
    const auto& d = jeu.donne;
    const TPosition h = d.positionHumain;
    TEtatJoueur e;
    // The user's bid is known before it is made (the advice's), so the bar
    // tells when the user bid.
    e.enchere = jeu.fenetre.BarreEnchere.visible;
    if (d.numeroPli >= 1)
        for (int k = 1; k <= NB_CARTES_MAIN; ++k) e.cartesJouees += d.mains[h][k].enMain ? 0 : 1;
    e.ecart = jeu.table.ecartEnCours;
    e.offrePoignee = jeu.contrat.propositionPoignee;
    e.attend = e.enchere || e.ecart || e.offrePoignee || HumainPeutJouer(jeu);
    return e;
}

void TCoupsJoueur::Commencer(const TEtatJoueur& e, std::size_t n) {
    points_.clear();
    debutAttente_ = e.attend ? n : kAucun;
}

void TCoupsJoueur::Suivre(const TEtatJoueur& avant, const TEtatJoueur& apres, std::size_t n, std::size_t largeur) {
    // 1. The wait may have begun between two inputs (a choice thought over
    //    away from the interface came back): it began before this one.
    if (avant.attend && debutAttente_ == kAucun) debutAttente_ = n;
    // 2. A bid, a card, the discard confirmed or the handful answered: the
    //    decision is taken back to where its wait began.
    const bool decision = (avant.enchere && !apres.enchere) || apres.cartesJouees > avant.cartesJouees ||
                          (avant.ecart && !apres.ecart) || (avant.offrePoignee && !apres.offrePoignee);
    if (decision) points_.push_back(debutAttente_ == kAucun ? n : debutAttente_);
    // 3. The next wait begins after this input, if the deal waits again.
    if (decision || !avant.attend) debutAttente_ = apres.attend ? n + largeur : kAucun;
    else if (!apres.attend) debutAttente_ = kAucun;
}

}  // namespace quarvel
