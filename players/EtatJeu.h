#pragma once

#include "CheminsEleve.h"
#include "FichierTexte.h"
#include "TableauDepuis1.h"

#include <QString>
#include <optional>

// A game's result that could not be written yet: it is written, with the level it gives, into
// the file of the pupil who played it, and into no other.
struct ResultatEnAttente {
    QString eleve;
    int niveau = 1;      // the level the file will hold
    QString ligne;       // the result line, for the message that names it
    QByteArray contenu;  // the whole file to write
    EmpreinteFichier lu; // the file as the load saw it
};

// The state of the program besides the game's own (which the game class holds): the pupil in
// play and the files, under the names every part of the program uses, with their start values.
// The window owns the one instance.
struct EtatJeu {
    QString joueur; // "null" once the window exists: no pupil chosen
    // The pupil whose file was last loaded without error, with its history as read; empty when
    // none. Only this pupil is played, saved or given parameters.
    QString eleveCharge;
    LignesBrutes historiqueLu;
    EmpreinteFichier empreinteEleve;      // that pupil's file as the load saw it
    EmpreinteFichier empreinteParametres; // and its parameter file
    std::optional<ResultatEnAttente> resultatEnAttente;

    // Presentation and files.
    QString police = "Arial";
    const TableauDepuis1<int, 7> largeurs{1000, 985, 608, 980, 966, 945, 326};
    const QString dossierEleves = dossierElevesDeLaClasse;
    const QString dossierParam = dossierDesParametres(dossierEleves);
    QString ligne;
};
