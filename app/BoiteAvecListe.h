#pragma once

#include <QMessageBox>
#include <QStringList>

// A box whose text holds a list, one item per pupil (names to confirm, a report line each): a
// class of 30, or a hundred, never makes it taller than a school's screen. A short list is shown
// in the text; a long one is given in the box's details, which scroll, and the text says how many
// items it holds.
QMessageBox::StandardButton boiteAvecListe(QWidget* parent, QMessageBox::Icon icone,
                                           const QString& titre, const QString& debut,
                                           const QStringList& liste, const QString& separateur,
                                           const QString& fin = {},
                                           QMessageBox::StandardButtons boutons = QMessageBox::Ok);

// The box's text for that list, and whether the list goes to the details.
struct TexteAvecListe {
    QString texte;
    QString details; // empty: the whole list is in the text
};
TexteAvecListe texteAvecListe(const QString& debut, const QStringList& liste,
                              const QString& separateur, const QString& fin);
