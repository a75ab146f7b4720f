// Backup file names: a name read as a backup of a slot is written back the same by the writer (but for a
// ".000000", which the writer leaves out), and every name taken for a backup has the label's shape.
#include "fuzzcheck.h"
#include "slots/listing/backupname.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto parsed = parseBackupName(name);
    if (!parsed)
        return 0;
    check(backupStampOf(name, parsed->label) == parsed->when);
    const BackupStamp* stamp = &parsed->when;
    QString written = backupFileName(parsed->label, *stamp);
    if (stamp->microseconds == 0 && written != name)
        written.insert(written.size() - 4, QStringLiteral(".000000"));
    check(written == name);
    check(!backupTimeText(*stamp).isEmpty());
    return 0;
}
