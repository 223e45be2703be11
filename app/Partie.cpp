// The game: levels, sequences, checking, the timed game, its gauge and the menu commands.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "Cases.h"
#include "Erreurs.h"
#include "Jauge.h"
#include "JournalEleve.h"
#include "TableNiveaux.h"
#include "Titres.h"
#include "Verification.h"

#include <QTimer>

ReglagesRangee TForm1::reglagesRangee() const {
    return {etat.nbCases,   etat.ecart,   etat.pourcentVides,
            etat.typeSuite, etat.minimum, etat.maximum};
}

void TForm1::leniveau() {
    etat.minimum = 0;
    etat.maximum = 99;
    etat.typeSuite = sensCroissant;
    int intervalle = intervalleParDefaut;
    etat.niveau = niveauJoue(etat.niveau);
    if (const auto r = reglagesDuNiveau(etat.niveau)) {
        etat.nbCases = r->nbCases;
        etat.ecart = r->ecart;
        etat.pourcentVides = r->pourcentVides;
        etat.typeSuite = QString(QChar(r->typeSuite));
        etat.maximum = r->maximum;
        intervalle = r->intervalle;
    }
    Timer2->setInterval(intervalle);
    miseEnPlace(etat.nbCases);
}

void TForm1::proposer1() {
    // Settings that cannot give a sequence (a hand-edited record) set nothing up; jouer has
    // already told the teacher why.
    if (defautDesReglages(reglagesRangee()))
        return;
    // A pause that ends after its row was removed finds no boxes: nothing to set up.
    for (int k = 1; k <= etat.nbCases; ++k)
        if (!caseNumero(k))
            return;
    etat.nbVisibles = nbVisiblesPour(etat.pourcentVides, etat.nbCases);
    ui_->Panel1->hide();
    etat.depart = 0;
    for (int k = 1; k <= etat.nbCases; ++k) {
        QLineEdit* boite = caseNumero(k);
        colorierCase(boite, clBlanc);
        boite->setReadOnly(false);
        boite->setText(QString());
    }
    etat.depart = choisirDepart(etat.historiqueDeparts, reglagesRangee(), hasard);
    decalerHistorique(etat.historiqueDeparts, etat.depart);
    etat.suite = valeursDeLaSuite(etat.depart, etat.ecart, etat.nbCases, etat.typeSuite);
    for (int k = 1; k <= etat.nbCases; ++k)
        caseNumero(k)->setText(QString::number(etat.suite[k - 1]));
    etat.positionsVisibles = choisirCasesDonnees(etat.nbVisibles, etat.nbCases, hasard);
    for (int p : etat.positionsVisibles) {
        if (QLineEdit* boite = caseNumero(p)) {
            colorierCase(boite, etat.couleurDonnee);
            boite->setReadOnly(true);
        }
    }
    etat.positionsVisibles.clear();
    for (int k = 1; k <= etat.nbCases; ++k) {
        QLineEdit* boite = caseNumero(k);
        if (couleurCase(boite) == clBlanc)
            boite->setText(QString());
    }
    calibrer(prefixeCase);
    etat.libelleEcart = libelleEcartPour(etat.typeSuite, etat.ecart);
    if (etat.afficherOperateur == oui) {
        QLabel* operateur = ui_->Label2;
        operateur->show();
        operateur->setText(libelleOperateur(etat.typeSuite, etat.ecart));
        operateur->resize(operateur->sizeHint().width(), operateur->height());
        const QRect ellipse = ui_->Shape3->geometry();
        operateur->move((ellipse.width() - operateur->width()) / 2 + ellipse.left(),
                        operateur->y());
    } else {
        ui_->Label2->hide();
    }
    etat.rangeeComptee = false;
    ui_->Panel1->show();
    // The pupil types at once into the first empty box.
    mettreLeFocusSur(clBlanc);
}

void TForm1::BitBtn6Click() {
    if (etat.nbCases != 0)
        verifier();
}

void TForm1::verifier() {
    // A solved row has scored its point: presses during its pause change nothing.
    if (etat.rangeeComptee)
        return;
    int justes = 0;
    for (int k = 1; k <= etat.nbCases && k <= etat.suite.size(); ++k) {
        QLineEdit* boite = caseNumero(k);
        if (!boite)
            continue;
        const bool juste = caseJuste(boite->text(), etat.suite[k - 1]);
        if (juste)
            ++justes;
        if (couleurCase(boite) != etat.couleurDonnee)
            colorierCase(boite, juste ? clJuste : clFaux);
    }
    noterDansLeJournal();
    if (justes != etat.nbCases) {
        mettreLeFocusSur(clFaux);
        return;
    }
    etat.rangeeComptee = true;
    ++etat.score;
    lescore(etat.score);
    etat.attente = 0;
    if (!Timer4->isActive())
        Timer4->start();
}

void TForm1::noterDansLeJournal() {
    if (!eleveEnJeu())
        return;
    EnregistrementJournal e;
    e.moment = maintenant();
    e.mode = surLaTableDesNiveaux(etat.parametres) ? QString::number(etat.niveau)
                                                   : QStringLiteral("paramètres");
    e.rangee.ecart = etat.ecart;
    e.rangee.decroissante = etat.typeSuite != sensCroissant;
    const QVector<QLineEdit*> cases = casesDeLaRangee();
    for (int k = 0; k < cases.size() && k < etat.suite.size(); ++k) {
        e.rangee.nombres << etat.suite[k];
        e.rangee.donnees << (couleurCase(cases[k]) == etat.couleurDonnee);
        e.rangee.reponses << cases[k]->text();
    }
    try {
        ajouterAuJournal(cheminDuJournal(etat.dossierEleves, etat.eleveCharge), e);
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
    ++etat.attente;
    if (etat.attente >= ticsDePause) {
        Timer4->stop();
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
    effacerCases(etat.nbCases);
    if (surLaTableDesNiveaux(etat.parametres)) {
        leniveau();
    } else {
        differenciation();
        miseEnPlace(etat.nbCases);
    }
    ui_->BitBtn8->show();
    ui_->Entree->hide();
    ui_->BitBtn1->setEnabled(false);
    etat.resultatEnregistre = 0;
    // The points of the game before belong to it: they are never recorded again.
    etat.score = 0;
}

void TForm1::BitBtn8Click() {
    ui_->BitBtn8->hide();
    // A game started while the end panel was still shown plays in sight, and that panel's
    // buttons can no longer set up a game over it.
    ui_->Fini->hide();
    etat.resultatEnregistre = 0;
    reinitialiser();
    if (!Timer2->isActive())
        Timer2->start();
    ui_->BitBtn6->show();
    proposer1();
}

void TForm1::reinitialiser() {
    if (surLaTableDesNiveaux(etat.parametres))
        legendeDuJoueur();
    else
        setWindowTitle(titreAvecParametres(etat.joueur));
    etat.libelleType = libelleDuType(etat.typeSuite);
    etat.couleurJauge = 0x00AA10AA;
    etat.score = 0;
    etat.progression = 0;
    gaugeProgress(0);
    lescore(0);
}

void TForm1::Timer2Timer() {
    ++etat.progression;
    gaugeProgress(etat.progression);
    lescore(etat.score);
    if (etat.progression != ticsParPartie)
        return;
    Timer2->stop();
    effacerCases(etat.nbCases);
    afficherMessage(QStringLiteral("C'est fini pour cette fois."));
    ui_->Fini->show();
    // The line names the level played; the level the points give reaches memory with the file.
    const bool surLaTable = surLaTableDesNiveaux(etat.parametres);
    const QString ligne = etat.score >= pointsPourUnNiveau && !surLaTable
                              ? ligneParametres(dateDuMoment(), detailPartie(), etat.score)
                              : ligneCourte(etat.niveau, etat.score);
    sauverResultat(etat.joueur, ligne,
                   niveauApresPartie(etat.niveau, etat.score, surLaTable, true));
}

void TForm1::gaugeProgress(int p) {
    ui_->gauge->setPixmap(
        dessinerJauge(ui_->gauge->size(), devicePixelRatioF(), etat.couleurJauge, p, std::nullopt));
}

void TForm1::lescore(int s) {
    ui_->gauge->setPixmap(dessinerJauge(ui_->gauge->size(), devicePixelRatioF(), etat.couleurJauge,
                                        etat.progression, s));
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
    ecrireResultatEnAttente();
    terminer();
}

QString TForm1::dateDuMoment() const {
    return dateHeure(maintenant(), QLocale::system());
}

DetailPartie TForm1::detailPartie() const {
    return {etat.libelleType, etat.libelleEcart, etat.parametres[Entree::borneBasse],
            etat.parametres[Entree::borneHaute]};
}

QString TForm1::ligneDetaillee() const {
    const QString date = dateDuMoment();
    if (ligneSansNiveau(etat.parametres))
        return ligneParametres(date, detailPartie(), etat.score);
    return ligneNiveau(date, etat.niveau, detailPartie(), etat.score);
}

void TForm1::MenuItem4Click() {
    enregistrer(etat.joueur, ligneDetaillee());
    terminer();
}

void TForm1::MenuItem5Click() {
    // No pupil, or no level below: nothing changes and a game goes on.
    if (!eleveEnJeu() || etat.niveau <= 1)
        return;
    // A result still waiting is written first, so the level lowered is the one on file.
    ecrireResultatEnAttente();
    effacerCases(etat.nbCases);
    --etat.niveau;
    Timer2->stop();
    enregistrer(etat.joueur, ligneDetaillee());
    jouer();
}

void TForm1::MenuItem6Click() {
    Timer2->stop();
    effacerCases(etat.nbCases);
    enregistrer(etat.joueur, ligneDetaillee());
    montrerEntree();
}

void TForm1::montrerEntree() {
    // The entry panel comes in front of everything, and the parameter panel, which belongs to
    // the pupil being left, closes.
    ui_->Param->hide();
    ui_->Entree->show();
    ui_->Entree->raise();
}

void TForm1::FormClose() {
    enregistrer(etat.joueur, ligneDetaillee());
}
