#include "base/winpath.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace winpath {

QString drive(const QString& path) {
    // A drive letter is A to Z in either case; "é:" is a file name, not a drive.
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80)
        return path.left(2);
    // UNC: two separators, a server, a separator, a share.
    if (path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1]) && !isSeparator(path[2])) {
        qsizetype i = 2;
        while (i < path.size() && !isSeparator(path[i]))
            ++i;
        if (i >= path.size() || i + 1 >= path.size() || isSeparator(path[i + 1]))
            return {};
        ++i;
        while (i < path.size() && !isSeparator(path[i]))
            ++i;
        return path.left(i);
    }
    return {};
}

QString directoryPart(const QString& path) {
    const QString front = drive(path);
    const QString rest = path.mid(front.size());
    qsizetype end = rest.size();
    while (end > 0 && !isSeparator(rest[end - 1]))
        --end;
    QString head = rest.left(end);
    qsizetype keep = head.size();
    while (keep > 0 && isSeparator(head[keep - 1]))
        --keep;
    if (keep > 0)
        head.truncate(keep);
    return front + head;
}

} // namespace winpath

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

#ifdef Q_OS_WIN
std::wstring win32Path(const QString& path) {
    // Directories are limited to 248 characters, files to 260.
    constexpr qsizetype kOldLimit = 240;
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path)));
    if (native.size() >= kOldLimit && !native.startsWith(u"\\\\?\\")) {
        if (native.startsWith(u"\\\\"))
            native = u"\\\\?\\UNC\\"_s + native.mid(2);
        else
            native = u"\\\\?\\"_s + native;
    }
    return native.toStdWString();
}
#endif
