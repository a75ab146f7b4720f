// The real window on the platform's own window system (Windows, or Wine): a profile opened through the folder
// chooser's Windows answer, the lines and the names, the paths the user sees in Windows form, the name entry and
// the slot list actually drawing their text (a missing font draws nothing and passes every other check), and a
// profile whose path is longer than 260 characters opened and saved. Prints each check and ends with
// "windows_smoke: passed" or "windows_smoke: FAILED".
#include "formats/slotpresetfile.h"
#include "support/presets.h"
#include "support/smokewindow.h"
#include "translations/language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>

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

    {
        SmokeWindow w;
        // The chooser answers in the Windows form, as its native dialog does.
        w.dialogs.answers.push_back(QDir::toNativeSeparators(work.filePath(u"Profile"_s)));
        w.window.openFilesFolder();
        check(w.window.windowTitle() == u"Slotmark"_s, "window title", w.window.windowTitle());
        check(w.lines() == QStringList{u"00 - M3GTR (Mine)"_s, u"01 - (empty)"_s, u"02 - SUPRA"_s}, "slot lines",
              w.lines().join(u" | "_s));
        const QString label = w.child<QLabel>("folderLabel")->text();
        check(label.contains(u'\\') && !label.contains(u'/'), "folder label in Windows form", label);
        check(readFile(UserDirPaths::kFileName).contains("\r\n"), "remembered folders file with CR LF");

        w.select(0);
        auto* entry = w.child<QLineEdit>("nameEntry");
        check(entry->text() == u"Mine"_s, "name entry", entry->text());
        check(drawsItsText(entry, [entry] { entry->setText(QString()); }), "the name entry draws its text");
        auto* list = w.child<QListView>("presetListbox");
        check(drawsItsText(list->viewport(), [list] { list->setRowHidden(0, true); }), "the slot list draws its lines");
        list->setRowHidden(0, false);

        // Below the shortening threshold, too, a path the user sees is in Windows form.
        w.select(2);
        w.dialogs.answers.push_back(work.filePath(u"copy.bin"_s));
        w.window.saveSlotAs();
        check(w.status().startsWith(u"Slot 2 saved to "_s) && w.status().contains(u'\\') && !w.status().contains(u'/'),
              "status line in Windows form", w.status());
    }

    // A profile deeper than the 260 characters of old Windows paths.
    QString deep = work.path();
    while (deep.size() < 300)
        deep += u"/a folder with a long name for the profile"_s;
    const bool made =
        QDir().mkpath(deep + u"/Presets"_s) && saveBytes(deep + u"/Presets/00.bin"_s, presetBytes("LONG", "deep", 3));
    check(made, "a profile path of more than 260 characters can be made", QString::number(deep.size()));
    if (made) {
        SmokeWindow w;
        w.dialogs.answers.push_back(QDir::toNativeSeparators(deep));
        w.window.openFilesFolder();
        check(w.lines() == QStringList{u"00 - LONG"_s}, "it opens", w.lines().join(u" | "_s));
        w.select(0);
        w.typeName(u"deeper"_s);
        w.window.saveSlot();
        check(w.status() == u"Slot 0 saved"_s, "and a slot in it saves", w.status());
        check(slotfile::readName(readFile(deep + u"/Presets/00.bin"_s)) == u"deeper"_s, "with its new name field");
        check(w.dialogs.errors().isEmpty(), "without an error", w.dialogs.errors().join(u" | "_s));
    }

    // The translations travel inside the program, Qt's own included.
    check(QFile::exists(u":/i18n/slotmark_de.qm"_s) && QFile::exists(u":/i18n/qtbase_de.qm"_s),
          "the translations are in the program");
    check(installTranslations(app, QLocale(u"de_DE"_s)) == u"de"_s &&
              QCoreApplication::translate("MainWindow", "Save slot") == u"Slot speichern"_s,
          "German is chosen for a German system");

    return smokeResult("windows_smoke");
}
