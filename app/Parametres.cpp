// Individual parameters: the record's file, applying it, and the teacher's panel.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "CheminsEleve.h"
#include "Conversion.h"
#include "Erreurs.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "NomEleve.h"
#include "RegleBornes.h"
#include "TableNiveaux.h"
#include "VersionsRemplacees.h"

#include <QTimer>
#include <utility>

void TForm1::sauverParametres(const QString& nom) {
    // Only the record of the pupil in play is ever written.
    if (nom != session.eleveCharge)
        return;
    mettreEnVigueur(partie.parametres);
}

void TForm1::mettreEnVigueur(Parametres nouveaux) {
    if (const auto message = session.mettreEnVigueur(std::move(nouveaux)))
        afficherMessage(*message);
}

void TForm1::chargeParametres(const QString& nom) {
    session.chargerParametres(nom);
}

void TForm1::MenuItem8Click() {
    if (!eleveEnJeu() || !session.estInscrit(session.joueur)) {
        afficherMessage(QStringLiteral("Choisissez un joueur SVP."));
        return;
    }
    if (!codeEnseignantDonne())
        return;
    Timer2->stop();
    ui_->BitBtn6->hide();
    // The game so far is recorded before the panel opens (held when the disk refuses it); the
    // panel shows and writes only this pupil's record.
    enregistrer(session.joueur, ligneDetaillee());
    afficherParam();
}

void TForm1::afficherParam() {
    // A record with entries that are no numbers opens all the same, so that the teacher can
    // repair it: each such entry at its default, every other as read. The game keeps the
    // record as it is until the panel writes a whole one.
    const Parametres p = parametresReparables(partie.parametres);
    Timer2->stop();
    // Choosing the item shows its text, even over a text typed since.
    ui_->ComboBox3->setCurrentIndex(p[Entree::sens] == sensCroissant ? 0 : 1);
    ui_->ComboBox3->setEditText(ui_->ComboBox3->itemText(ui_->ComboBox3->currentIndex()));
    ui_->ComboBox2->setEditText(p[Entree::ecart]);
    ui_->TrackBar1->setValue(enEntier(p[Entree::nbCases]));
    legende(ui_->Label7, p[Entree::nbCases]);
    ui_->TrackBar2->setValue(enEntier(p[Entree::pourcentVides]) / 10);
    legende(ui_->Label6, p[Entree::pourcentVides] + " %");
    ui_->Edit3->setText(p[Entree::borneBasse]);
    ui_->Edit4->setText(p[Entree::borneHaute]);
    ui_->ComboBox4->setEditText(p[Entree::operateur]);
    // Over the entry panel too, when it is shown: the panel is the teacher's to use.
    panneauPour_ = session.eleveCharge;
    ui_->Param->raise();
    ui_->Param->show();
    if (const QString illisibles = messageEntreesIllisibles(session.eleveCharge, partie.parametres);
        !illisibles.isEmpty())
        afficherMessage(illisibles);
}

Parametres TForm1::parametresDuPanneau() const {
    Parametres p;
    p[Entree::sens] =
        ui_->ComboBox3->currentText() == "Croissante" ? sensCroissant : sensDecroissant;
    p[Entree::ecart] = ui_->ComboBox2->currentText();
    p[Entree::nbCases] = QString::number(ui_->TrackBar1->value());
    p[Entree::pourcentVides] = QString::number(10 * ui_->TrackBar2->value());
    p[Entree::borneBasse] = ui_->Edit3->text();
    p[Entree::borneHaute] = ui_->Edit4->text();
    p[Entree::operateur] = ui_->ComboBox4->currentText();
    return parametresEnVigueur(partie.parametres, p);
}

void TForm1::quitterParam() {
    // The panel's record, in force: a value that is no number stops here, before any file, and
    // memory takes the record only once the pupil's parameter file holds it.
    const Parametres nouveaux = parametresDuPanneau();
    reglagesRangeeDesParametres(nouveaux);
    mettreEnVigueur(nouveaux);
    differenciation();
}

bool TForm1::panneauDeLEleveEnJeu() const {
    return !ui_->Param->isHidden() && eleveEnJeu() && panneauPour_ == session.eleveCharge;
}

void TForm1::BitBtn10Click() {
    // The panel writes only the record it shows, of the pupil it was filled for.
    if (!panneauDeLEleveEnJeu())
        return;
    effacerCases(partie.nbCases);
    quitterParam();
    jouer();
    ui_->Param->hide();
}

void TForm1::BitBtn5Click() {
    if (!panneauDeLEleveEnJeu())
        return;
    const bool rangeePresente = caseNumero(1) != nullptr;
    effacerCases(partie.nbCases);
    mettreEnVigueur(parametresHorsVigueur(partie.parametres));
    // A game started since "Commencer" was last offered is set up anew; a row that was waiting
    // for "Commencer" is laid out again, so that "Commencer" still has a row to fill.
    if (ui_->BitBtn8->isHidden() || rangeePresente)
        jouer();
    ui_->Param->hide();
}

void TForm1::BitBtn7Click() {
    ui_->Param->hide();
    // Back to the row where the pupil left it.
    mettreLeFocusSur(premiereCase(clBlanc) ? clBlanc : clFaux);
    // The clock goes on only for a game in sight: never behind the entry panel.
    if (partie.horlogeEnCours() && !Timer2->isActive() && ui_->Entree->isHidden())
        Timer2->start();
}

void TForm1::TrackBar1Change() {
    legende(ui_->Label7, QString::number(ui_->TrackBar1->value()));
}

void TForm1::TrackBar2Change() {
    legende(ui_->Label6, QString::number(10 * ui_->TrackBar2->value()) + " %");
}

namespace {

// The range rule on the panel's fields, read as they stand: the advised minimum of the upper
// bound when it is below it.
std::optional<long long> conseilDuPanneau(const Ui::TForm1& ui) {
    const int de = enEntier(ui.Edit3->text());
    const int a = enEntier(ui.Edit4->text());
    const int ecart = enEntier(ui.ComboBox2->currentText());
    return minimumConseille(de, a, ecart, ui.TrackBar1->value());
}

// Leaving the step, the lower bound or the number of boxes raises the upper bound silently.
void releverBorneHaute(Ui::TForm1& ui) {
    if (const auto conseille = conseilDuPanneau(ui))
        ui.Edit4->setText(QString::number(*conseille));
}

} // namespace

void TForm1::ComboBox2Exit() {
    releverBorneHaute(*ui_);
}

void TForm1::Edit3Exit() {
    releverBorneHaute(*ui_);
}

void TForm1::TrackBar1Exit() {
    releverBorneHaute(*ui_);
}

void TForm1::Edit4Exit() {
    if (const auto conseille = conseilDuPanneau(*ui_)) {
        afficherMessage(messageBorneTropPetite(ui_->Edit4->text(), *conseille));
        ui_->Edit4->setText(QString::number(*conseille));
    }
}

void TForm1::Edit3DblClick() {
    ui_->Edit3->clear();
}

void TForm1::Edit4DblClick() {
    ui_->Edit4->clear();
}
