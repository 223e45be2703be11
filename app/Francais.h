#pragma once

class QCoreApplication;

// Qt's own texts (the context menus of the fields, the buttons of the standard boxes, the file
// chooser) in French, whatever the computer's language: no English reaches a pupil or a
// teacher. Returns false when Qt's French translation is not installed.
bool installerQtEnFrancais(QCoreApplication& application);
