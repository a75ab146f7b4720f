#pragma once

#include "formats/slotpresetfile.h"
#include "slots/listing/profilestate.h"
#include "slots/profiles/profilefinder.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/fakedialogs.h"
#include "support/fixtures.h"
#include "ui/mainwindow.h"
#include "ui/messagebar.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Handles events until `condition` holds or `milliseconds` have passed (QtTest's QTRY_ macros report to QtTest, not
// to GoogleTest: a test waits with this, then checks with EXPECT_ or ASSERT_).
inline void waitUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    [[maybe_unused]] const bool held = QTest::qWaitFor(condition, milliseconds);
}

// Types any text, one key press and release per character (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        const auto key = c.unicode() < 0x80 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

// The real window with scripted dialogs, in its own working directory. One stock preset is known to the
// registry: stockPreset(), named "BL15".
class WindowTest : public ::testing::Test {
  protected:
    WindowTest() = default;
    // The working directory (and every profile made by makeProfile) lies inside `workParent`.
    explicit WindowTest(const QString& workParent) : cwd(workParent) {}

    static QByteArray stockPreset() { return presetBytes("M3GTRCAREERSTART", "field", 99); }

    void SetUp() override {
        registry = std::make_unique<PresetRegistry>(
            PresetRegistry::kFileName,
            QHash<QString, QString>{{slotfile::fingerprint(stockPreset()), QStringLiteral("BL15")}});
        window = std::make_unique<MainWindow>(profile, *registry, dirs, dialogs);
        findProfilesInTestHome(*window);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { EXPECT_EQ(dialogs.unfocusedModals, 0) << "a modal window never took the focus"; }

    // The profile finder of the window's Open folder menu and empty list looks below "home" in the working
    // directory (with its Documents folder "home/Documents"), never in the user's home.
    void findProfilesInTestHome(MainWindow& w) const {
        w.findProfilesIn({cwd.file(QStringLiteral("home")), cwd.file(QStringLiteral("home/Documents"))});
    }

    // A profile folder below the working directory holding "Presets" with the given slot files.
    QString makeProfile(const QString& name, const QMap<QString, QByteArray>& files, bool withPresets = true) {
        const QString folder = cwd.file(name);
        QDir().mkpath(withPresets ? folder + QStringLiteral("/Presets") : folder);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(folder + QStringLiteral("/Presets/") + it.key(), it.value());
        return folder;
    }
    QString slotPath(const QString& folder, const QString& file) const {
        return folder + QStringLiteral("/Presets/") + file;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr) {
        QTest::keyClick(target ? target : window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    void openFolder(const QString& folder) {
        dialogs.answers.push_back(folder);
        press(Qt::Key_O, Qt::ControlModifier);
    }
    void select(int row) {
        QListView* l = list();
        const QModelIndex index = l->model()->index(row, 0);
        l->scrollTo(index);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(index).center());
    }
    // Drops files on line `row` of the slot list (-1: below the last line), as a file manager's drag would.
    void drop(const QList<QUrl>& urls, int row) {
        QListView* l = list();
        if (row < 0) {
            // Room below the last line: the window grows until the list shows it all.
            l->scrollToTop();
            const int needed = l->visualRect(l->model()->index(lineCount() - 1, 0)).bottom() + 20;
            if (needed > l->viewport()->height()) {
                window->resize(window->width(), window->height() + needed - l->viewport()->height());
                QCoreApplication::processEvents();
            }
        }
        const QPoint at = row >= 0 ? l->visualRect(l->model()->index(row, 0)).center()
                                   : QPoint(5, l->visualRect(l->model()->index(lineCount() - 1, 0)).bottom() + 10);
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(l->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(l->viewport(), &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        // The drop is imported once the platform's drop call has returned, when the event loop runs.
        QCoreApplication::processEvents();
    }
    // Replaces the name entry's text the way a user would: select all, delete, type.
    void typeName(const QString& text) {
        entry()->setFocus();
        entry()->selectAll();
        press(Qt::Key_Delete, Qt::NoModifier, entry());
        typeText(entry(), text);
    }

    template <class T> T* child(const char* name) const {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListView* list() const { return child<QListView>("presetListbox"); }
    int lineCount() const { return list()->model()->rowCount(); }
    QLineEdit* entry() const { return child<QLineEdit>("nameEntry"); }
    QString status() const { return child<QLabel>("statusLabel")->text(); }
    // The window said `message`: on the status line, or in the message bar when it is too long for the line.
    bool told(const QString& message) const {
        return status() == message || child<MessageBar>("messageBar")->texts().contains(message);
    }
    QStringList lines() const {
        QStringList texts;
        for (int i = 0; i < lineCount(); ++i)
            texts.append(list()->model()->index(i, 0).data().toString());
        return texts;
    }
    int selectedRow() const {
        const auto rows = list()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    bool editorEnabled() const { return entry()->isEnabled(); }

    TemporaryWorkingDir cwd;
    FakeDialogs dialogs;
    ProfileState profile;
    std::unique_ptr<PresetRegistry> registry;
    UserDirPaths dirs;
    std::unique_ptr<MainWindow> window;
};
