/*
 * Builds a progress table of a class from the pupils' files and renders it as CSV or HTML.
 * suivreClasse calls suivreEleve for each listed name, which reads the level, the history and the
 * parameter file, and lireLigneResultat turns each recognised history line into a game with
 * points. A pupil whose file cannot be read keeps a row carrying the error, so one bad file does
 * not stop the others. The two renderers work only from the records already built and must keep
 * the same six columns in the same order.
 */
#include "SuiviClasse.h"

#include "Conversion.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// "Niveau 3 : 7 point(s)."
const QRegularExpression ligneCourte(QStringLiteral(R"(^Niveau (-?\d+) : (\d+) point\(s\)\.$)"));
// "<date> -> [Niveau 3 -> ] Suites croissantes -> (+2)  de 0 à 99 : 7 point(s)."
const QRegularExpression ligneDetaillee(QStringLiteral(
    R"(^.+? -> (?:Niveau (-?\d+) -> )? Suites (?:croissantes|décroissantes) -> \((?:\+|- )-?\d+\)  de .* à .* : (\d+) point\(s\)\.$)"));

// The patterns put no limit on the number of digits, so a match does not prove that the number
// converts; the exception becomes an empty value here.
std::optional<int> entier(const QString& texte) {
    try {
        return enEntier(texte);
    } catch (const ErreurConversion&) {
        return std::nullopt;
    }
}

} // namespace

// "Niveau 3 : 7 point(s)." gives 7 points and level 3; a line of neither form gives nothing.
std::optional<ResultatPartie> lireLigneResultat(const QString& ligne) {
    if (const auto m = ligneCourte.match(ligne); m.hasMatch()) {
        const auto niveau = entier(m.captured(1));
        const auto points = entier(m.captured(2));
        if (niveau && points)
            return ResultatPartie{*points, niveau};
        return std::nullopt;
    }
    if (const auto m = ligneDetaillee.match(ligne); m.hasMatch()) {
        const auto points = entier(m.captured(2));
        if (!points)
            return std::nullopt;
        ResultatPartie r{*points, std::nullopt};
        // The level is optional in this form: when it is absent or does not convert, the game
        // still counts with its points, whereas the short form needs both numbers.
        if (m.hasCaptured(1))
            r.niveau = entier(m.captured(1));
        return r;
    }
    return std::nullopt;
}

// Games stay in history order, so the last one comes from the lowest result line in the file.
std::optional<int> SuiviEleve::derniersPoints() const {
    if (parties.isEmpty())
        return std::nullopt;
    return parties.constLast().points;
}

// The empty case must be handled first: max_element would return the end iterator, which cannot be
// dereferenced.
std::optional<int> SuiviEleve::meilleursPoints() const {
    if (parties.isEmpty())
        return std::nullopt;
    return std::max_element(parties.cbegin(), parties.cend(),
                            [](const auto& a, const auto& b) { return a.points < b.points; })
        ->points;
}

SuiviEleve suivreEleve(const QString& dossierEleves, const QString& dossierParam,
                       const QString& nom) {
    SuiviEleve suivi;
    suivi.nom = nom;
    try {
        // Thrown inside the try so that a missing file takes the same path as an unreadable one
        // and ends up in suivi.erreur.
        if (!estEleveInscrit(dossierEleves, nom))
            throw ErreurFichier(QStringLiteral("Fichier introuvable."));
        const ContenuEleve contenu = lireFichierEleve(dossierEleves + nom);
        suivi.niveau = contenu.niveau;
        suivi.historique = contenu.historique.textes();
        // Lines that are not results stay in historique but add no game, so parties can be shorter
        // than historique.
        for (const QString& ligne : suivi.historique)
            if (const auto r = lireLigneResultat(ligne))
                suivi.parties.append(*r);
    } catch (const Erreur& e) {
        suivi.erreur = e.texte();
    }
    // Looked up even when the pupil's own file failed: the two files are reported independently.
    const QString cheminParametres = dossierParam + nom + ".param";
    if (estFichierOrdinaire(cheminParametres)) {
        try {
            // The game counts the record as in force unless its first entry is "non".
            suivi.parametres = lireParametres(cheminParametres)[1] == "non" ? "non" : "oui";
        } catch (const Erreur&) {
            // Left empty, this is displayed as "aucun", like a pupil with no parameter file.
            suivi.parametres.clear();
        }
    }
    return suivi;
}

QVector<SuiviEleve> suivreClasse(const QString& dossierEleves, const QString& dossierParam) {
    QVector<SuiviEleve> classe;
    for (const QString& nom : listerEleves(dossierEleves))
        classe.append(suivreEleve(dossierEleves, dossierParam, nom));
    return classe;
}

QString celluleCsv(const QString& texte) {
    QString cellule = texte;
    // A leading =, +, - or @ (or a tab or CR) would make a spreadsheet compute the cell.
    if (!cellule.isEmpty() && QStringLiteral("=+-@\t\r").contains(cellule[0]))
        cellule.prepend(u'\'');
    // The first test is true when the apostrophe was added, so such a cell is quoted too: =1+2
    // comes out as "'=1+2".
    const bool guillemets = cellule != texte || cellule.contains(u';') || cellule.contains(u'"') ||
                            cellule.contains(u'\n') || cellule.contains(u'\r');
    if (!guillemets)
        return cellule;
    // Inner quotes are doubled before the outer pair is added, otherwise that pair would be
    // doubled as well: a"b gives "a""b".
    cellule.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cellule + u'"';
}

namespace {

// An empty cell keeps a pupil without games distinct from one who scored 0.
QString nombreOuVide(std::optional<int> n) {
    return n ? QString::number(*n) : QString();
}

QString parametresEnClair(const QString& p) {
    return p.isEmpty() ? QStringLiteral("aucun") : p;
}

} // namespace

QByteArray exporterCsv(const QVector<SuiviEleve>& classe) {
    QStringList lignes{QStringLiteral("Nom;Niveau;Parties;Derniers points;Meilleurs points;"
                                      "Paramètres individuels")};
    for (const SuiviEleve& e : classe) {
        QStringList cellules{celluleCsv(e.nom)};
        // Numbers bypass celluleCsv, so a negative level keeps its plain minus sign. The
        // unreadable row pads with three empty cells to stay aligned with the header.
        if (e.lisible())
            cellules << QString::number(e.niveau) << QString::number(e.parties.size())
                     << nombreOuVide(e.derniersPoints()) << nombreOuVide(e.meilleursPoints());
        else
            cellules << celluleCsv(QStringLiteral("Fichier illisible")) << ""
                     << ""
                     << "";
        cellules << celluleCsv(parametresEnClair(e.parametres));
        lignes << cellules.join(u';');
    }
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
    // encoding of accented letters.
    return QByteArray("\xEF\xBB\xBF") + assemblerLignes(lignes);
}

QString tableauHtml(const QVector<SuiviEleve>& classe) {
    QString html = QStringLiteral(
        "<h2>Suivi de la classe</h2><table border='1' cellspacing='0' cellpadding='4'>"
        "<tr><th>Nom</th><th>Niveau</th><th>Parties</th><th>Derniers points</th>"
        "<th>Meilleurs points</th><th>Paramètres individuels</th></tr>");
    for (const SuiviEleve& e : classe) {
        // Names come from outside the program, so they are escaped before entering the markup.
        html += "<tr><td>" + e.nom.toHtmlEscaped() + "</td>";
        if (e.lisible())
            html += "<td>" + QString::number(e.niveau) + "</td><td>" +
                    QString::number(e.parties.size()) + "</td><td>" +
                    nombreOuVide(e.derniersPoints()) + "</td><td>" +
                    nombreOuVide(e.meilleursPoints()) + "</td>";
        else
            html += QStringLiteral("<td colspan='4'>Fichier illisible</td>");
        // Inserted unescaped, which holds as long as suivreEleve stores only "oui", "non" or
        // nothing here.
        html += "<td>" + parametresEnClair(e.parametres) + "</td></tr>";
    }
    return html + "</table>";
}
