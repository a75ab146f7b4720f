#pragma once

#include <QCoreApplication>
#include <QString>

// The one wording of a file that could not be read, written or put in place, for every layer: "Cannot write file
// <path>:\n<reason>." The path is shown as the platform writes it; the reason is the system's, as reasonText gives.
class FileErrors {
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
  public:
    static QString cannotRead(const QString& path, const QString& reason);
    static QString cannotOpenForWriting(const QString& path, const QString& reason);
    static QString cannotWrite(const QString& path, const QString& reason);
    static QString cannotReplace(const QString& from, const QString& to, const QString& reason);
};
