#include "base/pathshortening.h"
#include "support/windowfixture.h"
#include "ui/messagebar.h"
#include "ui/statusline.h"
#include "ui/tooltips.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QHelpEvent>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

using MainWindowStart = WindowTest;

TEST_F(MainWindowStart, hasTitleSizeAndIcons) {
    EXPECT_EQ(window->windowTitle(), u"Slotmark"_s);
    EXPECT_EQ(window->minimumSize(), QSize(425, 300));
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(16, 16)));
    for (const char* name : {"openFilesFolderBtn", "reloadFilesFolderBtn", "toolsMenuBtn"}) {
        const QIcon icon = child<QToolButton>(name)->icon();
        EXPECT_EQ(icon.pixmap(QSize(24, 24), 1.0).size(), QSize(24, 24)) << name;
        EXPECT_EQ(icon.pixmap(QSize(24, 24), 2.0).size(), QSize(48, 48)) << name; // crisp on high-DPI screens
    }
    for (const char* name : {"nameSaveBtn", "nameSaveAsBtn", "nameImportPresetBtn", "nameRestoreBackupBtn"}) {
        EXPECT_FALSE(child<QPushButton>(name)->icon().isNull()) << name;
        EXPECT_TRUE(child<QPushButton>(name)->property("TabButton").toBool()) << name;
    }
}

TEST_F(MainWindowStart, controlsHaveTheirTextsTooltipsAndInitialStates) {
    struct Control {
        const char* name;
        QString text;
        QString tooltip;
        bool enabled;
    };
    const Control controls[] = {
        {"openFilesFolderBtn", u"Open folder"_s, u"Open profile folder (Ctrl+O)"_s, true},
        {"reloadFilesFolderBtn", u"Reload folder"_s, u"Reload folder (Ctrl+R)"_s, false},
        {"toolsMenuBtn", u"Tools..."_s, u"Tools (Alt+T)"_s, true},
        {"nameSaveBtn", u"Save slot"_s, u"Save preset (Ctrl+S)"_s, false},
        {"nameSaveAsBtn", u"Save slot as..."_s, u"Save slot as... (Ctrl+Shift+S)"_s, false},
        {"nameImportPresetBtn", u"Import slot"_s, u"Import preset (Ctrl+I)"_s, false},
        {"nameRestoreBackupBtn", u"Restore backup..."_s, u"Restore a backup of this slot (Ctrl+B)"_s, false},
    };
    for (const Control& c : controls) {
        auto* button = child<QAbstractButton>(c.name);
        // The texts as specified, once the mnemonic's "&" is taken away.
        EXPECT_EQ(QString(button->text()).remove(u'&'), c.text) << c.name;
        EXPECT_EQ(button->toolTip(), c.tooltip) << c.name;
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.name;
    }
    // Icon-only buttons are announced by their undrawn text.
    for (const char* name : {"openFilesFolderBtn", "reloadFilesFolderBtn", "toolsMenuBtn"}) {
        auto* button = child<QToolButton>(name);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text());
    }
    EXPECT_EQ(child<QLabel>("nameLbl")->text(), u"Enter XNAME for the preset"_s);
    EXPECT_FALSE(child<QLabel>("nameLbl")->isEnabled());
    EXPECT_FALSE(entry()->isEnabled());
    EXPECT_FALSE(list()->isEnabled());
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_NE(window->findChild<QScrollBar*>(u"presetLbScroll"_s), nullptr);
    EXPECT_NE(window->findChild<QScrollBar*>(u"presetLbHScroll"_s), nullptr);
    EXPECT_NE(window->findChild<QFrame*>(u"footSeparator"_s), nullptr);
    EXPECT_EQ(child<QLabel>("folderLabel")->text(), QString());
    EXPECT_EQ(status(), u"Ready"_s);
}

TEST_F(MainWindowStart, toolsMenuHasItsToolsThenASeparatorAndAbout) {
    QMenu* menu = child<QToolButton>("toolsMenuBtn")->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isTearOffEnabled());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    const auto shown = [&actions](int i) { return QString(actions[i]->text()).remove(u'&'); };
    EXPECT_EQ(shown(0), u"Change XNAME in serialized preset file...\tCtrl-Shift-C"_s);
    EXPECT_EQ(shown(1), u"Merge names from file..."_s);
    EXPECT_EQ(shown(2), u"Export names..."_s);
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_EQ(shown(4), u"About...\tF1"_s);
    for (int i : {0, 1, 2, 4})
        EXPECT_FALSE(actions[i]->icon().isNull()) << i;
}

TEST_F(MainWindowStart, onlyOpenToolsXnameAndAboutShortcutsAct) {
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    press(Qt::Key_I, Qt::ControlModifier);
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.asked.empty());

    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.kinds(), QStringList{u"directory"_s});
    EXPECT_EQ(dialogs.last().title, u"Choose profile folder"_s);

    press(Qt::Key_F1);
    EXPECT_EQ(dialogs.last().kind, u"information"_s);
    EXPECT_EQ(dialogs.last().title, u"About Slotmark"_s);
    // Five lines about the program, then where its two files are kept: here the working directory.
    const QStringList about = dialogs.last().text.split(u'\n');
    ASSERT_EQ(about.size(), 8);
    EXPECT_EQ(about[0], u"Slotmark v1.0 "_s);
    EXPECT_TRUE(about[3].isEmpty());
    EXPECT_TRUE(about[5].isEmpty());
    EXPECT_EQ(about[6], u"Your preset names and the last folders used are kept in:"_s);
    EXPECT_EQ(about[7], QDir::toNativeSeparators(QDir::currentPath()));

    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogs.last().kind, u"open"_s);
    EXPECT_EQ(dialogs.last().title, u"Open your serialized preset"_s);
    EXPECT_EQ(dialogs.last().filter, u"NFSMW Binary preset (*.bin *.BIN)"_s);
    EXPECT_EQ(dialogs.asked.size(), 3u);
}

TEST_F(MainWindowStart, altTDropsTheMenuAtTheButtonsBottomLeft) {
    // Room on the test's screen for the whole menu at the button, so that it is not moved to fit.
    window->resize(window->minimumSize());
    window->move(0, 0);
    auto* tools = child<QToolButton>("toolsMenuBtn");
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
        press(Qt::Key_T, modifiers);
        QMenu* menu = tools->menu();
        ASSERT_TRUE(menu->isVisible());
        EXPECT_EQ(menu->pos(), tools->mapToGlobal(QPoint(0, tools->height())));
        menu->close();
    }
}

TEST_F(MainWindowStart, eachStatusMessageHasItsOwnTimer) {
    window->showStatus(u"first"_s);
    window->showStatus(u"second"_s);
    EXPECT_EQ(status(), u"second"_s);
    const QList<QTimer*> timers = window->findChildren<QTimer*>(u"statusTimer"_s);
    ASSERT_EQ(timers.size(), 2);
    for (QTimer* timer : timers) {
        EXPECT_TRUE(timer->isActive());
        EXPECT_TRUE(timer->isSingleShot());
        EXPECT_EQ(timer->interval(), 5000);
    }
    // The first message's timer is not cancelled: it brings "Ready" back over the second message.
    QTimerEvent expiry(timers[0]->timerId());
    QCoreApplication::sendEvent(timers[0], &expiry);
    EXPECT_EQ(status(), u"Ready"_s);
    EXPECT_TRUE(timers[1]->isActive());
}

TEST_F(MainWindowStart, longStatusMessageNeverWidensTheWindow) {
    const int width = window->width();
    const int minimum = window->minimumSizeHint().width();
    window->showStatus(QString(400, u'x'));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(window->minimumSizeHint().width(), minimum);
}

QWidget* shownTooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

// A status text longer than the status line is read whole in the message bar, as information that hides by itself
// once there was time to read it; the status line keeps what it showed. A short one goes to the status line.
TEST_F(MainWindowStart, longStatusMessageIsReadWholeInTheBarAndShortOnesOnTheStatusLine) {
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    // The player chose the "Presets" folder itself: what was opened instead is said with its path.
    const QString folder = makeProfile(u"drive_c/users/rick/Documents/NFS Most Wanted/Rick"_s,
                                       {{u"00.bin"_s, presetBytes("CAR", "n", 1)}});
    openFolder(folder + u"/Presets"_s);
    ASSERT_EQ(lines(), QStringList{u"00 - CAR"_s});
    const QString message = u"Opened "_s + displayPath(folder, kStatusPathThreshold) +
                            u", the profile folder that holds the chosen \"Presets\" folder"_s;
    EXPECT_EQ(status(), u"Ready"_s);
    auto* bar = child<MessageBar>("messageBar");
    EXPECT_EQ(bar->texts(), QStringList{message});
    QCoreApplication::processEvents();
    auto* text = bar->findChild<QLabel*>(u"messageText"_s);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isVisible());
    EXPECT_LE(text->heightForWidth(text->width()), text->height()) << "the message's lines are cut";
    EXPECT_EQ(window->width(), window->minimumWidth()) << "the message widened the window";

    window->showStatus(u"Slot 3 saved"_s);
    EXPECT_EQ(status(), u"Slot 3 saved"_s);
    EXPECT_EQ(bar->texts(), QStringList{message});
    auto* timer = bar->findChild<QTimer*>(u"messageTimer"_s);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), MessageBar::autoHideMilliseconds(message));
    QTimerEvent expiry(timer->timerId());
    QCoreApplication::sendEvent(timer, &expiry);
    EXPECT_TRUE(bar->texts().isEmpty());
}

// A text the status line showed whole before the window was made narrower ends in "…" instead of being cut off
// mid-word, and shows whole as the status line's tooltip; a short one is drawn as it is, without a tooltip.
TEST_F(MainWindowStart, statusTextNarrowedBelowItsWidthEndsInAnEllipsisAndShowsWholeAsItsTooltip) {
    window->resize(window->minimumSize());
    QCoreApplication::processEvents();
    auto* status = child<StatusLine>("statusLabel");
    const QString message = u"Slot 3 changed on disk; the name you typed is kept, and so is everything else"_s;
    status->setText(message);
    EXPECT_EQ(status->text(), message);
    const QString shown = status->shownText();
    ASSERT_TRUE(shown.endsWith(u'\u2026')) << shown.toStdString();
    EXPECT_TRUE(message.startsWith(shown.chopped(1)));
    EXPECT_LE(status->fontMetrics().horizontalAdvance(shown), status->contentsRect().width());
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), status->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(status, &help);
    QWidget* tip = shownTooltip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(static_cast<QLabel*>(tip)->text(), message);
    QToolTip::hideText();

    window->showStatus(u"Slot 3 saved"_s);
    EXPECT_EQ(status->shownText(), u"Slot 3 saved"_s);
}

// The status line repaints its whole area when its text changes: the accents of a capital reach above the text's
// rectangle, into the line's margin, and must not stay there under the next message (a German "Ö" left its dots
// above "der eingegebene Name"). Read from what the window shows, not from a fresh drawing of the widget.
TEST_F(MainWindowStart, statusLineRepaintsItsWholeAreaWhenItsTextChanges) {
    auto* status = child<StatusLine>("statusLabel");
    const auto shownMargin = [&] {
        QCoreApplication::processEvents();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QPoint at = status->mapTo(window.get(), QPoint());
        const qreal scale = shown.devicePixelRatio();
        // The rows above the text's rectangle, as far as the text reaches.
        const QRect margin(at.x() + status->contentsRect().left(), at.y(), status->width() / 2,
                           status->contentsRect().top());
        const QRgb background = shown.pixel(int((at.x() + status->width() - 2) * scale), int(at.y() * scale));
        int ink = 0;
        for (int y = margin.top(); y <= margin.bottom(); ++y)
            for (int x = margin.left(); x <= margin.right(); ++x)
                ink += shown.pixel(int(x * scale), int(y * scale)) != background;
        return ink;
    };
    ASSERT_GT(status->contentsRect().top(), 0) << "the line has a margin above its text";
    // Marks stacked on a capital reach well above the line's text.
    status->setText(u"O\u0308\u0308\u0308\u0308ffnen Sie es"_s);
    status->repaint(); // drawn whole, as when the window is uncovered
    EXPECT_GT(shownMargin(), 0) << "the test's text does not reach into the margin";
    status->setText(u"der eingegebene Name"_s);
    EXPECT_EQ(shownMargin(), 0) << "the accents of the last text stayed above the new one";
}

// The pointer rests on a disabled control, near its right edge: after a second its tooltip shows, just below the
// control and at its left edge (not at the pointer).
TEST_F(MainWindowStart, tooltipWaitsASecondAndShowsBelowItsControlDisabledOrNot) {
    QToolTip::hideText();
    auto* save = child<QPushButton>("nameSaveBtn");
    ASSERT_FALSE(save->isEnabled());
    const QPoint pointer(save->width() - 4, 4);
    // The second is the style's wake-up delay (and the tip goes as soon as the pointer leaves).
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 1000);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 0);
    QTest::mouseMove(save, pointer);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownTooltip(), nullptr) << "not at once";
    waitUntil([&] { return shownTooltip() != nullptr; }, 5000);
    ASSERT_TRUE(shownTooltip() != nullptr);
    EXPECT_EQ(QToolTip::text(), u"Save preset (Ctrl+S)"_s);
    const QRect tip = shownTooltip()->geometry();
    const QPoint below = save->mapToGlobal(QPoint(0, save->height()));
    EXPECT_GE(tip.top(), below.y()) << "the tooltip covers its control";
    EXPECT_LT(tip.left(), below.x() + save->width() / 2) << "the tooltip follows the pointer";
    QToolTip::hideText();
}

TEST_F(MainWindowStart, unusableDirectoriesFileIsReportedOnce) {
    window->reportUnusableDirPathsFile(u"The file X cannot be used: broken."_s);
    window->reportUnusableDirPathsFile(u"The file X cannot be used: broken."_s);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().at(0).startsWith(u"The file X cannot be used"_s));
    EXPECT_EQ(dialogs.last().title, u"Error"_s);
}

} // namespace
