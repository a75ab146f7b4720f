#pragma once

#include "store/tellonce.h"

#include <QCoreApplication>
#include <QString>

class UserDirPaths;

// Where each chooser starts, and the remembering of the folders the user worked in. A failure to keep them is
// told once a run: nothing else depends on them.
class StartFolders {
    Q_DECLARE_TR_FUNCTIONS(StartFolders)
  public:
    explicit StartFolders(UserDirPaths& dirs) : m_dirs(dirs) {}

    // Where the chooser for `key` (a remembered folder of UserDirPaths) opens: the remembered folder, or the
    // nearest of its parents that still exists; "" when nothing is remembered or nothing of it is left.
    QString startFolder(const QString& key) const;

    // Remembers `value` under `key` and writes the file. Gives the message for a failure the first time one
    // happens this run, or for a hand edit of the file found on the way, and "" otherwise.
    QString remember(const QString& key, const QString& value);

    // The file could not be read at start-up: the message, the first time.
    QString unusableAtStart(const QString& reason);

  private:
    UserDirPaths& m_dirs;
    TellOnce m_told;
};
