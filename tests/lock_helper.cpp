// Takes the shared lock in a process of its own, for the lock tests (which start it in a process space of its
// own, as sandboxed packages run).
//
//   lock_helper hold <folder>           takes the lock, says "held" on stdout, and keeps it (its only thread
//                                       blocked in a read of stdin, as a long write would block the window's)
//                                       until stdin closes or it is killed
//   lock_helper take <folder> <wait ms> takes the lock waiting up to <wait ms>, says "taken" and ends with 0;
//                                       ends with 1 and the reason on stderr when the lock cannot be had
#include "base/sharedlock.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    // As the program has one: it names the program in the lock file.
    QCoreApplication application(argc, argv);
    const QByteArray operation = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (operation == "take" && argc > 3)
        SharedLock::setWaitTime(std::chrono::milliseconds(QByteArray(argv[3]).toLongLong()));
    const SharedLock::Hold hold = SharedLock::hold(folder);
    if (!hold.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(hold.error()));
        return 1;
    }
    std::printf(operation == "hold" ? "held\n" : "taken\n");
    std::fflush(stdout);
    if (operation == "hold") {
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) > 0) {
        }
    }
    return 0;
}
