#include "GenresErreurs.h"

#include "EnFrancais.h"
#include "Verification.h"

#include <algorithm>

#include <QStringList>
#include <cstdlib>
#include <limits>

PlaceDeLaCase placeDeLaCase(int indice, int taille) {
    if (indice == 0)
        return PlaceDeLaCase::Premiere;
    return indice == taille - 1 ? PlaceDeLaCase::Derniere : PlaceDeLaCase::Milieu;
}

QString nomDuGenre(GenreErreur genre) {
    switch (genre) {
    case GenreErreur::CaseVide:
        return QStringLiteral("case laissée vide");
    case GenreErreur::ChiffresInverses:
        return QStringLiteral("chiffres inversés");
    case GenreErreur::DecaleDUnPas:
        return QStringLiteral("décalé d'un pas");
    case GenreErreur::PassageCentaine:
        return QStringLiteral("passage de la centaine");
    case GenreErreur::PassageDizaine:
        return QStringLiteral("passage de la dizaine");
    case GenreErreur::MonteAuLieuDeDescendre:
        return QStringLiteral("monte au lieu de descendre");
    case GenreErreur::GrandEcart:
        return QStringLiteral("grand écart");
    case GenreErreur::EcritCommeIlSeDit:
        return QStringLiteral("écrit comme il se dit");
    case GenreErreur::Autre:
        return QStringLiteral("autre erreur");
    }
    return {};
}

std::optional<GenreErreur> genreNomme(const QString& nom) {
    for (int g = 0; g < nombreDeGenres; ++g)
        if (nomDuGenre(GenreErreur(g)) == nom)
            return GenreErreur(g);
    return std::nullopt;
}

QString genreCompte(GenreErreur genre, int n) {
    auto dit = [n](const char* un, const char* plusieurs) {
        return compte(n, QString::fromUtf8(un), QString::fromUtf8(plusieurs));
    };
    switch (genre) {
    case GenreErreur::CaseVide:
        return dit("case laissée vide", "cases laissées vides");
    case GenreErreur::ChiffresInverses:
        return dit("nombre aux chiffres inversés", "nombres aux chiffres inversés");
    case GenreErreur::DecaleDUnPas:
        return dit("nombre décalé d'un pas", "nombres décalés d'un pas");
    case GenreErreur::PassageCentaine:
        return dit("passage de la centaine", "passages de la centaine");
    case GenreErreur::PassageDizaine:
        return dit("passage de la dizaine", "passages de la dizaine");
    case GenreErreur::MonteAuLieuDeDescendre:
        return dit("nombre qui monte au lieu de descendre",
                   "nombres qui montent au lieu de descendre");
    case GenreErreur::GrandEcart:
        return dit("erreur de grand écart", "erreurs de grand écart");
    case GenreErreur::EcritCommeIlSeDit:
        return dit("nombre écrit comme il se dit", "nombres écrits comme ils se disent");
    case GenreErreur::Autre:
        return dit("autre erreur", "autres erreurs");
    }
    return {};
}

namespace {

// The digits the other way round; none where that is no number of as many digits (a number
// ending in 0, or of one digit).
std::optional<int> inverse(int n) {
    if (n < 10 || n % 10 == 0)
        return std::nullopt;
    int resultat = 0;
    for (int reste = n; reste > 0; reste /= 10)
        resultat = resultat * 10 + reste % 10;
    return resultat == n ? std::nullopt : std::optional(resultat);
}

// The number a child writes who carries nothing into the tens (unite 10) or the hundreds (unite
// 100) from the box counted from: its tens (hundreds) and up, with the number's own units (tens
// and units). 39 then 30 for 40; 41 then 49 for 39; 195 then 105 for 205. None where nothing is
// crossed there, or for numbers below 0.
std::optional<long long> sansLaRetenue(long long depuis, long long attendu, long long unite) {
    if (depuis < 0 || attendu < 0 || depuis / unite == attendu / unite)
        return std::nullopt;
    return depuis / unite * unite + attendu % unite;
}

// The box the child counts from: the one before, or for box 1 the one after; none for a row of
// one box.
std::optional<int> caseDeDepart(const CaseAJuger& c) {
    if (c.aUnAvant)
        return c.avantVu;
    if (c.aUnApres)
        return c.apresVu;
    return std::nullopt;
}

} // namespace

bool deuxChiffresDifferents(int n) {
    return n >= 10 && n <= 99 && n / 10 != n % 10;
}

bool caseJusteDans(const RangeeVerifiee& rangee, int indice) {
    if (rangee.donnees.value(indice))
        return true;
    return caseJuste(rangee.reponses.value(indice), rangee.nombres.value(indice));
}

CaseAJuger caseAJuger(const int* nombres, const int* vus, int taille, int indice) {
    CaseAJuger c;
    c.indice = indice;
    c.taille = taille;
    c.attendu = nombres[indice];
    // The neighbours as the row is read, left to right, whether it goes up or down.
    c.aUnAvant = indice > 0;
    if (c.aUnAvant) {
        c.avant = nombres[indice - 1];
        c.avantVu = vus[indice - 1];
    }
    c.aUnApres = indice + 1 < taille;
    if (c.aUnApres) {
        c.apres = nombres[indice + 1];
        c.apresVu = vus[indice + 1];
    }
    return c;
}

std::optional<GenreErreur> causeDErreur(const CaseAJuger& c, int ecart, Sens sens) {
    if (c.nombre && c.tape == c.attendu)
        return std::nullopt;
    if (c.vide)
        return GenreErreur::CaseVide;
    if (!c.nombre) // "05" for 50 is the digits swapped; "07", "4.5" read as no number
        return c.aLEnvers ? GenreErreur::ChiffresInverses : GenreErreur::Autre;
    const long long a = c.attendu;
    const long long t = c.tape;
    const long long pas = sens == Sens::decroissant ? -static_cast<long long>(ecart) : ecart;
    if (c.causeAvant && c.aUnAvant && t == c.avantVu + pas)
        return c.causeAvant;
    if (c.aLEnvers || inverse(c.attendu) == c.tape)
        return GenreErreur::ChiffresInverses;
    if (c.commeIlSeDit)
        return GenreErreur::EcritCommeIlSeDit;
    // In a decreasing row, the step added where it is taken away: before any crossing, where
    // "55, 50, 55" would read as the tens kept.
    if (sens == Sens::decroissant && ecart != 0 &&
        ((c.aUnAvant && t == c.avantVu + std::llabs(pas)) ||
         (!c.aUnAvant && c.aUnApres && t == c.apresVu - std::llabs(pas))))
        return GenreErreur::MonteAuLieuDeDescendre;
    if (ecart != 0 && std::llabs(t - a) == std::llabs(ecart))
        return GenreErreur::DecaleDUnPas;
    if (const auto depart = caseDeDepart(c)) {
        if (sansLaRetenue(*depart, a, 100) == t)
            return GenreErreur::PassageCentaine;
        if (sansLaRetenue(*depart, a, 10) == t)
            return GenreErreur::PassageDizaine;
    }
    if (std::llabs(ecart) >= ecartGrand)
        return GenreErreur::GrandEcart;
    return GenreErreur::Autre;
}

std::optional<GenreErreur> causeDeLaCase(const RangeeVerifiee& r, int indice) {
    const int taille = int(r.nombres.size());
    if (indice < 0 || indice >= taille || r.donnees.value(indice))
        return std::nullopt;
    QVector<int> vus(taille);
    QVector<bool> donnees(taille), vides(taille);
    QVector<std::optional<int>> tapes(taille);
    QVector<QString> textes(taille);
    for (int k = 0; k < taille; ++k) {
        donnees[k] = r.donnees.value(k);
        textes[k] = r.reponses.value(k);
        vides[k] = textes[k].isEmpty();
        tapes[k] = nombreDeLaCase(textes[k]);
        vus[k] = donnees[k] ? r.nombres[k] : tapes[k].value_or(r.nombres[k]);
    }
    std::optional<GenreErreur> cause;
    jugerLesCases({r.nombres.constData(), donnees.constData(), vus.constData(), vides.constData(),
                   tapes.constData(), taille, r.ecart, r.sens},
                  textes.constData(), [&](int k, std::optional<GenreErreur> c) {
                      if (k == indice)
                          cause = c;
                  });
    return cause;
}

namespace {

// The number box indice is counted from for a crossing: the box before; for box 1, box 2 when
// it is given (a box 2 to fill shows nothing to count back from).
std::optional<int> departDuPassage(const QVector<int>& nombres, const QVector<bool>& donnees,
                                   int indice) {
    if (indice > 0)
        return nombres[indice - 1];
    if (nombres.size() > 1 && donnees.value(1))
        return nombres[1];
    return std::nullopt;
}

} // namespace

namespace {

// The answer a child with that mistake writes in box indice, the other boxes right; none where
// that mistake cannot happen there (the rule of each cause, caseDemande's comment).
std::optional<QString> reponseDEnfant(const QVector<int>& nombres, const QVector<bool>& donnees,
                                      int ecart, Sens sens, int indice, GenreErreur genre) {
    if (indice < 0 || indice >= nombres.size() || donnees.value(indice))
        return std::nullopt;
    const long long a = nombres[indice];
    const long long pas = std::llabs(ecart);
    const auto depart = departDuPassage(nombres, donnees, indice);
    auto nombre = [](long long n) { return std::optional(QString::number(n)); };
    switch (genre) {
    case GenreErreur::CaseVide:
        return QString();
    case GenreErreur::ChiffresInverses:
        if (!deuxChiffresDifferents(int(a)))
            return std::nullopt;
        return QString::number(a % 10) + QString::number(a / 10);
    case GenreErreur::MonteAuLieuDeDescendre:
        if (sens != Sens::decroissant || ecart == 0 || nombres.size() < 2)
            return std::nullopt;
        return nombre(indice > 0 ? nombres[indice - 1] + pas : nombres[1] - pas);
    case GenreErreur::DecaleDUnPas:
        if (ecart == 0 || indice == 0 || !donnees.value(indice - 1))
            return std::nullopt;
        return nombre(nombres[indice - 1]); // the given number written again
    case GenreErreur::PassageCentaine:
    case GenreErreur::PassageDizaine: {
        // (At a step of 10, or 100, the tens kept are the number before: one step off, which
        // the classifier names first.)
        const int unite = genre == GenreErreur::PassageCentaine ? 100 : 10;
        if (!depart)
            return std::nullopt;
        const auto t = sansLaRetenue(*depart, a, unite);
        return t ? nombre(*t) : std::nullopt;
    }
    case GenreErreur::GrandEcart:
        return pas >= ecartGrand ? nombre(a + 1) : std::nullopt;
    case GenreErreur::EcritCommeIlSeDit: {
        const auto formes = formesDites(int(a));
        if (formes.isEmpty())
            return std::nullopt;
        return QString::fromLatin1(formes.front().left(caracteresSaisisMax));
    }
    case GenreErreur::Autre:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> reponseDuGenre(const QVector<int>& nombres, const QVector<bool>& donnees,
                                      int ecart, Sens sens, int indice, GenreErreur genre) {
    const auto texte = reponseDEnfant(nombres, donnees, ecart, sens, indice, genre);
    if (!texte)
        return std::nullopt;
    // Where that answer is another mistake's too ("55, 50, 55": the tens kept, and the step
    // added going down), the classifier's order names it, and the box does not ask for this one.
    CaseAJuger c =
        caseAJuger(nombres.constData(), nombres.constData(), int(nombres.size()), indice);
    lireLaReponse(c, *texte, texte->isEmpty(), nombreDeLaCase(*texte));
    if (causeDErreur(c, ecart, sens) != genre)
        return std::nullopt;
    return texte;
}

bool caseDemande(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart, Sens sens,
                 int indice, GenreErreur genre) {
    return reponseDuGenre(nombres, donnees, ecart, sens, indice, genre).has_value();
}

bool rangeeDemande(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart, Sens sens,
                   GenreErreur genre) {
    for (int k = 0; k < nombres.size(); ++k)
        if (caseDemande(nombres, donnees, ecart, sens, k, genre))
            return true;
    return false;
}

QString exempleDErreur(const RangeeVerifiee& r, int indice) {
    QStringList cases;
    for (int k = 0; k < r.nombres.size(); ++k)
        cases << (k == indice ? QStringLiteral("__") : QString::number(r.nombres[k]));
    const QString& tape = r.reponses.value(indice);
    const QString dit =
        tape.isEmpty() ? QStringLiteral("n'a rien écrit") : QStringLiteral("a écrit %1").arg(tape);
    return QStringLiteral("%1 : %2 au lieu de %3")
        .arg(cases.join(QStringLiteral(", ")), dit)
        .arg(r.nombres.value(indice));
}
