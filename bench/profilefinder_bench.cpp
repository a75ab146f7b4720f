// The Open folder button's menu and the first start look for the player's profiles in the game's usual places;
// a home folder with 50 Steam prefixes is the heavy case.
#include "floor.h"

#include "slots/profiles/profilefinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPrefixes = 50;

// 50 Proton prefixes as Steam makes them ("My Documents" a link to "Documents"), one of them with the game's
// folder and three profiles; "~/.steam/steam" a link to the Steam folder.
void makeSteamHome(const QString& home) {
    const QString compatdata = home + u"/.local/share/Steam/steamapps/compatdata"_s;
    for (int i = 0; i < kPrefixes; ++i) {
        const QString user = compatdata + u'/' + QString::number(1000 + i) + u"/pfx/drive_c/users/steamuser"_s;
        QDir().mkpath(user + u"/Documents"_s);
        QFile::link(u"Documents"_s, user + u"/My Documents"_s);
        if (i == kPrefixes / 2)
            for (const QString& profile : {u"Rick"_s, u"Anna"_s, u"Tom"_s})
                QDir().mkpath(user + u"/Documents/NFS Most Wanted/"_s + profile + u"/Presets"_s);
    }
    QDir().mkpath(home + u"/.steam"_s);
    QFile::link(home + u"/.local/share/Steam"_s, home + u"/.steam/steam"_s);
}

// A bare listing of the same folders: the prefixes, each one's game folder, and a look at each profile's
// "Presets". Gives the number of profiles.
int floorListPrefixes(const QString& home) {
    const QByteArray compatdata = QFile::encodeName(home + u"/.local/share/Steam/steamapps/compatdata"_s);
    DIR* apps = ::opendir(compatdata.constData());
    if (!apps)
        return 0;
    int profiles = 0;
    while (const dirent* app = ::readdir(apps)) {
        if (app->d_name[0] == '.')
            continue;
        const QByteArray game =
            compatdata + '/' + app->d_name + "/pfx/drive_c/users/steamuser/Documents/NFS Most Wanted";
        DIR* folder = ::opendir(game.constData());
        if (!folder)
            continue;
        while (const dirent* entry = ::readdir(folder)) {
            struct stat info {};
            if (entry->d_name[0] != '.' && ::stat((game + '/' + entry->d_name + "/Presets").constData(), &info) == 0 &&
                S_ISDIR(info.st_mode))
                ++profiles;
        }
        ::closedir(folder);
    }
    ::closedir(apps);
    return profiles;
}

void findProfilesAgainstFloor(benchmark::State& state) {
    QTemporaryDir root;
    const QString home = root.filePath(u"home"_s);
    makeSteamHome(home);
    const ProfilePlaces places{home, home + u"/Documents"_s};
    if (findProfiles(places).profiles.size() != 3 || floorListPrefixes(home) != 3) {
        state.SkipWithError("the finder or the floor does not see the three profiles");
        return;
    }
    runAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(floorListPrefixes(home)); },
        [&] { benchmark::DoNotOptimize(findProfiles(places)); });
}
BENCHMARK(findProfilesAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
