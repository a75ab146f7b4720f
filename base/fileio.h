#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>

#include <optional>

// Whole-file reads and writes whose failures name the file and the reason, and the few steps that make a write
// survive a crash or a power cut.

// A preset file is a few kilobytes. A chosen file larger than this is refused rather than read into memory: it
// cannot be a preset, and reading a huge or endless file (a link to a device) would freeze the window.
inline constexpr qint64 kMaxFileSize = qint64(16) * 1024 * 1024;

// The system's reason as a message quotes it: without a final period, so that the message ends with its own.
QString reasonText(const QString& systemReason);

// The C runtime's words for the error number `error` (an errno value: "Permission denied").
QString systemErrorText(int error);

// A regular file, read whole. A folder, a device, a pipe or a socket is refused without being opened for a
// blocking read, and so is a file larger than `maxSize`, with `tooLarge` as the reason; without one, the reason
// says that no preset file is that large.
Result<QByteArray> readRegularFile(const QString& path, qint64 maxSize = kMaxFileSize, const QString& tooLarge = {});

// Creates or replaces the file atomically: the new bytes are written and synced to the disk under a temporary name
// beside the file (temporaryPathFor), with the file's permission bits; then one rename (replaceFile) puts them in
// place, and the rename is made durable. A failure before the rename leaves the file as it was (a new file is not
// created) and no temporary file; the reason names the file. A link is followed: the file it points to is
// replaced and the link stays. A read-only file is not replaced.
Status writeFileAtomically(const QString& path, const QByteArray& bytes);

// The first step of a replacement: `bytes`, whole and synced to the disk, in a new file under a temporary name
// beside `target`, with the permission bits `bits` (none: the system's default for a new file). Gives the
// temporary file's path, or the reason (naming `shownPath`) why it could not be written; then no file is left.
Result<QString> writeTemporaryFor(const QString& target, const QByteArray& bytes,
                                  std::optional<QFileDevice::Permissions> bits, const QString& shownPath);

// Writes every byte at the device's position and flushes. False on any failure; the device's errorString() then
// gives the system's reason. Open the device Unbuffered, so that the reason is the first failure's.
bool writeAll(QFileDevice& file, const QByteArray& bytes);

// Opens through the C runtime, so that the file's bytes can be synced to the disk (syncFile). The QFile owns the
// handle. `openExisting` opens an existing file for reading and writing, neither creating nor truncating it;
// `createNew` makes a new file and fails when the name is taken. On failure `reason` says why.
bool openExisting(QFile& file, const QString& path, QString* reason);
bool createNew(QFile& file, const QString& path, QString* reason);
// After writeAll: asks the system to put the file's bytes on the disk. Only for files opened as above.
bool syncFile(QFile& file, QString* reason);
// Makes new names and renames in `folder` survive a power cut (Linux: syncs the folder; elsewhere the file
// system does it). Best effort: a file system that cannot sync a folder is not an error.
void syncFolder(const QString& folder);

// Puts `from` in place of `to` in one step: at every moment `to` names either its old file or the new one.
// A read-only `to` is replaced as well. Nothing is put in place when this program no longer holds a lock it has
// taken (SharedLock::confirm): another program may be writing under it.
Status replaceFile(const QString& from, const QString& to);

// Gives the file at `existing` a second name, `link` (a hard link). `nameTaken` is set when `link` exists already;
// other failures (a file system without links) leave it unset.
Status linkFile(const QString& existing, const QString& link, bool* nameTaken);

// The owner, group and other permission bits of a file (without the "User" flags, which tell what this process
// may do rather than what the bits are).
QFileDevice::Permissions permissionBits(const QString& path);

// A file as the program last saw it. Any write by anyone else changes it: a replacement gives another file
// identity, and a write in place another size or time (kept to the nanosecond where the system keeps them).
struct FileStamp {
    qint64 size = -1; // -1: no regular file there
    qint64 modified = 0;
    quint64 identity = 0;

    static FileStamp of(const QString& path);
    bool exists() const { return size >= 0; }
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
