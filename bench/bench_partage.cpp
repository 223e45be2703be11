// How long the class takes in the folder given by SUITES_BANC_DOSSIER: 30 pupils registered
// through the window, a save, the class overview opened. bench/partage.sh runs it on a local
// folder and on a class folder served over SMB, and prints how many times slower the share is.
#include "Outils.h"

#include "FenetreSuivi.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// The median of a few runs, in milliseconds.
template <typename F> double mediane(int tours, F mesure) {
    QVector<double> temps;
    for (int i = 0; i < tours; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        mesure(i);
        temps << chrono.nsecsElapsed() / 1e6;
    }
    std::sort(temps.begin(), temps.end());
    return temps[temps.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString dossier = qEnvironmentVariable("SUITES_BANC_DOSSIER");
    if (dossier.isEmpty() || !QDir::setCurrent(dossier)) {
        std::fprintf(stderr, "SUITES_BANC_DOSSIER : dossier introuvable\n");
        return 2;
    }
    FermeBoites boites;
    const double inscription = mediane(3, [](int tour) {
        Fenetre f;
        for (int i = 0; i < 30; ++i) {
            f.ui().Edit2->setText(QStringLiteral("Élève %1-%2").arg(tour).arg(i));
            f.ui().Button5->click();
        }
    });
    Fenetre f;
    choisir(f, QStringLiteral("Élève 0-0"));
    const double sauvegarde = mediane(5, [&](int) {
        f->partie.score = 3;
        f->partie.resultatEnregistre = 0;
        f->enregistrer(f->session.joueur, "Niveau 1 : 3 point(s).");
    });
    const double choix =
        mediane(5, [&](int i) { choisir(f, QStringLiteral("Élève 1-%1").arg(i)); });
    const double suivi = mediane(3, [](int) {
        FenetreSuivi fenetre("Eleves/KORALI/", "Eleves/KORALI/Param/");
        if (fenetre.classe().size() < 90)
            std::abort();
    });
    std::printf("inscription de 30 élèves %.1f\nsauvegarde %.1f\nchoix d'un élève %.1f\n"
                "suivi de la classe (90 élèves) %.1f\n",
                inscription, sauvegarde, choix, suivi);
    return 0;
}
