#include "base/backgroundwork.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// What the thread and its starter share; the thread holds it until it ends, so nothing it touches goes away under it.
struct BackgroundWork::Shared {
    std::thread thread;
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    bool told = false; // cancelled or told done: `done` must not run any more

    ~Shared() {
        if (thread.joinable())
            thread.join();
    }
};

BackgroundWork::BackgroundWork() = default;

BackgroundWork::~BackgroundWork() {
    cancel();
}

void BackgroundWork::run(Work work, std::function<void()> done) {
    cancel();
    if (!m_context)
        m_context = std::make_unique<QObject>();
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    QObject* context = m_context.get();
    // The thread keeps a weak reference only: a cancelled work's state goes with its owner once the thread ends.
    shared->thread = std::thread([weak = std::weak_ptr<Shared>(shared), raw = shared.get(), work = std::move(work),
                                  done = std::move(done), context] {
        work(raw->cancelled);
        {
            const std::lock_guard lock(raw->mutex);
            raw->finished = true;
        }
        raw->ended.notify_all();
        // Told on the starter's thread, unless the work was cancelled meanwhile (or its owner went: the context went
        // with it, and the call with the context).
        QMetaObject::invokeMethod(
            context,
            [weak, done] {
                const auto alive = weak.lock();
                if (!alive || alive->told)
                    return;
                alive->told = true;
                if (done)
                    done();
            },
            Qt::QueuedConnection);
    });
}

bool BackgroundWork::running() const {
    return m_shared && !m_shared->told;
}

bool BackgroundWork::finished() const {
    if (!m_shared)
        return false;
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->finished;
}

void BackgroundWork::wait(BusyWait::For what) {
    if (!m_shared)
        return;
    BusyWait::Scope scope(what);
    std::unique_lock lock(m_shared->mutex);
    while (!m_shared->finished) {
        if (m_shared->ended.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_shared->finished; }))
            break;
        lock.unlock();
        scope.turn();
        lock.lock();
    }
}

void BackgroundWork::cancel() {
    if (!m_shared)
        return;
    m_shared->told = true;
    m_shared->cancelled = true;
    // The thread holds no reference of its own: the last one goes here, and its destructor joins the thread, which
    // stops at its next check of `cancelled`.
    m_shared.reset();
}

void BackgroundWork::runAndWait(const std::function<void()>& work, BusyWait::For what) {
    BackgroundWork background;
    background.run([&work](const std::atomic<bool>&) { work(); });
    background.wait(what);
}
