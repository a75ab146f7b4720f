#include "ui/restoredialog.h"

#include "formats/slotpresetfile.h"
#include "ui/textlocale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialogButtonBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One line of a BackupList, as assistive tools see it.
class BackupLineAccessible final : public QAccessibleInterface {
  public:
    BackupLineAccessible(QListWidget* list, int row) : m_list(list), m_row(row) {}

    bool isValid() const override { return m_list && m_row < m_list->count(); }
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
        const QListWidgetItem* line = item();
        return line && kind == QAccessible::Name ? line->text() : QString();
    }
    QRect rect() const override {
        const QListWidgetItem* line = item();
        if (!line)
            return {};
        const QRect inViewport = m_list->visualItemRect(line);
        return QRect(m_list->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        const QListWidgetItem* line = item();
        if (!line)
            return state;
        if (!(line->flags() & Qt::ItemIsEnabled) || !m_list->isEnabled())
            state.disabled = true;
        if (line->flags() & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
        }
        state.selected = line->isSelected();
        state.focused = m_list->currentItem() == line && m_list->hasFocus();
        state.invisible = !m_list->viewport()->rect().intersects(m_list->visualItemRect(line));
        return state;
    }

  private:
    QListWidgetItem* item() const { return isValid() ? m_list->item(m_row) : nullptr; }
    QPointer<QListWidget> m_list;
    int m_row;
};

class BackupListAccessible final : public QAccessibleWidget {
  public:
    explicit BackupListAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~BackupListAccessible() override {
        for (QAccessible::Id id : std::as_const(m_lines))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto it = m_lines.constFind(index);
        if (it == m_lines.cend())
            it = m_lines.insert(index,
                                QAccessible::registerAccessibleInterface(new BackupLineAccessible(list(), index)));
        return QAccessible::accessibleInterface(*it);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        for (auto it = m_lines.cbegin(); it != m_lines.cend(); ++it)
            if (it.value() == id)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem* line = list()->itemAt(at);
        return line ? child(list()->row(line)) : nullptr;
    }

  private:
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
    mutable QHash<int, QAccessible::Id> m_lines;
};

// A line whose text is made when it is first asked for (to be drawn, or read).
class BackupLine final : public QListWidgetItem {
  public:
    BackupLine(const RestoreDialog* dialog, int row) : m_dialog(dialog), m_row(row) {}
    QVariant data(int role) const override {
        // A line too long for the list is shown whole when the pointer rests on it.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QListWidgetItem::data(role);
        if (m_text.isNull())
            m_text = m_dialog->lineText(m_row);
        return m_text;
    }
    // The backup was read: the line says what it holds, and can be chosen when it can be restored.
    void showRead(bool choosable) {
        m_text = QString();
        setFlags(choosable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }

  private:
    const RestoreDialog* m_dialog;
    int m_row;
    mutable QString m_text;
};

QAccessibleInterface* backupListAccessible(const QString&, QObject* object) {
    if (auto* list = qobject_cast<BackupList*>(object))
        return new BackupListAccessible(list);
    return nullptr;
}

} // namespace

BackupList::BackupList(QWidget* parent) : QListWidget(parent) {
    static const bool installed = (QAccessible::installFactory(backupListAccessible), true);
    Q_UNUSED(installed);
    setObjectName(u"backupListbox"_s);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Thousands of backups are laid out without measuring each line.
    setUniformItemSizes(true);
}

QString RestoreDialog::titleFor(int slotNumber) {
    return tr("Restore slot %1 from a backup").arg(slotNumber);
}

QString RestoreDialog::lineText(int row) const {
    const BackupChoice& choice = m_backups.at(row);
    const SlotBackup& backup = choice.backup;
    const QString when = whenText(backup.when);
    if (!backup.read)
        return tr("%1   being read...").arg(when);
    if (!backup.head)
        return tr("%1   unreadable: %2").arg(when, QString(backup.unreadable).replace(u'\n', u' '));
    QString text = tr("%1   %2 (%3)   %4 bytes")
                       .arg(when, slotfile::readXname(*backup.head), m_presetName(*backup.head),
                            m_locale ? m_locale->toString(backup.size) : QString::number(backup.size));
    if (!choice.notRestorable.isEmpty())
        text += u"   "_s + tr("cannot be restored: %1").arg(choice.notRestorable);
    return text;
}

QString RestoreDialog::whenText(const BackupStamp& when) const {
    if (!m_locale)
        return backupTimeText(when);
    return TextLocale::dateTime(*m_locale, QDate(when.year, when.month, when.day),
                                QTime(when.hour, when.minute, when.second), when.microseconds);
}

RestoreDialog::RestoreDialog(int slotNumber, RestoreChoices backups, PresetName presetName, QWidget* parent)
    : QDialog(parent), m_backups(std::move(backups)), m_presetName(std::move(presetName)),
      m_locale(TextLocale::current()) {
    setObjectName(u"restoreDialog"_s);
    setWindowTitle(titleFor(slotNumber));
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

    m_list = new BackupList(this);
    // Every line at once, each waiting (greyed) until its backup is read.
    for (int row = 0; row < m_backups.size(); ++row) {
        auto* item = new BackupLine(this, row);
        item->setFlags(Qt::NoItemFlags);
        m_list->addItem(item);
    }
    layout->addWidget(m_list);
    m_list->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(u"restoreBtn"_s);
    m_restore->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(u"cancelBtn"_s);
    layout->addWidget(buttons);

    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_restore->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, &RestoreDialog::choose);
    connect(m_restore, &QPushButton::clicked, this, &RestoreDialog::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { m_userMoved = true; });
    // The newest backups before the dialog shows, the rest while it is open.
    readBatch();
    // Small enough for any screen, large enough that the hint is read whole and the lines are mostly seen.
    setMinimumSize(QSize(520, 300).expandedTo(minimumSizeHint()));
    resize(sizeHint().expandedTo(minimumSize()));
}

void RestoreDialog::readBatch() {
    const int first = m_backups.readMore(kBatch);
    for (int row = first; row < m_backups.readSoFar(); ++row) {
        const bool choosable = m_backups.at(row).notRestorable.isEmpty();
        static_cast<BackupLine*>(m_list->item(row))->showRead(choosable);
        // The newest backup that can be restored is where the keyboard starts, unless the user has moved on.
        if (choosable && !m_userMoved && m_list->currentRow() < 0) {
            const QSignalBlocker blocker(m_list);
            m_list->setCurrentRow(row);
            m_restore->setEnabled(true);
        }
    }
    if (!allRead())
        QTimer::singleShot(0, this, &RestoreDialog::readBatch);
}

void RestoreDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_list->setFocus(Qt::ActiveWindowFocusReason);
}

bool RestoreDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void RestoreDialog::choose() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_backups.readSoFar() || !m_backups.at(row).notRestorable.isEmpty() ||
        !m_list->currentItem()->isSelected())
        return;
    m_chosen = m_backups.pathOf(row);
    accept();
}
