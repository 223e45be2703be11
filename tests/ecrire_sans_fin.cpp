// A program saving a pupil's file again and again, as a save does (written whole in the folder
// of temporary files, then put in its place), each time the whole file of one letter: 'a', then
// 'b', then 'a'... Says "fait" after each save, until it is killed.
// Usage: ecrire_sans_fin <players' folder> <pupil>
#include "CheminsEleve.h"
#include "FichierTexte.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString chemin = cheminEleve(dossier, QString::fromLocal8Bit(argv[2]));
    for (char lettre = 'a';; lettre = lettre == 'a' ? 'b' : 'a') {
        ecrireFichier(chemin, QByteArray(256 * 1024, lettre), dossierDesTemporaires(dossier));
        std::printf("fait\n");
        std::fflush(stdout);
    }
}
