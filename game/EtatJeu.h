#pragma once

#include "Couleurs.h"
#include "FichierTexte.h"
#include "Parametres.h"
#include "TableauDepuis1.h"

#include <QString>
#include <QVector>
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

// The whole state of the program, under the names every part of it uses, with its start values.
// The window owns the one instance. Besides it, only the boxes of the row hold state: each box
// keeps its colour (read back with couleurCase), which tells given, right and wrong boxes apart.
struct EtatJeu {
    // The pupil and the mode of play.
    QString joueur; // "null" once the window exists: no pupil chosen
    // The pupil whose file was last loaded without error, with its history as read; empty when
    // none. Only this pupil is played, saved or given parameters.
    QString eleveCharge;
    LignesBrutes historiqueLu;
    EmpreinteFichier empreinteEleve;      // that pupil's file as the load saw it
    EmpreinteFichier empreinteParametres; // and its parameter file
    Parametres parametres = parametresAuDemarrage();
    int niveau = 1;

    // Settings of the rows of the current game.
    int nbCases = 0;
    int ecart = 1;
    int pourcentVides = 40;
    QString typeSuite = sensCroissant;
    int minimum = 0;
    int maximum = 0;
    QString afficherOperateur = oui;

    // The current row.
    QVector<int> suite;             // suite[k - 1] is the number expected in box k
    QVector<int> positionsVisibles; // given boxes while a sequence is set up
    int nbVisibles = 4;
    int depart = 0;
    TableauDepuis1<int, 4> historiqueDeparts{0, 0, 0, 0};
    TColor couleurDonnee = clDonnee;
    bool rangeeComptee = false; // the row on screen has scored its point
    QString libelleEcart;

    // The game in progress.
    int score = 0;
    int progression = 0;
    int attente = 0;
    int resultatEnregistre = 0;
    std::optional<ResultatEnAttente> resultatEnAttente;
    QString libelleType;
    TColor couleurJauge = 0x00AA10AA;

    // Presentation and files.
    QString police = "Arial";
    const TableauDepuis1<int, 7> largeurs{1000, 985, 608, 980, 966, 945, 326};
    const QString dossierEleves = "Eleves/KORALI/";
    const QString dossierParam = "Eleves/KORALI/Param/";
    QString ligne;
};
