#pragma once

#include "base/result.h"
#include "slots/following/settlequeue.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class FolderWatch;

// What the watch saw change since it last told.
struct FolderChanges {
    QStringList presetsNames;    // entries of the "Presets" folder that came, went or were written
    bool presetsUnknown = false; // the watch could not say which (or the folder itself moved): read it anew
    bool namesFile = false;      // the names file may have changed
    bool namesLoaded = false;    // a load of the names file in the background is read, to be taken in
};

// Follows the open profile's files while the game, a file manager or another window writes them: what the watch
// tells waits until the files are still (SettleQueue), then it is handed on (ripe) for the open profile to read
// again what changed. While a dialog is open or an operation runs (a Hold), nothing is handed on: what the watch
// tells meanwhile, and the names a load in the background brings, wait, and are handed on once the last hold ends,
// so nothing changes under the user's feet.
class ChangeFollower final : public QObject {
    Q_OBJECT
  public:
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;
    static qint64 steadyNow();

    ChangeFollower(FolderWatch& watch, Clock clock = &ChangeFollower::steadyNow, QObject* parent = nullptr);

    // Follows the "Presets" folder `presets` and the names file `namesFile` from now on (after an open or a reload).
    void followProfile(const QString& presets, const QString& namesFile);
    void stop();
    // A load of the names file in the background is read: handed on as a change would be, so that its table is
    // taken in only while nothing holds.
    void namesLoaded();

    class [[nodiscard]] Hold {
      public:
        explicit Hold(ChangeFollower* follower) : m_follower(follower) { ++m_follower->m_holds; }
        Hold(Hold&& other) noexcept : m_follower(std::exchange(other.m_follower, nullptr)) {}
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        Hold& operator=(Hold&&) = delete;
        ~Hold() {
            if (m_follower)
                m_follower->release();
        }

      private:
        ChangeFollower* m_follower;
    };
    Hold hold() { return Hold(this); }
    bool held() const { return m_holds > 0; }
    // Changes wait to be followed (the tests and benchmarks wait for none to wait).
    bool waiting() const { return !m_queue.empty(); }

    // Follows whatever is ripe now; the timer calls it, and a test with its own clock may.
    void wake();

  signals:
    // What changed, once it is still and nothing holds.
    void ripe(const FolderChanges& changes);
    // Changes were ripe while held: they wait for the hold to end (the tests wait for it inside a dialog).
    void heldBack();

  private:
    void noteNames(const QString& folder, const QStringList& names);
    void noteUnknown(const QString& folder);
    void schedule();
    void release();

    FolderWatch& m_watch;
    Clock m_clock;
    SettleQueue m_queue;
    QTimer m_timer;
    QString m_presets;   // the watched "Presets" folder
    QString m_namesDir;  // the folder of the names file
    QString m_namesFile; // its name
    int m_holds = 0;
    bool m_toldHeldBack = false;
};
