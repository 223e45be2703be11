#include "GenresErreurs.h"

#include "Verification.h"

#include <QStringList>
#include <cstdlib>
#include <limits>
#include <optional>

QString nomDuGenre(GenreErreur genre) {
    switch (genre) {
    case GenreErreur::PassageDizaine:
        return QStringLiteral("passage de la dizaine");
    case GenreErreur::PassageCentaine:
        return QStringLiteral("passage de la centaine");
    case GenreErreur::SuiteDecroissante:
        return QStringLiteral("suite décroissante");
    case GenreErreur::GrandEcart:
        return QStringLiteral("grand écart");
    case GenreErreur::PremiereCase:
        return QStringLiteral("première case");
    case GenreErreur::CaseDuMilieu:
        return QStringLiteral("case du milieu");
    case GenreErreur::DerniereCase:
        return QStringLiteral("dernière case");
    case GenreErreur::ChiffresInverses:
        return QStringLiteral("chiffres inversés");
    case GenreErreur::DecaleDUnPas:
        return QStringLiteral("décalé d'un pas");
    case GenreErreur::CaseVide:
        return QStringLiteral("case laissée vide");
    }
    return {};
}

namespace {

bool franchit(int avant, int apres, int unite) {
    auto tranche = [unite](int n) { return n >= 0 ? n / unite : -((-n + unite - 1) / unite); };
    return tranche(avant) != tranche(apres);
}

int inverse(int n) {
    int resultat = 0;
    for (int reste = std::abs(n); reste > 0; reste /= 10)
        resultat = resultat * 10 + reste % 10;
    return resultat;
}

} // namespace

bool caseJusteDans(const RangeeVerifiee& rangee, int indice) {
    if (rangee.donnees.value(indice))
        return true;
    return caseJuste(rangee.reponses.value(indice), rangee.nombres.value(indice));
}

CaseAJuger caseAJuger(const int* nombres, int taille, int indice) {
    CaseAJuger c;
    c.indice = indice;
    c.taille = taille;
    c.attendu = nombres[indice];
    // The number before this one as the row is read, left to right, whether it goes up or down.
    c.aUnAvant = indice > 0;
    c.avant = c.aUnAvant ? nombres[indice - 1] : 0;
    return c;
}

unsigned genresEnBits(const CaseAJuger& c, int ecart, Sens sens) {
    if (c.nombre && c.tape == c.attendu)
        return 0;
    unsigned bits = 0;
    auto marquer = [&bits](GenreErreur g) { bits |= 1u << static_cast<int>(g); };
    // A ten (or a hundred) is crossed at this box, or the number typed is right but for its
    // tens (or hundreds): 38, 40, __ answered 32 for 42.
    const int a = c.attendu;
    const int t = c.tape;
    const bool positifs = c.nombre && a >= 0 && t >= 0;
    const bool centaine = (c.aUnAvant && franchit(c.avant, a, 100)) ||
                          (positifs && t % 100 == a % 100 && t / 100 != a / 100);
    const bool dizaine =
        !centaine && ((c.aUnAvant && franchit(c.avant, a, 10)) ||
                      (positifs && t % 10 == a % 10 && t / 100 == a / 100 && t / 10 != a / 10));
    if (centaine)
        marquer(GenreErreur::PassageCentaine);
    if (dizaine)
        marquer(GenreErreur::PassageDizaine);
    if (sens == Sens::decroissant)
        marquer(GenreErreur::SuiteDecroissante);
    if (ecart >= ecartGrand)
        marquer(GenreErreur::GrandEcart);
    if (c.indice == 0)
        marquer(GenreErreur::PremiereCase);
    else if (c.indice == c.taille - 1)
        marquer(GenreErreur::DerniereCase);
    else
        marquer(GenreErreur::CaseDuMilieu);
    if (c.vide) {
        marquer(GenreErreur::CaseVide);
    } else if (c.nombre) {
        if (a >= 10 && inverse(a) != a && t == inverse(a))
            marquer(GenreErreur::ChiffresInverses);
        if (ecart != 0 && std::abs(static_cast<long long>(t) - a) == std::abs(ecart))
            marquer(GenreErreur::DecaleDUnPas);
    }
    return bits;
}

QVector<GenreErreur> genresDeLaCase(const RangeeVerifiee& r, int indice) {
    QVector<GenreErreur> genres;
    if (indice < 0 || indice >= r.nombres.size() || r.donnees.value(indice))
        return genres;
    CaseAJuger c = caseAJuger(r.nombres.constData(), int(r.nombres.size()), indice);
    const QString& texte = r.reponses.value(indice);
    c.vide = texte.isEmpty();
    const auto tape = nombreDeLaCase(texte);
    c.nombre = tape.has_value();
    c.tape = tape.value_or(0);
    const unsigned bits = genresEnBits(c, r.ecart, r.sens);
    for (int i = 0; i < nombreDeGenres; ++i)
        if (bits & (1u << i))
            genres << static_cast<GenreErreur>(i);
    return genres;
}

bool rangeeDemande(const QVector<int>& nombres, const QVector<bool>& donnees, int ecart, Sens sens,
                   GenreErreur genre) {
    const unsigned bit = 1u << static_cast<int>(genre);
    const int taille = int(nombres.size());
    for (int k = 0; k < taille; ++k) {
        if (donnees.value(k))
            continue;
        CaseAJuger c = caseAJuger(nombres.constData(), taille, k);
        auto classe = [&](std::optional<int> tape) {
            c.vide = !tape;
            c.nombre = tape.has_value();
            c.tape = tape.value_or(0);
            return (genresEnBits(c, ecart, sens) & bit) != 0;
        };
        const long long a = c.attendu;
        const long long pas = std::abs(static_cast<long long>(ecart));
        auto tenteSiEntier = [&](long long t) {
            return t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max() &&
                   t != a && classe(int(t));
        };
        if (classe(std::nullopt) || tenteSiEntier(inverse(c.attendu)) || tenteSiEntier(a + pas) ||
            tenteSiEntier(a - pas))
            return true;
    }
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
