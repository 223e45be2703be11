#pragma once

#include "EtatJeu.h"
#include "FichierParametres.h"
#include "Garde.h"
#include "Generateur.h"
#include "Parole.h"
#include "Partie.h"
#include "SessionEleve.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TForm1;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QKeyEvent;
class FenetreSuivi;

// The program's one window. It owns the game, the pupil's session and every control, and holds
// no rule of its own: its handlers forward what the pupil or the teacher did to the game
// (Partie), the session (SessionEleve) and the rules of players/, params/ and classe/, then show
// what those hold, one file of handlers per subsystem. A rule found here is a rule in the wrong
// room.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    EtatJeu etat;
    Generateur hasard;
    Partie partie{hasard};
    // The pupil in play, the files and the results held: the window shows it and forwards.
    SessionEleve session{etat.dossierEleves, partie};
    // Ends the program: leaves the event loop directly (Qt's quit() would close the window and
    // run the close handler a second time). Tests put a probe in its place.
    std::function<void()> terminer;
    // The teacher's code, when the school set one: where it is stored, and how it is asked
    // (tests put an answer in place of the box). Asked once per run of the program.
    QString fichierCode;
    std::function<std::optional<QString>()> demanderCode;
    // The school's configuration, which may name whom to write to ("A propos ...").
    QString fichierConfigurationEcole;
    // True when the teacher's commands may open: no code set, or the code given this run.
    bool codeEnseignantDonne();
    // The code given is forgotten once no window of the teacher's is open: neither the overview
    // (suiviOuvert) nor the parameter panel.
    void oublierLeCodeSansFenetreDeLEnseignant(bool suiviOuvert);
    // The moment written into the detailed result lines; the clock unless a test fixes it.
    std::function<QDateTime()> maintenant;

    Ui::TForm1& ui() { return *ui_; }

    // The start shows the first screen (the menus and the entry panel) as soon as it can. Once it
    // is painted, or before the first handler if one comes sooner, the list of pupils is filled
    // (sorted in French order) and the window gets its icon; the menu gets its picture as it
    // first opens; each screen the entry panel covers (the game screen, the parameter and
    // end-of-game panels) gets its look and its pictures the first time it shows.
    // terminerLeDemarrage does all of it at once.
    void terminerLeDemarrage();

    // Reading aloud (Voix.cpp). The voice is made the first time a pupil is chosen, unless a
    // test put its own in place before.
    std::unique_ptr<Parole> parole;
    Parole& voix();
    QCheckBox* CheckLireAVoixHaute = nullptr; // the pupil's choice, on the entry panel
    QPushButton* BoutonEcouter = nullptr;     // says the row again (F2 too)
    void CheckLireAVoixHauteClick(bool oui);
    void BoutonEcouterClick();
    QLabel* LabelRaisonVoix = nullptr; // why the voice cannot speak on this computer
    // Says the sentence when the pupil in play chose to hear the game; otherwise nothing.
    // After: once the sentence being said has ended (a row after the praise).
    enum class Enchainement { couper, apres };
    void direSiDemande(const QString& phrase, Enchainement enchainement = Enchainement::couper);
    void direLaRangee(Enchainement enchainement = Enchainement::couper);
    // The pupil just chosen in "Qui joue ?", once the voice can say it.
    void direLeJoueurChoisi();
    // The focus was moved onto a control: what it is and what Enter does there.
    void direLaCommande(QObject* controle, Qt::FocusReason raison);
    // The focus entered a box: its place, and its number when given (only when the pupil moved
    // it there: a row appearing says the row).
    void direLaCase(QLineEdit* boite, Qt::FocusReason raison);
    QTimer* Timer2 = nullptr;
    QTimer* Timer4 = nullptr;
    QPointer<QLineEdit> DynEdit; // the box being set up, then the last box created

    // Start-up and the shell (Unit1.cpp).
    void FormCreate();
    void Dimensions();
    void appliquerLargeurs(int largeurEcran);
    void ComboBox5Change();
    void MenuItem2Click();
    void MenuItem1Click() {}
    void MenuItem9Click(); // "Suivi de la classe"
    void FormClick() {}

    // The row of boxes (Rangee.cpp).
    void creerCases(int n);
    void effacerCases(int n);
    void calibrer(const QString& prefixe);
    bool keyPressCEdit(QLineEdit* boite, QKeyEvent* touche);
    void dblClicCEdit(QLineEdit* boite);
    void changeCEdit(QLineEdit* boite);
    QLineEdit* caseNumero(int k) const;
    QVector<QLineEdit*> casesDeLaRangee() const;
    int numeroDeLaCase(const QLineEdit* boite) const;
    // Box k as the game holds it: its colour, locked when given, and the text.
    void montrerCase(int k, const QString& texte);
    // The first box the pupil can type into that has this colour; none when there is none.
    QLineEdit* premiereCase(TColor couleur) const;
    void mettreLeFocusSur(TColor couleur);
    // Moves the focus on from a box or "Vérifier"; false when the widget is not in the row.
    bool tabulerDansLaRangee(QWidget* depuis, bool enArriere);
    void colorierCase(QLineEdit* boite, TColor couleur);
    TColor couleurCase(const QLineEdit* boite) const;

    // The game (Jeu.cpp).
    void differenciation();
    void proposer1();
    void verifier();
    // One record of the row just checked in the pupil's journal.
    void noterDansLeJournal(const RangeeVerifiee& rangee);
    void BitBtn6Click();
    void Timer4Timer();
    void jouer();
    void BitBtn8Click();
    void reinitialiser();
    // The caption and the gauge of a game that starts.
    void montrerDebutDePartie();
    void Timer2Timer();
    // The end panel in front, "Continuer" focused.
    void montrerFin();
    void gaugeProgress(int p);
    void lescore(int s);
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void MenuItem4Click();
    void MenuItem5Click();
    void MenuItem6Click();
    void FormClose();
    void montrerEntree();
    QString ligneDetaillee() const;
    QString dateDuMoment() const; // the date and time of the result lines

    // Pupils and their files (Eleves.cpp).
    void Toutdebut();
    void Button5Click();
    void inscrit(const QString& nom, const QString& premierNiveau, const QString& dossier);
    void Edit2DblClick();
    void ComboBox1Change();
    void BitBtn1Click();
    void chargeinfos(const QString& nom);
    // The save of a game left before its end: what the session held and wrote is shown; a
    // result the disk refuses is held and said, and the command goes on.
    void enregistrer(const QString& nom, const QString& ligneResultat);
    // Writes what is still held for the pupils' files, silently when the disk still refuses.
    void ecrireResultatEnAttente();
    // Before the program ends: what is still held is said, and the end waits for the choice
    // of the error box (throws while something is held).
    void ecrireAvantDeQuitter();
    // Whether the pupil chosen is the one whose file was last loaded without error.
    bool eleveEnJeu() const { return session.eleveEnJeu(); }

    // Individual parameters (Parametres.cpp).
    void sauverParametres(const QString& nom);
    void chargeParametres(const QString& nom);
    void MenuItem8Click();
    void afficherParam();
    void quitterParam();
    // The record as the panel shows it, in force.
    Parametres parametresDuPanneau() const;
    // Saves the record into the file of the pupil in play, then takes it into memory.
    void mettreEnVigueur(Parametres nouveaux);
    void BitBtn10Click();
    void BitBtn5Click();
    void BitBtn7Click();
    void TrackBar1Change();
    void TrackBar2Change();
    void ComboBox2Exit();
    void Edit3Exit();
    void TrackBar1Exit();
    void Edit4Exit();
    void Edit3DblClick();
    void Edit4DblClick();
    void Edit3Change() {}
    // Key filters: true when the key is discarded.
    bool Edit3KeyPress(QKeyEvent* touche);
    bool Edit4KeyPress(QKeyEvent* touche);

    // Runs a handler through the guard: an error stops it and shows the error box.
    // A window being destroyed runs no handler at all.
    template <typename F> bool protege(F&& gestionnaire) {
        if (enDestruction_)
            return false;
        return garde(this, terminer, [&] {
            apresLePremierDessin();
            std::forward<F>(gestionnaire)();
        });
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // The window's events, by kind of control: the screens as they show, "Qui joue ?", the keys
    // that act (Enter on a button, in the list, in the name field; Tab and Enter in the row),
    // a box of the row, the fields of the entry and parameter panels.
    void suivreLesEcrans(QObject* objet, QEvent::Type type);
    void preparerLaListe(QEvent* evenement);
    bool toucheQuiAgit(QObject* objet, QKeyEvent* touche);
    QLineEdit* caseDeLaRangee(QObject* objet) const;
    bool evenementDUneCase(QLineEdit* boite, QEvent* evenement);
    bool evenementDuPanneau(QObject* objet, QEvent* evenement);
    // Tab never lands on a control a panel covers: with the entry panel or the parameter panel
    // in front, it goes round that panel's controls.
    bool focusNextPrevChild(bool suivant) override;
    void closeEvent(QCloseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    void connecterSignaux();
    void installerFiltres();
    void creerCommandesDeLaVoix();
    // The choice as the pupil in play has it, and whether a voice can say it.
    void montrerChoixDeLaVoix();
    void montrerBoutonEcouter();
    void lireLeChoixDeLaVoix();
    bool lectureDemandee_ = false;
    QString joueurADire_;                // chosen while the voice was still being looked for
    const Parole* voixSuivie_ = nullptr; // the voice whose finding is followed
    // The buttons a pupil presses with Enter as well as Space.
    QList<QPushButton*> boutonsAuClavier() const;
    // The screens of the window: the first one (the menus and the entry panel) and those it
    // covers at start.
    enum class Ecran { Accueil, Jeu, Param, Fini };
    Ecran ecranDe(const QWidget* controle) const;
    // A screen's look (fonts, colours, style sheets), its captions' sizes and its pictures; once.
    void mettreEnPlace(Ecran ecran);
    std::array<bool, 4> ecransEnPlace_{};
    void apresLePremierDessin();
    void enListeSaisissable(QComboBox* liste);
    void preparerLesListesCouvertes();
    // Runs the handler on the user's changes of an editable list.
    void suivreLesChangements(QComboBox* liste, void (TForm1::*gestionnaire)());
    void montrerImageDuMenu();
    bool premierDessinFait_ = false;
    void legende(QLabel* etiquette, const QString& texte);
    void poserTexteSansChangement(QComboBox* liste, const QString& texte);
    void afficherListeEleves(const QStringList& noms);
    void selectionnerLInvitation();
    // The pupils' folder made sure of; a failure is said once the window is there.
    void preparerDossierDesEleves();
    // No pupil in play any more: none loaded, none held, "Jouer" disabled.
    void oublierEleve();
    // The pupil just loaded: history, "Jouer", title and the choice of the voice.
    void montrerEleveCharge();
    // What a save did: the pupil read back, the copies kept, a result held.
    void montrerCompteRendu(const CompteRendu& compteRendu);
    // The history view's text when it was edited since the load.
    std::optional<QString> texteDeLaVueModifie() const;
    // Whether the row can be seen: no panel covers it.
    bool rangeeEnVue() const;
    // The caption naming the pupil and the level; it begins with a space.
    void legendeDuJoueur();
    bool filtrerTouche(QLineEdit* champ, QKeyEvent* touche) const;
    bool sortieComptee(QEvent* evenement) const;
    void afficherMessage(const QString& texte, const QString& image = {});

    bool enDestruction_ = false;
    bool choixEnCours_ = false;       // a pupil's choice is being handled
    bool finEnCours_ = false;         // the program is asked to end: one box says what is held
    bool journalEnPanne_ = false;     // the journal could not be written: said once
    bool rangeeApresLaPause_ = false; // the row being laid out follows a point's praise
    // The focus leaves a control the program hides or removes: where it lands is not the
    // child's doing, and nothing of it is said.
    bool focusDeplaceParLeProgramme_ = false;
    // Enter in a box of the row: on to the next empty box, or the row checked when full.
    void entreeDansUneCase(QLineEdit* boite);
    bool codeDonne_ = false; // the teacher's code was given, and a window of theirs is open
    QString panneauPour_;    // the pupil whose record the parameter panel shows
    // The parameter panel is open on the record of the pupil in play.
    bool panneauDeLEleveEnJeu() const;
    // Asks whether to take over a pupil another computer holds; false when the pupil is left.
    bool reprendreEleve(const QString& nom, const VerrouEleve::Detenteur& detenteur);
    std::unique_ptr<Ui::TForm1> ui_;
    QPointer<FenetreSuivi> suivi_; // the class overview, while it is open
};
