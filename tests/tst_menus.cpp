// The "Fichier" commands, closing the window, and the teacher's parameter panel.
#include "LimiteDeTaille.h"
#include "Outils.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QSlider>
#include <QTableWidget>

#include "FenetreSuivi.h"

namespace {

// Relative paths, resolved against the current directory; the tests read these files straight from
// disk, so they check what was really written and not what the window remembers.
const QString fichierLea = QStringLiteral("Eleves/KORALI/Léa");
const QString parametresLea = QStringLiteral("Eleves/KORALI/Param/Léa.param");
// Nine entries, each ended by CRLF. The first says whether the record is in force; from the third
// on come the direction (C or D), the step, the number of boxes, the percentage, the lower bound,
// the upper bound and the text of ComboBox4.
const QByteArray parametresNeufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";

// The second line of a pupil's file holds the level. With these three opening lines, the first
// result lands at index 3 of the lines read back.
void choisirLea(Fenetre& f, const QByteArray& fichier = "*_*\r\n1\r\nTes résultats :\r\n",
                const QByteArray& parametres = parametresNeufs) {
    inscrireEtChoisir(f, "Léa", fichier, parametres);
}

// BitBtn1 leaves the entry panel and BitBtn8 starts the game, so the order matters: points can be
// marked only once a row is in play.
void commencerAvec(Fenetre& f, int points) {
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, points);
}

// Ends the game through a last tick of its own clock, so the ending runs as it does in play, with
// the result line it writes.
void finirLaPartie(Fenetre& f) {
    avancerJusquAvantLaFin(f);
    FermeBoites boites;
    tic(f->Timer2);
}

// Sends the event instead of calling close(), so the window's rule runs without the window being
// hidden and a test can try again. A QCloseEvent starts out accepted: false means that the window
// refused it.
bool fermer(Fenetre& f) {
    QCloseEvent evenement;
    QCoreApplication::sendEvent(f.f.get(), &evenement);
    return evenement.isAccepted();
}

// Moves the focus as a click or Tab would, so that the field left runs its exit rule.
void quitterLeChamp(QWidget* champ, QWidget* suivant) {
    QApplication::setActiveWindow(champ->window()); // a message box may have taken it
    // The field must really hold the focus first; otherwise moving it on would send no focus-out
    // event and the exit rule would not run.
    champ->setFocus(Qt::TabFocusReason);
    QVERIFY(champ->hasFocus());
    suivant->setFocus(Qt::TabFocusReason);
}

// A hidden or inactive window gives its fields no real focus, so tests that depend on focus or the
// mouse call this first.
void montrer(Fenetre& f) {
    f->show();
    QApplication::setActiveWindow(f.f.get());
    QVERIFY(f->isActiveWindow());
}

// A new record counts 3 lines, so 4 means that exactly one result was added, and still 3 that none
// was.
int lignes(const QString& chemin) {
    return lignesDuFichier(chemin).size();
}

} // namespace

class TestMenus : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before each test function and cleanup after it. The windows are locals of
    // the tests, so they are gone before the folder object is released.
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void avantToutJoueur();
    void quitterPendantUnePartie();
    void ligneDeParametres();
    void niveauPrecedent();
    void niveauPrecedentAuNiveau1();
    void niveauPrecedentApresLaFin();
    void fermerApresLaFin();
    void continuerPuisChanger();
    void autreJoueurPuisQuitter();
    void sauvegardeRateeGardeOuvert();

    void panneauNouvelEleve();
    void panneauOuvreEtEnregistre();
    void regleDesBornes();
    void bornesPasEnFrappe();
    void sortiesIgnorees();
    void sortieVersUneAutreFenetre();
    void champInvalide();
    void neRienChanger();
    void nePasDifferencier();
    void nePasDifferencierAvantCommencer();
    void panneauSurLEntree();
    void panneauApresLaFin();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

// With no player chosen, each command must do no harm: the level stays at 1, the entry panel stays
// up, the parameter panel refuses with a message, and leaving is allowed.
void TestMenus::avantToutJoueur() {
    Fenetre f;
    FermeBoites boites;
    f.ui().MenuItem5->trigger();
    QCOMPARE(f->partie.niveau, 1);
    f.ui().MenuItem6->trigger();
    QVERIFY(!f.ui().Entree->isHidden());
    f.ui().MenuItem8->trigger();
    QCOMPARE(boites.textes, QStringList{"Choisissez un joueur SVP."});
    QVERIFY(f.ui().Param->isHidden());
    QVERIFY(fermer(f));
    f.ui().MenuItem4->trigger();
    // The count is 1 although the window has already accepted a close event: that event is not
    // counted as a request to end the program.
    QCOMPARE(f.finDemandee, 1);
    // The list is also empty when the folder does not exist, so this holds whether or not it was
    // created.
    QCOMPARE(QDir("Eleves/KORALI").entryList(QDir::Files), QStringList{});
}

void TestMenus::quitterPendantUnePartie() {
    Fenetre f;
    choisirLea(f, "*_*\r\n7\r\nTes résultats :\r\n");
    commencerAvec(f, 12);
    f.ui().MenuItem4->trigger();
    QCOMPARE(f.finDemandee, 1);
    // Twelve points raise the stored level from 7 to 8, while the result line below still names
    // level 7, the one that was played.
    QCOMPARE(lignesDuFichier(fichierLea).value(1), QStringLiteral("8"));
    QVERIFY(lignesDuFichier(fichierLea).value(3).contains(" -> Niveau 7 -> "));
    QVERIFY(f->Timer2->isActive()); // the clock is not stopped: the program ends
}

// When the record is in force, the result line describes the sequence in place of the level: D
// with step 3 gives "décroissantes" and "(- 3)", and the bounds 20 and 90 follow.
void TestMenus::ligneDeParametres() {
    Fenetre f;
    choisirLea(f, "*_*\r\n7\r\nTes résultats :\r\n",
               "oui\r\n1\r\nD\r\n3\r\n6\r\n50\r\n20\r\n90\r\noui\r\n");
    commencerAvec(f, 4);
    QVERIFY(fermer(f));
    // The date is built from the window's own clock and the system's locale, so the expected line
    // does not depend on the machine's regional settings.
    const QString date = dateHeure(f->maintenant(), regionalDesDates(QLocale::system()));
    QCOMPARE(lignesDuFichier(fichierLea).value(3),
             date + " ->  Suites décroissantes -> (- 3)  de 20 à 90 : 4 point(s).");
    // Entry 1 other than "oui" (here empty) gives the level line, while the game counts the
    // record as in force.
    Fenetre g;
    inscrireEleve("Tom", "*_*\r\n3\r\n", "\r\n1\r\nC\r\n2\r\n5\r\n60\r\n0\r\n99\r\noui\r\n");
    choisir(g, "Tom");
    commencerAvec(g, 2);
    QVERIFY(g->windowTitle().endsWith("avec tes paramètres."));
    QVERIFY(fermer(g));
    // Tom's file has two opening lines instead of three, so his first result is at index 2.
    QVERIFY(lignesDuFichier("Eleves/KORALI/Tom").value(2).contains(" -> Niveau 3 -> "));
}

void TestMenus::niveauPrecedent() {
    Fenetre f;
    choisirLea(f, "*_*\r\n3\r\nTes résultats :\r\n");
    commencerAvec(f, 4);
    f.ui().MenuItem5->trigger();
    // The game was played at level 3, yet its line names level 2: the level is lowered before the
    // result is written.
    QVERIFY(lignesDuFichier(fichierLea).value(3).contains(" -> Niveau 2 -> "));
    QCOMPARE(lignesDuFichier(fichierLea).value(1), QStringLiteral("2"));
    QCOMPARE(f->partie.niveau, 2);
    // The command ends the game and prepares the next one: clock stopped, start button back, and a
    // row of at least five boxes already laid out for level 2, which is descending.
    QVERIFY(!f->Timer2->isActive());
    QVERIFY(!f.ui().BitBtn8->isHidden());
    QVERIFY(f.ui().BitBtn6->isHidden());
    QCOMPARE(f->partie.typeSuite, Sens::decroissant);
    QVERIFY(f->caseNumero(5));
}

// Level 1 is the floor. The command must not even end the game in progress, since there is no
// lower level to go to.
void TestMenus::niveauPrecedentAuNiveau1() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 4);
    // auto makes a copy here, so the comparison below would notice a row drawn again.
    const auto suite = f->partie.suite;
    f.ui().MenuItem5->trigger();
    // Nothing changes: the row, the clock and the file stay as they were.
    QCOMPARE(f->partie.niveau, 1);
    QVERIFY(f->caseNumero(1));
    QCOMPARE(f->partie.suite, suite);
    QVERIFY(!f.ui().BitBtn6->isHidden());
    QVERIFY(f->Timer2->isActive());
    QCOMPARE(f->partie.score, 4);
    QCOMPARE(lignes(fichierLea), 3);
}

// The end of the game has already saved the result, so lowering the level afterwards changes it in
// memory, from 4 to 3, without adding a second line or hiding the end panel.
void TestMenus::niveauPrecedentApresLaFin() {
    Fenetre f;
    choisirLea(f, "*_*\r\n4\r\nTes résultats :\r\n");
    commencerAvec(f, 3);
    finirLaPartie(f);
    QCOMPARE(lignes(fichierLea), 4);
    f.ui().MenuItem5->trigger();
    QCOMPARE(lignes(fichierLea), 4);
    QCOMPARE(f->partie.niveau, 3);
    QVERIFY(!f.ui().Fini->isHidden());
    // The lowered level reaches the file with the next line written.
    f.ui().BitBtn2->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 1);
    // Changing player saves the game in progress, and that save carries the lowered level to the
    // file.
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignesDuFichier(fichierLea).value(1), QStringLiteral("3"));
}

void TestMenus::fermerApresLaFin() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 3);
    finirLaPartie(f);
    // Comparing all the bytes also catches a changed level or a rewritten line, which a count of
    // lines would miss.
    const QByteArray apres = lireOctets(fichierLea);
    QVERIFY(fermer(f));
    QCOMPARE(lireOctets(fichierLea), apres);
}

// Eight points move the pupil from level 1 to 2 at the end of the game. "Continuer" then lays out
// a row without starting a game, so changing player has nothing to save.
void TestMenus::continuerPuisChanger() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 8);
    finirLaPartie(f);
    QCOMPARE(lignes(fichierLea), 4);
    f.ui().BitBtn2->click();
    f.ui().MenuItem6->trigger();
    QCOMPARE(lignes(fichierLea), 4);
    QCOMPARE(lignesDuFichier(fichierLea).value(1), QStringLiteral("2"));
}

// Léa's eight points must not follow to the next player: Tom leaves before starting a game, so his
// file gets no result and hers keeps its single one.
void TestMenus::autreJoueurPuisQuitter() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 8);
    finirLaPartie(f);
    f.ui().BitBtn3->click();
    inscrireEleve("Tom");
    choisir(f, "Tom");
    f.ui().BitBtn1->click();
    f.ui().MenuItem4->trigger();
    QCOMPARE(f.finDemandee, 1);
    QCOMPARE(lignes("Eleves/KORALI/Tom"), 3);
    QCOMPARE(lignes(fichierLea), 4);
}

void TestMenus::sauvegardeRateeGardeOuvert() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 5);
    FermeBoites boites;
    bool ferme = true;
    {
        // The limit lasts for this block alone. Both ways out are tried under it, and each must
        // refuse to leave and show one message, hence two texts and no request to end.
        LimiteDeTaille limite(10);
        f.ui().MenuItem4->trigger();
        ferme = fermer(f);
    }
    QCOMPARE(f.finDemandee, 0);
    QVERIFY(!ferme);
    QCOMPARE(boites.textes.size(), 2);
    // The failed writes left the old file whole. The result is still held in memory, so the close
    // below, with the limit lifted, saves it and brings the count to 4.
    QCOMPARE(lignes(fichierLea), 3);
    QVERIFY(fermer(f));
    QCOMPARE(lignes(fichierLea), 4);
}

void TestMenus::panneauNouvelEleve() {
    Fenetre f;
    choisirLea(f);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    QVERIFY(!ui.Param->isHidden());
    QCOMPARE(ui.ComboBox3->currentText(), QStringLiteral("Croissante"));
    QCOMPARE(ui.ComboBox2->currentText(), QStringLiteral("1"));
    QCOMPARE(ui.TrackBar1->value(), 5);
    QCOMPARE(ui.Label7->text(), QStringLiteral("5"));
    // The label shows the record's 40 while the slider stands at 5. The slider counts in tens, so
    // confirming without touching it saves 50.
    QCOMPARE(ui.Label6->text(), QStringLiteral("40 %"));
    QCOMPARE(ui.TrackBar2->value(), 5);
    QCOMPARE(ui.Edit3->text(), QStringLiteral("0"));
    QCOMPARE(ui.Edit4->text(), QStringLiteral("99"));
    QCOMPARE(ui.ComboBox4->currentText(), QStringLiteral("oui"));
    // Reopened, the panel drops what was typed and not confirmed.
    ui.ComboBox3->setEditText("n'importe");
    ui.Edit3->setText("7");
    ui.BitBtn7->click();
    ui.MenuItem8->trigger();
    QCOMPARE(ui.ComboBox3->currentText(), QStringLiteral("Croissante"));
    QCOMPARE(ui.Edit3->text(), QStringLiteral("0"));
    ui.BitBtn10->click();
    QVERIFY(ui.Param->isHidden());
    // Confirming also puts the record in force: the first entry goes from "non" to "oui", although
    // nothing was typed for it.
    QCOMPARE(lireOctets(parametresLea),
             QByteArray("oui\r\n1\r\nC\r\n1\r\n5\r\n50\r\n0\r\n99\r\noui\r\n"));
    QCOMPARE(f->partie.pourcentVides, 50);
    // A row of five boxes built from the new parameters is waiting, and the entry panel is out of
    // the way, so the pupil can start at once.
    QVERIFY(!ui.BitBtn8->isHidden());
    QVERIFY(ui.Entree->isHidden());
    QVERIFY(f->caseNumero(5));
    // The labels follow the sliders.
    ui.TrackBar1->setValue(8);
    QCOMPARE(ui.Label7->text(), QStringLiteral("8"));
    ui.TrackBar2->setValue(7);
    QCOMPARE(ui.Label6->text(), QStringLiteral("70 %"));
}

void TestMenus::panneauOuvreEtEnregistre() {
    Fenetre f;
    choisirLea(f, "*_*\r\n6\r\nTes résultats :\r\n");
    commencerAvec(f, 4);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    // Opening the panel interrupts the game: the clock stops, the check button goes and the result
    // is written right away, before anything is confirmed.
    QVERIFY(!f->Timer2->isActive());
    QVERIFY(ui.BitBtn6->isHidden());
    QVERIFY(lignesDuFichier(fichierLea).value(3).contains(" -> Niveau 6 -> "));
    ui.ComboBox3->setEditText("croissante"); // not exactly "Croissante": descending
    ui.ComboBox2->setEditText("3");
    ui.TrackBar1->setValue(6);
    ui.TrackBar2->setValue(6);
    ui.Edit3->setText("10");
    ui.Edit4->setText("200");
    ui.ComboBox4->setEditText("peut-être");
    ui.BitBtn10->click();
    // The typed text of ComboBox4 is saved as it stands, and slider position 6 becomes 60.
    QCOMPARE(lireOctets(parametresLea),
             QByteArray("oui\r\n1\r\nD\r\n3\r\n6\r\n60\r\n10\r\n200\r\npeut-être\r\n"));
    ui.BitBtn8->click();
    QVERIFY(ui.Label2->isHidden());
    QCOMPARE(f->partie.nbCases, 6);
    // In a descending row the start value is the last and smallest term, so testing it against 10
    // checks the lower bound for the whole row.
    QCOMPARE(f->partie.suite.last(), f->partie.depart);
    QVERIFY(f->partie.depart >= 10);
}

// The numbers here fit one rule: the upper bound must reach the lower bound + step × boxes + 15.
// With 0, step 1 and 5 boxes that is 0 + 5 + 15 = 20, so 19 is refused and replaced by 20.
void TestMenus::regleDesBornes() {
    Fenetre f;
    choisirLea(f);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    montrer(f);
    FermeBoites boites;
    ui.Edit4->setText("19");
    quitterLeChamp(ui.Edit4, ui.Edit3);
    QCOMPARE(boites.textes,
             QStringList{"Le nombre choisit est trop petit.\nIl faut réduire le nombre de gauche\n"
                         "ou choisir un nombre supérieur à 19.\nJe conseille un minimum de 20."});
    QCOMPARE(ui.Edit4->text(), QStringLiteral("20"));
    quitterLeChamp(ui.Edit4, ui.Edit3);
    QCOMPARE(boites.textes.size(), 1); // 20 passes silently
    // Setting the texts from code does not run the exit rule, so 99 stands until the slider is
    // left.
    ui.ComboBox2->setEditText("10");
    ui.Edit4->setText("99");
    ui.TrackBar1->setValue(9);
    quitterLeChamp(ui.TrackBar1, ui.Edit3);
    // 0 + 10 × 9 + 15 = 105, so 99 is raised. With 999 as the lower bound, 999 + 90 + 15 gives the
    // 1104 below.
    QCOMPARE(ui.Edit4->text(), QStringLiteral("105"));
    ui.Edit3->setText("999");
    quitterLeChamp(ui.Edit3, ui.ComboBox2);
    QCOMPARE(ui.Edit4->text(), QStringLiteral("1104"));
    ui.Edit4->setText("5");
    quitterLeChamp(ui.ComboBox2, ui.Edit3);
    QCOMPARE(ui.Edit4->text(), QStringLiteral("1104"));
    // Still the single message from the start: leaving another field corrects the upper bound
    // silently, and only leaving the upper bound's own field explains why.
    QCOMPARE(boites.textes.size(), 1);
}

void TestMenus::bornesPasEnFrappe() {
    Fenetre f;
    choisirLea(f);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    ui.Edit3->clear();
    // The letter and the minus sign are refused, the point is accepted, and typing stops at three
    // characters, so the 3 is lost.
    taper(ui.Edit3, "a-1.23");
    QCOMPARE(ui.Edit3->text(), QStringLiteral("1.2"));
    ui.Edit4->setText("1104"); // four digits set by the program stay whole
    QCOMPARE(ui.Edit4->text(), QStringLiteral("1104"));
    // Typing over a selection must work even when the old text is longer than typing allows;
    // otherwise 1104 could not be replaced from the keyboard.
    ui.Edit4->selectAll();
    taper(ui.Edit4, "7");
    QCOMPARE(ui.Edit4->text(), QStringLiteral("7"));
    ui.Edit3->setText("0");
    ui.Edit4->setText("99");
    montrer(f);
    FermeBoites boites;
    QTest::mouseDClick(ui.Edit4, Qt::LeftButton);
    QCOMPARE(ui.Edit4->text(), QString());
    // Leaving the emptied field for the other one reports it; the double-click still empties.
    QTest::mouseDClick(ui.Edit3, Qt::LeftButton);
    QCOMPARE(ui.Edit3->text(), QString());
    QCOMPARE(boites.textes, QStringList{"«  » n'est pas un nombre entier valide."});
}

namespace {

// The panel open on Léa's record, with a bound too small typed in the upper bound's field,
// which has the focus.
void borneTropPetiteEnCours(Fenetre& f) {
    choisirLea(f);
    f.ui().MenuItem8->trigger();
    montrer(f);
    // The new record asks for at least 20, so 19 would bring a message and a correction as soon as
    // the exit rule ran.
    f.ui().Edit4->setText("19");
    f.ui().Edit4->setFocus(Qt::TabFocusReason);
}

} // namespace

void TestMenus::sortiesIgnorees() {
    Fenetre f;
    borneTropPetiteEnCours(f);
    auto& ui = f.ui();
    FermeBoites boites;
    // Opening a popup, switching window or entering the menu bar takes the focus for a while
    // without the user having finished with the field, so 19 must stay with no message.
    for (Qt::FocusReason raison :
         {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent evenement(QEvent::FocusOut, raison);
        QCoreApplication::sendEvent(ui.Edit4, &evenement);
    }
    QCOMPARE(ui.Edit4->text(), QStringLiteral("19"));
    QCOMPARE(boites.textes, QStringList{});
}

void TestMenus::sortieVersUneAutreFenetre() {
    Fenetre f;
    borneTropPetiteEnCours(f);
    auto& ui = f.ui();
    // The focus goes to another window (the class overview): the field is not left.
    ui.MenuItem9->trigger();
    auto* suivi = f->findChild<FenetreSuivi*>();
    QApplication::setActiveWindow(suivi);
    suivi->findChild<QTableWidget*>()->setFocus(Qt::OtherFocusReason);
    // The focus has to be in the other window before the event is sent, because that is the
    // situation under test.
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == suivi);
    FermeBoites boites;
    // This reason is not among those tried in sortiesIgnorees, so what must spare the field here
    // is where the focus went.
    QFocusEvent evenement(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(ui.Edit4, &evenement);
    QCOMPARE(boites.textes, QStringList{});
    QCOMPARE(ui.Edit4->text(), QStringLiteral("19"));
    suivi->close();
}

void TestMenus::champInvalide() {
    Fenetre f;
    choisirLea(f);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    montrer(f);
    FermeBoites boites;
    ui.Edit4->clear();
    quitterLeChamp(ui.Edit4, ui.Edit3);
    QCOMPARE(boites.textes, QStringList{"«  » n'est pas un nombre entier valide."});
    // Text that is not a number is reported but left alone, unlike a bound that is merely too
    // small.
    QCOMPARE(ui.Edit4->text(), QString());
    ui.Edit3->setText(".");
    // click() does not move the focus, so this message comes from the confirmation itself. Both
    // bounds are wrong at this point, yet one message is added: the check stops at the first.
    ui.BitBtn10->click();
    QCOMPARE(boites.textes.size(), 2);
    QCOMPARE(boites.textes[1], QStringLiteral("« . » n'est pas un nombre entier valide."));
    QVERIFY(!ui.Param->isHidden());
    // Nothing saved, and memory holds what the file holds.
    QCOMPARE(f->partie.parametres[1], QStringLiteral("non"));
    QCOMPARE(lireOctets(parametresLea), parametresNeufs);
    QVERIFY(!f->caseNumero(1));
    ui.Edit3->setText("0");
    ui.Edit4->setText("99");
    ui.BitBtn10->click();
    QVERIFY(ui.Param->isHidden());
    QVERIFY(lireOctets(parametresLea).startsWith("oui\r\n"));
    QVERIFY(f->caseNumero(5));
}

void TestMenus::neRienChanger() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 2);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    ui.BitBtn7->click();
    QVERIFY(ui.Param->isHidden());
    // Closing without confirming lets the clock run again, but the check button stays hidden: the
    // interrupted row is not given back.
    QVERIFY(f->Timer2->isActive());
    QVERIFY(ui.BitBtn6->isHidden());
    QCOMPARE(lignes(fichierLea), 4);
    // The game's result was recorded at the opening: its end writes nothing more.
    finirLaPartie(f);
    QCOMPARE(lignes(fichierLea), 4);
    ui.MenuItem8->trigger();
    ui.BitBtn7->click();
    QVERIFY(!f->Timer2->isActive()); // the game has ended: the clock stays stopped
}

void TestMenus::nePasDifferencier() {
    Fenetre f;
    choisirLea(f, "*_*\r\n3\r\nTes résultats :\r\n",
               "oui\r\n1\r\nD\r\n4\r\n6\r\n60\r\n0\r\n99\r\nnon\r\n");
    commencerAvec(f, 1);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    ui.TrackBar1->setValue(9); // not copied: the record's entries are saved as they were
    ui.BitBtn5->click();
    // Only the first entry changes, from "oui" to "non"; the others are kept for the day the
    // record is put in force again.
    QCOMPARE(lireOctets(parametresLea),
             QByteArray("non\r\n1\r\nD\r\n4\r\n6\r\n60\r\n0\r\n99\r\nnon\r\n"));
    QVERIFY(ui.Param->isHidden());
    QVERIFY(!ui.BitBtn8->isHidden());
    QCOMPARE(f->partie.nbCases, 5); // level 3 from the table
    QVERIFY(f->caseNumero(5));
    // The record asked for six boxes, so a sixth one here would mean that the row was still built
    // from it.
    QVERIFY(!f->caseNumero(6));
}

void TestMenus::nePasDifferencierAvantCommencer() {
    Fenetre f;
    choisirLea(f, "*_*\r\n3\r\nTes résultats :\r\n",
               "oui\r\n1\r\nC\r\n4\r\n6\r\n60\r\n0\r\n99\r\noui\r\n");
    auto& ui = f.ui();
    ui.BitBtn1->click();
    // Six boxes come from the record in force; after BitBtn5 the same waiting row must shrink to
    // the five of level 3.
    QCOMPARE(f->partie.nbCases, 6);
    ui.MenuItem8->trigger();
    ui.BitBtn5->click();
    // "Commencer" still has a row to fill, now from the level table.
    QCOMPARE(f->partie.nbCases, 5);
    QVERIFY(f->caseNumero(5));
    ui.BitBtn8->click();
    QVERIFY(!ui.Panel1->isHidden());
    QCOMPARE(f->partie.suite.size(), 5);
    QVERIFY(!f->caseNumero(5)->isReadOnly());
}

void TestMenus::panneauSurLEntree() {
    Fenetre f;
    choisirLea(f);
    auto& ui = f.ui();
    QVERIFY(!ui.Entree->isHidden());
    ui.MenuItem8->trigger();
    montrer(f);
    // click() works even on a covered button, so this looks up which widget really lies at that
    // point of the screen and shows that the panel is above the entry panel.
    QCOMPARE(QApplication::widgetAt(ui.BitBtn10->mapToGlobal(QPoint(5, 5))), ui.BitBtn10);
    ui.BitBtn10->click();
    QVERIFY(ui.Entree->isHidden());
    QVERIFY(ui.Param->isHidden());
    QVERIFY(!ui.BitBtn8->isHidden());
}

void TestMenus::panneauApresLaFin() {
    Fenetre f;
    choisirLea(f);
    commencerAvec(f, 3);
    finirLaPartie(f);
    auto& ui = f.ui();
    ui.MenuItem8->trigger();
    ui.BitBtn10->click();
    QVERIFY(!ui.Fini->isHidden());
    // findChildren also counts hidden boxes and old ones not yet deleted, so 5 proves that the
    // former row is really gone.
    QCOMPARE(ui.Panel1->findChildren<QLineEdit*>().size(), 5);
    // "Continuer" over a row that waits: one row, never two boxes under one name.
    ui.BitBtn2->click();
    QCOMPARE(ui.Panel1->findChildren<QLineEdit*>().size(), 5);
    QCOMPARE(ui.Panel1->findChildren<QLineEdit*>("CaEdit1").size(), 1);
    // A game started while the end panel shows hides it: its buttons cannot reach the game.
    ui.MenuItem8->trigger();
    ui.BitBtn10->click();
    ui.BitBtn8->click();
    QVERIFY(ui.Fini->isHidden());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
