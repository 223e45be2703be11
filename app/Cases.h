#pragma once

#include "Verification.h"

#include <QString>
#include <optional>

// The font size (points) of a box of a row of nbCases boxes that shows this text; none when
// the size stays as it is (an empty text, or one longer than three characters).
std::optional<int> tailleDePolice(const QString& texte, int nbCases);

// The size a box is created with.
inline int taillePoliceInitiale(int nbCases) {
    return 47 - nbCases;
}

// The key filter of the boxes and of the two bounds: Backspace, Enter, "." and digits pass.
bool caractereAdmis(QChar c);

// What the boxes and the two bounds take from the keyboard, the clipboard or a drop: digits and
// "." only, at most caracteresSaisisMax characters. Text the program sets itself is not judged.
bool saisieAdmise(const QString& texte);

// The name of box k of the row: the prefix followed by k.
inline const QString prefixeCase = QStringLiteral("CaEdit");
inline QString nomCase(int k) {
    return prefixeCase + QString::number(k);
}
