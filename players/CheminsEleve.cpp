#include "CheminsEleve.h"

QString cheminEleve(const QString& dossierEleves, const QString& nom) {
    return dossierEleves + nom;
}

QString cheminParametres(const QString& dossierParam, const QString& nom) {
    return dossierParam + nom + QStringLiteral(".param");
}
