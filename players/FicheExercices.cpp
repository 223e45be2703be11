/*
 * Prepares printed exercise sheets: row settings come from a level or from a pupil's own files,
 * rows of numbers are drawn from them under the game's rules, and the finished sheets are painted
 * to a PDF with their answers at the end. Both public draws go through tirer, which differs
 * between them by the number of tries and the test a row must pass. Drawing rows and painting them
 * share no state: the Fiche values carry names, settings and rows from one to the other. Problems
 * with settings or files leave as exceptions.
 */
#include "FicheExercices.h"

#include "CheminsEleve.h"
#include "Conversion.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "Generateur.h"
#include "TableNiveaux.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The first arg call fills %1 and %2 together; each later one fills the lowest marker left, so the
// calls must keep the order of %3 to %5.
QString description(const QString& debut, const ReglagesRangee& r) {
    return QStringLiteral("%1 : suites %2, écart %3, nombres de %4 à %5")
        .arg(debut, r.typeSuite == Sens::croissant ? QStringLiteral("croissantes")
                                                   : QStringLiteral("décroissantes"))
        .arg(r.ecart)
        .arg(r.minimum)
        .arg(r.maximum);
}

} // namespace

// A level below 1 counts as 1, then niveauJoue picks the level whose settings are used; the sheet
// names that level, which may differ from the one asked for. The dereference relies on
// reglagesDuNiveau having settings for whatever niveauJoue returns.
ReglagesFiche reglagesDuNiveauPourFiche(int niveau) {
    const int joue = niveauJoue(std::max(niveau, 1));
    const ReglagesRangee r = reglagesRangeeDuNiveau(*reglagesDuNiveau(joue));
    const QString origine = QStringLiteral("Niveau %1").arg(joue);
    return {r, origine, description(origine, r)};
}

// Individual parameters win when their file is an ordinary file and its values are not those of
// the level table. In the other cases the level in the pupil's file decides, and the errors of
// reading either file pass through to the caller.
ReglagesFiche reglagesDeLEleve(const QString& dossierEleves, const QString& dossierParam,
                               const QString& nom) {
    const QString chemin = cheminParametres(dossierParam, nom);
    if (estFichierOrdinaire(chemin)) {
        const Parametres p = lireParametres(chemin);
        if (!surLaTableDesNiveaux(p)) {
            const ReglagesRangee r = reglagesRangeeDesParametres(p);
            const QString origine = QStringLiteral("Paramètres individuels");
            return {r, origine, description(origine, r)};
        }
    }
    return reglagesDuNiveauPourFiche(lireFichierEleve(cheminEleve(dossierEleves, nom)).niveau);
}

namespace {

// The rows, each the first of up to essais draws that the test accepts.
template <typename Test>
QVector<RangeeFiche> tirer(const ReglagesRangee& r, int nombre, Generateur& hasard, int essais,
                           Test accepte) {
    // Checked before the first draw, so that the functions below work on settings without a
    // defect; the defect's own text ends the message.
    if (const auto defaut = defautDesReglages(r))
        throw ErreurReglages(QStringLiteral("Impossible de préparer la fiche : ") + *defaut);
    QVector<RangeeFiche> rangees;
    TableauDepuis1<int, 4> historique{0, 0, 0, 0};
    const int visibles = nbVisiblesPour(r.pourcentVides, r.nbCases);
    for (int i = 0; i < nombre; ++i) {
        // Each draw follows the game's rules. The draws move on from one another (the game
        // tries 0 first, which would come back each time), and a row is kept only when it also
        // follows the rows already on the sheet; the first draw always does.
        TableauDepuis1<int, 4> brouillon = historique;
        // premiere keeps the first draw as a fallback for when no try is accepted.
        RangeeFiche rangee, premiere;
        int departGarde = 0, departPremier = 0;
        bool trouvee = false;
        for (int essai = 0; essai < essais && !trouvee; ++essai) {
            const int depart = choisirDepart(brouillon, r, hasard);
            decalerHistorique(brouillon, depart);
            rangee.nombres = valeursDeLaSuite(depart, r.ecart, r.nbCases, r.typeSuite);
            rangee.donnees = QVector<bool>(r.nbCases, false);
            // The positions count from 1 while donnees counts from 0: position 3 sets donnees[2].
            // A position outside the row is ignored.
            for (int p : choisirCasesDonnees(visibles, r.nbCases, hasard))
                if (p >= 1 && p <= r.nbCases)
                    rangee.donnees[p - 1] = true;
            if (essai == 0) {
                premiere = rangee;
                departPremier = depart;
            }
            // The start is compared with historique, the rows already kept, and not with
            // brouillon, which has already taken in this start and those of the rejected tries.
            trouvee = departAdmis(depart, historique, r.minimum) && accepte(rangee);
            departGarde = depart;
        }
        // When every try fails the first draw is taken, so the sheet still has its full number of
        // rows, though this one may not pass the test.
        if (!trouvee) {
            rangee = premiere;
            departGarde = departPremier;
        }
        // The history moves on by the kept row alone; the rejected tries leave no trace in it.
        decalerHistorique(historique, departGarde);
        rangees << rangee;
    }
    return rangees;
}

} // namespace

// With a single try, the row kept is the first draw whether or not departAdmis agrees, since the
// fallback is that same draw.
QVector<RangeeFiche> tirerRangees(const ReglagesRangee& r, int nombre, Generateur& hasard) {
    return tirer(r, nombre, hasard, 1, [](const RangeeFiche&) { return true; });
}

bool rangeeVise(const RangeeFiche& rangee, const ReglagesRangee& r, GenreErreur genre) {
    return rangeeDemande(rangee.nombres, rangee.donnees, r.ecart, r.typeSuite, genre);
}

// Works on its own copy of the settings. The direction is changed before the description is
// rebuilt, so the text states the direction that will be drawn; starting again from origine keeps
// a second call from adding its ending to the first one's.
ReglagesFiche reglagesVisant(ReglagesFiche reglages, GenreErreur genre) {
    if (genre == GenreErreur::SuiteDecroissante)
        reglages.rangee.typeSuite = Sens::decroissant;
    reglages.description = description(reglages.origine, reglages.rangee) +
                           QStringLiteral(" — pour s'exercer : ") + nomDuGenre(genre);
    return reglages;
}

// Each row gets up to 200 tries to call for this kind of error. One that never does falls back to
// its first draw, so a sheet can hold rows that do not aim at it.
QVector<RangeeFiche> tirerRangeesVisant(const ReglagesRangee& r, int nombre, GenreErreur genre,
                                        Generateur& hasard) {
    return tirer(r, nombre, hasard, 200,
                 [&](const RangeeFiche& rangee) { return rangeeVise(rangee, r, genre); });
}

namespace {

// A row of boxes across the width, given boxes with their number.
void dessinerRangee(QPainter& p, const QRectF& zone, const RangeeFiche& r, bool corrige) {
    const int n = int(r.nombres.size());
    // Leaves before the division by n below.
    if (n == 0)
        return;
    const qreal ecartCases = zone.width() * 0.01;
    // n boxes and n - 1 gaps fill the width exactly: for a width of 1000 and 5 boxes, the gaps are
    // 10 and the boxes 192, and the last one ends at 4 * 202 + 192 = 1000.
    const qreal largeur = (zone.width() - ecartCases * (n - 1)) / n;
    for (int k = 0; k < n; ++k) {
        const QRectF boite(zone.left() + k * (largeur + ecartCases), zone.top(), largeur,
                           zone.height());
        if (r.donnees[k])
            p.fillRect(boite, QColor(0xE6, 0xF0, 0xFF));
        p.drawRect(boite);
        if (r.donnees[k] || corrige)
            p.drawText(boite, Qt::AlignCenter, QString::number(r.nombres[k]));
    }
}

} // namespace

// Every measure is a fraction of the page and fonts are sized in pixels, so the layout keeps its
// proportions at any resolution. Without sheets, the function returns before the answers and adds
// no page.
void dessinerFiches(QPagedPaintDevice& support, const QVector<Fiche>& fiches, const QDate& jour) {
    QPainter p(&support);
    const QRectF page(0, 0, support.width(), support.height());
    const qreal marge = page.width() * 0.06;
    const QRectF corps = page.adjusted(marge, marge, -marge, -marge);
    const QString date =
        QLocale(QLocale::French, QLocale::France).toString(jour, QLocale::LongFormat);
    QFont titre = p.font();
    titre.setPixelSize(int(corps.height() / 40));
    QFont nombres = titre;
    nombres.setPixelSize(int(corps.height() / 32));
    QPen trait(Qt::black);
    trait.setWidthF(corps.width() / 500);
    for (qsizetype i = 0; i < fiches.size(); ++i) {
        // The painter starts on a first page of its own; a new one is needed from the second sheet
        // on.
        if (i > 0)
            support.newPage();
        const Fiche& f = fiches[i];
        p.setFont(titre);
        p.setPen(trait);
        const QString nom =
            f.eleve.isEmpty() ? QStringLiteral("Nom : ____________________") : f.eleve;
        p.drawText(QRectF(corps.left(), corps.top(), corps.width(), corps.height() / 20),
                   Qt::AlignLeft | Qt::AlignVCenter, nom);
        p.drawText(QRectF(corps.left(), corps.top(), corps.width(), corps.height() / 20),
                   Qt::AlignRight | Qt::AlignVCenter, date);
        p.drawText(QRectF(corps.left(), corps.top() + corps.height() / 20, corps.width(),
                          corps.height() / 12),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("Complète les suites. ") + f.reglages.description);
        p.setFont(nombres);
        const qreal haut = corps.top() + corps.height() * 0.15;
        // The rows share what is left under the heading in rangeesParFiche equal steps, each box
        // taking 60 % of its step. A sheet with more rows than that would run below the margin.
        const qreal pas = (corps.bottom() - haut) / rangeesParFiche;
        for (qsizetype k = 0; k < f.rangees.size(); ++k)
            dessinerRangee(p, QRectF(corps.left(), haut + k * pas, corps.width(), pas * 0.6),
                           f.rangees[k], false);
    }
    // The answers, every sheet in turn, small.
    if (fiches.isEmpty())
        return;
    support.newPage();
    p.setFont(titre);
    p.drawText(QRectF(corps.left(), corps.top(), corps.width(), corps.height() / 20),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corrigé — ") + date);
    qreal y = corps.top() + corps.height() / 15;
    QFont petit = titre;
    petit.setPixelSize(int(corps.height() / 90));
    p.setFont(petit);
    const qreal ligne = corps.height() / 70;
    for (const Fiche& f : fiches) {
        // A pupil's answers stay together: the name and one line per row must fit, or the block
        // starts on a new page. With 10 rows, it needs 11 lines.
        if (y + ligne * (f.rangees.size() + 1) > corps.bottom()) {
            support.newPage();
            y = corps.top();
        }
        p.drawText(QRectF(corps.left(), y, corps.width(), ligne), Qt::AlignLeft,
                   f.eleve.isEmpty() ? f.reglages.description : f.eleve);
        y += ligne;
        for (const RangeeFiche& r : f.rangees) {
            QStringList textes;
            // Brackets mark the numbers that were given on the sheet; the bare ones are those the
            // pupil had to find.
            for (qsizetype k = 0; k < r.nombres.size(); ++k)
                textes << (r.donnees[k] ? QStringLiteral("(%1)") : QStringLiteral("%1"))
                              .arg(r.nombres[k]);
            p.drawText(QRectF(corps.left() + marge / 2, y, corps.width(), ligne), Qt::AlignLeft,
                       textes.join(QStringLiteral("  ")));
            y += ligne;
        }
        y += ligne / 2;
    }
}

void ecrireFichesPdf(const QString& chemin, const QVector<Fiche>& fiches, const QDate& jour) {
    if (const auto lien = lienSurLeChemin(chemin))
        throw ErreurFichier(QStringLiteral("« %1 » passe par un lien symbolique.").arg(*lien));
    {
        // The inner block destroys the writer before the size is read below. Page size and
        // resolution are set before dessinerFiches opens its painter, which takes its measures
        // from them.
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Fiches d'exercices"));
        pdf.setCreator(QStringLiteral("Suites numériques"));
        dessinerFiches(pdf, fiches, jour);
    }
    // The writer throws nothing when it cannot write; the failure shows here as a size of 0, which
    // QFileInfo also gives for a file that does not exist.
    if (QFileInfo(chemin).size() == 0)
        throw ErreurFichier(
            QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.")
                .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
}
