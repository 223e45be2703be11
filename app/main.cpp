#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Suites numériques"));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
