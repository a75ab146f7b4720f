/*
 * Turns slot files into disk changes and backup names: writeNameInPlace patches the name bytes of
 * an existing file, localNow and backupFileName build the time stamp a backup is named after, and
 * importPreset replaces a slot's file with a chosen preset. Import works in a fixed order: it
 * reads the chosen file, compares it with the slot's current file, renames that file to the backup
 * path, and only then writes the chosen bytes to the target. The XNAME check therefore runs before
 * anything on disk moves, and the outcome records the rename even when the later write fails.
 */
#include "slots/slotfileops.h"

#include "store/fileio.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>

using namespace Qt::StringLiterals;

Status writeNameInPlace(const QString& path, const slotfile::StorableName& name) {
    QFile file(path);
    // ExistingOnly makes the open fail instead of creating a missing slot file, and Unbuffered
    // sends each write straight to the file rather than through a Qt buffer.
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return Status::failure(u"Cannot open file %1 for writing:\n%2."_s.arg(nativePath(path), file.errorString()));
    // The patch is computed from the current size, so a short file gets the bytes that make it
    // long enough.
    const slotfile::NamePatch patch = slotfile::namePatch(file.size(), name);
    const bool written = file.seek(patch.offset) && writeAll(file, patch.bytes);
    // The reason is taken before close(), which resets the device's error. Checking error() after
    // close() also catches a failure during the close itself.
    const QString reason = file.errorString();
    file.close();
    if (!written || file.error() != QFileDevice::NoError)
        return Status::failure(u"Cannot write file %1:\n%2."_s.arg(nativePath(path), reason));
    return Status::success();
}

LocalTimestamp localNow() {
    using namespace std::chrono;
    // The time is taken in microseconds and split. For 1700000000123456 µs, millis is
    // 1700000000123 and the microseconds field is 123456, the whole sub-second part.
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    const auto millis = micros / 1000;
    return {QDateTime::fromMSecsSinceEpoch(millis), static_cast<int>(micros % 1000000)};
}

QString backupFileName(const QString& label, const LocalTimestamp& when) {
    QString stamp = when.dateTime.toString(u"yyyy-MM-dd HH-mm-ss"_s);
    // Zero-padded to six digits: 42 µs gives ".000042"; exactly 0 adds nothing.
    if (when.microseconds != 0)
        stamp += u".%1"_s.arg(when.microseconds, 6, 10, QLatin1Char('0'));
    return label + u'_' + stamp + u".bak"_s;
}

QString differentXnameMessage() {
    return u"Preset has different XNAME from slot, please select a preset with the same XNAME as the slot."_s;
}

ImportOutcome importPreset(const QString& slotFile, const QString& chosenPath, const QString& backupPath,
                           const QString& targetPath) {
    ImportOutcome outcome;
    const auto chosen = readWholeFile(chosenPath);
    if (!chosen) {
        outcome.error = chosen.error();
        return outcome;
    }

    const QFileInfo slotInfo(slotFile);
    if (slotInfo.exists()) {
        // Canonical paths make another spelling or a link to the slot's own file count as the same
        // file.
        if (slotInfo.canonicalFilePath() == QFileInfo(chosenPath).canonicalFilePath()) {
            outcome.error = u"The chosen file %1 is this slot's own file. Choose another preset to import."_s.arg(
                nativePath(chosenPath));
            return outcome;
        }
        const auto current = readWholeFile(slotFile);
        if (!current) {
            outcome.error = current.error();
            return outcome;
        }
        // The raw XNAME bytes are compared, not a decoded text, so any byte difference refuses the
        // import.
        if (slotfile::rawField(*chosen, slotfile::kXnameOffset) !=
            slotfile::rawField(*current, slotfile::kXnameOffset)) {
            outcome.error = differentXnameMessage();
            return outcome;
        }
        QFile file(slotFile);
        // Renaming rather than copying keeps the old preset intact as the backup before the target
        // is written.
        if (!file.rename(backupPath)) {
            outcome.error = u"Cannot rename file %1 to %2:\n%3."_s.arg(nativePath(slotFile), nativePath(backupPath),
                                                                       file.errorString());
            return outcome;
        }
        outcome.movedToBackup = true;
    }
    // The "User" flags say what this process may do (everything, for root), not what the file's bits are.
    const QFileDevice::Permissions bits =
        QFile::permissions(chosenPath) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    if (Status copied = writeFileAtomically(targetPath, *chosen, bits); !copied) {
        outcome.error = copied.error();
        return outcome;
    }
    // Set only on success, so an empty chosenBytes goes with a non-empty error.
    outcome.chosenBytes = chosen.value();
    return outcome;
}
