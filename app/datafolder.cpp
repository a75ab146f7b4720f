/*
 * Picks where the two files live: the start folder when the program is not installed and a file
 * can be made there; otherwise the per-user data folder, made when missing, flagging the fallback
 * and a folder holding neither file.
 */
#include "app/datafolder.h"

#include "store/presetregistry.h"
#include "store/userdirpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

// Asks the file system itself: permission bits, access lists and read-only media all answer alike.
bool canWriteIn(const QString& folder) {
    // The XXXXXX becomes a unique name; the probe is removed again when it goes out of scope.
    QTemporaryFile probe(folder + u"/.slotmark-XXXXXX"_s);
    return probe.open();
}

} // namespace

QString userDataFolder() {
#ifdef Q_OS_WIN
    const QString base = qEnvironmentVariable("APPDATA");
    return QDir::cleanPath((base.isEmpty() ? QDir::homePath() : base) + u"/Slotmark"_s);
#else
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + u"/.local/share"_s;
    return QDir::cleanPath(base + u"/slotmark"_s);
#endif
}

DataFolder chooseDataFolder(const QString& startFolder, const QString& programFolder) {
    const bool installed = !programFolder.isEmpty() && QFileInfo::exists(programFolder + u'/' + kInstalledMarker);
    if (!installed && canWriteIn(startFolder))
        return {startFolder, false, false};
    const QString data = userDataFolder();
    QDir().mkpath(data);
    const bool firstUse = !QFileInfo::exists(data + u'/' + PresetRegistry::kFileName) &&
                          !QFileInfo::exists(data + u'/' + UserDirPaths::kFileName);
    // `fallback` stays false for an installed program, which never tries the start folder.
    return {data, !installed, firstUse};
}
