// Pupils and their files: the register, the choice of a pupil, the load and the save.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "Apparence.h"
#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierTexte.h"
#include "ImportClasse.h"
#include "NomEleve.h"
#include "Systeme.h"
#include "TableNiveaux.h"
#include "Titres.h"
#include "VersionsRemplacees.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTimer>

void TForm1::Toutdebut() {
    preparerDossierDesEleves();
    afficherListeEleves(listerEleves(etat.dossierEleves));
}

void TForm1::preparerDossierDesEleves() {
    // A folder that cannot be made or read leaves the list empty, and says so once the
    // window is there.
    if (const QString echec = preparerDossier(etat.dossierEleves); !echec.isEmpty())
        QTimer::singleShot(0, this, [this, echec] { protege([&] { afficherMessage(echec); }); });
}

void TForm1::afficherListeEleves(const QStringList& noms) {
    QComboBox* liste = ui_->ComboBox1;
    liste->clear();
    liste->addItems(noms);
    // The box names the pupil in play while there is one: "Qui joue ?" always means that no
    // pupil is loaded, so no game can be set up for a pupil nobody chose.
    if (eleveEnJeu() && noms.contains(session.joueur)) {
        poserTexteSansChangement(liste, session.joueur);
        return;
    }
    poserTexteSansChangement(liste, invitationChoix);
    if (liste->hasFocus())
        selectionnerLInvitation();
    oublierEleve();
}

void TForm1::selectionnerLInvitation() {
    // The prompt is typed over: the first letter of a name replaces it.
    QComboBox* liste = ui_->ComboBox1;
    if (liste->currentText() == invitationChoix)
        liste->lineEdit()->selectAll();
}

void TForm1::oublierEleve() {
    // A result still waiting for its file stays held: it names its own pupil.
    session.oublier();
    ui_->Memo1->clear();
    ui_->BitBtn1->setEnabled(false);
    setWindowTitle(titreSansJoueur);
    lireLeChoixDeLaVoix();
}

void TForm1::Button5Click() {
    creerDossiers(etat.dossierParam);
    const QString nom = ui_->Edit2->text();
    if (const auto refus = refusInscription(nom, nomPris(etat.dossierEleves, nom))) {
        if (!refus->message.isEmpty())
            afficherMessage(refus->message);
        return;
    }
    // A name this system takes that a Windows computer of the class could not: said once it is
    // registered (weighed against the pupils before it).
    const auto avis = systeme::nomsDeWindowsSeulement()
                          ? std::nullopt
                          : avisPourWindows(nom, listerEleves(etat.dossierEleves));
    try {
        inscrit(nom, QStringLiteral("1"), etat.dossierEleves);
    } catch (const ErreurDejaInscrit&) {
        // Registered meanwhile elsewhere: the refusal stays silent, as for a name on the list.
        Toutdebut();
        return;
    }
    Toutdebut();
    if (avis)
        afficherMessage(*avis);
}

void TForm1::inscrit(const QString& nom, const QString& premierNiveau, const QString& dossier) {
    // The same files, byte for byte, as a pupil registered with a whole class; what was already
    // there under the name is kept, and said.
    const QStringList dit = inscrireNouvelEleve(dossier, etat.dossierParam, nom, premierNiveau);
    if (!dit.isEmpty())
        afficherMessage(dit.join(u'\n'));
}

void TForm1::Edit2DblClick() {
    ui_->Edit2->clear();
}

void TForm1::ComboBox1Change() {
    // A box opened by a choice (a pupil taken elsewhere, an unreadable file) takes the focus
    // from the list, which then reports its text as chosen once more: that echo is not a
    // new choice.
    if (choixEnCours_)
        return;
    choixEnCours_ = true;
    const auto finDuChoix = qScopeGuard([this] { choixEnCours_ = false; });
    // What is held for a pupil's file is written before anything else is loaded.
    CompteRendu compteRendu;
    const QString nom = ui_->ComboBox1->currentText();
    ui_->Memo1->clear();
    SessionEleve::Choix choix;
    try {
        choix = session.choisir(nom, compteRendu);
    } catch (const Erreur&) {
        ui_->BitBtn1->setEnabled(false);
        lireLeChoixDeLaVoix();
        throw;
    }
    montrerCompteRendu(compteRendu);
    if (choix.etat == SessionEleve::Chargement::prisAilleurs) {
        chargeinfos(nom);
    } else if (choix.etat == SessionEleve::Chargement::charge) {
        montrerEleveCharge();
    } else {
        lireLeChoixDeLaVoix();
    }
    // A pupil held by another window is not loaded, nor are its parameters.
    if (eleveEnJeu() || !session.estInscrit(session.joueur))
        chargeParametres(session.joueur);
    direLeJoueurChoisi();
}

void TForm1::BitBtn1Click() {
    // A pupil whose file changed under the window (taken out of the class and brought back,
    // edited, played elsewhere) is read again first, as a new choice would.
    if (session.fichierChange()) {
        chargeinfos(session.joueur);
        if (eleveEnJeu())
            chargeParametres(session.joueur);
    }
    if (eleveEnJeu() && session.estInscrit(session.joueur))
        jouer();
}

void TForm1::legendeDuJoueur() {
    setWindowTitle(titreAuNiveau(session.joueur, partie.niveau));
}

void TForm1::chargeinfos(const QString& nom) {
    ui_->Memo1->clear();
    SessionEleve::Choix choix;
    try {
        choix = session.charger(nom);
        if (choix.etat == SessionEleve::Chargement::prisAilleurs) {
            if (!reprendreEleve(nom, *choix.detenteur)) {
                ui_->BitBtn1->setEnabled(false);
                lireLeChoixDeLaVoix();
                return;
            }
            session.reprendre(nom);
            choix = session.charger(nom);
        }
    } catch (const Erreur&) {
        ui_->BitBtn1->setEnabled(false);
        lireLeChoixDeLaVoix();
        throw;
    }
    if (choix.etat == SessionEleve::Chargement::charge)
        montrerEleveCharge();
    else
        lireLeChoixDeLaVoix();
}

void TForm1::montrerEleveCharge() {
    // The history is set in one go: no relayout line by line.
    ui_->Memo1->setPlainText(texteDeLaVue(session.historiqueLu));
    ui_->Memo1->document()->setModified(false);
    ui_->BitBtn1->setEnabled(true);
    legendeDuJoueur();
    lireLeChoixDeLaVoix();
}

std::optional<QString> TForm1::texteDeLaVueModifie() const {
    const QTextDocument* vue = ui_->Memo1->document();
    return vue->isModified() ? std::optional(vue->toPlainText()) : std::nullopt;
}

void TForm1::montrerCompteRendu(const CompteRendu& compteRendu) {
    if (compteRendu.recharge && eleveEnJeu())
        montrerEleveCharge();
    else if (eleveEnJeu())
        legendeDuJoueur(); // the level a game gave, before the file holds it
    for (const QString& message : compteRendu.messages)
        afficherMessage(message);
    // The result is held and the command goes on: the pupil is told, and told to tell the
    // teacher. Before the end of the program, the box of the end says it.
    if (compteRendu.echec && !finEnCours_)
        afficherMessage(*compteRendu.echec);
}

void TForm1::enregistrer(const QString& nom, const QString& ligneResultat) {
    montrerCompteRendu(session.enregistrer(nom, ligneResultat, texteDeLaVueModifie()));
}

void TForm1::ecrireResultatEnAttente() {
    montrerCompteRendu(session.ecrireEnAttente());
}

void TForm1::ecrireAvantDeQuitter() {
    ecrireResultatEnAttente();
    if (!session.resultatsEnAttente.isEmpty())
        throw ErreurFichier(session.messageResultatsPerdus());
}

bool TForm1::reprendreEleve(const QString& nom, const VerrouEleve::Detenteur& detenteur) {
    const QString texte = messagePrisAilleurs(nom, detenteur);
    if (detenteur.surCetOrdinateur) {
        afficherMessage(texte);
        return false;
    }
    // Another computer: the teacher may take the pupil over, when that computer is off or the
    // pupil no longer plays there.
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Suites numériques"), texte,
                      QMessageBox::NoButton, this);
    boite.setObjectName(QStringLiteral("boitePrisAilleurs"));
    boite.setTextFormat(Qt::PlainText);
    QPushButton* reprendre =
        boite.addButton(QStringLiteral("Reprendre cet élève ici"), QMessageBox::AcceptRole);
    QPushButton* annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(annuler);
    boite.setEscapeButton(annuler);
    cadreDeFocus(&boite);
    boite.exec();
    return boite.clickedButton() == reprendre;
}
