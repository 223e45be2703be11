/*
 * Loads Qt's French texts into the application and, separately, makes the spaces around French
 * punctuation non-breaking; the two functions share no state.
 */
#include "Francais.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installerQtEnFrancais(QCoreApplication& application) {
    // Installing a translator does not transfer ownership, so the application is its parent and
    // keeps it alive.
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}

QString insecable(QString texte) {
    constexpr QChar espace(u' ');
    constexpr QChar insecableChar(u'\u00A0');
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != espace)
            continue;
        // In "« Oui » !" all three spaces change; of two spaces before "!", only the second does.
        const bool apresGuillemet = i > 0 && texte[i - 1] == u'«';
        const bool avantSigne =
            i + 1 < texte.size() && QStringView(u"»:;?!").contains(texte[i + 1]);
        if (apresGuillemet || avantSigne)
            texte[i] = insecableChar;
    }
    return texte;
}
