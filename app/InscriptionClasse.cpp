/*
 * Turns a pasted or opened list of names into a preview, then registers the pupils it accepts. The
 * text and the chosen form of name go through actualiserApercu, which fills apercu_, avis_ and the
 * table; inscrire later works from apercu_, not from the text. A change of text reaches the
 * preview through a timer, so inscrire and confirmer first flush a pending one. Ticks on lookalike
 * names are kept apart, in ressemblancesAcceptees_, because the table is refilled at each preview.
 */
#include "InscriptionClasse.h"

#include "BoiteAvecListe.h"
#include "Erreurs.h"
#include "FichierTexte.h"
#include "Francais.h"
#include "NomEleve.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

InscriptionClasse::InscriptionClasse(QString dossierEleves, QString dossierParam, QWidget* parent)
    : QDialog(parent), dossierEleves_(std::move(dossierEleves)),
      dossierParam_(std::move(dossierParam)) {
    setObjectName(QStringLiteral("InscriptionClasse"));
    setWindowTitle(QStringLiteral("Inscrire une classe"));
    resize(720, 560);
    auto* consigne =
        new QLabel(insecable(QStringLiteral(
                       "Collez les noms, un par ligne, ou ouvrez un fichier : une liste, "
                       "ou l'export de la base élèves (colonnes « Nom » et « Prénom »).")),
                   this);
    consigne->setWordWrap(true);
    texte_ = new QPlainTextEdit(this);
    texte_->setObjectName(QStringLiteral("nomsColles"));
    auto* fichier = new QPushButton(QStringLiteral("Ouvrir un fichier..."), this);
    forme_ = new QComboBox(this);
    forme_->setObjectName(QStringLiteral("formeDuNom"));
    // In the order of the forms: the chosen index is the form.
    for (const FormeDuNom forme :
         {FormeDuNom::Prenom, FormeDuNom::PrenomNom, FormeDuNom::PrenomInitiale})
        forme_->addItem(nomDeLaForme(forme));
    // Index 1 is PrenomNom. It is set before currentIndexChanged is connected: a preview started
    // here would use the table and the summary label, which are not created yet.
    forme_->setCurrentIndex(1);
    tableau_ = new QTableWidget(0, 2, this);
    tableau_->setObjectName(QStringLiteral("apercuImport"));
    tableau_->setHorizontalHeaderLabels(
        {QStringLiteral("Nom"), QStringLiteral("Ce qui sera fait")});
    tableau_->horizontalHeader()->setStretchLastSection(true);
    tableau_->verticalHeader()->hide();
    tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resume_ = new QLabel(this);
    resume_->setWordWrap(true);
    auto* boutons = new QDialogButtonBox(this);
    boutons->addButton(QStringLiteral("Inscrire"), QDialogButtonBox::AcceptRole);
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);

    auto* ligneFichier = new QHBoxLayout;
    ligneFichier->addWidget(fichier);
    ligneFichier->addStretch();
    ligneFichier->addWidget(new QLabel(QStringLiteral("Chaque élève s'appellera :"), this));
    ligneFichier->addWidget(forme_);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(consigne);
    disposition->addWidget(texte_, 1);
    disposition->addLayout(ligneFichier);
    disposition->addWidget(tableau_, 2);
    disposition->addWidget(resume_);
    disposition->addWidget(boutons);

    // Typing recomputes the preview once per pause, never at every key.
    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    pause_->setInterval(300);
    connect(pause_, &QTimer::timeout, this, &InscriptionClasse::actualiserApercu);
    // Each change restarts the 300 ms: changes at 0, 200 and 400 ms give a single preview, at 700
    // ms. The empty qOverload picks the start() that keeps the interval set above.
    connect(texte_, &QPlainTextEdit::textChanged, pause_, qOverload<>(&QTimer::start));
    connect(forme_, &QComboBox::currentIndexChanged, this, &InscriptionClasse::actualiserApercu);
    connect(fichier, &QPushButton::clicked, this, &InscriptionClasse::demanderFichier);
    connect(boutons, &QDialogButtonBox::accepted, this, &InscriptionClasse::confirmer);
    // Row i of the table is entry i of apercu_, and only lookalike rows carry a box to tick. The
    // tick is recorded under the pupil's name, since row numbers change when the text does.
    connect(tableau_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* ce) {
        const int i = ce->row();
        if (ce->column() == 1 && i < apercu_.size() && apercu_[i].issue == LigneImport::Ressemble)
            accepterRessemblance(apercu_[i].nom, ce->checkState() == Qt::Checked);
    });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// setPlainText starts the pause like typing does; the direct call computes the preview at once and
// stops that timer, so the work is done once.
void InscriptionClasse::prendreTexte(const QString& texte) {
    texte_->setPlainText(texte);
    actualiserApercu();
}

// The file is read and decoded before the text field is touched: if either throws, the names
// already there stay, and the error goes to the caller.
void InscriptionClasse::prendreFichier(const QString& chemin) {
    prendreTexte(decoderTexteImporte(lireFichier(chemin)));
}

void InscriptionClasse::choisirForme(FormeDuNom forme) {
    forme_->setCurrentIndex(static_cast<int>(forme));
}

// Rebuilds everything from the current text, form and pupils' folder; the folder is listed anew
// each time, so names registered since the last preview are taken into account.
void InscriptionClasse::actualiserApercu() {
    pause_->stop();
    const auto forme = static_cast<FormeDuNom>(forme_->currentIndex());
    const QVector<EleveImporte> eleves = elevesImportes(texte_->toPlainText());
    apercu_ = preparerImport(eleves, forme, listerEleves(dossierEleves_));
    avis_ = avisHomonymes(eleves, forme);
    // Filling the table would emit itemChanged as if the user had ticked something. Only the table
    // widget's own signals are held back, until the method returns; its model still updates the
    // view.
    const QSignalBlocker calme(tableau_);
    tableau_->setRowCount(int(apercu_.size()));
    // Both counts follow the classification, not the ticks: three new names and two lookalikes
    // read "3" and "2" even if one lookalike is ticked.
    int nouveaux = 0, ressemblants = 0;
    for (int i = 0; i < apercu_.size(); ++i) {
        const LigneImport& l = apercu_[i];
        QString issue;
        switch (l.issue) {
        case LigneImport::Inscrit:
            issue = l.raison.isEmpty() ? QStringLiteral("à inscrire")
                                       : QStringLiteral("à inscrire ; ") + l.raison;
            ++nouveaux;
            break;
        case LigneImport::DejaInscrit:
            issue = l.raison;
            break;
        case LigneImport::Refuse:
            issue = QStringLiteral("refusé : ") + l.raison;
            break;
        case LigneImport::Ressemble:
            issue = l.raison + QStringLiteral(" (cochez pour l'inscrire quand même)");
            ++ressemblants;
            break;
        }
        tableau_->setItem(i, 0, new QTableWidgetItem(l.nom));
        auto* ce = new QTableWidgetItem(issue);
        if (l.issue == LigneImport::Ressemble) {
            ce->setFlags(ce->flags() | Qt::ItemIsUserCheckable);
            // The tick is restored from the accepted names, so it survives a refill caused by more
            // typing or another form.
            ce->setCheckState(ressemblancesAcceptees_.contains(l.nom) ? Qt::Checked
                                                                      : Qt::Unchecked);
        }
        tableau_->setItem(i, 1, ce);
    }
    QString resume = QStringLiteral("Élèves à inscrire : %1.").arg(nouveaux);
    if (ressemblants > 0)
        resume += QStringLiteral(" Noms qui ressemblent à un autre, pas inscrits sans votre "
                                 "accord : %1.")
                      .arg(ressemblants);
    if (!avis_.isEmpty())
        resume += u' ' + avis_;
    resume_->setText(insecable(resume));
}

// An accepted name stays in the set even if it leaves the text, and shows ticked if it comes back
// as a lookalike. It counts in inscrire only while its line is classed as Ressemble.
void InscriptionClasse::accepterRessemblance(const QString& nom, bool oui) {
    if (oui)
        ressemblancesAcceptees_.insert(nom);
    else
        ressemblancesAcceptees_.remove(nom);
}

void InscriptionClasse::demanderFichier() {
    const QString chemin = QFileDialog::getOpenFileName(
        this, QStringLiteral("Liste des élèves"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Listes (*.csv *.txt);;Tous les fichiers (*)"));
    if (chemin.isEmpty())
        return;
    try {
        prendreFichier(chemin);
    } catch (const Erreur& e) {
        QMessageBox::warning(this, windowTitle(), e.texte());
    }
}

// Registers the new names and the ticked lookalikes; names already registered or refused are
// skipped. Errors are caught pupil by pupil, so one failure does not stop the rest of the class.
// The returned lines also hold what inscrireNouvelEleve reports without throwing, so a line does
// not always mean that the pupil was left out.
QStringList InscriptionClasse::inscrire() {
    // What was typed last is in the preview before anything is registered.
    if (pause_->isActive())
        actualiserApercu();
    QStringList echecs;
    creerDossiers(dossierParam_);
    for (const LigneImport& l : apercu_) {
        const bool accepte =
            l.issue == LigneImport::Inscrit ||
            (l.issue == LigneImport::Ressemble && ressemblancesAcceptees_.contains(l.nom));
        if (!accepte)
            continue;
        try {
            echecs << inscrireNouvelEleve(dossierEleves_, dossierParam_, l.nom,
                                          QStringLiteral("1"));
        } catch (const ErreurDejaInscrit&) {
            // The preview's list of pupils can be older than this moment: a name registered
            // elsewhere in between ends up here.
            echecs << QStringLiteral("« %1 » : ce nom est arrivé dans la classe entre-temps ; "
                                     "ses fichiers sont gardés tels quels.")
                          .arg(l.nom);
        } catch (const Erreur& e) {
            echecs << QStringLiteral("« %1 » : %2").arg(l.nom, e.texte());
        }
    }
    // Comes after the loop because it replaces apercu_, which the loop is reading. The names just
    // registered are then on the class list.
    actualiserApercu();
    return echecs;
}

// The pending preview is flushed before avis_ is tested, so the question about namesakes matches
// the text as it stands. Any answer but Yes returns with the dialog still open and nothing
// registered.
void InscriptionClasse::confirmer() {
    if (pause_->isActive())
        actualiserApercu();
    if (!avis_.isEmpty() &&
        QMessageBox::question(this, windowTitle(),
                              insecable(avis_ + QStringLiteral("\n\nInscrire quand même ?"))) !=
            QMessageBox::Yes)
        return;
    const QStringList echecs = inscrire();
    if (!echecs.isEmpty())
        boiteAvecListe(this, QMessageBox::Warning, windowTitle(), {}, echecs, QStringLiteral("\n"));
    // The dialog closes as accepted even when there were lines to report; they have been shown by
    // then.
    accept();
}
