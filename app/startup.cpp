#include "app/startup.h"

#include "app/appstate.h"
#include "app/datafolder.h"
#include "slots/profiles/profilefinder.h"
#include "slots/session/outcomes.h"
#include "store/jsonleftovers.h"
#include "translations/language.h"
#include "ui/mainwindow.h"
#include "ui/qtdialogs.h"
#include "ui/tooltips.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

using namespace Qt::StringLiterals;

std::optional<QString> missingDisplayMessage() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool none = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (none)
        return u"slotmark: no display found (DISPLAY and WAYLAND_DISPLAY are not set); start it from a desktop "
               u"session, or under a virtual X server: xvfb-run -a build/release/app/slotmark"_s;
#endif
    return std::nullopt;
}

int runSlotmark(int& argc, char** argv) {
    if (const auto message = missingDisplayMessage()) {
        std::fprintf(stderr, "%s\n", qPrintable(*message));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Slotmark"_s);
    QApplication::setApplicationVersion(QStringLiteral(SLOTMARK_VERSION));
    // Lets Wayland desktops match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(u"io.github.slotmark.Slotmark"_s);
    QApplication::setStyle(new TooltipDelayStyle);
    installTranslations(app);

    const DataFolder data = chooseDataFolder(QDir::currentPath(), QCoreApplication::applicationDirPath());
    // What a killed write left beside the two files (older than a minute, never anything else) goes first.
    const LeftoverSweep swept = removeJsonFileLeftovers(data.path);
    AppState state(data.path);
    // The only file read at start-up; a broken one is reported once the window is up.
    const Status dirsLoaded = state.dirs.loadUserDirPaths();
    QtDialogs dialogs;
    MainWindow window(state.profile, state.registry, state.dirs, dialogs);
    // Until a profile is open, the window shows the profiles found and the ones opened last.
    window.findProfilesIn(ProfilePlaces::system());
    window.show();
    if (data.fallback)
        window.tellWhereFilesAreKept(QDir::currentPath(), data.path, data.firstUse);
    if (!dirsLoaded)
        window.reportUnusableDirPathsFile(dirsLoaded.error());
    if (!swept.problems.isEmpty())
        window.showBarMessage({bartopic::kDataLeftovers, swept.problems.join(u'\n')});
    return QApplication::exec();
}
