/*
 * Falls back from the link-resolved path, which is empty for a missing path, to the absolute one;
 * case-folded on Windows.
 */
#include "base/samefolder.h"

#include <QFileInfo>

QString folderIdentity(const QString& path) {
    const QFileInfo info(path);
    QString identity = info.canonicalFilePath();
    if (identity.isEmpty())
        identity = info.absoluteFilePath();
#ifdef Q_OS_WIN
    return identity.toCaseFolded();
#else
    return identity;
#endif
}
