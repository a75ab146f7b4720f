#pragma once

#include "formats/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>

// Reads many small files one after another as cheaply as the system allows: one open, reads into one reused
// buffer until the end, one close per file.
class SlotFileReader {
  public:
    // The whole file; the bytes stay valid until the next read. On failure, the reason names the file.
    Result<QByteArrayView> read(const QString& path);

  private:
    QByteArray m_buffer;
};

// The path in the form the standard library's file system functions take.
std::filesystem::path nativeFsPath(const QString& path);

// The names in a folder, in no particular order, with nothing looked up per name. On failure, the reason
// names the folder.
Result<QStringList> listFolder(const QString& path);
