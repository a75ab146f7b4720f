#pragma once

#include <QWidget>

class Dialogs;
class PresetRegistry;
class QLabel;
class QLineEdit;
class QListView;
class SlotLinesModel;
class QMenu;
class QPushButton;
class QToolButton;
class QUrl;
class Status;
class UserDirPaths;
struct LocalTimestamp;
struct ProfileState;

// The single window: top bar (open, reload, folder label, tools), slot list beside the name editor, status line.
// Handlers take no arguments and work on the state they were given.
class MainWindow final : public QWidget {
    Q_OBJECT
  public:
    MainWindow(ProfileState& profile, PresetRegistry& registry, UserDirPaths& dirs, Dialogs& dialogs,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Slot table (slothandlers.cpp)
    void openFilesFolder();
    void reloadFilesFolder();
    bool presetSlotsPopulate(); // false when the scan could not complete (the user has been told)
    // Slot operations (slothandlers.cpp)
    void loadSlot();
    void saveSlot();
    void saveSlotAs();
    void importSlot();
    // Backups and drops (restorehandlers.cpp)
    void restoreBackup();
    // Serialized preset tool (xnamedialog.cpp)
    void changeSerPresetXname();

    void aboutDlg();
    void toolsMenuKbind();
    void openFilesFolderLabel();
    void resetStatusLabel();
    void showStatus(const QString& message);

    // Tells the user once per run that the remembered-directories file could not be read at start-up.
    void reportUnusableDirPathsFile(const QString& reason);

    static constexpr int kStatusMilliseconds = 5000;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void bindShortcuts();
    void setNameEditorEnabled(bool enabled);
    bool slotOperationAvailable() const;
    void replaceSlotLines(const QStringList& lines);
    int selectedRow() const; // -1 when no line is selected
    void showError(const QString& text);
    void rememberDirectory(const QString& key, const QString& value);
    bool recordName(const QString& fingerprint, const QString& name);
    bool nameRecorded(const Status& recorded); // tells the user when it failed
    // The selected slot's file: checkExtCasePath's answer, or the file the scan read when that one is gone.
    QString slotFilePath() const;

    // Import of a chosen file into the selected slot, shared by Import slot and its other ways in.
    enum class ImportResult { Unchanged, SlotChanged, Complete };
    ImportResult importIntoSelectedSlot(const QString& chosen, const LocalTimestamp& started);
    void finishImport(ImportResult result, const QString& chosen, bool rememberImportDir);
    void importDroppedFiles(const QList<QUrl>& urls, int row);

    ProfileState& m_profile;
    PresetRegistry& m_registry;
    UserDirPaths& m_dirs;
    Dialogs& m_dialogs;

    QToolButton* m_openBtn = nullptr;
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
    bool m_namesFileProblemShown = false;
    bool m_dirPathsProblemShown = false;
    bool m_dirPathsWriteProblemShown = false;
};
