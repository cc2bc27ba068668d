#include "qt/traductions.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quarvel::qt {

bool SuivreLangue(TLangue langue) {
    // One translator for the run, installed while French is chosen.
    static QTranslator francais;
    static bool installe = false;
    if (langue == TLangue::Francais && !installe) {
        // "qt_fr" gathers the catalogues of every Qt module (Debian package
        // qt6-translations-l10n).
        if (francais.isEmpty() && !francais.load("qt_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        installe = QCoreApplication::installTranslator(&francais);
    } else if (langue != TLangue::Francais && installe) {
        QCoreApplication::removeTranslator(&francais);
        installe = false;
    }
    return installe;
}

}  // namespace quarvel::qt
