#include "CodeEnseignant.h"

#include "FichierTexte.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

namespace {

constexpr int iterations = 100000;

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
    const QList<QByteArray> parts = empreinte.trimmed().split(':');
    if (parts.size() != 4 || parts[0] != "sha256")
        return false;
    bool lu = false;
    const int tours = parts[1].toInt(&lu);
    if (!lu || tours < 1 || tours > 10'000'000)
        return false;
    const QByteArray attendu = QByteArray::fromHex(parts[3]);
    const QByteArray calcule = deriver(code, QByteArray::fromHex(parts[2]), tours);
    // Compared in full whatever differs first.
    if (attendu.size() != calcule.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < calcule.size(); ++i)
        difference |= static_cast<unsigned char>(attendu[i] ^ calcule[i]);
    return difference == 0;
}

std::optional<QByteArray> lireEmpreinteDuCode(const QString& chemin) {
    if (!QFileInfo::exists(chemin))
        return std::nullopt;
    return lireFichier(chemin).trimmed();
}
