/*
 * Builds the restore dialog: a list view over a model that words each backup only on request, a
 * Restore and a Cancel button, and accessibility objects that report the state of each line.
 * RestoreDialog owns the RestoreChoices; BackupLines reads them through references to the dialog
 * and its m_backups, and asks the dialog for a line's text only when the view or an assistive tool
 * wants it. A zero-interval timer calls readBatch while the dialog is shown; each call reads
 * kBatch more backups, places the starting line once and refreshes only the visible rows. The
 * first BackupList installs the factory that wraps every BackupList in BackupListAccessible.
 */
#include "ui/restoredialog.h"

#include "ui/textlocale.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// The lines of the dialog, one per backup: each made when the list asks for it (to draw it, or to read it out).
class BackupLines final : public QAbstractListModel {
  public:
    // Parented to the dialog, which owns the RestoreChoices this model refers to.
    BackupLines(RestoreDialog* dialog, const RestoreChoices& backups)
        : QAbstractListModel(dialog), m_dialog(*dialog), m_backups(backups) {}

    // A flat list: only the invisible root has rows, one per backup, including backups not read
    // yet.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_backups.size(); }
    QVariant data(const QModelIndex& index, int role) const override {
        // A line too long for the list is shown whole when the pointer rests on it.
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        // The same text serves display and tooltip; any other role gets an empty QVariant.
        return m_dialog.lineText(index.row());
    }
    // A line can be chosen once its backup is read and can be restored.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // Without ItemIsEnabled the view greys the line and will not select it; canRestore alone
        // decides this.
        if (!index.isValid() || !m_backups.canRestore(index.row()))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }
    // Rows first .. last changed.
    void changed(int first, int last) { emit dataChanged(index(first), index(last)); }

  private:
    const RestoreDialog& m_dialog;
    const RestoreChoices& m_backups;
};

namespace {

// One line of a BackupList, as assistive tools see it.
class BackupLineAccessible final : public QAccessibleInterface {
  public:
    // The line is known only by its row number; m_list is a QPointer, so a destroyed list makes
    // the line invalid instead of dangling.
    BackupLineAccessible(QListView* list, int row) : m_list(list), m_row(row) {}

    // A row can fall out of range if the model shrinks, so every query below checks this first.
    bool isValid() const override { return m_list && m_row < m_list->model()->rowCount(); }
    // No QObject stands behind a single line; it is known to QAccessible by its registered id
    // only.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override {
        // Only the Name is answered, with the model's display text, which is the dialog's line
        // text.
        return isValid() && kind == QAccessible::Name ? line().data().toString() : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        // visualRect is in viewport coordinates while accessibility wants screen coordinates, so
        // the top-left corner is mapped to global.
        const QRect inViewport = m_list->visualRect(line());
        return QRect(m_list->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        const QModelIndex index = line();
        const Qt::ItemFlags flags = index.flags();
        // A line without ItemIsEnabled, or any line of a disabled list, is reported as disabled
        // here, which the default item interfaces do not do.
        if (!(flags & Qt::ItemIsEnabled) || !m_list->isEnabled())
            state.disabled = true;
        if (flags & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
        }
        state.selected = m_list->selectionModel()->isSelected(index);
        state.focused = m_list->currentIndex() == index && m_list->hasFocus();
        // A line scrolled out of the viewport is reported invisible, e.g. row 500 while rows 0..20
        // are shown.
        state.invisible = !m_list->viewport()->rect().intersects(m_list->visualRect(index));
        return state;
    }

  private:
    QModelIndex line() const { return m_list->model()->index(m_row, 0); }
    QPointer<QListView> m_list;
    int m_row;
};

class BackupListAccessible final : public QAccessibleWidget {
  public:
    explicit BackupListAccessible(QListView* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The line interfaces were registered with QAccessible, so they are removed from its registry
    // together with the list's interface.
    ~BackupListAccessible() override {
        for (QAccessible::Id id : std::as_const(m_lines))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Every model row is a child, read or not, so tools can count all backups.
    int childCount() const override { return list()->model()->rowCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Each row's interface is made once and cached by row, so repeated queries for one row
        // return the same registered interface; m_lines is mutable for this const lookup.
        auto it = m_lines.constFind(index);
        if (it == m_lines.cend())
            it = m_lines.insert(index,
                                QAccessible::registerAccessibleInterface(new BackupLineAccessible(list(), index)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Finds the row by the child's registered id; an interface not handed out by this list
        // gives -1.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
            if (it.value() == id)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // x and y are screen coordinates, so they are mapped into the viewport before asking which
        // line lies there.
        const QModelIndex line = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
        return line.isValid() ? child(line.row()) : nullptr;
    }

  private:
    QListView* list() const { return static_cast<QListView*>(widget()); }
    mutable QHash<int, QAccessible::Id> m_lines;
};

// Consulted by QAccessible for objects; it answers only for a BackupList and returns null for
// anything else, leaving those to other factories.
QAccessibleInterface* backupListAccessible(const QString&, QObject* object) {
    if (auto* list = qobject_cast<BackupList*>(object))
        return new BackupListAccessible(list);
    return nullptr;
}

} // namespace

BackupList::BackupList(QWidget* parent) : QListView(parent) {
    // A function-local static runs the installation only for the first BackupList, so the factory
    // is installed once however many dialogs are opened.
    static const bool installed = (QAccessible::installFactory(backupListAccessible), true);
    Q_UNUSED(installed);
    setObjectName(u"backupListbox"_s);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Thousands of backups are laid out without measuring each line.
    setUniformItemSizes(true);
}

// Reads the rows at the top-left and bottom-left of the viewport. With no line at the top, {0, -1}
// means none; when the last line ends above the bottom edge, the last model row is the end, e.g.
// 10 rows in a tall viewport give {0, 9}.
std::pair<int, int> BackupList::shownRows() const {
    const QRect shown = viewport()->rect();
    const QModelIndex first = indexAt(shown.topLeft());
    if (!first.isValid())
        return {0, -1};
    const QModelIndex last = indexAt(shown.bottomLeft());
    return {first.row(), last.isValid() ? last.row() : model()->rowCount() - 1};
}

QString RestoreDialog::titleFor(int slotNumber) {
    return tr("Restore slot %1 from a backup").arg(slotNumber);
}

QString RestoreDialog::lineText(int row) const {
    // The size gets the locale's digit grouping when a locale is set, e.g. 1.234 where dots group
    // thousands; otherwise plain digits such as 1234.
    const qint64 size = m_backups.sizeOf(row);
    return m_backups.lineText(row, whenText(m_backups.backup(row).when),
                              m_locale ? m_locale->toString(size) : QString::number(size));
}

QString RestoreDialog::whenText(const BackupStamp& when) const {
    // Without a locale the stamp is written by backupTimeText; with one, TextLocale writes date,
    // time and microseconds in that language's forms.
    if (!m_locale)
        return backupTimeText(when);
    return TextLocale::dateTime(*m_locale, QDate(when.year, when.month, when.day),
                                QTime(when.hour, when.minute, when.second), when.microseconds);
}

RestoreDialog::RestoreDialog(int slotNumber, RestoreChoices backups, QWidget* parent)
    : QDialog(parent), m_backups(std::move(backups)), m_locale(TextLocale::current()) {
    setObjectName(u"restoreDialog"_s);
    setWindowTitle(titleFor(slotNumber));
    // Application-modal, so the main window cannot change the slot while the choice is open.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* hint = new QLabel(tr("Choose the preset to put back into slot %1. The slot's current file is kept as a new "
                               "backup first; the chosen backup stays where it is.")
                                .arg(slotNumber),
                            this);
    hint->setTextFormat(Qt::PlainText);
    hint->setWordWrap(true);
    layout->addWidget(hint);

    // Every line at once, each waiting (greyed) until its backup is read.
    m_lines = new BackupLines(this, m_backups);
    m_list = new BackupList(this);
    m_list->setModel(m_lines);
    layout->addWidget(m_list);
    // The dialog filters the list's key presses so that Return and Enter on the list call choose.
    m_list->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(u"restoreBtn"_s);
    // Disabled until a line is selected; the selectionChanged connection below keeps it in step.
    m_restore->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(u"cancelBtn"_s);
    layout->addWidget(buttons);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_restore->setEnabled(m_list->selectionModel()->hasSelection()); });
    // Any change of the current line not made by readBatch counts as the user's; m_placingStart
    // tells the two apart.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!m_placingStart)
            m_userMoved = true;
    });
    // Every way to restore goes through choose, which checks the current line again.
    connect(m_list, &QListView::doubleClicked, this, &RestoreDialog::choose);
    connect(m_restore, &QPushButton::clicked, this, &RestoreDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An interval of zero fires whenever the event loop is idle, so reading is interleaved with
    // painting and input.
    m_reading.setInterval(0);
    connect(&m_reading, &QTimer::timeout, this, &RestoreDialog::readBatch);
    // The newest backups before the dialog shows, the rest while it is shown.
    readBatch();
    // Small enough for any screen, large enough that the hint is read whole and the lines are mostly seen.
    setMinimumSize(QSize(520, 300).expandedTo(minimumSizeHint()));
    // Grown to at least the minimum, since sizeHint may be smaller than 520 by 300.
    resize(sizeHint().expandedTo(minimumSize()));
}

void RestoreDialog::readBatch() {
    // Rows first..end-1 are treated as the batch just read; for example the second call with
    // kBatch 256 handles rows 256..511 when that many backups exist.
    const int first = m_backups.readMore(kBatch);
    const int end = m_backups.readSoFar();
    // Stops the timer after the batch that completes the list; if the constructor's call already
    // read everything, showEvent never starts it.
    if (allRead())
        m_reading.stop();
    // The newest backup that can be restored is where the keyboard starts, unless the user has moved on.
    if (!m_userMoved && !m_list->currentIndex().isValid()) {
        for (int row = first; row < end; ++row) {
            if (m_backups.canRestore(row)) {
                // The flag brackets setCurrentIndex so the currentChanged handler does not take
                // this for a move by the user.
                m_placingStart = true;
                m_list->setCurrentIndex(m_lines->index(row));
                m_placingStart = false;
                break;
            }
        }
    }
    // Lines the list does not show are made when they are shown: only a shown line is drawn again.
    const auto [shownFirst, shownLast] = m_list->shownRows();
    // The batch is cut to the shown rows: batch 256..511 with rows 0..20 shown gives 256 > 20 and
    // nothing is redrawn, while the first batch 0..255 redraws rows 0..20.
    const int changedFirst = std::max(first, shownFirst), changedLast = std::min(end - 1, shownLast);
    if (changedFirst <= changedLast)
        m_lines->changed(changedFirst, changedLast);
}

void RestoreDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the list so the arrow keys and Return work at once.
    m_list->setFocus(Qt::ActiveWindowFocusReason);
    // Started only when something is left; after a hide, reading resumes where it stopped.
    if (!allRead())
        m_reading.start();
}

void RestoreDialog::hideEvent(QHideEvent* event) {
    // Stopped before the base handler runs, so no batch is read once the dialog is done.
    m_reading.stop();
    QDialog::hideEvent(event);
}

bool RestoreDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Both Return and keypad Enter restore; returning true consumes the key so the list does
        // not also handle it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RestoreDialog::choose() {
    const QModelIndex current = m_list->currentIndex();
    // Needs a current line that is restorable and also selected, since the current index can sit
    // on a line without a selection; otherwise nothing happens and the dialog stays open.
    if (!current.isValid() || !m_backups.canRestore(current.row()) || !m_list->selectionModel()->isSelected(current))
        return;
    // The path is kept before accept, so chosenPath is set when exec returns Accepted.
    m_chosen = m_backups.pathOf(current.row());
    accept();
}
