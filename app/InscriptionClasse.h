#pragma once

#include "ImportClasse.h"

#include <QDialog>
#include <QSet>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

// "Inscrire une classe...": names pasted or read from a file (a register's CSV export), the
// form the names take, a preview of what each one will do, then the registration of all.
class InscriptionClasse : public QDialog {
    Q_OBJECT

public:
    InscriptionClasse(QString dossierEleves, QString dossierParam, QWidget* parent = nullptr);

    // The text of the list, as pasted or read from a file.
    void prendreTexte(const QString& texte);
    void prendreFichier(const QString& chemin);
    void choisirForme(FormeDuNom forme);
    const QVector<LigneImport>& apercu() const { return apercu_; }
    // The warning when the chosen form gives one name to different pupils; empty otherwise.
    const QString& avis() const { return avis_; }
    // A name that looks like another pupil's is registered only once the teacher ticks it.
    void accepterRessemblance(const QString& nom, bool oui);
    // Registers every name the preview accepts; a line of report for each failure.
    QStringList inscrire();

private:
    void actualiserApercu();
    void demanderFichier();
    void confirmer();

    QString dossierEleves_;
    QString dossierParam_;
    QPlainTextEdit* texte_;
    QComboBox* forme_;
    QTableWidget* tableau_;
    QLabel* resume_;
    QVector<LigneImport> apercu_;
    QString avis_;
    QSet<QString> ressemblancesAcceptees_; // the look-alike names the teacher ticked
    QTimer* pause_ = nullptr; // the pause in typing after which the preview is recomputed
};
