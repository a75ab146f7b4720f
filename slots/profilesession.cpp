/*
 * Keeps the open profile in step with its folder. Opening and reloading both go through
 * openSameOrNew, which checks for a "Presets" folder, remembers the folder, sweeps leftovers,
 * reads the names file and scans the slots into m_profile. follow applies the watched changes to
 * the same slot table: it scans again or updates the named files, reads the names file again, and
 * decides whether the editor reloads. m_told holds the last problem told per topic; an open, a
 * reload or a failed scan makes it forget a topic, so that topic's problems can be told again.
 */
#include "slots/profilesession.h"

#include "base/folderlisting.h"
#include "base/pathshortening.h"
#include "base/winpath.h"
#include "formats/slotpresetfile.h"
#include "slots/temporarynames.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The topics of the problems told once each (TellOnce).
const QString kScanTopic = u"scan"_s;
const QString kNamesFileTopic = u"names file"_s;
const QString kFolderGoneTopic = u"folder gone"_s;
const QString kLeftoversTopic = u"leftovers"_s;
const QString kNoticeTopic = u"names notice"_s;

} // namespace

ProfileSession::ProfileSession(ProfileState& profile, PresetRegistry& registry, StartFolders& folders)
    : m_profile(profile), m_registry(registry), m_folders(folders), m_listing(registry) {}

// Open and reload

OperationResult ProfileSession::openFilesFolder(const QString& chosen) {
    // An empty choice is a cancelled dialog: the default result opens nothing and reports nothing.
    if (chosen.isEmpty())
        return {};
    QString folder = chosen;
    QString status;
    // With no "Presets" inside the chosen folder, the choice may be a "Presets" folder itself (any
    // letter case) whose parent holds one. The last test excludes a root whose parent is itself.
    // Choosing ".../Rick/Presets" then opens ".../Rick"; anything else goes on unchanged and
    // openSameOrNew reports the error.
    if (!QFileInfo(presetsFolder(folder)).isDir()) {
        // The "Presets" folder itself was chosen: the profile is the folder that holds it.
        const QFileInfo chosenInfo(folder);
        const QString parent = chosenInfo.absolutePath();
        if (chosenInfo.fileName().compare(u"Presets"_s, Qt::CaseInsensitive) == 0 && chosenInfo.isDir() &&
            QFileInfo(presetsFolder(parent)).isDir() && parent != chosenInfo.absoluteFilePath()) {
            folder = winpath::directoryPart(chosen);
            status = tr("Opened %1, the profile folder that holds the chosen \"Presets\" folder")
                         .arg(displayPath(folder, kStatusPathThreshold));
        }
    }
    OperationResult opened = openSameOrNew(folder);
    // This status line replaces whatever openSameOrNew set, such as the reading-names status, and
    // only when the folder was really opened.
    if (opened.folderOpened && !status.isEmpty())
        opened.status = status;
    return opened;
}

OperationResult ProfileSession::reloadFilesFolder() {
    if (m_profile.openFolderPath.isEmpty())
        return {};
    return openSameOrNew(m_profile.openFolderPath);
}

OperationResult ProfileSession::openSameOrNew(const QString& folder) {
    OperationResult out;
    const QString presets = presetsFolder(folder);
    // A folder without "Presets" changes nothing in m_profile. The error names the path only when
    // pathTooLong reports it too long.
    if (!QFileInfo(presets).isDir()) {
        if (pathTooLong(presets))
            out.errors.append(tr("The path of the selected folder is too long for this system, so its \"Presets\" "
                                 "folder cannot be opened:\n%1\n\nPlease select another folder.")
                                  .arg(nativePath(folder)));
        else
            out.errors.append(tr("\"Presets\" folder not found in selected folder, please select another folder."));
        return out;
    }
    // The folder is open before it is remembered, so a failure to remember it only adds an error
    // box.
    m_profile.openFolderPath = folder;
    out.folderOpened = true;
    if (const QString problem = m_folders.remember(UserDirPaths::kOpenProfileDir, folder); !problem.isEmpty())
        out.errors.append(problem);
    // What a killed write left in the folder (older than a minute, never anything else) goes first.
    const LeftoverSweep swept = removeSlotFileLeftovers(presets);
    // This message is added even when nothing went wrong, with empty text under its topic.
    out.messages.append({kLeftoversTopic, swept.problems.join(u'\n')});
    // readNames is false only while a background load is still running, and then the status line
    // says names are being read.
    if (!readNames(out.errors))
        out.status = tr("Reading your preset names...");
    if (const QString notice = m_registry.takeNotice(); !notice.isEmpty()) {
        out.noticeTitle = tr("Your preset names");
        out.notice = notice;
    }
    // An open or reload tells every problem of the folder again, in a box: the user asked to read it.
    m_told.forget(kScanTopic);
    m_told.forget(kFolderGoneTopic);
    m_folderGone = false;
    rescan(out);
    return out;
}

bool ProfileSession::readNames(QStringList& errors) {
    if (m_registry.loading())
        return false; // the load under way is told when it is in
    // A names file no larger than kNamesReadAtOnce, or one unchanged since read, is loaded right
    // here. Its error is added only when m_told finds it new for the names-file topic.
    if (QFileInfo(m_registry.filePath()).size() <= kNamesReadAtOnce || !m_registry.namesFileChanged()) {
        if (Status loaded = m_registry.loadSlotPresetNames();
            !loaded && m_told.shouldTell(kNamesFileTopic, loaded.error()))
            errors.append(loaded.error());
        return true;
    }
    // Millions of names take seconds: the list shows without them until they are in.
    m_registry.loadInBackground([this](Status loaded) {
        if (m_namesArrived)
            m_namesArrived(std::move(loaded));
    });
    return !m_registry.loading();
}

bool ProfileSession::rescan(OperationResult& out) {
    if (!scan(out))
        return false;
    // shouldTell is asked before the emptiness test, so m_told also sees an empty problem text.
    const QString problems = m_listing.problems(m_profile.presetSlotList);
    if (m_told.shouldTell(kScanTopic, problems) && !problems.isEmpty())
        out.errors.append(problems);
    return true;
}

bool ProfileSession::scan(OperationResult& out) {
    const QString error = m_listing.scan(m_profile.openFolderPath, m_profile.presetSlotList);
    // listChanged is set whether or not the scan worked, so the window shows the list again in
    // both cases.
    out.listChanged = true;
    if (!error.isEmpty()) {
        out.scanFailed = true;
        // Forgetting the scan topic after a failure means the next successful scan tells its
        // problems even if they equal those told before.
        m_told.forget(kScanTopic);
        out.errors.append(error + u"\n\n"_s +
                          tr("No slot can be shown until the folder can be read; Reload folder tries again."));
        return false;
    }
    return true;
}

void ProfileSession::relist(OperationResult& out) {
    m_listing.relist(m_profile.presetSlotList);
    out.listChanged = true;
}

// Selection

ProfileSession::EditorLoad ProfileSession::loadSlot(int row) {
    // The row becomes selected even when it holds no file. The editor is then loaded with no file,
    // and the result is disabled with empty text.
    m_profile.selectedSlot = row;
    const Slot* slot = m_profile.filledSlot(row);
    m_editor.load(row, slot ? slot->file : std::nullopt);
    if (!slot)
        return {};
    return {true, presetName(*slot->file)};
}

bool ProfileSession::restoreAvailable() const {
    const Slot* slot = m_profile.slotAt(m_profile.selectedSlot);
    // Restore is offered for a slot with a file, or for an empty slot that still has backups.
    return slot && (slot->file || (slot->isEmpty() && slot->hasBackups));
}

QString ProfileSession::slotFilePath(int number) const {
    const Slot* slot = m_profile.slotAt(number);
    // A number outside the table gives an empty path.
    return slot ? checkExtCasePath(m_profile.openFolderPath, *slot) : QString();
}

QString ProfileSession::presetName(const SlotFile& file) const {
    // The fingerprint was taken when the scan read the file.
    return m_registry.lookup(file.fingerprint).value_or(slotfile::readName(file.head));
}

QString ProfileSession::presetName(QByteArrayView head) const {
    return m_registry.lookup(slotfile::fingerprint(head)).value_or(slotfile::readName(head.toByteArray()));
}

QString ProfileSession::describe(const SlotFile& file) const {
    const QString xname = slotfile::readXname(file.head);
    const QString name = presetName(file);
    // An xname "X" with the name "Fast" gives "X (Fast)"; with no name, only the xname is shown.
    return name.isEmpty() ? xname : tr("%1 (%2)").arg(xname, name);
}

// Following the files

bool ProfileSession::selectedSlotChangedSince(const std::optional<SlotFile>& before, bool hadSlot) const {
    // Changed means the slot appeared or vanished, its file appeared or vanished, or sameBytes
    // finds the file's bytes differ.
    const Slot* slot = m_profile.slotAt(m_profile.selectedSlot);
    if ((slot != nullptr) != hadSlot)
        return true;
    const std::optional<SlotFile>& now = slot ? slot->file : std::nullopt;
    if (before.has_value() != now.has_value())
        return true;
    return before && !sameBytes(*before, *now);
}

FollowResult ProfileSession::follow(const FolderChanges& changes) {
    FollowResult result;
    // While not following, the result is empty and nothing is scanned.
    if (!following())
        return result;
    const Slot* selected = m_profile.slotAt(m_profile.selectedSlot);
    const bool hadSlot = selected != nullptr;
    const std::optional<SlotFile> before = selected ? selected->file : std::nullopt;

    bool slotsChanged = false;
    if (changes.presetsUnknown || !changes.presetsNames.isEmpty()) {
        const QString presets = presetsFolder(m_profile.openFolderPath);
        // A gone "Presets" folder, or an unknown change with a folder that cannot be listed, sets
        // m_folderGone and stops the watch. The warning with its reload action is given once per
        // topic, and the names file is not looked at.
        if (!QFileInfo(presets).isDir() || (changes.presetsUnknown && !listFolder(presets))) {
            m_folderGone = true;
            result.stopWatching = true;
            if (m_told.shouldTell(kFolderGoneTopic))
                result.messages.append(
                    {kFolderGoneTopic,
                     tr("The folder %1 cannot be read any more (was its drive removed?). The list shows the slots as "
                        "they were; Reload folder reads them again once the folder is back.")
                         .arg(nativePath(QFileInfo(presets).absoluteFilePath())),
                     BarMessage::Kind::Warning, BarMessage::reloadAction(), tr("Reload folder")});
            return result;
        }
        // Unknown changes scan the whole folder into a throwaway result, so its error boxes are
        // dropped; otherwise only the named files are updated, and a change counts only when some
        // slot changed.
        if (changes.presetsUnknown) {
            OperationResult scanned;
            scan(scanned);
            slotsChanged = true;
        } else {
            const std::vector<int> changed =
                m_listing.update(m_profile.openFolderPath, changes.presetsNames, m_profile.presetSlotList);
            slotsChanged = !changed.empty();
        }
    }
    QStringList namesProblems;
    bool namesIn = false;
    // namesLoaded holds a finished background load. Without one, a change to the names file on
    // disk reads it again.
    if (changes.namesLoaded) {
        namesIn = true;
        if (!*changes.namesLoaded && m_told.shouldTell(kNamesFileTopic, changes.namesLoaded->error()))
            namesProblems.append(changes.namesLoaded->error());
    } else if (changes.namesFile && m_registry.namesFileChanged()) {
        namesIn = readNames(namesProblems);
    }
    if (namesIn) {
        // A problem of the names file goes to the bar, and its message with it once it is over.
        if (!namesProblems.isEmpty())
            result.messages.append({kNamesFileTopic, namesProblems.join(u'\n')});
        else if (m_registry.namesFileChanged() == false && m_told.shouldTell(kNamesFileTopic, QString()))
            result.messages.append({kNamesFileTopic, QString()});
        if (const QString notice = m_registry.takeNotice(); !notice.isEmpty())
            result.messages.append({kNoticeTopic, notice});
        OperationResult relisted;
        relist(relisted);
        result.listChanged = true;
    }
    if (slotsChanged) {
        result.listChanged = true;
        const QString problems = m_listing.problems(m_profile.presetSlotList);
        if (m_told.shouldTell(kScanTopic, problems))
            result.messages.append({kScanTopic, problems});
        // The editor is affected only when the selected slot changed and still exists. Typed text
        // is kept with a status line; otherwise the editor reloads.
        if (selectedSlotChangedSince(before, hadSlot) && m_profile.slotAt(m_profile.selectedSlot)) {
            // What the user typed is kept; otherwise the editor shows the slot as it now is.
            if (m_editor.typed())
                result.status = tr("Slot %1 changed on disk; the name you typed is kept").arg(m_profile.selectedSlot);
            else
                result.editorReload = true;
        }
    }
    return result;
}
