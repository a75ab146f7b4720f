#pragma once

#include "base/fileio.h"
#include "base/result.h"
#include "store/maptext.h"
#include "store/orderedstringmap.h"

#include <QString>

#include <optional>

// One of the program's JSON files and the table it holds, shared with every other Slotmark window and copy of
// the program that works in the same folder. A relative path is taken in the working directory, which never
// changes while the program runs; it is made absolute once so every message says where the file is.
//
// A change is made under the shared lock: when anyone else wrote the file since this program last read or wrote
// it, the table becomes what the file holds; then this program's changes are applied and the file is written
// whole and atomically. So no window drops another window's members. A change that could not be written stays
// in the table and goes into the next write that succeeds.
class JsonMapFile {
  public:
    // `defaults` is the table while no file has been read.
    explicit JsonMapFile(const QString& path, OrderedStringMap defaults = {});

    // Replaces the table with the file's (changes not yet written stay on top). No regular file of that name
    // (none, or a directory): nothing changes. A file that cannot be read as such a table: nothing changes, and
    // the reason names the file and what is wrong with it.
    Status load();

    // Sets one member and writes the file.
    Status set(const QString& key, const QString& value);
    // Writes the file with every change not yet written (none: the table as it is).
    Status write();
    // Adds each member whose key the table does not hold (the file read again first, under the lock) and writes
    // the file. Gives the keys added; none added writes nothing.
    Result<QStringList> addMissing(const QList<OrderedStringMap::Entry>& members);
    // Writes the table, as the file holds it now with the changes not yet written, to another file.
    Status writeCopy(const QString& target);

    // True when the file is not as this program last read or wrote it (another program wrote it, or it is gone).
    bool changedOnDisk() const { return FileStamp::of(m_path) != m_known; }

    const OrderedStringMap& table() const { return m_table; }
    const QString& path() const { return m_path; }
    QString folder() const;

  private:
    enum class Read { Absent, Loaded, Unusable, Unreadable };
    Read read(QString* reason);
    // Under the lock: the table as the file holds it now (read again when another program wrote it).
    Status refresh();
    Status keepUnusableFile();

    QString m_path;
    OrderedStringMap m_table;      // the file as last read or written, with the unwritten changes on top
    OrderedStringMap m_unwritten;  // changes no write has taken to the file yet
    std::optional<MapText> m_text; // the file's text as last read or written, when it has the usual layout
    FileStamp m_known;             // the file as this program last read it whole or wrote it
};
