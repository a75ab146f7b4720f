/*
 * Searches a fixed set of candidate folders for game profiles. findProfiles hands each root to one
 * Finder, which records the roots that exist as places, walks Wine-style prefixes user by user,
 * and keeps the entries of each "NFS Most Wanted" folder that pass isProfileFolder. Three visited
 * sets, keyed by folderIdentity, make a root, a game folder or a profile reached twice count once,
 * as first reached. So the order of calls in findProfiles decides both the output order and the
 * label a profile carries.
 */
#include "slots/profiles/profilefinder.h"

#include "base/folderlisting.h"
#include "base/samefolder.h"
#include "slots/listing/slottable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class FinderText {
    Q_DECLARE_TR_FUNCTIONS(ProfileFinder)
  public:
    static QString documents() { return tr("Documents"); }
    static QString wine() { return tr("Wine"); }
    static QString proton(const QString& appId) { return tr("Proton (Steam app %1)").arg(appId); }
    static QString lutris(const QString& name) { return tr("Lutris: %1").arg(name); }
    static QString bottles(const QString& name) { return tr("Bottles: %1").arg(name); }
};

const QString kGameFolder = u"NFS Most Wanted"_s;

// Names in the order a player reads them: letter case aside, then by case so the order is always the same.
bool byName(const QString& a, const QString& b) {
    // When the names are equal apart from case, the plain comparison decides, so "Banana" sorts
    // before "banana" because 'B' comes before 'b'. The order is therefore total and does not
    // depend on the listing.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

bool isFolder(const QString& path) {
    return QFileInfo(path).isDir();
}

// The names of the folders in `path` (links to folders included), sorted; none when it cannot be listed.
QStringList subfolders(const QString& path) {
    const auto entries = listFolder(path);
    QStringList names;
    if (!entries)
        return names;
    for (const FolderEntry& entry : *entries) {
        // Links and unknown kinds are checked through QFileInfo, which follows links. A link to a
        // folder counts; a link to a file or a broken link does not.
        if (entry.kind == EntryKind::Directory ||
            ((entry.kind == EntryKind::Symlink || entry.kind == EntryKind::Unknown) &&
             isFolder(path + u'/' + entry.name)))
            names.append(entry.name);
    }
    std::sort(names.begin(), names.end(), byName);
    return names;
}

class Finder {
  public:
    ProfileSearch search;

    // "<folder>/NFS Most Wanted/*" with a "Presets" folder.
    void gameFolderIn(const QString& folder, const QString& where) {
        const QString game = folder + u'/' + kGameFolder;
        // A missing or already visited game folder stops here, so it is neither added to
        // gameFolders a second time nor listed again.
        if (!isFolder(game) || !firstVisit(m_gameFolders, game))
            return;
        search.gameFolders.append(game);
        const auto entries = listFolder(game);
        if (!entries)
            return;
        std::vector<FoundProfile> found;
        for (const FolderEntry& entry : *entries) {
            // Only regular files and other special entries are skipped outright. Folders, links
            // and unknown kinds are left to isProfileFolder.
            if (entry.kind == EntryKind::Regular || entry.kind == EntryKind::Other)
                continue;
            const QString profile = game + u'/' + entry.name;
            if (isProfileFolder(profile) && firstVisit(m_profiles, profile))
                found.push_back({entry.name, profile, where});
        }
        // Sorting each game folder's profiles before appending them keeps the profiles of earlier
        // places first, with names ordered only within one folder.
        std::sort(found.begin(), found.end(),
                  [](const FoundProfile& a, const FoundProfile& b) { return byName(a.name, b.name); });
        search.profiles.insert(search.profiles.end(), found.begin(), found.end());
    }

    // A Wine prefix: each user's "Documents" and "My Documents" (Proton's prefixes have the one user steamuser).
    void prefix(const QString& prefix, const QString& where, bool steamUserOnly = false) {
        const QString users = prefix + u"/drive_c/users"_s;
        // A Proton prefix is looked in only for "steamuser", without listing its users folder.
        // Other prefixes list every user folder, in byName order.
        const QStringList names = steamUserOnly ? QStringList{u"steamuser"_s} : subfolders(users);
        for (const QString& user : names) {
            gameFolderIn(users + u'/' + user + u"/Documents"_s, where);
            gameFolderIn(users + u'/' + user + u"/My Documents"_s, where);
        }
    }

    // A place to look in: true when it exists and was not looked in already (through a link).
    bool place(const QString& path) {
        // False also for a folder already reached under another path, so the caller does not look
        // below it a second time.
        if (!isFolder(path) || !firstVisit(m_places, path))
            return false;
        search.places.append(path);
        return true;
    }

  private:
    static bool firstVisit(QSet<QString>& seen, const QString& folder) {
        // Two paths that folderIdentity maps to the same key count as one visit.
        const QString identity = folderIdentity(folder);
        if (seen.contains(identity))
            return false;
        seen.insert(identity);
        return true;
    }

    QSet<QString> m_places;
    QSet<QString> m_gameFolders;
    QSet<QString> m_profiles;
};

} // namespace

ProfilePlaces ProfilePlaces::system() {
    // QStandardPaths gives an empty string when it cannot determine the Documents folder;
    // findProfiles then skips it.
    return {QDir::homePath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)};
}

ProfileSearch findProfiles(const ProfilePlaces& places) {
    Finder finder;
#ifndef Q_OS_WIN
    if (!places.home.isEmpty()) {
        const QString home = places.home;
        // ~/.wine is looked in before the Steam, Lutris and Bottles folders, so a profile
        // reachable from several of them keeps the "Wine" label.
        if (const QString wine = home + u"/.wine"_s; finder.place(wine))
            finder.prefix(wine, FinderText::wine());

        for (const QString& steam : {home + u"/.local/share/Steam"_s, home + u"/.steam/steam"_s,
                                     home + u"/.var/app/com.valvesoftware.Steam/.local/share/Steam"_s}) {
            if (!finder.place(steam))
                continue;
            const QString compatdata = steam + u"/steamapps/compatdata"_s;
            QStringList apps = subfolders(compatdata);
            // By number: app 480 before app 1234.
            std::stable_sort(apps.begin(), apps.end(),
                             [](const QString& a, const QString& b) { return a.size() < b.size(); });
            for (const QString& app : apps)
                finder.prefix(compatdata + u'/' + app + u"/pfx"_s, FinderText::proton(app), true);
        }

        if (const QString games = home + u"/Games"_s; finder.place(games))
            for (const QString& name : subfolders(games))
                finder.prefix(games + u'/' + name, FinderText::lutris(name));

        for (const QString& bottles : {home + u"/.local/share/bottles/bottles"_s,
                                       home + u"/.var/app/com.usebottles.bottles/data/bottles/bottles"_s}) {
            if (finder.place(bottles))
                for (const QString& name : subfolders(bottles))
                    finder.prefix(bottles + u'/' + name, FinderText::bottles(name));
        }
    }
#endif
    // Documents comes after every prefix, so a profile already reached through a prefix keeps that
    // prefix's label. On Windows it is the only place looked in.
    if (!places.documents.isEmpty() && finder.place(places.documents))
        finder.gameFolderIn(places.documents, FinderText::documents());
    return std::move(finder.search);
}
