#pragma once

// The real window with scripted dialogs, for the smoke programs that run the built program's window on a real
// window system without a test framework (windows_smoke under Wine, portable_smoke from the portable Linux
// build). Each check prints one line; the program ends with smokeResult().

#include "slots/listing/profilestate.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/fakedialogs.h"
#include "ui/mainwindow.h"

#include <QCoreApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <cstdio>
#include <functional>

inline bool g_smokeOk = true;

inline void check(bool passed, const char* what, const QString& seen = {}) {
    std::printf("%s: %s%s%s\n", passed ? "ok" : "FAILED", what, seen.isEmpty() ? "" : " -- ", qPrintable(seen));
    std::fflush(stdout);
    g_smokeOk = g_smokeOk && passed;
}

// Prints "<program>: passed" or "<program>: FAILED" and gives the exit code.
inline int smokeResult(const char* program) {
    std::printf("%s: %s\n", program, g_smokeOk ? "passed" : "FAILED");
    return g_smokeOk ? 0 : 1;
}

// The window over the names file and the remembered folders in the working directory, shown.
struct SmokeWindow {
    FakeDialogs dialogs;
    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    MainWindow window{profile, registry, dirs, dialogs};

    SmokeWindow() {
        dialogs.printErrors = true;
        window.show();
        QCoreApplication::processEvents();
    }
    template <class T> T* child(const char* name) { return window.findChild<T*>(QString::fromLatin1(name)); }
    QStringList lines() {
        auto* list = child<QListView>("presetListbox");
        QStringList texts;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.append(list->model()->index(row, 0).data().toString());
        return texts;
    }
    void select(int row) {
        auto* list = child<QListView>("presetListbox");
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }
    QString status() { return child<QLabel>("statusLabel")->text(); }
    // Types `text` into the name entry over what it holds, key by key, as the player does (text set by the
    // program is not the player's and is not what Save slot writes).
    void typeName(const QString& text) {
        auto* entry = child<QLineEdit>("nameEntry");
        entry->selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(entry, &erase);
        for (const QChar character : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(entry, &key);
        }
    }
};

// The widget as drawn, twice: with its text and without. The same picture means the text drew nothing (a missing
// font, a text engine that does not work).
inline bool drawsItsText(QWidget* widget, const std::function<void()>& removeText) {
    QCoreApplication::processEvents();
    const QImage with = widget->grab().toImage();
    removeText();
    QCoreApplication::processEvents();
    const QImage without = widget->grab().toImage();
    return !with.isNull() && with != without;
}
