#pragma once

#include <QString>

class QCoreApplication;

// Qt's own texts (the context menus of the fields, the buttons of the standard boxes, the file
// chooser) in French, whatever the computer's language: no English reaches a pupil or a
// teacher. Returns false when Qt's French translation is not installed.
bool installerQtEnFrancais(QCoreApplication& application);

// A text as French is set where lines wrap: never a line break just inside « » nor before
// « : », « ; », « ? » or « ! » (the spaces there become non-breaking).
QString insecable(QString texte);
