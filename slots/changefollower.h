#pragma once

#include "base/result.h"
#include "slots/outcomes.h"
#include "slots/settlequeue.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class FolderWatch;
class ProfileSession;

// Follows the open profile's files while the game, a file manager or another window writes them: what the watch
// tells waits until the files are still (SettleQueue), then the session reads again what changed, and the window
// is told what that changed. While a dialog is open or an operation runs (a Hold), nothing is followed: what the
// watch tells meanwhile waits, and is followed once the last hold ends, so nothing changes under the user's feet.
class ChangeFollower final : public QObject {
    Q_OBJECT
  public:
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;
    static qint64 steadyNow();

    ChangeFollower(ProfileSession& session, FolderWatch& watch, Clock clock = &ChangeFollower::steadyNow,
                   QObject* parent = nullptr);

    // Follows the open profile's "Presets" folder and the names file from now on (after an open or a reload).
    void followProfile();
    void stop();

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
    // Changes wait to be followed.
    bool waiting() const { return !m_queue.empty(); }

    // Follows whatever is ripe now; the timer calls it, and a test with its own clock may.
    void wake();

  signals:
    void followed(const FollowResult& result);
    // Changes were ripe while held: they wait for the hold to end.
    void heldBack();

  private:
    void noteNames(const QString& folder, const QStringList& names);
    void noteUnknown(const QString& folder);
    void schedule();
    void release();

    ProfileSession& m_session;
    FolderWatch& m_watch;
    Clock m_clock;
    SettleQueue m_queue;
    QTimer m_timer;
    QString m_presets;                   // the watched "Presets" folder
    QString m_namesDir;                  // the folder of the names file
    QString m_namesFile;                 // its name
    std::optional<Status> m_namesLoaded; // a load of the names file in the background is in
    int m_holds = 0;
    bool m_toldHeldBack = false;
};
