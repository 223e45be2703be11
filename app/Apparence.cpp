/*
 * Draws a thick focus frame on buttons and check boxes through a proxy style, and turns a
 * control's "apparence" property into a font and a palette. The style changes two drawing elements
 * and two metrics and leaves the rest to its base. cadreDeFocus hands one shared instance to the
 * controls that exist when it is called. appliquerApparence and feuilleDApparence read the same
 * property: the first sets font and colours, the second returns the same text for the controls
 * that need a style sheet too.
 */
#include "Apparence.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>

namespace {

const QColor rougeDuCadre(0x80, 0x00, 0x00);
const QColor fondDuBoutonChoisi(0xFF, 0xF4, 0xD6);
constexpr int epaisseurBouton = 4;
constexpr int epaisseurCase = 3;
constexpr int rayon = 6;
constexpr int tailleDeLaCase = 20;

// A rounded frame of this thickness along the edge of the rectangle, filled inside when asked.
void cadre(QPainter* peintre, const QRect& rectangle, int epaisseur,
           const std::optional<QColor>& fond) {
    peintre->save();
    peintre->setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the path moves in by half the thickness and the stroke
    // stays inside the rectangle: at 4, the path lies 2 in and the ink covers 0 to 4.
    const QRectF milieu = QRectF(rectangle).adjusted(epaisseur / 2.0, epaisseur / 2.0,
                                                     -epaisseur / 2.0, -epaisseur / 2.0);
    peintre->setPen(QPen(rougeDuCadre, epaisseur));
    peintre->setBrush(fond ? QBrush(*fond) : QBrush(Qt::NoBrush));
    // The radius loses the same half, so the outer edge keeps a radius of 6 at either thickness: 4
    // + 2 for a button, 4.5 + 1.5 for a box to tick.
    peintre->drawRoundedRect(milieu, rayon - epaisseur / 2.0, rayon - epaisseur / 2.0);
    peintre->restore();
}

} // namespace

StyleAuClavier::StyleAuClavier() : QProxyStyle() {}

void StyleAuClavier::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* peintre, const QWidget* controle) const {
    const bool choisi = option->state & State_HasFocus;
    if (element == CE_PushButtonBevel && choisi) {
        // Replaces the whole bevel, hence the return: the base style would paint over it. The
        // label is a separate element, drawn afterwards on this background.
        cadre(peintre, option->rect, epaisseurBouton, fondDuBoutonChoisi);
        return;
    }
    QProxyStyle::drawControl(element, option, peintre, controle);
    // Drawn after the box, and unfilled: a fill would hide the tick and the text.
    if (element == CE_CheckBox && choisi)
        cadre(peintre, option->rect, epaisseurCase, std::nullopt);
}

int StyleAuClavier::pixelMetric(PixelMetric mesure, const QStyleOption* option,
                                const QWidget* controle) const {
    if (mesure == PM_IndicatorWidth || mesure == PM_IndicatorHeight)
        return tailleDeLaCase;
    return QProxyStyle::pixelMetric(mesure, option, controle);
}

void cadreDeFocus(QWidget* fenetre) {
    // The window owns the style; a control outliving it falls back to the application's.
    auto* style = new StyleAuClavier;
    // setStyle() takes no ownership, so the parent is what deletes the style.
    style->setParent(fenetre);
    for (QPushButton* bouton : fenetre->findChildren<QPushButton*>())
        bouton->setStyle(style);
    for (QCheckBox* choix : fenetre->findChildren<QCheckBox*>())
        choix->setStyle(style);
}

QString feuilleDApparence(const QWidget* controle) {
    const QString declarations = controle->property("apparence").toString();
    const bool avecFond = declarations.contains(QStringLiteral("background-color"));
    return avecFond && (qobject_cast<const QComboBox*>(controle) ||
                        qobject_cast<const QAbstractScrollArea*>(controle))
               ? declarations
               : QString();
}

void appliquerApparence(QWidget* controle) {
    const QString declarations = controle->property("apparence").toString();
    if (declarations.isEmpty())
        return;
    // Starts from the current font and palette: what is not declared stays as it is.
    QFont police = controle->font();
    QPalette palette = controle->palette();
    for (const QString& declaration : declarations.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype deuxPoints = declaration.indexOf(u':');
        const QString nom = declaration.left(deuxPoints).trimmed();
        const QString valeur = declaration.mid(deuxPoints + 1).trimmed();
        if (nom == QStringLiteral("font")) {
            // [bold] [italic] <size>px "<family>": read by hand, the start compiles no regular
            // expression.
            const qsizetype guillemet = valeur.indexOf(u'"');
            // Without a quoted family at its end, the whole font declaration is skipped, size and
            // weight included.
            if (guillemet < 0 || !valeur.endsWith(u'"'))
                continue;
            police.setFamily(valeur.sliced(guillemet + 1).chopped(1));
            const QStringList mots = valeur.first(guillemet).split(u' ', Qt::SkipEmptyParts);
            // Set both ways: a font declared without "bold" or "italic" loses them.
            police.setBold(mots.contains(QStringLiteral("bold")));
            police.setItalic(mots.contains(QStringLiteral("italic")));
            for (const QString& mot : mots)
                if (mot.endsWith(QStringLiteral("px")))
                    police.setPixelSize(mot.chopped(2).toInt());
        } else if (nom == QStringLiteral("color")) {
            // Labels, entry fields and buttons draw their text with different roles, so all three
            // get the colour.
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, QColor(valeur));
        } else if (nom == QStringLiteral("background-color")) {
            // Base is the background of entry fields and lists, not of labels or buttons.
            palette.setColor(QPalette::Base, QColor(valeur));
        }
    }
    controle->setFont(police);
    controle->setPalette(palette);
}
