// One truth for what the window shows: whatever arrives, and in whatever order (another window's names, a merge,
// the names file read in the background, the game writing a slot just before a reload), the name editor the user
// has not typed into shows what its line shows, and typed text stays; nothing from outside is taken in while a
// dialog is open.
#include "slots/following/changefollower.h"
#include "store/jsonstringmap.h"
#include "support/windowfixture.h"

#include <QSignalSpy>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWait = 30000; // the most a test waits; a large names file is read in well under a second

class OneTruth : public WindowTest {
  protected:
    QString folder;
    const QByteArray gti = presetBytes("GTI", "field", 3);
    QString gtiPrint() const { return slotfile::fingerprint(gti); }

    void SetUp() override {
        WindowTest::SetUp();
        folder = makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("VAN", "van", 1)}, {u"03.bin"_s, gti}});
        openFolder(folder);
        select(3);
        ASSERT_EQ(entry()->text(), u"field"_s);
        dialogs.asked.clear();
    }
    ChangeFollower* follower() const { return window->findChild<ChangeFollower*>(u"changeFollower"_s); }
    // The names file as another program sees it now.
    std::optional<QString> nameOnFile(const QString& fingerprint) const {
        PresetRegistry reader;
        EXPECT_TRUE(reader.loadSlotPresetNames());
        return reader.lookup(fingerprint);
    }
    // A names file larger than what is read at once, naming `fingerprint` last.
  public:
    static void writeLargeNamesFile(const QString& fingerprint, const QString& name) {
        OrderedStringMap names;
        for (int i = 0; i < 30000; ++i)
            names.set(QString::number(i).rightJustified(32, u'0'), u"a name of a preset %1"_s.arg(i));
        names.set(fingerprint, name);
        const QByteArray text = jsonmap::encode(names);
        ASSERT_GT(text.size(), NamesFreshness::kNamesReadAtOnce);
        writeFile(PresetRegistry::kFileName, text);
    }
};

// Each way a name reaches the window while the user has typed nothing.
enum class NameSource { AnotherWindow, Merge, LargeNamesFileRead };

class NameArrives : public OneTruth, public ::testing::WithParamInterface<NameSource> {
  protected:
    // "My GTI" for slot 3's preset, from GetParam().
    void nameArrives() {
        switch (GetParam()) {
        case NameSource::AnotherWindow: {
            PresetRegistry otherWindow;
            ASSERT_TRUE(otherWindow.recordName(gtiPrint(), u"My GTI"_s));
            break;
        }
        case NameSource::Merge: {
            OrderedStringMap names;
            names.set(gtiPrint(), u"My GTI"_s);
            writeFile(cwd.file(u"friend.txt"_s), jsonmap::encode(names));
            dialogs.answers.push_back(cwd.file(u"friend.txt"_s));
            window->findChild<QAction*>(u"mergeNamesAction"_s)->trigger();
            dialogs.asked.clear(); // the merge's own count box
            break;
        }
        case NameSource::LargeNamesFileRead:
            writeLargeNamesFile(gtiPrint(), u"My GTI"_s);
            press(Qt::Key_R, Qt::ControlModifier);
            EXPECT_EQ(lines().at(3), u"03 - GTI"_s); // read in the background
            break;
        }
    }
};

TEST_P(NameArrives, untouchedEditorShowsTheNewNameAndSaveKeepsIt) {
    nameArrives();
    waitUntil([&] { return lines().at(3) == u"03 - GTI (My GTI)"_s; }, kWait);
    ASSERT_EQ(lines().at(3), u"03 - GTI (My GTI)"_s);
    EXPECT_EQ(entry()->text(), u"My GTI"_s);
    // Saved as it stands, the name the preset got elsewhere stays its name.
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(dialogs.kinds().contains(u"question"_s));
    EXPECT_EQ(nameOnFile(gtiPrint()), u"My GTI"_s);
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), withNameField(gti, "My GTI"));
}

TEST_P(NameArrives, typedTextStaysWhateverArrives) {
    typeName(u"Mine"_s);
    nameArrives();
    waitUntil([&] { return lines().at(3) == u"03 - GTI (My GTI)"_s; }, kWait);
    ASSERT_EQ(lines().at(3), u"03 - GTI (My GTI)"_s);
    EXPECT_EQ(entry()->text(), u"Mine"_s);
    EXPECT_EQ(window->state().editorText(), u"Mine"_s);
}

INSTANTIATE_TEST_SUITE_P(Each, NameArrives,
                         ::testing::Values(NameSource::AnotherWindow, NameSource::Merge,
                                           NameSource::LargeNamesFileRead),
                         [](const ::testing::TestParamInfo<NameSource>& info) {
                             switch (info.param) {
                             case NameSource::AnotherWindow:
                                 return std::string("anotherWindow");
                             case NameSource::Merge:
                                 return std::string("merge");
                             case NameSource::LargeNamesFileRead:
                                 break;
                             }
                             return std::string("largeNamesFileRead");
                         });

// The game rewrote the selected slot, and the user reloads before the list followed it: the untouched editor shows
// the new preset, and Save asks nothing, as nothing was typed.
TEST_F(OneTruth, reloadRightAfterTheGameWroteTheSlotShowsItsPreset) {
    writeFile(slotPath(folder, u"03.bin"_s), presetBytes("M3GTR", "new name", 30));
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(lines().at(3), u"03 - M3GTR"_s);
    EXPECT_EQ(entry()->text(), u"new name"_s);
    waitUntil([&] { return !follower()->waiting(); }, kWait);
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(dialogs.kinds().contains(u"question"_s)) << dialogs.kinds().join(u", "_s).toStdString();
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
}

// While a box is open, the names read in the background wait with everything else from outside: the list, the
// editor and the names an operation would describe stay as they were until it closes.
TEST_F(OneTruth, namesReadWhileADialogIsOpenAreTakenInOnceItCloses) {
    writeLargeNamesFile(gtiPrint(), u"My GTI"_s);
    press(Qt::Key_R, Qt::ControlModifier); // the read starts in the background
    bool heldBack = false;
    dialogs.whileOpen = [&](const FakeDialogs::Asked&) {
        QSignalSpy held(follower(), &ChangeFollower::heldBack);
        heldBack = held.wait(kWait);
        EXPECT_EQ(registry->lookup(gtiPrint()), std::nullopt) << "the names were taken in under the open box";
        EXPECT_EQ(lines().at(3), u"03 - GTI"_s);
        EXPECT_EQ(entry()->text(), u"field"_s);
    };
    press(Qt::Key_F1); // the About box
    dialogs.whileOpen = nullptr;
    ASSERT_TRUE(heldBack) << "the names never came in while the box was open";
    waitUntil([&] { return lines().at(3) == u"03 - GTI (My GTI)"_s; }, kWait);
    EXPECT_EQ(lines().at(3), u"03 - GTI (My GTI)"_s);
    EXPECT_EQ(entry()->text(), u"My GTI"_s);
}

// A Save while the names file is still read waits for it as for a lock: the status line says so, the window is
// drawn meanwhile, and the saved name goes in with every name of the file.
TEST_F(OneTruth, saveDuringTheNamesReadSaysItWaitsAndLosesNoName) {
    writeLargeNamesFile(slotfile::fingerprint(presetBytes("VAN", "van", 1)), u"Van on file"_s);
    press(Qt::Key_R, Qt::ControlModifier);
    typeName(u"Mine"_s);
    QStringList seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] { seen.append(status()); });
    watcher.start(0);
    press(Qt::Key_S, Qt::ControlModifier);
    watcher.stop();
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
    EXPECT_EQ(nameOnFile(gtiPrint()), u"Mine"_s);
    EXPECT_EQ(nameOnFile(slotfile::fingerprint(presetBytes("VAN", "van", 1))), u"Van on file"_s);
    // The read may be in before the save asks for it; when the save waited, it said so.
    if (!seen.isEmpty()) {
        EXPECT_TRUE(seen.contains(u"Reading your preset names..."_s)) << seen.join(u", "_s).toStdString();
    }
}

} // namespace
