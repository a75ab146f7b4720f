#pragma once

#include "slots/folderwatch.h"
#include "slots/profileoperations.h"

#include <QWidget>

class Dialogs;
class PresetRegistry;
class ProfileMenu;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QToolButton;
class QUrl;
class SlotLinesModel;
class UserDirPaths;
struct ProfileState;

// The single window: top bar (open, reload, folder label, tools), slot list beside the name editor, status line.
// It holds the widgets, asks its questions through the dialogs it was given and shows what the operations below
// it (ProfileOperations) did. Handlers take no arguments.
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

    // The start folder `startFolder` cannot be written, so the two files are kept in `filesFolder`: said on the
    // status line, and in a box the first time.
    void tellWhereFilesAreKept(const QString& startFolder, const QString& filesFolder, bool firstTime);

    // Tells the user once per run that the remembered-directories file could not be read at start-up.
    void reportUnusableDirPathsFile(const QString& reason);

    static constexpr int kStatusMilliseconds = 5000;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void bindShortcuts();
    // Shows what an operation did: the new lines, the editor, the error boxes and the status message.
    void present(const ProfileOperations::Outcome& outcome);
    void setNameEditorEnabled(bool enabled);
    bool slotOperationAvailable() const;
    void replaceSlotLines(const QStringList& lines);
    int selectedRow() const; // -1 when no line is selected
    void showError(const QString& text);
    void importDroppedFiles(const QList<QUrl>& urls, int row);
    // The game or another window changed the files: the list follows, and the editor unless the user is typing.
    void followChanges(const QStringList& files, const QStringList& folders);

    ProfileOperations m_ops;
    Dialogs& m_dialogs;
    FolderWatch* m_watch = nullptr;

    QToolButton* m_openBtn = nullptr;
    ProfileMenu* m_profileMenu = nullptr;
    QToolButton* m_reloadBtn = nullptr;
    QLabel* m_folderLabel = nullptr;
    QToolButton* m_toolsBtn = nullptr;
    QListView* m_presetList = nullptr;
    SlotLinesModel* m_presetLines = nullptr;
    QLabel* m_nameLbl = nullptr;
    QLineEdit* m_nameEntry = nullptr;
    QPushButton* m_saveBtn = nullptr;
    QPushButton* m_saveAsBtn = nullptr;
    QPushButton* m_importBtn = nullptr;
    QPushButton* m_restoreBtn = nullptr;
    QLabel* m_statusLabel = nullptr;

    bool m_xnameToolRunning = false;
    bool m_typedSinceLoad = false; // the user edited the name since the slot was loaded
};
