#include "base/leftovers.h"

#include "base/fileio.h"
#include "base/folderlisting.h"
#include "base/result.h"
#include "base/sharedlock.h"
#include "base/temporaryname.h"
#include "base/winpath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

class LeftoverText {
    Q_DECLARE_TR_FUNCTIONS(Leftovers)
  public:
    static QString cannotRemove(const QString& path, const QString& reason) {
        return tr("Cannot remove the file %1, which an interrupted write left behind:\n%2.")
            .arg(nativePath(path), reasonText(reason));
    }
};

} // namespace

namespace {

// The entries of `folder` that are leftovers old enough to go, by name, kind, age and, for an older name, bytes.
Result<QStringList> oldLeftovers(const QString& folder, const LeftoverRule& rule, std::chrono::seconds minAge) {
    const auto entries = listFolder(folder);
    if (!entries)
        return Result<QStringList>::failure(entries.error());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList paths;
    for (const FolderEntry& entry : *entries) {
        if (entry.kind != EntryKind::Regular && entry.kind != EntryKind::Unknown)
            continue;
        const auto target = temporaryTargetOf(entry.name);
        const bool marked = target && rule.marked(*target);
        if (!marked && !(rule.unmarked && rule.unmarked(entry.name)))
            continue;
        const QString path = folder + u'/' + entry.name;
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        // A time ahead of the clock counts as young.
        if (info.lastModified().toUTC().secsTo(now) < minAge.count())
            continue;
        if (!marked) {
            // When in doubt (not readable, too large to be read), the file stays.
            const auto bytes = readRegularFile(path);
            if (!bytes || !rule.provenByBytes(entry.name, *bytes))
                continue;
        }
        paths.append(path);
    }
    return Result<QStringList>::success(std::move(paths));
}

} // namespace

LeftoverSweep removeLeftovers(const QString& folder, const LeftoverRule& rule, std::chrono::seconds minAge) {
    LeftoverSweep sweep;
    // Most folders hold none: looking costs one listing, and the lock is taken only when there is something to
    // remove (a writer that holds it meanwhile is not waited for in vain).
    const auto seen = oldLeftovers(folder, rule, minAge);
    if (!seen || seen->isEmpty()) {
        if (!seen)
            sweep.problems.append(seen.error());
        return sweep;
    }
    const SharedLock::Hold hold = SharedLock::hold(folder);
    if (!hold.ok()) {
        sweep.problems.append(hold.error());
        return sweep;
    }
    // Under the lock, what is still there and still old.
    const auto leftovers = oldLeftovers(folder, rule, minAge);
    if (!leftovers) {
        sweep.problems.append(leftovers.error());
        return sweep;
    }
    for (const QString& path : *leftovers) {
        QFile file(path);
        if (file.remove())
            sweep.removed.append(path);
        else
            sweep.problems.append(LeftoverText::cannotRemove(path, file.errorString()));
    }
    std::sort(sweep.removed.begin(), sweep.removed.end());
    return sweep;
}

bool isSaveFileTemporaryOf(QStringView name, QStringView targetName) {
    constexpr qsizetype kRandom = 6;
    if (name.size() != targetName.size() + 1 + kRandom || !name.startsWith(targetName) ||
        name[targetName.size()] != u'.')
        return false;
    const QStringView random = name.last(kRandom);
    return std::all_of(random.cbegin(), random.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}
