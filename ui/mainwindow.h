#pragma once

#include "base/busywait.h"
#include "slots/following/changefollower.h"
#include "slots/session/windowstate.h"
#include "slots/writing/namestools.h"
#include "slots/writing/slotimporter.h"
#include "slots/writing/slotsaver.h"
#include "slots/writing/slotwriterules.h"
#include "store/startfolders.h"

#include <QHash>
#include <QWidget>

#include <deque>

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
// editor (until a profile is open, what there is to open in the list's place), the status line. It holds the
// widgets, asks its questions through the dialogs it was given, runs the operations below it (the slot saver and
// importer, the names tools) and hands what they did, what the change follower found and what the user selected or
// typed to its one state (WindowState), then draws that state. While a handler runs (and with it any dialog it
// opens, or a wait for another window's lock), nothing from outside is taken in: the change follower waits, and a
// file dropped meanwhile is imported once the handler is done. Handlers take no arguments.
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

    // What the window shows, for the tests.
    const WindowState& state() const { return m_state; }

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
    // A handler running: nothing from outside is taken in until the last one ends.
    class [[nodiscard]] Running {
      public:
        explicit Running(MainWindow* window);
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running();

      private:
        MainWindow* m_window;
        ChangeFollower::Hold m_hold;
    };
    Running running() { return Running(this); }
    // A handler runs (one at a time: a menu entry triggered while a dialog is open starts nothing).
    bool busy() const { return m_running > 0; }

    void buildControls();
    void bindShortcuts();
    // The slot list's width that shows `line` whole.
    int slotListWidth(const QString& line) const;
    // Takes what an operation did into the state and shows it: the window drawn, the error boxes, the notice.
    void present(const OperationResult& result);
    // Takes what the change follower found into the state and shows it.
    void follow(const FolderChanges& changes);
    // Draws the state: the lines and the selected one, the name editor, the buttons, the bar, the status line.
    void draw();
    void drawLines();
    void drawBar();
    void drawStatus();
    void startStatusTimer();
    // Save slot and Save slot as: the question, when the slot holds another preset than the name was typed for.
    bool confirmTarget(const SaveTarget& target, const QString& title);
    // A wait on the window's thread (another window's lock, a read on a thread of its own) begins, goes on or ends.
    void showWait(std::optional<BusyWait::For> waiting);
    int viewRow() const; // the line the view shows selected, -1 for none
    void showError(const QString& text);
    // Files dropped on a line are taken at once and imported once no handler runs.
    void takeDrop(const QList<QUrl>& urls, int row);
    void importDrops();

    StartFolders m_folders;
    WindowState m_state;
    SlotWriteRules m_rules;
    SlotSaver m_saver;
    SlotImporter m_importer;
    NamesTools m_names;
    Dialogs& m_dialogs;
    // Where the two files are kept (the names file's folder), as the About box says.
    QString m_dataFolder;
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

    int m_running = 0;
    std::deque<Result<SlotImporter::Drop>> m_drops; // dropped, waiting for the running handler to end
    QHash<QString, QString> m_barDrawn;             // the bar's texts as drawn, by topic
};
