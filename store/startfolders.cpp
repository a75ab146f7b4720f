/*
 * Turns the folders kept by UserDirPaths into places for the choosers to open and into messages
 * for the user. startFolder walks up from a remembered folder that no longer exists to the nearest
 * parent that does. remember and unusableAtStart pass each failure through a TellOnce under its
 * own topic, "write" or "read", so each is told only the first time this run.
 */
#include "store/startfolders.h"

#include "base/winpath.h"
#include "store/userdirpaths.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QString StartFolders::startFolder(const QString& key) const {
    QString folder = m_dirs.value(key);
    // Example: "/a/b/c" is gone and "/a/b" exists, so the loop gives "/a/b"; an empty folder skips
    // the loop and gives "".
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = winpath::directoryPart(folder);
        // A parent equal to the folder means nothing higher is left to try, so nothing of the
        // remembered folder exists.
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

QString StartFolders::remember(const QString& key, const QString& value) {
    const Status saved = m_dirs.setAndSave(key, value);
    // A hand edit of the file found on the way (a key given twice, the file kept aside) is told with it.
    QString notice = m_dirs.takeNotice();
    // On success, or once a write failure has been told, only the hand-edit notice is given, and
    // it may be empty.
    if (saved || !m_told.shouldTell(u"write"_s))
        return notice;
    const QString problem =
        saved.error() + u"\n\n"_s + tr("The last used folders are not remembered; everything else works as usual.");
    // When both are present, the notice comes first and the failure follows after a blank line.
    return notice.isEmpty() ? problem : notice + u"\n\n"_s + problem;
}

QString StartFolders::unusableAtStart(const QString& reason) {
    if (!m_told.shouldTell(u"read"_s))
        return {};
    return reason + u"\n\n"_s +
           tr("Slotmark starts without the remembered folders. The file will be kept under another name the next "
              "time they are saved.");
}
