/*
 * Turns text into an int by hand, digit by digit, refusing through one function that quotes the
 * text.
 */
#include "Conversion.h"

#include "Erreurs.h"

#include <limits>

namespace {

[[noreturn]] void refuser(const QString& texte) {
    throw ErreurConversion(
        QStringLiteral("« %1 » n'est pas un nombre entier valide.").arg(extrait(texte)));
}

} // namespace

int enEntier(const QString& texte) {
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == u'+' || texte[i] == u'-')) {
        negatif = texte[i] == u'-';
        ++i;
    }
    // Catches the empty text and a sign alone.
    if (i == texte.size())
        refuser(texte);
    long long valeur = 0;
    for (; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < u'0' || c > u'9')
            refuser(texte);
        valeur = valeur * 10 + (c - u'0');
        // One more than the largest int passes, so that -2147483648 can be read; line by line
        // checking also keeps the sum from overflowing.
        if (valeur > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            refuser(texte);
    }
    if (negatif)
        valeur = -valeur;
    // Without a minus sign, 2147483648 got this far and is refused here.
    if (valeur > std::numeric_limits<int>::max())
        refuser(texte);
    return static_cast<int>(valeur);
}
