#include "ui/mainwindow.h"

#include "base/busywait.h"
#include "base/pathshortening.h"
#include "base/sharedlock.h"
#include "base/winpath.h"
#include "slots/following/changefollower.h"
#include "slots/following/folderwatch.h"
#include "slots/profiles/profilelist.h"
#include "slots/writing/restorechoices.h"
#include "slots/writing/xnametool.h"
#include "store/presetregistry.h"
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
#include <QFileInfo>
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
    : QWidget(parent), m_folders(dirs), m_state(profile, registry, m_folders), m_rules(m_state.profile(), registry),
      m_saver(m_rules, m_folders), m_importer(m_rules, m_folders), m_names(m_state.profile(), registry),
      m_dialogs(dialogs), m_dataFolder(QFileInfo(registry.filePath()).absolutePath()), m_watch(new FolderWatch(this)),
      m_follower(new ChangeFollower(*m_watch, &ChangeFollower::steadyNow, this)) {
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
        if (busy())
            return;
        const auto run = running();
        present(m_state.open(path));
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
        if (!m_state.waitWord().isEmpty())
            return false;
        if (const QString problem = m_folders.remember(UserDirPaths::kWindowGeometry, text); !problem.isEmpty()) {
            m_state.post({bartopic::kWindowPlacement, problem});
            drawBar();
        }
        return true;
    });
    placement->restore(dirs.value(UserDirPaths::kWindowGeometry),
                       WindowPlacement::firstSize(this, m_presetList, slotListWidth(typicalLongSlotLine())));
    m_watch->setObjectName(u"folderWatch"_s);
    m_follower->setObjectName(u"changeFollower"_s);
    // Waiting for another window's lock, or for a read on a thread of its own: a busy pointer and a word on the
    // status line, and the window is drawn.
    BusyWait::setObserver([this](std::optional<BusyWait::For> waiting) { showWait(waiting); });
    // Names read in the background are taken in as a change would be: once nothing holds.
    m_state.names().setArrived([this] { m_follower->namesLoaded(); });
    connect(m_follower, &ChangeFollower::ripe, this, &MainWindow::follow);
    connect(m_messageBar, &MessageBar::closed, this, [this](const QString& topic) {
        m_state.dismiss(topic);
        m_barDrawn.remove(topic);
    });
}

MainWindow::~MainWindow() {
    BusyWait::setObserver({});
}

MainWindow::Running::Running(MainWindow* window) : m_window(window), m_hold(window->m_follower->hold()) {
    ++m_window->m_running;
}

MainWindow::Running::~Running() {
    // Files dropped meanwhile are imported once control is back in the event loop, after this handler has shown
    // its result (and after the change follower, whose hold ends with this).
    if (--m_window->m_running == 0 && !m_window->m_drops.empty())
        QTimer::singleShot(0, m_window, &MainWindow::importDrops);
}

void MainWindow::showWait(std::optional<BusyWait::For> waiting) {
    const bool wasWaiting = !m_state.waitWord().isEmpty();
    if (waiting && !wasWaiting)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else if (!waiting && wasWaiting)
        QApplication::restoreOverrideCursor();
    QString word;
    if (waiting) {
        switch (*waiting) {
        case BusyWait::For::AnotherProgram:
            word = tr("Waiting for another Slotmark window...");
            break;
        case BusyWait::For::Names:
            word = tr("Reading your preset names...");
            break;
        case BusyWait::For::Merge:
            word = tr("Reading the names to merge...");
            break;
        }
    }
    m_state.setWaitWord(word);
    drawStatus();
    // Drawn while it waits; the user's input waits with the operation, the change follower is held, and a file
    // dropped meanwhile waits for the operation to end.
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
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_nameLbl, m_nameEntry, m_saveBtn, m_saveAsBtn, m_importBtn, m_restoreBtn})
        control->setEnabled(false);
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
    connect(m_nameEntry, &QLineEdit::textEdited, this, [this](const QString& text) { m_state.userTyped(text); });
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
    m_state.apply(result);
    if (result.folderOpened)
        m_follower->followProfile(presetsFolder(m_state.profile().state().openFolderPath),
                                  m_state.profile().registry().filePath());
    draw();
    for (const QString& error : result.errors)
        showError(error);
    if (!result.notice.isEmpty())
        m_dialogs.information(this, result.noticeTitle, result.notice);
    if (!result.status.isEmpty())
        showStatus(result.status);
}

void MainWindow::follow(const FolderChanges& changes) {
    const FollowResult result = m_state.follow(changes);
    if (result.stopWatching)
        m_follower->stop();
    draw();
    if (!result.status.isEmpty())
        showStatus(result.status);
}

void MainWindow::draw() {
    const bool open = m_state.profile().isOpen();
    // Until a profile is open, the list's place shows what there is to open.
    m_listStack->setCurrentWidget(open ? static_cast<QWidget*>(m_presetList) : m_chooser);
    m_presetList->setEnabled(open);
    m_reloadBtn->setEnabled(open);
    openFilesFolderLabel();
    drawLines();
    // The editor shows the state's text; what the user typed is the state's text already, and stays (greyed when
    // its slot went).
    if (m_nameEntry->text() != m_state.editorText())
        setEntryTextUnchecked(m_nameEntry, m_state.editorText());
    const bool editor = m_state.editorEnabled();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_nameLbl, m_nameEntry, m_saveBtn, m_saveAsBtn, m_importBtn})
        control->setEnabled(editor);
    m_restoreBtn->setEnabled(m_state.restoreEnabled());
    drawBar();
    drawStatus();
}

void MainWindow::drawLines() {
    // Rows that stay keep their place, so the scroll position stays, and no selection event reaches loadSlot.
    QItemSelectionModel* selection = m_presetList->selectionModel();
    const QSignalBlocker blocker(selection);
    m_presetLines->replaceLines(m_state.lines());
    const int row = m_state.selectedRow();
    if (row == viewRow())
        return;
    if (row >= 0 && row < m_presetLines->rowCount())
        selection->setCurrentIndex(m_presetLines->index(row), QItemSelectionModel::ClearAndSelect);
    else
        selection->clear();
}

void MainWindow::drawBar() {
    QHash<QString, QString> shown;
    for (const BarMessage& message : m_state.bar()) {
        shown.insert(message.topic, message.text);
        if (m_barDrawn.value(message.topic) != message.text)
            m_messageBar->post(message);
    }
    for (auto it = m_barDrawn.cbegin(); it != m_barDrawn.cend(); ++it)
        if (!shown.contains(it.key()))
            m_messageBar->post({it.key(), QString()});
    m_barDrawn = shown;
}

void MainWindow::drawStatus() {
    // A wait is said over the message; the message is back once the wait is over (or "Ready", if its time is up).
    if (!m_state.waitWord().isEmpty())
        m_statusLabel->setText(m_state.waitWord());
    else
        m_statusLabel->setText(m_state.status().isEmpty() ? tr("Ready") : m_state.status());
}

bool MainWindow::confirmTarget(const SaveTarget& target, const QString& title) {
    return target.question.isEmpty() || m_dialogs.question(this, title, target.question, tr("&Save"));
}

int MainWindow::viewRow() const {
    const QModelIndexList selected = m_presetList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void MainWindow::showError(const QString& text) {
    m_dialogs.error(this, tr("Error"), text);
}

void MainWindow::openFilesFolderLabel() {
    m_folderLabel->setText(displayPath(m_state.profile().state().openFolderPath, kFolderLabelThreshold));
}

void MainWindow::resetStatusLabel() {
    m_state.setStatus(QString());
    drawStatus();
}

void MainWindow::showStatus(const QString& message) {
    // The status line keeps what it shows whole; a longer text is read in the message bar.
    if (!m_statusLabel->fits(message)) {
        m_state.post({bartopic::kStatus, message, BarMessage::Kind::Information});
        drawBar();
        return;
    }
    m_state.setStatus(message);
    drawStatus();
    startStatusTimer();
}

void MainWindow::startStatusTimer() {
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
    m_state.post(message);
    drawBar();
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
    if (busy())
        return;
    const auto run = running();
    QString start = m_folders.startFolder(UserDirPaths::kOpenProfileDir);
    if (start.isEmpty())
        start = m_profileMenu->gameFolder();
    present(m_state.open(m_dialogs.chooseDirectory(this, tr("Choose profile folder"), start)));
}

void MainWindow::reloadFilesFolder() {
    if (busy())
        return;
    const auto run = running();
    present(m_state.reload());
}

void MainWindow::loadSlot() {
    m_state.select(viewRow());
    draw();
}

void MainWindow::saveSlot() {
    const auto bound = m_state.boundPreset();
    if (!bound)
        return;
    if (busy())
        return;
    const auto run = running();
    const SlotSaver::SaveCheck check = m_saver.checkSave(*bound, m_state.editorText());
    if (!check.target) {
        present(check.refused);
        return;
    }
    if (confirmTarget(*check.target, tr("Save slot")))
        present(m_saver.saveSlot(*check.target));
}

void MainWindow::saveSlotAs() {
    const auto bound = m_state.boundPreset();
    if (!bound)
        return;
    if (busy())
        return;
    const auto run = running();
    // What the copy is made of is settled before any dialog: nothing the game writes meanwhile changes it.
    const SlotSaver::SaveCheck check = m_saver.checkSave(*bound, m_state.editorText());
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
    // Taken now: the backup's time stamp tells when the import was started.
    const auto listed = m_state.listedSlot();
    if (!listed)
        return;
    if (busy())
        return;
    const auto run = running();
    const QString chosen = m_dialogs.openFile(this, tr("Import preset"), FileFilters::importPreset(),
                                              m_folders.startFolder(UserDirPaths::kImportSlotDir));
    if (!chosen.isEmpty())
        present(m_importer.importSlot(*listed, chosen));
}

void MainWindow::restoreBackup() {
    // Taken now: the new backup's time stamp tells when the restore was started, as for an import.
    const auto listed = m_state.listedSlot(true);
    if (!listed)
        return;
    if (busy())
        return;
    const auto run = running();
    auto backups = RestoreChoices::list(m_state.profile().state(), m_state.profile().registry(), listed->slot);
    if (!backups) {
        showError(backups.error());
        return;
    }
    if (const auto none = backups->noneYet()) {
        m_dialogs.information(this, RestoreDialog::titleFor(listed->slot), *none);
        return;
    }
    QString chosen;
    {
        RestoreDialog dialog(listed->slot, std::move(backups.value()), this);
        m_dialogs.runModal(dialog);
        if (dialog.result() == QDialog::Accepted)
            chosen = dialog.chosenPath();
    }
    if (!chosen.isEmpty())
        present(m_importer.restoreBackup(*listed, chosen));
}

void MainWindow::changeSerPresetXname() {
    if (busy())
        return;
    const auto run = running();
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
    XnameDialog dialog(path, std::move(parsed.value()), m_state.profile().state().openFolderPath, m_dialogs, this);
    m_dialogs.runModal(dialog);
}

void MainWindow::mergeNamesFromFile() {
    if (busy())
        return;
    const auto run = running();
    const QString path = m_dialogs.openFile(this, tr("Merge names from file"), FileFilters::namesFile(), QString());
    present(m_names.mergeNamesFrom(path));
}

void MainWindow::exportNames() {
    if (busy())
        return;
    const auto run = running();
    const QString target = m_dialogs.saveFile(this, tr("Export names"), FileFilters::namesFile(),
                                              PresetRegistry::kFileName, u"txt"_s, QString());
    present(m_names.exportNames(target));
}

void MainWindow::toolsMenuKbind() {
    m_toolsBtn->menu()->popup(m_toolsBtn->mapToGlobal(QPoint(0, m_toolsBtn->height())));
}

void MainWindow::aboutDlg() {
    if (busy())
        return;
    const auto run = running();
    m_dialogs.information(
        this, tr("About Slotmark"),
        tr("Slotmark v%1 \n"
           "Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.\n"
           "Written by the Slotmark developers.\n"
           "\n"
           "Free software under the MIT License.")
                .arg(QStringLiteral(SLOTMARK_VERSION)) +
            u"\n\n"_s +
            tr("Your preset names and the last folders used are kept in:\n%1").arg(nativePath(m_dataFolder)));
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
        takeDrop(drop->mimeData()->urls(), index.isValid() ? index.row() : -1);
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void MainWindow::takeDrop(const QList<QUrl>& urls, int row) {
    // Taken now, with the slot as its line shows it and the moment of the drop; imported after the platform's drop
    // call has returned (the program the file was dragged from goes on at once), never inside another handler.
    m_drops.push_back(m_importer.checkDrop(urls, row));
    if (m_running == 0)
        QTimer::singleShot(0, this, &MainWindow::importDrops);
}

void MainWindow::importDrops() {
    while (!m_drops.empty() && m_running == 0) {
        const Result<SlotImporter::Drop> drop = std::move(m_drops.front());
        m_drops.pop_front();
        const auto run = running();
        if (!drop)
            showError(drop.error());
        else
            present(m_importer.importDropped(*drop));
    }
}
