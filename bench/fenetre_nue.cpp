// The yardstick of the start-up measure: a bare Qt window with a menu bar, built like the
// program, with the same title so that the measure finds it the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Compléter des suites numériques."));
    fenetre.menuBar()->addMenu(QStringLiteral("Fichier"));
    fenetre.resize(1000, 443);
    fenetre.show();
    return application.exec();
}
