// Reading the game aloud for a pupil who cannot read yet: the choice on the entry panel, the
// speaker button, and what is said when a row appears, after "Vérifier", when the focus enters
// a box, at the start and at the end of a game.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "Cases.h"
#include "ChoixDeLEleve.h"
#include "Francais.h"
#include "Lecture.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

void TForm1::creerCommandesDeLaVoix() {
    CheckLireAVoixHaute = new QCheckBox(QStringLiteral("Lire à voix haute"), ui_->Entree);
    CheckLireAVoixHaute->setObjectName(QStringLiteral("CheckLireAVoixHaute"));
    CheckLireAVoixHaute->setGeometry(42, 380, 310, 24);
    QFont police = CheckLireAVoixHaute->font();
    police.setPointSize(13);
    CheckLireAVoixHaute->setFont(police);
    CheckLireAVoixHaute->setEnabled(false);
    // Reached with Tab right after "Jouer", ticked with Space.
    setTabOrder(ui_->BitBtn1, CheckLireAVoixHaute);
    connect(CheckLireAVoixHaute, &QCheckBox::clicked, this,
            [this](bool oui) { protege([&] { CheckLireAVoixHauteClick(oui); }); });
    CheckLireAVoixHaute->installEventFilter(this); // said when Tab reaches it

    // Why the voice cannot speak, whole: the line under "Jouer" only has room for the choice, so
    // the reason, which names it, has lines of its own above the history.
    LabelRaisonVoix = new QLabel(ui_->Entree);
    LabelRaisonVoix->setObjectName(QStringLiteral("LabelRaisonVoix"));
    LabelRaisonVoix->setWordWrap(true);
    LabelRaisonVoix->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LabelRaisonVoix->setGeometry(420, 6, 551, 60);
    police.setPointSize(11);
    LabelRaisonVoix->setFont(police);
    LabelRaisonVoix->hide();

    BoutonEcouter = new QPushButton(ui_->Label1->parentWidget());
    BoutonEcouter->setObjectName(QStringLiteral("BoutonEcouter"));
    BoutonEcouter->setIconSize(QSize(40, 40));
    BoutonEcouter->setGeometry(270, 68, 60, 56);
    BoutonEcouter->setToolTip(QStringLiteral("Écouter la suite (F2)"));
    BoutonEcouter->setAccessibleName(QStringLiteral("Écouter la suite"));
    BoutonEcouter->hide();
    // Under everything else: the entry panel stays in front of the game until it is left.
    BoutonEcouter->lower();
    connect(BoutonEcouter, &QPushButton::clicked, this, gardee(this, &TForm1::BoutonEcouterClick));
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(f2, &QShortcut::activated, this, gardee(this, &TForm1::BoutonEcouterClick));
}

Parole& TForm1::voix() {
    if (!parole)
        parole = std::make_unique<ParoleDuSysteme>();
    if (voixSuivie_ != parole.get()) {
        voixSuivie_ = parole.get();
        connect(parole.get(), &Parole::etatConnu, this,
                gardee(this, &TForm1::montrerChoixDeLaVoix));
    }
    return *parole;
}

void TForm1::lireLeChoixDeLaVoix() {
    lectureDemandee_ = eleveEnJeu() && lectureAVoixHaute(etat.dossierEleves, session.eleveCharge);
    montrerChoixDeLaVoix();
}

void TForm1::montrerChoixDeLaVoix() {
    // Without a voice the choice stays in sight, greyed, and the whole reason is written above
    // the history: nothing else changes.
    QString raison;
    bool possible = false;
    if (eleveEnJeu()) {
        // The speech service is only started for a pupil who wants to hear the game (or once
        // the choice was clicked); while the voice is being looked for, the choice can be made.
        const Parole* v = lectureDemandee_ ? &voix() : parole.get();
        possible = !v || v->etat() != Parole::Etat::Indisponible;
        if (v && v->etat() == Parole::Etat::Indisponible)
            raison =
                QStringLiteral("« Lire à voix haute » est impossible ici : %1.").arg(v->raison());
    }
    CheckLireAVoixHaute->setEnabled(possible);
    CheckLireAVoixHaute->setToolTip(raison);
    LabelRaisonVoix->setText(insecable(raison));
    LabelRaisonVoix->setVisible(!raison.isEmpty());
    CheckLireAVoixHaute->setChecked(lectureDemandee_);
    montrerBoutonEcouter();
    // A pupil chosen while the voice was looked for hears the name once it is found.
    if (!joueurADire_.isEmpty() && joueurADire_ == session.joueur && parole &&
        parole->etat() != Parole::Etat::Recherche)
        direLeJoueurChoisi();
}

void TForm1::direLeJoueurChoisi() {
    joueurADire_.clear();
    if (!lectureDemandee_ || !eleveEnJeu() || ui_->Entree->isHidden())
        return;
    if (voix().etat() == Parole::Etat::Recherche) {
        joueurADire_ = session.joueur; // said once the voice is found
        return;
    }
    direSiDemande(phraseDuChoix(session.joueur));
}

void TForm1::montrerBoutonEcouter() {
    const bool parleIci = lectureDemandee_ && parole &&
                          parole->etat() == Parole::Etat::Disponible && ui_->Entree->isHidden() &&
                          ui_->Fini->isHidden() && partie.nbCases > 0;
    BoutonEcouter->setVisible(parleIci);
}

void TForm1::CheckLireAVoixHauteClick(bool oui) {
    if (!eleveEnJeu())
        return;
    CheckLireAVoixHaute->setChecked(lectureDemandee_);
    choisirLectureAVoixHaute(etat.dossierEleves, session.eleveCharge, oui);
    lectureDemandee_ = oui;
    montrerChoixDeLaVoix();
    if (oui)
        direSiDemande(phraseDuDebut(session.joueur, partie.surLaTable(), partie.niveau));
}

void TForm1::direSiDemande(const QString& phrase, Enchainement enchainement) {
    if (!lectureDemandee_ || !eleveEnJeu() || phrase.isEmpty())
        return;
    Parole& v = voix();
    if (v.etat() != Parole::Etat::Disponible)
        return;
    if (enchainement == Enchainement::apres)
        v.direEnsuite(phrase);
    else
        v.dire(phrase);
}

void TForm1::direLaRangee(Enchainement enchainement) {
    if (!rangeeEnVue() || partie.nbCases == 0)
        return;
    direSiDemande(
        phraseDeLaRangee(partie.suite, partie.casesDonnees(), partie.ecart, partie.typeSuite),
        enchainement);
}

void TForm1::direLaCommande(QObject* controle, Qt::FocusReason raison) {
    // Only when the child moved there: a button the program puts under the finger is said
    // with what led to it, and one the focus passes through while a screen or a row changes is
    // not.
    if ((raison != Qt::TabFocusReason && raison != Qt::BacktabFocusReason) ||
        focusDeplaceParLeProgramme_)
        return;
    const std::pair<QObject*, Commande> commandes[] = {
        {ui_->BitBtn1, Commande::Jouer},       {CheckLireAVoixHaute, Commande::LireAVoixHaute},
        {ui_->BitBtn8, Commande::Commencer},   {ui_->BitBtn6, Commande::Verifier},
        {BoutonEcouter, Commande::Ecouter},    {ui_->BitBtn2, Commande::Continuer},
        {ui_->BitBtn3, Commande::AutreJoueur}, {ui_->BitBtn4, Commande::Quitter}};
    for (auto [objet, commande] : commandes)
        if (objet == controle)
            direSiDemande(phraseDeLaCommande(commande));
}

void TForm1::BoutonEcouterClick() {
    direLaRangee();
}

void TForm1::direLaCase(QLineEdit* boite, Qt::FocusReason raison) {
    if ((raison != Qt::TabFocusReason && raison != Qt::BacktabFocusReason &&
         raison != Qt::MouseFocusReason) ||
        focusDeplaceParLeProgramme_)
        return;
    const int k = casesDeLaRangee().indexOf(boite) + 1;
    if (k < 1 || k > partie.suite.size())
        return;
    direSiDemande(phraseDeLaCase(k, partie.estDonnee(k), partie.suite[k - 1], boite->text()));
}
