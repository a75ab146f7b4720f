/*
 * One process-wide thread touches every registered lock file handle once per kTouchInterval. add()
 * registers a handle and starts the thread when none runs; remove() unregisters it and, once the
 * list is empty, stops and joins the thread. Touching happens with the mutex held, so remove()
 * returns only after any touch under way has ended.
 */
#include "base/lockheartbeat.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace lockheartbeat {
namespace {

struct Heartbeat {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<lockfile::Handle> held; // guarded by mutex
    bool stop = false;                  // guarded by mutex
    std::thread thread;                 // used by the window's thread only

    ~Heartbeat() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
    }
    void run() {
        std::unique_lock lock(mutex);
        // The predicate is checked before each wait and on each wake: stop ends the loop, while a
        // timeout touches every handle and waits again.
        while (!wake.wait_for(lock, kTouchInterval, [this] { return stop; }))
            for (const lockfile::Handle handle : held)
                lockfile::touch(handle);
    }
};

Heartbeat& heartbeat() {
    static Heartbeat beat;
    return beat;
}

} // namespace

void add(lockfile::Handle handle) {
    Heartbeat& beat = heartbeat();
    {
        const std::lock_guard lock(beat.mutex);
        beat.held.push_back(handle);
    }
    if (!beat.thread.joinable()) {
        // A thread joined by remove() left stop set to true; without this reset, the new thread
        // would exit at once.
        beat.stop = false;
        beat.thread = std::thread([&beat] { beat.run(); });
    }
}

void remove(lockfile::Handle handle) {
    Heartbeat& beat = heartbeat();
    {
        // A touch under way ends before the handle leaves the list.
        const std::lock_guard lock(beat.mutex);
        // std::remove erases every copy, so a handle added twice goes with a single remove.
        beat.held.erase(std::remove(beat.held.begin(), beat.held.end(), handle), beat.held.end());
        if (!beat.held.empty())
            return;
        beat.stop = true;
    }
    beat.wake.notify_one();
    if (beat.thread.joinable())
        beat.thread.join();
}

} // namespace lockheartbeat
