#pragma once

#include <QString>

// Where a pupil's files lie: the players' folder followed by the name, without extension, and
// the parameter folder followed by the name and ".param". Both folders end with "/".
QString cheminEleve(const QString& dossierEleves, const QString& nom);
QString cheminParametres(const QString& dossierParam, const QString& nom);
