#pragma once

#include "base/result.h"
#include "slots/following/changefollower.h"
#include "slots/session/outcomes.h"
#include "store/jsonmapfile.h"
#include "store/tellonce.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class PresetRegistry;

// The user's names as fresh as the names file: read when a profile is opened or reloaded and whenever another
// window (or a hand edit) changed the file, a large file in the background; its problems told once.
class NamesFreshness {
    Q_DECLARE_TR_FUNCTIONS(NamesFreshness)
  public:
    explicit NamesFreshness(PresetRegistry& registry) : m_registry(registry) {}

    // A names file larger than this is read in the background (the list shows without names until it is in);
    // a smaller one at once.
    static constexpr qint64 kNamesReadAtOnce = JsonMapFile::kReadAtOnce;

    // Told when a load of the names file in the background is read (the change follower hands it on once nothing
    // holds, and follow() takes it in).
    void setArrived(std::function<void()> arrived) { m_arrived = std::move(arrived); }

    // At an open or reload: the names file read again when it changed (a failure in a box, or a load in the
    // background said on the status line).
    void readAtOpen(OperationResult& out);

    // What the watch saw: the names file changed, or its load in the background is in. Gives whether the names
    // changed (the lines are to be made again) and what the bar says of the file now.
    struct NamesFollowed {
        bool changed = false;
        QList<BarMessage> messages;
    };
    NamesFollowed follow(const FolderChanges& changes);

  private:
    // Reads the names file again when it changed: at once (a failure goes to `errors`), or in the background.
    // Gives true when the names are in now.
    bool readNames(QStringList& errors);

    PresetRegistry& m_registry;
    TellOnce m_told;
    std::function<void()> m_arrived;
};
