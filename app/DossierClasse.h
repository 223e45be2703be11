#pragma once

#include <QDialog>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

// A class a school set up: its name, as a pupil picks it, and its folder.
struct Classe {
    QString nom;
    QString dossier;
    bool operator==(const Classe&) const = default;
};

// The school's configuration file, where an administrator names the class folders for every
// account of the computer: one class a line, "name = folder"; empty lines and lines starting
// with "#" say nothing. A line "contact: ..." gives whom to write to, shown by "A propos ...".
// Lines that are not of those forms are returned in erreurs.
struct ConfigurationEcole {
    QList<Classe> classes;
    QString contact; // "Mme Durand, directrice : ecole.jaures@exemple.fr"; empty when unsaid
    QStringList erreurs;
};
ConfigurationEcole lireConfigurationEcole(const QString& texte);
// The school's contact from its configuration file; empty when the file names none, is absent
// or cannot be read.
QString contactDeLEcole(const QString& chemin);

// Where it lies: /etc/suites-numeriques/classes.conf, or the file SUITES_NUMERIQUES_CLASSES
// names.
QString cheminConfigurationEcole(const QProcessEnvironment& environnement);

// What the launcher does: the folder to work in, or the classes to choose from, or a message.
struct ChoixDuDossier {
    QString dossier;       // set when the folder is known
    QList<Classe> classes; // several classes: the pupil picks one
    QString message;       // a configuration that cannot be used, in French
};
// The class folder named in SUITES_NUMERIQUES_DOSSIER, else the school's classes, else a folder
// of the account's own ($XDG_DATA_HOME/suites-numeriques, or ~/.local/share/suites-numeriques).
ChoixDuDossier choisirLeDossier(const QProcessEnvironment& environnement);
QString dossierDuCompte(const QProcessEnvironment& environnement);
// Where the account keeps the results the class folder refused, until it takes them:
// "Resultats-en-attente/" in the account's folder, whatever class folder is used.
QString dossierDesResultatsGardes(const QProcessEnvironment& environnement);

// Makes the folder and enters it; on failure, the reason in French (empty on success).
QString entrerDansLeDossier(const QString& dossier);

// The small window where a pupil picks the class by clicking its name.
class ChoixDeClasse : public QDialog {
    Q_OBJECT

public:
    explicit ChoixDeClasse(const QList<Classe>& classes, QWidget* parent = nullptr);
    // The class clicked; none while none is.
    std::optional<Classe> classeChoisie() const { return choisie_; }

private:
    std::optional<Classe> choisie_;
};
