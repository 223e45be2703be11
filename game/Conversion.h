#pragma once

#include <QString>

// Decimal text to integer: an optional sign then decimal digits, nothing else, within 32 bits.
// Any other text, the empty text included, throws ErreurConversion naming the text.
int enEntier(const QString& texte);

// Integer to plain decimal text (no leading zeros, no spaces).
inline QString enTexte(long long valeur) {
    return QString::number(valeur);
}
