#include "GenresErreurs.h"

#include <QStringList>
#include <cstdlib>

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

// The number typed, when the box holds a plain number.
bool nombreTape(const QString& texte, int& valeur) {
    bool lu = false;
    valeur = texte.toInt(&lu);
    return lu && !texte.isEmpty() && !texte.startsWith(u'+') && !texte.startsWith(u'-');
}

// The number before this one as the sequence runs: the box to its left when it goes up, to its
// right when it goes down.
bool nombreAvant(const RangeeVerifiee& r, int indice, int& avant) {
    const int voisin = r.decroissante ? indice + 1 : indice - 1;
    if (voisin < 0 || voisin >= r.nombres.size())
        return false;
    avant = r.nombres[voisin];
    return true;
}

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
    int valeur = 0;
    return nombreTape(rangee.reponses.value(indice), valeur) && valeur == rangee.nombres[indice];
}

QVector<GenreErreur> genresDeLaCase(const RangeeVerifiee& r, int indice) {
    QVector<GenreErreur> genres;
    if (indice < 0 || indice >= r.nombres.size() || caseJusteDans(r, indice))
        return genres;
    const int attendu = r.nombres[indice];
    int avant = 0;
    if (nombreAvant(r, indice, avant)) {
        if (franchit(avant, attendu, 100))
            genres << GenreErreur::PassageCentaine;
        else if (franchit(avant, attendu, 10))
            genres << GenreErreur::PassageDizaine;
    }
    if (r.decroissante)
        genres << GenreErreur::SuiteDecroissante;
    if (r.ecart >= ecartGrand)
        genres << GenreErreur::GrandEcart;
    if (indice == 0)
        genres << GenreErreur::PremiereCase;
    else if (indice == r.nombres.size() - 1)
        genres << GenreErreur::DerniereCase;
    else
        genres << GenreErreur::CaseDuMilieu;
    const QString& texte = r.reponses.value(indice);
    int tape = 0;
    if (texte.isEmpty()) {
        genres << GenreErreur::CaseVide;
    } else if (nombreTape(texte, tape)) {
        if (attendu >= 10 && inverse(attendu) != attendu && tape == inverse(attendu))
            genres << GenreErreur::ChiffresInverses;
        if (r.ecart != 0 && std::abs(static_cast<long long>(tape) - attendu) == std::abs(r.ecart))
            genres << GenreErreur::DecaleDUnPas;
    }
    return genres;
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
