// The window while an operation waits for the lock that another process (another Slotmark window, lock_helper
// here) holds: what arrives meanwhile waits for the operation, and the status line tells the wait, then the result.
#include "base/pathshortening.h"
#include "base/sharedlock.h"
#include "support/windowfixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Another window holding the profile's lock until release() (it reads its stdin until that closes).
class OtherWindow {
  public:
    explicit OtherWindow(const QString& folder) {
        m_process.start(QStringLiteral(SLOTMARK_LOCK_HELPER), {u"hold"_s, folder});
        while (m_process.waitForReadyRead(20000) && !m_process.canReadLine()) {
        }
        m_holds = m_process.readLine().trimmed() == "held";
    }
    ~OtherWindow() {
        release();
        m_process.waitForFinished(20000);
    }
    bool holds() const { return m_holds; }
    void release() { m_process.closeWriteChannel(); }

  private:
    QProcess m_process;
    bool m_holds = false;
};

class LockWait : public WindowTest {
  protected:
    QString folder;
    const QByteArray gti = presetBytes("GTI", "old name", 3);
    const QByteArray five = presetBytes("GTI", "five", 5);
    std::chrono::milliseconds programsWait{};
    void SetUp() override {
        WindowTest::SetUp();
        folder = makeProfile(u"profile"_s, {{u"03.bin"_s, gti}, {u"05.bin"_s, five}});
        openFolder(folder);
        dialogs.asked.clear();
        programsWait = SharedLock::waitTime();
        SharedLock::setWaitTime(std::chrono::seconds(30)); // ended by the other window, long before
    }
    void TearDown() override {
        SharedLock::setWaitTime(programsWait);
        WindowTest::TearDown();
    }
};

// A file dropped while Save slot waits for the lock is taken at once (the file manager goes on) but imported only
// after the Save has ended: the Save writes the typed name, the drop then writes its slot, and neither blames the
// other. The status line says that the window waits, even when an earlier message's timer ends meanwhile, and the
// Save's own result afterwards.
TEST_F(LockWait, fileDroppedWhileSaveWaitsIsImportedAfterTheSaveAndTheStatusTellsTheWaitThenTheResult) {
    select(3);
    typeName(u"Typed"_s);
    window->showStatus(u"earlier message"_s);
    const QList<QTimer*> earlierTimers = window->findChildren<QTimer*>(u"statusTimer"_s);
    ASSERT_FALSE(earlierTimers.isEmpty());

    OtherWindow other(QFileInfo(slotPath(folder, u"03.bin"_s)).absolutePath()); // the lock of the slots' folder
    ASSERT_TRUE(other.holds());
    const QByteArray dropped = presetBytes("GTI", "dropped", 9);
    writeFile(cwd.file(u"dropped.bin"_s), dropped);

    QString statusWhileWaiting, statusAfterEarlierTimer;
    QByteArray fiveAfterTheDrop;
    bool dropRan = false;
    const QObject thisTest; // the timer goes with it, so it cannot fire once this test's values are gone
    QTimer::singleShot(100, &thisTest, [&] {
        statusWhileWaiting = status();
        // The earlier message's time runs out during the wait: the wait is still what the line says.
        for (QTimer* timer : earlierTimers) {
            QTimerEvent expiry(timer->timerId());
            QCoreApplication::sendEvent(timer, &expiry);
        }
        statusAfterEarlierTimer = status();
        // The platform delivers a drop as a sent message, whatever the window's thread is doing.
        drop({QUrl::fromLocalFile(cwd.file(u"dropped.bin"_s))}, 5);
        fiveAfterTheDrop = readFile(slotPath(folder, u"05.bin"_s));
        dropRan = true;
        other.release();
    });
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(dropRan) << "the Save did not wait for the other window: " << status().toStdString() << " "
                         << dialogs.errors().join(u"\n"_s).toStdString();

    EXPECT_EQ(statusWhileWaiting, u"Waiting for another Slotmark window..."_s);
    EXPECT_EQ(statusAfterEarlierTimer, u"Waiting for another Slotmark window..."_s);
    EXPECT_EQ(fiveAfterTheDrop, five) << "the drop was imported inside the waiting Save";
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, "Typed"));
    EXPECT_EQ(readFile(slotPath(folder, u"05.bin"_s)), five) << "imported before the Save's handler returned";
    EXPECT_EQ(status(), u"Slot 3 saved"_s);

    QCoreApplication::processEvents(); // the event loop: the queued drop is imported now
    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.errors().join(u"\n"_s).toStdString();
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, "Typed"));
    EXPECT_EQ(readFile(slotPath(folder, u"05.bin"_s)), dropped);
    EXPECT_EQ(selectedRow(), 5);
    EXPECT_TRUE(told(shortenPath(cwd.file(u"dropped.bin"_s), 72) + u" imported to slot 5"_s)) << status().toStdString();
}

} // namespace
