/*
 * Opens a profile folder and keeps its slot table and lines current through SlotListing, telling
 * each folder problem once through TellOnce. open() turns a chosen "Presets" folder into its
 * profile; openFolder() then checks the folder, remembers it, sweeps leftovers, runs the caller's
 * hook and rescans, and reload() repeats openFolder() on the open path. follow() reacts to the
 * watch, and m_folderGone stops following until the next openFolder() clears it.
 */
#include "slots/session/openprofile.h"

#include "base/folderlisting.h"
#include "base/pathshortening.h"
#include "base/winpath.h"
#include "slots/listing/temporarynames.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

OpenProfile::OpenProfile(ProfileState& profile, PresetRegistry& registry, StartFolders& folders)
    : m_profile(profile), m_registry(registry), m_folders(folders), m_listing(registry) {}

QString OpenProfile::slotFilePath(int number) const {
    const Slot* slot = m_profile.slotAt(number);
    return slot ? checkExtCasePath(m_profile.openFolderPath, *slot) : QString();
}

QString OpenProfile::describe(const SlotFile& file) const {
    return describePreset(m_registry, file);
}

// Open and reload

OperationResult OpenProfile::open(const QString& chosen, const BeforeScan& beforeScan) {
    if (chosen.isEmpty())
        return {};
    QString folder = chosen;
    QString status;
    if (!isProfileFolder(folder)) {
        // The "Presets" folder itself was chosen: the profile is the folder that holds it.
        const QFileInfo chosenInfo(folder);
        const QString parent = chosenInfo.absolutePath();
        // Only a directory named Presets in any letter case, whose parent is a profile, qualifies;
        // the last test keeps a root, whose parent is itself, from being taken. Any other
        // non-profile choice falls through to openFolder and its not-found error.
        if (chosenInfo.fileName().compare(u"Presets"_s, Qt::CaseInsensitive) == 0 && chosenInfo.isDir() &&
            isProfileFolder(parent) && parent != chosenInfo.absoluteFilePath()) {
            folder = winpath::directoryPart(chosen);
            status = tr("Opened %1, the profile folder that holds the chosen \"Presets\" folder")
                         .arg(displayPath(folder, kStatusPathThreshold));
        }
    }
    OperationResult opened = openFolder(folder, beforeScan);
    // The explanatory status replaces whatever openFolder set, but only when the open succeeded; a
    // refused folder keeps its errors alone.
    if (opened.folderOpened && !status.isEmpty())
        opened.status = status;
    return opened;
}

OperationResult OpenProfile::reload(const BeforeScan& beforeScan) {
    if (!isOpen())
        return {};
    return openFolder(m_profile.openFolderPath, beforeScan);
}

OperationResult OpenProfile::openFolder(const QString& folder, const BeforeScan& beforeScan) {
    OperationResult out;
    // Nothing is changed before this check, so a refused folder leaves the open folder and its
    // table as they were.
    if (!isProfileFolder(folder)) {
        if (pathTooLong(presetsFolder(folder)))
            out.errors.append(tr("The path of the selected folder is too long for this system, so its \"Presets\" "
                                 "folder cannot be opened:\n%1\n\nPlease select another folder.")
                                  .arg(nativePath(folder)));
        else
            out.errors.append(tr("\"Presets\" folder not found in selected folder, please select another folder."));
        return out;
    }
    m_profile.openFolderPath = folder;
    out.folderOpened = true;
    if (const QString problem = m_folders.remember(UserDirPaths::kOpenProfileDir, folder); !problem.isEmpty())
        out.errors.append(problem);
    // What a killed write left in the folder (older than a minute, never anything else) goes first.
    const LeftoverSweep swept = removeSlotFileLeftovers(presetsFolder(folder));
    // Appended even when empty: an empty text ends an earlier leftovers message on the bar.
    out.messages.append({bartopic::kProfileLeftovers, swept.problems.join(u'\n')});
    // The hook runs after the folder is taken but before the scan, so the names it reads are in
    // the lines; it may add to `out`.
    if (beforeScan)
        beforeScan(out);
    // An open or reload tells every problem of the folder again, in a box: the user asked to read it.
    m_told.forget(bartopic::kScan);
    // Forgetting both topics makes problems already told for the previous folder or open be told
    // again now.
    m_told.forget(bartopic::kFolderGone);
    m_folderGone = false;
    rescan(out);
    return out;
}

bool OpenProfile::rescan(OperationResult& out) {
    if (!scan(out))
        return false;
    const QString problems = m_listing.problems(m_profile.presetSlotList);
    // TellOnce is asked even when there are no problems, so it sees the current text; only a
    // non-empty text becomes an error box.
    if (m_told.shouldTell(bartopic::kScan, problems) && !problems.isEmpty())
        out.errors.append(problems);
    return true;
}

bool OpenProfile::scan(OperationResult& out) {
    const QString error = m_listing.scan(m_profile.openFolderPath, m_profile.presetSlotList);
    // Set before the error check: a failed scan also changed the table, which the window must
    // show.
    out.listChanged = true;
    if (!error.isEmpty()) {
        out.scanFailed = true;
        m_told.forget(bartopic::kScan);
        out.errors.append(error + u"\n\n"_s +
                          tr("No slot can be shown until the folder can be read; Reload folder tries again."));
        return false;
    }
    return true;
}

void OpenProfile::update(const QStringList& names, OperationResult& out) {
    // The folder itself went: it is read as a whole, which tells that it cannot be (and lists no slot).
    if (!isProfileFolder(m_profile.openFolderPath)) {
        // A vanished folder is read as a whole so the scan's own error reports it, instead of
        // single entries being updated.
        rescan(out);
        return;
    }
    m_listing.update(m_profile.openFolderPath, names, m_profile.presetSlotList);
    out.listChanged = true;
    // As after a scan: a problem not told before is told in a box.
    const QString problems = m_listing.problems(m_profile.presetSlotList);
    if (m_told.shouldTell(bartopic::kScan, problems) && !problems.isEmpty())
        out.errors.append(problems);
}

void OpenProfile::updateWritten(int number, const SlotFile& file, OperationResult& out) {
    m_listing.replaceFile(number, file, m_profile.presetSlotList);
    out.listChanged = true;
}

void OpenProfile::relist() {
    m_listing.relist(m_profile.presetSlotList);
}

void OpenProfile::tellProblems(QList<BarMessage>& messages) {
    const QString problems = m_listing.problems(m_profile.presetSlotList);
    // When TellOnce allows, even an empty text goes to the bar, which ends the kScan message once
    // the problems are over.
    if (m_told.shouldTell(bartopic::kScan, problems))
        messages.append({bartopic::kScan, problems});
}

// Following the files

OpenProfile::SlotsFollowed OpenProfile::follow(const FolderChanges& changes) {
    SlotsFollowed followed;
    // Nothing to do when following stopped, or when the watch named no entry and had no change it
    // could not place.
    if (!following() || (!changes.presetsUnknown && changes.presetsNames.isEmpty()))
        return followed;
    const QString presets = presetsFolder(m_profile.openFolderPath);
    // Presets counts as gone when it is no longer a directory or, when a full scan is needed, it
    // cannot be listed; the slots stay as they were.
    if (!QFileInfo(presets).isDir() || (changes.presetsUnknown && !listFolder(presets))) {
        m_folderGone = true;
        followed.gone = true;
        if (m_told.shouldTell(bartopic::kFolderGone))
            followed.messages.append(
                {bartopic::kFolderGone,
                 tr("The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as "
                    "they were; Reload folder reads them again once the folder is back.")
                     .arg(nativePath(QFileInfo(presets).absoluteFilePath())),
                 BarMessage::Kind::Warning, BarMessage::reloadAction(), tr("Reload folder")});
        return followed;
    }
    if (changes.presetsUnknown) {
        // A throwaway result: the scan's error box is not shown while following; the bar carries
        // the problems instead.
        OperationResult scanned;
        scan(scanned);
        followed.changed = true;
    } else {
        // A slot changed only when update reports some changed entries; an empty answer leaves the
        // bar alone.
        followed.changed =
            !m_listing.update(m_profile.openFolderPath, changes.presetsNames, m_profile.presetSlotList).empty();
    }
    if (followed.changed)
        tellProblems(followed.messages);
    return followed;
}
