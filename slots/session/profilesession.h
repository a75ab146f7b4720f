#pragma once

#include "base/result.h"
#include "slots/following/changefollower.h"
#include "slots/listing/profilestate.h"
#include "slots/listing/slotlisting.h"
#include "slots/session/editorbinding.h"
#include "slots/session/outcomes.h"
#include "store/tellonce.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class PresetRegistry;
class StartFolders;

// The open profile: opening and reloading it (with its names file), the problems its scans found told once, the
// slot loaded into the name editor, and the table (SlotListing) brought up to date with what the watch saw change.
class ProfileSession {
    Q_DECLARE_TR_FUNCTIONS(ProfileSession)
  public:
    ProfileSession(ProfileState& profile, PresetRegistry& registry, StartFolders& folders);

    const ProfileState& profile() const { return m_profile; }
    const QStringList& lines() const { return m_listing.lines(); }
    PresetRegistry& registry() const { return m_registry; }

    // Opens the folder the directory chooser answered ("" when cancelled: nothing happens).
    OperationResult openFilesFolder(const QString& chosen);
    // Scans the open folder again (nothing while none is open).
    OperationResult reloadFilesFolder();

    // Loads the slot on line `row` into the name editor; it becomes the selected slot.
    struct EditorLoad {
        bool enabled = false;
        QString text;
    };
    EditorLoad loadSlot(int row);
    EditorBinding& editor() { return m_editor; }
    const EditorBinding& editor() const { return m_editor; }

    // The selected slot when it holds a file (Save slot, Save slot as and Import slot act on it), or none.
    const Slot* filledSelectedSlot() const { return m_profile.filledSlot(m_profile.selectedSlot); }
    // The selected slot holds a file or has backups, so Restore backup can act on it.
    bool restoreAvailable() const;
    // The path of slot `number`'s file.
    QString slotFilePath(int number) const;

    // After a write: the folder scanned again into the table and the lines. False when it could not be listed
    // (then `out` says so and no slot is left). Problems of the folder not told before are told in `out`.
    bool rescan(OperationResult& out);
    // The lines again from the table as it is, for names that changed.
    void relist(OperationResult& out);
    // What the watch saw: only the slots it names are read again.
    FollowResult follow(const FolderChanges& changes);
    // The watch stopped for good (the folder is gone) until the next open or reload.
    bool following() const { return !m_profile.openFolderPath.isEmpty() && !m_folderGone; }

    // A names file larger than this is read in the background (the list shows without names until it is in);
    // a smaller one at once.
    static constexpr qint64 kNamesReadAtOnce = 1024 * 1024;
    // Told when a load of the names file in the background is in (the change follower passes it on, once no
    // dialog is open).
    void setNamesArrived(std::function<void(Status)> arrived) { m_namesArrived = std::move(arrived); }

    // The name a preset is shown with: its stock or user name, else its name field.
    QString presetName(const SlotFile& file) const;
    QString presetName(QByteArrayView head) const;
    // "XNAME (name)", or "XNAME" when the preset has no name.
    QString describe(const SlotFile& file) const;

  private:
    OperationResult openSameOrNew(const QString& folder);
    // Reads the names file again when it changed: at once (a failure goes to `errors`), or in the background.
    // Gives true when the names are in now.
    bool readNames(QStringList& errors);
    // The scan itself, telling only a folder that cannot be listed.
    bool scan(OperationResult& out);
    bool selectedSlotChangedSince(const std::optional<SlotFile>& before, bool hadSlot) const;

    ProfileState& m_profile;
    PresetRegistry& m_registry;
    StartFolders& m_folders;
    SlotListing m_listing;
    EditorBinding m_editor;
    TellOnce m_told;
    bool m_folderGone = false;
    std::function<void(Status)> m_namesArrived;
};
