#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The two folders the game's profiles are looked for below.
struct ProfilePlaces {
    QString home;      // Wine, Proton, Lutris and Bottles prefixes lie below it (not used on Windows)
    QString documents; // the game keeps "NFS Most Wanted" here on Windows

    // The running system's: the user's home folder and the Documents folder the system reports.
    static ProfilePlaces system();
};

// A folder that holds a "Presets" folder, found in one of the game's usual places.
struct FoundProfile {
    QString name;  // the folder's name: the game names a profile's folder after the profile
    QString path;  // the profile folder, with '/' separators
    QString where; // "Documents", "Wine", "Proton (Steam app 12345)", "Lutris: <name>", "Bottles: <name>"

    bool operator==(const FoundProfile&) const = default;
};

struct ProfileSearch {
    // In the order of the places, by name within one "NFS Most Wanted" folder. A folder reached twice (through
    // links) is given once, as it was first reached.
    std::vector<FoundProfile> profiles;
    // Every "NFS Most Wanted" folder found, with profiles or without, in the same order.
    QStringList gameFolders;
    // The places looked in that exist: the Documents folder and the roots of the prefixes (~/.wine, a Steam
    // folder, ~/Games, a Bottles folder).
    QStringList places;
};

// Looks for "<place>/NFS Most Wanted/<profile>/Presets" in the game's usual places, and nowhere else:
//  - on Windows, the Documents folder;
//  - elsewhere, the Wine prefix ~/.wine, the Proton prefixes of Steam (~/.local/share/Steam, ~/.steam/steam and
//    the Flatpak Steam's), the Lutris prefixes ~/Games/* and the Bottles bottles (native and Flatpak), each with
//    "drive_c/users/<user>/Documents" and ".../My Documents"; then the Documents folder, which Wine links there.
// Each wildcard is one folder listed; a folder that cannot be read is passed over.
ProfileSearch findProfiles(const ProfilePlaces& places);
