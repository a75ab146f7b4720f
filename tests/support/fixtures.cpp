#include "support/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

QByteArray presetBytes(const QByteArray& xname, const QByteArray& name, int seed, qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + seed * 13) & 0xff);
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

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

QByteArray platformLineEnds(QByteArray text) {
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

QByteArray expectedText(const QString& dataFile) {
    return platformLineEnds(readFile(QStringLiteral(SLOTMARK_TEST_DATA "/") + dataFile));
}

TemporaryWorkingDir::TemporaryWorkingDir() : m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDir::TemporaryWorkingDir(const QString& parent)
    : m_dir(parent + QStringLiteral("/work-XXXXXX")), m_previous(QDir::currentPath()) {
    QDir::setCurrent(m_dir.path());
}

TemporaryWorkingDir::~TemporaryWorkingDir() {
    QDir::setCurrent(m_previous);
}
