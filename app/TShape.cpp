/*
 * Draws one of two outlines from a flag; changing it schedules a repaint.
 */
#include "TShape.h"

#include <QPainter>

TShape::TShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::setEllipse(bool oui) {
    ellipse_ = oui;
    update();
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing, ellipse_);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(Qt::white);
    // Inset by half the pen's width, so the stroke stays inside: width 10 gives 0.5 to 9.5, inked
    // 0 to 10.
    const QRectF cadre = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (ellipse_)
        peintre.drawEllipse(cadre);
    else
        peintre.drawRect(cadre);
}
