// The journal of the deal in progress: what the deal started from (the
// random source, the pack, the first bidder, the settings, the clock
// readings of its dealing) and every input since, in order, with a digest
// of the deal after the last one. Replayed at the next start, it puts the
// table back exactly where the user left it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/cartes.h"
#include "partie/pilote.h"
#include "ui/options.h"

namespace quarvel {

struct TJeu;

inline const std::string fichierJournal = "donne-en-cours.txt";
inline constexpr int VERSION_JOURNAL = 3;

// What a new deal is made from, taken before the input that dealt it.
struct TDepartDonne {
    std::uint32_t graine = 0;
    std::array<std::int32_t, NB_CARTES + 1> paquet{}, ordreSauve{};
    bool paquetPret = false;
    TPosition premierAParler = 3;
    std::int32_t nbDonnesPasse = 0;
    TPosition echangeDonne = 0;
    bool rejouee = false;  // the same deal again
    TOptions options;      // the stored values; names and running scores are not kept
};

struct TJournalDonne {
    TDepartDonne depart;
    std::vector<std::int64_t> lectures;  // the clock readings of its dealing, in order
    std::vector<TEntree> entrees;
    // A move was taken back: the inputs after it are gone, and the deal
    // does not count.
    bool coupRepris = false;
    std::uint64_t empreinte = 0;  // EmpreinteDonne after the last input
    // The version it was written in; EcrireJournal writes the last. From
    // the third on, each advice shown is an entry, where it came; before,
    // the advice is replayed as come at once, where it was asked for.
    int version = VERSION_JOURNAL;
};

TDepartDonne PrendreDepart(const TJeu& jeu);
// Puts the random source, the pack and the first bidder back; the settings
// are the caller's.
void RemettreDepart(TJeu& jeu, const TDepartDonne& d);
// The stored settings of `depart` over `o`, but for the running scores.
void RemettreOptions(TOptions& o, const TOptions& depart);

// Everything of the deal that the inputs decide: hands, bids, tricks,
// tallies, the sequencer's flags, the random source and the running timers;
// as the journal of `version` wrote it (the first, before a move could be
// taken back, left that flag out).
std::uint64_t EmpreinteDonne(const TJeu& jeu, int version = VERSION_JOURNAL);

// The file's text, in lines, added to as the deal goes:
//   QUARVEL 99 donne 3
//   graine G / pret 0|1 / paquet 78 numbers / ordre 78 numbers / premier S /
//   passes N / echange S / rejouee 0|1 / option NAME VALUE (each stored
//   number but the running scores, in the store's order) /
//   horloge N and the N clock readings of the dealing /
//   repris 1 (only when a move was taken back)
//   somme S0                         the check sum of every line above
// then one block per write, in order:
//   entree KIND WINDOW NAME CODE     per input (KIND: clic enfoncer double
//                                    menu fond caractere touche tick
//                                    reflexion conseil; NAME "-" when none)
//   empreinte D                      EmpreinteDonne after the block's inputs
//   somme Sk                         the sum of the block, chained from S(k-1)
// Numbers in decimal, D and the sums in hexadecimal. EcrireJournal gives
// the whole text, every entry in one block, and the last sum in `somme`;
// BlocJournal the block of entrees[depuis..], chained from `somme`, which
// it moves on. LireJournal is false for anything damaged or foreign; only a
// last block cut short (being added when the game stopped) is left out. It
// reads the two versions before too: "donne 2", the same without conseil
// entries, and "donne 1", one signed text.
std::string EcrireJournal(const TJournalDonne& j, std::uint64_t* somme = nullptr);
std::string BlocJournal(const std::vector<TEntree>& entrees, std::size_t depuis, std::uint64_t empreinte,
                        std::uint64_t& somme);
bool LireJournal(const std::string& texte, TJournalDonne& j);

}  // namespace quarvel
