// Draws the program's vector pictures once, large, for a build that has no vector renderer
// (Windows: QtSvg is not among the Qt modules built for it). The program scales them down
// smoothly to the size and pixel ratio each place needs.
//   svg-en-png DOSSIER_DE_SORTIE IMAGE.svg...
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage : svg-en-png DOSSIER IMAGE.svg...\n");
        return 2;
    }
    constexpr int plusGrandCote = 512; // four times the largest place a picture takes
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        QSvgRenderer dessin(arguments[i]);
        if (!dessin.isValid())
            return 1;
        QSizeF taille = dessin.defaultSize();
        taille.scale(plusGrandCote, plusGrandCote, Qt::KeepAspectRatio);
        QImage image(taille.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter peintre(&image);
        dessin.render(&peintre, QRectF(QPointF(0, 0), taille));
        peintre.end();
        const QString sortie =
            arguments[1] + u'/' + QFileInfo(arguments[i]).completeBaseName() + ".png";
        if (!image.save(sortie))
            return 1;
    }
    return 0;
}
