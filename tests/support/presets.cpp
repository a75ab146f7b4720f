/*
 * Builds slot preset bytes with fixed field offsets, and reads and writes whole files for the
 * tests.
 */
#include "support/presets.h"

#include <QFile>

QByteArray presetBytes(const QByteArray& xname, const QByteArray& name, int seed, qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + qsizetype(seed) * 13) & 0xff);
    // Names are cut or zero-padded to 32 bytes; each field byte is written only when it falls
    // inside `size`.
    const QByteArray xnameField = xname.leftJustified(32, '\0', true);
    const QByteArray nameField = name.leftJustified(32, '\0', true);
    for (qsizetype i = 0; i < 32; ++i) {
        if (8 + i < size)
            bytes[8 + i] = xnameField[i];
        if (40 + i < size)
            bytes[40 + i] = nameField[i];
    }
    return bytes;
}

QByteArray withNameField(const QByteArray& bytes, const char* name) {
    return bytes.left(40) + QByteArray(name).leftJustified(32, '\0') + bytes.mid(72);
}

bool saveBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // False on a failed open, a short write or a failed flush.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}
