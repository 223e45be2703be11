// Pupils and their files: the register, the choice of a pupil, the load and the save.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "CheminsEleve.h"
#include "Erreurs.h"
#include "FichierEleve.h"
#include "FichierTexte.h"
#include "ImportClasse.h"
#include "NomEleve.h"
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

QString TForm1::cheminEleve(const QString& nom) const {
    return ::cheminEleve(etat.dossierEleves, nom);
}

void TForm1::Toutdebut() {
    // A folder that cannot be made or read leaves the list empty, and says so once the
    // window is there.
    if (const QString echec = preparerDossier(etat.dossierEleves); !echec.isEmpty())
        QTimer::singleShot(0, this, [this, echec] { protege([&] { afficherMessage(echec); }); });
    afficherListeEleves(listerEleves(etat.dossierEleves));
}

void TForm1::afficherListeEleves(const QStringList& noms) {
    QComboBox* liste = ui_->ComboBox1;
    liste->clear();
    liste->addItems(noms);
    // The box names the pupil in play while there is one: "Qui joue ?" always means that no
    // pupil is loaded, so no game can be set up for a pupil nobody chose.
    if (eleveEnJeu() && noms.contains(etat.joueur)) {
        poserTexteSansChangement(liste, etat.joueur);
        return;
    }
    poserTexteSansChangement(liste, invitationChoix);
    oublierEleve();
}

void TForm1::oublierEleve() {
    // A result still waiting for its file stays held: it names its own pupil.
    etat.joueur = aucunJoueur;
    etat.eleveCharge.clear();
    etat.historiqueLu = {};
    verrou_.liberer();
    ui_->Memo1->clear();
    ui_->BitBtn1->setEnabled(false);
    setWindowTitle(titreSansJoueur);
    lireLeChoixDeLaVoix();
}

void TForm1::Button5Click() {
    QDir().mkdir(etat.dossierEleves);
    QDir().mkdir(etat.dossierParam);
    const QString nom = ui_->Edit2->text();
    const QFileInfo existant(cheminEleve(nom));
    const bool dejaInscrit = existant.isSymLink() || (existant.exists() && !existant.isDir());
    if (const auto refus = refusInscription(nom, dejaInscrit)) {
        if (!refus->message.isEmpty())
            afficherMessage(refus->message);
        return;
    }
    try {
        inscrit(nom, QStringLiteral("1"), etat.dossierEleves);
    } catch (const ErreurDejaInscrit&) {
        // Registered meanwhile elsewhere: the refusal stays silent, as for a name on the list.
    }
    Toutdebut();
}

void TForm1::inscrit(const QString& nom, const QString& premierNiveau, const QString& dossier) {
    // The same files, byte for byte, as a pupil registered with a whole class.
    inscrireNouvelEleve(dossier, etat.dossierParam, nom, premierNiveau);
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
    // A result still waiting for its file is written before anything else is loaded.
    ecrireResultatEnAttente();
    const QString nom = ui_->ComboBox1->currentText();
    // A result still pending belongs to the pupil who played it, never to the one chosen now.
    if (nom != etat.joueur)
        partie.oublierResultat();
    chargeinfos(nom);
    // A pupil held by another window is not loaded, nor are its parameters.
    if (eleveEnJeu() || !estEleveInscrit(etat.dossierEleves, etat.joueur))
        chargeParametres(etat.joueur);
}

void TForm1::BitBtn1Click() {
    // A pupil whose file changed under the window (taken out of the class and brought back,
    // edited, played elsewhere) is read again first, as a new choice would.
    if (eleveEnJeu() && empreinteDe(cheminEleve(etat.joueur)) != etat.empreinteEleve) {
        chargeinfos(etat.joueur);
        if (eleveEnJeu())
            chargeParametres(etat.joueur);
    }
    if (eleveEnJeu() && estEleveInscrit(etat.dossierEleves, etat.joueur))
        jouer();
}

void TForm1::legendeDuJoueur() {
    setWindowTitle(titreAuNiveau(etat.joueur, partie.niveau));
}

bool TForm1::eleveEnJeu() const {
    return !etat.eleveCharge.isEmpty() && etat.eleveCharge == etat.joueur;
}

void TForm1::chargeinfos(const QString& nom) {
    ui_->Memo1->clear();
    etat.joueur = nom;
    // Until this load succeeds no pupil is in play: a failed load never lets the game or the
    // parameters of the pupil before reach this name's files, nor its choice to hear them.
    etat.eleveCharge.clear();
    lectureDemandee_ = false;
    etat.historiqueLu = {};
    if (!estEleveInscrit(etat.dossierEleves, etat.joueur)) {
        verrou_.liberer();
        return;
    }
    if (verrou_.tenu() != nom && !reserverEleve(nom)) {
        ui_->BitBtn1->setEnabled(false);
        return;
    }
    etat.empreinteEleve = empreinteDe(cheminEleve(nom));
    ContenuEleve contenu;
    try {
        contenu = lireFichierEleve(cheminEleve(etat.joueur));
    } catch (const Erreur&) {
        ui_->BitBtn1->setEnabled(false);
        throw;
    }
    partie.niveau = contenu.niveau;
    etat.ligne = contenu.historique.estVide()
                     ? QString::number(contenu.niveau)
                     : contenu.historique.texte(contenu.historique.taille() - 1);
    etat.historiqueLu = contenu.historique;
    // The history is set in one go: no relayout line by line.
    ui_->Memo1->setPlainText(texteDeLaVue(etat.historiqueLu));
    ui_->Memo1->document()->setModified(false);
    etat.eleveCharge = nom;
    ui_->BitBtn1->setEnabled(true);
    legendeDuJoueur();
    lireLeChoixDeLaVoix();
}

void TForm1::enregistrer(const QString& nom, const QString& ligneResultat) {
    sauverResultat(nom, ligneResultat, partie.niveauAEcrire(false));
}

void TForm1::sauverResultat(const QString& nom, const QString& ligneResultat, int niveauEcrit) {
    ecrireResultatEnAttente();
    // The game's result counts as handled from here on, written or not.
    const bool aEcrire = partie.resultatAEnregistrer() && etat.joueur != aucunJoueur &&
                         eleveEnJeu() && nom == etat.eleveCharge;
    if (aEcrire) {
        // The result is kept, with the level it gives, until its pupil's file holds it: a save
        // that fails is tried again by whatever leaves the game next.
        QTextDocument* vue = ui_->Memo1->document();
        const auto texteVue = vue->isModified() ? std::optional(vue->toPlainText()) : std::nullopt;
        etat.resultatEnAttente = ResultatEnAttente{
            etat.eleveCharge, niveauEcrit, ligneResultat,
            contenuSauvegarde(niveauEcrit, historiqueAEcrire(etat.historiqueLu, texteVue),
                              ligneResultat),
            etat.empreinteEleve};
        ecrireResultatEnAttente();
    }
}

void TForm1::ecrireResultatEnAttente() {
    if (!etat.resultatEnAttente)
        return;
    const ResultatEnAttente& attente = *etat.resultatEnAttente;
    const QString chemin = cheminEleve(attente.eleve);
    QString copie;
    try {
        copie = remplacerFichierDeLEleve(chemin, attente.contenu, attente.lu, etat.dossierEleves,
                                         maintenant());
    } catch (const Erreur& e) {
        // The pupil keeps something to click: the end panel, whose buttons try again.
        if (ui_->Entree->isHidden() && casesDeLaRangee().isEmpty() && ui_->BitBtn8->isHidden())
            montrerFin();
        throw ErreurFichier(
            QStringLiteral("Le résultat de « %1 » n'a pas pu être enregistré.\n%2\n\n"
                           "Le programme le garde et essaiera encore à la prochaine action "
                           "(changer de joueur, continuer, quitter…). Voici la ligne :\n%3")
                .arg(extrait(attente.eleve), e.texte(), attente.ligne));
    }
    const QString eleve = attente.eleve;
    const int niveau = attente.niveau;
    etat.resultatEnAttente.reset();
    // The level reaches memory with the file, then the pupil who played is read back.
    if (eleve == etat.eleveCharge) {
        partie.niveau = niveau;
        chargeinfos(eleve);
    }
    if (!copie.isEmpty())
        afficherMessage(messageVersionGardee(eleve, copie));
}

bool TForm1::reserverEleve(const QString& nom) {
    const auto detenteur = verrou_.prendre(nom);
    if (!detenteur)
        return true;
    const QString texte = messagePrisAilleurs(nom, *detenteur);
    if (detenteur->surCetOrdinateur) {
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
    boite.exec();
    if (boite.clickedButton() != reprendre)
        return false;
    verrou_.reprendre(nom);
    return true;
}
