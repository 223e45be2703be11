/*
 * Gives one set of parameters, or none, to several pupils at once. The widgets start from the
 * default record; either action button leads through confirmer to appliquer, which reads the
 * fields only when parameters are to be in force and hands the result to donnerParametresAuGroupe
 * for the whole group. An Erreur on the way keeps the dialog open, while pupils left out come back
 * as a report and the dialog closes.
 */
#include "ParametresGroupe.h"

#include "BoiteAvecListe.h"
#include "CheminsEleve.h"
#include "CommandeSurEleves.h"
#include "Conversion.h"
#include "Erreurs.h"
#include "FichierParametres.h"
#include "FichierTexte.h"
#include "RegleBornes.h"
#include "ValidateurSaisie.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

// The arguments are moved into the members, so the body must read eleves_ and not the emptied
// parameter eleves.
ParametresGroupe::ParametresGroupe(QString dossierEleves, QString dossierParam, QStringList eleves,
                                   QWidget* parent)
    : QDialog(parent), dossierEleves_(std::move(dossierEleves)),
      dossierParam_(std::move(dossierParam)), eleves_(std::move(eleves)) {
    setObjectName(QStringLiteral("ParametresGroupe"));
    setWindowTitle(QStringLiteral("Paramètres pour un groupe"));
    const Parametres depart = parametresAuDemarrage();
    sens = new QComboBox(this);
    sens->addItems({QStringLiteral("Croissante"), QStringLiteral("Décroissante")});
    ecart = new QComboBox(this);
    ecart->setEditable(true);
    for (int i = 1; i <= 10; ++i)
        ecart->addItem(QString::number(i));
    // Adding the first item to an empty combo box selects it and shows its text, so the default
    // step has to be written after the items.
    ecart->setEditText(depart[Entree::ecart]);
    cases = new QSlider(Qt::Horizontal, this);
    cases->setRange(5, 9);
    // The usual page step of 10 would jump across the whole range of 5 to 9.
    cases->setPageStep(1);
    cases->setValue(depart[Entree::nbCases].toInt());
    vides = new QSlider(Qt::Horizontal, this);
    // The slider counts tens of percent: 5 to 7 stands for 50 % to 70 %. Values are divided by 10
    // on the way in and multiplied by 10 in the caption and in the record.
    vides->setRange(5, 7);
    vides->setValue(depart[Entree::pourcentVides].toInt() / 10);
    etiquetteCases_ = new QLabel(this);
    etiquetteVides_ = new QLabel(this);
    borneBasse = new QLineEdit(depart[Entree::borneBasse], this);
    borneHaute = new QLineEdit(depart[Entree::borneHaute], this);
    for (QLineEdit* borne : {borneBasse, borneHaute})
        borne->setValidator(new ValidateurSaisie(borne));
    operateur = new QComboBox(this);
    operateur->addItems({oui, non});
    auto legendes = [this] {
        etiquetteCases_->setText(QString::number(cases->value()));
        etiquetteVides_->setText(QString::number(10 * vides->value()) + QStringLiteral(" %"));
    };
    // Called once by hand, because the sliders got their values before the connections below and
    // the captions would otherwise stay blank until one moved.
    legendes();
    connect(cases, &QSlider::valueChanged, this, legendes);
    connect(vides, &QSlider::valueChanged, this, legendes);

    auto* formulaire = new QFormLayout;
    formulaire->addRow(QStringLiteral("Sens des suites"), sens);
    formulaire->addRow(QStringLiteral("Écart"), ecart);
    formulaire->addRow(QStringLiteral("Nombre de cases"), cases);
    formulaire->addRow(QString(), etiquetteCases_);
    formulaire->addRow(QStringLiteral("Cases vides"), vides);
    formulaire->addRow(QString(), etiquetteVides_);
    formulaire->addRow(QStringLiteral("Nombres de"), borneBasse);
    formulaire->addRow(QStringLiteral("à"), borneHaute);
    formulaire->addRow(QStringLiteral("Afficher l'opérateur"), operateur);
    auto* boutons = new QDialogButtonBox(this);
    QPushButton* avec = boutons->addButton(QStringLiteral("Différencier avec ces paramètres"),
                                           QDialogButtonBox::AcceptRole);
    QPushButton* sans =
        boutons->addButton(QStringLiteral("Ne pas différencier"), QDialogButtonBox::ActionRole);
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    auto* disposition = new QVBoxLayout(this);
    // The pupils named on as many lines as they take; a whole class scrolls.
    auto* pour = new QLabel(QStringLiteral("Pour : ") + eleves_.join(QStringLiteral(", ")));
    pour->setObjectName(QStringLiteral("elevesDuGroupe"));
    pour->setWordWrap(true);
    auto* defilement = new QScrollArea(this);
    // The label was created without a parent; the scroll area takes ownership of it here.
    defilement->setWidget(pour);
    // The label follows the width of the area, so long lists wrap and scroll downwards only.
    defilement->setWidgetResizable(true);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setMaximumHeight(6 * fontMetrics().lineSpacing());
    defilement->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    disposition->addWidget(defilement);
    disposition->addLayout(formulaire);
    disposition->addWidget(boutons);
    // Both buttons are connected directly, since an ActionRole button triggers neither accepted
    // nor rejected; the flag tells the two apart.
    connect(avec, &QPushButton::clicked, this, [this] { confirmer(true); });
    connect(sans, &QPushButton::clicked, this, [this] { confirmer(false); });
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Reads the fields into a record, but may first correct the upper bound on screen, which is why it
// is not const. From 10 with step 2 and 6 boxes, the minimum is 10 + 12 + 15 = 37, so an upper
// bound of 30 is announced as too small and becomes 37.
Parametres ParametresGroupe::parametresAffiches() {
    // The panel's range rule: the upper bound at least from + step × boxes + 15.
    if (const auto conseille =
            minimumConseille(enEntier(borneBasse->text()), enEntier(borneHaute->text()),
                             enEntier(ecart->currentText()), cases->value())) {
        QMessageBox::information(this, windowTitle(),
                                 messageBorneTropPetite(borneHaute->text(), *conseille));
        // Written to the field before the record is built, so that the bound read below is the
        // raised one.
        borneHaute->setText(QString::number(*conseille));
    }
    Parametres p;
    // The record holds the constant, not the label. Any text other than "Croissante" counts as
    // descending, so this comparison must change along with the label in the constructor.
    p[Entree::sens] = sens->currentText() == "Croissante" ? sensCroissant : sensDecroissant;
    p[Entree::ecart] = ecart->currentText();
    p[Entree::nbCases] = QString::number(cases->value());
    p[Entree::pourcentVides] = QString::number(10 * vides->value());
    p[Entree::borneBasse] = borneBasse->text();
    p[Entree::borneHaute] = borneHaute->text();
    p[Entree::operateur] = operateur->currentText();
    return p;
}

QStringList ParametresGroupe::appliquer(bool enVigueur) {
    // An empty optional stands for "Ne pas différencier". The fields are not read in that case, so
    // an unusable bound cannot block it. Otherwise they are read in full before any pupil is
    // handled, and a bad value stops the whole group rather than part of it.
    const std::optional<Parametres> panneau =
        enVigueur ? std::optional(parametresAffiches()) : std::nullopt;
    // A pupil playing now keeps the record the game uses: said, and left as it is.
    return donnerParametresAuGroupe(dossierEleves_, eleves_, panneau, QDateTime::currentDateTime());
}

void ParametresGroupe::confirmer(bool enVigueur) {
    QStringList rapport;
    // Leaving on an Erreur without accept() keeps the teacher's entries on screen to be corrected
    // and tried again.
    try {
        rapport = appliquer(enVigueur);
    } catch (const Erreur& e) {
        QMessageBox::warning(this, windowTitle(), e.texte()); // a bound or step that is no number
        return;
    }
    // The report covers only the pupils left out; the others are done, so the dialog closes after
    // showing it.
    if (!rapport.isEmpty())
        boiteAvecListe(this, QMessageBox::Warning, windowTitle(),
                       QStringLiteral("Les autres élèves ont leurs paramètres ; pas ceux-ci :"),
                       rapport, QStringLiteral("\n"));
    accept();
}
