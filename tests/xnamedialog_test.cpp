/*
 * Drives the XNAME tool through the main window. Ctrl+Shift+C opens a file through the scripted
 * open dialog, and the tool's dialog runs modally while a test's script types into it. The
 * scripted save dialog then decides where the rewrite goes. Every test starts from source.bin
 * holding kSource and checks the recorded dialog kinds, the bytes written and the files that must
 * stay untouched.
 */
#include "formats/serpresetfile.h"
#include "support/windowfixture.h"
#include "ui/xnamedialog.h"

#include <QFileInfo>
#include <QMenu>
#include <QTimer>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {

// "gMp" plus 33 bytes of 0x05 make a 36-byte header. `filesize` overwrites bytes 28 and 29 in
// little-endian order, and then `rest` is appended.
QByteArray serialized(qint16 filesize, const QByteArray& rest) {
    QByteArray header = QByteArray("gMp") + QByteArray(33, '\x05');
    qToLittleEndian<qint16>(filesize, header.data() + 28);
    return header + rest;
}

// The explicit lengths keep the embedded zero bytes: 35 bytes for the source and 30 for its
// rewrite.
const QByteArray kSource = serialized(500, QByteArray("lead ABC\0ABC\0front\0pveh\0tail ABC\0\xff", 35));
// The bytes expected after typing XNAME "ABCD" and frontend "F": every "ABC" becomes "ABCD",
// "front" becomes "F", "pveh" is gone, and the header carries another filesize than the source.
const QByteArray kRewritten = serialized(700, QByteArray("lead ABCD\0ABCD\0F\0\0tail ABCD\0\xff", 30));

class XnameTool : public WindowTest {
  protected:
    QString source;
    QString target;
    void SetUp() override {
        WindowTest::SetUp();
        source = cwd.file(u"source.bin"_s);
        target = cwd.file(u"target.bin"_s);
        writeFile(source, kSource);
    }
    // Starts the tool on `file` and runs `script` while the dialog is open; answers already queued go to the
    // save dialogs.
    void run(const QString& file, const std::function<void(XnameDialog&)>& script) {
        // Pushed to the front, so the open dialog takes the file before any answers queued earlier
        // for the save dialogs.
        dialogs.answers.push_front(file);
        dialogs.modalScript = [script](QDialog& d) { script(static_cast<XnameDialog&>(d)); };
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }
    static QLineEdit* field(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QPushButton* button(QDialog& d, const char* name) {
        return d.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Empty labels are left out, so a test can look for a whole label text with contains().
    static QStringList labels(QDialog& d) {
        QStringList texts;
        for (QLabel* label : d.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts.append(label->text());
        return texts;
    }
};

// With nothing queued, the open dialog is the only one recorded: there is no error and no modal.
TEST_F(XnameTool, cancelledOpenShowsNothing) {
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.kinds(), QStringList{u"open"_s});
}

TEST_F(XnameTool, refusedFilesGetAReason) {
    // Wrong magic, a file shorter than the magic, a file ending at its pvehicle, and a name that
    // is not UTF-8 are each refused before the dialog opens.
    const std::pair<QByteArray, QString> cases[] = {
        {"GMP" + kSource.mid(3), u"Not a serialized Binary preset .bin file"_s},
        {"gM", u"Not a serialized Binary preset .bin file"_s},
        {serialized(1, QByteArray("l\0A\0f\0p", 7)), u"nothing after its pvehicle"_s},
        {serialized(1, QByteArray("l\0\xC3\0f\0p\0", 8)), u"UTF-8"_s},
    };
    for (const auto& [bytes, reason] : cases) {
        writeFile(source, bytes);
        dialogs.answers.push_back(source);
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dialogs.last().kind, u"error"_s);
        EXPECT_TRUE(dialogs.last().text.contains(reason)) << dialogs.last().text.toStdString();
    }
    EXPECT_FALSE(dialogs.kinds().contains(u"modal"_s));
}

TEST_F(XnameTool, typingEnablesOkAndReturnFromCancelSavesTheRewrite) {
    // Queued before run(), so it answers the save dialog that comes after the open dialog's
    // source.
    dialogs.answers.push_back(target);
    run(source, [&](XnameDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Change serialized preset XNAME"_s);
        EXPECT_TRUE(labels(d).contains(u"Current XNAME/MODEL: ABC"_s));
        EXPECT_TRUE(labels(d).contains(u"Current frontend: front"_s));
        EXPECT_TRUE(labels(d).contains(u"Current pvehicle: pveh"_s));
        EXPECT_GE(d.width(), 300);
        EXPECT_GE(d.height(), 200);
        EXPECT_EQ(d.minimumSize(), d.maximumSize()); // not resizable
        EXPECT_EQ(QApplication::focusWidget(), field(d, "newXnameEntry"));
        EXPECT_FALSE(button(d, "okBtn")->isEnabled());

        QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
        EXPECT_TRUE(button(d, "okBtn")->isEnabled());
        QTest::keyClicks(field(d, "newFrontendEntry"), u"F"_s);
        // Return while Cancel has focus still saves: the save dialog is recorded and the target
        // written, as checked below.
        button(d, "cancelBtn")->setFocus();
        QTest::keyClick(button(d, "cancelBtn"), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"open"_s, u"modal"_s, u"save"_s}));
    EXPECT_EQ(dialogs.last().title, u"Save NFSMW serialized preset as..."_s);
    EXPECT_EQ(dialogs.last().filter, u"NFSMW Binary preset (*.bin *.BIN)"_s);
    EXPECT_EQ(dialogs.last().defaultSuffix, u"bin"_s);
    EXPECT_EQ(dialogs.last().proposedName, QString());
    EXPECT_EQ(readFile(target).toHex(' '), kRewritten.toHex(' '));
    EXPECT_EQ(readFile(source), kSource);
    // "Ready" and no status timer mean the save showed no status message.
    EXPECT_EQ(status(), u"Ready"_s);
    EXPECT_TRUE(window->findChildren<QTimer*>(u"statusTimer"_s).isEmpty());
}

TEST_F(XnameTool, okFollowsTheNewXnameOnKeyReleaseOnly) {
    run(source, [&](XnameDialog& d) {
        QLineEdit* xname = field(d, "newXnameEntry");
        QTest::keyClick(xname, Qt::Key_A);
        EXPECT_TRUE(button(d, "okBtn")->isEnabled());
        QTest::keyClick(xname, Qt::Key_Backspace);
        EXPECT_FALSE(button(d, "okBtn")->isEnabled());
        QTest::keyClick(xname, Qt::Key_Return); // unbound again
        // A change without a key release leaves OK as it was until the next release anywhere in the dialog.
        xname->setText(u"B"_s);
        EXPECT_FALSE(button(d, "okBtn")->isEnabled());
        // A key release in another field is enough to bring OK in line with the new text.
        QTest::keyRelease(field(d, "newPvehicleEntry"), Qt::Key_Shift);
        EXPECT_TRUE(button(d, "okBtn")->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialogs.kinds(), (QStringList{u"open"_s, u"modal"_s}));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(XnameTool, cancelledSaveKeepsTheDialogAndALaterOkWritesTheSameBytes) {
    // The empty answer cancels the first save. The dialog stays with its text, and the second OK
    // takes `target`.
    dialogs.answers.push_back(QString()); // first save dialog: Cancel
    dialogs.answers.push_back(target);
    run(source, [&](XnameDialog& d) {
        QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
        QTest::keyClicks(field(d, "newFrontendEntry"), u"F"_s);
        button(d, "okBtn")->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(field(d, "newXnameEntry")->text(), u"ABCD"_s);
        button(d, "okBtn")->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(readFile(target), kRewritten);
}

TEST_F(XnameTool, savingOntoTheSourceReplacesIt) {
    // The save answer is the source itself, which the rewrite replaces. Return in the pvehicle
    // field acts as OK.
    dialogs.answers.push_back(source);
    run(source, [&](XnameDialog& d) {
        QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
        QTest::keyClicks(field(d, "newFrontendEntry"), u"F"_s);
        QTest::keyClick(field(d, "newPvehicleEntry"), Qt::Key_Return);
    });
    EXPECT_EQ(readFile(source), kRewritten);
}

TEST_F(XnameTool, textThatCannotBeWrittenIsExplainedAndTheDialogStays) {
    run(source, [&](XnameDialog& d) {
        QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
        // "fré" has a character outside ASCII. No save dialog is recorded, so the refusal comes
        // before one would open.
        typeText(field(d, "newFrontendEntry"), u"fr\u00e9"_s);
        button(d, "okBtn")->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(field(d, "newFrontendEntry")->text(), u"fr\u00e9"_s);
    });
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"open"_s, u"modal"_s, u"error"_s}));
    EXPECT_TRUE(dialogs.last().text.contains(u"ASCII"_s));
}

TEST_F(XnameTool, fileChangedSinceOpeningIsRefused) {
    run(source, [&](XnameDialog& d) {
        QTest::keyClicks(field(d, "newXnameEntry"), u"X"_s);
        // The source's bytes are replaced while the dialog is open, so OK finds the file changed
        // since it was read.
        writeFile(source, "gMp too short");
        button(d, "okBtn")->click();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(dialogs.last().kind, u"error"_s);
    EXPECT_TRUE(dialogs.last().text.contains(u"changed"_s));
}

// A slot file of the open profile is written only by the slot operations (locks, the check, a backup): the tool
// refuses it, whatever its spelling, and the slot keeps its bytes.
TEST_F(XnameTool, slotFileOfTheOpenProfileIsNeverWritten) {
    const QByteArray preset = presetBytes("GTI", "mine", 3);
    const QString folder = makeProfile(u"profile"_s, {{u"03.bin"_s, preset}});
    openFolder(folder);
    // There are two spellings. The first is the existing slot 03 by its path. The second is slot
    // 04, which does not exist yet, reached through ".." with an upper-case extension. Both are
    // refused.
    for (const QString& answer : {slotPath(folder, u"03.bin"_s), folder + u"/Presets/../Presets/04.BIN"_s}) {
        dialogs.answers.push_back(answer);
        run(source, [&](XnameDialog& d) {
            QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
            button(d, "okBtn")->click();
            EXPECT_TRUE(d.isVisible()); // the user may choose another name
        });
        EXPECT_EQ(dialogs.last().kind, u"error"_s);
        EXPECT_TRUE(dialogs.last().text.contains(u"never a slot's file"_s)) << dialogs.last().text.toStdString();
        window->activateWindow(); // the keys go to the window again once the dialog is gone
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    EXPECT_EQ(readFile(slotPath(folder, u"03.bin"_s)), preset);
    EXPECT_FALSE(QFileInfo::exists(slotPath(folder, u"04.BIN"_s)));
    // A name in the folder that is no slot's is written as anywhere else.
    dialogs.answers.push_back(slotPath(folder, u"rewrite.bin"_s));
    run(source, [&](XnameDialog& d) {
        QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
        button(d, "okBtn")->click();
    });
    // Three modals: the two refused rounds and this one.
    EXPECT_EQ(dialogs.kinds().count(u"modal"_s), 3);
    EXPECT_TRUE(readFile(slotPath(folder, u"rewrite.bin"_s)).contains("tail ABCD"));
}

TEST_F(XnameTool, toolCannotStartTwiceWhileOpen) {
    run(source, [&](XnameDialog&) {
        // Both the shortcut and the Tools menu's first action are tried while the dialog is open,
        // and neither opens a second file dialog.
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        child<QToolButton>("toolsMenuBtn")->menu()->actions().first()->trigger();
    });
    EXPECT_EQ(dialogs.kinds(), (QStringList{u"open"_s, u"modal"_s}));
}

TEST_F(XnameTool, closingFromTheTitleBarWritesNothing) {
    dialogs.answers.push_back(target);
    run(source, [&](XnameDialog& d) {
        QTest::keyClicks(field(d, "newXnameEntry"), u"ABCD"_s);
        // close() acts as the title bar does: the queued save answer is never used, so no file
        // appears.
        d.close();
    });
    EXPECT_FALSE(QFileInfo::exists(target));
}

} // namespace
