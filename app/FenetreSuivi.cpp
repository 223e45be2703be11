/*
 * Shows the class as a sortable table, with a chart, a history and an error list for the first
 * pupil selected, and runs the teacher's commands on the selection. actualiser reads the class
 * into classe_ and refills the table. The name cell of a row keeps the pupil's index in classe_
 * under Qt::UserRole, and lookups go through it because sorting moves the rows. Commands that
 * change the pupils' files call actualiser afterwards, so that the table and classe_ agree again;
 * those that add, remove or bring back pupils also emit classeModifiee.
 */
#include "FenetreSuivi.h"

#include "BoiteAvecListe.h"
#include "BureauEnseignant.h"
#include "ChoixDeLEleve.h"
#include "CommandeSurEleves.h"
#include "EnFrancais.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "Francais.h"
#include "Garde.h"
#include "InscriptionClasse.h"
#include "NomEleve.h"
#include "ParametresGroupe.h"
#include "TableNiveaux.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

GraphiquePoints::GraphiquePoints(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("graphiquePoints"));
    setMinimumSize(320, 200);
}

void GraphiquePoints::montrer(const QVector<ResultatPartie>& parties) {
    parties_ = parties;
    // Only asks for a repaint: paintEvent reads parties_ later, so several calls in a row can end
    // in one drawing.
    update();
}

void GraphiquePoints::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // The margins hold the scale's figures on the left, the title and the levels above, the
    // caption below. At the minimum size of 320 by 200, the zone is 272 wide and 136 high.
    const QRect zone = rect().adjusted(36, 36, -12, -28);
    p.setPen(Qt::black);
    p.drawLine(zone.bottomLeft(), zone.bottomRight());
    p.drawLine(zone.bottomLeft(), zone.topLeft());
    // Leaving here also keeps the division by the number of games, further down, from a zero.
    if (parties_.isEmpty()) {
        p.drawText(zone, Qt::AlignCenter, QStringLiteral("Aucune partie enregistrée."));
        return;
    }
    // The same top value labels the axis and scales the bars, so the two agree.
    const int plusHaut = echelleDesPoints(parties_);
    p.drawText(QRect(0, zone.top() - 8, 32, 16), Qt::AlignRight, QString::number(plusHaut));
    p.drawText(QRect(0, zone.bottom() - 8, 32, 16), Qt::AlignRight, QStringLiteral("0"));
    p.drawText(QRect(zone.left(), zone.bottom() + 4, zone.width(), 20), Qt::AlignCenter,
               QStringLiteral("Parties, de la plus ancienne à la plus récente"));
    p.drawText(QRect(zone.left(), 2, zone.width(), 16), Qt::AlignLeft,
               QStringLiteral("Points de chaque partie (au-dessus : le niveau joué)"));
    const qreal pas = qreal(zone.width()) / parties_.size();
    // On a zone 272 wide, 19 games give steps of 14.3 and have their levels shown; 20 give 13.6
    // and do not.
    const bool etiquettes = pas >= 14; // the level above each bar, when there is room
    for (int i = 0; i < parties_.size(); ++i) {
        const auto& r = parties_[i];
        const int hauteur = hauteurDeBarre(r.points, plusHaut, zone.height());
        // A bar fills 70 % of its step, with 15 % free on each side: in a step of 20 it starts 3
        // in and is 14 wide. It is never thinner than one pixel, so that a long history still
        // shows. Its top is the bottom less its height, since y grows downwards.
        const QRectF barre(zone.left() + i * pas + pas * 0.15, zone.bottom() - hauteur,
                           std::max(1.0, pas * 0.7), hauteur);
        p.fillRect(barre, QColor(0x2F, 0x6F, 0xD6));
        // A game without a level keeps its bar and gets no number. The text's rectangle is 20
        // wider than the bar, so that a number fits above a thin one.
        if (etiquettes && r.niveau)
            p.drawText(QRectF(barre.left() - 10, barre.top() - 16, barre.width() + 20, 14),
                       Qt::AlignCenter, QString::number(*r.niveau));
    }
}

namespace {

// A cell that sorts as a number when it holds one.
QTableWidgetItem* cellule(const QVariant& valeur) {
    auto* item = new QTableWidgetItem;
    // The value keeps its type: as numbers 9 comes before 10, while as text "10" would come before
    // "9".
    item->setData(Qt::DisplayRole, valeur);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// The name column sorts in French order, as "Qui joue ?" does: Célia before Chloé, Éléonore
// among the E.
class CelluleNom : public QTableWidgetItem {
public:
    explicit CelluleNom(const QString& nom) : QTableWidgetItem(nom) {
        setFlags(flags() & ~Qt::ItemIsEditable);
    }
    // The table sorts a column by calling this operator on its items. The inherited one compares
    // character codes, which would put Éléonore after Zoé.
    bool operator<(const QTableWidgetItem& autre) const override {
        return avantEnFrancais(text(), autre.text());
    }
};

} // namespace

FenetreSuivi::FenetreSuivi(QString dossierEleves, QString dossierParam,
                           std::function<void()> terminer, QWidget* parent)
    : QWidget(parent, Qt::Window), terminer_(std::move(terminer)),
      dossierEleves_(std::move(dossierEleves)), dossierParam_(std::move(dossierParam)) {
    // An empty function is replaced by one that ends the program with code 0, so terminer_ can be
    // called without a test.
    if (!terminer_)
        terminer_ = [] { QCoreApplication::exit(0); };
    setObjectName(QStringLiteral("FenetreSuivi"));
    setWindowTitle(QStringLiteral("Suivi de la classe"));

    tableau_ = new QTableWidget(0, colonnesSuivi().size(), this);
    tableau_->setObjectName(QStringLiteral("tableauClasse"));
    // Headings of several words on two lines, cut where the wider line is narrowest: every
    // column shows its heading whole in as little width as it can.
    const QFontMetrics mesure(tableau_->horizontalHeader()->font());
    QStringList entetes;
    for (QString entete : colonnesSuivi()) {
        // -1 means no cut. The width to beat starts as that of the whole heading on one line, so a
        // heading of one word stays as it is.
        qsizetype coupure = -1;
        int plusLarge = mesure.horizontalAdvance(entete);
        for (qsizetype espace = entete.indexOf(u' '); espace > 0;
             espace = entete.indexOf(u' ', espace + 1)) {
            // A cut is as wide as its wider half. For words 30, 50 and 40 wide, spaces aside,
            // cutting after the first gives 90 and after the second 80: the second is kept.
            const int large = std::max(mesure.horizontalAdvance(entete.left(espace)),
                                       mesure.horizontalAdvance(entete.mid(espace + 1)));
            if (large < plusLarge) {
                plusLarge = large;
                coupure = espace;
            }
        }
        // The line break takes the place of the space, so the words stay whole.
        if (coupure > 0)
            entete[coupure] = u'\n';
        entetes << entete;
    }
    tableau_->setHorizontalHeaderLabels(entetes);
    tableau_->setWordWrap(true);
    // Whole rows are selected, which selectedRows() depends on: it leaves out a row with only some
    // cells selected.
    tableau_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several pupils can be chosen at once, for the commands of the teacher's desk.
    tableau_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableau_->verticalHeader()->hide();
    tableau_->horizontalHeader()->setStretchLastSection(true);
    // Once the columns have their widths (the last one stretched to the window's).
    connect(tableau_->horizontalHeader(), &QHeaderView::sectionResized, tableau_,
            &QTableWidget::resizeRowsToContents, Qt::QueuedConnection);
    // Sorted by name, A to Z, until the teacher sorts otherwise.
    tableau_->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);

    titreEleve_ = new QLabel(QStringLiteral("Choisissez un élève dans le tableau."), this);
    titreEleve_->setObjectName(QStringLiteral("titreEleve"));
    graphique_ = new GraphiquePoints(this);
    historique_ = new QPlainTextEdit(this);
    historique_->setObjectName(QStringLiteral("historiqueSuivi"));
    historique_->setReadOnly(true);
    erreurs_ = new QPlainTextEdit(this);
    erreurs_->setObjectName(QStringLiteral("erreursSuivi"));
    erreurs_->setReadOnly(true);

    auto* actualiserBouton = new QPushButton(QStringLiteral("Actualiser"), this);
    auto* exporterBouton = new QPushButton(QStringLiteral("Exporter"), this);
    exporterBouton->setObjectName(QStringLiteral("boutonExporter"));
    auto* imprimerBouton = new QPushButton(QStringLiteral("Imprimer"), this);
    imprimerBouton->setObjectName(QStringLiteral("boutonImprimer"));
    auto* inscrireBouton = new QPushButton(QStringLiteral("Inscrire une classe..."), this);
    inscrireBouton->setObjectName(QStringLiteral("boutonInscrireClasse"));
    auto* groupeBouton = new QPushButton(QStringLiteral("Paramètres pour le groupe"), this);
    groupeBouton->setObjectName(QStringLiteral("boutonGroupe"));
    auto* fichesBouton = new QPushButton(QStringLiteral("Fiche d'exercices"), this);
    fichesBouton->setObjectName(QStringLiteral("boutonFiches"));
    auto* cibleesBouton = new QPushButton(QStringLiteral("Fiche ciblée"), this);
    cibleesBouton->setObjectName(QStringLiteral("boutonFichesCiblees"));
    cibleesBouton->setToolTip(QStringLiteral("Des suites qui font travailler l'erreur marquante "
                                             "de chaque élève choisi"));
    auto* voixBouton = new QPushButton(QStringLiteral("Lire à voix haute..."), this);
    voixBouton->setObjectName(QStringLiteral("boutonVoix"));
    voixBouton->setToolTip(QStringLiteral("Le jeu lit à voix haute la suite, les réponses et la "
                                          "fin de partie pour les élèves choisis"));
    auto* entrainementBouton = new QPushButton(QStringLiteral("Entraînement ciblé..."), this);
    entrainementBouton->setObjectName(QStringLiteral("boutonEntrainement"));
    entrainementBouton->setToolTip(
        QStringLiteral("Une rangée sur deux du jeu fait travailler l'erreur que chaque élève "
                       "choisi fait le plus, jusqu'à ce qu'il ne la fasse plus"));
    auto* retirerBouton = new QPushButton(QStringLiteral("Retirer de la classe"), this);
    retirerBouton->setObjectName(QStringLiteral("boutonRetirer"));
    auto* remettreBouton = new QPushButton(QStringLiteral("Remettre dans la classe"), this);
    remettreBouton->setObjectName(QStringLiteral("boutonRemettre"));

    auto* detail = new QSplitter(Qt::Horizontal, this);
    detail->addWidget(graphique_);
    detail->addWidget(historique_);
    detail->addWidget(erreurs_);
    // Two rows of commands, so that the window fits a screen 1024 pixels wide: what is done for
    // the pupils chosen, then the class as a whole and the overview itself.
    auto* pourLesChoisis = new QHBoxLayout;
    for (QPushButton* bouton : {inscrireBouton, groupeBouton, fichesBouton, cibleesBouton,
                                voixBouton, entrainementBouton})
        pourLesChoisis->addWidget(bouton);
    pourLesChoisis->addStretch();
    auto* pourLaClasse = new QHBoxLayout;
    pourLaClasse->addWidget(retirerBouton);
    pourLaClasse->addWidget(remettreBouton);
    pourLaClasse->addStretch();
    pourLaClasse->addWidget(actualiserBouton);
    pourLaClasse->addWidget(exporterBouton);
    pourLaClasse->addWidget(imprimerBouton);
    auto* disposition = new QVBoxLayout(this);
    // The table and the detail share the height 3 to 2.
    disposition->addWidget(tableau_, 3);
    disposition->addWidget(titreEleve_);
    disposition->addWidget(detail, 2);
    disposition->addLayout(pourLesChoisis);
    disposition->addLayout(pourLaClasse);

    // Errors are shown in the program's error box; they never reach Qt's own code.
    connect(tableau_, &QTableWidget::itemSelectionChanged, this,
            gardee(this, &FenetreSuivi::choisirEleve));
    connect(actualiserBouton, &QPushButton::clicked, this, gardee(this, &FenetreSuivi::actualiser));
    connect(exporterBouton, &QPushButton::clicked, this,
            gardee(this, &FenetreSuivi::demanderExport));
    connect(imprimerBouton, &QPushButton::clicked, this,
            gardee(this, &FenetreSuivi::demanderImpression));
    connect(retirerBouton, &QPushButton::clicked, this, gardee(this, &FenetreSuivi::retirer));
    connect(fichesBouton, &QPushButton::clicked, this, gardee(this, &FenetreSuivi::demanderFiches));
    connect(cibleesBouton, &QPushButton::clicked, this,
            gardee(this, &FenetreSuivi::demanderFichesCiblees));
    connect(inscrireBouton, &QPushButton::clicked, this,
            gardee(this, &FenetreSuivi::inscrireUneClasse));
    connect(groupeBouton, &QPushButton::clicked, this,
            gardee(this, &FenetreSuivi::parametresDuGroupe));
    connect(remettreBouton, &QPushButton::clicked, this, gardee(this, &FenetreSuivi::remettre));
    connect(voixBouton, &QPushButton::clicked, this, gardee(this, &FenetreSuivi::voixDuGroupe));
    connect(entrainementBouton, &QPushButton::clicked, this,
            gardee(this, &FenetreSuivi::entrainementDuGroupe));
    // Comes last: filling the table ends in choisirEleve, which writes to the title, the chart and
    // the two text areas made above.
    actualiser();
    // Needs the table filled, since it measures the columns.
    ouvrirALaTailleDuTableau();
}

void FenetreSuivi::ouvrirALaTailleDuTableau() {
    // Wide enough for every column where the screen allows; on a narrower screen (1024 pixels)
    // the window stays within it and the table scrolls.
    int largeur = tableau_->frameWidth() * 2 + tableau_->verticalScrollBar()->sizeHint().width();
    // A column counts for the larger of what its heading asks for and the width it has now.
    for (int c = 0; c < tableau_->columnCount(); ++c)
        largeur +=
            std::max(tableau_->horizontalHeader()->sectionSizeHint(c), tableau_->columnWidth(c));
    const QMargins marges = layout()->contentsMargins();
    // At least 1000 wide, even when the columns need less.
    QSize voulue(std::max(1000, largeur + marges.left() + marges.right()), 600);
    // Without a screen to measure, the size wished for is used as it is.
    if (const QScreen* ecran = screen()) {
        // The frame and the title bar are the window manager's: about 8 and 31 pixels.
        const QSize place = ecran->availableGeometry().size() - QSize(16, 40);
        // With 1024 by 768 available, the place is 1008 by 728, and a window wishing for 1300
        // opens at 1008. The minimum size is applied last, so it wins on a screen too small for
        // it.
        voulue = voulue.boundedTo(place).expandedTo(minimumSizeHint());
    }
    resize(voulue);
}

void FenetreSuivi::actualiser() {
    // The teacher's choice outlives the refresh: the same pupils stay chosen, and what is shown
    // of them is read again; a pupil gone from the class is no longer named.
    QStringList choisis;
    // The names are taken before classe_ is replaced, because the indexes in the cells point into
    // the old list. Names are kept rather than indexes: a pupil may have another place in the new
    // one.
    for (const QModelIndex& rang : tableau_->selectionModel()->selectedRows())
        choisis << classe_.at(tableau_->item(rang.row(), 0)->data(Qt::UserRole).toInt()).nom;
    classe_ = suivreClasse(dossierEleves_, dossierParam_, &journauxLus_);
    {
        // Holds back itemSelectionChanged while the table is refilled, or choisirEleve would run
        // for each row selected again. Only the table's own signals are blocked: its model and
        // selection model still reach it.
        const QSignalBlocker calme(tableau_);
        remplirTableau();
        // The rows are sorted by now, so the pupil is found again through the name cell. Select
        // adds to the selection, which lets several pupils stay chosen.
        for (int rang = 0; rang < tableau_->rowCount(); ++rang) {
            const int ligne = tableau_->item(rang, 0)->data(Qt::UserRole).toInt();
            if (choisis.contains(classe_.at(ligne).nom))
                tableau_->selectionModel()->select(tableau_->model()->index(rang, 0),
                                                   QItemSelectionModel::Select |
                                                       QItemSelectionModel::Rows);
        }
    }
    // Called by hand, once, in place of the signals held back. If no chosen pupil is left, it
    // empties the detail.
    choisirEleve();
}

void FenetreSuivi::remplirTableau() {
    // Sorting must be off while cells are set: otherwise a row could move as soon as its cell in
    // the sorted column is filled, and the pupil's next cells would land in another row.
    tableau_->setSortingEnabled(false);
    tableau_->clearContents();
    tableau_->setRowCount(int(classe_.size()));
    for (int ligne = 0; ligne < classe_.size(); ++ligne) {
        const SuiviEleve& e = classe_[ligne];
        const QStringList textes = cellulesSuivi(e);
        auto* nom = new CelluleNom(e.nom);
        nom->setData(Qt::UserRole, ligne); // the pupil behind the row, whatever the sort
        tableau_->setItem(ligne, 0, nom);
        for (int c = 1; c < textes.size(); ++c) {
            // Numbers sort as numbers.
            bool estNombre = false;
            const int n = textes[c].toInt(&estNombre);
            auto* ce = cellule(estNombre ? QVariant(n) : QVariant(textes[c]));
            // For a pupil who is not lisible(), the level cell carries the reason as a tip.
            if (c == colonneNiveau && !e.lisible())
                ce->setToolTip(e.erreur);
            tableau_->setItem(ligne, c, ce);
        }
    }
    // Sorts at once by the column the header marks, so the teacher's own sort outlives a refresh.
    tableau_->setSortingEnabled(true);
    tableau_->resizeColumnsToContents();
    // The sentences (aimed practice, the cause that stands out, why help is needed) wrap in a
    // column of a reasonable width; the last one takes the room left; rows grow to show them
    // whole.
    for (const QString& phrases :
         {QStringLiteral("Entraînement ciblé"), QStringLiteral("Erreur marquante")}) {
        // These two headings must stay word for word those of colonnesSuivi(), which is searched
        // in its uncut form, without the line breaks put in for display.
        const int c = int(colonnesSuivi().indexOf(phrases));
        // Only ever narrows: a column whose sentences are short keeps the width of its content.
        tableau_->setColumnWidth(c, std::min(tableau_->columnWidth(c), largeurDesPhrases));
    }
    // Comes after the widths are set, since they decide how the sentences wrap and so how high a
    // row must be.
    tableau_->resizeRowsToContents();
}

void FenetreSuivi::choisirEleve() {
    const QModelIndexList choisies = tableau_->selectionModel()->selectedRows();
    // Nothing of the last pupil may stay on show, so all four parts are reset.
    if (choisies.isEmpty()) {
        titreEleve_->setText(QStringLiteral("Choisissez un élève dans le tableau."));
        graphique_->montrer({});
        historique_->clear();
        erreurs_->clear();
        return;
    }
    // With several pupils chosen, the detail shows the first row of the selection only.
    const int ligne = tableau_->item(choisies.first().row(), 0)->data(Qt::UserRole).toInt();
    const SuiviEleve& e = classe_.at(ligne);
    // For a pupil who is not lisible(), the title gives the error instead of the number of games;
    // the other parts are filled from the same record either way.
    titreEleve_->setText(
        e.lisible() ? QStringLiteral("%1 : %2.")
                          .arg(e.nom, compte(e.parties.size(), QStringLiteral("partie enregistrée"),
                                             QStringLiteral("parties enregistrées")))
                    : e.nom + " : " + e.erreur);
    graphique_->montrer(e.parties);
    historique_->setPlainText(e.historique.join(u'\n'));
    erreurs_->setPlainText(detailDesErreurs(e));
}

QStringList FenetreSuivi::elevesChoisis() const {
    QStringList noms;
    for (const QModelIndex& rang : tableau_->selectionModel()->selectedRows()) {
        const int ligne = tableau_->item(rang.row(), 0)->data(Qt::UserRole).toInt();
        noms << classe_.at(ligne).nom;
    }
    return elevesParmi(noms);
}

QStringList FenetreSuivi::elevesChoisisOuRappel() {
    const QStringList noms = elevesChoisis();
    // The reminder is shown here and the empty list returned, so a caller only has to stop when it
    // is empty.
    if (noms.isEmpty())
        QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Choisissez d'abord un ou plusieurs élèves."));
    return noms;
}

// The work on the files is done by the free function of the same name: without its "::", the call
// would mean this method. The table is refreshed before the report is returned, so it is up to
// date when the report is shown.
QStringList FenetreSuivi::retirerDeLaClasse(const QStringList& noms, const QString& annee) {
    // A pupil playing on a computer now is left in the class: the lock says so.
    const QStringList rapport =
        agirSurLesElevesLibres(dossierEleves_, noms, [&](const QString& nom) {
            ::retirerDeLaClasse(dossierEleves_, nom, annee);
            return QStringLiteral("Les fichiers de « %1 » sont rangés dans les archives %2.")
                .arg(nom, annee);
        });
    actualiser();
    return rapport;
}

QVector<Fiche> FenetreSuivi::fichesPour(const QStringList& noms, int niveau, QStringList& rapport,
                                        bool cibler) {
    QVector<Fiche> fiches;
    hasard.resemer();
    // With no names, a single sheet without a name is made for the level given. With names, niveau
    // is not used: each pupil's own settings are read.
    if (noms.isEmpty()) {
        const ReglagesFiche r = reglagesDuNiveauPourFiche(niveau);
        fiches.append({QString(), r, tirerRangees(r.rangee, rangeesParFiche, hasard)});
        return fiches;
    }
    for (const QString& nom : noms) {
        // The try is inside the loop: a pupil whose settings cannot be used gets a line in
        // rapport, and the others still get their sheets.
        try {
            ReglagesFiche r = reglagesDeLEleve(dossierEleves_, dossierParam_, nom);
            // The cause the overview names for the pupil, where it has rows of its own.
            std::optional<GenreErreur> vise;
            // Set together with vise, and so only followed when vise holds a value. It points into
            // classe_, which must not be refreshed while the sheets are made.
            const BilanErreurs* erreurs = nullptr;
            // Without cibler no pupil matches. A pupil whose cause is Autre, or who is not in
            // classe_, gets an ordinary sheet even when aimed ones are asked for.
            for (const SuiviEleve& e : classe_)
                if (cibler && e.nom == nom && e.genreMarquant != GenreErreur::Autre) {
                    vise = e.genreMarquant;
                    erreurs = &e.erreurs;
                }
            if (vise)
                r = reglagesVisant(r, *vise, *erreurs);
            fiches.append({nom, r,
                           vise ? tirerRangeesVisant(r.rangee, rangeesParFiche, *vise, hasard)
                                : tirerRangees(r.rangee, rangeesParFiche, hasard)});
        } catch (const Erreur& e) {
            rapport << QStringLiteral("« %1 » : pas de fiche. %2").arg(nom, e.texte());
        }
    }
    return fiches;
}

void FenetreSuivi::demanderFiches() {
    fichesDemandees(false);
}

void FenetreSuivi::demanderFichesCiblees() {
    fichesDemandees(true);
}

void FenetreSuivi::fichesDemandees(bool cibler) {
    const QStringList noms = elevesChoisis();
    int niveau = 1;
    // The level is asked for only when no pupil is chosen, from 1 to niveauMax; cancelling stops
    // before a sheet is drawn.
    if (noms.isEmpty()) {
        bool ok = false;
        niveau = QInputDialog::getInt(this, windowTitle(),
                                      QStringLiteral("Aucun élève choisi : fiche pour le niveau"),
                                      1, 1, niveauMax, 1, &ok);
        if (!ok)
            return;
    }
    QStringList rapport;
    const QVector<Fiche> fiches = fichesPour(noms, niveau, rapport, cibler);
    // If no pupil could be given a sheet, no file is asked for and only the report is shown.
    if (!fiches.isEmpty()) {
        const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString chemin = QFileDialog::getSaveFileName(
            this, QStringLiteral("Enregistrer les fiches d'exercices"),
            dossier + "/fiches-exercices.pdf", QStringLiteral("PDF (*.pdf)"));
        if (chemin.isEmpty())
            return;
        // Written before the question about printing, so the file is there even when the teacher
        // says no.
        ecrireFichesPdf(chemin, fiches, QDate::currentDate());
        if (QMessageBox::question(this, windowTitle(),
                                  QStringLiteral("Les fiches sont enregistrées. Les imprimer "
                                                 "aussi ?")) == QMessageBox::Yes) {
            // Printing draws the same fiches again instead of making new ones: the paper and the
            // PDF hold the same rows.
            QPrinter imprimante(QPrinter::HighResolution);
            QPrintDialog dialogue(&imprimante, this);
            if (dialogue.exec() == QDialog::Accepted)
                dessinerFiches(imprimante, fiches, QDate::currentDate());
        }
    }
    if (!rapport.isEmpty())
        boiteAvecListe(this, QMessageBox::Information, windowTitle(), {}, rapport,
                       QStringLiteral("\n"));
}

void FenetreSuivi::inscrireUneClasse() {
    InscriptionClasse dialogue(dossierEleves_, dossierParam_, this);
    dialogue.exec();
    // The way the dialogue was closed is not looked at: the class is read again and the signal
    // sent in either case.
    actualiser();
    emit classeModifiee();
}

void FenetreSuivi::parametresDuGroupe() {
    const QStringList noms = elevesChoisisOuRappel();
    if (noms.isEmpty())
        return;
    ParametresGroupe dialogue(dossierEleves_, dossierParam_, noms, this);
    dialogue.exec();
    // Does not emit classeModifiee, unlike the commands that change who is in the class.
    actualiser();
}

void FenetreSuivi::retirer() {
    const QStringList noms = elevesChoisisOuRappel();
    if (noms.isEmpty())
        return;
    // Worked out once, so the question, the archives and the report name the same year.
    const QString annee = anneeScolaire(QDate::currentDate());
    // An answer other than Yes, closing the box included, changes nothing.
    if (boiteAvecListe(
            this, QMessageBox::Question, windowTitle(),
            QStringLiteral("Retirer de la classe %1 ?")
                .arg(compte(noms.size(), QStringLiteral("élève"), QStringLiteral("élèves"))),
            noms, QStringLiteral(", "),
            QStringLiteral("\nLes fichiers vont dans les archives %1 ; rien n'est effacé.")
                .arg(annee),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The pupils are taken out while the arguments are worked out, before the box opens: it
    // reports what is already done.
    boiteAvecListe(this, QMessageBox::Information, windowTitle(), {},
                   retirerDeLaClasse(noms, annee), QStringLiteral("\n"));
    emit classeModifiee();
}

// Shared by reading aloud and aimed practice, which differ only in the function that records the
// choice. It is a plain function pointer, so it can take a free function but not a lambda with
// captures.
QStringList FenetreSuivi::choixPour(const QStringList& noms, bool oui,
                                    void (*choisir)(const QString&, const QString&, bool)) {
    // A pupil playing now is left as the game has it, and named; the overview shows the result.
    const QStringList rapport =
        agirSurLesElevesLibres(dossierEleves_, noms, [&](const QString& nom) {
            choisir(dossierEleves_, nom, oui);
            // An empty text, where retirerDeLaClasse gives a sentence for each pupil: here the
            // refreshed table is the answer.
            return QString();
        });
    actualiser();
    return rapport;
}

// oui turns reading aloud on for these pupils, and false turns it off.
QStringList FenetreSuivi::lireAVoixHautePour(const QStringList& noms, bool oui) {
    return choixPour(noms, oui, &choisirLectureAVoixHaute);
}

QStringList FenetreSuivi::entrainementCiblePour(const QStringList& noms, bool oui) {
    return choixPour(noms, oui, &choisirEntrainementCible);
}

// The question must hold a "%1", which receives the number of pupils. appliquer is the method run
// with the names and the answer; it returns the lines to report.
void FenetreSuivi::choixDuGroupe(const QString& question, const QString& explication,
                                 const QString& prendre, const QString& laisser,
                                 QStringList (FenetreSuivi::*appliquer)(const QStringList&, bool)) {
    const QStringList noms = elevesChoisisOuRappel();
    if (noms.isEmpty())
        return;
    const TexteAvecListe texte = texteAvecListe(
        question.arg(compte(noms.size(), QStringLiteral("élève"), QStringLiteral("élèves"))), noms,
        QStringLiteral(", "), explication);
    // Built here rather than by boiteAvecListe, which takes standard buttons only: these two carry
    // the words of the command.
    QMessageBox boite(QMessageBox::Question, windowTitle(), insecable(texte.texte),
                      QMessageBox::NoButton, this);
    boite.setDetailedText(texte.details);
    QPushButton* oui = boite.addButton(prendre, QMessageBox::YesRole);
    QPushButton* non = boite.addButton(laisser, QMessageBox::NoRole);
    boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.exec();
    // Cancel, Escape and closing the box all end here, with no choice recorded: turning the
    // setting off takes a click on its own button.
    if (boite.clickedButton() != oui && boite.clickedButton() != non)
        return;
    const QStringList rapport = (this->*appliquer)(noms, boite.clickedButton() == oui);
    // An empty report opens no second box.
    if (!rapport.isEmpty())
        boiteAvecListe(this, QMessageBox::Warning, windowTitle(), {}, rapport,
                       QStringLiteral("\n"));
}

void FenetreSuivi::voixDuGroupe() {
    // With no explanation, the text ends after the names.
    choixDuGroupe(QStringLiteral("Lire le jeu à voix haute pour %1 ?"), {},
                  QStringLiteral("Lire à voix haute"), QStringLiteral("Ne plus lire"),
                  &FenetreSuivi::lireAVoixHautePour);
}

void FenetreSuivi::entrainementDuGroupe() {
    // The explanation starts with a line break of its own, besides the one texteAvecListe puts
    // between the parts: a blank line sets it apart from the names.
    choixDuGroupe(
        QStringLiteral("Entraînement ciblé pour %1 ?"),
        QStringLiteral("\nUne rangée sur deux fera travailler l'erreur que l'élève fait le plus, "
                       "jusqu'à ce qu'il ne la fasse plus ; le niveau, les points et les fichiers "
                       "du jeu restent les mêmes."),
        QStringLiteral("Entraînement ciblé"), QStringLiteral("Arrêter l'entraînement"),
        &FenetreSuivi::entrainementCiblePour);
}

void FenetreSuivi::remettre() {
    const QVector<EleveArchive> archives = elevesArchives(dossierEleves_);
    if (archives.isEmpty()) {
        QMessageBox::information(this, windowTitle(), QStringLiteral("Aucun élève n'est archivé."));
        return;
    }
    QStringList choix;
    // The choices are in the order of archives, so a place in one list is the same place in the
    // other. The year tells apart pupils of one name archived in different years.
    for (const EleveArchive& a : archives)
        choix << QStringLiteral("%1 (%2)").arg(a.nom, a.annee);
    bool ok = false;
    // The list cannot be edited (the false), so the text returned is one of the choices and is
    // found again below.
    const QString pris = QInputDialog::getItem(this, windowTitle(),
                                               QStringLiteral("Élève à remettre dans la classe :"),
                                               choix, 0, false, &ok);
    if (!ok)
        return;
    ::remettreDansLaClasse(dossierEleves_, archives.at(choix.indexOf(pris)));
    actualiser();
    emit classeModifiee();
}

void FenetreSuivi::exporter(const QString& chemin) const {
    // Writes classe_ as last read, in its own order: neither the sort of the table nor the
    // selection changes the export.
    ecrireFichier(chemin, exporterCsv(classe_));
}

void FenetreSuivi::imprimerPdf(const QString& chemin) const {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(chemin);
    // Goes through the same imprimer as paper, so both have the same content.
    imprimer(imprimante);
}

void FenetreSuivi::imprimer(QPrinter& imprimante) const {
    QTextDocument document;
    // The whole class is laid out as an HTML table, whatever rows are selected, and the document
    // splits it into pages for the printer.
    document.setHtml(tableauHtml(classe_));
    document.print(&imprimante);
}

void FenetreSuivi::demanderExport() {
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chemin = QFileDialog::getSaveFileName(
        this, QStringLiteral("Exporter le suivi de la classe"), dossier + "/suivi-classe.csv",
        QStringLiteral("Tableur (*.csv)"));
    // An empty path means the teacher cancelled.
    if (!chemin.isEmpty())
        exporter(chemin);
}

void FenetreSuivi::demanderImpression() {
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, this);
    dialogue.setWindowTitle(QStringLiteral("Imprimer le suivi de la classe"));
    // The printer given to the dialogue holds the teacher's settings once accepted, so that same
    // object has to be printed to.
    if (dialogue.exec() == QDialog::Accepted)
        imprimer(imprimante);
}
