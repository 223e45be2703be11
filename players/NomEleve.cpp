#include "NomEleve.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "Systeme.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdint>
#include <optional>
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
    // A pupil's file in the place of the program's folder would make every save that needs it
    // fail, or every parameter file.
    if (nomsDesDossiersParmiLesEleves().contains(nom))
        return Refus{QStringLiteral("« %1 » est le nom d'un dossier du programme : choisissez un "
                                    "autre nom.")
                         .arg(nom)};
    if (nom.toUtf8().size() > octetsNomEleveMax)
        return Refus{QStringLiteral("Ce nom est trop long : le programme ne peut pas créer ses "
                                    "fichiers. Choisissez un nom plus court.")};
    // Where the files are Windows' own, such a name opens a device, a stream of another pupil's
    // file (« Léa:2 »), or another name's file (« Léa. » is « Léa »'s, its parameters apart).
    if (systeme::nomsDeWindowsSeulement())
        if (const auto raison = raisonHorsWindows(nom))
            return Refus{QStringLiteral("« %1 » ne peut pas être le nom d'un élève sous Windows : "
                                        "%2. Choisissez un autre nom.")
                             .arg(nom, *raison)};
    return std::nullopt;
}

namespace {

// A device's name, or a character Windows refuses in a file name.
std::optional<QString> appareilOuCaractereDeWindows(const QString& nom) {
    for (const QChar c : QStringLiteral("<>:\"|?*"))
        if (nom.contains(c))
            return QStringLiteral("Windows refuse le caractère « %1 » dans un nom de fichier")
                .arg(c);
    // « nul.txt » and « Com1 » name a device too: the part before the first dot, in any case.
    const QString base = nom.section(u'.', 0, 0).toUpper();
    static const QStringList appareils = [] {
        QStringList noms{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                         QStringLiteral("NUL")};
        for (const QString& famille : {QStringLiteral("COM"), QStringLiteral("LPT")}) {
            for (char chiffre = '0'; chiffre <= '9'; ++chiffre)
                noms << famille + QChar::fromLatin1(chiffre);
            for (const QChar exposant : QStringLiteral("\u00B9\u00B2\u00B3"))
                noms << famille + exposant;
        }
        return noms;
    }();
    if (appareils.contains(base))
        return QStringLiteral("Windows garde le nom « %1 » pour un périphérique")
            .arg(nom.section(u'.', 0, 0));
    return std::nullopt;
}

} // namespace

std::optional<QString> raisonHorsWindows(const QString& nom) {
    if (const auto raison = appareilOuCaractereDeWindows(nom))
        return raison;
    if (nom.endsWith(u'.'))
        return QStringLiteral("Windows retire le point à la fin d'un nom de fichier");
    if (nom.endsWith(u' '))
        return QStringLiteral("Windows retire l'espace à la fin d'un nom de fichier");
    return std::nullopt;
}

std::optional<QString> memeFichierSousWindows(const QString& nom, const QStringList& eleves) {
    // Letter by letter, as NTFS's table of capitals folds them (é and É, not ß and SS).
    const QString cle = nom.toCaseFolded();
    for (const QString& autre : eleves)
        if (autre != nom && autre.toCaseFolded() == cle)
            return autre;
    return std::nullopt;
}

std::optional<QString> avisPourWindows(const QString& nom, const QStringList& eleves) {
    QString raison;
    if (const auto horsWindows = raisonHorsWindows(nom))
        raison = *horsWindows;
    else if (const auto autre = memeFichierSousWindows(nom, eleves))
        raison = QStringLiteral("Windows ne distingue pas les majuscules, et « %1 » y serait le "
                                "même fichier que « %2 », déjà inscrit")
                     .arg(nom, *autre);
    else
        return std::nullopt;
    return QStringLiteral("« %1 » est inscrit. Ce nom ne pourra pas aller sur un ordinateur "
                          "Windows : %2. Si le dossier de la classe sert aussi à des ordinateurs "
                          "Windows, inscrivez plutôt cet élève sous un autre nom.")
        .arg(nom, raison);
}

QStringList listerEleves(const QString& dossier) {
    return elevesParmi(fichiersDuDossier(dossier));
}

namespace {

// A name as the French collation weighs it, level by level: the letters (punctuation before
// digits, digits before letters), then the accents (one weight for each letter and each accent),
// then the case. Each character is one or two elements of the collation, with the collation's
// own weights, so that a list ordered here is ordered exactly as the collation orders it.
struct CleDeTri {
    std::vector<std::uint16_t> lettres;
    std::vector<std::uint8_t> accents;
    std::vector<std::uint8_t> casses;
};

// The collation's weights for the characters weighed here (read off the French collation).
constexpr std::uint8_t accentCommun = 0x05;
constexpr std::uint8_t accentDeLigature = 0x70; // æ, œ, ß: a letter that is two
constexpr std::uint8_t casseCommune = 0x05;
constexpr std::uint8_t casseLigatureSeconde = 0xD3;
constexpr std::uint8_t casseMajuscule = 0xDC;
constexpr std::uint8_t casseLigatureMajuscule = 0xE0;
constexpr std::uint8_t casseLigatureMajusculeSeconde = 0xE2;

// Letters, digits, spaces and punctuation (with the typographic apostrophes): the collation's
// first level (0: not weighed here).
constexpr std::uint16_t poidsDeBase(char16_t c) {
    if (c >= u'a' && c <= u'z')
        return std::uint16_t((0x2A + 2 * (c - u'a')) << 8);
    if (c >= u'A' && c <= u'Z')
        return std::uint16_t((0x2A + 2 * (c - u'A')) << 8);
    if (c >= u'0' && c <= u'9')
        return std::uint16_t((0x13 + 2 * (c - u'0')) << 8);
    constexpr std::pair<char16_t, std::uint16_t> ponctuation[] = {
        {u' ', 0x0400},  {u'_', 0x050A}, {u'-', 0x050E}, {u',', 0x0600},      {u';', 0x072A},
        {u':', 0x0736},  {u'!', 0x075A}, {u'?', 0x0764}, {u'.', 0x0800},      {u'\'', 0x096E},
        {u'"', 0x097C},  {u'(', 0x0992}, {u')', 0x0994}, {u'[', 0x0996},      {u']', 0x0998},
        {u'{', 0x099A},  {u'}', 0x099C}, {u'@', 0x0A92}, {u'*', 0x0A94},      {u'/', 0x0A9E},
        {u'\\', 0x0AA0}, {u'&', 0x0AA4}, {u'#', 0x0AAA}, {u'%', 0x0AAC},      {u'`', 0x0C04},
        {u'^', 0x0C0A},  {u'+', 0x0C7A}, {u'<', 0x0C82}, {u'=', 0x0C84},      {u'>', 0x0C86},
        {u'|', 0x0C8A},  {u'~', 0x0C8E}, {u'$', 0x0D90}, {u'\u2018', 0x0970}, {u'\u2019', 0x0972}};
    for (const auto& [signe, poids] : ponctuation)
        if (signe == c)
            return poids;
    return 0;
}

// The accents a letter decomposes into (U+0300 to U+0362): the collation's second level
// (0: not weighed here).
constexpr std::uint8_t poidsDesAccents[0x63] = {
    0x8A, 0x88, 0x8E, 0x9A, 0xA4, 0xB4, 0x8C, 0x9C, 0x96, 0xB6, 0x92, 0x98, 0x90, 0xA6, 0xA6,
    0xB8, 0xBA, 0xBC, 0xA6, 0x84, 0x86, 0xA6, 0xA8, 0xA8, 0xA8, 0xA8, 0xA6, 0xBE, 0xA8, 0xA8,
    0xA8, 0xA8, 0xA8, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xA0, 0xA2, 0xA8, 0xA8, 0xA8, 0xA8,
    0xCC, 0xCE, 0xA8, 0xD0, 0xD2, 0x82, 0xA8, 0xD4, 0xB2, 0xAA, 0xAA, 0x9E, 0xD6, 0xA8, 0xA8,
    0xA8, 0xA6, 0xA6, 0xA6, 0x8A, 0x88, 0x94, 0x84, 0,    0xD8, 0xA6, 0xA8, 0xA8, 0xA8, 0xA6,
    0xA6, 0xA6, 0xA8, 0xA8, 0,    0xA6, 0xA6, 0xA6, 0xA8, 0xA8, 0xA8, 0xA8, 0xA6, 0xDA, 0xA8,
    0xA8, 0xA6, 0xA8, 0xA6, 0xA6, 0xA8, 0xDC, 0xDE, 0xA8};

// Letters the collation weighs as two: æ, œ, ß (and their capitals) as their two letters with an
// accent of their own; ø, ł, đ (and their capitals) as their letter and the stroke as an accent.
struct LettreDouble {
    char16_t lettre;
    char16_t premiere;
    char16_t seconde; // 0: a letter with a stroke
    bool majuscule;
    std::uint8_t trait;
};
constexpr LettreDouble lettresDoubles[] = {
    {u'\u00E6', u'a', u'e', false, 0}, {u'\u00C6', u'a', u'e', true, 0},
    {u'\u0153', u'o', u'e', false, 0}, {u'\u0152', u'o', u'e', true, 0},
    {u'\u00DF', u's', u's', false, 0}, {u'\u1E9E', u's', u's', true, 0},
    {u'\u00F8', u'o', 0, false, 0x9E}, {u'\u00D8', u'o', 0, true, 0x9E},
    {u'\u0142', u'l', 0, false, 0xB2}, {u'\u0141', u'l', 0, true, 0xB2},
    {u'\u0111', u'd', 0, false, 0xB2}, {u'\u0110', u'd', 0, true, 0xB2}};

// The key of a name, or none when it holds a character the collation alone can weigh.
std::optional<CleDeTri> cleDeTri(const QString& nom) {
    CleDeTri cle;
    const auto element = [&cle](std::uint16_t lettre, std::uint8_t accent, std::uint8_t casse) {
        if (lettre != 0)
            cle.lettres.push_back(lettre);
        cle.accents.push_back(accent);
        cle.casses.push_back(casse);
    };
    const auto lettreDouble = [&](const LettreDouble& d) {
        if (d.seconde == 0) {
            element(poidsDeBase(d.premiere), accentCommun,
                    d.majuscule ? casseMajuscule : casseCommune);
            element(0, d.trait, casseCommune);
            return;
        }
        element(poidsDeBase(d.premiere), accentDeLigature,
                d.majuscule ? casseLigatureMajuscule : casseCommune);
        element(poidsDeBase(d.seconde), accentCommun,
                d.majuscule ? casseLigatureMajusculeSeconde : casseLigatureSeconde);
    };
    for (QChar c : nom.normalized(QString::NormalizationForm_D)) {
        const char16_t u = c.unicode();
        if (const std::uint16_t poids = poidsDeBase(u)) {
            const bool majuscule = u >= u'A' && u <= u'Z';
            element(poids, accentCommun,
                    !majuscule  ? casseCommune
                    : u == u'W' ? casseLigatureMajuscule // the collation's own weight for W
                                : casseMajuscule);
            continue;
        }
        if (u >= 0x300 && u < 0x363 && poidsDesAccents[u - 0x300] != 0) {
            element(0, poidsDesAccents[u - 0x300], casseCommune);
            continue;
        }
        const auto* d = std::find_if(std::begin(lettresDoubles), std::end(lettresDoubles),
                                     [u](const LettreDouble& l) { return l.lettre == u; });
        if (d == std::end(lettresDoubles))
            return std::nullopt;
        lettreDouble(*d);
    }
    return cle;
}

// The French collation, for the names with characters not weighed above.
const QCollator& collationFrancaise() {
    static const QCollator ordre{QLocale(QLocale::French, QLocale::France)};
    return ordre;
}

// The French order of two names, with their keys (none: characters of other kinds). Names the
// collation holds for the same (the same letters, composed or not) keep one order still: that of
// their characters. Every pair is ordered as the collation orders it, so the order is one,
// whatever names a list mixes.
bool avant(const QString& a, const std::optional<CleDeTri>& ca, const QString& b,
           const std::optional<CleDeTri>& cb) {
    // Names of the weighed characters are ordered here: the collation tables (and the memory they
    // take) are loaded only for a name with other characters.
    if (ca && cb) {
        if (ca->lettres != cb->lettres)
            return ca->lettres < cb->lettres;
        if (ca->accents != cb->accents)
            return ca->accents < cb->accents;
        if (ca->casses != cb->casses)
            return ca->casses < cb->casses;
        return a < b;
    }
    const int ordre = collationFrancaise().compare(a, b);
    return ordre != 0 ? ordre < 0 : a < b;
}

} // namespace

bool avantEnFrancais(const QString& a, const QString& b) {
    return avant(a, cleDeTri(a), b, cleDeTri(b));
}

QStringList elevesParmi(QStringList noms) {
    // Each name is taken apart once, not at every comparison.
    std::vector<std::pair<QString, std::optional<CleDeTri>>> tries;
    tries.reserve(std::size_t(noms.size()));
    bool tousPeses = true;
    for (QString& nom : noms) {
        auto cle = cleDeTri(nom);
        tousPeses = tousPeses && cle.has_value();
        tries.emplace_back(std::move(nom), std::move(cle));
    }
    // A list with one name the collation alone can weigh is ordered by the collation throughout:
    // the same order, from one source.
    if (!tousPeses)
        for (auto& [nom, cle] : tries)
            cle.reset();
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

bool nomPris(const QString& dossier, const QString& nom) {
    const QFileInfo existant(cheminEleve(dossier, nom));
    return existant.isSymLink() || (existant.exists() && !existant.isDir());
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
