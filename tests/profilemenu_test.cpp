#include "base/pathshortening.h"
#include "support/windowfixture.h"
#include "ui/profilemenu.h"
#include "ui/tooltips.h"

#include <QAction>
#include <QApplication>
#include <QSet>
#include <QStyleFactory>
#include <QTimer>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

// The Open folder button's drop-down part, over the test's home folder with the game's Documents tree.
class ProfileMenuTest : public WindowTest {
  protected:
    QString documents() const { return cwd.file(u"home/Documents"_s); }
    QString game() const { return documents() + u"/NFS Most Wanted"_s; }
    // A profile in the game's folder of the Documents tree, with one slot.
    QString gameProfile(const QString& name) {
        return makeProfile(u"home/Documents/NFS Most Wanted/"_s + name, {{u"00.bin"_s, presetBytes("CAR", "n", 1)}});
    }
    QToolButton* openButton(MainWindow* w = nullptr) const {
        return (w ? w : window.get())->findChild<QToolButton*>(u"openFilesFolderBtn"_s);
    }

    struct Entry {
        QString text;
        QString tooltip;
        bool enabled = true;
        bool section = false;
        bool whole = true; // its text fits in its line
        bool operator==(const Entry&) const = default;
        friend void PrintTo(const Entry& entry, std::ostream* out) {
            *out << (entry.section ? "[title] " : "") << entry.text << " | " << entry.tooltip
                 << (entry.enabled ? "" : " (disabled)") << (entry.whole ? "" : " (cut)");
        }
    };
    // Opens the drop-down as a click on the button's arrow does, and reads it; then chooses the entry whose text is
    // `choose`, or closes it.
    // `look` sees the shown menu first.
    std::vector<Entry> dropDown(const QString& choose = {}, MainWindow* w = nullptr,
                                const std::function<void(QMenu*)>& look = {}) {
        QToolButton* button = openButton(w);
        QMenu* menu = button->menu();
        std::vector<Entry> entries;
        bool shown = false;
        QTimer::singleShot(0, menu, [&] {
            waitUntil([&] { return menu->isVisible(); });
            shown = menu->isVisible();
            if (look)
                look(menu);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                // A group's title is a label of its own, in its own font.
                auto* title = qobject_cast<QWidgetAction*>(action);
                const QFontMetrics metrics = title ? title->defaultWidget()->fontMetrics() : menu->fontMetrics();
                const int needed = metrics.horizontalAdvance(action->text());
                entries.push_back({action->text(), action->toolTip(), action->isEnabled(), title != nullptr,
                                   menu->actionGeometry(action).width() > needed});
                if (!choose.isEmpty() && action->text() == choose)
                    chosen = action;
            }
            if (chosen)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            if (menu->isVisible())
                menu->close();
        });
        button->showMenu(); // runs until the menu closes
        EXPECT_TRUE(shown);
        return entries;
    }
    static Entry section(const QString& text) { return {text, text, false, true}; }
    static Entry profile(const QString& text, const QString& path) { return {text, QDir::toNativeSeparators(path)}; }
};

TEST_F(ProfileMenuTest, buttonClickStillChoosesAFolderAndTheArrowListsTheProfiles) {
    EXPECT_EQ(openButton()->popupMode(), QToolButton::MenuButtonPopup);
    const QString rick = gameProfile(u"Rick"_s);
    const QString anna = gameProfile(u"Anna"_s);
    const QString kim = makeProfile(u"elsewhere/Kim"_s, {{u"00.bin"_s, presetBytes("CAR", "n", 1)}});
    dialogs.answers.push_back(kim);
    QTest::mouseClick(openButton(), Qt::LeftButton, {}, QPoint(4, openButton()->height() / 2));
    ASSERT_EQ(dialogs.kinds(), QStringList{u"directory"_s});
    openFolder(rick);

    // Opened last first, with where they were found (or the folder that holds them), then the others found.
    const std::vector<Entry> expected = {
        section(u"Recently opened"_s),
        profile(u"Rick \u2014 Documents"_s, rick),
        profile(u"Kim \u2014 "_s + displayPath(cwd.file(u"elsewhere"_s), kFolderLabelThreshold), kim),
        section(u"Found on this computer"_s),
        profile(u"Anna \u2014 Documents"_s, anna),
    };
    EXPECT_EQ(dropDown(), expected);
}

TEST_F(ProfileMenuTest, aSectionTitleWiderThanItsEntriesIsShownWhole) {
    const QString al = makeProfile(u"home/.wine/drive_c/users/al/Documents/NFS Most Wanted/Al"_s,
                                   {{u"00.bin"_s, presetBytes("CAR", "n", 1)}});
    const std::vector<Entry> expected = {section(u"Found on this computer"_s), profile(u"Al \u2014 Wine"_s, al)};
    EXPECT_EQ(dropDown(), expected);
}

// The native Windows style draws a section of a menu (QMenu::addSection) as a bare line without its text: each
// group's title is drawn as text in that style as in Fusion.
TEST_F(ProfileMenuTest, eachGroupsTitleIsDrawnInTheWindowsStyleAsInFusion) {
    gameProfile(u"Rick"_s);
    openFolder(makeProfile(u"elsewhere/Kim"_s, {}));
    for (const QString& styleName : {u"Windows"_s, u"Fusion"_s}) {
        ASSERT_TRUE(QStyleFactory::keys().contains(styleName));
        QApplication::setStyle(QStyleFactory::create(styleName));
        QStringList drawn;
        dropDown({}, nullptr, [&](QMenu* menu) {
            const QImage image = menu->grab().toImage();
            const qreal scale = image.devicePixelRatio();
            for (QAction* action : menu->actions()) {
                if (action->text() != u"Recently opened"_s && action->text() != u"Found on this computer"_s)
                    continue;
                auto* title = qobject_cast<QWidgetAction*>(action);
                // Rows and columns of the title's line that hold anything but its background.
                const QRect line = menu->actionGeometry(action);
                const QRgb background = image.pixel(int((line.right() - 2) * scale), int(line.center().y() * scale));
                QSet<int> rows, columns;
                for (int y = line.top(); y <= line.bottom(); ++y)
                    for (int x = line.left(); x <= line.right(); ++x)
                        if (image.pixel(int(x * scale), int(y * scale)) != background) {
                            rows.insert(y);
                            columns.insert(x);
                        }
                const QFontMetrics metrics = title ? title->defaultWidget()->fontMetrics() : menu->fontMetrics();
                if (rows.size() >= metrics.ascent() / 2 &&
                    columns.size() >= metrics.horizontalAdvance(action->text()) / 2)
                    drawn.append(action->text());
            }
        });
        EXPECT_EQ(drawn, (QStringList{u"Recently opened"_s, u"Found on this computer"_s})) << styleName;
    }
    QApplication::setStyle(new TooltipDelayStyle);
}

TEST_F(ProfileMenuTest, choosingAProfileOpensItAsTheChooserWould) {
    gameProfile(u"Rick"_s);
    const QString anna = gameProfile(u"Anna"_s);
    dropDown(u"Anna \u2014 Documents"_s);
    EXPECT_EQ(lines(), QStringList{u"00 - CAR"_s});
    EXPECT_EQ(child<QLabel>("folderLabel")->text(), displayPath(anna, kFolderLabelThreshold));
    EXPECT_EQ(dirs.value(UserDirPaths::kOpenProfileDir), anna);
    EXPECT_EQ(dirs.recentProfileDirs(), QStringList{anna});
    EXPECT_TRUE(dialogs.asked.empty());
    // The same checks: a profile whose "Presets" went away after the menu was read is refused.
    const QString rick = game() + u"/Rick"_s;
    const QObject thisTest; // the timer goes with it, so it cannot fire once this test's values are gone
    QTimer::singleShot(0, &thisTest, [&] { QDir(rick + u"/Presets"_s).removeRecursively(); });
    dropDown(u"Rick \u2014 Documents"_s);
    EXPECT_EQ(dialogs.errors(),
              QStringList{u"\"Presets\" folder not found in selected folder, please select another folder."_s});
    EXPECT_EQ(dirs.value(UserDirPaths::kOpenProfileDir), anna);
}

TEST_F(ProfileMenuTest, aVanishedProfileIsNotOffered) {
    const QString kim = makeProfile(u"elsewhere/Kim"_s, {});
    openFolder(kim);
    QDir(kim).removeRecursively();
    const QString none = u"No profile found: choose one with Open folder"_s;
    const std::vector<Entry> expected = {{none, none, false}};
    EXPECT_EQ(dropDown(), expected);
}

TEST_F(ProfileMenuTest, recentProfilesSurviveARestartFiveOfThem) {
    QStringList opened;
    for (const QString& name : {u"P1"_s, u"P2"_s, u"P3"_s, u"P4"_s, u"P5"_s, u"P6"_s}) {
        opened.prepend(makeProfile(u"profiles/"_s + name, {}));
        openFolder(opened.front());
    }
    window.reset();

    ProfileState nextProfile;
    UserDirPaths nextDirs;
    ASSERT_TRUE(nextDirs.loadUserDirPaths());
    MainWindow next(nextProfile, *registry, nextDirs, dialogs);
    findProfilesInTestHome(next);
    next.show();
    std::vector<Entry> expected = {section(u"Recently opened"_s)};
    for (const QString& path : opened.first(5))
        expected.push_back(profile(QFileInfo(path).fileName() + u" \u2014 "_s +
                                       displayPath(cwd.file(u"profiles"_s), kFolderLabelThreshold),
                                   path));
    EXPECT_EQ(dropDown({}, &next), expected);
}

TEST_F(ProfileMenuTest, chooserStartsInTheGameFolderUntilAProfileIsRemembered) {
    const QString rick = gameProfile(u"Rick"_s);
    press(Qt::Key_O, Qt::ControlModifier); // cancelled
    EXPECT_EQ(dialogs.last().startFolder, game());
    openFolder(rick);
    press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.last().startFolder, rick);
}

} // namespace
