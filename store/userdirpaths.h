#pragma once

#include "base/result.h"
#include "store/jsonmapfile.h"
#include "store/orderedstringmap.h"

#include <QString>
#include <QStringList>

// The last profile folder opened and the last import and export directories, kept in
// "Slotmark_userDirPaths.txt" beside the names file. The choosers start there. Setting one reads the file again
// first, so a folder another window remembered meanwhile is kept.
//
// The last five profile folders opened are kept too, newest first, under a fourth key as one string: the paths
// joined by line ends; and the main window's place and size under a fifth (the window writes and reads its text).
// A reader that knows only the three keys carries them along untouched.
class UserDirPaths {
  public:
    static inline const QString kFileName = QStringLiteral("Slotmark_userDirPaths.txt");
    static inline const QString kOpenProfileDir = QStringLiteral("openProfileDir");
    static inline const QString kImportSlotDir = QStringLiteral("importSlotDir");
    static inline const QString kExportSlotDir = QStringLiteral("exportSlotDir");
    static inline const QString kRecentProfileDirs = QStringLiteral("recentProfileDirs");
    static inline const QString kWindowGeometry = QStringLiteral("windowGeometry");
    static constexpr int kRecentProfiles = 5;

    explicit UserDirPaths(const QString& filePath = kFileName);

    // Replaces the whole map (keys, values, order) with the file's. No file: the defaults stay.
    // An unusable file: the defaults stay and the reason is given.
    Status loadUserDirPaths();

    // Sets one key (appended when missing) and writes the file. Setting kOpenProfileDir also puts the folder
    // first in the recent profile folders (once: a second spelling of the same folder replaces the first), in
    // the same hold of the lock, after reading what other windows put there.
    Status setAndSave(const QString& key, const QString& value);

    // The recent profile folders, newest first, as they were chosen; at most kRecentProfiles.
    QStringList recentProfileDirs() const;

    // What the user should be told about the file since the last call, once (a hand edit that gives a key twice,
    // the file kept aside under another name before a write); empty when nothing.
    QString takeNotice() { return m_file.takeNotice(); }

    // The whole table (the design's userDirPaths), for the tests.
    const OrderedStringMap& userDirPaths() const { return m_file.table(); }
    QString value(const QString& key) const { return m_file.table().value(key).value_or(QString()); }

  private:
    Status rememberOpenedProfile(const QString& folder);

    JsonMapFile m_file; // holds the map
};
