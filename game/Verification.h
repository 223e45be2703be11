#pragma once

#include <QByteArray>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <limits>
#include <optional>

// What a box of the row takes from the keyboard: at most three characters. The kinds of
// mistakes read an answer as the child could type it there.
constexpr int caracteresSaisisMax = 3;

namespace detail {
inline int code(QChar c) {
    return c.unicode();
}
inline int code(char c) {
    return static_cast<unsigned char>(c);
}
} // namespace detail

// The one judgement of a box, used by the game, the journal, the kinds of mistakes and the
// worksheets' answers: a box holds a number only when its text is that number's plain decimal
// text ("07", "+7", "7." and "" hold none). Works on text and on the bytes of a journal.
template <typename Texte> std::optional<int> nombreDeLaCase(const Texte& texte) {
    const auto n = texte.size();
    const bool negatif = n > 0 && detail::code(texte[0]) == '-';
    const decltype(n) debut = negatif ? 1 : 0;
    if (n == debut || n - debut > 10)
        return std::nullopt;
    // No leading zero, and no "-0": only the text a number is written as.
    if (detail::code(texte[debut]) == '0' && (n - debut > 1 || negatif))
        return std::nullopt;
    long long valeur = 0;
    for (auto i = debut; i < n; ++i) {
        const int c = detail::code(texte[i]);
        if (c < '0' || c > '9')
            return std::nullopt;
        valeur = valeur * 10 + (c - '0');
    }
    valeur = negatif ? -valeur : valeur;
    if (valeur < std::numeric_limits<int>::min() || valeur > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(valeur);
}

// Whether the text of a box is the number expected there, to the character: an empty box is
// wrong.
inline bool caseJuste(const QString& texte, int attendu) {
    return nombreDeLaCase(texte) == attendu;
}

// Whether the text of a box is the number expected written the other way round, digit for
// digit as typed, a leading zero included: "74" for 47, "05" for 50, "15" for 51. A text of one
// digit, or that reads the same both ways, is no inversion.
template <typename Texte> bool ecritALEnvers(const Texte& texte, int attendu) {
    if (attendu < 0)
        return false;
    const QByteArray chiffres = QByteArray::number(attendu);
    const auto n = texte.size();
    if (n < 2 || n != chiffres.size())
        return false;
    bool different = false;
    for (qsizetype i = 0; i < n; ++i) {
        const int c = detail::code(texte[i]);
        if (c != chiffres[n - 1 - i])
            return false;
        different = different || c != chiffres[i];
    }
    return different;
}

// The ways a child writes a number as it is said, word by word: "dix-sept" 107, "quarante-sept"
// 407, "soixante-douze" 6012, "quatre-vingt-un" 4201 or 801, "quatre-vingt-douze" 42012 or 8012.
// None for a number said in one word (0 to 16, the tens), or of three digits.
inline QVarLengthArray<QByteArray, 3> formesDites(int n) {
    QVarLengthArray<QByteArray, 3> formes;
    const int dizaine = n / 10;
    const int unite = n % 10;
    if (n >= 17 && n <= 19)
        formes << "10" + QByteArray::number(unite);
    else if (n >= 21 && n <= 69 && unite != 0)
        formes << QByteArray::number(dizaine * 10) + QByteArray::number(unite);
    else if (n >= 70 && n <= 79)
        formes << "60" + QByteArray::number(n - 60);
    else if (n >= 80 && n <= 99) {
        const int reste = n - 80;
        formes << "420" + (reste > 0 ? QByteArray::number(reste) : QByteArray());
        if (reste > 0)
            formes << "80" + QByteArray::number(reste);
    }
    return formes;
}

// Whether the text of a box is the number expected written as it is said, whole or cut to what
// the box takes: "601" for 72 ("6012" in a box of three characters), "420" for 80, "407" for 47.
template <typename Texte> bool ecritCommeIlSeDit(const Texte& texte, int attendu) {
    const auto n = texte.size();
    for (const QByteArray& forme : formesDites(attendu)) {
        if (n != forme.size() && n != std::min<qsizetype>(forme.size(), caracteresSaisisMax))
            continue;
        bool pareil = true;
        for (qsizetype i = 0; i < n && pareil; ++i)
            pareil = detail::code(texte[i]) == static_cast<unsigned char>(forme[i]);
        if (pareil)
            return true;
    }
    return false;
}
