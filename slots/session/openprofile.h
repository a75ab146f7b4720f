#pragma once

#include "slots/following/changefollower.h"
#include "slots/listing/profilestate.h"
#include "slots/listing/slotlisting.h"
#include "slots/session/outcomes.h"
#include "store/tellonce.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class PresetRegistry;
class StartFolders;

// The open profile: opening and reloading it, its slot table and lines (SlotListing) brought up to date after
// this window's writes and with what the watch saw change, and the problems of its folder, told once.
class OpenProfile {
    Q_DECLARE_TR_FUNCTIONS(OpenProfile)
  public:
    OpenProfile(ProfileState& profile, PresetRegistry& registry, StartFolders& folders);

    const ProfileState& state() const { return m_profile; }
    bool isOpen() const { return !m_profile.openFolderPath.isEmpty(); }
    const QStringList& lines() const { return m_listing.lines(); }
    const PresetRegistry& registry() const { return m_registry; }
    // The path of slot `number`'s file ("" for a slot the table does not have).
    QString slotFilePath(int number) const;
    // "XNAME (name)" of a preset.
    QString describe(const SlotFile& file) const;

    // Opens the folder the directory chooser answered ("" when cancelled: nothing happens); choosing the "Presets"
    // folder itself opens the profile that holds it. `beforeScan` runs once the folder is taken, before its slots
    // are read (the names are read there, so that the lines have them).
    using BeforeScan = std::function<void(OperationResult&)>;
    OperationResult open(const QString& chosen, const BeforeScan& beforeScan);
    // Opens the open folder again (nothing while none is open).
    OperationResult reload(const BeforeScan& beforeScan);

    // The folder scanned again into the table and the lines. False when it could not be listed (then `out` says so
    // and no slot is left). Problems of the folder not told before are told in `out`.
    bool rescan(OperationResult& out);
    // The entries of "Presets" named `names` were written by this window: only their slots are read again.
    void update(const QStringList& names, OperationResult& out);
    // Slot `number`'s file was written in place by this window and read back as `file`: its slot takes it, with no
    // read of its own.
    void updateWritten(int number, const SlotFile& file, OperationResult& out);
    // The lines again from the table as it is, for names that changed.
    void relist();
    // The lines of the slots that hold the preset with `fingerprint`, for its name changed.
    void relistPreset(const QString& fingerprint) { m_listing.relistPreset(fingerprint, m_profile.presetSlotList); }

    // What the watch saw change in "Presets": only the slots it names are read again (or the folder anew when it
    // could not say which). Gives whether a slot changed; a folder that went away stops the following.
    struct SlotsFollowed {
        bool changed = false;
        bool gone = false;
        QList<BarMessage> messages;
    };
    SlotsFollowed follow(const FolderChanges& changes);
    // Following goes on until the folder is gone, and starts again with the next open or reload.
    bool following() const { return isOpen() && !m_folderGone; }

  private:
    OperationResult openFolder(const QString& folder, const BeforeScan& beforeScan);
    // The scan itself, telling only a folder that cannot be listed.
    bool scan(OperationResult& out);
    void tellProblems(QList<BarMessage>& messages);

    ProfileState& m_profile;
    PresetRegistry& m_registry;
    StartFolders& m_folders;
    SlotListing m_listing;
    TellOnce m_told;
    bool m_folderGone = false;
};
