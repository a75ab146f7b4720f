#pragma once

// What the platforms' parts of the lock file share (lockfile_posix.cpp, lockfile_windows.cpp).

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace lockfile {

class LockFileText {
    Q_DECLARE_TR_FUNCTIONS(SharedLock)
  public:
    static QString folder() { return tr("it is a folder, not a file"); }
    static QString pipe() { return tr("it is a pipe, not a file"); }
    static QString device() { return tr("it is a device, not a file"); }
    static QString socket() { return tr("it is a socket, not a file"); }
    static QString link() { return tr("it is a link, not a file"); }
};

// "<process>\n<program>\n<host>\n", as QLockFile writes it.
QByteArray holderText();

} // namespace lockfile
