#pragma once

#include "base/busywait.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

// Work on a thread of its own, so that the window's thread goes on: run() starts it, and its end is told on the
// thread that started it, through that thread's event loop (also when that thread waited for it meanwhile). When
// that thread needs the result at once it waits for it, saying so (BusyWait). Destroyed, or cancelled, the work is
// asked to stop (it checks `cancelled` between steps) and its end is never told; the destructor waits only for the
// step under way.
class BackgroundWork {
  public:
    using Work = std::function<void(const std::atomic<bool>& cancelled)>;

    BackgroundWork();
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Starts `work` (a work started before is cancelled first); `done` runs on this thread's event loop once it has
    // ended, unless it was cancelled first.
    void run(Work work, std::function<void()> done = {});
    // Started, and not yet cancelled or told done.
    bool running() const;
    // The work has ended (its result may be read).
    bool finished() const;
    // Waits until the work has ended, telling BusyWait what for at every turn. Nothing to wait for: returns at once.
    void wait(BusyWait::For what);
    void cancel();

    // Runs `work` on a thread of its own and waits for it as wait() does: for a read that the window's thread needs
    // now but should not stop the window's drawing for.
    static void runAndWait(const std::function<void()>& work, BusyWait::For what);

  private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_context; // on the thread that started the work: where `done` runs
};
