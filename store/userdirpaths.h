#pragma once

#include "formats/result.h"
#include "store/jsonmapfile.h"
#include "store/orderedstringmap.h"

#include <QString>

// The last profile folder opened and the last import and export directories, kept in
// "Slotmark_userDirPaths.txt" in the working directory. Recorded only: nothing reads them back to seed a dialog.
class UserDirPaths {
  public:
    static inline const QString kFileName = QStringLiteral("Slotmark_userDirPaths.txt");
    static inline const QString kOpenProfileDir = QStringLiteral("openProfileDir");
    static inline const QString kImportSlotDir = QStringLiteral("importSlotDir");
    static inline const QString kExportSlotDir = QStringLiteral("exportSlotDir");

    explicit UserDirPaths(QString filePath = kFileName);

    // Replaces the whole map (keys, values, order) with the file's. No file: the defaults stay.
    // An unusable file: the defaults stay and the reason is given.
    Status loadUserDirPaths();
    Status saveUserDirPaths();

    // Sets one key (appended when missing) and writes the file.
    Status setAndSave(const QString& key, const QString& value);

    const OrderedStringMap& userDirPaths() const { return m_map; }

  private:
    JsonMapFile m_file;
    OrderedStringMap m_map;
};
