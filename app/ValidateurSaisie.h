#pragma once

#include "Cases.h"

#include <QValidator>

// Holds the boxes of the row and the two bounds to what typing allows, whatever way the text
// comes (a key, Ctrl+V, the context menu, Shift+Insert, a drop). Text the program sets itself
// is never judged, so the advised minimum "1104" stands whole.
class ValidateurSaisie : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texte, int&) const override {
        return saisieAdmise(texte) ? Acceptable : Invalid;
    }
};
