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

Status writeFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        if (file.commit())
            return Status::success();
    }
    return Status::failure(u"Cannot write file %1:\n%2."_s.arg(nativePath(path), file.errorString()));
}
