#pragma once

#include "ExportClasse.h"
#include "FicheExercices.h"
#include "Garde.h"
#include "Generateur.h"

#include <QWidget>
#include <functional>

class QTableWidget;
class QPlainTextEdit;
class QLabel;
class QPrinter;

// The points of each recorded game of one pupil, oldest first, with the level where the line
// names it.
class GraphiquePoints : public QWidget {
    Q_OBJECT

public:
    explicit GraphiquePoints(QWidget* parent = nullptr);
    void montrer(const QVector<ResultatPartie>& parties);
    const QVector<ResultatPartie>& parties() const { return parties_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QVector<ResultatPartie> parties_;
};

// "Suivi de la classe": every registered pupil at a glance, a chart of the chosen pupil's games,
// and the overview exported as CSV or printed. It reads the pupils' files and never writes them.
class FenetreSuivi : public QWidget {
    Q_OBJECT

public:
    // terminer ends the program when the user chooses so in an error box.
    FenetreSuivi(QString dossierEleves, QString dossierParam, std::function<void()> terminer = {},
                 QWidget* parent = nullptr);

    void actualiser();

signals:
    // Pupils were registered, taken out or brought back: "Qui joue ?" is built anew.
    void classeModifiee();

public:
    const QVector<SuiviEleve>& classe() const { return classe_; }
    void exporter(const QString& chemin) const;
    void imprimerPdf(const QString& chemin) const;
    // The pupils chosen in the table, by name.
    QStringList elevesChoisis() const;
    // Takes the pupils out of the class into the archive of the school year; a line of report
    // for each.
    QStringList retirerDeLaClasse(const QStringList& noms, const QString& annee);
    // Sets the pupils' choice to hear the game read aloud; a line of report for each pupil whose
    // choice could not be written.
    QStringList lireAVoixHautePour(const QStringList& noms, bool oui);
    // Sets the pupils' aimed practice, on or off, by the same rule.
    QStringList entrainementCiblePour(const QStringList& noms, bool oui);
    // The worksheets of the pupils named (a sheet for the level given when there is none);
    // a pupil whose settings cannot be read is named in the report and left out.
    // With cibler, each pupil's rows favour the kind of mistake the pupil makes most.
    QVector<Fiche> fichesPour(const QStringList& noms, int niveau, QStringList& rapport,
                              bool cibler = false);
    Generateur hasard; // the draws of the worksheets
    // Runs a handler through the guard; "Quitter le programme" in its error box ends the program.
    template <typename F> bool protege(F&& gestionnaire) {
        return garde(this, terminer_, std::forward<F>(gestionnaire));
    }

private:
    JournauxLus journauxLus_; // each reading of the class reads only what the journals gained
    static constexpr int largeurDesPhrases = 200; // px: the widest a column of sentences starts
    void remplirTableau();
    void imprimer(QPrinter& imprimante) const;
    // The pupils chosen in the table; none, after saying to choose some first.
    QStringList elevesChoisisOuRappel();
    void choisirEleve();
    void demanderExport();
    void demanderImpression();
    void retirer();
    void entrainementDuGroupe();
    // A pupil's own choice set for the pupils given, the overview read again; a line of report
    // for each pupil left (playing now) or whose choice could not be written.
    QStringList choixPour(const QStringList& noms, bool oui,
                          void (*choisir)(const QString&, const QString&, bool));
    void ouvrirALaTailleDuTableau();
    // Asks whether to set or clear a choice for the chosen pupils (the question holds %1 for
    // their count; the explanation follows their names), then does it.
    void choixDuGroupe(const QString& question, const QString& explication, const QString& prendre,
                       const QString& laisser,
                       QStringList (FenetreSuivi::*appliquer)(const QStringList&, bool));
    void demanderFiches();
    void demanderFichesCiblees();
    void fichesDemandees(bool cibler);
    void inscrireUneClasse();
    void parametresDuGroupe();
    void remettre();
    void voixDuGroupe();

    std::function<void()> terminer_;
    QString dossierEleves_;
    QString dossierParam_;
    QVector<SuiviEleve> classe_;
    QTableWidget* tableau_;
    GraphiquePoints* graphique_;
    QPlainTextEdit* historique_;
    QPlainTextEdit* erreurs_;
    QLabel* titreEleve_;
};
