#include "CadreDeFocus.h"

#include <QWidget>

void cadreDeFocus(QWidget* controle) {
    static const QString regles =
        QStringLiteral("QPushButton:focus { border: 4px solid #800000; border-radius: 6px; "
                       "background-color: #FFF4D6; }"
                       "QCheckBox:focus { border: 3px solid #800000; border-radius: 6px; }"
                       "QCheckBox::indicator { width: 20px; height: 20px; }");
    QString feuille = controle->styleSheet();
    // The control's own declarations (its font, its colours) become a rule of their own.
    if (!feuille.isEmpty() && !feuille.contains(u'{'))
        feuille = QStringLiteral("* { ") + feuille + QStringLiteral(" }");
    controle->setStyleSheet(feuille + regles);
}
