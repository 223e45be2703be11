// Starts Suites numériques from the applications menu: in the class folder (named for the
// account, or picked among the school's classes), or in a folder of the account's own, where it
// keeps the pupils' files. A folder it cannot make or enter, or a school configuration it
// cannot use, is said in a window, never only on a terminal nobody sees.
#include "CodeEnseignant.h"
#include "DossierClasse.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "Francais.h"
#include "Systeme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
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

#ifdef Q_OS_WIN
// A Windows program with windows has no console of its own to read the code from (the command
// prompt gives its console back at once): the code is asked twice in a window, hidden as it is
// typed, and its line written where the program reads it. Only an administrator can.
int definirLeCodeDansUneFenetre(int& argc, char** argv) {
    // One box after the other: the first closed must not end the program before the next.
    fenetres(argc, argv).setQuitOnLastWindowClosed(false);
    const QString titre = QStringLiteral("Code de l'enseignant");
    bool ok = false;
    const QString code =
        QInputDialog::getText(nullptr, titre, QStringLiteral("Le code de l'enseignant :"),
                              QLineEdit::Password, QString(), &ok)
            .trimmed();
    if (!ok || code.isEmpty())
        return 1;
    const QString encore =
        QInputDialog::getText(nullptr, titre, QStringLiteral("Le même code, une seconde fois :"),
                              QLineEdit::Password, QString(), &ok)
            .trimmed();
    if (!ok)
        return 1;
    if (encore != code)
        return direEtSortir(argc, argv,
                            QStringLiteral("Les deux codes tapés diffèrent : rien n'a été "
                                           "enregistré. Recommencez."));
    const QString fichier = QDir::toNativeSeparators(fichierCodeEnseignant);
    try {
        // The folder shut first: a pupil's account could otherwise put its own code there.
        if (const int echec = systeme::fermerDossierDeConfiguration(
                QFileInfo(fichierCodeEnseignant).absolutePath()))
            throw Erreur(QStringLiteral("son dossier ne peut pas être créé ni fermé aux comptes "
                                        "des élèves (%1)")
                             .arg(raisonDeLEchec(echec)));
        ecrireFichier(fichierCodeEnseignant, empreinteDuCode(code) + '\n');
    } catch (const Erreur& e) {
        return direEtSortir(argc, argv,
                            QStringLiteral("Le code n'a pas pu être enregistré dans « %1 » : %2\n"
                                           "Lancez la commande depuis une invite de commandes "
                                           "ouverte en administrateur.")
                                .arg(fichier, e.texte()));
    }
    QMessageBox::information(nullptr, titre,
                             QStringLiteral("Le code de l'enseignant est enregistré dans « %1 »."
                                            " Le programme le demandera pour les commandes de "
                                            "l'enseignant.")
                                 .arg(fichier));
    return 0;
}

// Shuts the configuration's folder to the pupils' accounts (the installer does it for all the
// computer's accounts, silently; an administrator may do it again after making the folder by
// hand, and is told in a window).
int protegerLaConfiguration(int& argc, char** argv, bool enSilence) {
    const QString chemin =
        systeme::dossierDeLaConfiguration(QProcessEnvironment::systemEnvironment());
    const QString dossier = QDir::toNativeSeparators(chemin); // as the administrator reads it
    const int code = systeme::fermerDossierDeConfiguration(chemin);
    if (enSilence)
        return code == 0 ? 0 : 1;
    if (code != 0)
        return direEtSortir(argc, argv,
                            QStringLiteral("Le dossier « %1 » n'a pas pu être fermé aux comptes "
                                           "des élèves : %2\nLancez la commande depuis une invite "
                                           "de commandes ouverte en administrateur.")
                                .arg(dossier, raisonDeLEchec(code)));
    fenetres(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Suites numériques"),
                             QStringLiteral("Le dossier « %1 » est fermé : seuls les "
                                            "administrateurs peuvent changer la configuration de "
                                            "l'école et le code de l'enseignant.")
                                 .arg(dossier));
    return 0;
}
#endif

} // namespace

int main(int argc, char** argv) {
    // For the administrator: the line to store for a teacher's code, read on the input.
    //   suites-numeriques-lanceur --definir-code > /etc/suites-numeriques/code-enseignant
    // On Windows, asked in a window and written in its place.
#ifdef Q_OS_WIN
    if ((argc == 2 || (argc == 3 && QByteArray(argv[2]) == "--silencieux")) &&
        QByteArray(argv[1]) == "--proteger-configuration")
        return protegerLaConfiguration(argc, argv, argc == 3);
#endif
    if (argc == 2 && QByteArray(argv[1]) == "--definir-code") {
#ifdef Q_OS_WIN
        return definirLeCodeDansUneFenetre(argc, argv);
#else
        char ligne[256] = {};
        if (!std::fgets(ligne, sizeof ligne, stdin))
            return 1;
        const QString code = QString::fromLocal8Bit(ligne).trimmed();
        if (code.isEmpty())
            return 1;
        std::printf("%s\n", empreinteDuCode(code).constData());
        return 0;
#endif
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
