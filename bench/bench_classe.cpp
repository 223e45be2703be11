// A class after a school year, for the measures of bench/classe.sh:
//   bench_classe preparer DOSSIER   writes in DOSSIER (a class folder) 30 pupils with a year of
//                                   journals and five years of archives
//   bench_classe suivi DOSSIER      "Suivi de la classe" there: its first opening, then
//                                   "Actualiser" after each of five more games (20 rows each)
//   bench_classe alterner LOCAL PARTAGE [N]
//                                   the overview's opening on the same class in two folders (a
//                                   local disk and a file server), alternately, N times each:
//                                   the machine's ups and downs fall on both alike
#include "ClasseDeBanc.h"

#include "FenetreSuivi.h"
#include "FichierTexte.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

const QString eleves = QStringLiteral("Eleves/KORALI/");

double mediane(QVector<double> temps) {
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

template <typename F> double chronometrer(F f) {
    QElapsedTimer chrono;
    chrono.start();
    f();
    return chrono.nsecsElapsed() / 1e6;
}

int preparer() {
    const qint64 octets = banc::creerLaClasse(eleves);
    // Earlier years hold as many files; their journals are shorter (the walk of the folder, not
    // its bytes, is what a start could pay for).
    banc::creerLesArchives(eleves, 5, banc::rangeesDUneAnnee / 10);
    std::printf("classe de %d élèves, %lld Mo de journaux de l'année, 5 années d'archives\n",
                banc::eleves, static_cast<long long>(octets >> 20));
    return 0;
}

// One opening of the overview, by a new window (nothing read before), in the current folder.
double ouvrirUneFois() {
    return chronometrer([] {
        FenetreSuivi fenetre(eleves, eleves + QStringLiteral("Param/"));
        if (fenetre.classe().size() != banc::eleves)
            qFatal("classe incomplète");
    });
}

int suivi() {
    // The first opening: a new window reads every journal.
    QVector<double> ouvertures;
    for (int tour = 0; tour < 3; ++tour)
        ouvertures << ouvrirUneFois();
    // A pupil plays one more game (20 rows in the journal, a line in the file), then the
    // teacher presses "Actualiser".
    FenetreSuivi fenetre(eleves, eleves + QStringLiteral("Param/"));
    QVector<double> actualisations;
    for (int partie = 0; partie < 5; ++partie) {
        const auto& classe = fenetre.classe();
        const auto eleve = std::find_if(classe.cbegin(), classe.cend(), [&](const SuiviEleve& e) {
            return e.nom == banc::nomDElève(partie);
        });
        const int rangees = eleve->erreurs.rangees, parties = eleve->parties.size();
        const PlacesDesFichiers p = placesDansLaClasse(eleves, banc::nomDElève(partie));
        // Written as the game writes them.
        for (int rang = rangees; rang < rangees + 20; ++rang)
            ajouterAuJournal(p.journal, banc::rangeeDuJournal(rang));
        QByteArray fichier = banc::fichierDEleve();
        for (int i = 300; i <= parties; ++i)
            fichier += "Niveau 12 : 9 point(s).\r\n";
        ecrireFichier(p.eleve, fichier);
        actualisations << chronometrer([&] { fenetre.actualiser(); });
        const auto& apres = fenetre.classe();
        const auto lu = std::find_if(apres.cbegin(), apres.cend(), [&](const SuiviEleve& e) {
            return e.nom == banc::nomDElève(partie);
        });
        if (lu == apres.cend() || lu->erreurs.rangees != rangees + 20 ||
            lu->parties.size() != parties + 1)
            qFatal("la partie de plus n'est pas lue");
    }
    std::printf("première ouverture du suivi %.1f\nouverture du suivi (médiane de 3) %.1f\n"
                "Actualiser après une partie (médiane de 5) %.1f\n",
                ouvertures.first(), mediane(ouvertures), mediane(actualisations));
    return 0;
}

// One opening of the overview in the class folder dossier.
double ouvrirLeSuivi(const QString& dossier) {
    if (!QDir::setCurrent(dossier))
        qFatal("dossier introuvable : %s", qPrintable(dossier));
    return ouvrirUneFois();
}

int alterner(const QString& local, const QString& partage, int tours) {
    QVector<double> locaux, partages, rapports;
    for (int tour = 0; tour < tours; ++tour) {
        // Each first in turn.
        double l = 0, p = 0;
        if (tour % 2 == 0) {
            l = ouvrirLeSuivi(local);
            p = ouvrirLeSuivi(partage);
        } else {
            p = ouvrirLeSuivi(partage);
            l = ouvrirLeSuivi(local);
        }
        locaux << l;
        partages << p;
        rapports << p / l;
    }
    std::sort(rapports.begin(), rapports.end());
    std::printf("ouverture du suivi en alternance (médianes de %d) : %.1f ms en local, %.1f ms "
                "sur le partage\nrapport partage / local : %.2f (de %.2f à %.2f)\n",
                tours, mediane(locaux), mediane(partages), mediane(rapports), rapports.first(),
                rapports.last());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 4 && arguments[1] == QStringLiteral("alterner"))
        return alterner(arguments[2], arguments[3],
                        arguments.size() > 4 ? std::max(1, arguments[4].toInt()) : 9);
    if (arguments.size() != 3 || !QDir::setCurrent(arguments[2])) {
        std::fprintf(stderr, "usage : bench_classe preparer|suivi DOSSIER\n"
                             "        bench_classe alterner LOCAL PARTAGE [N]\n");
        return 2;
    }
    return arguments[1] == QStringLiteral("preparer") ? preparer() : suivi();
}
