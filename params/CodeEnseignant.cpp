#include "CodeEnseignant.h"

#include "DroitsWindows.h"

#include "Erreurs.h"
#include "FichierTexte.h"
#include "Systeme.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <variant>

namespace {

constexpr int iterations = 100000;
// Beyond these a stored line is refused: each attempt would freeze the window for seconds.
constexpr int iterationsMax = 1'000'000;
constexpr int octetsDeSelMin = 8;
constexpr int octetsDeSelMax = 64;
constexpr int octetsDeFichierMax = 4096;

bool hexadecimal(const QByteArray& texte) {
    return !texte.isEmpty() && texte.size() % 2 == 0 &&
           std::all_of(texte.cbegin(), texte.cend(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

struct Empreinte {
    int tours = 0;
    QByteArray sel;
    QByteArray hache;
};

// The stored line read, or why it cannot be used.
std::variant<Empreinte, QString> lireLigneDuCode(const QByteArray& ligne) {
    const QList<QByteArray> parts = ligne.trimmed().split(':');
    if (parts.size() != 4 || parts[0] != "sha256")
        return QStringLiteral("la ligne n'a pas la forme « sha256:tours:sel:empreinte »");
    bool lu = false;
    const int tours = parts[1].toInt(&lu);
    if (!lu || tours < 1 || tours > iterationsMax)
        return QStringLiteral("le nombre de tours doit être compris entre 1 et %1")
            .arg(iterationsMax);
    if (!hexadecimal(parts[2]) || parts[2].size() / 2 < octetsDeSelMin ||
        parts[2].size() / 2 > octetsDeSelMax)
        return QStringLiteral("le sel doit compter de %1 à %2 octets en hexadécimal")
            .arg(octetsDeSelMin)
            .arg(octetsDeSelMax);
    if (!hexadecimal(parts[3]) || parts[3].size() != 64)
        return QStringLiteral("l'empreinte doit compter 32 octets en hexadécimal");
    return Empreinte{tours, QByteArray::fromHex(parts[2]), QByteArray::fromHex(parts[3])};
}

QByteArray deriver(const QString& code, const QByteArray& sel, int tours) {
    const QByteArray secret = code.toUtf8();
    QByteArray h = QCryptographicHash::hash(sel + secret, QCryptographicHash::Sha256);
    for (int i = 1; i < tours; ++i)
        h = QCryptographicHash::hash(h + sel + secret, QCryptographicHash::Sha256);
    return h;
}

} // namespace

QByteArray empreinteDuCode(const QString& code) {
    QByteArray sel(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(sel.data()), 4);
    return "sha256:" + QByteArray::number(iterations) + ':' + sel.toHex() + ':' +
           deriver(code, sel, iterations).toHex();
}

bool codeJuste(const QString& code, const QByteArray& empreinte) {
    const auto lue = lireLigneDuCode(empreinte);
    if (!std::holds_alternative<Empreinte>(lue))
        return false;
    const Empreinte& e = std::get<Empreinte>(lue);
    const QByteArray& attendu = e.hache;
    const QByteArray calcule = deriver(code, e.sel, e.tours);
    // Compared in full whatever differs first.
    if (attendu.size() != calcule.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < calcule.size(); ++i)
        difference |= static_cast<unsigned char>(attendu[i] ^ calcule[i]);
    return difference == 0;
}

namespace {

// The nearest folder of the path that is there, when it is no folder (a file, or a link that
// leads to no folder); none when it is a folder, or when no part of the path is there at all.
std::optional<QString> cacheDuChemin(QString dossier) {
    for (;;) {
        const QFileInfo info(dossier);
        if (info.exists() || info.isSymLink()) {
            if (info.isDir())
                return std::nullopt; // a folder, the administrator's link to one included
            return dossier;
        }
        const QString parent = info.dir().absolutePath();
        if (parent == info.absoluteFilePath())
            return std::nullopt;
        dossier = parent;
    }
}

} // namespace

std::optional<QByteArray> lireEmpreinteDuCode(const QString& chemin) {
    const QFileInfo info(chemin);
    auto inutilisable = [&](const QString& pourquoi) {
        return ErreurFichier(
            QStringLiteral("Le fichier du code de l'enseignant « %1 » est inutilisable : %2. "
                           "Les commandes de l'enseignant restent fermées.")
                .arg(QDir::toNativeSeparators(info.absoluteFilePath()), pourquoi));
    };
    // Only a file certainly absent means "no code": a folder this account cannot search hides
    // a code, it does not remove it.
    qint64 taille = 0;
    systeme::Nature nature = systeme::natureSansSuivre(chemin, &taille);
    if (nature == systeme::Nature::absent || nature == systeme::Nature::inaccessible) {
        if (nature == systeme::Nature::absent) {
            // Absent for sure only below a folder that is there: a file in the place of a
            // folder of the path, or a link to nowhere (a share that is not mounted), hides
            // the code as much as a closed folder does.
            if (const auto cache = cacheDuChemin(info.absolutePath()))
                throw inutilisable(
                    QStringLiteral("« %1 » devrait être un dossier, et c'est %2. L'administrateur "
                                   "doit le corriger")
                        .arg(QDir::toNativeSeparators(*cache),
                             QFileInfo(*cache).isSymLink()
                                 ? QStringLiteral("un lien qui ne mène à aucun dossier (un "
                                                  "partage qui n'est pas monté ?)")
                                 : QStringLiteral("un fichier")));
            return std::nullopt;
        }
        throw inutilisable(
            QStringLiteral("ce compte ne peut pas atteindre le dossier « %1 ». L'administrateur "
                           "doit ouvrir ce dossier à tous les comptes en lecture (chmod 755), "
                           "le fichier du code restant lisible par tous (chmod 644) : il n'en "
                           "contient que l'empreinte, jamais le code")
                .arg(QDir::toNativeSeparators(info.absolutePath())));
    }
    // A link the administrator made is followed; one that leads nowhere is no absent code.
    if (nature == systeme::Nature::lien) {
        const QFileInfo cible(chemin); // followed
        if (!cible.exists())
            throw inutilisable(QStringLiteral("c'est un lien qui ne mène à aucun fichier "
                                              "lisible. L'administrateur doit le corriger"));
        nature = cible.isFile() ? systeme::Nature::fichier : systeme::Nature::autre;
        taille = cible.size();
    }
    if (nature != systeme::Nature::fichier || taille > octetsDeFichierMax)
        throw inutilisable(QStringLiteral("ce n'est pas un petit fichier ordinaire. "
                                          "L'administrateur doit le refaire avec "
                                          "« suites-numeriques-lanceur --definir-code »"));
    // A code a pupil's account could write would be the pupil's own.
    if (const auto ouverte = configurationOuverteAuxEleves(chemin))
        throw ErreurFichier(QStringLiteral("Le fichier du code de l'enseignant ne peut pas être "
                                           "cru, et les commandes de l'enseignant restent "
                                           "fermées : ") +
                            *ouverte);
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        throw inutilisable(QStringLiteral("ce compte ne peut pas le lire. L'administrateur doit "
                                          "le rendre lisible par tous (chmod 644) : il ne "
                                          "contient que l'empreinte du code, jamais le code"));
    const QByteArray ligne = fichier.read(octetsDeFichierMax + 1).trimmed();
    const auto lue = lireLigneDuCode(ligne);
    if (const auto* pourquoi = std::get_if<QString>(&lue))
        throw inutilisable(*pourquoi + QStringLiteral(". L'administrateur doit le refaire avec "
                                                      "« suites-numeriques-lanceur "
                                                      "--definir-code »"));
    return ligne;
}
