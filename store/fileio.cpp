#include "store/fileio.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Result<QByteArray> readWholeFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return Result<QByteArray>::success(bytes);
    }
    return Result<QByteArray>::failure(u"Cannot read file %1:\n%2."_s.arg(nativePath(path), file.errorString()));
}

bool writeAll(QFileDevice& file, const QByteArray& bytes) {
    // A short write is not an error to the system: it tells the reason (a full disk, a size limit) only when the
    // rest is written. Qt stops at the short write with "Unknown error", so the rest is offered again here.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return file.flush() && file.error() == QFileDevice::NoError;
}

Status writeFileAtomically(const QString& path, const QByteArray& bytes,
                           std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile file(path);
    // commit() alone is not enough: some Qt versions report success after their own final flush failed (a full
    // disk) and rename the cut file over the good one. Every step is checked before commit() may rename.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes);
    if (written && file.commit()) {
        if (permissions && !QFile::setPermissions(path, *permissions))
            return Status::failure(u"Wrote file %1, but cannot set its permissions."_s.arg(nativePath(path)));
        return Status::success();
    }
    const QString reason = file.errorString();
    file.cancelWriting();
    return Status::failure(u"Cannot write file %1:\n%2."_s.arg(nativePath(path), reason));
}
