#pragma once

#include "base/fileio.h"
#include "base/result.h"
#include "store/maptext.h"
#include "store/orderedstringmap.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// One of the program's JSON files and the table it holds, shared with every other Slotmark window and copy of
// the program that works in the same folder. A relative path is taken in the working directory, which never
// changes while the program runs; it is made absolute once so every message says where the file is.
//
// A change is made under the shared lock: when anyone else wrote the file since this program last read or wrote
// it, the table becomes what the file holds; then this program's changes are applied and the file is written
// whole and atomically. So no window drops another window's members. A change that could not be written stays
// in the table and goes into the next write that succeeds.
//
// A file the program cannot use as it is (not such a table, or a hand edit that gives a key twice) is kept beside
// it under another name ("<name>.unusable-YYYYMMDD-HHMMSS") before it is next written, so that nothing in it is
// lost; takeNotice() tells the user so.
class JsonMapFile {
  public:
    // A file larger than this is not read: it is far beyond anything the program writes (a names file of a million
    // names is about 60 MB), and the cap keeps a device or a runaway file out.
    static constexpr qint64 kMaxSize = qint64(1) << 30;

    // `defaults` is the table while no file has been read.
    explicit JsonMapFile(const QString& path, OrderedStringMap defaults = {});

    // What a read of the file found. Made by readContent(), which touches nothing of a JsonMapFile and may run on
    // any thread; takeIn() makes it the table.
    struct Content {
        enum class Kind { Absent, Loaded, Unusable, Unreadable };
        Kind kind = Kind::Absent;
        FileStamp stamp;
        OrderedStringMap map;
        std::optional<MapText> text;
        QStringList doubled; // keys the file gives more than once
        QString reason;      // Unusable, Unreadable: why, naming the file
    };
    // A read stopped by `cancelled` gives nothing to take in.
    static Content readContent(const QString& path, const std::atomic<bool>* cancelled = nullptr);
    // A file larger than this is read on a thread of its own, the window's thread waiting for it as for a lock
    // (BusyWait), so that it is drawn meanwhile: millions of names take seconds.
    static constexpr qint64 kReadAtOnce = qint64(1024) * 1024;
    // Replaces the table with what the read found (changes not yet written stay on top). No regular file of that
    // name (none, or a directory): nothing changes. A file that cannot be read as such a table: nothing changes,
    // and the reason names the file and what is wrong with it. `content` is left holding the table it replaced,
    // for the caller to free where it costs the window nothing (millions of names take a second to free).
    Status takeIn(Content& content);

    // The same for the file as it is now; a file unchanged since it was last read or written (same size,
    // modification time and identity) is not read again, and gives what that read gave (unless it could not be
    // read at all).
    Status load();
    // True when load() has something to read.
    bool loadNeeded() const;
    // True when the file as the last load found it cannot be used as a table; it is kept aside before the next
    // write.
    bool unusableOnDisk() const { return m_lastLoad && m_lastLoad->kind == Content::Kind::Unusable; }

    // Sets one member and writes the file.
    Status set(const QString& key, const QString& value);
    // Writes the file with every change not yet written (none: the table as it is).
    Status write();
    // Adds each member whose key the table does not hold (the file read again first, under the lock) and writes
    // the file. Gives the keys added; none added writes nothing.
    Result<QStringList> addMissing(const QList<OrderedStringMap::Entry>& members);
    // Writes the table, as the file holds it now with the changes not yet written, to another file.
    Status writeCopy(const QString& target);

    // What the user should be told about the file since the last call (a key given twice, a file kept aside);
    // empty when nothing. Each is told once.
    QString takeNotice();

    // True when the file is not as this program last read or wrote it (another program wrote it, or it is gone).
    bool changedOnDisk() const { return FileStamp::of(m_path) != m_known; }

    const OrderedStringMap& table() const { return m_table; }
    // Changes a write could not take to the file yet.
    bool hasUnwrittenChanges() const { return m_unwritten.size() > 0; }
    const QString& path() const { return m_path; }
    QString folder() const;

  private:
    // Under the lock: the table as the file holds it now (read again when another program wrote it), with a file
    // that cannot be used kept aside.
    Status refresh();
    Status keepAside(const FileStamp& stamp);

    struct LastLoad {
        FileStamp stamp;
        Content::Kind kind;
        Status status;
    };

    QString m_path;
    OrderedStringMap m_table;           // the file as last read or written, with the unwritten changes on top
    OrderedStringMap m_unwritten;       // changes no write has taken to the file yet
    std::optional<MapText> m_text;      // the file's text as last read or written, when it has the usual layout
    FileStamp m_known;                  // the file as this program last read it whole or wrote it
    std::optional<LastLoad> m_lastLoad; // the file as the last load or write left it, and what the load gave
    FileStamp m_toKeepAside;            // a file read whole that gives a key twice, to keep aside before a write
    FileStamp m_keptAside;              // the file last kept aside (it is not kept twice)
    QStringList m_notices;
};
