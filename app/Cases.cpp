/*
 * Picks a box's font size from the length of its text and the number of boxes, and filters what
 * may be typed.
 */
#include "Cases.h"

std::optional<int> tailleDePolice(const QString& texte, int nbCases) {
    switch (texte.size()) {
    case 1:
        return 55 - nbCases;
    case 2:
        return 47 - nbCases;
    case 3:
        return 40 - nbCases;
    default:
        return std::nullopt;
    }
}

bool caractereAdmis(QChar c) {
    return c == QChar(8) || c == QChar(13) || c == u'.' || (c >= u'0' && c <= u'9');
}

bool saisieAdmise(const QString& texte) {
    // An empty text passes both tests, so a box can be emptied.
    if (texte.size() > caracteresSaisisMax)
        return false;
    for (QChar c : texte)
        if (c != u'.' && !(c >= u'0' && c <= u'9'))
            return false;
    return true;
}
