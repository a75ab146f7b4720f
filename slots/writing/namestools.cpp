/*
 * Runs the names commands against the registry and turns their outcomes into an OperationResult.
 * Merging reports its counts as a notice and lists the profile again when names were added;
 * exporting reports the written path as its status. An empty path gives an empty result.
 */
#include "slots/writing/namestools.h"

#include "base/pathshortening.h"
#include "slots/session/openprofile.h"
#include "store/presetregistry.h"

using namespace Qt::StringLiterals;

OperationResult NamesTools::mergeNamesFrom(const QString& path) {
    OperationResult out;
    if (path.isEmpty())
        return out;
    const auto report = m_registry.mergeNamesFrom(path);
    if (!report) {
        out.errors.append(report.error());
        return out;
    }
    out.noticeTitle = tr("Merge names from file");
    out.notice = tr("Names added: %1\nKept, because you already had a name for the preset: %2\nNot usable: %3")
                     .arg(report->added)
                     .arg(report->kept)
                     .arg(report->unusable);
    if (report->unusable > 0)
        out.notice += u"\n"_s + tr("The first one not usable: %1.").arg(report->firstUnusable);
    // Any notice the registry keeps from the merge is appended after the counts.
    if (const QString notice = m_registry.takeNotice(); !notice.isEmpty())
        out.notice += u"\n\n"_s + notice;
    // Only added names change what the list shows; kept or unusable ones do not, so there is no
    // relisting for them.
    if (report->added > 0) {
        m_profile.relist();
        out.listChanged = true;
    }
    return out;
}

OperationResult NamesTools::exportNames(const QString& target) {
    OperationResult out;
    if (target.isEmpty())
        return out;
    if (Status written = m_registry.exportNames(target); !written) {
        out.errors.append(written.error());
        return out;
    }
    out.status = tr("Names exported to %1").arg(displayPath(target, kStatusPathThreshold));
    return out;
}
