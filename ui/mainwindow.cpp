#include "ui/mainwindow.h"

#include "slots/profilestate.h"
#include "store/presetregistry.h"
#include "store/userdirpaths.h"
#include "ui/dialogs.h"
#include "ui/icons.h"
#include "ui/nameentryrule.h"
#include "ui/pathshortening.h"
#include "ui/slotlinesmodel.h"
#include "ui/tooltips.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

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
    : QWidget(parent), m_profile(profile), m_registry(registry), m_dirs(dirs), m_dialogs(dialogs) {
    setObjectName(u"mainWindow"_s);
    setWindowTitle(u"Slotmark"_s);
    setMinimumSize(425, 300);
    setWindowIcon(icons::windowIcon());
    // The three editor buttons anchor icon and text to the left.
    setStyleSheet(u"QPushButton[TabButton=\"true\"] { text-align: left; padding: 3px 8px; }"_s);
    buildControls();
    bindShortcuts();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* mainFrame = band(this, u"mainFrame"_s, 5, 10, 5, 10);
    outer->addWidget(mainFrame, 0, 0);

    QWidget* topBar = band(mainFrame, u"topBar"_s, 5, 0, 5, 10);
    QWidget* middle = band(mainFrame, u"middleBand"_s, 5, 10, 5, 5);
    QWidget* bottom = band(mainFrame, u"bottomBand"_s, 0, 5, 0, 0);
    QGridLayout* frameGrid = gridOf(mainFrame);
    frameGrid->addWidget(topBar, 0, 0);
    frameGrid->addWidget(middle, 1, 0);
    frameGrid->addWidget(bottom, 2, 0);
    frameGrid->setRowStretch(1, 1);
    frameGrid->setColumnStretch(0, 1);

    auto* tip = new TooltipBelow(this);

    // Top bar
    QGridLayout* top = gridOf(topBar);
    m_openBtn = iconButton(topBar, u"openFilesFolderBtn"_s, u"Open folder"_s, icons::named(u"open"_s),
                           u"Open profile folder (Ctrl+O)"_s);
    m_reloadBtn = iconButton(topBar, u"reloadFilesFolderBtn"_s, u"Reload folder"_s, icons::named(u"reload"_s),
                             u"Reload folder (Ctrl+R)"_s);
    m_reloadBtn->setEnabled(false);
    m_folderLabel = new QLabel(topBar);
    m_folderLabel->setObjectName(u"folderLabel"_s);
    m_folderLabel->setContentsMargins(5, 0, 5, 0);
    m_folderLabel->setTextFormat(Qt::PlainText);
    auto* spacer = new QLabel(topBar);
    spacer->setObjectName(u"topSpacerLbl"_s);
    m_toolsBtn = iconButton(topBar, u"toolsMenuBtn"_s, u"Tools..."_s, icons::named(u"tools"_s), u"Tools (Alt+T)"_s);
    m_toolsBtn->setPopupMode(QToolButton::InstantPopup);
    m_toolsBtn->setFocusPolicy(Qt::StrongFocus);
    auto* menu = new QMenu(m_toolsBtn);
    menu->setObjectName(u"toolsMenu"_s);
    menu->setTearOffEnabled(false);
    // The text after the tab is shown as the accelerator; the window's shortcuts do the work.
    QAction* change =
        menu->addAction(icons::named(u"changexname"_s), u"Change XNAME in serialized preset file...\tCtrl-Shift-C"_s);
    change->setObjectName(u"changeXnameAction"_s);
    menu->addSeparator();
    QAction* about = menu->addAction(icons::named(u"about"_s), u"About...\tF1"_s);
    about->setObjectName(u"aboutAction"_s);
    m_toolsBtn->setMenu(menu);
    connect(change, &QAction::triggered, this, &MainWindow::changeSerPresetXname);
    connect(about, &QAction::triggered, this, &MainWindow::aboutDlg);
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
    gridOf(listFrame)->addWidget(m_presetList, 0, 0);
    connect(m_presetList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::loadSlot);
    // A preset file dropped on a line is imported into that slot.
    m_presetList->setAcceptDrops(true);
    m_presetList->viewport()->setAcceptDrops(true);
    m_presetList->viewport()->installEventFilter(this);

    QGridLayout* editor = gridOf(editorFrame);
    m_nameLbl = new QLabel(u"Enter XNAME for the preset"_s, editorFrame);
    m_nameLbl->setObjectName(u"nameLbl"_s);
    m_nameLbl->setContentsMargins(0, 5, 0, 5);
    m_nameEntry = new QLineEdit(editorFrame);
    m_nameEntry->setObjectName(u"nameEntry"_s);
    m_saveBtn =
        tabButton(editorFrame, u"nameSaveBtn"_s, u"Save slot"_s, icons::named(u"save"_s), u"Save preset (Ctrl+S)"_s);
    m_saveAsBtn = tabButton(editorFrame, u"nameSaveAsBtn"_s, u"Save slot as..."_s, icons::named(u"saveas"_s),
                            u"Save slot as... (Ctrl+Shift+S)"_s);
    m_importBtn = tabButton(editorFrame, u"nameImportPresetBtn"_s, u"Import slot"_s, icons::named(u"import"_s),
                            u"Import preset (Ctrl+I)"_s);
    editor->addWidget(m_nameLbl, 0, 0, 1, 2, Qt::AlignLeft);
    editor->addWidget(m_nameEntry, 1, 0, 1, 2);
    editor->addWidget(m_saveBtn, 2, 0);
    editor->addWidget(m_saveAsBtn, 3, 0);
    m_restoreBtn = tabButton(editorFrame, u"nameRestoreBackupBtn"_s, u"Restore backup..."_s, icons::named(u"restore"_s),
                             u"Restore a backup of this slot (Ctrl+B)"_s);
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
    m_statusLabel = new QLabel(u"Ready"_s, bottom);
    m_statusLabel->setObjectName(u"statusLabel"_s);
    m_statusLabel->setContentsMargins(2, 2, 2, 2);
    m_statusLabel->setTextFormat(Qt::PlainText);
    // Asks for ten average characters and ignores its text's width, so a long message never widens the window.
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_statusLabel->setMinimumWidth(fontMetrics().averageCharWidth() * 10);
    foot->addWidget(separator, 0, 0);
    foot->addWidget(m_statusLabel, 1, 0);
    foot->setColumnStretch(0, 1);

    attachNameEntryRule(m_nameEntry);
    for (QWidget* control :
         {static_cast<QWidget*>(m_openBtn), static_cast<QWidget*>(m_reloadBtn), static_cast<QWidget*>(m_toolsBtn),
          static_cast<QWidget*>(m_saveBtn), static_cast<QWidget*>(m_saveAsBtn), static_cast<QWidget*>(m_importBtn),
          static_cast<QWidget*>(m_restoreBtn)})
        control->installEventFilter(tip);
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

void MainWindow::toolsMenuKbind() {
    m_toolsBtn->menu()->popup(m_toolsBtn->mapToGlobal(QPoint(0, m_toolsBtn->height())));
}

void MainWindow::aboutDlg() {
    m_dialogs.information(this, u"About Slotmark"_s,
                          u"Slotmark v" SLOTMARK_VERSION u" \n"
                          u"Tags, saves, exports and imports the car presets in the slots of an NFSMW profile.\n"
                          u"Written by the Slotmark developers.\n"
                          u"\n"
                          u"Free software under the MIT License."_s);
}

void MainWindow::openFilesFolderLabel() {
    m_folderLabel->setText(shortenPath(m_profile.openFolderPath, kFolderLabelThreshold));
}

void MainWindow::resetStatusLabel() {
    m_statusLabel->setText(u"Ready"_s);
}

void MainWindow::showStatus(const QString& message) {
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

void MainWindow::showError(const QString& text) {
    m_dialogs.error(this, u"Error"_s, text);
}

void MainWindow::reportUnusableDirPathsFile(const QString& reason) {
    if (m_dirPathsProblemShown)
        return;
    m_dirPathsProblemShown = true;
    showError(reason + u"\n\nSlotmark starts without the remembered folders. The file will be kept under another "
                       u"name the next time they are saved."_s);
}
