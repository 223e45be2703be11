// Another computer adding rows to a pupil's journal, as the game does at each « Vérifier »:
//   ajouter_au_journal <journal> <rows> <first number>   appends that many records, at once
//   ajouter_au_journal --compter <journal>               says « N entières, M abîmées »
// Records of two programs adding at the same moment must each stay whole.
#include "LigneJournal.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

EnregistrementJournal rangee(int premier) {
    EnregistrementJournal e;
    e.moment = QDateTime(QDate(2027, 1, 5), QTime(9, 0));
    e.partie = e.moment;
    e.mode = QStringLiteral("12");
    for (int k = 0; k < 9; ++k) {
        e.rangee.nombres.append(premier + k);
        e.rangee.donnees.append(k == 0);
        e.rangee.reponses.append(QString::number(premier + k));
    }
    return e;
}

int compter(const QString& chemin) {
    QFile journal(chemin);
    if (!journal.open(QIODevice::ReadOnly))
        return 2;
    const QList<QByteArray> lignes = journal.readAll().split('\n');
    int entieres = 0, abimees = 0;
    // The header first; the last piece is what follows the last line's end (nothing).
    for (qsizetype i = 1; i + 1 < lignes.size(); ++i)
        (lireLigneDuJournal(lignes[i].chopped(lignes[i].endsWith('\r') ? 1 : 0)) ? entieres
                                                                                 : abimees)++;
    std::printf("%d entières, %d abîmées\n", entieres, abimees);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--compter")
        return compter(QString::fromLocal8Bit(argv[2]));
    if (argc != 4)
        return 2;
    const QString chemin = QString::fromLocal8Bit(argv[1]);
    const int nombre = QByteArray(argv[2]).toInt();
    const int premier = QByteArray(argv[3]).toInt();
    for (int i = 0; i < nombre; ++i)
        ajouterAuJournal(chemin, rangee(premier + i));
    return 0;
}
