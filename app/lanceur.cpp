// Starts Suites numériques from the applications menu: in the class folder (or a folder of the
// account's own), where it keeps the pupils' files. A folder it cannot make or enter is said in
// a window, never only on a terminal nobody sees.
#include "DossierClasse.h"
#include "Francais.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <unistd.h>

namespace {

int direEtSortir(int argc, char** argv, const QString& texte) {
    QApplication application(argc, argv);
    installerQtEnFrancais(application);
    QMessageBox::critical(nullptr, QStringLiteral("Suites numériques"), texte);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const QString dossier = dossierDeLaClasse(QProcessEnvironment::systemEnvironment());
    if (const QString echec = entrerDansLeDossier(dossier); !echec.isEmpty())
        return direEtSortir(argc, argv, echec);
    // The program lies beside this launcher, wherever the launcher was started from.
    const QString lanceur = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    const QByteArray programme =
        QFile::encodeName(QFileInfo(lanceur).absolutePath() + QStringLiteral("/suites-numeriques"));
    char* arguments[] = {const_cast<char*>(programme.constData()), nullptr};
    execv(programme.constData(), arguments);
    return direEtSortir(argc, argv,
                        QStringLiteral("Le programme « %1 » ne peut pas être lancé.")
                            .arg(QString::fromLocal8Bit(programme)));
}
