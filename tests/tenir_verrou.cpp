// Another program on this computer holding a pupil, as a window of the program does: takes the
// pupil's lock in the players' folder given, says "pris", then waits to be killed.
// Usage: tenir_verrou <players' folder> <pupil>
#include "VerrouEleve.h"

#include <QCoreApplication>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    VerrouEleve verrou(QString::fromLocal8Bit(argv[1]));
    if (verrou.prendre(QString::fromLocal8Bit(argv[2])))
        return 1;
    std::printf("pris\n");
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}
