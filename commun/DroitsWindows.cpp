#include "DroitsWindows.h"

#include "Systeme.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>
#include <utility>

namespace {

constexpr quint32 tousLesDroits = 0xFFFFFFFFu;

// What changes a file or a folder: its data, what it holds (a file added, removed), the object
// itself (deleted), its rights and its owner; the generic rights that include them.
constexpr quint32 droitsQuiChangent = 0x2           // write data, add a file
                                      | 0x4         // append data, add a folder
                                      | 0x40        // delete what a folder holds
                                      | 0x10000     // delete
                                      | 0x40000     // change the rights
                                      | 0x80000     // change the owner
                                      | 0x10000000  // generic all
                                      | 0x40000000; // generic write

// The rights' two-letter names of SDDL, for files and the generic ones.
quint32 droitNomme(QStringView nom) {
    static const std::array<std::pair<const char*, quint32>, 22> noms{{
        {"GA", 0x10000000}, {"GR", 0x80000000}, {"GW", 0x40000000}, {"GX", 0x20000000},
        {"FA", 0x1F01FF},   {"FR", 0x120089},   {"FW", 0x120116},   {"FX", 0x1200A0},
        {"SD", 0x10000},    {"RC", 0x20000},    {"WD", 0x40000},    {"WO", 0x80000},
        {"CC", 0x1},        {"DC", 0x2},        {"LC", 0x4},        {"SW", 0x8},
        {"RP", 0x10},       {"WP", 0x20},       {"DT", 0x40},       {"LO", 0x80},
        {"CR", 0x100},      {"KA", 0xF003F},
    }};
    for (const auto& [n, droits] : noms)
        if (nom == QLatin1String(n))
            return droits;
    return tousLesDroits; // a right not known here: counted as all of them
}

quint32 droitsDe(const QString& texte) {
    if (texte.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
        bool lu = false;
        const quint32 droits = texte.mid(2).toUInt(&lu, 16);
        return lu ? droits : tousLesDroits;
    }
    if (texte.size() % 2 != 0)
        return tousLesDroits;
    quint32 droits = 0;
    for (qsizetype i = 0; i < texte.size(); i += 2)
        droits |= droitNomme(QStringView(texte).mid(i, 2));
    return droits;
}

// Whether an entry's flags (two letters each: OI, CI, NP, IO, ID...) say « inherit only ».
bool heriteSeulement(const QString& drapeaux) {
    for (qsizetype i = 0; i + 1 < drapeaux.size(); i += 2)
        if (QStringView(drapeaux).mid(i, 2) == QLatin1String("IO"))
            return true;
    return false;
}

bool estAdministration(const QString& sid) {
    return sid == QLatin1String("SY") || sid == QLatin1String("BA") ||
           sid == QLatin1String("S-1-5-18") || sid == QLatin1String("S-1-5-32-544") ||
           sid == QLatin1String("S-1-5-80-956008885-3418522649-1831038044-1853292631-2271478464");
}

// The pupils' accounts among the rights' accounts, in a teacher's words.
std::optional<QString> compteDUnEleve(const QString& sid, const QString& compteCourant,
                                      bool administrateur) {
    static const std::array<std::pair<QStringList, const char*>, 5> groupes{{
        {{"WD", "S-1-1-0"}, "Tout le monde"},
        {{"AU", "S-1-5-11"}, "Utilisateurs authentifiés"},
        {{"IU", "S-1-5-4"}, "Interactif"},
        {{"BU", "S-1-5-32-545"}, "Utilisateurs"},
        {{"BG", "S-1-5-32-546"}, "Invités"},
    }};
    for (const auto& [noms, dit] : groupes)
        if (noms.contains(sid))
            return QString::fromUtf8(dit);
    if (sid == QLatin1String("DU") ||
        (sid.startsWith(QLatin1String("S-1-5-21-")) && sid.endsWith(QLatin1String("-513"))))
        return QStringLiteral("Utilisateurs du domaine");
    if (!administrateur && !compteCourant.isEmpty() && sid == compteCourant)
        return QStringLiteral("ce compte");
    return std::nullopt;
}

} // namespace

std::optional<QString> compteOrdinaireQuiPeutEcrire(const QString& sddl,
                                                    const QString& compteCourant,
                                                    bool administrateur) {
    const QString toutLeMonde = QStringLiteral("Tout le monde");
    static const QRegularExpression proprietaire(QStringLiteral("O:([A-Z]{2}|S-[0-9-]+)"));
    const auto o = proprietaire.match(sddl);
    if (!o.hasMatch())
        return toutLeMonde;
    const QString qui = o.captured(1);
    if (!estAdministration(qui) && !(administrateur && qui == compteCourant))
        return compteDUnEleve(qui, compteCourant, administrateur)
            .value_or(QStringLiteral("son propriétaire"));
    // The access list: after « D: » and its flags, the entries, up to the audit list.
    const qsizetype d = sddl.indexOf(QStringLiteral("D:"));
    if (d < 0)
        return toutLeMonde; // no list: no one is kept out
    QString liste = sddl.mid(d + 2);
    if (const qsizetype s = liste.indexOf(QStringLiteral("S:")); s >= 0)
        liste.truncate(s);
    if (liste.startsWith(QStringLiteral("NO_ACCESS_CONTROL")))
        return toutLeMonde;
    static const QRegularExpression entree(QStringLiteral("\\(([^()]*)\\)"));
    for (auto it = entree.globalMatch(liste); it.hasNext();) {
        const QStringList champs = it.next().captured(1).split(u';');
        if (champs.size() < 6)
            return toutLeMonde;
        const QString& type = champs[0];
        // Only what lets in counts; an entry only for what the folder will hold is not this
        // object's.
        if (type != QLatin1String("A") && type != QLatin1String("OA"))
            continue;
        if (heriteSeulement(champs[1]))
            continue;
        if ((droitsDe(champs[2]) & droitsQuiChangent) == 0)
            continue;
        if (const auto eleve = compteDUnEleve(champs[5], compteCourant, administrateur))
            return eleve;
    }
    return std::nullopt;
}

std::optional<QString> configurationOuverteAuxEleves(const QString& fichier) {
    const QFileInfo info(fichier);
    for (const QString& chemin : {info.absolutePath(), info.absoluteFilePath()}) {
        const auto qui = systeme::compteOrdinaireQuiPeutChanger(chemin);
        if (!qui)
            continue;
        // The command whole, with its place, for the administrator to copy (Ctrl+C in the box).
        const QString lanceur = QFileInfo(systeme::cheminDeCeProgramme()).absolutePath() +
                                QStringLiteral("/suites-numeriques-lanceur.exe");
        return QStringLiteral("« %1 » peut être changé par « %2 », et pas seulement par les "
                              "administrateurs : un compte d'élève pourrait y écrire. Un "
                              "administrateur doit fermer le dossier « %3 », dans une invite de "
                              "commandes ouverte en administrateur :\n\"%4\" "
                              "--proteger-configuration")
            .arg(QDir::toNativeSeparators(chemin), *qui,
                 QDir::toNativeSeparators(info.absolutePath()), QDir::toNativeSeparators(lanceur));
    }
    return std::nullopt;
}
