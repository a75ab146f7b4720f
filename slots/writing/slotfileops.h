#pragma once

#include "base/result.h"
#include "formats/slotpresetfile.h"
#include "slots/listing/slottable.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// The file work of the slot operations. A slot file is read again before it is written: when it no longer
// holds the preset the list showed (the game or another program wrote it meanwhile), nothing is written.

// A slot file as it is now, when it is not what the caller expected.
struct SlotChange {
    std::optional<SlotFile> now; // none when there is no regular file there any more
    bool beingWritten = false;   // written a moment ago: another program (the game) may be writing it still
};

// What is at a slot file's path now.
SlotChange changeAt(const QString& path);

// Save slot: writes the name into the name field of the slot file in place (nothing else changes; a file shorter
// than 72 bytes grows to 72), and makes sure the bytes reached the disk. `expected` is the file as the caller last
// saw it: when the file holds other bytes now (any of bytes 0..655, or another size), nothing is written and the
// change is given; when this program no longer holds its locks (SharedLock::confirm), nothing is written and the
// status says so. After the write the file is read again: when anything but the name field changed meanwhile (the
// game was writing it in pieces), `changedWhileWriting` says so.
struct NameWrite {
    Status status = Status::success(); // a failure to open or write; then nothing was written
    std::optional<SlotChange> changed;
    bool changedWhileWriting = false;
    std::optional<SlotFile> now; // the file as read again after the write
};
NameWrite writeNameChecked(const QString& path, const SlotFile& expected, const slotfile::StorableName& name);

// Save slot as: the whole slot file, when it still holds the bytes `expected` describes.
struct SlotRead {
    Result<QByteArray> bytes = Result<QByteArray>::failure({});
    std::optional<SlotChange> changed;
};
SlotRead readSlotChecked(const QString& path, const SlotFile& expected);

// Import, Restore and a drop: puts `bytes` in the place of the slot file at `slotPath`, with the permission bits
// `bits`, keeping the file that was there as `backupPath` (with its bytes `currentBytes` and its times). The new
// bytes are written and synced to the disk under a temporary name beside the slot file first; then the current
// file gets its backup name as a second link (a copy where the file system has no links); then one rename puts
// the new file in place. At every moment the slot has its old file or its new one, never none; on any failure
// the slot file is as it was and no backup is left. With an empty `backupPath` (a slot without a file) no backup
// is made. A slot file that is a link inside the profile is followed: the file it points to is replaced and the
// link stays. A link out of the profile is itself replaced (its target is never written), and its backup is a
// file of the bytes it showed.
Status replaceSlotFile(const QString& slotPath, const QByteArray& bytes, QFileDevice::Permissions bits,
                       const QString& backupPath, const QByteArray& currentBytes);

// The exact message for a chosen preset whose XNAME field differs from the slot's.
QString differentXnameMessage();
