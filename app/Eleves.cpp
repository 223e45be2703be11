// Pupils and their files: the register, the choice of a pupil, the load and the save.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "FichierEleve.h"
#include "FichierTexte.h"
#include "NomEleve.h"

#include <QDir>
#include <QFileInfo>

QString TForm1::cheminEleve(const QString& nom) const {
    return etat.dossierEleves + nom;
}

void TForm1::Toutdebut() {
    QDir().mkpath(etat.dossierEleves); // a failure only leaves the list empty
    afficherListeEleves(listerEleves(etat.dossierEleves));
}

void TForm1::afficherListeEleves(const QStringList& noms) {
    QComboBox* liste = ui_->ComboBox1;
    liste->clear();
    liste->addItems(noms);
    modifierTexteProgramme(liste, invitationChoix);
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
    inscrit(nom, QStringLiteral("1"), etat.dossierEleves);
    Toutdebut();
}

void TForm1::inscrit(const QString& nom, const QString& premierNiveau, const QString& dossier) {
    ecrireLignes(dossier + nom, lignesNouvelEleve(premierNiveau));
    QDir().mkpath(etat.dossierParam);
    creerParametres(nom);
}

void TForm1::Edit2DblClick() {
    ui_->Edit2->clear();
}

void TForm1::ComboBox1Change() {
    const QString nom = ui_->ComboBox1->currentText();
    // A result still pending belongs to the pupil who played it, never to the one chosen now.
    if (nom != etat.joueur)
        etat.resultatEnregistre = 1;
    chargeinfos(nom);
    chargeParametres(etat.joueur);
}

void TForm1::BitBtn1Click() {
    if (estEleveInscrit(etat.dossierEleves, etat.joueur))
        jouer();
}

void TForm1::legendeDuJoueur() {
    setWindowTitle(debutDeLegende + etat.joueur + " et tu joues au niveau " +
                   QString::number(etat.niveau) + ".");
}

void TForm1::chargeinfos(const QString& nom) {
    ui_->Memo1->clear();
    etat.joueur = nom;
    if (!estEleveInscrit(etat.dossierEleves, etat.joueur))
        return;
    ContenuEleve contenu;
    try {
        contenu = lireFichierEleve(cheminEleve(etat.joueur));
    } catch (const Erreur&) {
        // An unreadable file is never played, so it is never overwritten by another game.
        ui_->BitBtn1->setEnabled(false);
        throw;
    }
    etat.niveau = contenu.niveau;
    etat.ligne = contenu.historique.isEmpty() ? QString::number(contenu.niveau)
                                              : contenu.historique.constLast();
    // The history is set in one go: no relayout line by line.
    ui_->Memo1->setPlainText(contenu.historique.join(u'\n'));
    ui_->BitBtn1->setEnabled(true);
    legendeDuJoueur();
}

void TForm1::enregistrer(const QString& nom, const QString& ligneResultat) {
    const bool aEcrire = etat.score != 0 && etat.joueur != aucunJoueur &&
                         etat.resultatEnregistre != 1 && estNomDeFichierSimple(nom);
    if (aEcrire) {
        // The level reaches memory only with the file: a failed save is tried again later
        // without promoting twice.
        int niveauEcrit = etat.niveau;
        if (etat.score > 10 && etat.parametres[1] == "non")
            ++niveauEcrit;
        const QStringList historique = lignesDeLaVue(ui_->Memo1->toPlainText());
        ecrireLignes(cheminEleve(nom), lignesSauvegarde(niveauEcrit, historique, ligneResultat));
        etat.niveau = niveauEcrit;
        // Reload the pupil who played, whatever the list shows now.
        chargeinfos(etat.joueur);
    }
    etat.resultatEnregistre = 1;
}
