#pragma once

#include <QMenu>

class ProfileList;
class QToolButton;
struct ListedProfile;

// The drop-down part of the Open folder button: the profiles of the profile list, under a title for the ones
// opened last and one for the ones found on this computer, each as "Rick — Documents" with its full path as
// tooltip. The list is looked at anew each time the menu is about to show, so a profile that vanished is not
// offered. Choosing one asks the window to open it (profileChosen), exactly as the folder chooser's answer would
// be opened.
class ProfileMenu final : public QMenu {
    Q_OBJECT
  public:
    // Becomes `button`'s menu; a click on the button itself still does what it did.
    ProfileMenu(ProfileList& profiles, QToolButton* button);

    // The first "NFS Most Wanted" folder found, looked for now ("" when none): where the folder chooser starts
    // when no profile was remembered yet.
    QString gameFolder();

    // The texts the drop-down and the empty window share.
    static QString recentTitle();
    static QString foundTitle();
    // "Rick — Documents".
    static QString entryText(const ListedProfile& profile);

  signals:
    void profileChosen(const QString& path);

  private:
    void fill();
    void addTitle(const QString& text);
    void addProfile(const ListedProfile& profile);

    ProfileList& m_profiles;
};
