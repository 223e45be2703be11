// The game on screen: each handler forwards to the game and shows what it then holds (the row,
// the gauge, the panels), and hands its results to the pupil's files.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "Cases.h"
#include "Erreurs.h"
#include "Jauge.h"
#include "JournalEleve.h"
#include "Lecture.h"
#include "Titres.h"

#include <QScopedValueRollback>
#include <QTimer>

void TForm1::differenciation() {
    partie.differenciation();
}

void TForm1::proposer1() {
    // A pause that ends after its row was removed finds no boxes: nothing to set up.
    if (casesDeLaRangee().size() != partie.nbCases || !partie.proposer1())
        return;
    ui_->Panel1->hide();
    for (int k = 1; k <= partie.nbCases; ++k)
        montrerCase(k, partie.texteDeLaCase(k));
    calibrer(prefixeCase);
    if (partie.afficherOperateur == oui) {
        QLabel* operateur = ui_->Label2;
        operateur->show();
        operateur->setText(libelleOperateur(partie.typeSuite, partie.ecart));
        operateur->resize(operateur->sizeHint().width(), operateur->height());
        const QRect ellipse = ui_->Shape3->geometry();
        operateur->move((ellipse.width() - operateur->width()) / 2 + ellipse.left(),
                        operateur->y());
    } else {
        ui_->Label2->hide();
    }
    ui_->Panel1->show();
    // The pupil types at once into the first empty box.
    mettreLeFocusSur(clBlanc);
    montrerBoutonEcouter();
    direLaRangee(rangeeApresLaPause_ ? Enchainement::apres : Enchainement::couper);
}

void TForm1::entreeDansUneCase(QLineEdit* boite) {
    if (!ui_->BitBtn6->isVisible())
        return;
    // A child who presses Enter after each number goes on to the next empty box: a row is only
    // checked with Enter once full, so no box is marked "left empty" that the child was still
    // to fill. "Vérifier" checks at any time.
    QVector<QString> textes;
    for (QLineEdit* c : casesDeLaRangee())
        textes << c->text();
    const int vide = partie.caseVideSuivante(textes, int(casesDeLaRangee().indexOf(boite)) + 1);
    if (vide == 0) {
        BitBtn6Click();
        return;
    }
    QLineEdit* suivante = caseNumero(vide);
    if (suivante == boite)
        direLaCase(boite, Qt::TabFocusReason);
    else
        suivante->setFocus(Qt::TabFocusReason); // says its place
}

void TForm1::BitBtn6Click() {
    if (partie.nbCases != 0)
        verifier();
}

void TForm1::verifier() {
    QVector<QString> reponses;
    for (QLineEdit* boite : casesDeLaRangee())
        reponses << boite->text();
    const Verdict verdict = partie.verifier(reponses);
    for (int k = 1; k <= reponses.size(); ++k)
        colorierCase(caseNumero(k), partie.couleurs.value(k - 1, clBlanc));
    if (verdict.aNoter)
        noterDansLeJournal(*verdict.aNoter);
    direSiDemande(phraseDuVerdict(verdict.justes, partie.casesDonnees()));
    if (!verdict.point) {
        mettreLeFocusSur(clFaux);
        return;
    }
    lescore(partie.score);
    if (!Timer4->isActive())
        Timer4->start();
}

void TForm1::noterDansLeJournal(const RangeeVerifiee& rangee) {
    if (!eleveEnJeu())
        return;
    try {
        ajouterAuJournal(cheminDuJournal(etat.dossierEleves, session.eleveCharge),
                         {maintenant(), partie.modeDeJeu(), rangee, partie.debutDePartie});
    } catch (const Erreur& erreur) {
        // The journal only serves the teacher's overview: the game goes on, and the failure is
        // said once.
        if (!journalEnPanne_)
            afficherMessage(erreur.texte() +
                            QStringLiteral("\nLe jeu continue ; les rangées "
                                           "ne sont plus notées dans le journal."));
        journalEnPanne_ = true;
    }
}

void TForm1::Timer4Timer() {
    if (partie.ticPause()) {
        Timer4->stop();
        const QScopedValueRollback apresLaLouange(rangeeApresLaPause_, true);
        proposer1();
    }
}

void TForm1::jouer() {
    ecrireResultatEnAttente();
    // Only the pupil whose file was read plays: a game is never set up for a name whose file
    // failed to load or that no pupil has.
    if (!eleveEnJeu()) {
        afficherMessage(QStringLiteral("Choisissez un joueur SVP."));
        return;
    }
    Timer2->stop();
    // A row still laid out (a game set up while the end panel was shown) goes first, so that no
    // box is ever created twice under one name.
    effacerCases(partie.nbCases);
    // The game sets itself up (the level's row or the record's, checked before any box is
    // made); the window then gives the level its pace and lays the boxes out.
    partie.preparer();
    if (partie.surLaTable())
        Timer2->setInterval(partie.intervalle);
    creerCases(partie.nbCases);
    partie.entrainerAvec(session.chancesDeLEntrainement());
    ui_->BitBtn8->show();
    ui_->Entree->hide();
    ui_->BitBtn1->setEnabled(false);
    // "Commencer" waits under the pupil's finger: Enter starts, and the voice says so.
    QString debut = phraseDuDebut(session.joueur, partie.surLaTable(), partie.niveau);
    if (ui_->Param->isHidden() && ui_->Fini->isHidden()) {
        ui_->BitBtn8->setFocus(Qt::OtherFocusReason);
        debut += u' ' + phraseDeLaCommande(Commande::Commencer);
    }
    direSiDemande(debut);
}

void TForm1::BitBtn8Click() {
    // A game is only ever started for the pupil chosen and loaded.
    if (!eleveEnJeu())
        return;
    ui_->BitBtn8->hide();
    // A game started while the end panel was still shown plays in sight, and that panel's
    // buttons can no longer set up a game over it.
    ui_->Fini->hide();
    partie.partieCommencee();
    partie.debutDePartie = maintenant();
    reinitialiser();
    if (!Timer2->isActive())
        Timer2->start();
    ui_->BitBtn6->show();
    proposer1();
}

void TForm1::reinitialiser() {
    partie.reinitialiser();
    montrerDebutDePartie();
}

void TForm1::montrerDebutDePartie() {
    if (partie.surLaTable())
        legendeDuJoueur();
    else
        setWindowTitle(titreAvecParametres(session.joueur));
    gaugeProgress(0);
    lescore(0);
}

void TForm1::Timer2Timer() {
    const bool fin = partie.tic();
    gaugeProgress(partie.progression);
    lescore(partie.score);
    if (!fin)
        return;
    Timer2->stop();
    effacerCases(partie.nbCases);
    BoutonEcouter->hide();
    const QString fini = QStringLiteral("C'est fini pour cette fois.");
    direSiDemande(phraseDeLaFin(fini, partie.score), Enchainement::apres);
    afficherMessage(fini);
    montrerFin();
    // The line names the level played; the level the points give is the pupil's at once.
    montrerCompteRendu(session.terminerPartie(dateDuMoment(), texteDeLaVueModifie()));
}

void TForm1::montrerFin() {
    ui_->Fini->show();
    ui_->Fini->raise();
    // "Continuer" waits under the pupil's finger: Enter goes on; the voice says the choices.
    if (ui_->Param->isHidden() && ui_->Entree->isHidden()) {
        ui_->BitBtn2->setFocus(Qt::OtherFocusReason);
        direSiDemande(phraseDesChoixDeLaFin());
    }
}

void TForm1::gaugeProgress(int p) {
    ui_->gauge->setPixmap(dessinerJauge(ui_->gauge->size(), devicePixelRatioF(),
                                        partie.couleurJauge, p, std::nullopt));
}

void TForm1::lescore(int s) {
    ui_->gauge->setPixmap(dessinerJauge(ui_->gauge->size(), devicePixelRatioF(),
                                        partie.couleurJauge, partie.progression, s));
}

void TForm1::BitBtn2Click() {
    ui_->Fini->hide();
    jouer();
}

void TForm1::BitBtn3Click() {
    ecrireResultatEnAttente();
    ui_->Fini->hide();
    montrerEntree();
}

void TForm1::BitBtn4Click() {
    ecrireAvantDeQuitter();
    terminer();
}

QString TForm1::dateDuMoment() const {
    return dateHeure(maintenant(), regionalDesDates(QLocale::system()));
}

QString TForm1::ligneDetaillee() const {
    return partie.ligneDetaillee(dateDuMoment());
}

void TForm1::MenuItem4Click() {
    const QScopedValueRollback fin(finEnCours_, true);
    enregistrer(session.joueur, ligneDetaillee());
    ecrireAvantDeQuitter();
    terminer();
}

void TForm1::MenuItem5Click() {
    // No pupil, or no level below: nothing changes and a game goes on.
    if (!eleveEnJeu() || !partie.aUnNiveauEnDessous())
        return;
    // What is held is written first, so the level lowered is the one on file.
    ecrireResultatEnAttente();
    effacerCases(partie.nbCases);
    partie.baisserNiveau();
    Timer2->stop();
    enregistrer(session.joueur, ligneDetaillee());
    jouer();
}

void TForm1::MenuItem6Click() {
    Timer2->stop();
    effacerCases(partie.nbCases);
    enregistrer(session.joueur, ligneDetaillee());
    montrerEntree();
}

void TForm1::montrerEntree() {
    // The entry panel comes in front of everything, and the parameter panel, which belongs to
    // the pupil being left, closes.
    ui_->Param->hide();
    ui_->Entree->show();
    ui_->Entree->raise();
    BoutonEcouter->hide();
}

void TForm1::FormClose() {
    const QScopedValueRollback fin(finEnCours_, true);
    enregistrer(session.joueur, ligneDetaillee());
    ecrireAvantDeQuitter();
}
