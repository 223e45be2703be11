// Starts Suites numériques from the applications menu: in the class folder (named for the
// account, or picked among the school's classes), or in a folder of the account's own, where it
// keeps the pupils' files. A folder it cannot make or enter, or a school configuration it
// cannot use, is said in a window, never only on a terminal nobody sees.
#include "CodeEnseignant.h"
#include "DossierClasse.h"
#include "Francais.h"
#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>
#include <memory>

namespace {

#ifdef Q_OS_WIN
const QString extensionDesProgrammes = QStringLiteral(".exe");
#else
const QString extensionDesProgrammes;
#endif

// The application, made only when a window has to be shown.
std::unique_ptr<QApplication> application;
QApplication& fenetres(int& argc, char** argv) {
    if (!application) {
        application = std::make_unique<QApplication>(argc, argv);
        installerQtEnFrancais(*application);
    }
    return *application;
}

int direEtSortir(int& argc, char** argv, const QString& texte) {
    fenetres(argc, argv);
    QMessageBox::critical(nullptr, QStringLiteral("Suites numériques"), texte);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // For the administrator: the line to store for a teacher's code, read on the input.
    //   suites-numeriques-lanceur --definir-code > /etc/suites-numeriques/code-enseignant
    if (argc == 2 && QByteArray(argv[1]) == "--definir-code") {
        char ligne[256] = {};
        if (!std::fgets(ligne, sizeof ligne, stdin))
            return 1;
        const QString code = QString::fromLocal8Bit(ligne).trimmed();
        if (code.isEmpty())
            return 1;
        std::printf("%s\n", empreinteDuCode(code).constData());
        return 0;
    }
    const ChoixDuDossier choix = choisirLeDossier(QProcessEnvironment::systemEnvironment());
    if (!choix.message.isEmpty())
        return direEtSortir(argc, argv, choix.message);
    QString dossier = choix.dossier;
    if (dossier.isEmpty()) {
        fenetres(argc, argv);
        ChoixDeClasse choixDeClasse(choix.classes);
        choixDeClasse.exec();
        if (!choixDeClasse.classeChoisie())
            return 0; // closed without a choice: nothing to start
        dossier = choixDeClasse.classeChoisie()->dossier;
    }
    if (const QString echec = entrerDansLeDossier(dossier); !echec.isEmpty())
        return direEtSortir(argc, argv, echec);
    application.reset();
    // The program lies beside this launcher, wherever the launcher was started from.
    const QString programme = QFileInfo(systeme::cheminDeCeProgramme()).absolutePath() +
                              QStringLiteral("/suites-numeriques") + extensionDesProgrammes;
    systeme::lancerALaPlace(programme);
    return direEtSortir(argc, argv,
                        QStringLiteral("Le programme « %1 » ne peut pas être lancé.")
                            .arg(QDir::toNativeSeparators(programme)));
}
