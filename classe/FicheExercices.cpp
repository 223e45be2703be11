#include "FicheExercices.h"

#include "CheminsEleve.h"
#include "Conversion.h"
#include "EntrainementCible.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "Generateur.h"
#include "Lecture.h"
#include "TableNiveaux.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

QString description(const QString& debut, const ReglagesRangee& r) {
    return QStringLiteral("%1 : suites %2, écart %3, nombres de %4 à %5")
        .arg(debut, r.typeSuite == Sens::croissant ? QStringLiteral("croissantes")
                                                   : QStringLiteral("décroissantes"))
        .arg(r.ecart)
        .arg(r.minimum)
        .arg(r.maximum);
}

QString consigneDeLaFiche(const ReglagesRangee& r) {
    return QStringLiteral("Complète les suites. ") + phraseDuPas(r.ecart, r.typeSuite);
}

} // namespace

namespace {

// Two numbers of the sheet one step apart across a multiple of `unite` (a ten, a hundred), in the
// sheet's direction: the one nearest the middle of its numbers; none when its numbers hold none.
std::optional<std::pair<int, int>> passageDansLaFiche(const ReglagesRangee& r, int unite) {
    const int pas = std::max(1, r.ecart);
    const int milieu = r.minimum + (r.maximum - r.minimum) / 2;
    std::optional<int> meilleur;
    for (int rond = (r.minimum + pas + unite - 1) / unite * unite; rond <= r.maximum;
         rond += unite) {
        // A hundred is no example of a ten.
        if (unite == 10 && rond % 100 == 0)
            continue;
        if (!meilleur || std::abs(rond - milieu) < std::abs(*meilleur - milieu))
            meilleur = rond;
    }
    if (!meilleur)
        return std::nullopt;
    if (r.typeSuite == Sens::decroissant)
        return std::pair(*meilleur, *meilleur - pas);
    return std::pair(*meilleur - pas, *meilleur);
}

QString attentionAuPassage(const ReglagesRangee& r, int unite, const QString& quoi) {
    const QString debut = QStringLiteral("Attention quand tu passes ") + quoi;
    const auto exemple = passageDansLaFiche(r, unite);
    if (!exemple)
        return debut + u'.';
    return debut + QStringLiteral(", comme de %1 à %2.").arg(exemple->first).arg(exemple->second);
}

// A number of two different digits among the sheet's, 47 where it can, to say what swapping
// them gives; none when the sheet has no number of two digits.
std::optional<int> nombreAInverser(const ReglagesRangee& r) {
    if (r.minimum <= 47 && 47 <= r.maximum)
        return 47;
    for (int n = std::max(r.minimum, 12); n <= std::min(r.maximum, 98); ++n)
        if (n % 10 != 0 && n % 10 != n / 10)
            return n;
    return std::nullopt;
}

// A number said in several words among the sheet's, 72 where it can, to show how it is written
// and how it is said; none when the sheet has none.
std::optional<int> nombreDit(const ReglagesRangee& r) {
    if (r.minimum <= 72 && 72 <= r.maximum)
        return 72;
    for (int n = std::max(r.minimum, 17); n <= std::min(r.maximum, 99); ++n)
        if (!formesDites(n).isEmpty())
            return n;
    return std::nullopt;
}

} // namespace

QString conseilALEleve(GenreErreur genre, const ReglagesRangee& r) {
    switch (genre) {
    case GenreErreur::CaseVide:
        return QStringLiteral("Écris un nombre dans chaque case, jusqu'à la dernière.");
    case GenreErreur::ChiffresInverses:
        if (const auto n = nombreAInverser(r))
            return QStringLiteral("Écris les chiffres dans le bon ordre : %1, ce n'est pas %2%3.")
                .arg(*n)
                .arg(*n % 10)
                .arg(*n / 10);
        return QStringLiteral("Écris les chiffres dans le bon ordre.");
    case GenreErreur::DecaleDUnPas:
        return r.typeSuite == Sens::decroissant
                   ? QStringLiteral("Recule d'un seul pas à chaque case, sans en sauter.")
                   : QStringLiteral("Avance d'un seul pas à chaque case, sans en sauter.");
    case GenreErreur::PassageCentaine:
        return attentionAuPassage(r, 100, QStringLiteral("une centaine"));
    case GenreErreur::PassageDizaine:
        return attentionAuPassage(r, 10, QStringLiteral("une dizaine"));
    case GenreErreur::MonteAuLieuDeDescendre:
        return QStringLiteral("Ces suites descendent : chaque nombre est plus petit que celui "
                              "d'avant.");
    case GenreErreur::GrandEcart:
        return r.typeSuite == Sens::decroissant
                   ? QStringLiteral("Regarde bien de combien on recule à chaque case.")
                   : QStringLiteral("Regarde bien de combien on avance à chaque case.");
    case GenreErreur::EcritCommeIlSeDit:
        if (const auto n = nombreDit(r))
            return QStringLiteral("Un nombre s'écrit avec ses chiffres, pas comme il se dit : %1, "
                                  "ce n'est pas %2.")
                .arg(*n)
                .arg(QString::fromLatin1(formesDites(*n).front()));
        return QStringLiteral("Un nombre s'écrit avec ses chiffres, pas comme il se dit.");
    case GenreErreur::Autre:
        break;
    }
    return QString();
}

QString enTeteDesReponses(const Fiche& fiche) {
    return fiche.eleve.isEmpty() ? fiche.reglages.description
                                 : fiche.eleve + QStringLiteral(" — ") + fiche.reglages.description;
}

ReglagesFiche reglagesDuNiveauPourFiche(int niveau) {
    const ReglagesRangee r = reglagesRangeeAuNiveau(niveau);
    const QString origine = QStringLiteral("Niveau %1").arg(niveauJoue(std::max(niveau, 1)));
    return {r, origine, description(origine, r), consigneDeLaFiche(r)};
}

ReglagesFiche reglagesDeLEleve(const QString& dossierEleves, const QString& dossierParam,
                               const QString& nom) {
    const QString chemin = cheminParametres(dossierParam, nom);
    if (estFichierOrdinaire(chemin)) {
        const Parametres p = lireParametres(chemin);
        if (!surLaTableDesNiveaux(p)) {
            const ReglagesRangee r = reglagesRangeeDesParametres(p);
            const QString origine = QStringLiteral("Paramètres individuels");
            return {r, origine, description(origine, r), consigneDeLaFiche(r)};
        }
    }
    return reglagesDuNiveauPourFiche(lireFichierEleve(cheminEleve(dossierEleves, nom)).niveau);
}

namespace {

constexpr int essaisParRangee = 200;

// Whether a row can join a sheet: a page has no two identical rows, and the game's "start at 0
// now and then" would only waste rows there once it has been drawn.
bool vaSurLaFiche(const RangeeFiche& rangee, int depart, const QVector<RangeeFiche>& deja,
                  const QVector<int>& departs) {
    if (depart == 0 && departs.contains(0))
        return false;
    // Two rows are alike when their numbers are, whichever boxes they give.
    return std::none_of(deja.cbegin(), deja.cend(),
                        [&](const RangeeFiche& autre) { return autre.nombres == rangee.nombres; });
}

// The rows, each the first of up to essaisParRangee draws that follows the game's rules and the
// sheet's and that the test accepts; else the first that follows the rules, else the first.
template <typename Test>
QVector<RangeeFiche> tirer(const ReglagesRangee& r, int nombre, Generateur& hasard, Test accepte) {
    if (const auto defaut = defautDesReglages(r))
        throw ErreurReglages(QStringLiteral("Impossible de préparer la fiche : ") + *defaut);
    QVector<RangeeFiche> rangees;
    QVector<int> departs;
    TableauDepuis1<int, 4> historique{0, 0, 0, 0};
    for (int i = 0; i < nombre; ++i) {
        // The draws move on from one another (the game tries 0 first, which would come back
        // each time); a row is kept only when it also follows the rows already on the sheet.
        TableauDepuis1<int, 4> brouillon = historique;
        struct Tirage {
            RangeeFiche rangee;
            int depart = 0;
        };
        std::optional<Tirage> premier, admis, garde;
        for (int essai = 0; essai < essaisParRangee && !garde; ++essai) {
            const RangeeTiree tiree = tirerUneRangee(brouillon, r, hasard);
            const Tirage t{{tiree.nombres, tiree.donnees}, tiree.depart};
            if (!premier)
                premier = t;
            if (!departAdmis(t.depart, historique, r.minimum) ||
                !vaSurLaFiche(t.rangee, t.depart, rangees, departs))
                continue;
            if (!admis)
                admis = t;
            if (accepte(t.rangee))
                garde = t;
        }
        const Tirage& choisi = garde ? *garde : admis ? *admis : *premier;
        decalerHistorique(historique, choisi.depart);
        departs << choisi.depart;
        rangees << choisi.rangee;
    }
    return rangees;
}

} // namespace

QVector<RangeeFiche> tirerRangees(const ReglagesRangee& r, int nombre, Generateur& hasard) {
    return tirer(r, nombre, hasard, [](const RangeeFiche&) { return true; });
}

bool rangeeVise(const RangeeFiche& rangee, const ReglagesRangee& r, GenreErreur genre) {
    return rangeeDemande(rangee.nombres, rangee.donnees, r.ecart, r.typeSuite, genre);
}

ReglagesFiche reglagesVisant(ReglagesFiche reglages, GenreErreur genre, const BilanErreurs& eleve) {
    if (genre == GenreErreur::MonteAuLieuDeDescendre || surtoutDecroissantes(eleve, genre))
        reglages.rangee.typeSuite = Sens::decroissant;
    reglages.description = description(reglages.origine, reglages.rangee) +
                           QStringLiteral(" — pour s'exercer : ") + genreEnContexte(eleve, genre);
    reglages.consigne = consigneDeLaFiche(reglages.rangee);
    if (const QString conseil = conseilALEleve(genre, reglages.rangee); !conseil.isEmpty())
        reglages.consigne += u' ' + conseil;
    return reglages;
}

QVector<RangeeFiche> tirerRangeesVisant(const ReglagesRangee& r, int nombre, GenreErreur genre,
                                        Generateur& hasard) {
    return tirer(r, nombre, hasard,
                 [&](const RangeeFiche& rangee) { return rangeeVise(rangee, r, genre); });
}

namespace {

// A row of boxes across the width, given boxes with their number.
void dessinerRangee(QPainter& p, const QRectF& zone, const RangeeFiche& r, bool corrige) {
    const int n = int(r.nombres.size());
    if (n == 0)
        return;
    const qreal ecartCases = zone.width() * 0.01;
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

namespace {

// The head of a sheet: the name (or a line to write it on) and the date apart, then what to do
// and with which settings, each line whole. Returns where the rows can start.
qreal dessinerEnTete(QPainter& p, const QRectF& corps, const Fiche& f, const QString& date) {
    const QString nom = f.eleve.isEmpty() ? QStringLiteral("Nom : ____________________") : f.eleve;
    const QFontMetricsF mesure(p.font(), p.device());
    const qreal ligne = mesure.height() * 1.4;
    const qreal espace = mesure.horizontalAdvance(QStringLiteral("MMMM"));
    QRectF zone(corps.left(), corps.top(), corps.width(), ligne);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, nom);
    // The date beside the name when both fit with room between them, else on its own line.
    if (mesure.horizontalAdvance(nom) + espace + mesure.horizontalAdvance(date) > corps.width())
        zone.translate(0, ligne);
    p.drawText(zone, Qt::AlignRight | Qt::AlignVCenter, date);
    const QString& consigne = f.reglages.consigne;
    const QRectF libre(corps.left(), zone.bottom() + ligne * 0.3, corps.width(),
                       corps.bottom() - zone.bottom());
    const QRectF utilise = p.boundingRect(libre, Qt::AlignLeft | Qt::TextWordWrap, consigne);
    p.drawText(libre, Qt::AlignLeft | Qt::TextWordWrap, consigne);
    return utilise.bottom() + ligne * 0.8;
}

// One row of the answers, as a table: every number in its column, the given ones in grey, the
// ones to find in bold.
void dessinerReponses(QPainter& p, const QRectF& zone, const RangeeFiche& r, int colonnes) {
    const qreal largeur = zone.width() / std::max(colonnes, 1);
    QFont normale = p.font();
    normale.setBold(false);
    QFont grasse = normale;
    grasse.setBold(true);
    for (qsizetype k = 0; k < r.nombres.size(); ++k) {
        p.setFont(r.donnees[k] ? normale : grasse);
        p.setPen(r.donnees[k] ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black));
        p.drawText(QRectF(zone.left() + k * largeur, zone.top(), largeur, zone.height()),
                   Qt::AlignCenter, QString::number(r.nombres[k]));
    }
    p.setFont(normale);
    p.setPen(Qt::black);
}

} // namespace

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
        if (i > 0)
            support.newPage();
        const Fiche& f = fiches[i];
        p.setFont(titre);
        p.setPen(trait);
        const qreal haut =
            std::max(dessinerEnTete(p, corps, f, date), corps.top() + corps.height() * 0.12);
        p.setFont(nombres);
        const qreal pas = (corps.bottom() - haut) / rangeesParFiche;
        for (qsizetype k = 0; k < f.rangees.size(); ++k)
            dessinerRangee(p, QRectF(corps.left(), haut + k * pas, corps.width(), pas * 0.6),
                           f.rangees[k], false);
    }
    // The answers, every sheet in turn, in the numbers' own size.
    if (fiches.isEmpty())
        return;
    support.newPage();
    p.setPen(Qt::black);
    p.setFont(titre);
    const qreal ligneTitre = QFontMetricsF(titre, &support).height() * 1.4;
    p.drawText(QRectF(corps.left(), corps.top(), corps.width(), ligneTitre),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corrigé — ") + date);
    qreal y = corps.top() + ligneTitre * 1.5;
    // Digits have no descenders: a line of the font's own height reads well and keeps two
    // sheets' answers on a page.
    const qreal ligne = QFontMetricsF(nombres, &support).height();
    for (const Fiche& f : fiches) {
        int colonnes = 0;
        for (const RangeeFiche& r : f.rangees)
            colonnes = std::max(colonnes, int(r.nombres.size()));
        const QString qui = enTeteDesReponses(f);
        p.setFont(titre);
        const QRectF place(corps.left(), y, corps.width(), corps.bottom() - y);
        qreal hautQui = p.boundingRect(place, Qt::AlignLeft | Qt::TextWordWrap, qui).height();
        if (y + hautQui + ligne * f.rangees.size() > corps.bottom() && y > corps.top()) {
            support.newPage();
            y = corps.top();
        }
        p.drawText(QRectF(corps.left(), y, corps.width(), corps.bottom() - y),
                   Qt::AlignLeft | Qt::TextWordWrap, qui);
        y += hautQui + ligneTitre * 0.3;
        p.setFont(nombres);
        for (const RangeeFiche& r : f.rangees) {
            dessinerReponses(p, QRectF(corps.left(), y, corps.width(), ligne), r, colonnes);
            y += ligne;
        }
        y += ligneTitre * 0.6;
    }
}

void ecrireFichesPdf(const QString& chemin, const QVector<Fiche>& fiches, const QDate& jour) {
    if (const auto lien = lienSurLeChemin(chemin))
        throw ErreurFichier(QStringLiteral("« %1 » passe par un lien symbolique.").arg(*lien));
    {
        QPdfWriter pdf(chemin);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(150);
        pdf.setTitle(QStringLiteral("Fiches d'exercices"));
        pdf.setCreator(QStringLiteral("Suites numériques"));
        dessinerFiches(pdf, fiches, jour);
    }
    if (QFileInfo(chemin).size() == 0)
        throw ErreurFichier(
            QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.")
                .arg(QDir::toNativeSeparators(QFileInfo(chemin).absoluteFilePath())));
}
