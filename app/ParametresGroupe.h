#pragma once

#include "Parametres.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

// The same individual parameters for several pupils at once: the parameter panel's controls and
// range rule, then each pupil's parameter file written as the panel would write it.
class ParametresGroupe : public QDialog {
    Q_OBJECT

public:
    ParametresGroupe(QString dossierEleves, QString dossierParam, QStringList eleves,
                     QWidget* parent = nullptr);

    // The controls, as the panel's: direction, step, boxes, share of empty boxes, bounds,
    // operator.
    QComboBox* sens;
    QComboBox* ecart;
    QSlider* cases;
    QSlider* vides;
    QLineEdit* borneBasse;
    QLineEdit* borneHaute;
    QComboBox* operateur;

    // The record the controls show (entries 3 to 9); the upper bound raised to the advised
    // minimum first, as the panel does, with a message when it was too small.
    Parametres parametresAffiches();
    // Writes every pupil's file, in force or back on the level table; a line of report for
    // each pupil that could not be done (the others are still done).
    QStringList appliquer(bool enVigueur);

private:
    void confirmer(bool enVigueur);

    QString dossierEleves_;
    QString dossierParam_;
    QStringList eleves_;
    QLabel* etiquetteCases_;
    QLabel* etiquetteVides_;
};
