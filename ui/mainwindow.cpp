#include "ui/mainwindow.h"

#include "base/pathshortening.h"
#include "base/sharedlock.h"
#include "base/winpath.h"
#include "slots/changefollower.h"
#include "slots/folderwatch.h"
#include "slots/profilelist.h"
#include "slots/restorechoices.h"
#include "slots/xnametool.h"
#include "store/userdirpaths.h"
#include "ui/dialogs.h"
#include "ui/icons.h"
#include "ui/messagebar.h"
#include "ui/nameentryrule.h"
#include "ui/profilechooserview.h"
#include "ui/profilemenu.h"
#include "ui/restoredialog.h"
#include "ui/slotlinesmodel.h"
#include "ui/statusline.h"
#include "ui/tooltips.h"
#include "ui/windowplacement.h"
#include "ui/xnamedialog.h"

#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QWidget* band(QWidget* parent, const QString& name, int left, int top, int right, int bottom) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(left, top, right, bottom);
    grid->setSpacing(0);
    return widget;
}

QGridLayout* gridOf(QWidget* widget) {
    return static_cast<QGridLayout*>(widget->layout());
}

QToolButton* iconButton(QWidget* parent, const QString& name, const QString& text, const QIcon& icon,
                        const QString& tooltip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setAccessibleName(text);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setToolTip(tooltip);
    return button;
}

QPushButton* tabButton(QWidget* parent, const QString& name, const QString& text, const QIcon& icon,
                       const QString& tooltip) {
    auto* button = new QPushButton(icon, text, parent);
    button->setObjectName(name);
    button->setIconSize(QSize(22, 22));
    button->setToolTip(tooltip);
    button->setProperty("TabButton", true);
    button->setEnabled(false);
    return button;
}

} // namespace

MainWindow::MainWindow(ProfileState& profile, PresetRegistry& registry, UserDirPaths& dirs, Dialogs& dialogs,
                       QWidget* parent)
    : QWidget(parent), m_folders(dirs), m_session(profile, registry, m_folders), m_rules(m_session, registry),
      m_saver(m_rules, m_folders), m_importer(m_rules, m_folders), m_names(m_session, registry), m_dialogs(dialogs),
      m_watch(new FolderWatch(this)),
      m_follower(new ChangeFollower(m_session, *m_watch, &ChangeFollower::steadyNow, this)) {
    setObjectName(u"mainWindow"_s);
    setWindowTitle(tr("Slotmark"));
    setMinimumSize(425, 300);
    setWindowIcon(icons::windowIcon());
    // The editor buttons anchor icon and text to the left.
    setStyleSheet(u"QPushButton[TabButton=\"true\"] { text-align: left; padding: 3px 8px; }"_s);
    m_profileList = new ProfileList(dirs, this);
    buildControls();
    m_profileMenu = new ProfileMenu(*m_profileList, m_openBtn);
    const auto openProfile = [this](const QString& path) {
        const auto hold = m_follower->hold();
        present(m_session.openFilesFolder(path));
    };
    connect(m_profileMenu, &ProfileMenu::profileChosen, this, openProfile);
    connect(m_chooser, &ProfileChooserView::profileChosen, this, openProfile);
    connect(m_chooser, &ProfileChooserView::chooseFolder, this, &MainWindow::openFilesFolder);
    connect(m_messageBar, &MessageBar::actionTriggered, this, [this, openProfile](const QString& action) {
        if (action == BarMessage::reloadAction() && m_reloadBtn->isEnabled())
            reloadFilesFolder();
        else if (const QString folder = BarMessage::folderToOpen(action); !folder.isEmpty())
            openProfile(folder);
    });
    bindShortcuts();
    // 425 x 300, or more where the language's texts need it, so that no text is cut at the smallest size.
    setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
    // Where the last window was, or at first a size that shows a slot with a long name whole. Written when the
    // player has finished moving or resizing it; not while another write of the file waits for the lock.
    auto* placement = new WindowPlacement(this, [this](const QString& text) {
        if (m_waitingForLock)
            return false;
        if (const QString problem = m_folders.remember(UserDirPaths::kWindowGeometry, text); !problem.isEmpty())
            m_messageBar->post({u"window placement"_s, problem});
        return true;
    });
    placement->restore(dirs.value(UserDirPaths::kWindowGeometry),
                       WindowPlacement::firstSize(this, m_presetList, slotListWidth(typicalLongSlotLine())));
    m_watch->setObjectName(u"folderWatch"_s);
    m_follower->setObjectName(u"changeFollower"_s);
    // Waiting for another window's lock: a busy pointer and a word on the status line, and the window is drawn.
    SharedLock::setWaitObserver([this](bool waiting) { showLockWait(waiting); });
    connect(m_follower, &ChangeFollower::followed, this, &MainWindow::presentFollowed);
}

MainWindow::~MainWindow() {
    SharedLock::setWaitObserver({});
}

void MainWindow::showLockWait(bool waiting) {
    if (waiting && !m_waitingForLock) {
        m_waitingForLock = true;
        m_statusBeforeWait = m_statusLabel->text();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_statusLabel->setText(tr("Waiting for another Slotmark window..."));
    } else if (!waiting && m_waitingForLock) {
        m_waitingForLock = false;
        QApplication::restoreOverrideCursor();
        m_statusLabel->setText(m_statusBeforeWait);
    }
    // Drawn while it waits; the user's input waits with the operation, and the change follower is held.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::buildControls() {
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* mainFrame = band(this, u"mainFrame"_s, 5, 10, 5, 10);
    outer->addWidget(mainFrame, 0, 0);

    QWidget* topBar = band(mainFrame, u"topBar"_s, 5, 0, 5, 10);
    QWidget* middle = band(mainFrame, u"middleBand"_s, 5, 10, 5, 5);
    QWidget* bottom = band(mainFrame, u"bottomBand"_s, 0, 5, 0, 0);
    // Problems found while following the files, above the list; hidden while there are none.
    m_messageBar = new MessageBar(mainFrame);
    QGridLayout* frameGrid = gridOf(mainFrame);
    frameGrid->addWidget(topBar, 0, 0);
    frameGrid->addWidget(m_messageBar, 1, 0);
    frameGrid->addWidget(middle, 2, 0);
    frameGrid->addWidget(bottom, 3, 0);
    frameGrid->setRowStretch(2, 1);
    frameGrid->setColumnStretch(0, 1);

    auto* tip = new TooltipBelow(this);

    // Top bar
    QGridLayout* top = gridOf(topBar);
    m_openBtn = iconButton(topBar, u"openFilesFolderBtn"_s, tr("Open folder"), icons::named(u"open"_s),
                           tr("Open profile folder (Ctrl+O)"));
    m_reloadBtn = iconButton(topBar, u"reloadFilesFolderBtn"_s, tr("Reload folder"), icons::named(u"reload"_s),
                             tr("Reload folder (Ctrl+R)"));
    m_reloadBtn->setEnabled(false);
    m_folderLabel = new QLabel(topBar);
    m_folderLabel->setObjectName(u"folderLabel"_s);
    m_folderLabel->setContentsMargins(5, 0, 5, 0);
    m_folderLabel->setTextFormat(Qt::PlainText);
    auto* spacer = new QLabel(topBar);
    spacer->setObjectName(u"topSpacerLbl"_s);
    m_toolsBtn = iconButton(topBar, u"toolsMenuBtn"_s, tr("Tools..."), icons::named(u"tools"_s), tr("Tools (Alt+T)"));
    m_toolsBtn->setPopupMode(QToolButton::InstantPopup);
    m_toolsBtn->setFocusPolicy(Qt::StrongFocus);
    auto* menu = new QMenu(m_toolsBtn);
    menu->setObjectName(u"toolsMenu"_s);
    menu->setTearOffEnabled(false);
    // The text after the tab is shown as the accelerator; the window's shortcuts do the work. A translation writes
    // the keys as Qt writes them in its language ("Strg+Umschalt+C").
    QAction* change =
        menu->addAction(icons::named(u"changexname"_s),
                        tr("&Change XNAME in serialized preset file...") + u'\t' +
                            tr("Ctrl-Shift-C", "the keys of the XNAME tool, as its menu entry shows them"));
    change->setObjectName(u"changeXnameAction"_s);
    QAction* merge = menu->addAction(icons::named(u"import"_s), tr("&Merge names from file..."));
    merge->setObjectName(u"mergeNamesAction"_s);
    QAction* exportAction = menu->addAction(icons::named(u"saveas"_s), tr("&Export names..."));
    exportAction->setObjectName(u"exportNamesAction"_s);
    menu->addSeparator();
    QAction* about = menu->addAction(icons::named(u"about"_s), tr("&About...") + u"\tF1"_s);
    about->setObjectName(u"aboutAction"_s);
    m_toolsBtn->setMenu(menu);
    connect(change, &QAction::triggered, this, &MainWindow::changeSerPresetXname);
    connect(about, &QAction::triggered, this, &MainWindow::aboutDlg);
    connect(merge, &QAction::triggered, this, &MainWindow::mergeNamesFromFile);
    connect(exportAction, &QAction::triggered, this, &MainWindow::exportNames);
    connect(m_openBtn, &QToolButton::clicked, this, &MainWindow::openFilesFolder);
    connect(m_reloadBtn, &QToolButton::clicked, this, &MainWindow::reloadFilesFolder);

    top->addWidget(m_openBtn, 0, 0, Qt::AlignLeft);
    top->addWidget(m_reloadBtn, 0, 1, Qt::AlignLeft);
    top->addWidget(m_folderLabel, 0, 2, Qt::AlignLeft);
    top->addWidget(spacer, 0, 3);
    top->addWidget(m_toolsBtn, 0, 4, Qt::AlignRight);
    top->setColumnMinimumWidth(2, 100);
    top->setColumnMinimumWidth(3, 50);
    top->setColumnStretch(4, 1);

    // Middle band: slot list (6 parts of the extra width) beside the name editor (1 part)
    QGridLayout* mid = gridOf(middle);
    QWidget* listFrame = band(middle, u"listFrame"_s, 5, 0, 5, 0);
    QWidget* editorFrame = band(middle, u"editorFrame"_s, 5, 0, 5, 0);
    mid->addWidget(listFrame, 0, 0);
    mid->addWidget(editorFrame, 0, 1);
    mid->setColumnStretch(0, 6);
    mid->setColumnStretch(1, 1);
    mid->setRowStretch(0, 1);

    m_presetList = new QListView(listFrame);
    m_presetList->setObjectName(u"presetListbox"_s);
    m_presetLines = new SlotLinesModel(m_presetList);
    m_presetList->setModel(m_presetLines);
    // One line height for all: thousands of lines are laid out without measuring each.
    m_presetList->setUniformItemSizes(true);
    m_presetList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_presetList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_presetList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_presetList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_presetList->verticalScrollBar()->setObjectName(u"presetLbScroll"_s);
    m_presetList->horizontalScrollBar()->setObjectName(u"presetLbHScroll"_s);
    m_presetList->setEnabled(false);
    // A whole line of a typical slot shows however wide the language's button labels make the editor: the window's
    // smallest width grows instead.
    m_presetList->setMinimumWidth(slotListWidth(typicalSlotLine()));
    // While no profile is open, the list's area shows what there is to open.
    m_chooser = new ProfileChooserView(*m_profileList, listFrame);
    m_listStack = new QStackedWidget(listFrame);
    m_listStack->setObjectName(u"listStack"_s);
    m_listStack->addWidget(m_chooser);
    m_listStack->addWidget(m_presetList);
    gridOf(listFrame)->addWidget(m_listStack, 0, 0);
    connect(m_presetList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::loadSlot);
    // A preset file dropped on a line is imported into that slot.
    m_presetList->setAcceptDrops(true);
    m_presetList->viewport()->setAcceptDrops(true);
    m_presetList->viewport()->installEventFilter(this);

    QGridLayout* editor = gridOf(editorFrame);
    m_nameLbl = new QLabel(tr("Enter XNAME for the preset"), editorFrame);
    m_nameLbl->setObjectName(u"nameLbl"_s);
    m_nameLbl->setContentsMargins(0, 5, 0, 5);
    m_nameEntry = new QLineEdit(editorFrame);
    m_nameEntry->setObjectName(u"nameEntry"_s);
    m_saveBtn =
        tabButton(editorFrame, u"nameSaveBtn"_s, tr("&Save slot"), icons::named(u"save"_s), tr("Save preset (Ctrl+S)"));
    m_saveAsBtn = tabButton(editorFrame, u"nameSaveAsBtn"_s, tr("Save slot &as..."), icons::named(u"saveas"_s),
                            tr("Save slot as... (Ctrl+Shift+S)"));
    m_importBtn = tabButton(editorFrame, u"nameImportPresetBtn"_s, tr("&Import slot"), icons::named(u"import"_s),
                            tr("Import preset (Ctrl+I)"));
    m_restoreBtn = tabButton(editorFrame, u"nameRestoreBackupBtn"_s, tr("&Restore backup..."),
                             icons::named(u"restore"_s), tr("Restore a backup of this slot (Ctrl+B)"));
    editor->addWidget(m_nameLbl, 0, 0, 1, 2, Qt::AlignLeft);
    editor->addWidget(m_nameEntry, 1, 0, 1, 2);
    editor->addWidget(m_saveBtn, 2, 0);
    editor->addWidget(m_saveAsBtn, 3, 0);
    editor->addWidget(m_importBtn, 5, 0);
    editor->addWidget(m_restoreBtn, 6, 0);
    editor->setColumnStretch(1, 1);
    editor->setRowStretch(7, 1);
    setNameEditorEnabled(false);
    connect(m_saveBtn, &QPushButton::clicked, this, &MainWindow::saveSlot);
    connect(m_saveAsBtn, &QPushButton::clicked, this, &MainWindow::saveSlotAs);
    connect(m_importBtn, &QPushButton::clicked, this, &MainWindow::importSlot);
    connect(m_restoreBtn, &QPushButton::clicked, this, &MainWindow::restoreBackup);

    // Bottom band
    QGridLayout* foot = gridOf(bottom);
    auto* separator = new QFrame(bottom);
    separator->setObjectName(u"footSeparator"_s);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_statusLabel = new StatusLine(tr("Ready"), bottom);
    m_statusLabel->setObjectName(u"statusLabel"_s);
    m_statusLabel->setContentsMargins(2, 2, 2, 2);
    foot->addWidget(separator, 0, 0);
    foot->addWidget(m_statusLabel, 1, 0);
    foot->setColumnStretch(0, 1);

    attachNameEntryRule(m_nameEntry);
    // From the first key the user types, the text stays with the preset it was typed for.
    connect(m_nameEntry, &QLineEdit::textEdited, this, [this] { m_session.editor().userTyped(); });
    for (QWidget* control : std::initializer_list<QWidget*>{m_openBtn, m_reloadBtn, m_toolsBtn, m_saveBtn, m_saveAsBtn,
                                                            m_importBtn, m_restoreBtn})
        control->installEventFilter(tip);
}

int MainWindow::slotListWidth(const QString& line) const {
    const int textMargins = 2 * (m_presetList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    return m_presetList->fontMetrics().horizontalAdvance(line) + textMargins + 2 * m_presetList->frameWidth() +
           m_presetList->verticalScrollBar()->sizeHint().width();
}

void MainWindow::bindShortcuts() {
    // Each shortcut acts as its control does, and not while that control is disabled. Qt matches letter keys
    // whatever the Caps Lock state; Shift is bound explicitly where it makes no difference.
    auto bind = [this](std::initializer_list<QKeySequence> keys, QWidget* control, void (MainWindow::*handler)()) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, [this, control, handler] {
                if (!control || control->isEnabled())
                    (this->*handler)();
            });
        }
    };
    bind({QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)}, m_openBtn,
         &MainWindow::openFilesFolder);
    bind({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, m_reloadBtn,
         &MainWindow::reloadFilesFolder);
    bind({QKeySequence(Qt::CTRL | Qt::Key_S)}, m_saveBtn, &MainWindow::saveSlot);
    bind({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, m_saveAsBtn, &MainWindow::saveSlotAs);
    bind({QKeySequence(Qt::CTRL | Qt::Key_I), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)}, m_importBtn,
         &MainWindow::importSlot);
    bind({QKeySequence(Qt::CTRL | Qt::Key_B), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B)}, m_restoreBtn,
         &MainWindow::restoreBackup);
    bind({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, nullptr, &MainWindow::changeSerPresetXname);
    bind({QKeySequence(Qt::ALT | Qt::Key_T), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_T)}, m_toolsBtn,
         &MainWindow::toolsMenuKbind);
    bind({QKeySequence(Qt::Key_F1)}, nullptr, &MainWindow::aboutDlg);
}

// Showing what happened

void MainWindow::present(const OperationResult& result) {
    if (result.folderOpened) {
        openFilesFolderLabel();
        m_listStack->setCurrentWidget(m_presetList);
        m_presetList->setEnabled(true);
        m_reloadBtn->setEnabled(true);
        // The open told the folder's problems in a box; what the bar said of the last folder is over.
        m_messageBar->clear();
        m_follower->followProfile();
    }
    if (result.listChanged)
        replaceSlotLines(m_session.lines());
    if (result.scanFailed) {
        // No line may stay selected, so no operation can act on a file its line does not describe.
        const QSignalBlocker blocker(m_presetList->selectionModel());
        m_presetList->selectionModel()->clear();
        setEntryTextUnchecked(m_nameEntry, QString());
    } else if (result.editorReload) {
        loadSlot();
    }
    refreshEditorState();
    for (const BarMessage& message : result.messages)
        m_messageBar->post(message);
    for (const QString& error : result.errors)
        showError(error);
    if (!result.notice.isEmpty())
        m_dialogs.information(this, result.noticeTitle, result.notice);
    if (!result.status.isEmpty())
        showStatus(result.status);
}

void MainWindow::presentFollowed(const FollowResult& result) {
    if (result.listChanged)
        replaceSlotLines(m_session.lines());
    if (result.editorReload)
        loadSlot();
    refreshEditorState();
    for (const BarMessage& message : result.messages)
        m_messageBar->post(message);
    if (!result.status.isEmpty())
        showStatus(result.status);
}

void MainWindow::refreshEditorState() {
    const bool lineSelected = selectedRow() >= 0;
    setNameEditorEnabled(lineSelected && m_session.filledSelectedSlot() != nullptr);
    m_restoreBtn->setEnabled(lineSelected && m_session.restoreAvailable());
}

bool MainWindow::confirmTarget(const SaveTarget& target, const QString& title) {
    return target.question.isEmpty() || m_dialogs.question(this, title, target.question, tr("&Save"));
}

void MainWindow::replaceSlotLines(const QStringList& lines) {
    // Rows that stay keep their place, so the selected position and the scroll position stay, and no selection
    // event reaches loadSlot.
    QItemSelectionModel* selection = m_presetList->selectionModel();
    const QSignalBlocker blocker(selection);
    const int row = selectedRow();
    m_presetLines->replaceLines(lines);
    // Removing the selected line would make Qt select a neighbour; a position past the end selects nothing.
    if (row >= 0 && row < lines.size())
        selection->setCurrentIndex(m_presetLines->index(row), QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

int MainWindow::selectedRow() const {
    const QModelIndexList selected = m_presetList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void MainWindow::setNameEditorEnabled(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_nameLbl, m_nameEntry, m_saveBtn, m_saveAsBtn, m_importBtn})
        control->setEnabled(enabled);
}

bool MainWindow::slotOperationAvailable() const {
    return m_nameEntry->isEnabled() && m_session.filledSelectedSlot() != nullptr;
}

void MainWindow::showError(const QString& text) {
    m_dialogs.error(this, tr("Error"), text);
}

void MainWindow::openFilesFolderLabel() {
    m_folderLabel->setText(displayPath(m_session.profile().openFolderPath, kFolderLabelThreshold));
}

void MainWindow::resetStatusLabel() {
    m_statusLabel->setText(tr("Ready"));
}

void MainWindow::showStatus(const QString& message) {
    // The status line keeps what it shows whole; a longer text is read in the message bar.
    if (!m_statusLabel->fits(message)) {
        m_messageBar->post({u"status"_s, message, BarMessage::Kind::Information});
        return;
    }
    m_statusLabel->setText(message);
    // Every message has its own timer; none is cancelled, so an earlier one may bring "Ready" back early.
    auto* timer = new QTimer(m_statusLabel);
    timer->setObjectName(u"statusTimer"_s);
    timer->setSingleShot(true);
    timer->setInterval(kStatusMilliseconds);
    connect(timer, &QTimer::timeout, this, &MainWindow::resetStatusLabel);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();
}

void MainWindow::tellWhereFilesAreKept(const QString& startFolder, const QString& dataFolder, bool firstTime) {
    if (firstTime)
        m_dialogs.information(this, tr("Where Slotmark keeps your names"),
                              tr("Slotmark cannot write in the folder it was started from:\n%1\n\nIt keeps your "
                                 "preset names and the last folders used in your own data folder instead:\n%2")
                                  .arg(nativePath(startFolder), nativePath(dataFolder)));
    showStatus(tr("Your names are kept in %1").arg(displayPath(dataFolder, kStatusPathThreshold)));
}

void MainWindow::showBarMessage(const BarMessage& message) {
    m_messageBar->post(message);
}

void MainWindow::findProfilesIn(const ProfilePlaces& places) {
    m_profileList->setPlaces(places);
}

void MainWindow::reportUnusableDirPathsFile(const QString& reason) {
    if (const QString message = m_folders.unusableAtStart(reason); !message.isEmpty())
        showError(message);
}

// Handlers

void MainWindow::openFilesFolder() {
    const auto hold = m_follower->hold();
    QString start = m_folders.startFolder(UserDirPaths::kOpenProfileDir);
    if (start.isEmpty())
        start = m_profileMenu->gameFolder();
    present(m_session.openFilesFolder(m_dialogs.chooseDirectory(this, tr("Choose profile folder"), start)));
}

void MainWindow::reloadFilesFolder() {
    const auto hold = m_follower->hold();
    present(m_session.reloadFilesFolder());
}

void MainWindow::loadSlot() {
    const int row = selectedRow();
    if (row < 0)
        return;
    const ProfileSession::EditorLoad load = m_session.loadSlot(row);
    setNameEditorEnabled(load.enabled);
    setEntryTextUnchecked(m_nameEntry, load.text);
    m_restoreBtn->setEnabled(m_session.restoreAvailable());
}

void MainWindow::saveSlot() {
    if (!slotOperationAvailable())
        return;
    const auto hold = m_follower->hold();
    const SlotSaver::SaveCheck check = m_saver.checkSave(m_nameEntry->text());
    if (!check.target) {
        present(check.refused);
        return;
    }
    if (confirmTarget(*check.target, tr("Save slot")))
        present(m_saver.saveSlot(*check.target));
}

void MainWindow::saveSlotAs() {
    if (!slotOperationAvailable())
        return;
    const auto hold = m_follower->hold();
    // What the copy is made of is settled before any dialog: nothing the game writes meanwhile changes it.
    const SlotSaver::SaveCheck check = m_saver.checkSave(m_nameEntry->text());
    if (!check.target) {
        present(check.refused);
        return;
    }
    const SaveTarget& target = *check.target;
    if (!confirmTarget(target, tr("Save slot as")))
        return;
    const QString path = m_dialogs.saveFile(this, tr("Save NFSMW preset as..."), FileFilters::savePreset(), target.name,
                                            u"bin"_s, m_folders.startFolder(UserDirPaths::kExportSlotDir));
    if (!path.isEmpty())
        present(m_saver.saveSlotAs(target, path));
}

void MainWindow::importSlot() {
    // The backup's time stamp tells when the import was started.
    const BackupStamp started = localNow();
    if (!slotOperationAvailable())
        return;
    const auto hold = m_follower->hold();
    const auto listed = m_importer.listedSlot();
    if (!listed)
        return;
    const QString chosen = m_dialogs.openFile(this, tr("Import preset"), FileFilters::importPreset(),
                                              m_folders.startFolder(UserDirPaths::kImportSlotDir));
    if (!chosen.isEmpty())
        present(m_importer.importSlot(*listed, chosen, started));
}

void MainWindow::restoreBackup() {
    // The new backup's time stamp tells when the restore was started, as for an import.
    const BackupStamp started = localNow();
    if (!m_restoreBtn->isEnabled())
        return;
    const auto hold = m_follower->hold();
    const auto listed = m_importer.listedSlot(true);
    if (!listed)
        return;
    auto backups = RestoreChoices::list(m_session.profile(), listed->slot);
    if (!backups) {
        showError(backups.error());
        return;
    }
    if (backups->empty()) {
        m_dialogs.information(this, RestoreDialog::titleFor(listed->slot),
                              tr("Slot %1 has no backups yet. Import slot keeps the preset it replaces as a backup "
                                 "beside the slot file; those backups are listed here.")
                                  .arg(listed->slot));
        return;
    }
    RestoreDialog dialog(
        listed->slot, std::move(backups.value()), [this](QByteArrayView head) { return m_session.presetName(head); },
        this);
    m_dialogs.runModal(dialog);
    const QString chosen = dialog.chosenPath();
    if (dialog.result() == QDialog::Accepted && !chosen.isEmpty())
        present(m_importer.restoreBackup(*listed, chosen, started));
}

void MainWindow::changeSerPresetXname() {
    // The dialog is modal; this also keeps a second start out while it is open.
    if (m_xnameToolRunning)
        return;
    const auto hold = m_follower->hold();
    // The XNAME tool works on any file, anywhere: its dialogs open where the system opens them.
    const QString path =
        m_dialogs.openFile(this, tr("Open your serialized preset"), FileFilters::serializedPreset(), QString());
    if (path.isEmpty())
        return;
    auto parsed = xnametool::openSerPreset(path);
    if (!parsed) {
        showError(parsed.error());
        return;
    }
    m_xnameToolRunning = true;
    XnameDialog dialog(path, std::move(parsed.value()), m_dialogs, this);
    m_dialogs.runModal(dialog);
    m_xnameToolRunning = false;
}

void MainWindow::mergeNamesFromFile() {
    const auto hold = m_follower->hold();
    const QString path = m_dialogs.openFile(this, tr("Merge names from file"), FileFilters::namesFile(), QString());
    present(m_names.mergeNamesFrom(path));
}

void MainWindow::exportNames() {
    const auto hold = m_follower->hold();
    const QString target = m_dialogs.saveFile(this, tr("Export names"), FileFilters::namesFile(),
                                              u"Slotmark_userPresets.txt"_s, u"txt"_s, QString());
    present(m_names.exportNames(target));
}

void MainWindow::toolsMenuKbind() {
    m_toolsBtn->menu()->popup(m_toolsBtn->mapToGlobal(QPoint(0, m_toolsBtn->height())));
}

void MainWindow::aboutDlg() {
    const auto hold = m_follower->hold();
    m_dialogs.information(this, tr("About Slotmark"),
                          tr("Slotmark v%1 \n"
                             "Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.\n"
                             "Written by the Slotmark developers.\n"
                             "\n"
                             "Free software under the MIT License.")
                              .arg(QStringLiteral(SLOTMARK_VERSION)));
}

// Drops

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_presetList->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData()->hasUrls())
            drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QModelIndex index = m_presetList->indexAt(drop->position().toPoint());
        drop->acceptProposedAction();
        importDroppedFiles(drop->mimeData()->urls(), index.isValid() ? index.row() : -1);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void MainWindow::importDroppedFiles(const QList<QUrl>& urls, int row) {
    const BackupStamp started = localNow();
    const auto hold = m_follower->hold();
    if (urls.size() != 1) {
        showError(tr("%1 files were dropped. Drop one preset file at a time on the slot it is for.").arg(urls.size()));
        return;
    }
    const QString path = urls.constFirst().toLocalFile();
    if (path.isEmpty()) {
        showError(tr("Only a file on this computer can be imported; %1 is not one.")
                      .arg(urls.constFirst().toDisplayString()));
        return;
    }
    if (Status droppable = m_importer.checkDrop(path, row); !droppable) {
        showError(droppable.error());
        return;
    }
    // As a click on the line would: the slot is loaded into the name editor.
    m_presetList->selectionModel()->setCurrentIndex(m_presetLines->index(row), QItemSelectionModel::ClearAndSelect);
    const auto listed = m_importer.listedSlot();
    if (slotOperationAvailable() && listed)
        present(m_importer.importDropped(*listed, path, started));
}
