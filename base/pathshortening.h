#pragma once

#include <QString>

// A path of fewer than `threshold` characters is returned as it is. A longer one becomes the drive, "\...\" and
// its last three components joined with "\": "C:/a/b/c/averyveryverylongfoldername" gives
// "C:\...\b\c\averyveryverylongfoldername". Missing components stay as empty texts.
QString shortenPath(const QString& path, int threshold);

inline constexpr int kFolderLabelThreshold = 32;
inline constexpr int kStatusPathThreshold = 72;

// A path as the folder label and the status line show it: with the system's own separators, shortened from the
// threshold on.
QString displayPath(const QString& path, int threshold);
