#pragma once

#include <QScrollArea>

class ProfileList;
class QPushButton;
struct ListedProfile;

// The slot list's area while no profile is open: what Slotmark found to open. Each profile of the profile list is
// a line ("Rick — Wine", its folder below) with an Open button; a click anywhere on the line opens it too. When
// nothing was found, it says where Slotmark looked. Both end with the Open folder button for any other folder.
// The first of these buttons has the keyboard focus when the window shows, so Return presses it. Every text wraps at
// the width it is given; what does not fit in height scrolls.
class ProfileChooserView final : public QScrollArea {
    Q_OBJECT
  public:
    ProfileChooserView(const ProfileList& profiles, QWidget* parent);

  signals:
    void profileChosen(const QString& path);
    void chooseFolder();

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void rebuild();
    QWidget* profileLine(const ListedProfile& profile, QWidget* parent);

    const ProfileList& m_profiles;
    QPushButton* m_firstOpen = nullptr;    // the first profile's Open button, if any
    QPushButton* m_chooseFolder = nullptr; // Open folder
};
