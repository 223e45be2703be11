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

// A folder that leads to another, as any account can make one where it may write: a symbolic
// link on Debian; on Windows a junction (mklink /J), or under Wine, which makes none, a Unix
// symbolic link, which Wine shows as a reparse point. Both paths in the same folder.
bool lierDossier(const QString& cible, const QString& lien); // in OutilsFichiers.cpp
// Whether the test runs under Wine (the Windows program's tests, on the Debian machine).
bool sousWine();
// Takes a folder's link (lierDossier) away, never what it leads to.
void retirerLien(const QString& lien);
// Starts a Debian command of /bin in a folder, under Wine, which runs Debian's programs too
// (« chmod », « ln »), but does not wait for them: the caller looks for what it does. False
// when it could not start, and on any other system.
bool commandeDeDebian(const QString& dossier, const QStringList& mots);
