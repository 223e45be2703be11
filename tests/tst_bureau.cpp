// The teacher's desk in the class overview: who needs help, and pupils taken out of the class
// at the end of a year and brought back, their files kept byte for byte.
#include "LimiteDeTaille.h"
#include "Outils.h"

#include "BureauEnseignant.h"
#include "ExportClasse.h"
#include "FenetreSuivi.h"
#include "FicheExercices.h"
#include "ImportClasse.h"
#include "InscriptionClasse.h"
#include "LigneJournal.h"
#include "NomEleve.h"
#include "ParametresGroupe.h"

#include "TableNiveaux.h"
#include "VerrouEleve.h"
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

namespace {

const QByteArray lea = "*_*\r\n12\r\nTes r\xC3\xA9sultats :\r\nNiveau 12 : 3 point(s).\r\n";
const QByteArray parametresLea = "oui\r\n7\r\nD\r\n3\r\n6\r\n60\r\n0\r\n99\r\nnon\r\n";

// A pupil's file at a level, with games all played there for the same points.
QByteArray fichierAvecParties(int niveau, int parties, int points) {
    QByteArray fichier = "*_*\r\n" + QByteArray::number(niveau) + "\r\nTes résultats :\r\n";
    for (int i = 0; i < parties; ++i)
        fichier += "Niveau " + QByteArray::number(niveau) + " : " + QByteArray::number(points) +
                   " point(s).\r\n";
    return fichier;
}

} // namespace

class TestBureau : public QObject {
    Q_OBJECT

    // The choice off, then on, for the same pupil (entrainementOuiEtNon).
    QVector<int> premiereRangee_;
    int erreursSans_ = 0;

private slots:
    void init() { dossier_ = std::make_unique<DossierDeTravail>(); }
    void cleanup() { dossier_.reset(); }

    void aideDansLeSuivi();
    void choixGardeParActualiser();
    void colonnesEntieres();
    void retirerEtRemettre();
    void retirerUnEleveQuiJoue();
    void fichesDeTroisEleves();
    void importCommeInscrire();
    void ressemblancesAccepteesUneAUne();
    void homonymesSelonLaForme();
    void importPendantUneInscription();
    void apercuUneFoisParPause();
    void suiviApresUnResultatRetenu();
    void groupeCommeLePanneau();
    void ficheCibleeDUnEleve();
    void entrainementDansLeJeu();
    void entrainementOuiEtNon_data();
    void entrainementOuiEtNon();
    void ficheCibleeDecroissante();
    void pagesDeLEleveEtDuMaitre();

private:
    std::unique_ptr<DossierDeTravail> dossier_;
};

void TestBureau::aideDansLeSuivi() {
    inscrireEleve("Léa", fichierAvecParties(12, 6, 4));
    inscrireEleve("Tom");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    tableau->sortItems(9, Qt::DescendingOrder);
    QCOMPARE(tableau->item(0, 0)->text(), QStringLiteral("Léa"));
    QCOMPARE(tableau->item(0, 10)->text(), QStringLiteral("6 parties au niveau 12 sans monter"));
}

void TestBureau::choixGardeParActualiser() {
    // Noé chosen; another game is saved; "Actualiser" keeps Noé chosen and redraws the line, the
    // chart and the history; once Noé has left the class, nothing names Noé any more.
    const QByteArray fichier = fichierAvecParties(1, 5, 3);
    inscrireEleve("Noé L.", fichier);
    inscrireEleve("Tom");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    auto* titre = suivi.findChild<QLabel*>("titreEleve");
    auto* historique = suivi.findChild<QPlainTextEdit*>("historiqueSuivi");
    tableau->selectRow(0);
    QCOMPARE(titre->text(), QStringLiteral("Noé L. : 5 parties enregistrées."));
    ecrireOctets("Eleves/KORALI/Noé L.", fichier + "Niveau 1 : 26 point(s).\r\n");
    suivi.actualiser();
    QCOMPARE(suivi.elevesChoisis(), QStringList{"Noé L."});
    QCOMPARE(titre->text(), QStringLiteral("Noé L. : 6 parties enregistrées."));
    QVERIFY(historique->toPlainText().endsWith("26 point(s)."));
    QCOMPARE(suivi.retirerDeLaClasse({"Noé L."}, "2026-2027").size(), 1);
    QCOMPARE(suivi.elevesChoisis(), QStringList{});
    QVERIFY2(!titre->text().contains("Noé"), qPrintable(titre->text()));
    QCOMPARE(historique->toPlainText(), QString());
}

void TestBureau::colonnesEntieres() {
    // Every heading and every cell shows its text whole; on a screen too narrow for all the
    // columns the window stays within it and the table scrolls to the last one.
    inscrireEleve("Anne-Sophie Delacroix-Martin", fichierAvecParties(1, 6, 3));
    inscrireEleve("Tom");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    suivi.show();
    QVERIFY(QTest::qWaitForWindowExposed(&suivi));
    QCoreApplication::processEvents();
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    QHeaderView* entetes = tableau->horizontalHeader();
    const QSize ecran = suivi.screen()->availableGeometry().size();
    QVERIFY2(suivi.width() <= ecran.width(), qPrintable(QString::number(suivi.width())));
    const int derniere = tableau->columnCount() - 1;
    const int largeurDesColonnes =
        entetes->sectionPosition(derniere) + entetes->sectionSizeHint(derniere);
    const bool tout = largeurDesColonnes <= tableau->viewport()->width();
    // All in sight where the screen is wide enough, else within reach of the scroll bar.
    QVERIFY(tout || tableau->horizontalScrollBar()->maximum() > 0);
    QVERIFY(tout || suivi.width() >= ecran.width() - 40);
    for (int c = 0; c < tableau->columnCount(); ++c) {
        QVERIFY2(entetes->sectionSize(c) >= entetes->sectionSizeHint(c),
                 qPrintable(tableau->horizontalHeaderItem(c)->text()));
        // A heading of several words takes two lines, cut to be narrow.
        const QString entete = tableau->horizontalHeaderItem(c)->text();
        QVERIFY2(!entete.contains(u' ') || entete.contains(u'\n'), qPrintable(entete));
    }
    const int marges = 2 * (tableau->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int r = 0; r < tableau->rowCount(); ++r)
        for (int c = 0; c < tableau->columnCount(); ++c) {
            const QTableWidgetItem* ce = tableau->item(r, c);
            const QRect texte = tableau->fontMetrics().boundingRect(
                QRect(0, 0, tableau->columnWidth(c) - marges, 10000), Qt::TextWordWrap, ce->text());
            QVERIFY2(texte.width() <= tableau->columnWidth(c) - marges &&
                         texte.height() <= tableau->rowHeight(r),
                     qPrintable(QStringLiteral("%1 : %2x%3 dans %4x%5")
                                    .arg(ce->text())
                                    .arg(texte.width())
                                    .arg(texte.height())
                                    .arg(tableau->columnWidth(c))
                                    .arg(tableau->rowHeight(r))));
        }
    QCOMPARE(tableau->item(0, 10)->text(), QStringLiteral("6 parties au niveau 1 sans monter"));
}

void TestBureau::retirerEtRemettre() {
    inscrireEleve("Léa", lea, parametresLea);
    ecrireOctets("Eleves/Journal/Léa.csv", "date;...\r\n");
    inscrireEleve("Tom");
    Fenetre f;
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    const QStringList rapport = suivi.retirerDeLaClasse({"Léa"}, "2026-2027");
    QCOMPARE(rapport.size(), 1);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/KORALI/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/KORALI/Param/Léa.param"), parametresLea);
    QCOMPARE(lireOctets("Eleves/Archives/2026-2027/Journal/Léa.csv"), QByteArray("date;...\r\n"));
    QVERIFY(!QFile::exists("Eleves/KORALI/Léa"));
    QCOMPARE(suivi.classe().size(), 1);
    // "Qui joue ?" no longer shows her.
    f->Toutdebut();
    QCOMPARE(f.ui().ComboBox1->count(), 1);
    QCOMPARE(elevesArchives("Eleves/KORALI/"), (QVector<EleveArchive>{{"Léa", "2026-2027"}}));
    remettreDansLaClasse("Eleves/KORALI/", {"Léa", "2026-2027"});
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    QVERIFY(elevesArchives("Eleves/KORALI/").isEmpty());
}

void TestBureau::retirerUnEleveQuiJoue() {
    inscrireEleve("Léa", lea, parametresLea);
    VerrouEleve ailleurs("Eleves/KORALI/");
    QCOMPARE(ailleurs.prendre("Léa"), std::nullopt);
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    const QStringList rapport = suivi.retirerDeLaClasse({"Léa"}, "2026-2027");
    QVERIFY(rapport[0].contains("joue déjà"));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), lea);
}

void TestBureau::fichesDeTroisEleves() {
    inscrireEleve("Léa", lea, parametresLea); // her parameters: descending, step 3, 6 boxes
    inscrireEleve("Tom", "*_*\r\n7\r\n", "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    inscrireEleve("Zoé", "*_*\r\ncinq\r\n"); // unreadable: named in the report
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Léa", "Tom", "Zoé"}, 1, rapport);
    QCOMPARE(fiches.size(), 2);
    QCOMPARE(rapport.size(), 1);
    QVERIFY(rapport[0].contains("Zoé"));
    QCOMPARE(fiches[0].reglages.rangee.nbCases, 6);
    QCOMPARE(fiches[0].rangees[0].nombres[0] - fiches[0].rangees[0].nombres[1], 3);
    QCOMPARE(fiches[1].reglages.rangee.nbCases, reglagesDuNiveau(7)->nbCases);
    ecrireFichesPdf("fiches.pdf", fiches, QDate(2026, 12, 15));
    // One page a pupil and the answers: three pages, none blank.
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {"fiches.pdf"});
    if (!pdfinfo.waitForFinished(20000) || pdfinfo.exitCode() != 0)
        QSKIP("pdfinfo (poppler-utils) absent");
    QVERIFY(QString::fromUtf8(pdfinfo.readAll()).contains(QRegularExpression("Pages:\\s+3\\b")));
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(QProcess::execute("pdftoppm", {"-png", "-r", "30", "-f", QString::number(page),
                                               "-l", QString::number(page), "-singlefile",
                                               "fiches.pdf", "page"}) == 0);
        const QImage image("page.png");
        QVERIFY(!image.isNull());
        int sombres = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sombres += qGray(image.pixel(x, y)) < 128;
        QVERIFY2(sombres > 50, qPrintable(QStringLiteral("page %1 : %2").arg(page).arg(sombres)));
    }
}

Q_DECLARE_METATYPE(FormeDuNom)

void TestBureau::importCommeInscrire() {
    // One pupil registered with "Inscrire", the others imported: the same bytes.
    Fenetre f;
    f.ui().Edit2->setText("Témoin");
    f.ui().Button5->click();
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    ecrireOctets("base.csv", "Nom;Pr\xE9nom\r\nMARTIN;L\xE9"
                             "a\r\nPETIT;Tom\r\n");
    dialogue.prendreFichier("base.csv");
    dialogue.choisirForme(FormeDuNom::PrenomInitiale);
    QCOMPARE(dialogue.apercu().size(), 2);
    QCOMPARE(dialogue.inscrire(), QStringList{});
    for (const QString nom : {"Léa M.", "Tom P."}) {
        QCOMPARE(lireOctets("Eleves/KORALI/" + nom), lireOctets("Eleves/KORALI/Témoin"));
        QCOMPARE(lireOctets("Eleves/KORALI/Param/" + nom + ".param"),
                 lireOctets("Eleves/KORALI/Param/Témoin.param"));
    }
    // Imported again: already registered, nothing written twice.
    QCOMPARE(dialogue.apercu()[0].issue, LigneImport::DejaInscrit);
}

void TestBureau::ressemblancesAccepteesUneAUne() {
    // The teacher ticks one look-alike: only that one is registered.
    inscrireEleve("Léa D'Almeida");
    inscrireEleve("Chloé M.");
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    dialogue.choisirForme(FormeDuNom::Prenom);
    dialogue.prendreTexte(QStringLiteral("Léa D\u2019Almeida\nchloé m.\nHugo\n"));
    auto* tableau = dialogue.findChild<QTableWidget*>("apercuImport");
    QCOMPARE(tableau->item(1, 1)->checkState(), Qt::Unchecked);
    tableau->item(1, 1)->setCheckState(Qt::Checked); // "chloé m." is another Chloé after all
    QCOMPARE(dialogue.inscrire(), QStringList{});
    QVERIFY(QFile::exists("Eleves/KORALI/chloé m."));
    QVERIFY(QFile::exists("Eleves/KORALI/Hugo"));
    QVERIFY(!QFile::exists(QStringLiteral("Eleves/KORALI/Léa D\u2019Almeida")));
    QCOMPARE(listerEleves("Eleves/KORALI/").size(), 4);
}

void TestBureau::homonymesSelonLaForme() {
    // Two Lucas in the register: under "Prénom" the dialog warns, names "Prénom N.", and only
    // one "Lucas" is registered; under "Prénom N." nothing is said and both are registered.
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    dialogue.prendreTexte("Nom;Prénom\nDUPONT;Lucas\nMARTIN;Lucas\nPETIT;Tom\n");
    dialogue.choisirForme(FormeDuNom::Prenom);
    QVERIFY2(dialogue.avis().contains("2 élèves pour « Lucas »") &&
                 dialogue.avis().contains("Choisissez « Prénom N. »"),
             qPrintable(dialogue.avis()));
    dialogue.choisirForme(FormeDuNom::PrenomInitiale);
    QCOMPARE(dialogue.avis(), QString());
    QCOMPARE(dialogue.inscrire(), QStringList{});
    QVERIFY(QFile::exists("Eleves/KORALI/Lucas D.") && QFile::exists("Eleves/KORALI/Lucas M."));
}

void TestBureau::importPendantUneInscription() {
    // Léa is registered elsewhere, and plays, between the preview and the click: her files are
    // kept as they are, she is reported, Zo is registered.
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    dialogue.prendreTexte("Léa\nZo\n");
    QCOMPARE(dialogue.apercu()[0].issue, LigneImport::Inscrit);
    inscrireEleve("Léa", lea, parametresLea);
    const QStringList echecs = dialogue.inscrire();
    QCOMPARE(echecs.size(), 1);
    QVERIFY2(echecs[0].contains("Léa") && echecs[0].contains("entre-temps"), qPrintable(echecs[0]));
    QCOMPARE(lireOctets("Eleves/KORALI/Léa"), lea);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    QVERIFY(QFile::exists("Eleves/KORALI/Zo"));
}

void TestBureau::apercuUneFoisParPause() {
    // Typing in the paste box recomputes the preview once the typing pauses, not at every key;
    // "Inscrire" always registers what was typed last.
    InscriptionClasse dialogue("Eleves/KORALI/", "Eleves/KORALI/Param/");
    auto* colles = dialogue.findChild<QPlainTextEdit*>("nomsColles");
    taper(colles, "Zoé");
    QVERIFY(dialogue.apercu().isEmpty());
    auto* pause = dialogue.findChild<QTimer*>();
    QVERIFY(pause && pause->isActive());
    tic(pause);
    QCOMPARE(dialogue.apercu().size(), 1);
    QTest::keyClick(colles, Qt::Key_Return);
    QTest::keyClicks(colles, "Tom");
    QCOMPARE(dialogue.inscrire(), QStringList{});
    QVERIFY(QFile::exists("Eleves/KORALI/Zoé") && QFile::exists("Eleves/KORALI/Tom"));
}

void TestBureau::suiviApresUnResultatRetenu() {
    // A game's result whose save failed is written before the overview reads the files.
    Fenetre f;
    inscrireEleve("Léa");
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    marquerDesPoints(f, 4);
    FermeBoites boites;
    {
        LimiteDeTaille limite(20);
        f.ui().MenuItem6->trigger();
    }
    QCOMPARE(f->session.resultatsEnAttente.size(), 1);
    f.ui().MenuItem9->trigger();
    QVERIFY(f->session.resultatsEnAttente.isEmpty());
    QVERIFY(lireOctets("Eleves/KORALI/Léa").endsWith(" : 4 point(s).\r\n"));
    auto* suivi = f->findChild<FenetreSuivi*>();
    QVERIFY(suivi);
    QCOMPARE(suivi->classe().size(), 1);
    QCOMPARE(suivi->classe()[0].parties.size(), 1);
}

void TestBureau::groupeCommeLePanneau() {
    const QByteArray neufs = "non\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n";
    for (const char* nom : {"Ana", "Bob", "Cléo", "Dan"})
        inscrireEleve(QString::fromUtf8(nom), "*_*\r\n4\r\n", neufs);
    // Dan's parameter file cannot be written: a folder stands in its place.
    QVERIFY(QFile::remove("Eleves/KORALI/Param/Dan.param"));
    QVERIFY(QDir().mkdir("Eleves/KORALI/Param/Dan.param"));
    // Ana through the parameter panel of the window.
    Fenetre f;
    FermeBoites boites;
    choisir(f, "Ana");
    f.ui().MenuItem8->trigger();
    f.ui().ComboBox3->setCurrentIndex(1);
    f.ui().ComboBox2->setEditText("3");
    f.ui().TrackBar1->setValue(7);
    f.ui().TrackBar2->setValue(6);
    f.ui().Edit3->setText("10");
    f.ui().Edit4->setText("99");
    f.ui().ComboBox4->setEditText("non");
    f.ui().BitBtn10->click();
    // Bob, Cléo and Dan as a group, with the same values.
    ParametresGroupe groupe("Eleves/KORALI/", "Eleves/KORALI/Param/", {"Bob", "Cléo", "Dan"});
    groupe.sens->setCurrentIndex(1);
    groupe.ecart->setEditText("3");
    groupe.cases->setValue(7);
    groupe.vides->setValue(6);
    groupe.borneBasse->setText("10");
    groupe.borneHaute->setText("99");
    groupe.operateur->setCurrentIndex(1);
    const QStringList rapport = groupe.appliquer(true);
    QCOMPARE(rapport.size(), 1);
    QVERIFY(rapport[0].contains("« Dan »"));
    const QByteArray ana = lireOctets("Eleves/KORALI/Param/Ana.param");
    QCOMPARE(ana, QByteArray("oui\r\n1\r\nD\r\n3\r\n7\r\n60\r\n10\r\n99\r\nnon\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Bob.param"), ana);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Cléo.param"), ana);
    // The range rule of the panel: a bound too small is raised, with the panel's message.
    groupe.borneHaute->setText("20");
    groupe.appliquer(true);
    QVERIFY(boites.textes.last().startsWith("Le nombre choisit est trop petit."));
    QCOMPARE(groupe.borneHaute->text(), QStringLiteral("46"));
    // Back on the level table: entry 1 alone changes.
    groupe.appliquer(false);
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Bob.param"),
             QByteArray("non\r\n1\r\nD\r\n3\r\n7\r\n60\r\n10\r\n46\r\nnon\r\n"));
}

Q_DECLARE_METATYPE(GenreErreur)
Q_DECLARE_METATYPE(Sens)

void TestBureau::ficheCibleeDUnEleve() {
    inscrireEleve("Léa", "*_*\r\n1\r\n");
    ecrireOctets(
        "Eleves/Journal/Léa.csv",
        "date;niveau;sens;\xC3\xA9"
        "cart;nombres;donn\xC3\xA9"
        "es;r\xC3\xA9ponses;justes\r\n"
        "2026-12-15T09:30:05;1;croissante;1;38 39 40 41 42;1 1 0 0 1;= = 30 31 =;= = 0 0 =\r\n");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Léa"}, 1, rapport, true);
    QCOMPARE(fiches.size(), 1);
    QVERIFY2(fiches[0].reglages.description.contains("passage de la dizaine"),
             qPrintable(fiches[0].reglages.description));
    for (const RangeeFiche& rangee : fiches[0].rangees)
        QVERIFY(rangeeVise(rangee, fiches[0].reglages.rangee, GenreErreur::PassageDizaine));
}

void TestBureau::pagesDeLEleveEtDuMaitre() {
    // Tom, on individual parameters, leaves the last box empty: his page says, in a child's
    // words, what to do; the teacher's words (the settings, the cause) are on the answers' page.
    inscrireEleve("Tom", "*_*\r\n1\r\n", "oui\r\n1\r\nC\r\n1\r\n5\r\n40\r\n0\r\n99\r\noui\r\n");
    QByteArray journal = "date;niveau;sens;\xC3\xA9"
                         "cart;nombres;donn\xC3\xA9"
                         "es;r\xC3\xA9ponses;justes\r\n";
    for (int i = 0; i < 6; ++i)
        journal += "2026-12-15T09:30:0" + QByteArray::number(i) + ";p;croissante;1;" +
                   QByteArray::number(10 + i) + " " + QByteArray::number(11 + i) + " " +
                   QByteArray::number(12 + i) + " " + QByteArray::number(13 + i) + " " +
                   QByteArray::number(14 + i) + ";1 0 1 0 0;= " + QByteArray::number(11 + i) +
                   " = " + QByteArray::number(13 + i) + " _;= 1 = 1 0\r\n";
    ecrireOctets("Eleves/Journal/Tom.csv", journal);
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Tom"}, 1, rapport, true);
    QCOMPARE(fiches.size(), 1);
    QCOMPARE(fiches[0].reglages.consigne,
             QStringLiteral("Complète les suites. On avance de 1 en 1. Écris un nombre dans "
                            "chaque case, jusqu'à la dernière."));
    QVERIFY(enTeteDesReponses(fiches[0]).startsWith("Tom — Paramètres individuels : "));
    QVERIFY(enTeteDesReponses(fiches[0]).contains("pour s'exercer : case laissée vide"));
    // Read back from the PDF, page by page.
    ecrireFichesPdf("fiches.pdf", fiches, QDate(2026, 12, 15));
    QProcess texte;
    texte.start("pdftotext", {"-layout", "fiches.pdf", "-"});
    if (!texte.waitForFinished(20000) || texte.exitCode() != 0)
        QSKIP("pdftotext (poppler-utils) absent");
    const QStringList pages = QString::fromUtf8(texte.readAllStandardOutput()).split(u'\f');
    const QString eleve = pages.value(0).simplified();
    const QString maitre = pages.value(1).simplified();
    QVERIFY2(eleve.contains("Écris un nombre dans chaque case"), qPrintable(eleve));
    for (const char* motDuMaitre :
         {"Paramètres", "pour s'exercer", "laissée vide", "écart", "croissantes"})
        QVERIFY2(!eleve.contains(QString::fromUtf8(motDuMaitre)), motDuMaitre);
    QVERIFY2(maitre.contains("Paramètres individuels") && maitre.contains("case laissée vide"),
             qPrintable(maitre));
}

void TestBureau::entrainementDansLeJeu() {
    // Léa crosses tens wrongly; the teacher turns aimed practice on. One row in two asks for a
    // ten crossed, the journal says so, the overview names the cause; three right answers in a
    // row on such boxes master it. The game's files are written as they always are.
    inscrireEleve("Léa", "*_*\r\n1\r\nTes résultats :\r\n", parametresLea);
    ecrireOctets("Eleves/Journal/Léa.csv",
                 enteteDuJournal() + "2026-12-14T09:30:05;1;croissante;1;38 39 40 41 42;1 1 0 0 "
                                     "1;= = 30 31 =;= = 0 0 =\r\n");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(suivi.entrainementCiblePour({"Léa"}, true), QStringList{});
    QCOMPARE(lireOctets("Eleves/Entrainement/Léa.txt"), QByteArray("oui\r\n"));
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    const int colonne = int(colonnesSuivi().indexOf("Entraînement ciblé"));
    auto* tableau = suivi.findChild<QTableWidget*>("tableauClasse");
    QVERIFY2(tableau->item(0, colonne)
                 ->text()
                 .startsWith("oui — passage de la dizaine : en cours (dernière erreur le 14/12)"),
             qPrintable(tableau->item(0, colonne)->text()));
    Fenetre f;
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    QCOMPARE(f->partie.ciblesEntrainement.value(0), GenreErreur::PassageDizaine);
    // The aim is weighed again after each row: the rows are aimed while the ten crossed is
    // not mastered, and no more once it is, in this very game.
    QList<GenreErreur> cibles = f->partie.ciblesEntrainement;
    f.ui().BitBtn8->click();
    QList<bool> visees;
    for (int rangee = 1; rangee <= 6; ++rangee) {
        QCOMPARE(f->partie.viseeDeLaRangee.has_value(), rangee % 2 == 0 && !cibles.isEmpty());
        visees << f->partie.viseeDeLaRangee.has_value();
        if (rangee == 1) {
            // Léa still crosses the ten wrongly at first, then gets it right.
            const QVector<bool> donnees = f->partie.casesDonnees();
            // At a ten, she keeps the tens of the box before: 39, 30 for 40.
            const QVector<int>& n = f->partie.suite;
            for (int k = 0; k < f->partie.nbCases; ++k)
                if (!donnees[k])
                    f->caseNumero(k + 1)->setText(QString::number(
                        k > 0 && n[k - 1] / 10 != n[k] / 10 ? n[k - 1] / 10 * 10 + n[k] % 10
                                                            : n[k]));
            f.ui().BitBtn6->click();
        }
        repondreJuste(f);
        f.ui().BitBtn6->click();
        cibles = f->partie.ciblesEntrainement;
        for (int i = 0; i < 3; ++i)
            tic(f->Timer4);
    }
    QVERIFY(visees.contains(true));
    QVERIFY(f->partie.ciblesEntrainement.isEmpty());
    const QStringList lignes = lignesDuFichier("Eleves/Journal/Léa.csv");
    // The first row is in the journal twice when its ten crossed was checked wrong first.
    const int enPlus = int(lignes.size()) - 8;
    QVERIFY(enPlus == 0 || enPlus == 1);
    for (int rangee = 1; rangee <= 6; ++rangee)
        QCOMPARE(lignes[1 + rangee + (rangee > 1 ? enPlus : 0)].endsWith(
                     ";passage de la dizaine;2026-12-15T09:30:05"),
                 visees[rangee - 1]);
    // Mastered: the overview says since when, and the next game aims at nothing.
    suivi.actualiser();
    QVERIFY2(
        tableau->item(0, colonne)->text().contains("passage de la dizaine : maîtrisé le 15/12"),
        qPrintable(tableau->item(0, colonne)->text()));
    const int pourcent = int((200 * visees.count(true) + 7) / 14); // of the 7 rows, rounded
    QVERIFY2(tableau->item(0, colonne)
                 ->text()
                 .contains(QStringLiteral("rangées ciblées : %1 %").arg(pourcent)),
             qPrintable(tableau->item(0, colonne)->text()));
    // The game's own files: the player file gets its usual line at the end, nothing else.
    avancerJusquAvantLaFin(f);
    {
        FermeBoites boites;
        tic(f->Timer2);
    }
    QCOMPARE(lireOctets("Eleves/KORALI/Param/Léa.param"), parametresLea);
    const QStringList fichier = lignesDuFichier("Eleves/KORALI/Léa");
    QCOMPARE(fichier.mid(0, 3), (QStringList{"*_*", "1", "Tes résultats :"}));
    QCOMPARE(fichier.size(), 4);
    QVERIFY2(fichier[3].contains("6 point(s)"), qPrintable(fichier[3]));
    f.ui().BitBtn2->click(); // « Continuer »
    QVERIFY(!f->partie.ciblesEntrainement.contains(GenreErreur::PassageDizaine));
}

void TestBureau::entrainementOuiEtNon_data() {
    QTest::addColumn<bool>("cible");
    QTest::newRow("sans entraînement ciblé") << false;
    QTest::newRow("avec entraînement ciblé") << true;
}

void TestBureau::entrainementOuiEtNon() {
    // The same pupil, the same habit, the same draws, the choice off then on. Léa's habit is
    // written from how a child errs, not from the program: where a ten is crossed she keeps the
    // tens of the number before (39, 30 for 40; 41, 49 for 39), then corrects. Off, no row is
    // aimed; on, one row in two is, and asks for the crossing where she errs; either way each of
    // her mistakes is named « passage de la dizaine ».
    QFETCH(bool, cible);
    inscrireEleve("Léa");
    ecrireOctets("Eleves/Journal/Léa.csv",
                 enteteDuJournal() + "2026-12-14T09:30:05;1;croissante;1;38 39 40 41 42;1 1 0 0 "
                                     "1;= = 30 31 =;= = 0 0 =\r\n");
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    if (cible)
        QCOMPARE(suivi.entrainementCiblePour({"Léa"}, true), QStringList{});
    Fenetre f;
    f->hasard.changerSource([] { return 20270105u; });
    for (int i = 0; i < 3; ++i)
        tic(f->Timer4);
    choisir(f, "Léa");
    f.ui().BitBtn1->click();
    f.ui().BitBtn8->click();
    int visees = 0;
    int erreurs = 0;
    for (int rangee = 1; rangee <= 8; ++rangee) {
        const QVector<int> n = f->partie.suite;
        const QVector<bool> donnees = f->partie.casesDonnees();
        if (rangee == 1) {
            // Drawn before any aim: the same row both ways.
            if (!cible)
                premiereRangee_ = n;
            else
                QCOMPARE(n, premiereRangee_);
        }
        const bool visee = f->partie.viseeDeLaRangee.has_value();
        QCOMPARE(visee, cible && rangee % 2 == 0);
        visees += visee ? 1 : 0;
        bool demande = false; // a box to fill where her habit shows
        bool fausse = false;
        for (int k = 0; k < f->partie.nbCases; ++k) {
            if (donnees[k])
                continue;
            // She counts from the box before, or for box 1 back from box 2 when it is given.
            const int depuis = k > 0 ? k - 1 : donnees.value(1) ? 1 : -1;
            int reponse = n[k];
            if (depuis >= 0 && n[depuis] / 10 != n[k] / 10) {
                demande = true;
                reponse = n[depuis] / 10 * 10 + n[k] % 10;
            }
            fausse = fausse || reponse != n[k];
            f->caseNumero(k + 1)->setText(QString::number(reponse));
        }
        if (visee) {
            QCOMPARE(*f->partie.viseeDeLaRangee, GenreErreur::PassageDizaine);
            QVERIFY2(demande,
                     qPrintable(QStringLiteral("rangée %1 : %2")
                                    .arg(rangee)
                                    .arg(QDebug::toString(n) + QDebug::toString(donnees))));
        }
        f.ui().BitBtn6->click();
        if (fausse) {
            ++erreurs;
            repondreJuste(f);
            f.ui().BitBtn6->click();
        }
        while (f->Timer4->isActive())
            tic(f->Timer4);
    }
    QCOMPARE(visees, cible ? 4 : 0);
    // Every mistake of hers is a ten crossed, in the overview as in the journal.
    suivi.actualiser();
    QVERIFY2(suivi.classe()[0].erreurMarquante.startsWith("passage de la dizaine"),
             qPrintable(suivi.classe()[0].erreurMarquante));
    // The aimed rows give her habit more chances to show than the plain ones.
    if (!cible)
        erreursSans_ = erreurs;
    else
        QVERIFY2(
            erreurs > erreursSans_,
            qPrintable(
                QStringLiteral("%1 rangées fausses avec, %2 sans").arg(erreurs).arg(erreursSans_)));
}

void TestBureau::ficheCibleeDecroissante() {
    // A pupil at an ascending level who leaves boxes empty in descending rows only practises
    // descending rows: the sheet names the cause and its context, and every row goes down.
    inscrireEleve("Léa", "*_*\r\n1\r\n");
    QByteArray journal = "date;niveau;sens;\xC3\xA9"
                         "cart;nombres;donn\xC3\xA9"
                         "es;r\xC3\xA9ponses;justes\r\n";
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i);
        journal += "2026-12-15T09:30:0" + n + ";2;d\xC3\xA9" + "croissante;1;" +
                   QByteArray::number(15 + i) + " " + QByteArray::number(14 + i) + " " +
                   QByteArray::number(13 + i) + " " + QByteArray::number(12 + i) + " " +
                   QByteArray::number(11 + i) + ";1 0 1 0 1;= _ = _ =;= 0 = 0 =\r\n";
        journal += "2026-12-15T09:31:0" + n + ";2;croissante;1;" + QByteArray::number(1 + i) + " " +
                   QByteArray::number(2 + i) + " " + QByteArray::number(3 + i) + " " +
                   QByteArray::number(4 + i) + " " + QByteArray::number(5 + i) +
                   ";1 0 1 0 1;= " + QByteArray::number(2 + i) + " = " + QByteArray::number(4 + i) +
                   " =;= 1 = 1 =\r\n";
    }
    ecrireOctets("Eleves/Journal/Léa.csv", journal);
    FenetreSuivi suivi("Eleves/KORALI/", "Eleves/KORALI/Param/");
    QCOMPARE(suivi.classe()[0].erreurMarquante,
             QStringLiteral("case laissée vide, surtout dans les suites décroissantes"));
    QStringList rapport;
    const QVector<Fiche> fiches = suivi.fichesPour({"Léa"}, 1, rapport, true);
    QCOMPARE(fiches.size(), 1);
    QVERIFY2(fiches[0].reglages.description.contains("suites décroissantes") &&
                 fiches[0].reglages.description.contains(
                     "pour s'exercer : case laissée vide, surtout dans les suites décroissantes"),
             qPrintable(fiches[0].reglages.description));
    for (const RangeeFiche& rangee : fiches[0].rangees) {
        QVERIFY(rangee.nombres.first() > rangee.nombres.last());
        QVERIFY(rangeeVise(rangee, fiches[0].reglages.rangee, GenreErreur::CaseVide));
    }
}

QTEST_MAIN(TestBureau)
#include "tst_bureau.moc"
