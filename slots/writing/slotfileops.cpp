#include "slots/writing/slotfileops.h"

#include "base/fileerrors.h"
#include "base/fileio.h"
#include "base/folderlisting.h"
#include "base/sharedlock.h"
#include "base/winpath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class SlotFileOpsText {
    Q_DECLARE_TR_FUNCTIONS(SlotFileOps)
};

// Keeps the current file as the backup: a second link to it, or a copy with its bytes and times (always for a link,
// whose second link would be a link again).
Status keepAsBackup(const QString& current, const QString& backupPath, const QByteArray& currentBytes) {
    if (!QFileInfo(current).isSymLink()) {
        bool nameTaken = false;
        Status linked = linkFile(current, backupPath, &nameTaken);
        if (linked || nameTaken)
            return linked;
    }
    // A file system without links (FAT, exFAT, some network shares): a copy.
    const QFileInfo info(current);
    const QDateTime modified = info.lastModified();
    const QFileDevice::Permissions bits = permissionBits(current);
    if (Status copied = writeFileAtomically(backupPath, currentBytes); !copied)
        return copied;
    QFile copy(backupPath);
    if (copy.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        copy.setFileTime(modified, QFileDevice::FileModificationTime);
    copy.close();
    QFile::setPermissions(backupPath, bits);
    return Status::success();
}

} // namespace

namespace {

// A file written less than a moment ago may still be half written: it is not described as a preset.
bool writtenJustNow(const QString& path) {
    const qint64 age = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    return age >= 0 && age < kStillMilliseconds;
}

SlotFile slotFileFrom(const QByteArray& bytes, const QString& path, qint64 size) {
    SlotFile file = slotFileOf(bytes, QFileInfo(path).fileName(), size);
    file.linkOut = linkOutOfProfile(path);
    return file;
}

} // namespace

SlotChange changeAt(const QString& path) {
    if (kindOf(path) != EntryKind::Regular)
        return {};
    const auto bytes = readRegularFile(path);
    if (!bytes)
        return {};
    return {slotFileFrom(bytes->left(slotfile::kHeadSize), path, bytes->size()), writtenJustNow(path)};
}

QString differentXnameMessage() {
    return SlotFileOpsText::tr(
        "Preset has different XNAME from slot, please select a preset with the same XNAME as the slot.");
}

NameWrite writeNameChecked(const QString& path, const SlotFile& expected, const slotfile::StorableName& name) {
    NameWrite result;
    if (kindOf(path) != EntryKind::Regular) {
        result.changed = changeAt(path);
        return result;
    }
    QFile file;
    QString reason;
    if (!openExisting(file, path, &reason)) {
        if (!QFileInfo::exists(path))
            result.changed = SlotChange{};
        else
            result.status = Status::failure(FileErrors::cannotOpenForWriting(path, reason));
        return result;
    }
    // One open file for the check and the write: what was checked is what is written.
    const QByteArray head = file.read(slotfile::kHeadSize);
    const qint64 size = file.size();
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::failure(FileErrors::cannotOpenForWriting(path, file.errorString()));
        return result;
    }
    if (!sameBytes(slotFileFrom(head, path, size), expected)) {
        result.changed = SlotChange{slotFileFrom(head, path, size), writtenJustNow(path)};
        return result;
    }
    // Written only while this program still holds its locks.
    if (Status held = SharedLock::confirm(path); !held) {
        result.status = held;
        return result;
    }
    const slotfile::NamePatch patch = slotfile::namePatch(size, name);
    if (!file.seek(patch.offset) || !writeAll(file, patch.bytes))
        reason = file.errorString();
    else
        syncFile(file, &reason);
    file.close();
    if (reason.isEmpty() && file.error() != QFileDevice::NoError)
        reason = file.errorString();
    if (!reason.isEmpty()) {
        result.status = Status::failure(FileErrors::cannotWrite(path, reason));
        return result;
    }
    // Read again by its path: a writer that went on meanwhile (or replaced the file) shows here.
    const SlotChange after = changeAt(path);
    SlotFile written = expected;
    written.head = slotfile::withName(expected.head, name);
    written.size = std::max<qint64>(expected.size, slotfile::kRegionOffset);
    result.changedWhileWriting = !after.now || !sameBytes(*after.now, written);
    result.now = after.now;
    return result;
}

SlotRead readSlotChecked(const QString& path, const SlotFile& expected) {
    SlotRead result;
    if (kindOf(path) != EntryKind::Regular) {
        result.changed = changeAt(path);
        return result;
    }
    result.bytes = readRegularFile(path);
    if (!result.bytes)
        return result;
    const SlotFile now = slotFileFrom(result.bytes->left(slotfile::kHeadSize), path, result.bytes->size());
    if (!sameBytes(now, expected))
        result.changed = SlotChange{now, writtenJustNow(path)};
    return result;
}

Status replaceSlotFile(const QString& slotPath, const QByteArray& bytes, QFileDevice::Permissions bits,
                       const QString& backupPath, const QByteArray& currentBytes) {
    const QFileInfo slotInfo(slotPath);
    const bool followed = slotInfo.isSymLink() && linkOutOfProfile(slotPath).isEmpty();
    const QString target = followed ? slotInfo.canonicalFilePath() : slotPath;
    if (target.isEmpty())
        return Status::failure(FileErrors::cannotWrite(slotPath, slotInfo.symLinkTarget()));
    const QString folder = QFileInfo(target).absolutePath();
    const QFileDevice::Permissions currentBits = backupPath.isEmpty() ? bits : permissionBits(target);

    // 1. The new file, whole and on the disk, under a name of its own.
    const auto written = writeTemporaryFor(target, bytes, bits, target);
    if (!written)
        return Status::failure(written.error());
    const QString& temporary = *written;
    // 2. The current file keeps its bytes under the backup name as well.
    if (!backupPath.isEmpty()) {
        if (Status kept = keepAsBackup(target, backupPath, currentBytes); !kept) {
            QFile::remove(temporary);
            return kept;
        }
    }
    // 3. One step from the old file to the new one.
    if (Status replaced = replaceFile(temporary, target); !replaced) {
        QFile::remove(temporary);
        if (!backupPath.isEmpty()) {
            // On Windows a read-only file's second name cannot be removed while it is read-only; the slot file
            // shares the attribute and gets it back.
            QFile::setPermissions(backupPath, currentBits | QFileDevice::WriteOwner);
            QFile::remove(backupPath);
            QFile::setPermissions(target, currentBits);
        }
        return replaced;
    }
    // Windows takes a read-only file's attribute off to replace it; the backup shares it.
    if (!backupPath.isEmpty() && permissionBits(backupPath) != currentBits)
        QFile::setPermissions(backupPath, currentBits);
    syncFolder(folder);
    if (!backupPath.isEmpty() && QFileInfo(backupPath).absolutePath() != folder)
        syncFolder(QFileInfo(backupPath).absolutePath());
    return Status::success();
}
