/*
 * Builds the translatable file-error messages: each shows the path in the platform's native form
 * and passes the reason through reasonText, which trims it and drops trailing periods so that the
 * sentence ends with the message's own.
 */
#include "base/fileerrors.h"

#include "base/fileio.h"
#include "base/winpath.h"

QString FileErrors::cannotRead(const QString& path, const QString& reason) {
    return tr("Cannot read file %1:\n%2.").arg(nativePath(path), reasonText(reason));
}

QString FileErrors::cannotOpenForWriting(const QString& path, const QString& reason) {
    return tr("Cannot open file %1 for writing:\n%2.").arg(nativePath(path), reasonText(reason));
}

QString FileErrors::cannotWrite(const QString& path, const QString& reason) {
    return tr("Cannot write file %1:\n%2.").arg(nativePath(path), reasonText(reason));
}

QString FileErrors::cannotReplace(const QString& from, const QString& to, const QString& reason) {
    return tr("Cannot put file %1 in place of %2:\n%3.").arg(nativePath(from), nativePath(to), reasonText(reason));
}
