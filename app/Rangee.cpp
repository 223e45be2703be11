// The row of boxes: building it, removing it, and the boxes' own behaviour.
#include "Unit1.h"

#include "ui_Unit1.h"

#include "Cases.h"
#include "ValidateurSaisie.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

namespace {

QHBoxLayout* dispositionDuPanneau(QWidget* panneau) {
    // One line of equal cells filling the panel, 4 pixels of margin and of gap.
    if (auto* disposition = qobject_cast<QHBoxLayout*>(panneau->layout()))
        return disposition;
    auto* disposition = new QHBoxLayout(panneau);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->setSpacing(4);
    return disposition;
}

} // namespace

QLineEdit* TForm1::caseNumero(int k) const {
    return ui_->Panel1->findChild<QLineEdit*>(nomCase(k), Qt::FindDirectChildrenOnly);
}

void TForm1::colorierCase(QLineEdit* boite, TColor couleur) {
    QPalette palette = boite->palette();
    palette.setColor(QPalette::Base, depuisTColor(couleur));
    boite->setPalette(palette);
    boite->setProperty("couleur", QVariant::fromValue(couleur));
}

TColor TForm1::couleurCase(const QLineEdit* boite) const {
    return boite->property("couleur").value<TColor>();
}

QVector<QLineEdit*> TForm1::casesDeLaRangee() const {
    // The boxes 1, 2, ... that exist: a count no row was built for (a refused hand-edited
    // record) never makes a loop longer than the row.
    QVector<QLineEdit*> cases;
    for (int k = 1; k <= partie.nbCases; ++k) {
        QLineEdit* boite = caseNumero(k);
        if (!boite)
            break;
        cases.append(boite);
    }
    return cases;
}

int TForm1::numeroDeLaCase(const QLineEdit* boite) const {
    return boite->objectName().mid(prefixeCase.size()).toInt();
}

void TForm1::montrerCase(int k, const QString& texte) {
    QLineEdit* boite = caseNumero(k);
    if (!boite)
        return;
    colorierCase(boite, partie.couleurs.value(k - 1, clBlanc));
    boite->setReadOnly(partie.estDonnee(k));
    boite->setText(texte);
}

void TForm1::creerCases(int n) {
    ui_->Panel1->hide();
    QHBoxLayout* disposition = dispositionDuPanneau(ui_->Panel1);
    QWidget* precedent = ui_->BitBtn5;
    for (int k = 1; k <= n; ++k) {
        // Owned through the row's panel by the window, which destroys what is left of the row.
        DynEdit = new QLineEdit(ui_->Panel1);
        DynEdit->setObjectName(nomCase(k));
        DynEdit->setEnabled(true);
        colorierCase(DynEdit, clBlanc);
        QFont police = DynEdit->font();
        police.setFamily(etat.police);
        police.setPointSize(taillePoliceInitiale(partie.nbCases));
        DynEdit->setFont(police);
        DynEdit->setAlignment(Qt::AlignCenter);
        DynEdit->setText(QString::number(k));
        DynEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
        DynEdit->setValidator(new ValidateurSaisie(DynEdit));
        DynEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        DynEdit->installEventFilter(this);
        QLineEdit* boite = DynEdit;
        connect(boite, &QLineEdit::textChanged, this,
                [this, boite] { protege([&] { changeCEdit(boite); }); });
        disposition->addWidget(DynEdit, 1);
        setTabOrder(precedent, DynEdit);
        precedent = DynEdit;
    }
    setTabOrder(precedent, ui_->BitBtn6);
}

void TForm1::effacerCases(int n) {
    if (n == 0)
        return;
    // At once: a box waiting for deletion would still be found. The first missing box ends
    // the row.
    for (int k = 1; k <= n; ++k) {
        QLineEdit* boite = caseNumero(k);
        if (!boite)
            break;
        delete boite;
    }
    ui_->BitBtn6->hide();
    // The pause after a solved row belongs to the row that is gone.
    Timer4->stop();
    partie.effacerCases();
}

QLineEdit* TForm1::premiereCase(TColor couleur) const {
    // What the game holds of each box decides: never the colour a widget shows.
    const QVector<QLineEdit*> cases = casesDeLaRangee();
    for (int k = 1; k <= cases.size(); ++k)
        if (!partie.estDonnee(k) && partie.couleurs.value(k - 1) == couleur)
            return cases[k - 1];
    return nullptr;
}

bool TForm1::rangeeEnVue() const {
    return ui_->Entree->isHidden() && ui_->Param->isHidden() && ui_->Fini->isHidden();
}

void TForm1::mettreLeFocusSur(TColor couleur) {
    // Never into a box hidden under a panel: what is typed there goes where it is seen.
    if (!rangeeEnVue())
        return;
    if (QLineEdit* boite = premiereCase(couleur)) {
        boite->setFocus(Qt::OtherFocusReason);
        // A wrong answer is typed over, not added to.
        boite->selectAll();
    }
}

bool TForm1::tabulerDansLaRangee(QWidget* depuis, bool enArriere) {
    // Tab and Shift+Tab go round the boxes that can be typed into, then "Vérifier": never to
    // a given box, never out of the row to the font chooser.
    QList<QWidget*> tour;
    for (QLineEdit* boite : casesDeLaRangee())
        if (!boite->isReadOnly())
            tour.append(boite);
    if (ui_->BitBtn6->isVisible())
        tour.append(ui_->BitBtn6);
    if (BoutonEcouter->isVisible())
        tour.append(BoutonEcouter);
    const qsizetype ici = tour.indexOf(depuis);
    if (ici < 0 || tour.size() < 2)
        return ici >= 0; // alone in the round: the focus stays
    const qsizetype n = tour.size();
    tour[(ici + (enArriere ? n - 1 : 1)) % n]->setFocus(enArriere ? Qt::BacktabFocusReason
                                                                  : Qt::TabFocusReason);
    return true;
}

void TForm1::calibrer(const QString& prefixe) {
    for (int k = 1; k <= partie.nbCases; ++k) {
        auto* boite = ui_->Panel1->findChild<QLineEdit*>(prefixe + QString::number(k),
                                                         Qt::FindDirectChildrenOnly);
        if (!boite)
            break;
        if (const auto taille = tailleDePolice(boite->text(), partie.nbCases)) {
            QFont police = boite->font();
            police.setPointSize(*taille);
            boite->setFont(police);
        }
    }
}

bool TForm1::keyPressCEdit(QLineEdit* boite, QKeyEvent* touche) {
    return filtrerTouche(boite, touche);
}

bool TForm1::Edit3KeyPress(QKeyEvent* touche) {
    return filtrerTouche(ui_->Edit3, touche);
}

bool TForm1::Edit4KeyPress(QKeyEvent* touche) {
    return filtrerTouche(ui_->Edit4, touche);
}

void TForm1::dblClicCEdit(QLineEdit* boite) {
    if (boite->isReadOnly())
        return;
    boite->setText(QString());
    partie.effacerCase(numeroDeLaCase(boite));
    colorierCase(boite, clBlanc);
}

void TForm1::changeCEdit(QLineEdit* boite) {
    if (const auto taille = tailleDePolice(boite->text(), partie.nbCases)) {
        QFont police = boite->font();
        police.setPointSize(*taille);
        boite->setFont(police);
    }
    boite->setAlignment(Qt::AlignCenter);
}
