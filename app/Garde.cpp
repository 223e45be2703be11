#include "Garde.h"

#include "Apparence.h"

#include <QMessageBox>
#include <QPushButton>

bool afficherErreur(QWidget* parent, const QString& texte, const std::function<void()>& terminer) {
    // Whatever an error quotes, the box stays quick to lay out.
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"),
                      messageAffichable(texte, 4000), QMessageBox::NoButton, parent);
    boite.setObjectName(QStringLiteral("boiteErreur"));
    QPushButton* continuer = boite.addButton(QStringLiteral("Continuer"), QMessageBox::AcceptRole);
    boite.addButton(QStringLiteral("Quitter le programme"), QMessageBox::DestructiveRole);
    boite.setDefaultButton(continuer);
    boite.setEscapeButton(continuer); // Esc goes on: ending the program takes a deliberate click
    cadreDeFocus(&boite);
    boite.exec();
    if (boite.clickedButton() == continuer)
        return true;
    terminer();
    return false;
}
