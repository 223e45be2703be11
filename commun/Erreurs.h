#pragma once

#include <QString>
#include <stdexcept>

// A character that acts on a text instead of showing in it: a control character (an escape, a
// line break), a line or paragraph separator, or a direction control (an override, an isolate, a
// mark) that can make a name read as another. The joiners of names written so (Persian, Indic), a
// soft hyphen and the like belong to the letters around them: they are not among these.
inline bool caractereInvisible(char32_t c) {
    const auto categorie = QChar::category(c);
    if (categorie == QChar::Other_Control || categorie == QChar::Separator_Line ||
        categorie == QChar::Separator_Paragraph)
        return true;
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// A text quoted in a message, cut after the given number of characters (a message box shows a
// hand-edited line of megabytes no faster than it can lay it out), and cleaned: a character that
// acts on a text (an escape, a line break, a right-to-left override) shows as "�" instead of
// acting on the message.
inline QString extrait(const QString& texte, qsizetype longueurMax = 60) {
    QString court = texte.size() <= longueurMax ? texte : texte.left(longueurMax);
    for (QChar& c : court)
        if (caractereInvisible(c.unicode()))
            c = QChar::ReplacementCharacter;
    return texte.size() <= longueurMax ? court : court + QStringLiteral("…");
}

// A whole message for a box: cut as extrait cuts, and cleaned the same way but for its own line
// breaks, which lay the message out.
inline QString messageAffichable(const QString& texte, qsizetype longueurMax) {
    QString court = texte.size() <= longueurMax ? texte : texte.left(longueurMax);
    for (QChar& c : court)
        if (c != u'\n' && caractereInvisible(c.unicode()))
            c = QChar::ReplacementCharacter;
    return texte.size() <= longueurMax ? court : court + QStringLiteral("…");
}

// An error raised by a rule or a file operation. The handler that ran it stops at the failing
// step and the window's guard shows the text in the error box.
class Erreur : public std::runtime_error {
public:
    explicit Erreur(const QString& texte)
        : std::runtime_error(texte.toStdString()), texte_(texte) {}
    const QString& texte() const { return texte_; }

private:
    QString texte_;
};

// A text that should have held a decimal integer.
class ErreurConversion : public Erreur {
public:
    using Erreur::Erreur;
};

// A file that could not be created, written, opened or read.
class ErreurFichier : public Erreur {
public:
    // code: the system's errno value of the failure, 0 when there is none.
    explicit ErreurFichier(const QString& texte, int code = 0) : Erreur(texte), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Row settings with which no sequence can be drawn (a hand-edited parameter file, a typed step).
class ErreurReglages : public Erreur {
public:
    using Erreur::Erreur;
};
