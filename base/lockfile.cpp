/*
 * Builds the lock file's three lines (process id, program name, host) and reads them back.
 * holderOf gives none unless the first line is a positive number; a missing third line gives an
 * empty host.
 */
#include "base/lockfile.h"

#include "base/lockfile_p.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace lockfile {

QByteArray holderText() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

std::optional<Holder> holderOf(const QString& path) {
    const auto text = readRegularFile(path, 4096);
    if (!text)
        return std::nullopt;
    const QList<QByteArray> lines = text->split('\n');
    bool number = false;
    const qint64 process = lines.value(0).toLongLong(&number);
    if (!number || process <= 0)
        return std::nullopt;
    return Holder{process, QString::fromUtf8(lines.value(2))};
}

} // namespace lockfile
