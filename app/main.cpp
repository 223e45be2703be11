#include "FichierTexte.h"
#include "Francais.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ignorerLimiteDeTailleFatale(); // a quota makes a save fail, never the program
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Suites numériques"));
    installerQtEnFrancais(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
