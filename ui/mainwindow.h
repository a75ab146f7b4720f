#pragma once

#include "slots/namestools.h"
#include "slots/profilesession.h"
#include "slots/slotimporter.h"
#include "slots/slotsaver.h"
#include "slots/slotwriterules.h"
#include "store/startfolders.h"

#include <QWidget>

class ChangeFollower;
class Dialogs;
class FolderWatch;
class MessageBar;
class PresetRegistry;
class ProfileChooserView;
class ProfileList;
class ProfileMenu;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QUrl;
class SlotLinesModel;
class StatusLine;
class UserDirPaths;
struct ProfilePlaces;
struct ProfileState;

// The single window: top bar (open, reload, folder label, tools), a message bar, the slot list beside the name
// editor (until a profile is open, what there is to open in the list's place), the status line. It holds the widgets,
// asks its questions through the dialogs it was given and shows what the operations below it did (the session, the slot
// saver and importer, the names tools) and what the change follower found. While a handler runs (and with it any dialog
// it opens), the change follower waits. Handlers take no arguments.
class MainWindow final : public QWidget {
    Q_OBJECT
  public:
    MainWindow(ProfileState& profile, PresetRegistry& registry, UserDirPaths& dirs, Dialogs& dialogs,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    void openFilesFolder();
    void reloadFilesFolder();
    void loadSlot();
    void saveSlot();
    void saveSlotAs();
    void importSlot();
    void restoreBackup();
    void changeSerPresetXname();
    void mergeNamesFromFile();
    void exportNames();

    void aboutDlg();
    void toolsMenuKbind();
    void openFilesFolderLabel();
    void resetStatusLabel();
    void showStatus(const QString& message);

    // The start folder `startFolder` cannot be written, so the two files are kept in `dataFolder`: said on the
    // status line, and in a box the first time.
    void tellWhereFilesAreKept(const QString& startFolder, const QString& dataFolder, bool firstTime);

    // A standing problem, in the message bar above the list.
    void showBarMessage(const BarMessage& message);

    // Looks for the game's profiles in `places` (the system's at start), for the Open folder button's drop-down
    // and the empty window.
    void findProfilesIn(const ProfilePlaces& places);

    // Tells the user once per run that the remembered-directories file could not be read at start-up.
    void reportUnusableDirPathsFile(const QString& reason);

    static constexpr int kStatusMilliseconds = 5000;
    // A line of a typical slot: its label, XNAME and name. The slot list is never narrower than this line.
    static QString typicalSlotLine() { return QStringLiteral("00 - M3GTRCAREERSTART (BL15)"); }
    // The same with a long name: the first start shows it whole.
    static QString typicalLongSlotLine() {
        return QStringLiteral("00 - M3GTRCAREERSTART (Razor's M3 GTR, street tuned)");
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void bindShortcuts();
    // The slot list's width that shows `line` whole.
    int slotListWidth(const QString& line) const;
    // Shows what an operation did: the new lines, the editor, the error boxes and the status message.
    void present(const OperationResult& result);
    // Shows what following the files found: the new lines, the editor, the message bar, the status line.
    void presentFollowed(const FollowResult& result);
    // The name editor and Restore backup are enabled exactly when a line is selected whose slot they can act on;
    // what the user typed stays (greyed) when the slot went.
    void refreshEditorState();
    // Save slot and Save slot as: the question, when the slot holds another preset than the name was typed for.
    bool confirmTarget(const SaveTarget& target, const QString& title);
    void setNameEditorEnabled(bool enabled);
    void showLockWait(bool waiting);
    bool slotOperationAvailable() const;
    void replaceSlotLines(const QStringList& lines);
    int selectedRow() const; // -1 when no line is selected
    void showError(const QString& text);
    void importDroppedFiles(const QList<QUrl>& urls, int row);

    StartFolders m_folders;
    ProfileSession m_session;
    SlotWriteRules m_rules;
    SlotSaver m_saver;
    SlotImporter m_importer;
    NamesTools m_names;
    Dialogs& m_dialogs;
    FolderWatch* m_watch = nullptr;
    ChangeFollower* m_follower = nullptr;
    MessageBar* m_messageBar = nullptr;

    ProfileList* m_profileList = nullptr;

    QToolButton* m_openBtn = nullptr;
    ProfileMenu* m_profileMenu = nullptr;
    QToolButton* m_reloadBtn = nullptr;
    QLabel* m_folderLabel = nullptr;
    QToolButton* m_toolsBtn = nullptr;
    QStackedWidget* m_listStack = nullptr;   // the chooser until a profile is open, then the slot list
    ProfileChooserView* m_chooser = nullptr; // what there is to open, while no profile is
    QListView* m_presetList = nullptr;
    SlotLinesModel* m_presetLines = nullptr;
    QLabel* m_nameLbl = nullptr;
    QLineEdit* m_nameEntry = nullptr;
    QPushButton* m_saveBtn = nullptr;
    QPushButton* m_saveAsBtn = nullptr;
    QPushButton* m_importBtn = nullptr;
    QPushButton* m_restoreBtn = nullptr;
    StatusLine* m_statusLabel = nullptr;

    bool m_xnameToolRunning = false;
    bool m_waitingForLock = false;
    QString m_statusBeforeWait;
};
