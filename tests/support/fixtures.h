#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A slot preset file: `size` bytes, XNAME at 8, name at 40, and a fingerprint region filled from `seed`
// (different seeds give different fingerprints).
QByteArray presetBytes(const QByteArray& xname, const QByteArray& name, int seed, qsizetype size = 700);

void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

// A file of tests/data, with its "\n" line ends turned into the platform's.
QByteArray expectedText(const QString& dataFile);
// The text with its "\n" line ends turned into the platform's (CR LF on Windows), as the JSON files are written.
QByteArray platformLineEnds(QByteArray text);

// Makes the process's working directory a fresh temporary folder for the lifetime of the object.
class TemporaryWorkingDir {
  public:
    TemporaryWorkingDir();
    // The temporary folder is made inside `parent`.
    explicit TemporaryWorkingDir(const QString& parent);
    ~TemporaryWorkingDir();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

  private:
    QTemporaryDir m_dir;
    QString m_previous;
};
