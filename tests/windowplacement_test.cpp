// A window that keeps its size: the first start shows a slot with a long name whole, and the size, place and
// maximized state the player leaves the window in come back at the next start, written once the player has
// finished, never for the system's own placing and never at exit.
#include "support/windowfixture.h"
#include "ui/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

TEST(PlacementText, readsWhatItWritesAndNothingElse) {
    const Placement normal{QRect(-20, 35, 640, 480), false};
    const Placement maximized{QRect(10, 20, 700, 500), true};
    EXPECT_EQ(normal.text(), u"-20,35,640,480"_s);
    EXPECT_EQ(maximized.text(), u"10,20,700,500,maximized"_s);
    for (const Placement& p : {normal, maximized}) {
        const auto read = Placement::fromText(p.text());
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->normal, p.normal);
        EXPECT_EQ(read->maximized, p.maximized);
    }
    for (const QString& text :
         {u""_s, u"1,2,3"_s, u"1,2,3,x"_s, u"1,2,0,5"_s, u"1,2,3,4,minimized"_s, u"1,2,3,4,maximized,5"_s})
        EXPECT_FALSE(Placement::fromText(text).has_value()) << text;
}

class WindowPlacementTest : public WindowTest {
  protected:
    QTimer* quiet(MainWindow& w) const { return w.findChild<QTimer*>(u"placementTimer"_s); }
    // Until the window's placing is written, or was let be.
    void settle(MainWindow& w) const {
        waitUntil([&] { return !quiet(w)->isActive(); });
        ASSERT_FALSE(quiet(w)->isActive());
    }
    QString remembered() const {
        UserDirPaths onDisk;
        EXPECT_TRUE(onDisk.loadUserDirPaths());
        return onDisk.value(UserDirPaths::kWindowGeometry);
    }
    // The next start: a new window over the same files.
    std::unique_ptr<MainWindow> restart(ProfileState& state, UserDirPaths& nextDirs) {
        window.reset();
        EXPECT_TRUE(nextDirs.loadUserDirPaths());
        auto next = std::make_unique<MainWindow>(state, *registry, nextDirs, dialogs);
        next->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(next.get()));
        return next;
    }
};

TEST_F(WindowPlacementTest, firstStartShowsASlotWithALongNameWhole) {
    const QSize first = window->size();
    EXPECT_GT(first.width(), window->minimumWidth()) << "the first start opens at the smallest size";
    EXPECT_GE(first.height(), window->minimumHeight());
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(first.width(), screen.width());
    EXPECT_LE(first.height(), screen.height());
    openFolder(makeProfile(u"profile"_s, {{u"00.bin"_s, presetBytes("GTI", "n", 1)}}));
    QCoreApplication::processEvents();
    EXPECT_GE(list()->viewport()->width(), list()->fontMetrics().horizontalAdvance(MainWindow::typicalLongSlotLine()));
}

TEST_F(WindowPlacementTest, sizePlaceAndMaximizedStateComeBackAfterARestart) {
    settle(*window);
    const QRect placed(60, 40, window->minimumWidth() + 57, window->minimumHeight() + 43);
    window->resize(placed.size());
    window->move(placed.topLeft());
    waitUntil([&] { return !remembered().isEmpty(); });
    ASSERT_EQ(remembered(), (Placement{window->geometry(), false}.text()));
    EXPECT_EQ(window->size(), placed.size());
    const QRect before = window->geometry();

    ProfileState state;
    UserDirPaths nextDirs;
    std::unique_ptr<MainWindow> next = restart(state, nextDirs);
    EXPECT_EQ(next->geometry(), before);
    EXPECT_FALSE(next->isMaximized());

    // Maximized: it comes back maximized, and its size before that is kept for when it is restored.
    settle(*next);
    next->showMaximized();
    waitUntil([&] { return remembered().endsWith(u",maximized"_s); });
    ASSERT_TRUE(remembered().endsWith(u",maximized"_s)) << remembered();
    window = std::move(next);
    ProfileState third;
    UserDirPaths thirdDirs;
    next = restart(third, thirdDirs);
    EXPECT_TRUE(next->isMaximized());
    EXPECT_EQ(next->normalGeometry(), before);
}

TEST_F(WindowPlacementTest, aPlaceOnNoScreenTodayIsNotUsed) {
    settle(*window);
    window->resize(window->minimumWidth() + 30, window->minimumHeight() + 20);
    waitUntil([&] { return !remembered().isEmpty(); });
    const QSize size = window->size();
    // The screen it stood on is gone.
    UserDirPaths edited;
    ASSERT_TRUE(edited.loadUserDirPaths());
    ASSERT_TRUE(
        edited.setAndSave(UserDirPaths::kWindowGeometry, (Placement{QRect(QPoint(-5000, -4000), size), false}.text())));
    ProfileState state;
    UserDirPaths nextDirs;
    std::unique_ptr<MainWindow> next = restart(state, nextDirs);
    EXPECT_EQ(next->size(), size);
    EXPECT_TRUE(next->screen()->availableGeometry().intersects(next->geometry())) << "off the screen";
    EXPECT_GT(next->x(), -5000);
}

// Showing the window writes nothing; a resize the window is closed within is not written either.
TEST_F(WindowPlacementTest, nothingIsWrittenForTheSystemsPlacingNorAtExit) {
    const QByteArray dirsFile = "{\n    \"openProfileDir\": \"\"\n}";
    writeFile(UserDirPaths::kFileName, dirsFile);
    ProfileState state;
    UserDirPaths nextDirs;
    std::unique_ptr<MainWindow> next = restart(state, nextDirs);
    settle(*next);
    EXPECT_EQ(readFile(UserDirPaths::kFileName), dirsFile);
    next->resize(next->width() + 40, next->height() + 30);
    QCoreApplication::processEvents();
    ASSERT_TRUE(quiet(*next)->isActive());
    next.reset();
    EXPECT_EQ(readFile(UserDirPaths::kFileName), dirsFile);
}

} // namespace
