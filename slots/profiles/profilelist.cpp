/*
 * Keeps the list of profiles offered for opening. refresh runs the finder over the stored places,
 * then lists each remembered recent folder that still holds a "Presets" folder, then each found
 * profile not already listed, with folders compared by folderIdentity; it ends by emitting
 * changed. setPlaces stores the places and refreshes at once.
 */
#include "slots/profiles/profilelist.h"

#include "base/pathshortening.h"
#include "base/samefolder.h"
#include "base/winpath.h"
#include "slots/listing/slottable.h"
#include "store/userdirpaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

ProfileList::ProfileList(const UserDirPaths& dirs, QObject* parent) : QObject(parent), m_dirs(dirs) {}

void ProfileList::setPlaces(const ProfilePlaces& places) {
    m_places = places;
    refresh();
}

void ProfileList::refresh() {
    m_search = findProfiles(m_places);
    QHash<QString, QString> whereFound;
    for (const FoundProfile& profile : m_search.profiles)
        whereFound.insert(folderIdentity(profile.path), profile.where);

    m_profiles.clear();
    QSet<QString> listed;
    for (const QString& recent : m_dirs.recentProfileDirs()) {
        const QString path = QDir::cleanPath(recent);
        const QString identity = folderIdentity(path);
        // An entry whose identity appears again later in the recent list is skipped, so only the
        // first occurrence is listed.
        if (!QFileInfo(presetsFolder(path)).isDir() || listed.contains(identity))
            continue; // vanished (or no longer a profile)
        listed.insert(identity);
        const QString name = QFileInfo(path).fileName();
        // Where it was found, when the finder finds it; otherwise the folder that holds it.
        const QString where =
            whereFound.value(identity, displayPath(winpath::directoryPart(path), kFolderLabelThreshold));
        // A root folder has an empty fileName, so its whole native path becomes the name. The
        // remembered spelling `recent`, not the cleaned path, is kept as the path.
        m_profiles.push_back({name.isEmpty() ? nativePath(path) : name, where, recent, true});
    }
    for (const FoundProfile& profile : m_search.profiles)
        if (!listed.contains(folderIdentity(profile.path)))
            m_profiles.push_back({profile.name, profile.where, profile.path, false});
    emit changed();
}

QStringList ProfileList::placesLookedIn() const {
    QStringList shown;
    for (const QString& place : m_search.places)
        shown.append(shownPath(place));
    return shown;
}

QString ProfileList::shownPath(const QString& path) const {
#ifndef Q_OS_WIN
    const QString& home = m_places.home;
    // Same rule as the first-start status: a path under "/home/a" shows as "~/...", and an empty
    // home or "/" is left alone.
    if (!home.isEmpty() && home != u"/"_s && path.startsWith(home + u'/'))
        return u"~"_s + path.mid(home.size());
#endif
    return nativePath(path);
}
