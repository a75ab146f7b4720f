// The window before a profile is open: the list's area shows what Slotmark found, each profile a line that a click
// or a key opens, or where it looked when it found none; it stays until a profile is opened.
#include "base/pathshortening.h"
#include "support/windowfixture.h"
#include "ui/profilechooserview.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

class EmptyWindow : public WindowTest {
  protected:
    // A profile where the game keeps it in a Wine prefix below the test's home, with one slot.
    QString wineProfile(const QString& name) {
        return makeProfile(u"home/.wine/drive_c/users/rick/Documents/NFS Most Wanted/"_s + name,
                           {{u"00.bin"_s, presetBytes("CAR", "n", 1)}});
    }
    // Looks again, as at start.
    void restart() { findProfilesInTestHome(*window); }

    ProfileChooserView* chooser() const { return child<ProfileChooserView>("profileChooser"); }
    bool chooserShown() const {
        return child<QStackedWidget>("listStack")->currentWidget() == chooser() && chooser()->isVisible();
    }
    // The texts of the chooser in the order it lays them out: its labels and buttons, and within each profile line
    // its name, its Open button and its folder.
    QStringList chooserTexts() const {
        QStringList texts;
        std::function<void(QLayout*)> walk = [&](QLayout* layout) {
            for (int i = 0; i < layout->count(); ++i) {
                QWidget* w = layout->itemAt(i)->widget();
                if (!w || !w->isVisibleTo(chooser()))
                    continue;
                if (auto* label = qobject_cast<QLabel*>(w))
                    texts.append(label->text().remove(QChar(0x200B)).remove(QChar(0x2060)));
                else if (auto* button = qobject_cast<QPushButton*>(w))
                    texts.append(button->text());
                else if (w->layout())
                    walk(w->layout());
            }
        };
        walk(chooser()->widget()->layout());
        return texts;
    }
    QList<QFrame*> profileLines() const { return chooser()->widget()->findChildren<QFrame*>(u"chooserProfileLine"_s); }
};

TEST_F(EmptyWindow, oneProfileFoundIsALineThatAClickOpens) {
    const QString rick = wineProfile(u"Rick"_s);
    restart();
    ASSERT_TRUE(chooserShown());
    const QString folder = u"~/.wine/drive_c/users/rick/Documents/NFS Most Wanted/Rick"_s;
    EXPECT_EQ(chooserTexts(), (QStringList{u"Open a game profile to see the presets in its slots."_s,
                                           u"Found on this computer"_s, u"Rick \u2014 Wine"_s, u"Open"_s, folder,
                                           u"Another profile? Choose its folder, the one that holds \"Presets\":"_s,
                                           u"Open folder..."_s}));
    ASSERT_EQ(profileLines().size(), 1);
    EXPECT_EQ(profileLines().at(0)->toolTip(), QDir::toNativeSeparators(rick));

    // A click on the line's name, not on its button.
    auto* name = profileLines().at(0)->findChild<QLabel*>(u"chooserProfileName"_s);
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(lines(), QStringList{u"00 - CAR"_s});
    EXPECT_EQ(child<QLabel>("folderLabel")->text(), displayPath(rick, kFolderLabelThreshold));
    EXPECT_FALSE(chooserShown());
    EXPECT_TRUE(list()->isVisible());
    EXPECT_EQ(dirs.recentProfileDirs(), QStringList{rick});
    EXPECT_TRUE(dialogs.asked.empty());
}

// The first Open button has the keys when the window shows: Return opens the first profile, Tab leads on to the next.
TEST_F(EmptyWindow, severalProfilesRecentFirstAndTheKeysOpenThem) {
    const QString kim = makeProfile(u"elsewhere/Kim"_s, {{u"00.bin"_s, presetBytes("KIM", "n", 1)}});
    wineProfile(u"Rick"_s);
    const QString anna = wineProfile(u"Anna"_s);
    openFolder(kim);
    window.reset();

    // The next start, with the same files.
    UserDirPaths nextDirs;
    ASSERT_TRUE(nextDirs.loadUserDirPaths());
    ProfileState nextProfile;
    window = std::make_unique<MainWindow>(nextProfile, *registry, nextDirs, dialogs);
    findProfilesInTestHome(*window);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(chooserShown());
    const QStringList texts = chooserTexts();
    const QStringList expected = {u"Recently opened"_s,
                                  u"Kim \u2014 "_s + displayPath(cwd.file(u"elsewhere"_s), kFolderLabelThreshold),
                                  u"Found on this computer"_s, u"Anna \u2014 Wine"_s, u"Rick \u2014 Wine"_s};
    QStringList titlesAndNames;
    for (const QString& text : texts)
        if (expected.contains(text))
            titlesAndNames.append(text);
    EXPECT_EQ(titlesAndNames, expected) << texts.join(u" | "_s).toStdString();

    auto* first = profileLines().at(0)->findChild<QPushButton*>(u"chooserOpenBtn"_s);
    ASSERT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* second = profileLines().at(1)->findChild<QPushButton*>(u"chooserOpenBtn"_s);
    ASSERT_EQ(QApplication::focusWidget(), second);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(nextProfile.openFolderPath, anna);
    EXPECT_EQ(lines(), QStringList{u"00 - CAR"_s});
    EXPECT_FALSE(chooserShown());
}

TEST_F(EmptyWindow, noProfileFoundSaysWhereItLookedAndOffersTheFolderChooser) {
    QDir().mkpath(cwd.file(u"home/.wine"_s));
    QDir().mkpath(cwd.file(u"home/Documents"_s));
    restart();
    ASSERT_TRUE(chooserShown());
    EXPECT_EQ(chooserTexts(),
              (QStringList{u"Open a game profile to see the presets in its slots."_s, u"No NFSMW profile found"_s,
                           u"Slotmark looked in ~/.wine, ~/Documents."_s,
                           u"Choose your profile folder, the one that holds \"Presets\":"_s, u"Open folder..."_s}));
    EXPECT_TRUE(profileLines().isEmpty());
    // The Open folder button has the keys.
    ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>("chooserOpenFolderBtn"));

    // A folder without "Presets": refused, and the chooser stays until a profile is open.
    const QString notAProfile = cwd.file(u"empty"_s);
    QDir().mkpath(notAProfile);
    dialogs.answers.push_back(notAProfile);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(dialogs.kinds(), (QStringList{u"directory"_s, u"error"_s}));
    EXPECT_TRUE(chooserShown());
    const QString kim = makeProfile(u"elsewhere/Kim"_s, {{u"00.bin"_s, presetBytes("KIM", "n", 1)}});
    dialogs.answers.push_back(kim);
    QTest::mouseClick(child<QPushButton>("chooserOpenFolderBtn"), Qt::LeftButton);
    EXPECT_EQ(lines(), QStringList{u"00 - KIM"_s});
    EXPECT_FALSE(chooserShown());
}

TEST_F(EmptyWindow, noneOfTheGamesPlacesOnThisComputerIsSaidSo) {
    restart();
    ASSERT_TRUE(chooserShown());
    EXPECT_TRUE(
        chooserTexts().contains(u"None of the folders where the game keeps its profiles is on this computer."_s))
        << chooserTexts().join(u" | "_s).toStdString();
}

// A profile found after the start shows once the drop-down looked again; one that went away goes.
TEST_F(EmptyWindow, theDropDownLookingAgainUpdatesTheLines) {
    restart();
    EXPECT_TRUE(profileLines().isEmpty());
    wineProfile(u"Rick"_s);
    auto* button = child<QToolButton>("openFilesFolderBtn");
    emit button->menu()->aboutToShow();
    ASSERT_EQ(profileLines().size(), 1);
    EXPECT_TRUE(chooserTexts().contains(u"Rick \u2014 Wine"_s));
}

} // namespace
