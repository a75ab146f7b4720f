// The portable Linux build's Qt at work: scripts/portable-test copies this program into the unpacked bundle's bin/
// (beside the program, finding lib/ and plugins/ as it does) and runs it with the system's Qt hidden, on X11 and on
// Wayland (QT_QPA_PLATFORM says which). It checks that the Qt libraries and plugins in the process are the
// bundle's, that every bundled plugin loads, that the real window shows on that window system, opens a profile
// and saves a name with its text drawn, that SVG icons draw and that the translations are inside. Prints each
// check and ends with "portable_smoke: passed" or "portable_smoke: FAILED".
#include "formats/slotpresetfile.h"
#include "support/presets.h"
#include "support/smokewindow.h"
#include "translations/language.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPluginLoader>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// The files mapped into this process that are shared libraries (/proc/self/maps).
QStringList mappedLibraries() {
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if (path.contains(u".so"_s))
            found.insert(path);
    }
    QStringList list(found.begin(), found.end());
    list.sort();
    return list;
}

bool isQt(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(u"libQt6"_s) || path.contains(u"/plugins/"_s) || path.contains(u"/qt6/"_s);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString bundle = QDir(QCoreApplication::applicationDirPath() + u"/.."_s).canonicalPath();
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    check(!platform.isEmpty() && QGuiApplication::platformName() == platform, "on the window system asked for",
          QGuiApplication::platformName());
    check(QLibraryInfo::path(QLibraryInfo::PluginsPath) == bundle + u"/plugins"_s, "Qt's plugin folder is the bundle's",
          QLibraryInfo::path(QLibraryInfo::PluginsPath));

    // Every plugin the bundle brings loads with the bundled Qt (its libraries found, its Qt version accepted).
    int plugins = 0;
    for (QDirIterator it(bundle + u"/plugins"_s, {u"*.so"_s}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        QPluginLoader loader(it.next());
        ++plugins;
        check(loader.load(), qPrintable(u"plugin "_s + loader.fileName().mid(bundle.size() + 1)), loader.errorString());
    }
    check(plugins > 0, "the bundle has plugins", QString::number(plugins));

    QTemporaryDir work;
    QDir::setCurrent(work.path());
    QDir(work.path()).mkpath(u"Profile/Presets"_s);
    const QByteArray first = presetBytes("M3GTR", "first", 1);
    saveBytes(work.filePath(u"Profile/Presets/00.bin"_s), first);
    saveBytes(work.filePath(u"Profile/Presets/02.BIN"_s), presetBytes("SUPRA", "second", 2));
    saveBytes(work.filePath(PresetRegistry::kFileName),
              "{\n    \"" + slotfile::fingerprint(first).toLatin1() + "\": \"Mine\"\n}\n");

    {
        SmokeWindow w;
        QWindow* handle = w.window.windowHandle();
        const QDeadlineTimer deadline(20000);
        while (!(handle && handle->isExposed()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        check(handle && handle->isExposed(), "the window is shown on the window system");

        w.dialogs.answers.push_back(work.filePath(u"Profile"_s));
        w.window.openFilesFolder();
        check(w.lines() == QStringList{u"00 - M3GTR (Mine)"_s, u"01 - (empty)"_s, u"02 - SUPRA"_s}, "a profile opens",
              w.lines().join(u" | "_s));

        w.select(0);
        auto* entry = w.child<QLineEdit>("nameEntry");
        check(entry->text() == u"Mine"_s, "the slot's name is in the name entry", entry->text());
        check(drawsItsText(entry, [entry] { entry->setText(QString()); }), "the name entry draws its text");
        w.typeName(u"Deck"_s);
        w.window.saveSlot();
        check(w.status() == u"Slot 0 saved"_s, "a name is saved", w.status());
        check(slotfile::readName(readFile(work.filePath(u"Profile/Presets/00.bin"_s))) == u"Deck"_s,
              "into the slot file's name field");
        const QJsonObject names = QJsonDocument::fromJson(readFile(work.filePath(PresetRegistry::kFileName))).object();
        check(names.value(slotfile::fingerprint(first)).toString() == u"Deck"_s, "and into the names file",
              QString::fromUtf8(readFile(work.filePath(PresetRegistry::kFileName))));
        check(w.dialogs.errors().isEmpty(), "without an error", w.dialogs.errors().join(u" | "_s));
    }

    // Icon themes drawn in SVG (the file dialogs' icons on KDE and the Steam Deck) draw.
    saveBytes(work.filePath(u"icon.svg"_s), "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                                            "<rect width='16' height='16' fill='red'/></svg>");
    check(QImageReader::supportedImageFormats().contains("svg"), "SVG images are read");
    const QImage icon = QIcon(work.filePath(u"icon.svg"_s)).pixmap(32, 32).toImage();
    check(!icon.isNull() && icon.pixelColor(16, 16) == QColor(Qt::red), "an SVG icon draws");

    // The translations travel inside the program, Qt's own included.
    check(QFile::exists(u":/i18n/slotmark_de.qm"_s) && QFile::exists(u":/i18n/qtbase_de.qm"_s),
          "the translations are in the program");
    check(installTranslations(app, QLocale(u"de_DE"_s)) == u"de"_s &&
              QCoreApplication::translate("MainWindow", "Save slot") == u"Slot speichern"_s,
          "German is chosen for a German system");

    // Every Qt library and plugin in the process came from the bundle, the window system's plugin among them.
    const QStringList mapped = mappedLibraries();
    QStringList foreign;
    for (const QString& path : mapped)
        if (isQt(path) && !path.startsWith(bundle + u'/'))
            foreign.append(path);
    check(foreign.isEmpty(), "every Qt library in the process is the bundle's", foreign.join(u", "_s));
    const QString platformPlugin = bundle + (platform == u"xcb"_s ? u"/plugins/platforms/libqxcb.so"_s
                                                                  : u"/plugins/platforms/libqwayland-generic.so"_s);
    check(mapped.contains(platformPlugin), "the window system's plugin is the bundle's", mapped.join(u", "_s));

    return smokeResult("portable_smoke");
}
