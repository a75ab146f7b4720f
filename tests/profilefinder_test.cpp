/*
 * Tests profile discovery over a fake home tree built in a temporary directory. FakeHome lays out
 * game folders, profile folders holding a "Presets" folder with one slot file, and symbolic links.
 * Each test calls findProfiles with a home place and a Documents place, then compares the returned
 * ProfileSearch field by field: profiles, gameFolders and places. The Linux fixture adds Wine,
 * Proton, Lutris and Bottles prefixes, links that make two paths reach one folder, and a prefix
 * made unreadable. The ProfileList tests check how recently opened and found profiles are merged,
 * and that the list shows the disk only as of the last refresh or setPlaces.
 */
#include "slots/profiles/profilefinder.h"
#include "slots/profiles/profilelist.h"
#include "store/userdirpaths.h"

#include "base/pathshortening.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#ifdef Q_OS_LINUX
#include "support/faultfs.h"
#endif
#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

using namespace Qt::StringLiterals;

// Lets gtest print a ListedProfile readably when an EXPECT_EQ on a vector of them fails; a recent
// entry is marked as such.
inline void PrintTo(const ListedProfile& profile, std::ostream* out) {
    *out << '{' << profile.name << ", " << profile.where << ", " << profile.path
         << (profile.recent ? ", recent}" : "}");
}

// The same for FoundProfile, in field order name, path, where.
inline void PrintTo(const FoundProfile& profile, std::ostream* out) {
    *out << '{' << profile.name << ", " << profile.path << ", " << profile.where << '}';
}

namespace {

// The game's folder name. Both profile() and found() build their paths with it, so a created
// profile and its expected path always agree.
const QString kGame = u"NFS Most Wanted"_s;

// Every path lives under root/home, so the whole tree goes away with the QTemporaryDir when the
// test ends.
class FakeHome : public ::testing::Test {
  protected:
    QTemporaryDir root;
    QString home() const { return root.filePath(u"home"_s); }
    QString at(const QString& relative) const { return home() + u'/' + relative; }
    // mkpath creates any missing parents. An empty relative path creates only the home folder
    // itself, as the empty-search test does.
    void folder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(at(relative))) << relative; }
    // "<relative>/NFS Most Wanted/<name>/Presets" with one slot file.
    void profile(const QString& relative, const QString& name) const {
        // The "Presets" subfolder is what makes a folder count as a profile; the NoPresets folders
        // in the tests are never listed.
        folder(relative + u'/' + kGame + u'/' + name + u"/Presets"_s);
        writeFile(at(relative + u'/' + kGame + u'/' + name + u"/Presets/00.bin"_s), presetBytes("CAR", "n", 1));
    }
    void link(const QString& relative, const QString& target) const {
        // QFile::link makes a symbolic link at at(relative) pointing to target. A relative target
        // such as "Documents" resolves against the link's own folder.
        ASSERT_TRUE(QFile::link(target, at(relative))) << relative;
    }
    // The FoundProfile the search should report for `name`. `where` is the label expected for the
    // place it was found in.
    FoundProfile found(const QString& relative, const QString& name, const QString& where) const {
        return {name, at(relative + u'/' + kGame + u'/' + name), where};
    }
};

// The Documents tree the game makes on Windows: a folder per profile, each with its "Presets".
TEST_F(FakeHome, documentsFolderGivesEachProfileWithPresetsOnly) {
    profile(u"Documents"_s, u"Rick"_s);
    profile(u"Documents"_s, u"anna"_s);
    folder(u"Documents/NFS Most Wanted/NoPresets/Saves"_s); // a profile without "Presets"
    writeFile(at(u"Documents/NFS Most Wanted/settings.ini"_s), "x");
    // An empty home means only the Documents place is searched. The expected order, anna before
    // Rick, is by name ignoring case; plain byte order would put "Rick" first because 'R' sorts
    // before 'a'.
    const ProfileSearch search = findProfiles({QString(), at(u"Documents"_s)});
    EXPECT_EQ(search.profiles, (std::vector<FoundProfile>{found(u"Documents"_s, u"anna"_s, u"Documents"_s),
                                                          found(u"Documents"_s, u"Rick"_s, u"Documents"_s)}));
    // The game folder appears once even though two profiles were found in it.
    EXPECT_EQ(search.gameFolders, QStringList{at(u"Documents/"_s + kGame)});
    EXPECT_EQ(search.places, QStringList{at(u"Documents"_s)});
}

TEST_F(FakeHome, nothingThereFindsNothingAndNamesNoPlace) {
    // Only the home folder exists, with no Documents inside it. The places list stays empty, so a
    // place that does not exist is not reported as looked in.
    folder(QString());
    const ProfileSearch search = findProfiles({home(), at(u"Documents"_s)});
    EXPECT_TRUE(search.profiles.empty());
    EXPECT_TRUE(search.gameFolders.isEmpty());
    EXPECT_TRUE(search.places.isEmpty());
}

#ifdef Q_OS_WIN
// On Windows the system's own Documents folder is where the game keeps its profiles.
TEST(SystemPlaces, documentsIsTheFolderWindowsReportsAndItsProfilesAreFound) {
    PWSTR reported = nullptr;
    // The returned string is allocated by the system. It is converted before CoTaskMemFree
    // releases it.
    ASSERT_EQ(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &reported), S_OK);
    const QString documents = QDir::fromNativeSeparators(QString::fromWCharArray(reported));
    CoTaskMemFree(reported);
    const ProfilePlaces places = ProfilePlaces::system();
    // Comparing QDir objects compares the folders rather than the exact path strings.
    EXPECT_EQ(QDir(places.documents), QDir(documents));

    // A profile of the test's own in that folder (whatever else the folder holds is left alone).
    const QString game = places.documents + u'/' + kGame;
    // Records whether the game folder already existed, so that the cleanup removes only a folder
    // this test created.
    const bool madeGameFolder = !QFileInfo(game).isDir();
    ASSERT_TRUE(QDir().mkpath(game));
    // The XXXXXX template gives the folder a unique name, so no real profile of the user is
    // touched.
    QTemporaryDir profile(game + u"/Slotmark test XXXXXX"_s);
    ASSERT_TRUE(profile.isValid());
    ASSERT_TRUE(QDir(profile.path()).mkdir(u"Presets"_s));
    const ProfileSearch search = findProfiles(places);
    // The test profile is removed right after the search and before any expectation runs. The real
    // Documents folder is left as it was found.
    profile.remove();
    if (madeGameFolder)
        QDir().rmdir(game);
    const FoundProfile expected{QFileInfo(profile.path()).fileName(), profile.path(), u"Documents"_s};
    // Other real profiles may also be listed, so the test only checks that this one is present,
    // using FoundProfile's operator==.
    EXPECT_NE(std::find(search.profiles.begin(), search.profiles.end(), expected), search.profiles.end());
    EXPECT_EQ(search.places, QStringList{places.documents});
}
#endif

#ifndef Q_OS_WIN
// Every place a Linux player's game may keep its profiles: Wine (whose Documents is a link to the XDG Documents
// folder), two Proton prefixes (one with the game, one without) reached through two Steam folders that are one,
// Lutris, Bottles, and a prefix that cannot be read.
class LinuxHome : public FakeHome {
  protected:
    // Rick is reachable both through plain Documents and through Wine's Documents link. Proton's
    // "My Documents" links to its own Documents folder. .steam/steam links to .local/share/Steam.
    // App 480 has a prefix with no game folder. Each profile must still be reported only once.
    void SetUp() override {
        const QString wineUser = u".wine/drive_c/users/player"_s;
        const QString steam = u".local/share/Steam/steamapps/compatdata"_s;
        profile(u"Documents"_s, u"Rick"_s);
        folder(u"Documents/NFS Most Wanted/NoPresets"_s);
        folder(wineUser);
        link(wineUser + u"/Documents"_s, at(u"Documents"_s));
        profile(wineUser + u"/My Documents"_s, u"Anna"_s);
        folder(u".wine/drive_c/users/Public/Documents"_s);
        profile(steam + u"/1250/pfx/drive_c/users/steamuser/Documents"_s, u"Tom"_s);
        profile(steam + u"/1250/pfx/drive_c/users/steamuser/Documents"_s, u"ann"_s);
        link(steam + u"/1250/pfx/drive_c/users/steamuser/My Documents"_s, u"Documents"_s);
        folder(steam + u"/480/pfx/drive_c/users/steamuser/Documents"_s);
        folder(u".steam"_s);
        link(u".steam/steam"_s, at(u".local/share/Steam"_s));
        profile(u"Games/nfs-most-wanted/drive_c/users/player/Documents"_s, u"Lea"_s);
        profile(u"Games/locked/drive_c/users/player/Documents"_s, u"Zed"_s);
        profile(u".local/share/bottles/bottles/NFSMW/drive_c/users/player/Documents"_s, u"Max"_s);
    }
    ProfileSearch find() const { return findProfiles({home(), at(u"Documents"_s)}); }
};

TEST_F(LinuxHome, everyPrefixIsSearchedAndEachProfileFoundOnce) {
    // Empty flags remove every permission bit, so the locked prefix, which holds Zed, cannot be
    // read while the search runs.
    ASSERT_TRUE(QFile::setPermissions(at(u"Games/locked"_s), {}));
    giveTreeToUnprivilegedUser(root.path());
    ProfileSearch search;
    {
        // The braces limit this object's lifetime to the search itself.
        AsUnprivilegedUser user;
        if (!user.ok())
            GTEST_SKIP() << "cannot switch to the user nobody, and root ignores permission bits";
        search = find();
    }
    // Owner bits are restored so that the temporary tree can be deleted at the end of the test.
    ASSERT_TRUE(QFile::setPermissions(at(u"Games/locked"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString wineUser = u".wine/drive_c/users/player"_s;
    const QString proton = u".local/share/Steam/steamapps/compatdata/1250/pfx/drive_c/users/steamuser/Documents"_s;
    const QString lutris = u"Games/nfs-most-wanted/drive_c/users/player/Documents"_s;
    const QString bottle = u".local/share/bottles/bottles/NFSMW/drive_c/users/player/Documents"_s;
    // Zed is absent because its prefix was locked. ann and Tom each appear once, although two
    // links lead to app 1250's profiles.
    EXPECT_EQ(search.profiles, (std::vector<FoundProfile>{
                                   // Rick once, as Wine reaches it: Documents is looked in last
                                   found(wineUser + u"/Documents"_s, u"Rick"_s, u"Wine"_s),
                                   found(wineUser + u"/My Documents"_s, u"Anna"_s, u"Wine"_s),
                                   found(proton, u"ann"_s, u"Proton (Steam app 1250)"_s),
                                   found(proton, u"Tom"_s, u"Proton (Steam app 1250)"_s),
                                   found(lutris, u"Lea"_s, u"Lutris: nfs-most-wanted"_s),
                                   found(bottle, u"Max"_s, u"Bottles: NFSMW"_s),
                               }));
    EXPECT_EQ(search.gameFolders,
              (QStringList{at(wineUser + u"/Documents/"_s + kGame), at(wineUser + u"/My Documents/"_s + kGame),
                           at(proton + u'/' + kGame), at(lutris + u'/' + kGame), at(bottle + u'/' + kGame)}));
    // Steam is listed once, under .local/share/Steam, though .steam/steam reaches it too. App 480
    // adds no game folder.
    EXPECT_EQ(search.places, (QStringList{at(u".wine"_s), at(u".local/share/Steam"_s), at(u"Games"_s),
                                          at(u".local/share/bottles/bottles"_s), at(u"Documents"_s)}));
}

// Native Steam prefixes are ordered by number: 99 comes before 1250, which string order would
// reverse. The Flatpak Steam's app 7 comes after them. Zed is found here because nothing is locked
// in this test. Lutris prefixes are ordered by name, so "locked" comes before "nfs-most-wanted".
TEST_F(LinuxHome, steamPrefixesComeByAppNumberAndTheFlatpaksAreSearched) {
    const QString steamUser = u"pfx/drive_c/users/steamuser/Documents"_s;
    profile(u".local/share/Steam/steamapps/compatdata/99/"_s + steamUser, u"Early"_s);
    profile(u".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/7/"_s + steamUser, u"Flat"_s);
    profile(u".var/app/com.usebottles.bottles/data/bottles/bottles/B/drive_c/users/u/Documents"_s, u"Bot"_s);
    QStringList seen;
    for (const FoundProfile& profile : find().profiles)
        seen.append(profile.name + u'@' + profile.where);
    EXPECT_EQ(seen, (QStringList{u"Rick@Wine"_s, u"Anna@Wine"_s, u"Early@Proton (Steam app 99)"_s,
                                 u"ann@Proton (Steam app 1250)"_s, u"Tom@Proton (Steam app 1250)"_s,
                                 u"Flat@Proton (Steam app 7)"_s, u"Zed@Lutris: locked"_s,
                                 u"Lea@Lutris: nfs-most-wanted"_s, u"Max@Bottles: NFSMW"_s, u"Bot@Bottles: B"_s}));
}
#endif

// The profiles offered for opening: the folders opened last, newest first and each once, while they still hold
// "Presets"; then the ones found that are not among them. Nothing is looked at until the places are set.
TEST_F(FakeHome, profileListGivesTheRecentOnesStillThereThenTheOthersFound) {
    profile(u"Documents"_s, u"Rick"_s);
    profile(u"Documents"_s, u"Anna"_s);
    profile(u"elsewhere"_s, u"Kim"_s);
    profile(u"elsewhere"_s, u"Gone"_s);
    const QString game = at(u"Documents/"_s + kGame);
    const QString kim = at(u"elsewhere/"_s + kGame + u"/Kim"_s);
    const QString gone = at(u"elsewhere/"_s + kGame + u"/Gone"_s);
    // The saved folders go to a file inside the temporary root, so the test never touches the
    // user's real settings.
    UserDirPaths dirs(root.filePath(UserDirPaths::kFileName));
    // Four opens are recorded, the last one being Kim with a trailing slash. Kim is expected once,
    // under that latest path, and first in the list, because the newest comes first.
    for (const QString& opened : {gone, game + u"/Rick"_s, kim, kim + u'/'})
        ASSERT_TRUE(dirs.setAndSave(UserDirPaths::kOpenProfileDir, opened));
    // Gone no longer holds "Presets", so it is dropped from the recent ones.
    ASSERT_TRUE(QDir(gone).removeRecursively());

    ProfileList list(dirs);
    // No places are set yet, so nothing is searched. Each recent entry's `where` is the folder
    // that holds it, shortened by displayPath.
    list.refresh();
    const std::vector<ListedProfile> nowhere = {
        {u"Kim"_s, displayPath(at(u"elsewhere/"_s + kGame), kFolderLabelThreshold), kim + u'/', true},
        {u"Rick"_s, displayPath(game, kFolderLabelThreshold), game + u"/Rick"_s, true}};
    EXPECT_EQ(list.profiles(), nowhere) << "looked nowhere: the recent ones with the folders that hold them";

    // Once Documents is searched, Rick's `where` becomes "Documents". Anna, found but never
    // opened, follows as not recent. Kim lies outside the searched places and keeps its folder
    // label.
    list.setPlaces({home(), at(u"Documents"_s)});
    const std::vector<ListedProfile> expected = {
        {u"Kim"_s, displayPath(at(u"elsewhere/"_s + kGame), kFolderLabelThreshold), kim + u'/', true},
        {u"Rick"_s, u"Documents"_s, game + u"/Rick"_s, true},
        {u"Anna"_s, u"Documents"_s, game + u"/Anna"_s, false}};
    EXPECT_EQ(list.profiles(), expected);
    EXPECT_EQ(list.gameFolder(), game);

    // What the disk holds counts only at the next refresh.
    ASSERT_TRUE(QDir(game + u"/Anna"_s).removeRecursively());
    EXPECT_EQ(list.profiles().size(), 3u);
    list.refresh();
    EXPECT_EQ(list.profiles().size(), 2u);
}

TEST_F(FakeHome, profileListShowsWhereItLookedWithTheHomeFolderAsATilde) {
    folder(u"Documents"_s);
    UserDirPaths dirs(root.filePath(UserDirPaths::kFileName));
    ProfileList list(dirs);
    list.setPlaces({home(), at(u"Documents"_s)});
    EXPECT_TRUE(list.profiles().empty());
#ifdef Q_OS_WIN
    // On Windows the place is shown with native separators and no tilde.
    EXPECT_EQ(list.placesLookedIn(), QStringList{QDir::toNativeSeparators(at(u"Documents"_s))});
#else
    // .wine is created after setPlaces, so it is listed only after the refresh.
    folder(u".wine"_s);
    list.refresh();
    EXPECT_EQ(list.placesLookedIn(), (QStringList{u"~/.wine"_s, u"~/Documents"_s}));
    // This path is under root but outside root/home, so it is shown unchanged.
    EXPECT_EQ(list.shownPath(root.filePath(u"elsewhere/x"_s)), root.filePath(u"elsewhere/x"_s));
    ProfileList rootHome(dirs);
    // The home here is "/", which must not make every path start with "~".
    rootHome.setPlaces({u"/"_s, QString()});
    EXPECT_EQ(rootHome.shownPath(u"/home/x"_s), u"/home/x"_s) << "a home of \"/\" is not shown as \"~\"";
#endif
}

} // namespace
