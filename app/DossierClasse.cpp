/*
 * Decides where the program works, from the environment and the school's configuration file.
 * choisirLeDossier tries the sources in order of priority and gives back a folder, a list of
 * classes or a French message; lireConfigurationEcole does the parsing, for it and for
 * contactDeLEcole. When several classes come back, ChoixDeClasse can offer them as buttons and
 * keep the one clicked. entrerDansLeDossier then creates the folder and makes it the process's
 * current directory, so relative paths resolve there from that moment.
 */
#include "DossierClasse.h"

#include "DroitsWindows.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "Systeme.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <cerrno>

ConfigurationEcole lireConfigurationEcole(const QString& texte) {
    ConfigurationEcole configuration;
    const QStringList lignes = decouperLignes(texte);
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString ligne = lignes[i].trimmed();
        if (ligne.isEmpty() || ligne.startsWith(u'#'))
            continue;
        // Tested before the "=" split, so a contact that contains "=" is not taken for a class.
        // The prefix is 8 characters long, hence mid(8); a later contact line replaces an earlier
        // one.
        if (ligne.startsWith(QStringLiteral("contact:"), Qt::CaseInsensitive)) {
            configuration.contact = ligne.mid(8).trimmed();
            continue;
        }
        // The split is at the first "=", so a folder may itself contain one: "CP = /srv/a=b" gives
        // "CP" and "/srv/a=b". Without "=", egal is -1 and both left(-1) and mid(0) return the
        // whole line, so only the test on egal rejects it.
        const qsizetype egal = ligne.indexOf(u'=');
        const Classe classe{ligne.left(egal).trimmed(), ligne.mid(egal + 1).trimmed()};
        if (egal < 0 || classe.nom.isEmpty() || classe.dossier.isEmpty())
            configuration.erreurs
                << QStringLiteral("ligne %1 : « %2 »").arg(i + 1).arg(extrait(ligne));
        else
            configuration.classes << classe;
    }
    return configuration;
}

QString contactDeLEcole(const QString& chemin) {
    if (!QFileInfo::exists(chemin))
        return QString();
    try {
        return lireConfigurationEcole(QString::fromUtf8(lireFichier(chemin))).contact;
    } catch (const Erreur&) {
        return QString(); // the launcher says what is wrong with the file
    }
}

// A variable that is set but empty counts as unset.
QString cheminConfigurationEcole(const QProcessEnvironment& environnement) {
    const QString choisi = environnement.value(QStringLiteral("SUITES_NUMERIQUES_CLASSES"));
    return choisi.isEmpty()
               ? systeme::dossierDeLaConfiguration(environnement) + QStringLiteral("/classes.conf")
               : choisi;
}

QString dossierDuCompte(const QProcessEnvironment& environnement) {
    return systeme::dossierDuCompte(environnement);
}

QString dossierDesResultatsGardes(const QProcessEnvironment& environnement) {
    return dossierDuCompte(environnement) + QStringLiteral("/Resultats-en-attente/");
}

ChoixDuDossier choisirLeDossier(const QProcessEnvironment& environnement) {
    const QString classe = environnement.value(QStringLiteral("SUITES_NUMERIQUES_DOSSIER"));
    if (!classe.isEmpty())
        return {classe, {}, {}};
    const QString chemin = cheminConfigurationEcole(environnement);
    if (!QFileInfo::exists(chemin))
        return {systeme::dossierDeClasseParDefaut(environnement), {}, {}};
    // A configuration a pupil's account could write would send the class anywhere.
    if (const auto ouverte = configurationOuverteAuxEleves(chemin))
        return {{},
                {},
                QStringLiteral("Le fichier de configuration de l'école ne peut pas être suivi : ") +
                    *ouverte};
    ConfigurationEcole configuration;
    try {
        // A folder named in bytes that are not UTF-8 would become another folder, with "�" in
        // its name: said instead.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder converts only when its result becomes a QString, so the type must stay
        // explicit here: with auto, hasError() would be asked before any byte was decoded.
        // Stateless makes a sequence cut short at the end of the file an error too.
        const QString texte = utf8(lireFichier(chemin));
        if (utf8.hasError())
            return {{},
                    {},
                    QStringLiteral("Le fichier de configuration de l'école « %1 » n'est pas "
                                   "enregistré en UTF-8 : ses noms de dossiers ne peuvent pas "
                                   "être lus tels quels. Enregistrez-le en UTF-8.")
                        .arg(chemin)};
        configuration = lireConfigurationEcole(texte);
    } catch (const Erreur& e) {
        return {{},
                {},
                QStringLiteral("Le fichier de configuration de l'école ne peut pas être lu.\n") +
                    e.texte()};
    }
    // A file that only gives the school's contact leaves each account its own folder.
    if (configuration.erreurs.isEmpty() && configuration.classes.isEmpty() &&
        !configuration.contact.isEmpty())
        return {systeme::dossierDeClasseParDefaut(environnement), {}, {}};
    // A single malformed line refuses the whole file, even when other lines name valid classes. A
    // file with only blank lines or "#" lines ends here as well, without the "À corriger" part.
    if (!configuration.erreurs.isEmpty() || configuration.classes.isEmpty())
        return {{},
                {},
                QStringLiteral("Le fichier de configuration de l'école « %1 » ne nomme aucune "
                               "classe utilisable (une classe par ligne : nom = dossier).%2")
                    .arg(chemin, configuration.erreurs.isEmpty()
                                     ? QString()
                                     : "\nÀ corriger : " + configuration.erreurs.join(", "))};
    if (configuration.classes.size() == 1)
        return {configuration.classes.first().dossier, {}, {}};
    return {{}, configuration.classes, {}};
}

QString entrerDansLeDossier(const QString& dossier) {
    // A successful call does not reset errno, so it is cleared first; otherwise an old error could
    // be reported as the reason. If the failing call leaves it at 0, ENOENT stands in.
    errno = 0;
    if (!QDir().mkpath(dossier) || !QDir::setCurrent(dossier)) {
        const int code = errno != 0 ? errno : ENOENT;
        return QStringLiteral("Le programme ne peut pas ouvrir son dossier « %1 » : %2")
            .arg(QDir::toNativeSeparators(dossier), raisonDeLEchec(code));
    }
    return {};
}

ChoixDeClasse::ChoixDeClasse(const QList<Classe>& classes, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Suites numériques"));
    setMinimumWidth(420);
    auto* disposition = new QVBoxLayout(this);
    auto* invitation = new QLabel(QStringLiteral("Choisis ta classe :"), this);
    QFont grande = invitation->font();
    grande.setPixelSize(24);
    invitation->setFont(grande);
    disposition->addWidget(invitation);
    // A school's many classes scroll: the window stays within the screen.
    auto* liste = new QWidget;
    auto* boutons = new QVBoxLayout(liste);
    boutons->setContentsMargins(0, 0, 0, 0);
    auto* defilement = new QScrollArea(this);
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    disposition->addWidget(defilement);
    for (const Classe& classe : classes) {
        auto* bouton = new QPushButton(classe.nom, liste);
        bouton->setFont(grande);
        bouton->setMinimumHeight(56);
        // The class is captured by value because the button outlives the loop's reference. It is
        // stored before accept(), so classeChoisie() is already set when the dialog closes;
        // closing it any other way leaves none.
        connect(bouton, &QPushButton::clicked, this, [this, classe] {
            choisie_ = classe;
            accept();
        });
        boutons->addWidget(bouton);
    }
    // The scroll area takes ownership of the list here, which had no parent until now. Its layout
    // has to be in place before this call for the list to show.
    defilement->setWidget(liste);
}
