/*
 * Turns the pupils' follow-up records into text: a table for a spreadsheet or for printing, a
 * detailed account of one pupil's mistakes, and the measures of a bar chart. Both tables take
 * their headings from colonnesSuivi and their cells from cellulesSuivi, and differ only in how
 * they escape and join them. The two lists match by position alone, so a column added to one must
 * be added to the other at the same place.
 */
#include "ExportClasse.h"

#include "EnFrancais.h"
#include "FichierTexte.h"

#include <algorithm>

const QStringList& colonnesSuivi() {
    static const QStringList colonnes{QStringLiteral("Nom"),
                                      QStringLiteral("Niveau"),
                                      QStringLiteral("Parties"),
                                      QStringLiteral("Derniers points"),
                                      QStringLiteral("Meilleurs points"),
                                      QStringLiteral("Paramètres individuels"),
                                      QStringLiteral("Lire à voix haute"),
                                      QStringLiteral("Entraînement ciblé"),
                                      QStringLiteral("Cases fausses (%)"),
                                      QStringLiteral("Erreur marquante"),
                                      QStringLiteral("Besoin d'aide")};
    return colonnes;
}

// Makes one field of the file: =1+1 becomes "'=1+1" with its quotes, a;b becomes "a;b", and plain
// text such as Léa comes back unchanged.
QString celluleCsv(const QString& texte) {
    QString cellule = texte;
    // A leading =, +, - or @ (or a tab or CR) would make a spreadsheet compute the cell.
    if (!cellule.isEmpty() && QStringLiteral("=+-@\t\r").contains(cellule[0]))
        cellule.prepend(u'\'');
    // A cell that differs from the text has just received the apostrophe, and is quoted for that
    // reason alone.
    const bool guillemets = cellule != texte || cellule.contains(u';') || cellule.contains(u'"') ||
                            cellule.contains(u'\n') || cellule.contains(u'\r');
    if (!guillemets)
        return cellule;
    // Inner quotes are doubled before the outer pair is added; the other way round, the outer pair
    // would be doubled too.
    cellule.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cellule + u'"';
}

namespace {

QString nombreOuVide(std::optional<int> n) {
    return n ? QString::number(*n) : QString();
}

QString ouiNon(bool choix) {
    return choix ? oui : non;
}

} // namespace

// Every path gives eleven cells: the name, four about the games, then six that are filled even
// when the pupil's file cannot be read. The three empty strings of the unreadable case keep those
// six under their own headings.
QStringList cellulesSuivi(const SuiviEleve& e) {
    QStringList cellules{e.nom};
    if (e.lisible())
        cellules << QString::number(e.niveau) << QString::number(e.parties.size())
                 << nombreOuVide(e.derniersPoints()) << nombreOuVide(e.meilleursPoints());
    else
        cellules << QStringLiteral("Fichier illisible") << QString() << QString() << QString();
    cellules << e.parametres << ouiNon(e.lectureAVoixHaute) << entrainementEnClair(e)
             << nombreOuVide(pourcentFaux(e)) << e.erreurMarquante << e.aide;
    return cellules;
}

QByteArray exporterCsv(const QVector<SuiviEleve>& classe) {
    QStringList lignes{colonnesSuivi().join(u';')};
    for (const SuiviEleve& e : classe) {
        QStringList cellules;
        for (const QString& texte : cellulesSuivi(e))
            cellules << celluleCsv(texte);
        lignes << cellules.join(u';');
    }
    // The first three bytes are the mark that lets a spreadsheet recognise UTF-8; without it,
    // accented letters may be misread.
    return QByteArray("\xEF\xBB\xBF") + assemblerLignes(lignes);
}

QString tableauHtml(const QVector<SuiviEleve>& classe) {
    QString html = QStringLiteral(
        "<h2>Suivi de la classe</h2><table border='1' cellspacing='0' cellpadding='4'><tr>");
    for (const QString& colonne : colonnesSuivi())
        html += "<th>" + colonne.toHtmlEscaped() + "</th>";
    html += "</tr>";
    for (const SuiviEleve& e : classe) {
        html += "<tr>";
        // Escaped because names and other texts may hold characters such as < or &, which would
        // otherwise be taken as markup.
        for (const QString& texte : cellulesSuivi(e))
            html += "<td>" + texte.toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    return html + "</table>";
}

std::optional<int> pourcentFaux(const SuiviEleve& e) {
    return e.erreurs.pourcentFaux();
}

namespace {

// Builds the account from the general to the particular: the totals, then the kinds of mistake by
// month, then the examples by kind. It stops early when there is nothing further to tell.
QString detailDesErreursLues(const BilanErreurs& b) {
    if (b.rangees == 0)
        return QStringLiteral("Aucune rangée vérifiée n'est encore notée dans le journal.");
    QStringList lignes{
        QStringLiteral("%1 ; %2 sur %3 à remplir (comptées à la première vérification).")
            .arg(compte(b.rangees, QStringLiteral("rangée vérifiée"),
                        QStringLiteral("rangées vérifiées")),
                 compte(b.casesFausses, QStringLiteral("case fausse"),
                        QStringLiteral("cases fausses")))
            .arg(b.casesARemplir)};
    // Without a wrong box, the totals are the whole account and the headings below would stand
    // over nothing.
    if (b.casesFausses == 0)
        return lignes.first();
    lignes << QString() << QStringLiteral("Au fil des mois :");
    for (auto mois = b.parMois.cbegin(); mois != b.parMois.cend(); ++mois) {
        QStringList genres;
        // The index serves both as the place in the month's counts and as the GenreErreur value,
        // so the kinds must be numbered from 0 without gaps. Kinds with no mistake that month are
        // left out.
        for (int i = 0; i < nombreDeGenres; ++i)
            if (mois.value()[i] > 0)
                genres << genreCompte(static_cast<GenreErreur>(i), mois.value()[i]);
        lignes << QStringLiteral("  %1 : %2")
                      .arg(moisEnClair(mois.key()), genres.join(QStringLiteral(", ")));
    }
    lignes << QString() << QStringLiteral("Exemples :");
    for (int i = 0; i < nombreDeGenres; ++i) {
        if (b.parGenre[i] == 0)
            continue;
        const auto genre = static_cast<GenreErreur>(i);
        const QString contexte = contexteDuGenre(b, genre);
        // The brackets come with the context, so a kind without one does not end in an empty pair.
        lignes << QStringLiteral("  %1%2").arg(
            genreCompte(genre, b.parGenre[i]),
            contexte.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(contexte));
        for (const auto& exemple : b.exemples[i])
            lignes << QStringLiteral("    ") + exemple.texte();
    }
    return lignes.join(u'\n');
}

} // namespace

QString detailDesErreurs(const SuiviEleve& e) {
    // One unreadable line and several have separate sentences because the French verbs and
    // pronouns agree in number; with none, the account starts directly with the figures.
    const BilanErreurs& b = e.erreurs;
    // Said first: the figures leave these lines out.
    if (b.lignesIllisibles == 1)
        return QStringLiteral("1 ligne du journal ne peut pas être lue : elle n'est pas "
                              "comptée.\n") +
               detailDesErreursLues(b);
    if (b.lignesIllisibles > 1)
        return QStringLiteral("%1 lignes du journal ne peuvent pas être lues : elles ne sont pas "
                              "comptées.\n")
                   .arg(b.lignesIllisibles) +
               detailDesErreursLues(b);
    return detailDesErreursLues(b);
}

int echelleDesPoints(const QVector<ResultatPartie>& parties) {
    // The floor keeps low scores looking low: games of 3 and 7 points are drawn on a scale of 10,
    // while a game of 14 raises the scale to 14. With no games the scale is still 10, so
    // hauteurDeBarre has a usable divisor.
    int plusHaut = 10;
    for (const ResultatPartie& r : parties)
        plusHaut = std::max(plusHaut, r.points);
    return plusHaut;
}

int hauteurDeBarre(int points, int echelle, int hauteur) {
    // Multiplied before dividing, as points / echelle in whole numbers would give 0 for nearly
    // every bar, and in long long so that the product does not overflow an int. The result is cut
    // down to a whole number: 5 points on a scale of 12 in a height of 100 give 41. A scale of
    // zero or less gives no bar.
    return echelle > 0 ? static_cast<int>(static_cast<long long>(points) * hauteur / echelle) : 0;
}
