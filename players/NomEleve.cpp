#include "NomEleve.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

bool estNomDeFichierSimple(const QString& nom) {
    return !nom.isEmpty() && !nom.contains(u'/') && !nom.contains(u'\\') && nom != "." &&
           nom != "..";
}

QStringList fichiersDuDossier(const QString& dossier) {
    QStringList noms;
    if (lienSurLeChemin(dossier))
        return noms;
    QDirIterator it(dossier, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (!info.isSymLink() && info.isFile())
            noms.append(info.fileName());
    }
    return noms;
}

std::optional<Refus> refusInscription(const QString& nom, bool dejaInscrit) {
    // Characters nobody types in a name (pasted from elsewhere, a file that is no list), and
    // that would act on every message quoting it.
    // Read by code point, so that a letter outside the first plane (an emoji) is a letter.
    const QList<uint> points = nom.toUcs4();
    if (std::any_of(points.cbegin(), points.cend(),
                    [](uint c) { return caractereInvisible(char32_t(c)); }))
        return Refus{QStringLiteral("Ce nom contient des caractères invisibles ou de contrôle : "
                                    "tapez-le au clavier.")};
    if (nom.isEmpty() || nom == " " || nom == invitationInscription ||
        !estNomDeFichierSimple(nom) || dejaInscrit)
        return Refus{};
    if (nom.toUtf8().size() > octetsNomEleveMax)
        return Refus{QStringLiteral("Ce nom est trop long : le programme ne peut pas créer ses "
                                    "fichiers. Choisissez un nom plus court.")};
    return std::nullopt;
}

QStringList listerEleves(const QString& dossier) {
    return elevesParmi(fichiersDuDossier(dossier));
}

namespace {

// A name as the French order reads it, level by level: its letters (punctuation before digits,
// digits before letters), then its accents (one for each letter and each accent), then its case.
struct CleDeTri {
    std::vector<int> lettres;
    std::vector<int> accents;
    std::vector<int> casses;
};

// Spaces and punctuation are letters of their own, before digits and letters, in the order of
// the French collation (space first).
constexpr std::u16string_view ponctuationEnOrdre =
    u" _-,;:!?.'\u2018\u2019\"()[]{}@*/\\&#%`^+<=>|~$";
// The accents, in their French order (acute before grave, cedilla near the end...).
constexpr std::u16string_view accentsEnOrdre =
    u"\u0301\u0300\u0306\u0302\u030C\u030A\u0308\u030B\u0303\u0307\u0327\u0328\u0304";

enum Casse { minuscule, majuscule, ligature, ligatureMajuscule };
enum Rang { rangPonctuation = 1, rangChiffre = 100, rangLettre = 200 };

// The key of a name, or none when it holds a character outside the Latin letters (with the
// accents above, œ, æ, ß), digits and the punctuation above: the collation tables judge those.
std::optional<CleDeTri> cleDeTri(const QString& nom) {
    CleDeTri cle;
    const auto unite = [&cle](int lettre, Casse casse) {
        cle.lettres.push_back(lettre);
        cle.accents.push_back(0);
        cle.casses.push_back(casse);
    };
    for (QChar c : nom.normalized(QString::NormalizationForm_D)) {
        const char16_t u = c.unicode();
        const char16_t minus = c.toLower().unicode();
        const bool majuscule = u != minus;
        if (minus >= u'a' && minus <= u'z') {
            unite(rangLettre + (minus - u'a'), majuscule ? Casse::majuscule : minuscule);
        } else if (u >= u'0' && u <= u'9') {
            unite(rangChiffre + (u - u'0'), minuscule);
        } else if (const auto p = ponctuationEnOrdre.find(u); p != std::u16string_view::npos) {
            unite(rangPonctuation + int(p), minuscule);
        } else if (const auto a = accentsEnOrdre.find(u); a != std::u16string_view::npos) {
            // An accent is no letter: it counts from the second level on.
            cle.accents.push_back(1 + int(a));
            cle.casses.push_back(minuscule);
        } else if (minus == u'\u0153' || minus == u'\u00E6' || u == u'\u00DF') { // œ, æ, ß
            const Casse casse = majuscule ? ligatureMajuscule : ligature;
            const char16_t premiere = minus == u'\u0153' ? u'o' : minus == u'\u00E6' ? u'a' : u's';
            const char16_t seconde = minus == u'\u00DF' ? u's' : u'e';
            unite(rangLettre + (premiere - u'a'), casse);
            unite(rangLettre + (seconde - u'a'), casse);
        } else {
            return std::nullopt;
        }
    }
    return cle;
}

// The French order of two names, with their keys (none: characters of other kinds).
bool avant(const QString& a, const std::optional<CleDeTri>& ca, const QString& b,
           const std::optional<CleDeTri>& cb) {
    // Names of the usual letters are ordered here: the collation tables (and the memory they
    // take) are loaded only for a name with other characters.
    if (ca && cb) {
        for (const auto niveau : {&CleDeTri::lettres, &CleDeTri::accents, &CleDeTri::casses})
            if ((*ca).*niveau != (*cb).*niveau)
                return (*ca).*niveau < (*cb).*niveau;
        return a < b; // the same name to a reader (composed or not): one order still
    }
    static const QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    return ordre.compare(a, b) < 0;
}

} // namespace

bool avantEnFrancais(const QString& a, const QString& b) {
    return avant(a, cleDeTri(a), b, cleDeTri(b));
}

QStringList elevesParmi(QStringList noms) {
    // Each name is taken apart once, not at every comparison.
    std::vector<std::pair<QString, std::optional<CleDeTri>>> tries;
    tries.reserve(std::size_t(noms.size()));
    for (QString& nom : noms) {
        auto cle = cleDeTri(nom);
        tries.emplace_back(std::move(nom), std::move(cle));
    }
    std::sort(tries.begin(), tries.end(), [](const auto& x, const auto& y) {
        return avant(x.first, x.second, y.first, y.second);
    });
    QStringList tri;
    tri.reserve(noms.size());
    for (auto& [nom, cle] : tries)
        tri.append(std::move(nom));
    return tri;
}

bool estEleveInscrit(const QString& dossier, const QString& nom) {
    return estNomDeFichierSimple(nom) && estFichierOrdinaire(cheminEleve(dossier, nom));
}

QString cleDeRessemblance(const QString& nom) {
    static const QString apostrophes = QStringLiteral("'\u2019\u2018\u02BC\u00B4\u0060\u2032");
    QString cle;
    for (QChar c : nom.normalized(QString::NormalizationForm_KD)) {
        const auto categorie = c.category();
        if (categorie == QChar::Mark_NonSpacing || categorie == QChar::Mark_SpacingCombining ||
            categorie == QChar::Mark_Enclosing || c.isSpace() ||
            categorie == QChar::Punctuation_Dash)
            continue;
        cle += apostrophes.contains(c) ? QChar(u'\'') : c.toCaseFolded();
    }
    return cle;
}
