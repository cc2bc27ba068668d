// One save of the settings to the INI file: a normal store, one that carries
// a 900 KB value it does not know, and one with 30,000 keys it does not know
// (both kept as they are at every save, and just under the 1 MB beyond
// which a store is damaged).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "partie/fenetres/textes_partie.h"
#include "partie/jeu.h"
#include "partie/memoire/reglages_partie.h"
#include "qt/magasin_qt.h"
#include "ui/reglages.h"

namespace {

using namespace quarvel;

struct Banc {
    // `enPlus` > 0: bytes of one unknown value; < 0: that many unknown keys.
    explicit Banc(qsizetype enPlus)
        : fichier(dossier.filePath("QUARVEL 99.ini")), magasin(fichier), jeu(horloge, plateforme, magasin) {
        QFile f(fichier);
        if (enPlus != 0 && f.open(QIODevice::WriteOnly)) {
            QByteArray contenu = "[General]\n";
            if (enPlus > 0) contenu += "notes=@ByteArray(" + QByteArray(enPlus, 'a') + ")\n";
            for (qsizetype k = 0; k < -enPlus; ++k) contenu += "inconnue" + QByteArray::number(k) + "=@ByteArray(x)\n";
            f.write(contenu);
            f.close();
        }
        ChargerOptions(jeu);
    }
    QTemporaryDir dossier;
    QString fichier;
    HorlogePasAPas horloge{0};
    PlateformeMuette plateforme;
    qt::MagasinQt magasin;
    TJeu jeu;
};

void BM_Sauvegarde(benchmark::State& state) {
    Banc banc(state.range(0));
    std::int32_t score = 0;
    for (auto _ : state) {
        // A changed value each time, as after a scored deal.
        banc.jeu.options.scoresTotaux[1] = ++score % 1000;
        SauverOptions(banc.jeu);
    }
    state.counters["octets"] = static_cast<double>(QFile(banc.fichier).size());
}
BENCHMARK(BM_Sauvegarde)->Arg(0)->Arg(900 << 10)->Arg(-30'000)->Unit(benchmark::kMillisecond);

// The first read of a run, which parses the whole file.
void BM_Chargement(benchmark::State& state) {
    Banc banc(state.range(0));
    for (auto _ : state) {
        qt::MagasinQt magasin(banc.fichier);
        TJeu jeu(banc.horloge, banc.plateforme, magasin);
        ChargerOptions(jeu);
        benchmark::DoNotOptimize(jeu.options.niveau);
    }
}
BENCHMARK(BM_Chargement)->Arg(0)->Arg(900 << 10)->Arg(-30'000)->Unit(benchmark::kMillisecond);

}  // namespace
