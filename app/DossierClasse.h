#pragma once

#include <QProcessEnvironment>
#include <QString>

// The folder the program works in when started from the applications menu: the class folder
// named in SUITES_NUMERIQUES_DOSSIER, else a folder of the account's own
// ($XDG_DATA_HOME/suites-numeriques, or ~/.local/share/suites-numeriques).
QString dossierDeLaClasse(const QProcessEnvironment& environnement);

// Makes the folder and enters it; on failure, the reason in French (empty on success).
QString entrerDansLeDossier(const QString& dossier);
