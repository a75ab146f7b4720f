#pragma once

#include "slots/profiles/profilefinder.h"

#include <QMenu>

class QToolButton;
class UserDirPaths;

// The drop-down part of the Open folder button: the profiles opened last and the profiles found in the game's
// usual places, each as "Rick — Documents" with its full path as tooltip. Filled each time it is about to show,
// so a profile that vanished is not offered. Choosing one asks the window to open it (profileChosen), exactly as
// the folder chooser's answer would be opened.
class ProfileMenu final : public QMenu {
    Q_OBJECT
  public:
    // Becomes `button`'s menu; a click on the button itself still does what it did.
    ProfileMenu(const UserDirPaths& dirs, QToolButton* button);

    // Where the finder looks; the system's own unless set.
    void setPlaces(const ProfilePlaces& places) { m_places = places; }
    const ProfilePlaces& places() const { return m_places; }

    // The first "NFS Most Wanted" folder found ("" when none): where the folder chooser starts when no profile
    // was remembered yet.
    QString gameFolder() const;

  signals:
    void profileChosen(const QString& path);

  private:
    void fill();
    void fitSectionTitles();
    void addProfile(const QString& name, const QString& where, const QString& path);

    const UserDirPaths& m_dirs;
    ProfilePlaces m_places = ProfilePlaces::system();
};
