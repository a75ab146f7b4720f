// Following the files, with the clock and the watch in the test's hands: changes wait until their file is still,
// never longer than the ceiling, and wait for every hold (an open dialog, a running operation) to end.
#include "slots/following/changefollower.h"

#include "formats/slotpresetfile.h"
#include "slots/following/folderwatch.h"
#include "slots/session/windowstate.h"
#include "store/presetregistry.h"
#include "store/startfolders.h"
#include "store/userdirpaths.h"
#include "support/fixtures.h"
#include "support/session.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

TEST(SettleQueue, keyIsRipeWhenStillOrAtTheCeiling) {
    SettleQueue queue(300, 1000);
    queue.note(u"03.bin"_s, 0);
    queue.note(u"03.bin"_s, 200); // written again: waits from here
    EXPECT_TRUE(queue.takeRipe(499).isEmpty());
    EXPECT_EQ(queue.nextRipe(), 500);
    // A key noted as ripe already (a time before the clock's start) is told as such, not as nothing.
    SettleQueue early(300, 1000);
    early.note(u"names"_s, -1000);
    EXPECT_EQ(early.nextRipe(), -700);
    EXPECT_EQ(queue.takeRipe(500), QStringList{u"03.bin"_s});
    EXPECT_TRUE(queue.empty());
    // Written every 100 ms without pause: followed after one second all the same, while a file written once
    // beside it is followed as soon as it is still.
    for (qint64 t = 1000; t < 3000; t += 100) {
        queue.note(u"05.bin"_s, t);
        if (t == 1100)
            queue.note(u"06.bin"_s, t);
        const QStringList ripe = queue.takeRipe(t);
        if (t == 1400)
            EXPECT_EQ(ripe, QStringList{u"06.bin"_s});
        else if (t == 2000)
            EXPECT_EQ(ripe, QStringList{u"05.bin"_s});
        else
            EXPECT_TRUE(ripe.isEmpty()) << t;
        if (t == 2000)
            break;
    }
}

class Following : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "following_test";
            static char* argv[] = {name, nullptr};
            static QCoreApplication app(argc, argv);
        }
    }

    TemporaryWorkingDir cwd;
    QString folder = cwd.file(u"profile"_s);
    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    StartFolders folders{dirs};
    WindowState state{profile, registry, folders};
    FolderWatch watch;
    qint64 now = 0;
    ChangeFollower follower{watch, [this] { return now; }};
    QString presets;
    std::vector<FollowResult> followed;
    int heldBack = 0;

    void SetUp() override {
        // As the window does: what is ripe goes to the open profile.
        QObject::connect(&follower, &ChangeFollower::ripe, &follower, [this](const FolderChanges& changes) {
            followed.push_back(state.follow(changes));
            if (followed.back().stopWatching)
                follower.stop();
        });
        state.names().setArrived([this] { follower.namesLoaded(); });
        QObject::connect(&follower, &ChangeFollower::heldBack, &follower, [this] { ++heldBack; });
        QDir().mkpath(folder + u"/Presets"_s);
        writeFile(folder + u"/Presets/03.bin"_s, presetBytes("GTI", "", 3));
        ASSERT_TRUE(openProfile(state, folder).errors.isEmpty());
        state.select(3);
        follower.followProfile(presetsFolder(folder), registry.filePath());
        watch.stop(); // the test tells what changed
        presets = QDir(folder + u"/Presets"_s).absolutePath();
    }
    // The game writes slot 3 and the watch says so.
    void gameWritesSlot3(const char* xname) {
        writeFile(folder + u"/Presets/03.bin"_s, presetBytes(xname, "", 30));
        emit watch.changed(presets, {u"03.bin"_s});
    }
};

TEST_F(Following, changeIsFollowedOnceTheFileIsStill) {
    gameWritesSlot3("GTX");
    now = kStillMilliseconds - 1;
    follower.wake();
    EXPECT_EQ(followed.size(), 0u);
    now = kStillMilliseconds;
    follower.wake();
    ASSERT_EQ(followed.size(), 1u);
    const FollowResult& result = followed[0];
    EXPECT_TRUE(result.listChanged);
    EXPECT_TRUE(result.editorReload); // nothing typed: the editor shows the slot as it now is
    EXPECT_EQ(state.lines()[3], u"03 - GTX"_s);
    EXPECT_FALSE(follower.waiting());
}

TEST_F(Following, changesWaitForEveryHoldAndAreFollowedOnceAfterTheLast) {
    {
        const auto dialog = follower.hold();
        {
            const auto operation = follower.hold();
            gameWritesSlot3("GTX");
            now += 5000;
            follower.wake();
        }
        gameWritesSlot3("GTY");
        now += 5000;
        follower.wake();
        EXPECT_EQ(followed.size(), 0u);
        EXPECT_EQ(heldBack, 1); // told once per hold
        EXPECT_EQ(state.lines()[3], u"03 - GTI"_s);
    }
    QCoreApplication::processEvents(); // the follower goes on once control is back in the event loop
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(state.lines()[3], u"03 - GTY"_s);
}

TEST_F(Following, namesFileWrittenByAnotherWindowIsReadAgain) {
    PresetRegistry otherWindow;
    ASSERT_TRUE(otherWindow.recordName(slotfile::fingerprint(presetBytes("GTI", "", 3)), u"Theirs"_s));
    emit watch.changed(QDir::currentPath(), {u"notes.txt"_s}); // another file beside it: nothing to follow
    EXPECT_FALSE(follower.waiting());
    emit watch.changed(QDir::currentPath(), {PresetRegistry::kFileName});
    now += 1000;
    follower.wake();
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(state.lines()[3], u"03 - GTI (Theirs)"_s);
}

// The folder went away in the same batch as a change of the names file: both are told, neither hides the other.
TEST_F(Following, folderGoneAndANamesProblemInOneBatchAreBothTold) {
    writeFile(PresetRegistry::kFileName, "{ \"not a names file\"");
    QDir(folder + u"/Presets"_s).removeRecursively();
    FolderChanges changes;
    changes.presetsNames = {u"03.bin"_s};
    changes.namesFile = true;
    const FollowResult result = state.follow(changes);
    EXPECT_TRUE(result.stopWatching);
    QStringList topics;
    for (const BarMessage& message : result.messages)
        if (!message.text.isEmpty())
            topics.append(message.topic);
    EXPECT_EQ(topics, (QStringList{bartopic::kFolderGone, bartopic::kNamesFile}));
}

// A selected line whose slot went with the highest slot is no longer selected: nothing reports on it afterwards.
TEST_F(Following, slotPastTheEndIsNoLongerSelectedAndNothingReportsOnIt) {
    state.userTyped(u"Mine"_s);
    QFile::remove(folder + u"/Presets/03.bin"_s);
    FolderChanges gone;
    gone.presetsNames = {u"03.bin"_s};
    state.follow(gone);
    EXPECT_EQ(state.selectedRow(), -1);
    EXPECT_EQ(state.editorText(), u"Mine"_s); // what was typed stays, greyed
    writeFile(folder + u"/Presets/03.bin"_s, presetBytes("GTX", "", 30));
    const FollowResult back = state.follow(gone);
    EXPECT_TRUE(back.status.isEmpty()) << back.status.toStdString();
    EXPECT_EQ(state.selectedRow(), -1);
}

} // namespace
