#include "Francais.h"
#include "Systeme.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    systeme::ignorerLimiteDeTailleFatale(); // a quota makes a save fail, never the program
    QApplication application(argc, argv);
    // The application keeps its program's name: the lock files that say which window holds a
    // pupil are told apart from a reused process number by that name.
    installerQtEnFrancais(application);
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
