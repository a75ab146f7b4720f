#include "base/leftovers.h"

#include "base/fileio.h"
#include "base/folderlisting.h"
#include "base/sharedlock.h"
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

LeftoverSweep removeLeftovers(const QString& folder, const std::function<bool(QStringView)>& isLeftover,
                              std::chrono::seconds minAge) {
    LeftoverSweep sweep;
    const SharedLock::Hold hold = SharedLock::hold(folder);
    if (!hold.ok()) {
        sweep.problems.append(hold.error());
        return sweep;
    }
    const auto entries = listFolder(folder);
    if (!entries) {
        sweep.problems.append(entries.error());
        return sweep;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const FolderEntry& entry : *entries) {
        if (entry.kind != EntryKind::Regular && entry.kind != EntryKind::Unknown)
            continue;
        if (!isLeftover(entry.name))
            continue;
        const QString path = folder + u'/' + entry.name;
        const QFileInfo info(path);
        if (info.isSymLink() || !info.isFile())
            continue;
        // A time ahead of the clock counts as young.
        if (info.lastModified().toUTC().secsTo(now) < minAge.count())
            continue;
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
