#pragma once

#include "slots/profiles/profilefinder.h"

#include <QObject>
#include <QStringList>

#include <vector>

class UserDirPaths;

// A profile folder offered for opening: one opened recently or one the finder found.
struct ListedProfile {
    QString name;  // the folder's name, as the game names it after the profile ("Rick"); the whole path if none
    QString where; // where the finder found it ("Wine"), or else the folder that holds it, shortened
    QString path;  // as it was remembered or found
    bool recent = false;

    bool operator==(const ListedProfile&) const = default;
};

// The profiles the Open folder button's drop-down and the empty window offer: the folders opened last (newest
// first, each folder once, and only while it still holds a "Presets" folder), then those the finder found in the
// game's usual places that are not among them. Both only draw it.
//
// Finding them touches the disk, so it happens when refresh() is called (at start and when the drop-down is
// about to show); everything else gives what the last refresh found.
class ProfileList final : public QObject {
    Q_OBJECT
  public:
    explicit ProfileList(const UserDirPaths& dirs, QObject* parent = nullptr);

    // Where the finder looks; nowhere until set. Setting them looks there at once.
    void setPlaces(const ProfilePlaces& places);

    // Runs the finder and checks the recent folders again; then `changed`.
    void refresh();

    // The recent ones first, then the found ones.
    const std::vector<ListedProfile>& profiles() const { return m_profiles; }
    // The first "NFS Most Wanted" folder found ("" when none).
    QString gameFolder() const { return m_search.gameFolders.value(0); }
    // The places the finder looked in that exist, each as shownPath() gives it.
    QStringList placesLookedIn() const;
    // A path as a player reads it: native separators, the home folder as "~" (not on Windows).
    QString shownPath(const QString& path) const;

  signals:
    void changed();

  private:
    const UserDirPaths& m_dirs;
    ProfilePlaces m_places;
    ProfileSearch m_search;
    std::vector<ListedProfile> m_profiles;
};
