// quarvel-icones SVG DOSSIER NOM SIZE...: renders the program's icon as
// DOSSIER/SIZExSIZE/apps/NOM.png for each size, for the desktop's icon theme.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Each size is rendered from the SVG on its own, so no icon is a rescaled copy of another. Sizes
// are handled in order, and a failure stops the run but leaves the files already written.
int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fputs("usage: quarvel-icones SVG DOSSIER NOM SIZE...\n", stderr);
        return 2;
    }
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "quarvel-icones: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    const QString nom = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so one test refuses both "abc" and "-16".
        const int taille = QString(argv[i]).toInt();
        if (taille <= 0) {
            std::fprintf(stderr, "quarvel-icones: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show through wherever the drawing is
        // transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, taille, taille));
        p.end();
        // %2 is replaced in both places: size 48 gives DOSSIER/48x48/apps.
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(dossier).arg(taille);
        if (!QDir().mkpath(apps) || !image.save(apps + "/" + nom + ".png")) {
            std::fprintf(stderr, "quarvel-icones: cannot write %s\n", qPrintable(apps));
            return 1;
        }
    }
    return 0;
}
