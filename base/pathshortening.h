#pragma once

#include <QDir>
#include <QString>

// A path of fewer than `threshold` characters is returned as it is. A longer one becomes the drive, "..." and
// its last three components, joined with `separator`, the platform's own by default: with "\",
// "C:/a/b/c/averyveryverylongfoldername" gives "C:\...\b\c\averyveryverylongfoldername"; with "/",
// "/home/player/games/nfsmw/profile1" gives "/.../games/nfsmw/profile1". Missing components stay as empty texts.
QString shortenPath(const QString& path, int threshold, QChar separator = QDir::separator());

inline constexpr int kFolderLabelThreshold = 32;
inline constexpr int kStatusPathThreshold = 72;

// A path as the folder label and the status line show it: with the system's own separators, shortened from the
// threshold on.
QString displayPath(const QString& path, int threshold);
