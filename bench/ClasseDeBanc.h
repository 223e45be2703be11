#pragma once

// A class as a school has it after a year, generated for the benchmarks: 30 pupils, each with
// a history of games and a journal of checked rows (rows of 9 boxes, some wrong in the ways
// pupils go wrong), and the archives of earlier years.

#include "CheminsEleve.h"
#include "LigneJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace banc {

inline void ecrire(const QString& chemin, const QByteArray& octets) {
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        qFatal("écriture impossible : %s", qPrintable(chemin));
}

// A pupil's file: level 12 and 300 games.
inline QByteArray fichierDEleve() {
    QByteArray fichier = "*_*\r\n12\r\nTes résultats :\r\n";
    for (int i = 0; i < 300; ++i)
        fichier += "Niveau 12 : " + QByteArray::number(i % 15) + " point(s).\r\n";
    return fichier;
}

// Row rang of a journal, 60 a day from the 1st of September.
inline EnregistrementJournal rangeeDuJournal(int rang) {
    RangeeVerifiee r;
    r.ecart = 1 + rang % 10;
    r.sens = rang % 2 ? Sens::decroissant : Sens::croissant;
    for (int k = 0; k < 9; ++k) {
        r.nombres << 100 + (rang % 50) + k * r.ecart;
        r.donnees << (k % 3 == 0);
        const int v = r.nombres.last();
        r.reponses << (k == 4 && rang % 3 == 0   ? QString::number(v + r.ecart)
                       : k == 7 && rang % 5 == 0 ? QString()
                                                 : QString::number(v));
    }
    return {QDateTime(QDate(2026, 9, 1).addDays(rang / 60), QTime(9, 0)), "12", r};
}

// Rows premiere to premiere + n of a journal, as the file holds them.
inline QByteArray rangeesDuJournal(int premiere, int n) {
    QByteArray octets;
    for (int rang = premiere; rang < premiere + n; ++rang)
        octets += ligneDuJournal(rangeeDuJournal(rang));
    return octets;
}

inline QByteArray journal(int rangees) {
    return QByteArray(bomDuJournal) + enteteDuJournal() + rangeesDuJournal(0, rangees);
}

constexpr int eleves = 30;
constexpr int rangeesDUneAnnee = 16000;
inline QString nomDElève(int i) {
    return QStringLiteral("élève %1").arg(i);
}

// The class of the year in dossierEleves ("…/Eleves/KORALI/"): pupils' files, settings and a
// year of journals; returns the bytes of the journals.
inline qint64 creerLaClasse(const QString& dossierEleves, int rangees = rangeesDUneAnnee) {
    const QByteArray fichier = fichierDEleve(), lignes = journal(rangees);
    for (int i = 0; i < eleves; ++i) {
        const PlacesDesFichiers p = placesDansLaClasse(dossierEleves, nomDElève(i));
        ecrire(p.eleve, fichier);
        ecrire(p.parametres, "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
        if (rangees > 0)
            ecrire(p.journal, lignes);
    }
    return qint64(eleves) * lignes.size();
}

// Earlier school years in the archive, each a class of pupils with their files, settings and
// journals (of rangees rows each).
inline void creerLesArchives(const QString& dossierEleves, int annees, int rangees) {
    const QByteArray fichier = fichierDEleve(), lignes = journal(rangees);
    for (int a = 1; a <= annees; ++a) {
        const QString annee = QStringLiteral("%1-%2").arg(2025 - a).arg(2026 - a);
        for (int i = 0; i < eleves; ++i) {
            const PlacesDesFichiers p = placesDansLArchive(
                dossierEleves, annee, QStringLiteral("ancien %1 %2").arg(a).arg(i));
            ecrire(p.eleve, fichier);
            ecrire(p.parametres, "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
            ecrire(p.journal, lignes);
        }
    }
}

} // namespace banc
