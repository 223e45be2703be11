#include "FichierTexte.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ignorerLimiteDeTailleFatale(); // a quota makes a save fail, never the program
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Suites numériques"));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
