#pragma once

#include "CheminsEleve.h"
#include "TableauDepuis1.h"

#include <QString>

// The window's own state, under the names every part of the program uses, with their start
// values: the font of the boxes, the base widths and the class's folders. The pupil in play is
// the session's (SessionEleve), the game's state the game's (Partie). The window owns the one
// instance.
struct EtatJeu {
    QString police = "Arial";
    const TableauDepuis1<int, 7> largeurs{1000, 985, 608, 980, 966, 945, 326};
    const QString dossierEleves = dossierElevesDeLaClasse;
    const QString dossierParam = dossierDesParametres(dossierEleves);
};
