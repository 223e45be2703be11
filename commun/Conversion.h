#pragma once

#include <QString>

// Decimal text to integer: an optional sign then decimal digits, nothing else, within 32 bits.
// Any other text, the empty text included, throws ErreurConversion naming the text.
int enEntier(const QString& texte);
