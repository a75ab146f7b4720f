// Opens a profile folder in the real window on the platform's own window system and checks what the slot list
// shows. The folder chooser is answered with the folder this program made; everything else is the program's.
#include "formats/slotpresetfile.h"
#include "slots/profilestate.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "support/fixtures.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

class AnswerFolder final : public Dialogs {
  public:
    explicit AnswerFolder(QString folder) : m_folder(std::move(folder)) {}
    QString chooseDirectory(QWidget*, const QString&) override { return m_folder; }
    QString openFile(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    void error(QWidget*, const QString&, const QString& text) override {
        std::printf("error box: %s\n", qPrintable(text));
    }
    void information(QWidget*, const QString&, const QString&) override {}
    void runModal(QDialog&) override {}

  private:
    QString m_folder;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QDir(work.path()).mkpath(u"Profile/Presets"_s);
    writeFile(work.filePath(u"Profile/Presets/00.bin"_s), presetBytes("M3GTR", "first", 1));
    writeFile(work.filePath(u"Profile/Presets/02.BIN"_s), presetBytes("SUPRA", "second", 2));
    // The name a user gave the first preset, in the names file as Windows writes it (CR LF).
    writeFile(work.filePath(u"Slotmark_userPresets.txt"_s),
              "{\r\n    \"" + slotfile::fingerprint(presetBytes("M3GTR", "first", 1)).toLatin1() + "\": \"Mine\"\r\n}");

    // The chooser answers in the Windows form, as its native dialog does.
    AnswerFolder dialogs(QDir::toNativeSeparators(work.filePath(u"Profile"_s)));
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
