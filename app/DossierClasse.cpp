#include "DossierClasse.h"

#include "FichierTexte.h"

#include <QDir>
#include <cerrno>

QString dossierDeLaClasse(const QProcessEnvironment& environnement) {
    const QString classe = environnement.value(QStringLiteral("SUITES_NUMERIQUES_DOSSIER"));
    if (!classe.isEmpty())
        return classe;
    QString donnees = environnement.value(QStringLiteral("XDG_DATA_HOME"));
    if (donnees.isEmpty())
        donnees = environnement.value(QStringLiteral("HOME")) + QStringLiteral("/.local/share");
    return donnees + QStringLiteral("/suites-numeriques");
}

QString entrerDansLeDossier(const QString& dossier) {
    errno = 0;
    if (!QDir().mkpath(dossier) || !QDir::setCurrent(dossier)) {
        const int code = errno != 0 ? errno : ENOENT;
        return QStringLiteral("Le programme ne peut pas ouvrir son dossier « %1 » : %2")
            .arg(QDir::toNativeSeparators(dossier), raisonDeLEchec(code));
    }
    return {};
}
