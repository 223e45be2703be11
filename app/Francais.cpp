#include "Francais.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installerQtEnFrancais(QCoreApplication& application) {
    auto* traduction = new QTranslator(&application);
    if (!traduction->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduction;
        return false;
    }
    return QCoreApplication::installTranslator(traduction);
}
