// Reading aloud in the window: the pupil's choice and where it is kept, what is said when, the
// speaker button and F2, and a computer without a voice. The voice here only writes down what
// it is asked to say.
#include "BureauEnseignant.h"
#include "ChoixDeLEleve.h"
#include "ExportClasse.h"
#include "FenetreSuivi.h"
#include "Francais.h"
#include "Lecture.h"
#include "LimiteDeTaille.h"
#include "Outils.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

namespace {

const QByteArray fichierLea = "*_*\r\n1\r\nTes résultats :\r\n";
const QByteArray parametresLea = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";

QString phraseDeLaRangeeAffichee(Fenetre& f) {
    return phraseDeLaRangee(f->partie.suite, f->partie.casesDonnees(), f->partie.ecart,
                            f->partie.typeSuite);
}

} // namespace

class TestVoix : public QObject {
    Q_OBJECT

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void choixGardeACote();
    void partieDite();
    void sansVoix();
    void raisonEntiere_data();
    void raisonEntiere();
    void commandesDites();
    void entreeVersLaCaseVide();
    void sansLeChoixRienNEstDit();
    void voixEncoreCherchee();
    void choixAuClavier();
    void accueilALOreille();
    void nomDitQuandLaVoixEstTrouvee();
    void choixEcritALaMain_data();
    void choixEcritALaMain();
    void choixQuiNePeutPasEtreEcrit();
    void pourUnGroupe();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestVoix::choixGardeACote() {
    // The choice is the pupil's, kept beside the files of the game, which stay byte for byte.
    Fenetre f;
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    inscrireEleve("Tom");
    QCheckBox* choix = f->CheckLireAVoixHaute;
    QVERIFY(choix->isEnabled());
    QVERIFY(!choix->isChecked());
    choix->click();
    QVERIFY(choix->isChecked());
    QCOMPARE(lireOctets("Eleves/Voix/Léa.txt"), QByteArray("oui\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), fichierLea);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    QCOMPARE(f.parole->dites.value(0), QStringLiteral("Tu es Léa et tu joues au niveau 1."));
    // Another pupil has a choice of its own; Léa's comes back with her.
    choisir(f, "Tom");
    QVERIFY(!choix->isChecked());
    choisir(f, "Léa");
    QVERIFY(choix->isChecked());
    choix->click();
    QVERIFY(!QFile::exists("Eleves/Voix/Léa.txt"));
    QVERIFY(!lectureAVoixHaute("Eleves/KORALI/", "Léa"));
}

void TestVoix::partieDite() {
    Fenetre f;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    QVERIFY(f->CheckLireAVoixHaute->isChecked());
    QStringList& dites = f.parole->dites;
    QCOMPARE(dites, QStringList{phraseDuChoix("Léa")}); // chosen in the list
    f->show(); // the keyboard's focus reaches the boxes of a window in front
    QApplication::setActiveWindow(f.f.get());
    f.ui().BitBtn1->click();
    // Who plays, at which level, and what Enter does now.
    QCOMPARE(dites.last(), QStringLiteral("Tu es Léa et tu joues au niveau 1. Commencer : "
                                          "appuie sur Entrée pour jouer."));
    f.ui().BitBtn8->click();
    // The row appears and is said at once; the focus in the first empty box says nothing more.
    QCOMPARE(dites.last(), phraseDeLaRangeeAffichee(f));
    QVERIFY(dites.last().startsWith("Complète la suite : "));
    QVERIFY(!f->BoutonEcouter->isHidden());
    QCOMPARE(dites.size(), 3);
    // Tab to the next box to fill: its place.
    QLineEdit* premiere = nullptr;
    QLineEdit* seconde = nullptr;
    for (int k = 1; k <= f->partie.nbCases; ++k)
        if (!f->partie.estDonnee(k)) {
            (premiere ? seconde : premiere) = f->caseNumero(k);
            if (seconde) {
                QTest::keyClick(premiere, Qt::Key_Tab);
                QCOMPARE(dites.last(),
                         QStringLiteral("%1 case, à remplir.")
                             .arg(rangDeLaCase(k).left(1).toUpper() + rangDeLaCase(k).mid(1)));
                break;
            }
        }
    QVERIFY(seconde);
    // A wrong row: how many are right, and where to look.
    repondreJuste(f);
    int derniere = f->partie.nbCases;
    f->caseNumero(derniere)->setText("999");
    f.ui().BitBtn6->click();
    QVERIFY2(
        dites.last().endsWith(QStringLiteral("Regarde la %1 case.").arg(rangDeLaCase(derniere))),
        qPrintable(dites.last()));
    // The speaker button and F2 say the row again.
    const qsizetype avant = dites.size();
    f->BoutonEcouter->click();
    QCOMPARE(dites.size(), avant + 1);
    QCOMPARE(dites.last(), phraseDeLaRangeeAffichee(f));
    QTest::keyClick(f->caseNumero(derniere), Qt::Key_F2);
    QCOMPARE(dites.size(), avant + 2);
    // The praise is heard whole: the next row, on screen at once, waits for it to end.
    repondreJuste(f);
    f.ui().BitBtn6->click();
    QCOMPARE(dites.last(), QStringLiteral("Bravo, toutes les cases sont justes !"));
    QCOMPARE(f.parole->ditesEnsuite, QStringList{});
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QCOMPARE(dites.last(), phraseDeLaRangeeAffichee(f));
    QCOMPARE(f.parole->ditesEnsuite, QStringList{dites.last()});
    // The end, with the points, after the praise too; then, the box closed with Enter, the
    // choices of the end panel.
    repondreJuste(f);
    f.ui().BitBtn6->click();
    avancerJusquAvantLaFin(f);
    FermeBoites boites;
    dites.clear();
    tic(f->Timer2); // the boxes go, the focus with them: nothing of that is said
    QCOMPARE(dites, QStringList({QStringLiteral("C'est fini pour cette fois. Tu as 2 points. "
                                                "Appuie sur Entrée."),
                                 phraseDesChoixDeLaFin()}));
    QCOMPARE(f.parole->ditesEnsuite.last(), dites.first());
    QCOMPARE(f->focusWidget(), f.ui().BitBtn2);
    QVERIFY(!!f->BoutonEcouter->isHidden());
}

void TestVoix::commandesDites() {
    // Tab onto each control the child can reach says what it is and what Enter does there.
    Fenetre f;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    QStringList& dites = f.parole->dites;
    f->show();
    QApplication::setActiveWindow(f.f.get());
    auto tabVers = [&](QWidget* depuis, QWidget* vers, Commande commande) {
        depuis->setFocus(Qt::OtherFocusReason);
        dites.clear();
        QTest::keyClick(depuis, Qt::Key_Tab);
        QCOMPARE(f->focusWidget(), vers);
        QCOMPARE(dites, QStringList{phraseDeLaCommande(commande)});
    };
    tabVers(f.ui().BitBtn1, f->CheckLireAVoixHaute, Commande::LireAVoixHaute);
    dites.clear();
    QTest::keyClick(f->CheckLireAVoixHaute, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(dites, QStringList{phraseDeLaCommande(Commande::Jouer)});
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    QList<QLineEdit*> aRemplir;
    for (QLineEdit* boite : f->casesDeLaRangee())
        if (!boite->isReadOnly())
            aRemplir << boite;
    tabVers(aRemplir.last(), f.ui().BitBtn6, Commande::Verifier);
    tabVers(f.ui().BitBtn6, f->BoutonEcouter, Commande::Ecouter);
    // The end panel's three buttons.
    avancerJusquAvantLaFin(f);
    {
        FermeBoites boites;
        tic(f->Timer2);
    }
    QApplication::setActiveWindow(f.f.get()); // back from the end's box
    tabVers(f.ui().BitBtn2, f.ui().BitBtn3, Commande::AutreJoueur);
    tabVers(f.ui().BitBtn3, f.ui().BitBtn4, Commande::Quitter);
    // Without the choice, nothing.
    f->CheckLireAVoixHaute->setChecked(false);
    f->CheckLireAVoixHauteClick(false);
    dites.clear();
    f.ui().BitBtn3->setFocus(Qt::TabFocusReason);
    QCOMPARE(dites, QStringList{});
}

void TestVoix::entreeVersLaCaseVide() {
    // Enter after a number goes on to the next empty box and says its place; the row is
    // checked by Enter only once full.
    Fenetre f;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    f->show();
    QApplication::setActiveWindow(f.f.get());
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    QList<int> aRemplir;
    for (int k = 1; k <= f->partie.nbCases; ++k)
        if (!f->partie.estDonnee(k))
            aRemplir << k;
    QVERIFY(aRemplir.size() >= 2);
    for (int i = 0; i < aRemplir.size(); ++i) {
        QLineEdit* boite = f->caseNumero(aRemplir[i]);
        QCOMPARE(f->focusWidget(), boite);
        QTest::keyClicks(boite, QString::number(f->partie.suite[aRemplir[i] - 1]));
        QTest::keyClick(boite, Qt::Key_Return);
        if (i + 1 < aRemplir.size()) {
            QCOMPARE(f.parole->dites.last(), phraseDeLaCase(aRemplir[i + 1], false, 0, ""));
            QCOMPARE(f->partie.score, 0);
        }
    }
    QCOMPARE(f->partie.score, 1);
    QCOMPARE(f.parole->dites.last(), QStringLiteral("Bravo, toutes les cases sont justes !"));
    // The praise is heard whole: while the row changes, the focus passes through "Vérifier"
    // and says nothing; the new row waits for the praise to end.
    f.parole->dites.clear();
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QCOMPARE(f.parole->dites, QStringList{phraseDeLaRangeeAffichee(f)});
    QCOMPARE(f.parole->ditesEnsuite, QStringList{phraseDeLaRangeeAffichee(f)});
    QVERIFY(f->focusWidget()->objectName().startsWith(QStringLiteral("CaEdit")));
}

void TestVoix::sansVoix() {
    // No voice on this computer: the choice is greyed with the reason, nothing is said, no box.
    Fenetre f;
    f.parole->etatVoulu = Parole::Etat::Indisponible;
    f.parole->raisonVoulue = QStringLiteral("aucune voix française");
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    QVERIFY(!f->CheckLireAVoixHaute->isEnabled());
    QCOMPARE(f->LabelRaisonVoix->text(),
             insecable(QStringLiteral(
                 "« Lire à voix haute » est impossible ici : aucune voix française.")));
    QVERIFY(f->LabelRaisonVoix->isVisibleTo(f.f.get()));
    FermeBoites boites;
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    QVERIFY(!!f->BoutonEcouter->isHidden());
    QCOMPARE(f.parole->dites, QStringList{});
    QCOMPARE(boites.textes, QStringList{});
    QCOMPARE(lireOctets("Eleves/Voix/Léa.txt"),
             QByteArray("oui\r\n")); // kept for a computer with a voice
}

void TestVoix::raisonEntiere_data() {
    QTest::addColumn<QString>("raison");
    for (const char* raison :
         {"aucun service de synthèse vocale", "le service de synthèse vocale ne répond pas",
          "aucune voix française", "aucune sortie de son sur cet ordinateur"})
        QTest::newRow(raison) << QString::fromUtf8(raison);
}

void TestVoix::raisonEntiere() {
    // Each reason is shown whole, inside the entry panel, over no other control.
    QFETCH(QString, raison);
    Fenetre f;
    f.parole->etatVoulu = Parole::Etat::Indisponible;
    f.parole->raisonVoulue = raison;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    f->show();
    QLabel* etiquette = f->LabelRaisonVoix;
    QVERIFY(etiquette->text().contains(raison));
    QVERIFY(etiquette->isVisible());
    QVERIFY2(etiquette->heightForWidth(etiquette->width()) <= etiquette->height(),
             qPrintable(QStringLiteral("%1 px pour %2 px")
                            .arg(etiquette->heightForWidth(etiquette->width()))
                            .arg(etiquette->height())));
    QVERIFY(f.ui().Entree->rect().contains(etiquette->geometry()));
    for (QWidget* autre : f.ui().Entree->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (autre != etiquette && autre->isVisible())
            QVERIFY2(!autre->geometry().intersects(etiquette->geometry()),
                     qPrintable(autre->objectName()));
    QVERIFY(f->CheckLireAVoixHaute->sizeHint().width() <= f->CheckLireAVoixHaute->width());
}

void TestVoix::choixAuClavier() {
    // From "Jouer", Tab reaches the choice and Space ticks it; Shift+Tab goes back.
    Fenetre f;
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    f->show();
    QApplication::setActiveWindow(f.f.get());
    f.ui().BitBtn1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->focusWidget(), Qt::Key_Tab);
    QCOMPARE(f->focusWidget(), f->CheckLireAVoixHaute);
    QTest::keyClick(f->focusWidget(), Qt::Key_Space);
    QVERIFY(f->CheckLireAVoixHaute->isChecked());
    QCOMPARE(lireOctets("Eleves/Voix/Léa.txt"), QByteArray("oui\r\n"));
    QTest::keyClick(f->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f->focusWidget(), f.ui().BitBtn1);
}

void TestVoix::accueilALOreille() {
    // The arrows in "Qui joue ?" say each pupil who hears the game; Enter goes on to "Jouer",
    // said, and Enter again sets the game up.
    Fenetre f;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    ecrireOctets("Eleves/Voix/Noé.txt", "oui\r\n");
    inscrireEleve("Léa");
    inscrireEleve("Noé");
    inscrireEleve("Zoé"); // reads on her own: nothing said for her
    f->Toutdebut();
    f->show();
    QApplication::setActiveWindow(f.f.get());
    QWidget* liste = QApplication::focusWidget();
    QCOMPARE(liste, f.ui().ComboBox1);
    QStringList& dites = f.parole->dites;
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(f->session.joueur, QStringLiteral("Léa"));
    QCOMPARE(dites, QStringList{phraseDuChoix("Léa")});
    QCOMPARE(dites.last(), QStringLiteral("Tu es Léa. Appuie sur Entrée."));
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(dites.last(), phraseDuChoix("Noé"));
    dites.clear();
    QTest::keyClick(liste, Qt::Key_Down);
    QCOMPARE(f->session.joueur, QStringLiteral("Zoé"));
    QCOMPARE(dites, QStringList{});
    QTest::keyClick(liste, Qt::Key_Up);
    QCOMPARE(dites, QStringList{phraseDuChoix("Noé")});
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.ui().BitBtn1);
    QCOMPARE(dites.last(), phraseDeLaCommande(Commande::Jouer));
    QTest::keyClick(f.ui().BitBtn1, Qt::Key_Return);
    QVERIFY(f.ui().Entree->isHidden());
    QVERIFY(dites.last().startsWith(QStringLiteral("Tu es Noé et tu joues au niveau 1.")));
}

void TestVoix::nomDitQuandLaVoixEstTrouvee() {
    // The voice is still being looked for when the pupil is chosen: the name is said once it is
    // found, and not if another pupil was chosen meanwhile.
    Fenetre f;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEleve("Léa");
    f.parole->etatVoulu = Parole::Etat::Recherche;
    choisir(f, "Léa");
    QCOMPARE(f.parole->dites, QStringList{});
    f.parole->etatVoulu = Parole::Etat::Disponible;
    emit f.parole->etatConnu();
    QCOMPARE(f.parole->dites, QStringList{phraseDuChoix("Léa")});
    emit f.parole->etatConnu(); // once
    QCOMPARE(f.parole->dites.size(), 1);
    // Chosen, then left for the game before the voice is found: nothing said.
    f.parole->dites.clear();
    f.parole->etatVoulu = Parole::Etat::Recherche;
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    f.parole->etatVoulu = Parole::Etat::Disponible;
    emit f.parole->etatConnu();
    QCOMPARE(f.parole->dites, QStringList{});
}

void TestVoix::choixEcritALaMain_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("oui");
    QTest::newRow("oui") << QByteArray("oui\r\n") << true;
    QTest::newRow("oui sans fin de ligne") << QByteArray("oui") << true;
    QTest::newRow("non") << QByteArray("non\r\n") << false;
    QTest::newRow("vide") << QByteArray() << false;
    QTest::newRow("OUI en capitales") << QByteArray("OUI\r\n") << false;
    QTest::newRow("un long fichier") << QByteArray(100000, 'o') << false;
}

void TestVoix::choixEcritALaMain() {
    // A hand-edited choice turns reading on only when it says "oui"; nothing else breaks.
    QFETCH(QByteArray, contenu);
    QFETCH(bool, oui);
    ecrireOctets("Eleves/Voix/Léa.txt", contenu);
    Fenetre f;
    FermeBoites boites;
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    QCOMPARE(f->CheckLireAVoixHaute->isChecked(), oui);
    QCOMPARE(boites.textes, QStringList{});
}

void TestVoix::choixQuiNePeutPasEtreEcrit() {
    // A disk that refuses the choice: said in the error box, the box left unticked, and the
    // game's files as they were.
    Fenetre f;
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    FermeBoites boites;
    {
        LimiteDeTaille limite(0);
        f->CheckLireAVoixHaute->click();
    }
    QCOMPARE(boites.textes.size(), 1);
    QVERIFY(!f->CheckLireAVoixHaute->isChecked());
    QVERIFY(!QFile::exists("Eleves/Voix/Léa.txt"));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), fichierLea);
    QCOMPARE(f.parole->dites, QStringList{});
}

void TestVoix::voixEncoreCherchee() {
    // The service has not answered yet: the choice can be made, the game goes on silently.
    Fenetre f;
    f.parole->etatVoulu = Parole::Etat::Recherche;
    ecrireOctets("Eleves/Voix/Léa.txt", "oui\r\n");
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    QVERIFY(f->CheckLireAVoixHaute->isEnabled() && f->CheckLireAVoixHaute->isChecked());
    FermeBoites boites;
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    QVERIFY(f->BoutonEcouter->isHidden());
    QCOMPARE(f.parole->dites, QStringList{});
    // It answers: the next row is said, and the speaker button is there.
    f.parole->etatVoulu = Parole::Etat::Disponible;
    emit f.parole->etatConnu();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    QVERIFY(!f->BoutonEcouter->isHidden());
    QVERIFY(f.parole->dites.last().startsWith("Complète la suite : "));
    QCOMPARE(boites.textes, QStringList{});
}

void TestVoix::sansLeChoixRienNEstDit() {
    Fenetre f;
    inscrireEtChoisir(f, "Léa", fichierLea, parametresLea);
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    repondreJuste(f);
    f.ui().BitBtn6->click();
    QCOMPARE(f.parole->dites, QStringList{});
    QVERIFY(!!f->BoutonEcouter->isHidden());
}

void TestVoix::pourUnGroupe() {
    // The teacher sets it for several pupils at once from the desk; each pupil's window then
    // reads aloud, and the files of the game stay as they are.
    inscrireEleve("Léa", fichierLea, parametresLea);
    inscrireEleve("Tom", fichierLea);
    inscrireEleve("Zoé", fichierLea);
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(suivi.lireAVoixHautePour({"Léa", "Tom"}, true), QStringList{});
    QVERIFY(lectureAVoixHaute("Eleves/KORALI/", "Léa") &&
            lectureAVoixHaute("Eleves/KORALI/", "Tom"));
    QVERIFY(!lectureAVoixHaute("Eleves/KORALI/", "Zoé"));
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    // The overview says who hears the game.
    suivi.actualiser();
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    const int colonne = int(colonnesSuivi().indexOf("Lire à voix haute"));
    QVERIFY(colonne > 0);
    QCOMPARE(tableau->horizontalHeaderItem(colonne)->text().replace(u'\n', u' '),
             QStringLiteral("Lire à voix haute"));
    QStringList entendent;
    for (int ligne = 0; ligne < tableau->rowCount(); ++ligne)
        entendent << tableau->item(ligne, 0)->text() + ":" + tableau->item(ligne, colonne)->text();
    QCOMPARE(entendent, (QStringList{"Léa:oui", "Tom:oui", "Zoé:non"}));
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Tom");
    QVERIFY(f->CheckLireAVoixHaute->isChecked());
    // A pupil playing now is left as the game has it, and named.
    const QStringList rapport = suivi.lireAVoixHautePour({"Tom"}, false);
    QCOMPARE(rapport.size(), 1);
    QVERIFY2(rapport[0].contains("« Tom »"), qPrintable(rapport[0]));
    QVERIFY(QFile::exists("Eleves/Voix/Tom.txt"));
    choisir(f, "Zoé");
    QCOMPARE(suivi.lireAVoixHautePour({"Tom"}, false), QStringList{});
    QVERIFY(!QFile::exists("Eleves/Voix/Tom.txt"));
    // The choice goes to the archives with the pupil, and comes back.
    QCOMPARE(suivi.retirerDeLaClasse({"Léa"}, "2026-2027").size(), 1);
    QVERIFY(QFile::exists("Eleves/Archives/2026-2027/Voix/Léa.txt"));
    remettreDansLaClasse("Eleves/KORALI/", {"Léa", "2026-2027"});
    QVERIFY(lectureAVoixHaute("Eleves/KORALI/", "Léa"));
}

QTEST_MAIN(TestVoix)
#include "tst_voix.moc"
