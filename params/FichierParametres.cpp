/*
 * Reads a parameter record of one entry per line, writes it back, and prepares the copies shown or
 * saved when a teacher changes it. The raw lines travel beside the decoded entries from
 * lireParametresDe to contenuParametres, so that an untouched line keeps its exact bytes. Entries
 * stay text throughout; entreesIllisibles finds those that are no number, for both the repair and
 * the message.
 */
#include "FichierParametres.h"

#include "Conversion.h"
#include "Erreurs.h"
#include "FichierTexte.h"

#include <QStringList>
#include <algorithm>

Parametres parametresAuDemarrage() {
    return {non, "1", sensCroissant, "1", "5", "60", "0", "99", oui};
}

Parametres parametresParDefaut() {
    Parametres p = parametresAuDemarrage();
    // The one difference from the start-up record: with 5 boxes, 40 % empty shows 3 numbers where
    // 60 % shows 2.
    p[Entree::pourcentVides] = QStringLiteral("40");
    return p;
}

ParametresLus lireFichierParametres(const QString& chemin) {
    return lireParametresDe(lireFichier(chemin));
}

ParametresLus lireParametresDe(const QByteArray& octets) {
    const LignesBrutes lignes(octets);
    ParametresLus lu;
    // Entries count from 1 and lines from 0. A short file leaves the remaining entries empty and
    // adds no raw line for them; lines past the last entry are ignored.
    for (qsizetype i = 1; i <= qsizetype(Parametres::taille()); ++i) {
        lu.parametres[i] = i <= lignes.taille() ? lignes.texte(i - 1) : QString();
        if (i <= lignes.taille())
            lu.lignes << lignes.ligne(i - 1).toByteArray();
    }
    return lu;
}

Parametres lireParametres(const QString& chemin) {
    return lireFichierParametres(chemin).parametres;
}

QByteArray contenuParametres(const Parametres& p, const QList<QByteArray>& lues) {
    QByteArray octets;
    for (std::size_t i = 1; i <= Parametres::taille(); ++i) {
        const qsizetype k = qsizetype(i) - 1;
        // Bytes that are not valid UTF-8 would not survive decoding and encoding again, so the
        // line read is reused while it still decodes to the entry. Entries without a raw line are
        // encoded afresh.
        const bool inchangee = k < lues.size() && QString::fromUtf8(lues[k]) == p[i];
        octets += inchangee ? lues[k] : p[i].toUtf8();
        octets += "\r\n";
    }
    return octets;
}

Parametres parametresEnVigueur(const Parametres& actuel, const Parametres& panneau) {
    Parametres p = actuel;
    p[Entree::enVigueur] = oui;
    // Only the entries from sens to operateur come from the panel; those outside that range keep
    // their current values, apart from the flag set above.
    for (std::size_t i = Entree::sens; i <= Entree::operateur; ++i)
        p[i] = panneau[i];
    return p;
}

Parametres parametresHorsVigueur(const Parametres& actuel) {
    Parametres p = actuel;
    p[Entree::enVigueur] = non;
    return p;
}

QList<std::size_t> entreesIllisibles(const Parametres& p) {
    QList<std::size_t> illisibles;
    for (std::size_t i = Entree::ecart; i <= Entree::borneHaute; ++i) {
        try {
            // Called only for its exception. This tests that the text is a number, not that the
            // number suits a row.
            enEntier(p[i]);
        } catch (const ErreurConversion&) {
            illisibles.append(i);
        }
    }
    return illisibles;
}

Parametres parametresReparables(const Parametres& p) {
    Parametres montres = p;
    const Parametres defaut = parametresParDefaut();
    // Only unreadable entries are replaced, in a copy; readable ones stay even if out of range.
    for (std::size_t i : entreesIllisibles(p))
        montres[i] = defaut[i];
    return montres;
}

namespace {

QString nomDeLEntree(std::size_t entree) {
    switch (entree) {
    case Entree::ecart:
        return QStringLiteral("l'écart entre les nombres");
    case Entree::nbCases:
        return QStringLiteral("le nombre de cases");
    case Entree::pourcentVides:
        return QStringLiteral("le pourcentage de cases vides");
    case Entree::borneBasse:
        return QStringLiteral("le premier nombre");
    case Entree::borneHaute:
        return QStringLiteral("le dernier nombre");
    default:
        return QStringLiteral("une valeur");
    }
}

} // namespace

QString messageEntreesIllisibles(const QString& eleve, const Parametres& p) {
    const QList<std::size_t> illisibles = entreesIllisibles(p);
    if (illisibles.isEmpty())
        return {};
    QStringList lignes;
    // The index is made text so that one arg call takes all three strings and fills them in a
    // single pass: a "%2" typed in an entry is not taken for a placeholder.
    for (std::size_t i : illisibles)
        lignes << QStringLiteral("la ligne %1 (%2) : « %3 »")
                      .arg(QString::number(i), nomDeLEntree(i), extrait(p[i]));
    const bool une = illisibles.size() == 1;
    return QStringLiteral("Dans les paramètres de « %1 », %2 pas un nombre : %3.\nLe panneau "
                          "montre la valeur par défaut à %4 place et les autres lignes telles "
                          "qu'elles sont. %5, puis « Différencier avec ces paramètres » "
                          "enregistre des paramètres complets ; jusque-là, le jeu ne change pas.")
        .arg(extrait(eleve),
             une ? QStringLiteral("cette ligne n'est") : QStringLiteral("ces lignes ne sont"),
             lignes.join(QStringLiteral(", ")), une ? QStringLiteral("sa") : QStringLiteral("leur"),
             une ? QStringLiteral("Corrigez-la") : QStringLiteral("Corrigez-les"));
}
