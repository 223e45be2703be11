#pragma once

// Helpers of the tests that work on files, with or without a window: a fresh working directory,
// and files read and written byte for byte.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Runs a test in a working directory of its own, so that "Eleves/KORALI/" is created there.
class DossierDeTravail {
public:
    DossierDeTravail() : precedent_(QDir::currentPath()) { QDir::setCurrent(dossier_.path()); }
    ~DossierDeTravail() { QDir::setCurrent(precedent_); }
    QString chemin(const QString& relatif) const { return dossier_.filePath(relatif); }

private:
    QTemporaryDir dossier_;
    QString precedent_;
};

inline QByteArray lireOctets(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline void ecrireOctets(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}
