/*
 * Paints the gauge in layers on a fresh pixmap, each over the last: framed background, time bar,
 * then the score if there is one.
 */
#include "Jauge.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// A rectangle filled with the brush and outlined with the pen, its right and bottom edges
// excluded; the pen's width lies inside the rectangle.
void rectangle(QPainter& p, QRect r, const QColor& crayon, int epaisseur, const QColor& fond) {
    // A bar too short to show ends here: with p = 0 its right edge lies left of its start.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    p.fillRect(r, fond);
    p.setPen(QPen(crayon, epaisseur, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // A pen straddles its path, so moving the path in by half the width keeps the whole stroke
    // inside.
    const qreal moitie = epaisseur / 2.0;
    p.drawRect(QRectF(r).adjusted(moitie, moitie, -moitie, -moitie));
}

} // namespace

QPixmap dessinerJauge(QSize taille, qreal ratioPixels, TColor fond, int p,
                      std::optional<int> score) {
    QPixmap image(taille * ratioPixels);
    image.setDevicePixelRatio(ratioPixels);
    const int w = taille.width();
    const int h = taille.height();
    QPainter peintre(&image);
    rectangle(peintre, QRect(0, 0, w, h), depuisTColor(0xFFFF00), 3, depuisTColor(fond));
    // Integer division rounds down. For w = 200 and p = 50 this gives 100, and the bar covers
    // columns 2 to 99, since QRect includes both corners.
    const int droite = p * w / 100;
    rectangle(peintre, QRect(QPoint(2, 2), QPoint(droite - 1, h - 3)), depuisTColor(0x008000), 1,
              depuisTColor(0x00FF00));
    if (score) {
        QFont police(QStringLiteral("Times"));
        police.setPointSize(48);
        police.setBold(true);
        peintre.setFont(police);
        peintre.setPen(depuisTColor(0x000000));
        const QString texte = QString::number(*score);
        const QFontMetrics mesure(police, &image);
        const int lt = mesure.horizontalAdvance(texte);
        const int ht = mesure.height();
        // drawText expects the baseline, hence the ascent added to the centred top.
        peintre.drawText(QPoint((w - lt) / 2, (h - ht) / 2 + mesure.ascent()), texte);
    }
    return image;
}
