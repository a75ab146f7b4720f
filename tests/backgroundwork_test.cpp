// Work on a thread of its own: its end told on the starter's event loop, a wait that says it waits at every turn,
// and a cancel that neither tells nor waits for more than the step under way.
#include "base/backgroundwork.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

class Background : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "base_test";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }
    static bool processUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (!done() && std::chrono::steady_clock::now() < until)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return done();
    }
};

TEST_F(Background, endIsToldOnTheEventLoopOnce) {
    BackgroundWork work;
    int told = 0;
    work.run([](const std::atomic<bool>&) {}, [&] { ++told; });
    EXPECT_EQ(told, 0) << "told before the event loop ran";
    ASSERT_TRUE(processUntil([&] { return told > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(work.running());
}

// The waiting thread says at every turn what it waits for, until the work ends, and once that it is over; the end
// is still told on the event loop afterwards.
TEST_F(Background, waitTellsEveryTurnAndTheEnd) {
    std::atomic<bool> release{false};
    QList<std::optional<BusyWait::For>> told;
    BusyWait::setObserver([&](std::optional<BusyWait::For> waiting) {
        told.append(waiting);
        if (told.size() == 3)
            release = true; // the work ends once the wait has turned twice
    });
    BackgroundWork work;
    bool ended = false;
    work.run(
        [&](const std::atomic<bool>&) {
            while (!release)
                std::this_thread::sleep_for(1ms);
        },
        [&] { ended = true; });
    work.wait(BusyWait::For::Names);
    BusyWait::setObserver({});
    EXPECT_TRUE(work.finished());
    ASSERT_GE(told.size(), 4);
    EXPECT_EQ(told.first(), BusyWait::For::Names);
    EXPECT_EQ(told.last(), std::nullopt);
    EXPECT_TRUE(processUntil([&] { return ended; }));
}

// Cancelled (or gone with its owner), the work stops at its next check and its end is never told.
TEST_F(Background, cancelStopsTheWorkAndTellsNothing) {
    std::atomic<bool> stopped{false};
    bool ended = false;
    {
        BackgroundWork work;
        work.run(
            [&](const std::atomic<bool>& cancelled) {
                while (!cancelled)
                    std::this_thread::sleep_for(1ms);
                stopped = true;
            },
            [&] { ended = true; });
    }
    EXPECT_TRUE(stopped);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(ended);
}

} // namespace
