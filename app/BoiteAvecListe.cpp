/*
 * Shows a message box whose list moves to the details when the text would be too tall.
 * texteAvecListe estimates the height and builds both texts; boiteAvecListe shows them in a modal
 * box and returns the button pressed.
 */
#include "BoiteAvecListe.h"

#include "Apparence.h"
#include "Francais.h"

namespace {

// About as many characters as a box's line holds, and as many lines as fit a screen of 768.
constexpr int caracteresParLigne = 60;
constexpr int lignesMax = 20;

int lignesDe(const QString& texte) {
    int lignes = 0;
    // One line per paragraph, plus one for each full 60 characters: 59 give 1, 60 give 2, 130 give
    // 3. An empty paragraph still counts as 1.
    for (const QString& paragraphe : texte.split(u'\n'))
        lignes += 1 + int(paragraphe.size()) / caracteresParLigne;
    return lignes;
}

QString joint(const QString& debut, const QString& milieu, const QString& fin) {
    QStringList parties;
    // Empty parts are dropped, so a missing opening or end adds no line break.
    for (const QString& partie : {debut, milieu, fin})
        if (!partie.isEmpty())
            parties << partie;
    return parties.join(u'\n');
}

} // namespace

TexteAvecListe texteAvecListe(const QString& debut, const QStringList& liste,
                              const QString& separateur, const QString& fin) {
    const QString entiere = liste.join(separateur);
    const QString texte = joint(debut, entiere, fin);
    if (lignesDe(texte) <= lignesMax)
        return {texte, {}};
    // The button is Qt's own: « Montrer les détails... » in French.
    const QString renvoi =
        QStringLiteral("(%1 en tout : la liste entière est sous « Montrer les détails... ».)")
            .arg(liste.size());
    // In the details the items stand one a line, whatever separator the text would have used.
    return {joint(debut, renvoi, fin), liste.join(u'\n')};
}

QMessageBox::StandardButton boiteAvecListe(QWidget* parent, QMessageBox::Icon icone,
                                           const QString& titre, const QString& debut,
                                           const QStringList& liste, const QString& separateur,
                                           const QString& fin,
                                           QMessageBox::StandardButtons boutons) {
    const TexteAvecListe texte = texteAvecListe(debut, liste, separateur, fin);
    QMessageBox boite(icone, titre, insecable(texte.texte), boutons, parent);
    boite.setTextFormat(Qt::PlainText);
    boite.setDetailedText(texte.details);
    // Comes after setDetailedText, which adds the details button: only buttons already there get
    // the style.
    cadreDeFocus(&boite);
    return QMessageBox::StandardButton(boite.exec());
}
