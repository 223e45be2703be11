#pragma once

#include <QString>

// Whether the text of a box is the number expected there: the plain decimal text, to the
// character ("07" and "7." are wrong, an empty box is wrong).
inline bool caseJuste(const QString& texte, int attendu) {
    return texte == QString::number(attendu);
}
