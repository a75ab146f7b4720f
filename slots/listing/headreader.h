#pragma once

#include "base/folderlisting.h"
#include "base/result.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

// Reads the first bytes of many small files of one folder one after another as cheaply as the system allows:
// one open, one read, one close per file, into one reused buffer (and each name spelled for the system into
// another). Only regular files are read; a pipe, a device, a socket or a folder is refused without waiting on it,
// so a strange entry named like a slot file cannot stop the program.
class HeadReader {
  public:
    HeadReader(const QString& folder, qsizetype size);
    ~HeadReader();
    HeadReader(const HeadReader&) = delete;
    HeadReader& operator=(const HeadReader&) = delete;

    struct Head {
        QByteArrayView bytes; // valid until the next read
        qint64 fileSize = -1; // only when asked for
    };
    // The first bytes of the file `name` in the folder, fewer for a shorter file. `kind` is what the folder
    // listing told: a link or an unknown kind is looked up first. On failure, a short reason in the system's
    // words ("Permission denied").
    Result<Head> read(const QString& name, EntryKind kind, bool withSize = false);
    const QString& folder() const { return m_folder; }

  private:
    QString m_folder;
    qsizetype m_size;
    QByteArray m_buffer;
    int m_folderHandle = -1;
    QStringEncoder m_toSystem{QStringEncoder::System, QStringEncoder::Flag::Stateless}; // as QFile::encodeName
    QByteArray m_name; // the name being read, as the system spells it
};
