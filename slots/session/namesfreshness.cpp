#include "slots/session/namesfreshness.h"

#include "store/presetregistry.h"

#include <QFileInfo>

void NamesFreshness::readAtOpen(OperationResult& out) {
    if (!readNames(out.errors))
        out.status = tr("Reading your preset names...");
    if (const QString notice = m_registry.takeNotice(); !notice.isEmpty()) {
        out.noticeTitle = tr("Your preset names");
        out.notice = notice;
    }
}

bool NamesFreshness::readNames(QStringList& errors) {
    if (m_registry.loading())
        return false; // the load under way is told when it is in
    if (QFileInfo(m_registry.filePath()).size() <= kNamesReadAtOnce || !m_registry.namesFileChanged()) {
        if (Status loaded = m_registry.loadSlotPresetNames();
            !loaded && m_told.shouldTell(bartopic::kNamesFile, loaded.error()))
            errors.append(loaded.error());
        return true;
    }
    // Millions of names take seconds: the list shows without them until they are in.
    m_registry.loadInBackground([this] {
        if (m_arrived)
            m_arrived();
    });
    return !m_registry.loading();
}

NamesFreshness::NamesFollowed NamesFreshness::follow(const FolderChanges& changes) {
    NamesFollowed followed;
    QStringList problems;
    if (changes.namesLoaded) {
        // Taken in now, while nothing holds (or by a write that needed it, which tells its status here as well).
        followed.changed = true;
        if (const Status loaded = m_registry.finishLoad();
            !loaded && m_told.shouldTell(bartopic::kNamesFile, loaded.error()))
            problems.append(loaded.error());
    } else if (changes.namesFile && m_registry.namesFileChanged()) {
        followed.changed = readNames(problems);
    }
    if (!followed.changed)
        return followed;
    // A problem of the names file goes to the bar, and its message with it once it is over.
    if (!problems.isEmpty())
        followed.messages.append({bartopic::kNamesFile, problems.join(u'\n')});
    else if (!m_registry.namesFileChanged() && m_told.shouldTell(bartopic::kNamesFile, QString()))
        followed.messages.append({bartopic::kNamesFile, QString()});
    if (const QString notice = m_registry.takeNotice(); !notice.isEmpty())
        followed.messages.append({bartopic::kNamesNotice, notice});
    return followed;
}
