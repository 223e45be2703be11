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
    case GenreErreur::Autre:
        return dit("autre erreur", "autres erreurs");
    }
    return {};
}

namespace {

bool franchit(int avant, int apres, int unite) {
    auto tranche = [unite](int n) { return n >= 0 ? n / unite : -((-n + unite - 1) / unite); };
    return tranche(avant) != tranche(apres);
}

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

// The ten (or hundred) is crossed between this box and the one the pupil counts from: the one
// before it, or for the first box the one after it.
bool franchitIci(const CaseAJuger& c, int unite) {
    if (c.aUnAvant)
        return franchit(c.avant, c.attendu, unite);
    return c.aUnApres && franchit(c.attendu, c.apres, unite);
}

} // namespace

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
    if (ecart != 0 && std::llabs(t - a) == std::llabs(ecart))
        return GenreErreur::DecaleDUnPas;
    const bool unitesJustes = a >= 0 && t >= 0 && t % 10 == a % 10;
    if (unitesJustes && franchitIci(c, 100))
        return GenreErreur::PassageCentaine;
    if (unitesJustes && franchitIci(c, 10))
        return GenreErreur::PassageDizaine;
    if (sens == Sens::decroissant &&
        ((c.aUnAvant && t > c.avantVu) || (!c.aUnAvant && c.aUnApres && t < c.apresVu)))
        return GenreErreur::MonteAuLieuDeDescendre;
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

std::optional<QString> reponseDuGenre(const QVector<int>& nombres, const QVector<bool>& donnees,
                                      int ecart, Sens sens, int indice, GenreErreur genre) {
    const int taille = int(nombres.size());
    if (indice < 0 || indice >= taille || donnees.value(indice))
        return std::nullopt;
    CaseAJuger c = caseAJuger(nombres.constData(), nombres.constData(), taille, indice);
    const QString juste = QString::number(c.attendu);
    auto donne = [&](const QString& texte) {
        if (texte == juste)
            return false;
        const auto tape = nombreDeLaCase(texte);
        c.vide = texte.isEmpty();
        c.nombre = tape.has_value();
        c.tape = tape.value_or(0);
        c.aLEnvers = ecritALEnvers(texte, c.attendu);
        return causeDErreur(c, ecart, sens) == genre;
    };
    QString aLEnvers = juste;
    std::reverse(aLEnvers.begin(), aLEnvers.end());
    if (donne(QString()))
        return QString();
    if (donne(aLEnvers))
        return aLEnvers;
    const long long a = c.attendu;
    const long long pas = std::llabs(ecart);
    const long long essais[] = {a + pas,
                                a - pas,
                                a + 10,
                                a - 10,
                                a + 100,
                                a - 100,
                                c.aUnAvant ? c.avant + pas : a,
                                c.aUnApres ? c.apres - pas : a,
                                a + 1,
                                a - 1,
                                a + 3};
    for (const long long essai : essais) {
        if (essai < std::numeric_limits<int>::min() || essai > std::numeric_limits<int>::max())
            continue;
        const QString texte = QString::number(essai);
        if (donne(texte))
            return texte;
    }
    return std::nullopt;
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
