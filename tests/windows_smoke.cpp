// Opens a profile folder in the real window on the platform's own window system and checks what the slot list
// shows. The folder chooser is answered with the folder this program made; everything else is the program's.
#include "formats/slotpresetfile.h"
#include "slots/profilestate.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/fakedialogs.h"
#include "support/presets.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QDir(work.path()).mkpath(u"Profile/Presets"_s);
    saveBytes(work.filePath(u"Profile/Presets/00.bin"_s), presetBytes("M3GTR", "first", 1));
    saveBytes(work.filePath(u"Profile/Presets/02.BIN"_s), presetBytes("SUPRA", "second", 2));
    // The name a user gave the first preset, in the names file as Windows writes it (CR LF).
    saveBytes(work.filePath(u"Slotmark_userPresets.txt"_s),
              "{\r\n    \"" + slotfile::fingerprint(presetBytes("M3GTR", "first", 1)).toLatin1() + "\": \"Mine\"\r\n}");

    // The chooser answers in the Windows form, as its native dialog does.
    FakeDialogs dialogs;
    dialogs.printErrors = true;
    dialogs.answers.push_back(QDir::toNativeSeparators(work.filePath(u"Profile"_s)));
    ProfileState profile;
    PresetRegistry registry;
    UserDirPaths dirs;
    MainWindow window(profile, registry, dirs, dialogs);
    window.show();
    window.openFilesFolder();

    auto* list = window.findChild<QListView*>(u"presetListbox"_s);
    QStringList lines;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        lines.append(list->model()->index(row, 0).data().toString());
    const QStringList expected{u"00 - M3GTR (Mine)"_s, u"01 - (empty)"_s, u"02 - SUPRA"_s};
    std::printf("window title: %s\nfolder label: %s\n", qPrintable(window.windowTitle()),
                qPrintable(window.findChild<QLabel*>(u"folderLabel"_s)->text()));
    for (const QString& line : lines)
        std::printf("line: %s\n", qPrintable(line));
    const QByteArray remembered = readFile(UserDirPaths::kFileName);
    std::printf("remembered folders file:\n%s\n", remembered.constData());
    const bool ok = lines == expected && remembered.contains("\r\n") && window.windowTitle() == u"Slotmark"_s;
    std::printf("%s\n", ok ? "windows_smoke: passed" : "windows_smoke: FAILED");
    return ok ? 0 : 1;
}
